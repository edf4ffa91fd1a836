#include "CheckTexts.h"

#include <array>
#include <cmath>
#include <optional>

#include "DesignRules.h"
#include "QuantityText.h"
#include "ScreenAsBuilt.h"

namespace {

using M = DesignMember;

// How far a working platform at the top of the channel falls short of its height above the water in front of
// the screen, m: 0.5 − h2.
double PlatformRise(const ScreenDesign& d) {
    return rule::kPlatformAboveWater.value - d.m_freeboard;
}

// The derived quantities that a row's text may name, {key} as for the record's members.
struct DerivedText {
    std::string_view key;
    double (*value)(const ScreenDesign&);
};
constexpr std::array kDerivedTexts = {
    DerivedText{"n_built", BuiltGapCount},
    DerivedText{"platform_rise", PlatformRise},
};

// The numbers and bands of the rules that a row's text names besides its own range.
struct RuleText {
    std::string_view key;
    const StatedNumber* number;
    const StatedRange* range;
};
constexpr std::array kRuleTexts = {
    RuleText{"by_hand_most", &rule::kMostScreeningsByHand, nullptr},
    RuleText{"fine", nullptr, &rule::kFineGap},
    RuleText{"usual_head_loss", nullptr, &rule::kUsualHeadLoss},
    RuleText{"coarse_mechanical", nullptr, &rule::kMechanicalCoarseGap},
    RuleText{"coarse_by_hand", nullptr, &rule::kHandCoarseGap},
    RuleText{"coarse_screenings", nullptr, &rule::kCoarseGapScreenings},
    RuleText{"wide_gap", nullptr, &rule::kWideGap},
    RuleText{"wide_gap_screenings", nullptr, &rule::kWideGapScreenings},
    RuleText{"channel_velocity", nullptr, &rule::kChannelVelocity},
    RuleText{"contraction", &rule::kSquareBarContraction, nullptr},
};

std::string MethodText(const CleaningDecision& cleaning) {
    return cleaning.Mechanical() ? "机械清渣" : "人工清渣";
}

// Why the method is what it is, as a rule for one method names it: "按机械清渣（W = 0.806 m³/d > 0.2 m³/d）".
std::string MethodBasis(const CheckedDesign& checked) {
    const ScreenDesign& d = checked.design;
    const CleaningDecision& cleaning = checked.cleaning;
    const std::string method = MethodText(cleaning);
    switch (cleaning.basis) {
        case CleaningBasis::WorksScreenings: {
            const int working = checked.screens.working;
            const std::string most = rule::kMostScreeningsByHand.Text();
            if (working == 1)
                return "按" + method + "（W = " + ReadableNumber(d.m_dailyScreenings) + " m³/d > " + most + "）";
            return "按" + method + "（工作格栅合计每日栅渣量 " + std::to_string(working) + " × " +
                   ReadableNumber(d.m_dailyScreenings) + " = " + ReadableNumber(WorksScreenings(d, working)) +
                   " m³/d > " + most + "）";
        }
        case CleaningBasis::FineGap:
            return "按" + method + "（细格栅，e = " + ReadableNumber(d.m_barGap * 1000) + " mm ≤ " +
                   rule::kFineGap.high.Text() + "）";
        case CleaningBasis::Angle:
            return "按" + method + "（α = " + ReadableQuantity(d.m_screenAngle, "°") +
                   (cleaning.Mechanical() ? " ≥ " : " < ") + rule::kLeastMechanicalAngle.Text() + "）";
        case CleaningBasis::Designer:
            return "按设计人指定的" + method;
    }
    return {};
}

// The works' screenings as a check names them: those of the one screen, or of the screens at work together.
std::string WorksScreeningsSymbol(const CheckedDesign& checked) {
    const int working = checked.screens.working;
    return working == 1 ? "W" : std::to_string(working) + " × W";
}

// The text of one placeholder's key, or nothing when it names nothing.
std::optional<std::string> KeyText(std::string_view key, const CheckRow& row, const CheckedDesign& checked) {
    const ScreenDesign& design = checked.design;
    if (key == "range") return row.range.Text();
    if (key == "low") return row.range.low.Text();
    if (key == "high") return row.range.high.Text();
    if (key == "band_low") return row.band.low.Text();
    if (key == "band_high") return row.band.high.Text();
    if (key == "source_name") return std::string(row.source);
    if (key == "method") return MethodText(checked.cleaning);
    if (key == "method_basis") return MethodBasis(checked);
    if (key == "works_screenings_symbol") return WorksScreeningsSymbol(checked);
    if (key == "works_screenings")
        return checked.screens.working == 1 ? "每日栅渣量 W"
                                            : "工作格栅合计每日栅渣量 " + WorksScreeningsSymbol(checked);
    for (const DesignMemberInfo& info : DesignMembers())
        if (info.key == key) return ReadableNumber(ValueOf(design, info.member));
    for (const DerivedText& derived : kDerivedTexts)
        if (derived.key == key) return ReadableNumber(derived.value(design));
    for (const RuleText& named : kRuleTexts)
        if (named.key == key) return named.number != nullptr ? named.number->Text() : named.range->Text();
    return std::nullopt;
}

double Scale(const StatedUnit& unit) {
    double scale = 1;
    for (int i = 0; i < unit.exponent; ++i) scale *= 10;
    return scale;
}

}  // namespace

