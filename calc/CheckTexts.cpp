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

// Why the method is what it is, as a rule for one method names it: "按机械清渣（W = 0.806 m³/d > 0.2 m³/d）",
// "by mechanical cleaning (W = 0.806 m³/d > 0.2 m³/d)".
std::string MethodBasis(const CheckedDesign& checked, Language language) {
    const ScreenDesign& d = checked.design;
    const CleaningDecision& cleaning = checked.cleaning;
    const bool english = language == Language::English;
    const Punctuation& mark = PunctuationOf(language);
    const std::string by = std::string(english ? "by " : "按") + MethodText(cleaning, language);
    switch (cleaning.basis) {
        case CleaningBasis::WorksScreenings: {
            const int working = checked.screens.working;
            const std::string most = rule::kMostScreeningsByHand.Text(language);
            const std::string each = ReadableNumber(d.m_dailyScreenings);
            if (working == 1)
                return by + std::string(mark.open) + "W = " + each + " m³/d > " + most + std::string(mark.close);
            return by + std::string(mark.open) +
                   (english ? "daily screenings of the duty screens " : "工作格栅合计每日栅渣量 ") +
                   std::to_string(working) + " × " + each + " = " + ReadableNumber(WorksScreenings(d, working)) +
                   " m³/d > " + most + std::string(mark.close);
        }
        case CleaningBasis::FineGap:
            return by + std::string(mark.open) + (english ? "a fine screen, e = " : "细格栅，e = ") +
                   ReadableNumber(d.m_barGap * 1000) + " mm ≤ " + rule::kFineGap.high.Text(language) +
                   std::string(mark.close);
        case CleaningBasis::Angle:
            return by + std::string(mark.open) + "α = " + ReadableQuantity(d.m_screenAngle, "°") +
                   (cleaning.Mechanical() ? " ≥ " : " < ") + rule::kLeastMechanicalAngle.Text(language) +
                   std::string(mark.close);
        case CleaningBasis::Designer:
            return english ? "by the designer's choice of " + MethodText(cleaning, language)
                           : "按设计人指定的" + MethodText(cleaning, language);
    }
    return {};
}

// The works' screenings as a check names them: those of the one screen, or of the screens at work together.
std::string WorksScreeningsSymbol(const CheckedDesign& checked) {
    const int working = checked.screens.working;
    return working == 1 ? "W" : std::to_string(working) + " × W";
}

std::string WorksScreeningsName(const CheckedDesign& checked, Language language) {
    const bool english = language == Language::English;
    if (checked.screens.working == 1) return english ? "Daily screenings W" : "每日栅渣量 W";
    return std::string(english ? "Daily screenings of the duty screens " : "工作格栅合计每日栅渣量 ") +
           WorksScreeningsSymbol(checked);
}

// The text of one placeholder's key, or nothing when it names nothing.
std::optional<std::string> KeyText(std::string_view key, const CheckRow& row, const CheckedDesign& checked,
                                   Language language) {
    const ScreenDesign& design = checked.design;
    if (key == "range") return row.range.Text(language);
    if (key == "low") return row.range.low.Text(language);
    if (key == "high") return row.range.high.Text(language);
    if (key == "band_low") return row.band.low.Text(language);
    if (key == "band_high") return row.band.high.Text(language);
    if (key == "source_name") return std::string(row.source.In(language));
    if (key == "method") return MethodText(checked.cleaning, language);
    if (key == "method_basis") return MethodBasis(checked, language);
    if (key == "works_screenings_symbol") return WorksScreeningsSymbol(checked);
    if (key == "works_screenings") return WorksScreeningsName(checked, language);
    for (const DesignMemberInfo& info : DesignMembers())
        if (info.key == key) return ReadableNumber(ValueOf(design, info.member));
    for (const DerivedText& derived : kDerivedTexts)
        if (derived.key == key) return ReadableNumber(derived.value(design));
    for (const RuleText& named : kRuleTexts) {
        if (named.key != key) continue;
        return named.number != nullptr ? named.number->Text(language) : named.range->Text(language);
    }
    return std::nullopt;
}

