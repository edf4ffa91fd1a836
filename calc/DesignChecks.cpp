#include "DesignChecks.h"

#include "ChannelWidening.h"
#include "RoundedMath.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using M = DesignMember;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Degrees to radians as the calculation turns them, so that a derived velocity matches its results.
double Radians(double degrees) {
    return (degrees * 3.1415926) / 180;
}

// A range of values; both ends belong to it unless marked open.
struct Range {
    double low;
    double high;
    bool lowOpen = false;
    bool highOpen = false;

    bool Contains(double v) const {
        const bool aboveLow = lowOpen ? v > low : v >= low;
        const bool belowHigh = highOpen ? v < high : v <= high;
        return aboveLow && belowHigh;
    }
};

constexpr Range Between(double low, double high) {
    return {low, high};
}
constexpr Range StrictlyBetween(double low, double high) {
    return {low, high, true, true};
}
constexpr Range AtMost(double high) {
    return {-kInf, high};
}
constexpr Range AtLeast(double low) {
    return {low, kInf};
}
constexpr Range Positive() {
    return {0, kInf, true, false};
}

enum class Trigger : std::uint8_t {
    Outside,  // a finding when the value lies outside the range
    Inside,   // a finding when it lies inside
};

enum class RowKind : std::uint8_t {
    Criterion,  // a design criterion of the code or the manuals
    Input,      // an input without which the design means nothing; the criteria formed from it stand aside
};

using Derived = double (*)(const ScreenDesign&);
using Condition = bool (*)(const ScreenDesign&);

// One check. Its text is "quantity = value unit，rule（source）"; in the quantity and the rule, {key} stands for
// the value of the record member with that design-file key.
struct CheckRow {
    RowKind kind;
    FindingLevel level;
    MemberSet on;        // the fields that carry the finding
    MemberSet formedOf;  // the inputs the checked value comes from
    M subject;           // the member checked, when `derived` is null
    Derived derived;     // a value formed from the record; NaN when it cannot be formed
    Condition applies;   // null: always
    Range range;
    Trigger trigger;
    double scale;  // of the value as the text shows it (m to mm)
    std::string_view unit;
    std::string_view quantity;
    std::string_view rule;
    std::string_view source;
    bool showsSubject = false;  // the text shows the subject's own value, not the derived one that is checked
    std::string_view requirement = {};  // what a met criterion satisfies, as a sheet's table states it
};

// Velocity through the screen with the taken gap count, V′ = Q·√sinα/(e·h·取n), m/s.
double TakenGapVelocity(const ScreenDesign& d) {
    const double divisor = (d.m_barGap * d.m_waterDepth) * d.m_gapCountTaken;
    if (d.m_gapCountTaken < 1 || divisor == 0) return kNaN;
    return (std::sqrt(RoundedSin(Radians(d.m_screenAngle))) * d.m_flow) / divisor;
}

// Velocity in the channel in front of the screen, v1 = Q/(B1·h), m/s.
double ChannelVelocity(const ScreenDesign& d) {
    const double area = d.m_channelWidth * d.m_waterDepth;
    return area == 0 ? kNaN : d.m_flow / area;
}

constexpr Range kWider = {kLeastWidening, kInf, false, false};

// More screenings than a man can rake off by hand: the screen is cleaned mechanically.
bool CleanedMechanically(const ScreenDesign& d) {
    return d.m_dailyScreenings > 0.2;
}
bool CleanedByHand(const ScreenDesign& d) {
    return !CleanedMechanically(d);
}

constexpr std::string_view kCode733 = "GB 50014—2021 第7.3.3条";
constexpr std::string_view kCode732 = "GB 50014—2021 第7.3.2条";

// The inputs that the results are formed of.
constexpr MemberSet kGapCountInputs = {M::ScreenAngle, M::Flow, M::BarGap, M::WaterDepth, M::ScreenVelocity};
constexpr MemberSet kWidthInputs = kGapCountInputs | MemberSet{M::BarWidth};
constexpr MemberSet kCleanHeadLossInputs = {M::BarWidth,       M::BarGap,      M::ShapeFactor,
                                            M::ScreenVelocity, M::ScreenAngle, M::Gravity};
constexpr MemberSet kHeadLossInputs = kCleanHeadLossInputs | MemberSet{M::CloggingFactor};
constexpr MemberSet kWideningInputs = kWidthInputs | MemberSet{M::ChannelWidth, M::ExpansionAngle};
constexpr MemberSet kDepthBeforeInputs = {M::WaterDepth, M::Freeboard};
constexpr MemberSet kScreeningsInputs = {M::Flow, M::ScreeningsRate, M::PeakFactor};

