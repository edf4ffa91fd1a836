#include "DesignChecks.h"

#include "ChannelWidening.h"
#include "CleaningMethod.h"
#include "DecimalText.h"
#include "ScreenAsBuilt.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using M = DesignMember;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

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
    Always,   // a finding whenever the row applies: its band is the finding
};

enum class RowKind : std::uint8_t {
    Criterion,  // a design criterion of the code or the manuals
    Input,      // an input without which the design means nothing; the criteria formed from it stand aside
};

using Derived = double (*)(const ScreenDesign&);
using Condition = bool (*)(const ScreenDesign&);

// One check. Its text is "quantity = value unit，rule（source）"; in the quantity and the rule, {key} stands for
// the value of the record member with that design-file key or of a derived quantity (kDerivedTexts), and
// {source} places the source inside the rule instead of after it.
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
    Range band = {-kInf, kInf};         // the checked values the row speaks of; outside it the row does not apply
    std::string_view decision = {};     // what the sheet's verdict says when the row decides, not checks
};

// The working platform stands this much above the highest design water level in front of the screen, m
// (GB 50014—2021 §7.3.5).
constexpr double kPlatformAboveWater = 0.5;

// How far a working platform at the top of the channel falls short of 0.5 m above the water in front of the
// screen, m: 0.5 − h2.
double PlatformRise(const ScreenDesign& d) {
    return kPlatformAboveWater - d.m_freeboard;
}

// Velocity in the channel in front of the screen, v1 = Q/(B1·h), m/s.
double ChannelVelocity(const ScreenDesign& d) {
    const double area = d.m_channelWidth * d.m_waterDepth;
    return area == 0 ? kNaN : d.m_flow / area;
}

constexpr Range kWider = {kLeastWidening, kInf, false, false};

bool CleanedByHand(const ScreenDesign& d) {
    return !CleanedMechanically(d);
}

// The derived quantities that a row's text may name, {key} as for the record's members.
struct DerivedText {
    std::string_view key;
    Derived value;
};
const std::array kDerivedTexts = {
    DerivedText{"n_built", BuiltGapCount},
    DerivedText{"platform_rise", PlatformRise},
};

constexpr std::string_view kCode733 = "GB 50014—2021 第7.3.3条";
constexpr std::string_view kCode732 = "GB 50014—2021 第7.3.2条";
constexpr std::string_view kCode732Coarse = "GB 50014—2021 第7.3.2条第1款";
constexpr std::string_view kCode732Fine = "GB 50014—2021 第7.3.2条第2款";
constexpr std::string_view kCode732Superfine = "GB 50014—2021 第7.3.2条第3款";
constexpr std::string_view kCode735 = "GB 50014—2021 第7.3.5条";

// The inputs that the results are formed of.
constexpr MemberSet kGapCountInputs = {M::ScreenAngle, M::Flow, M::BarGap, M::WaterDepth, M::ScreenVelocity};
constexpr MemberSet kWidthInputs = kGapCountInputs | MemberSet{M::BarWidth};
constexpr MemberSet kCleanHeadLossInputs = {M::BarWidth,       M::BarGap,      M::ShapeFactor,
                                            M::ScreenVelocity, M::ScreenAngle, M::Gravity};
constexpr MemberSet kHeadLossInputs = kCleanHeadLossInputs | MemberSet{M::CloggingFactor};
constexpr MemberSet kWideningInputs = kWidthInputs | MemberSet{M::ChannelWidth, M::ExpansionAngle};
constexpr MemberSet kDepthBeforeInputs = {M::WaterDepth, M::Freeboard};
constexpr MemberSet kScreeningsInputs = {M::Flow, M::ScreeningsRate, M::PeakFactor};
// A rule for one cleaning method is formed of the screenings that decide the method, too.
constexpr MemberSet kAngleByMethodInputs = kScreeningsInputs | MemberSet{M::ScreenAngle};
constexpr MemberSet kGapByMethodInputs = kScreeningsInputs | MemberSet{M::BarGap};

constexpr auto W = FindingLevel::Warning;
constexpr auto N = FindingLevel::Note;
constexpr auto Out = Trigger::Outside;
constexpr auto Always = Trigger::Always;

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

