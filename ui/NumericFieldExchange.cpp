#include "NumericFieldExchange.h"

#include <array>

#include "NumericText.h"
#include "resource.h"

namespace {

using M = DesignMember;

// A field and the member it shows.
struct FieldBinding {
    int controlId;
    M member;
};

// In exchange order, which is the record's order.
constexpr std::array<FieldBinding, kDesignMemberCount> kBindings = {{
    {IDC_SCREEN_ANGLE, M::ScreenAngle},
    {IDC_EXPANSION_ANGLE, M::ExpansionAngle},
    {IDC_BAR_GAP, M::BarGap},
    {IDC_GRAVITY, M::Gravity},
    {IDC_FREEBOARD, M::Freeboard},
    {IDC_WATER_DEPTH, M::WaterDepth},
    {IDC_CLOGGING_FACTOR, M::CloggingFactor},
    {IDC_PEAK_FACTOR, M::PeakFactor},
    {IDC_FLOW, M::Flow},
    {IDC_SCREENINGS_RATE, M::ScreeningsRate},
    {IDC_SCREEN_VELOCITY, M::ScreenVelocity},
    {IDC_BAR_WIDTH, M::BarWidth},
    {IDC_DAILY_SCREENINGS, M::DailyScreenings},
    {IDC_GAP_COUNT, M::GapCount},
    {IDC_OUTLET_LENGTH, M::OutletLength},
    {IDC_INLET_LENGTH, M::InletLength},
    {IDC_CHAMBER_LENGTH, M::ChamberLength},
    {IDC_DEPTH_BEFORE, M::DepthBefore},
    {IDC_HEAD_LOSS, M::HeadLoss},
    {IDC_CLEAN_HEAD_LOSS, M::CleanHeadLoss},
    {IDC_DEPTH_AFTER, M::DepthAfter},
    {IDC_CHANNEL_WIDTH, M::ChannelWidth},
    {IDC_SCREEN_WIDTH, M::ScreenWidth},
    {IDC_SHAPE_FACTOR, M::ShapeFactor},
    {IDC_GAP_COUNT_TAKEN, M::GapCountTaken},
}};

constexpr bool InMemberOrder() {
    for (std::size_t i = 0; i < kBindings.size(); ++i) {
        if (static_cast<std::size_t>(kBindings[i].member) != i) return false;
    }
    return true;
}
static_assert(InMemberOrder(), "the bindings follow the record's order");

}  // namespace

void NumericFieldExchange(DataExchange& exchange, ScreenDesign& design) {
    for (const FieldBinding& binding : kBindings) {
        if (!exchange.FromFields()) {
            exchange.SetFieldText(binding.controlId, ShownText(design, binding.member));
            continue;
        }
        // A result such as 1.#INF is no number; reading it back would block every later calculation.
        if (InfoOf(binding.member).role == MemberRole::Result) continue;
        const std::optional<std::string> text = exchange.FieldText(binding.controlId);
        if (!text) return;
        const std::optional<double> value = ParseNumber(*text);
        if (!value) return exchange.RejectNumber(binding.controlId);
        SetValue(design, binding.member, *value);
    }
}

int FieldOf(DesignMember member) {
    return kBindings[static_cast<std::size_t>(member)].controlId;
}