constexpr CheckRow Criterion(FindingLevel level, MemberSet on, MemberSet formedOf, M subject, Derived derived,
                             Condition applies, Range range, Trigger trigger, double scale, std::string_view unit,
                             std::string_view quantity, std::string_view rule, std::string_view source) {
    return {RowKind::Criterion, level, on,    formedOf, subject, derived, applies, range, trigger, scale, unit,
            quantity,           rule,  source};
}

constexpr CheckRow Requiring(std::string_view requirement, CheckRow row) {
    row.requirement = requirement;
    return row;
}

constexpr CheckRow ShowingSubject(CheckRow row) {
    row.showsSubject = true;
    return row;
}

// An input that must lie in `range` for the design to mean anything.
constexpr CheckRow Input(M subject, Range range, std::string_view rule) {
    return {RowKind::Input, FindingLevel::Warning, {subject}, {subject}, subject, nullptr, nullptr,
            range,          Trigger::Outside,      1,         {},        {},      rule,    {}};
}

constexpr auto W = FindingLevel::Warning;
constexpr auto N = FindingLevel::Note;
constexpr auto Out = Trigger::Outside;
constexpr auto In = Trigger::Inside;

// The checks, in the order their findings are listed.
const std::array kChecks = {
    Requiring("0.6—1.0 m/s",
              Criterion(W, {M::ScreenVelocity}, {M::ScreenVelocity}, M::ScreenVelocity, nullptr, nullptr,
                        Between(0.6, 1.0), Out, 1, " m/s", "过栅流速 V", "宜为 0.6—1.0 m/s", kCode733)),
    Requiring("0.6—1.0 m/s", Criterion(W, {M::GapCountTaken}, kGapCountInputs, M::GapCountTaken, TakenGapVelocity,
                                       nullptr, Between(0.6, 1.0), Out, 1, " m/s",
                                       "按取 n = {n_taken} 计的过栅流速 V′", "宜为 0.6—1.0 m/s", kCode733)),
    Requiring("0.4—0.9 m/s",
              Criterion(W, {M::ChannelWidth}, {M::Flow, M::ChannelWidth, M::WaterDepth}, M::ChannelWidth,
                        ChannelVelocity, nullptr, Between(0.4, 0.9), Out, 1, " m/s", "栅前渠道流速 v1 = Q/(B1·h)",
                        "超出推荐范围", "设计手册：栅前渠道流速 0.4—0.9 m/s")),
    Requiring(
        "不大于 0.2 m³/d 时可人工清渣",
        Criterion(N, {M::DailyScreenings}, kScreeningsInputs, M::DailyScreenings, nullptr, nullptr, AtMost(0.2),
                  Out, 1, " m³/d", "每日栅渣量 W", "大于 0.2 m³/d，宜采用机械清渣", "设计手册")),
    Requiring(
        "人工清除：30°—90°（宜 30°—60°）",
        Criterion(W, {M::ScreenAngle}, {M::ScreenAngle}, M::ScreenAngle, nullptr, CleanedByHand, Between(30, 90),
                  Out, 1, "°", "格栅倾角 α", "宜为 30°—90°（人工清除 30°—60°，机械清除 60°—90°）", kCode733)),
    Requiring("机械清除：60°—90°",
              Criterion(W, {M::ScreenAngle}, {M::ScreenAngle}, M::ScreenAngle, nullptr, CleanedMechanically,
                        Between(60, 90), Out, 1, "°", "格栅倾角 α",
                        "每日栅渣量 W = {W} m³/d，宜机械清渣，机械清除时宜为 60°—90°", kCode733)),
    Requiring("1.5—100 mm",
              Criterion(W, {M::BarGap}, {M::BarGap}, M::BarGap, nullptr, nullptr, Between(0.0015, 0.1), Out, 1000,
                        " mm", "栅条间隙 e", "宜为 1.5—100 mm", kCode732)),
    Requiring("细格栅 1.5—10 mm 或粗格栅不小于 16 mm",
              Criterion(N, {M::BarGap}, {M::BarGap}, M::BarGap, nullptr, nullptr, StrictlyBetween(0.010, 0.016),
                        In, 1000, " mm", "栅条间隙 e",
                        "介于细格栅（1.5—10 mm）与粗格栅（不小于 16 mm）的间隙之间，请确认格栅类别", kCode732)),
    Requiring(
        "不大于 0.15 m",
        Criterion(W, {M::HeadLoss}, kHeadLossInputs, M::HeadLoss, nullptr, nullptr, AtMost(0.15), Out, 1, " m",
                  "过栅水头损失 h1", "大于 0.15 m：栅后渠底须降低 h1，栅前壅水", "设计手册：一般 0.08—0.15 m")),
    Requiring("大于栅前渠宽 B1 = {B1} m",
              ShowingSubject(Criterion(
                  W, {M::ScreenWidth, M::InletLength, M::OutletLength}, kWideningInputs, M::ScreenWidth, Widening,
                  nullptr, kWider, Out, 1, " m", "格栅宽度 B",
                  "不大于栅前渠宽 B1 = {B1} m：渐宽段成为收缩段（L1 ≤ 0，L2 ≤ 0），宜加大 B 或减小 B1", {}))),
    Requiring("不大于 20°", Criterion(N, {M::ExpansionAngle}, {M::ExpansionAngle}, M::ExpansionAngle, nullptr,
                                      nullptr, AtMost(20), Out, 1, "°", "进水渠道展开角 α1", "大于 20°",
                                      "设计手册：渐宽段展开角宜不大于 20°")),
    Input(M::Flow, Positive(), "应大于 0"),
    Input(M::PeakFactor, Positive(), "应大于 0"),
    Input(M::ScreenVelocity, Positive(), "应大于 0"),
    Input(M::BarGap, Positive(), "应大于 0"),
    Input(M::BarWidth, Positive(), "应大于 0"),
    Input(M::WaterDepth, Positive(), "应大于 0"),
    Input(M::Gravity, Positive(), "应大于 0"),
    Input(M::ChannelWidth, Positive(), "应大于 0"),
    Input(M::ShapeFactor, Positive(), "应大于 0"),
    Input(M::CloggingFactor, AtLeast(1), "应不小于 1"),
    Input(M::ScreeningsRate, AtLeast(0), "应不小于 0"),
    Input(M::Freeboard, AtLeast(0), "应不小于 0"),
    Input(M::ScreenAngle, {0, 90, true, false}, "应大于 0° 且不大于 90°"),
    Input(M::ExpansionAngle, {0, 90, true, true}, "应大于 0° 且小于 90°"),
};