double Scale(const StatedUnit& unit) {
    double scale = 1;
    for (int i = 0; i < unit.exponent; ++i) scale *= 10;
    return scale;
}

}  // namespace

std::string MethodText(const CleaningDecision& cleaning, Language language) {
    if (language == Language::English) return cleaning.Mechanical() ? "mechanical cleaning" : "manual cleaning";
    return cleaning.Mechanical() ? "机械清渣" : "人工清渣";
}

std::string FilledText(const Phrase& phrase, const CheckRow& row, const CheckedDesign& checked,
                       Language language) {
    std::string_view pattern = phrase.In(language);
    if (pattern.find('{') == std::string_view::npos) return std::string(pattern);
    std::string text;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        text += pattern.substr(0, open);
        const std::optional<std::string> key =
            KeyText(pattern.substr(open + 1, close - open - 1), row, checked, language);
        text += key ? *key : std::string(pattern.substr(open, close - open + 1));  // {source} stays
        pattern.remove_prefix(close + 1);
    }
    text += pattern;
    return text;
}

std::string ShownValueText(const CheckRow& row, const CheckedDesign& checked, double value, Language language) {
    const double shown = row.showsSubject ? ValueOf(checked.design, row.subject) : value;
    return ReadableNumber(shown * Scale(row.unit)) + UnitAfterValue(row.unit.text.In(language));
}

std::string FindingText(const CheckRow& row, const CheckedDesign& checked, double value, Language language) {
    const Punctuation& mark = PunctuationOf(language);
    std::string text;
    text.reserve(256);
    if (row.kind == CheckKind::Input) {
        const DesignMemberInfo& info = InfoOf(row.subject);
        text.append(CapitalFirst(info.NameIn(language), language)).append(" ").append(info.SymbolIn(language));
        text.append(" = ").append(ReadableQuantity(value, info.unit)).append(mark.comma);
        return text.append(row.range.Requirement(language));
    }
    text.append(FilledText(row.quantity, row, checked, language))
        .append(" = ")
        .append(ShownValueText(row, checked, value, language));
    const std::string source = FilledText(row.source, row, checked, language);
    const std::string cited = source.empty() || !row.textCitesSource
                                  ? std::string()
                                  : std::string(mark.open) + source + std::string(mark.close);
    std::string rule = FilledText(row.rule, row, checked, language);
    // A rule that names its source in its own words is not followed by it.
    if (row.rule.zh.find("{source_name}") != std::string_view::npos) return text.append(mark.comma).append(rule);
    constexpr std::string_view kSourceHere = "{source}";
    if (const std::size_t at = rule.find(kSourceHere); at != std::string::npos) {
        rule.replace(at, kSourceHere.size(), cited);
        return text.append(mark.comma).append(rule);
    }
    return text.append(mark.comma).append(rule).append(cited);
}

std::string NotFiniteText(M result, const ScreenDesign& design, MemberSet causes, Language language) {
    const bool english = language == Language::English;
    const DesignMemberInfo& info = InfoOf(result);
    std::string text;
    text.append(CapitalFirst(info.NameIn(language), language)).append(" ").append(info.SymbolIn(language));
    text.append(english ? " is not a finite number" : " 不是有限数值");
    if (causes.Empty()) return text + (english ? "; check the inputs" : "，请检查输入");
    text += english ? " (caused by " : "（由 ";
    bool first = true;
    for (M input : kMembersInRecordOrder) {
        if (!causes.Contains(input)) continue;
        if (!first) text += english ? ", " : "、";
        first = false;
        text.append(InfoOf(input).SymbolIn(language)).append(" = ");
        text += ReadableQuantity(ValueOf(design, input), InfoOf(input).unit);
    }
    return text + (english ? ")" : " 引起）");
}
