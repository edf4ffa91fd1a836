#include "NumericFieldExchange.h"

#include <array>
#include <variant>

#include "Conversions.h"
#include "NumericText.h"
#include "resource.h"

namespace {

enum class Role { Input, Result };

// A field, the member it shows, and whether the user types it or the calculation writes it. The member's
// type is its width: a double or a single-precision float.
struct FieldBinding {
    int controlId;
    std::variant<double ScreenDesign::*, float ScreenDesign::*> member;
    Role role;
};

using SD = ScreenDesign;

// In exchange order, which is the record's order.
constexpr std::array<FieldBinding, 25> kBindings = {{
    {IDC_SCREEN_ANGLE, &SD::m_screenAngle, Role::Input},
    {IDC_EXPANSION_ANGLE, &SD::m_expansionAngle, Role::Input},
    {IDC_BAR_GAP, &SD::m_barGap, Role::Input},
    {IDC_GRAVITY, &SD::m_gravity, Role::Input},
    {IDC_FREEBOARD, &SD::m_freeboard, Role::Input},
    {IDC_WATER_DEPTH, &SD::m_waterDepth, Role::Input},
    {IDC_CLOGGING_FACTOR, &SD::m_cloggingFactor, Role::Input},
    {IDC_PEAK_FACTOR, &SD::m_peakFactor, Role::Input},
    {IDC_FLOW, &SD::m_flow, Role::Input},
    {IDC_SCREENINGS_RATE, &SD::m_screeningsRate, Role::Input},
    {IDC_SCREEN_VELOCITY, &SD::m_screenVelocity, Role::Input},
    {IDC_BAR_WIDTH, &SD::m_barWidth, Role::Input},
    {IDC_DAILY_SCREENINGS, &SD::m_dailyScreenings, Role::Result},
    {IDC_GAP_COUNT, &SD::m_gapCount, Role::Result},
    {IDC_OUTLET_LENGTH, &SD::m_outletLength, Role::Result},
    {IDC_INLET_LENGTH, &SD::m_inletLength, Role::Result},
    {IDC_CHAMBER_LENGTH, &SD::m_chamberLength, Role::Result},
    {IDC_DEPTH_BEFORE, &SD::m_depthBefore, Role::Result},
    {IDC_HEAD_LOSS, &SD::m_headLoss, Role::Result},
    {IDC_CLEAN_HEAD_LOSS, &SD::m_cleanHeadLoss, Role::Result},
    {IDC_DEPTH_AFTER, &SD::m_depthAfter, Role::Result},
    {IDC_CHANNEL_WIDTH, &SD::m_channelWidth, Role::Input},
    {IDC_SCREEN_WIDTH, &SD::m_screenWidth, Role::Result},
    {IDC_SHAPE_FACTOR, &SD::m_shapeFactor, Role::Input},
    {IDC_GAP_COUNT_TAKEN, &SD::m_gapCountTaken, Role::Result},
}};

std::string Shown(const ScreenDesign& design, const FieldBinding& binding) {
    if (const auto* wide = std::get_if<double SD::*>(&binding.member)) return FormatNumber(design.**wide, 15);
    return FormatNumber(static_cast<double>(design.*std::get<float SD::*>(binding.member)), 6);
}

void Store(ScreenDesign& design, const FieldBinding& binding, double value) {
    if (const auto* wide = std::get_if<double SD::*>(&binding.member)) {
        design.** wide = value;
    } else {
        design.*std::get<float SD::*>(binding.member) = NarrowToFloat(value);
    }
}

}  // namespace

void NumericFieldExchange(DataExchange& exchange, ScreenDesign& design) {
    for (const FieldBinding& binding : kBindings) {
        if (!exchange.FromFields()) {
            exchange.SetFieldText(binding.controlId, Shown(design, binding));
            continue;
        }
        // A result such as 1.#INF is no number; reading it back would block every later calculation.
        if (binding.role == Role::Result) continue;
        const std::optional<std::string> text = exchange.FieldText(binding.controlId);
        if (!text) return;
        const std::optional<double> value = ParseNumber(*text);
        if (!value) return exchange.RejectNumber(binding.controlId);
        Store(design, binding, *value);
    }
}