std::string FilledText(std::string_view pattern, const CheckRow& row, const CheckedDesign& checked) {
    if (pattern.find('{') == std::string_view::npos) return std::string(pattern);
    std::string text;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        text += pattern.substr(0, open);
        const std::optional<std::string> key = KeyText(pattern.substr(open + 1, close - open - 1), row, checked);
        text += key ? *key : std::string(pattern.substr(open, close - open + 1));  // {source} stays
        pattern.remove_prefix(close + 1);
    }
    text += pattern;
    return text;
}

std::string ShownValueText(const CheckRow& row, const CheckedDesign& checked, double value) {
    const double shown = row.showsSubject ? ValueOf(checked.design, row.subject) : value;
    return ReadableNumber(shown * Scale(row.unit)) + UnitAfterValue(row.unit.text);
}

std::string FindingText(const CheckRow& row, const CheckedDesign& checked, double value) {
    std::string text;
    text.reserve(256);
    if (row.kind == CheckKind::Input) {
        const DesignMemberInfo& info = InfoOf(row.subject);
        text.append(info.name).append(" ").append(info.symbol).append(" = ");
        return text.append(ReadableQuantity(value, info.unit)).append("，").append(row.range.Requirement());
    }
    text.append(FilledText(row.quantity, row, checked)).append(" = ").append(ShownValueText(row, checked, value));
    const std::string source = FilledText(row.source, row, checked);
    const std::string cited = source.empty() || !row.textCitesSource ? std::string() : "（" + source + "）";
    std::string rule = FilledText(row.rule, row, checked);
    // A rule that names its source in its own words is not followed by it.
    if (row.rule.find("{source_name}") != std::string_view::npos) return text.append("，").append(rule);
    constexpr std::string_view kSourceHere = "{source}";
    if (const std::size_t at = rule.find(kSourceHere); at != std::string::npos) {
        rule.replace(at, kSourceHere.size(), cited);
        return text.append("，").append(rule);
    }
    return text.append("，").append(rule).append(cited);
}

std::string NotFiniteText(M result, const ScreenDesign& design, MemberSet causes) {
    const DesignMemberInfo& info = InfoOf(result);
    std::string text;
    text.append(info.name).append(" ").append(info.symbol).append(" 不是有限数值");
    if (causes.Empty()) return text + "，请检查输入";
    text += "（由 ";
    bool first = true;
    for (M input : kMembersInRecordOrder) {
        if (!causes.Contains(input)) continue;
        if (!first) text += "、";
        first = false;
        text.append(InfoOf(input).symbol).append(" = ");
        text += ReadableQuantity(ValueOf(design, input), InfoOf(input).unit);
    }
    return text + " 引起）";
}