// A row that applies only while the checked value lies in `band`.
constexpr CheckRow Within(Range band, CheckRow row) {
    row.band = band;
    return row;
}

// A row whose verdict is a decision: the sheet states `decision` where a check states its verdict.
constexpr CheckRow Deciding(std::string_view decision, CheckRow row) {
    row.decision = decision;
    return row;
}

// A coarse screen's gap of 16—40 mm held against the band of one cleaning method (§7.3.2 item 1).
constexpr CheckRow CoarseGapFor(Condition method, Range band, std::string_view requirement,
                                std::string_view rule) {
    return Requiring(requirement, Within(Between(0.016, 0.040),
                                         Criterion(N, {M::BarGap}, kGapByMethodInputs, M::BarGap, nullptr, method,
                                                   band, Out, 1000, " mm", "栅条间隙 e", rule, kCode732Coarse)));
}

// The gap lies in no class of §7.3.2: between the superfine and the fine screens, or the fine and the coarse.
constexpr CheckRow GapOfNoClass(Range band) {
    return Requiring("超细格栅不大于 1 mm，细格栅 1.5—10 mm，粗格栅 16—100 mm",
                     Within(band, Criterion(W, {M::BarGap}, {M::BarGap}, M::BarGap, nullptr, nullptr, {}, Always,
                                            1000, " mm", "栅条间隙 e",
                                            "不属于任何一类格栅：超细格栅不宜大于 1 mm，细格栅宜为 1.5—10 mm，"
                                            "粗格栅宜为 16—40 mm（特殊情况下最大 100 mm）",
                                            kCode732)));
}

// An input that must lie in `range` for the design to mean anything.
constexpr CheckRow Input(M subject, Range range, std::string_view rule) {
    return {RowKind::Input, FindingLevel::Warning, {subject}, {subject}, subject, nullptr, nullptr,
            range,          Trigger::Outside,      1,         {},        {},      rule,    {}};
}