// Each result and the inputs it is formed of, for saying which inputs made it no number.
struct ResultInputs {
    M result;
    MemberSet inputs;
};
const std::array kResultInputs = {
    ResultInputs{M::DailyScreenings, kScreeningsInputs},
    ResultInputs{M::GapCount, kGapCountInputs},
    ResultInputs{M::OutletLength, kWideningInputs},
    ResultInputs{M::InletLength, kWideningInputs},
    ResultInputs{M::ChamberLength, kWideningInputs | kDepthBeforeInputs},
    ResultInputs{M::DepthBefore, kDepthBeforeInputs},
    ResultInputs{M::HeadLoss, kHeadLossInputs},
    ResultInputs{M::CleanHeadLoss, kCleanHeadLossInputs},
    ResultInputs{M::DepthAfter, kHeadLossInputs | kDepthBeforeInputs},
    ResultInputs{M::ScreenWidth, kWidthInputs},
    ResultInputs{M::GapCountTaken, kGapCountInputs},
};

std::string WithUnit(double value, std::string_view unit) {
    std::string text = ReadableNumber(value);
    text += unit;
    return text;
}

// The unit of a member as it follows a value: a degree sign directly, anything else after a blank.
std::string UnitAfterValue(M member) {
    const std::string_view unit = InfoOf(member).unit;
    if (unit.empty() || unit == "°") return std::string(unit);
    return " " + std::string(unit);
}

// A template with every {key} replaced by the readable value of that member.
std::string Filled(std::string_view pattern, const ScreenDesign& design) {
    if (pattern.find('{') == std::string_view::npos) return std::string(pattern);
    std::string text;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        text += pattern.substr(0, open);
        const std::string_view key = pattern.substr(open + 1, close - open - 1);
        for (const DesignMemberInfo& info : DesignMembers()) {
            if (info.key == key) text += ReadableNumber(ValueOf(design, info.member));
        }
        pattern.remove_prefix(close + 1);
    }
    text += pattern;
    return text;
}

std::vector<DesignMember> InRecordOrder(MemberSet set) {
    std::vector<DesignMember> members;
    for (const DesignMemberInfo& info : DesignMembers()) {
        if (set.Contains(info.member)) members.push_back(info.member);
    }
    return members;
}

double CheckedValue(const CheckRow& row, const ScreenDesign& design) {
    return row.derived != nullptr ? row.derived(design) : ValueOf(design, row.subject);
}

std::string TextOf(const CheckRow& row, const ScreenDesign& design, double value) {
    std::string text;
    text.reserve(256);
    if (row.kind == RowKind::Input) {
        const DesignMemberInfo& info = InfoOf(row.subject);
        text.append(info.name).append(" ").append(info.symbol).append(" = ");
        text.append(WithUnit(value, UnitAfterValue(row.subject)));
    } else {
        const double shown = row.showsSubject ? ValueOf(design, row.subject) : value;
        text.append(Filled(row.quantity, design)).append(" = ").append(WithUnit(shown * row.scale, row.unit));
    }
    text.append("，").append(Filled(row.rule, design));
    if (!row.source.empty()) text.append("（").append(row.source).append("）");
    return text;
}