// The checks, in the order their findings are listed.
const std::array kChecks = {
    Requiring("0.6—1.0 m/s",
              Criterion(W, {M::ScreenVelocity}, {M::ScreenVelocity}, M::ScreenVelocity, nullptr, nullptr,
                        Between(0.6, 1.0), Out, 1, " m/s", "过栅流速 V", "宜为 0.6—1.0 m/s", kCode733)),
    Requiring("0.6—1.0 m/s", Criterion(W, {M::GapCountTaken}, kGapCountInputs, M::GapCountTaken, TakenGapVelocity,
                                       nullptr, Between(0.6, 1.0), Out, 1, " m/s",
                                       "按取 n = {n_taken} 计的过栅流速 V′", "宜为 0.6—1.0 m/s", kCode733)),
    Requiring("0.6—1.0 m/s", Criterion(W, {M::ScreenWidth}, kWidthInputs, M::ScreenWidth, BuiltVelocity, nullptr,
                                       Between(0.6, 1.0), Out, 1, " m/s",
                                       "按 B 布置 n″ = {n_built} 计的过栅流速 V″", "宜为 0.6—1.0 m/s", kCode733)),
    Requiring("0.4—0.9 m/s",
              Criterion(W, {M::ChannelWidth}, {M::Flow, M::ChannelWidth, M::WaterDepth}, M::ChannelWidth,
                        ChannelVelocity, nullptr, Between(0.4, 0.9), Out, 1, " m/s", "栅前渠道流速 v1 = Q/(B1·h)",
                        "超出推荐范围", "设计手册：栅前渠道流速 0.4—0.9 m/s")),
    // The cleaning method, decided by the daily screenings: the rows below that depend on it say which.
    Deciding("机械清渣", Requiring("W > 0.2 m³/d，宜采用机械清渣",
                                   Criterion(N, {M::DailyScreenings}, kScreeningsInputs, M::DailyScreenings,
                                             nullptr, CleanedMechanically, {}, Always, 1, " m³/d", "每日栅渣量 W",
                                             "大于 0.2 m³/d，宜采用机械清渣", "设计手册"))),
    Deciding("人工清渣", Requiring("W ≤ 0.2 m³/d，可采用人工清渣",
                                   Criterion(N, {M::DailyScreenings}, kScreeningsInputs, M::DailyScreenings,
                                             nullptr, CleanedByHand, {-kInf, kInf}, Out, 1, " m³/d",
                                             "每日栅渣量 W", "不大于 0.2 m³/d，可采用人工清渣", "设计手册"))),
    Requiring("机械清除：60°—90°（转鼓式格栅除污机除外）",
              Criterion(W, {M::ScreenAngle}, kAngleByMethodInputs, M::ScreenAngle, nullptr, CleanedMechanically,
                        Between(60, 90), Out, 1, "°", "格栅倾角 α",
                        "按机械清渣（W = {W} m³/d > 0.2 m³/d），除转鼓式格栅除污机外，机械清除格栅的安装角度宜为 "
                        "60°—90°",
                        kCode733)),
    Requiring("人工清除：30°—60°",
              Criterion(W, {M::ScreenAngle}, kAngleByMethodInputs, M::ScreenAngle, nullptr, CleanedByHand,
                        Between(30, 60), Out, 1, "°", "格栅倾角 α",
                        "按人工清渣（W = {W} m³/d ≤ 0.2 m³/d），人工清除格栅的安装角度宜为 30°—60°", kCode733)),
    // The gap by the classes of §7.3.2, one row for each band of gaps: exactly one applies to a gap.
    Requiring("超细格栅：不大于 1 mm",
              Within(AtMost(0.001),
                     Criterion(N, {M::BarGap}, {M::BarGap}, M::BarGap, nullptr, nullptr, {}, Always, 1000, " mm",
                               "栅条间隙 e", "属超细格栅（不宜大于 1 mm），按超细格栅选型", kCode732Superfine))),
    GapOfNoClass(StrictlyBetween(0.001, 0.0015)),
    Requiring("细格栅：1.5—10 mm",
              Within(Between(0.0015, 0.010),
                     Criterion(W, {M::BarGap}, {M::BarGap}, M::BarGap, nullptr, nullptr, Between(0.0015, 0.010),
                               Out, 1000, " mm", "栅条间隙 e", "细格栅宜为 1.5—10 mm", kCode732Fine))),
    GapOfNoClass(StrictlyBetween(0.010, 0.016)),
    CoarseGapFor(CleanedMechanically, Between(0.016, 0.025), "机械清除的粗格栅：16—25 mm",
                 "按机械清渣（W = {W} m³/d > 0.2 m³/d），机械清除的粗格栅宜为 16—25 mm"),
    CoarseGapFor(CleanedByHand, Between(0.025, 0.040), "人工清除的粗格栅：25—40 mm",
                 "按人工清渣（W = {W} m³/d ≤ 0.2 m³/d），人工清除的粗格栅宜为 25—40 mm"),
    Requiring(
        "特殊情况下不大于 100 mm",
        Within({0.040, 0.100, true, false},
               Criterion(N, {M::BarGap}, {M::BarGap}, M::BarGap, nullptr, nullptr, {}, Always, 1000, " mm",
                         "栅条间隙 e", "大于 40 mm，仅特殊情况下粗格栅的最大间隙可为 100 mm", kCode732Coarse))),
    Requiring("不大于 100 mm",
              Within({0.100, kInf, true, false},
                     Criterion(W, {M::BarGap}, {M::BarGap}, M::BarGap, nullptr, nullptr, {}, Always, 1000, " mm",
                               "栅条间隙 e", "大于粗格栅的最大间隙 100 mm", kCode732Coarse))),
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
    Requiring("工作平台高出栅前最高设计水位 0.5 m",
              Criterion(N, {M::Freeboard}, {M::Freeboard, M::Flow, M::WaterDepth}, M::Freeboard, nullptr, nullptr,
                        AtLeast(kPlatformAboveWater), Out, 1, " m", "栅前渠道超高 h2",
                        "工作平台应高出栅前最高设计水位 0.5 m{source}，即平台面应高出渠顶 {platform_rise} m"
                        "（或将 h2 加大至 0.5 m）",
                        kCode735)),
    // 0.64 is a contraction coefficient, typed where the shape factor belongs (a float: 0.64 is 0.63999999).
    Requiring("不取正方形栅条的收缩系数 0.64",
              Within(Between(0.64 - 1e-6, 0.64 + 1e-6),
                     Criterion(N, {M::ShapeFactor}, {M::ShapeFactor}, M::ShapeFactor, nullptr, nullptr, {}, Always,
                               1, "", "栅条形状系数 β",
                               "0.64 是正方形栅条的收缩系数 ε，不是形状系数 β：正方形栅条的阻力系数 "
                               "ξ = ((e + S)/(ε·e) − 1)²，h0 = ξ·V²/(2g)·sinα",
                               "设计手册"))),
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

// A template with every {key} replaced by the readable value of that member or derived quantity; any other
// placeholder stays as it is.
std::string Filled(std::string_view pattern, const ScreenDesign& design) {
    if (pattern.find('{') == std::string_view::npos) return std::string(pattern);
    std::string text;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        text += pattern.substr(0, open);
        const std::string_view key = pattern.substr(open + 1, close - open - 1);
        bool known = false;
        for (const DesignMemberInfo& info : DesignMembers()) {
            if (info.key != key) continue;
            text += ReadableNumber(ValueOf(design, info.member));
            known = true;
        }
        for (const DerivedText& derived : kDerivedTexts) {
            if (derived.key != key) continue;
            text += ReadableNumber(derived.value(design));
            known = true;
        }
        if (!known) text += pattern.substr(open, close - open + 1);  // a placeholder of the text, {source}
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
    const std::string cited = row.source.empty() ? std::string() : "（" + std::string(row.source) + "）";
    std::string rule = Filled(row.rule, design);
    constexpr std::string_view kSourceHere = "{source}";
    if (const std::size_t at = rule.find(kSourceHere); at != std::string::npos) {
        rule.replace(at, kSourceHere.size(), cited);
        return text.append("，").append(rule);
    }
    return text.append("，").append(rule).append(cited);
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
    bool applies = true;  // false when the row's condition or band does not hold: it speaks of another design
};

Evaluated Evaluate(const CheckRow& row, const ScreenDesign& design, MemberSet unusable) {
    const double value = CheckedValue(row, design);
    if (row.kind == RowKind::Input) {
        const bool usable = !std::isnan(value) && row.range.Contains(value);
        return {usable ? CheckVerdict::Met : CheckVerdict::NotMet, value};
    }
    // A criterion formed of an unusable input says nothing that the input's own warning does not.
    // A row without a band speaks of a value that is no number too: it is then not applicable, not absent.
    const bool unbanded = row.band.low == -kInf && row.band.high == kInf;
    const bool inBand = row.band.Contains(value) || (unbanded && std::isnan(value));
    const bool applies = (row.applies == nullptr || row.applies(design)) && inBand;
    if (!(row.formedOf & unusable).Empty()) return {CheckVerdict::NotApplicable, value, applies};
    if (!applies) return {CheckVerdict::NotApplicable, value, false};
    if (std::isnan(value)) return {CheckVerdict::NotApplicable, value};
    const bool found = row.trigger == Trigger::Always || !row.range.Contains(value);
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
    return FixedDecimals(value, 3);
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

std::vector<CheckedRange> CheckedRanges(const ScreenDesign& design) {
    std::vector<CheckedRange> ranges;
    const MemberSet unusable = UnusableInputs(design);
    for (const CheckRow& row : kChecks) {
        if (row.kind != RowKind::Criterion || row.trigger != Trigger::Outside) continue;
        if (!Evaluate(row, design, unusable).applies) continue;
        ranges.push_back(CheckedRange{row.subject, row.derived, row.level, row.range.low, row.range.high});
    }
    return ranges;
}

std::vector<CheckOutcome> EvaluateDesignCriteria(const ScreenDesign& design) {
    std::vector<CheckOutcome> outcomes;
    const MemberSet unusable = UnusableInputs(design);
    for (const CheckRow& row : kChecks) {
        if (row.kind != RowKind::Criterion) continue;
        const Evaluated e = Evaluate(row, design, unusable);
        if (!e.applies) continue;
        const double shown = row.showsSubject ? ValueOf(design, row.subject) : e.value;
        outcomes.push_back(CheckOutcome{row.quantity, row.rule, row.source, e.verdict,
                                        TextOf(row, design, e.value), Filled(row.quantity, design),
                                        WithUnit(shown * row.scale, row.unit), Filled(row.requirement, design),
                                        row.decision});
    }
    return outcomes;
}