// The inputs whose value makes the design meaningless: those an input row flags, and infinite ones.
MemberSet UnusableInputs(const ScreenDesign& design) {
    MemberSet unusable;
    for (const CheckRow& row : kChecks) {
        if (row.kind != RowKind::Input) continue;
        const double value = ValueOf(design, row.subject);
        if (std::isnan(value) || !row.range.Contains(value)) unusable.Add(row.subject);
    }
    for (const DesignMemberInfo& info : DesignMembers()) {
        if (info.role == MemberRole::Input && !std::isfinite(ValueOf(design, info.member)))
            unusable.Add(info.member);
    }
    return unusable;
}

struct Evaluated {
    CheckVerdict verdict;
    double value;
};

Evaluated Evaluate(const CheckRow& row, const ScreenDesign& design, MemberSet unusable) {
    const double value = CheckedValue(row, design);
    if (row.kind == RowKind::Input) {
        const bool usable = !std::isnan(value) && row.range.Contains(value);
        return {usable ? CheckVerdict::Met : CheckVerdict::NotMet, value};
    }
    // A criterion formed of an unusable input says nothing that the input's own warning does not.
    if (!(row.formedOf & unusable).Empty()) return {CheckVerdict::NotApplicable, value};
    if (row.applies != nullptr && !row.applies(design)) return {CheckVerdict::NotApplicable, value};
    if (std::isnan(value)) return {CheckVerdict::NotApplicable, value};
    const bool inside = row.range.Contains(value);
    const bool found = row.trigger == Trigger::Outside ? !inside : inside;
    if (!found) return {CheckVerdict::Met, value};
    return {row.level == FindingLevel::Warning ? CheckVerdict::NotMet : CheckVerdict::Noted, value};
}

std::string NoNumberText(M result, const ScreenDesign& design, MemberSet causes) {
    const DesignMemberInfo& info = InfoOf(result);
    std::string text;
    text.append(info.name).append(" ").append(info.symbol).append(" 不是有限数值");
    if (causes.Empty()) return text + "，请检查输入";
    text += "（由 ";
    bool first = true;
    for (DesignMember input : InRecordOrder(causes)) {
        if (!first) text += "、";
        first = false;
        text.append(InfoOf(input).symbol).append(" = ");
        text += WithUnit(ValueOf(design, input), UnitAfterValue(input));
    }
    return text + " 引起）";
}

}  // namespace

std::string ReadableNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    char digits[400];  // the longest fixed form of a double with three decimals fits
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3);
    if (error != std::errc()) return "NaN";
    std::string text(digits, end);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::vector<Finding> CheckDesign(const ScreenDesign& design) {
    std::vector<Finding> findings;
    const MemberSet unusable = UnusableInputs(design);
    for (const CheckRow& row : kChecks) {
        const Evaluated e = Evaluate(row, design, unusable);
        if (e.verdict != CheckVerdict::NotMet && e.verdict != CheckVerdict::Noted) continue;
        findings.push_back(Finding{row.level, InRecordOrder(row.on), TextOf(row, design, e.value)});
    }
    for (const ResultInputs& r : kResultInputs) {
        if (std::isfinite(ValueOf(design, r.result))) continue;
        findings.push_back(
            Finding{FindingLevel::Warning, {r.result}, NoNumberText(r.result, design, r.inputs & unusable)});
    }
    return findings;
}

int CountDesignWarnings(const ScreenDesign& design) {
    int warnings = 0;
    const MemberSet unusable = UnusableInputs(design);
    for (const CheckRow& row : kChecks)
        warnings += Evaluate(row, design, unusable).verdict == CheckVerdict::NotMet;
    for (const ResultInputs& r : kResultInputs) warnings += !std::isfinite(ValueOf(design, r.result));
    return warnings;
}

std::vector<CheckOutcome> EvaluateDesignCriteria(const ScreenDesign& design) {
    std::vector<CheckOutcome> outcomes;
    const MemberSet unusable = UnusableInputs(design);
    for (const CheckRow& row : kChecks) {
        if (row.kind != RowKind::Criterion) continue;
        const Evaluated e = Evaluate(row, design, unusable);
        const double shown = row.showsSubject ? ValueOf(design, row.subject) : e.value;
        outcomes.push_back(CheckOutcome{row.quantity, row.rule, row.source, e.verdict,
                                        TextOf(row, design, e.value), Filled(row.quantity, design),
                                        WithUnit(shown * row.scale, row.unit), Filled(row.requirement, design)});
    }
    return outcomes;
}
