#include "CheckTable.h"

#include <cmath>
#include <limits>

#include "ChannelWidening.h"
#include "DesignRules.h"
#include "ScreenAsBuilt.h"

namespace {

using M = DesignMember;
using Id = CheckId;
constexpr auto kWarning = FindingLevel::Warning;
constexpr auto kNote = FindingLevel::Note;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The sources the rows cite: the clauses of GB 50014—2021 and the design manuals.
constexpr Phrase kCode733{"GB 50014—2021 第7.3.3条", "GB 50014—2021, clause 7.3.3"};
constexpr Phrase kCode732{"GB 50014—2021 第7.3.2条", "GB 50014—2021, clause 7.3.2"};
constexpr Phrase kCode732Coarse{"GB 50014—2021 第7.3.2条第1款", "GB 50014—2021, clause 7.3.2, item 1"};
constexpr Phrase kCode732Fine{"GB 50014—2021 第7.3.2条第2款", "GB 50014—2021, clause 7.3.2, item 2"};
constexpr Phrase kCode732Superfine{"GB 50014—2021 第7.3.2条第3款", "GB 50014—2021, clause 7.3.2, item 3"};
constexpr Phrase kCode735{"GB 50014—2021 第7.3.5条", "GB 50014—2021, clause 7.3.5"};
constexpr Phrase kManuals{"设计手册", "design manuals"};

// Velocity in the channel in front of the screen, v1 = Q/(B1·h), m/s.
double ChannelVelocity(const ScreenDesign& d) {
    const double area = d.m_channelWidth * d.m_waterDepth;
    return area == 0 ? kNaN : d.m_flow / area;
}

// The same at the mean flow Q/K总, m/s.
double MeanFlowChannelVelocity(const ScreenDesign& d) {
    return ChannelVelocity(d) / d.m_peakFactor;
}

double ScreensOfTheWorks(const CheckedDesign& checked) {
    return checked.screens.Total();
}

double ScreeningsOfTheWorks(const CheckedDesign& checked) {
    return WorksScreenings(checked.design, checked.screens.working);
}

// The inputs that the results are formed of.
constexpr MemberSet kGapCountInputs = {M::ScreenAngle, M::Flow, M::BarGap, M::WaterDepth, M::ScreenVelocity};
constexpr MemberSet kWidthInputs = kGapCountInputs | MemberSet{M::BarWidth};
constexpr MemberSet kCleanHeadLossInputs = {M::BarWidth,       M::BarGap,      M::ShapeFactor,
                                            M::ScreenVelocity, M::ScreenAngle, M::Gravity};
constexpr MemberSet kHeadLossInputs = kCleanHeadLossInputs | MemberSet{M::CloggingFactor};
constexpr MemberSet kWideningInputs = kWidthInputs | MemberSet{M::ChannelWidth, M::ExpansionAngle};
constexpr MemberSet kDepthBeforeInputs = {M::WaterDepth, M::Freeboard};
constexpr MemberSet kScreeningsInputs = {M::Flow, M::ScreeningsRate, M::PeakFactor};
// A rule for one cleaning method is formed of what decides the method, too: the screenings, the gap and the
// angle.
constexpr MemberSet kMethodInputs = kScreeningsInputs | MemberSet{M::BarGap, M::ScreenAngle};

// The velocity through the screen, by one count of its gaps (§7.3.3).
constexpr CheckRow VelocityRow(Id id, MemberSet on, MemberSet formedOf, M subject, DerivedValue derived,
                               Phrase quantity) {
    return {.id = id,
            .on = on,
            .formedOf = formedOf,
            .subject = subject,
            .derived = derived,
            .range = rule::kScreenVelocity,
            .unit = kMetresPerSecond,
            .quantity = quantity,
            .rule = {"宜为 {range}", "should be {range}"},
            .source = kCode733,
            .requirement = {"{range}", "{range}"}};
}

// A row of the gap's classes of §7.3.2 that applies while the gap lies in `band`.
constexpr CheckRow GapRow(Id id, FindingLevel level, StatedRange band) {
    return {.id = id,
            .level = level,
            .on = {M::BarGap},
            .formedOf = {M::BarGap},
            .subject = M::BarGap,
            .trigger = Trigger::Always,
            .band = band,
            .unit = kMillimetres,
            .quantity = {"栅条间隙 e", "Bar gap e"}};
}

// A gap in no class of §7.3.2: between the superfine and the fine screens, or the fine and the coarse.
constexpr CheckRow GapOfNoClass(Id id, StatedRange band) {
    CheckRow row = GapRow(id, kWarning, band);
    row.rule = {"不在 {source_name}推荐的间隙范围内（细格栅宜 {fine}，粗格栅机械清除宜 {coarse_mechanical}）",
                "outside the gaps {source_name} recommends (fine screens {fine}, mechanically cleaned coarse "
                "screens {coarse_mechanical})"};
    row.source = kCode732;
    row.requirement = {"细格栅 {fine}，粗格栅机械清除 {coarse_mechanical}、人工清除 {coarse_by_hand}",
                       "fine screens {fine}; coarse screens {coarse_mechanical} mechanically, {coarse_by_hand} "
                       "manually cleaned"};
    return row;
}

// A coarse screen's gap held against the band of one cleaning method (§7.3.2 item 1).
constexpr CheckRow CoarseGapFor(Id id, Applies method, StatedRange range, Phrase rule, Phrase requirement) {
    CheckRow row = GapRow(id, kNote, rule::kCoarseGap);
    row.formedOf = kMethodInputs;
    row.applies = method;
    row.range = range;
    row.trigger = Trigger::Outside;
    row.rule = rule;
    row.source = kCode732Coarse;
    row.requirement = requirement;
    return row;
}

// The screen's width against the channel's, in the band of B − B1 the row speaks of.
constexpr CheckRow WideningRow(Id id, FindingLevel level, StatedRange band, Phrase rule, Phrase requirement) {
    return {.id = id,
            .level = level,
            .on = {M::ScreenWidth, M::InletLength, M::OutletLength},
            .formedOf = kWideningInputs,
            .subject = M::ScreenWidth,
            .derived = Widening,
            .band = band,
            .unit = kMetres,
            .quantity = {"格栅宽度 B", "Screen width B"},
            .rule = rule,
            .requirement = requirement,
            .showsSubject = true};
}

// The screenings retained per 10³ m³ for the class of the gap (design manuals).
constexpr CheckRow ScreeningsRateRow(Id id, Applies gap, StatedRange range, Phrase rule, Phrase requirement) {
    return {.id = id,
            .level = kNote,
            .on = {M::ScreeningsRate},
            .formedOf = {M::ScreeningsRate, M::BarGap},
            .subject = M::ScreeningsRate,
            .applies = gap,
            .range = range,
            .unit = kScreeningsRate,
            .quantity = {"栅渣量 W1", "Screenings per 10³ m³ of sewage W1"},
            .rule = rule,
            .source = kManuals,
            .requirement = requirement};
}

// An input that must lie in `range` for the design to mean anything.
constexpr CheckRow InputRow(Id id, M subject, StatedRange range) {
    return {.id = id,
            .kind = CheckKind::Input,
            .on = {subject},
            .formedOf = {subject},
            .subject = subject,
            .range = range};
}

constexpr StatedNumber kZero = Stated("0");
constexpr StatedRange kPositive = Above(kZero);
// B − B1 within the single-precision width's own error is none: B = B1.
constexpr StatedRange kWider{.low = {{}, kMetres, kLeastWidening}};
constexpr StatedRange kAsWide{{{}, kMetres, -kLeastWidening}, {{}, kMetres, kLeastWidening}, true, true};
constexpr StatedRange kNotNarrower{.low = {{}, kMetres, -kLeastWidening}, .lowOpen = true};
// 0.64 typed as β is held as the float 0.63999999: the band takes the float's own error.
constexpr double kFloatError = 1e-6;
constexpr StatedRange kContraction{{{}, kNoUnit, rule::kSquareBarContraction.value - kFloatError},
                                   {{}, kNoUnit, rule::kSquareBarContraction.value + kFloatError}};

constexpr Phrase kWorksScreenings{"{works_screenings}", "{works_screenings}"};
constexpr Phrase kMethodDecided{"{method}", "{method}"};

constexpr std::array<CheckRow, kCheckCount> kChecks = {{
    VelocityRow(Id::ScreenVelocity, {M::ScreenVelocity}, {M::ScreenVelocity}, M::ScreenVelocity, nullptr,
                {"过栅流速 V", "Velocity through the screen V"}),
    VelocityRow(Id::TakenGapVelocity, {M::GapCountTaken}, kGapCountInputs, M::GapCountTaken, TakenGapVelocity,
                {"按取 n = {n_taken} 计的过栅流速 V′", "Velocity through the n′ = {n_taken} gaps taken V′"}),
    VelocityRow(
        Id::BuiltGapVelocity, {M::ScreenWidth}, kWidthInputs, M::ScreenWidth, BuiltVelocity,
        {"按 B 布置 n″ = {n_built} 计的过栅流速 V″", "Velocity through the n″ = {n_built} gaps B holds V″"}),
    {.id = Id::ChannelVelocity,
     .on = {M::ChannelWidth},
     .formedOf = {M::Flow, M::ChannelWidth, M::WaterDepth},
     .subject = M::ChannelWidth,
     .derived = ChannelVelocity,
     .range = AtMost(rule::kChannelVelocity.high),
     .unit = kMetresPerSecond,
     .quantity = {"栅前渠道流速 v1 = Q/(B1·h)", "Approach velocity v1 = Q/(B1·h)"},
     .rule = {"大于 {high}", "above {high}"},
     .source = {"设计手册：栅前渠道流速 {channel_velocity}",
                "design manuals: approach velocity {channel_velocity}"},
     .requirement = {"不大于 {high}", "at most {high}"}},
    {.id = Id::MeanFlowChannelVelocity,
     .level = kNote,
     .on = {M::ChannelWidth},
     .formedOf = {M::Flow, M::ChannelWidth, M::WaterDepth, M::PeakFactor},
     .subject = M::ChannelWidth,
     .derived = MeanFlowChannelVelocity,
     .range = AtLeast(rule::kChannelVelocity.low),
     .unit = kMetresPerSecond,
     .quantity = {"平均流量时栅前渠道流速 v1", "Approach velocity at the mean flow v1"},
     .rule = {"小于 {low}，渠内易沉积", "below {low}: the channel may silt up"},
     .source = {"设计手册：栅前渠道流速 {channel_velocity}",
                "design manuals: approach velocity {channel_velocity}"},
     .requirement = {"不小于 {low}", "at least {low}"},
     .textCitesSource = false},
    // The cleaning method, from the works' daily screenings: the rows below that depend on it say which.
    {.id = Id::MechanicalCleaning,
     .level = kNote,
     .on = {M::DailyScreenings},
     .formedOf = kScreeningsInputs,
     .subject = M::DailyScreenings,
     .ofChecked = ScreeningsOfTheWorks,
     .applies = Applies::ScreeningsCallForMachines,
     .trigger = Trigger::Always,
     .unit = kCubicMetresPerDay,
     .quantity = kWorksScreenings,
     .rule = {"大于 {by_hand_most}，宜采用机械清渣", "above {by_hand_most}: mechanical cleaning is advisable"},
     .source = kManuals,
     .requirement = {"{works_screenings_symbol} > {by_hand_most}，宜采用机械清渣",
                     "{works_screenings_symbol} > {by_hand_most}: mechanical cleaning is advisable"},
     .decision = kMethodDecided},
    {.id = Id::HandCleaningAgainstScreenings,
     .level = kNote,
     .on = {M::DailyScreenings},
     .formedOf = kScreeningsInputs,
     .subject = M::DailyScreenings,
     .ofChecked = ScreeningsOfTheWorks,
     .applies = Applies::HandChosenAgainstScreenings,
     .trigger = Trigger::Always,
     .unit = kCubicMetresPerDay,
     .quantity = kWorksScreenings,
     .rule = {"大于 {by_hand_most}，宜采用机械清渣{source}；设计人指定人工清渣，应说明理由",
              "above {by_hand_most}: mechanical cleaning is advisable{source}; manual cleaning chosen by the "
              "designer, to be justified"},
     .source = kManuals,
     .requirement = {"{works_screenings_symbol} > {by_hand_most}，宜采用机械清渣",
                     "{works_screenings_symbol} > {by_hand_most}: mechanical cleaning is advisable"},
     .decision = kMethodDecided},
    {.id = Id::EitherCleaning,
     .level = kNote,
     .on = {M::DailyScreenings},
     .formedOf = kScreeningsInputs,
     .subject = M::DailyScreenings,
     .ofChecked = ScreeningsOfTheWorks,
     .applies = Applies::ScreeningsAllowEither,
     .unit = kCubicMetresPerDay,
     .quantity = kWorksScreenings,
     .rule = {"不大于 {by_hand_most}，可采用人工清渣，也可采用机械清渣",
              "at most {by_hand_most}: manual or mechanical cleaning"},
     .source = kManuals,
     .requirement = {"{works_screenings_symbol} ≤ {by_hand_most}，可采用人工清渣，也可采用机械清渣",
                     "{works_screenings_symbol} ≤ {by_hand_most}: manual or mechanical cleaning"},
     .decision = kMethodDecided},
    {.id = Id::MechanicalScreenAngle,
     .on = {M::ScreenAngle},
     .formedOf = kMethodInputs,
     .subject = M::ScreenAngle,
     .applies = Applies::MechanicalCleaning,
     .range = rule::kMechanicalAngle,
     .unit = kDegrees,
     .quantity = {"格栅倾角 α", "Screen inclination α"},
     .rule = {"{method_basis}，除转鼓式格栅除污机外，机械清除格栅的安装角度宜为 {range}",
              "{method_basis}: a mechanically cleaned screen should be inclined at {range} (drum screens "
              "excepted)"},
     .source = kCode733,
     .requirement = {"机械清除：{range}（转鼓式格栅除污机除外）",
                     "mechanically cleaned: {range} (drum screens excepted)"}},
    {.id = Id::HandScreenAngle,
     .on = {M::ScreenAngle},
     .formedOf = kMethodInputs,
     .subject = M::ScreenAngle,
     .applies = Applies::ManualCleaning,
     .range = rule::kHandAngle,
     .unit = kDegrees,
     .quantity = {"格栅倾角 α", "Screen inclination α"},
     .rule = {"{method_basis}，人工清除格栅的安装角度宜为 {range}",
              "{method_basis}: a manually cleaned screen should be inclined at {range}"},
     .source = kCode733,
     .requirement = {"人工清除：{range}", "manually cleaned: {range}"}},
    [] {
        CheckRow row = GapRow(Id::SuperfineGap, kNote, AtMost(rule::kMostSuperfineGap));
        row.rule = {"属超细格栅（不宜大于 {band_high}），按超细格栅选型",
                    "a superfine screen (at most {band_high}): choose a superfine screen"};
        row.source = kCode732Superfine;
        row.requirement = {"超细格栅：不大于 {band_high}", "superfine screen: at most {band_high}"};
        return row;
    }(),
    GapOfNoClass(Id::GapBetweenSuperfineAndFine, StrictlyBetween(rule::kMostSuperfineGap, rule::kFineGap.low)),
    [] {
        CheckRow row = GapRow(Id::FineGap, kWarning, rule::kFineGap);
        row.range = rule::kFineGap;
        row.trigger = Trigger::Outside;
        row.rule = {"细格栅宜为 {range}", "a fine screen's gap should be {range}"};
        row.source = kCode732Fine;
        row.requirement = {"细格栅：{range}", "fine screen: {range}"};
        return row;
    }(),
    GapOfNoClass(Id::GapBetweenFineAndCoarse, StrictlyBetween(rule::kFineGap.high, rule::kLeastCoarseGap)),
    CoarseGapFor(Id::MechanicalCoarseGap, Applies::MechanicalCleaning, rule::kMechanicalCoarseGap,
                 {"{method_basis}，机械清除的粗格栅宜为 {range}",
                  "{method_basis}: a mechanically cleaned coarse screen's gap should be {range}"},
                 {"机械清除的粗格栅：{range}", "mechanically cleaned coarse screen: {range}"}),
    CoarseGapFor(Id::HandCoarseGap, Applies::ManualCleaning, rule::kHandCoarseGap,
                 {"{method_basis}，人工清除的粗格栅宜为 {range}",
                  "{method_basis}: a manually cleaned coarse screen's gap should be {range}"},
                 {"人工清除的粗格栅：{range}", "manually cleaned coarse screen: {range}"}),
    [] {
        CheckRow row = GapRow(Id::SpecialCoarseGap, kNote, rule::kSpecialCoarseGap);
        row.rule = {
            "大于 {band_low}，仅特殊情况下粗格栅的最大间隙可为 {band_high}{source}；水泵前的格栅按水泵要求确定"
            "（GB 50014—2021 第7.3.2条第4款）",
            "above {band_low}: a coarse screen's gap may reach {band_high} in special cases only{source}; "
            "a screen before pumps as the pumps require (GB 50014—2021, clause 7.3.2, item 4)"};
        row.source = kCode732Coarse;
        row.requirement = {"特殊情况下不大于 {band_high}", "at most {band_high} in special cases"};
        return row;
    }(),
    [] {
        CheckRow row = GapRow(Id::GapBeyondCoarse, kWarning, Above(rule::kMostSpecialCoarseGap));
        row.rule = {"大于粗格栅的最大间隙 {band_low}", "above a coarse screen's largest gap {band_low}"};
        row.source = kCode732Coarse;
        row.requirement = {"不大于 {band_low}", "at most {band_low}"};
        return row;
    }(),
    ScreeningsRateRow(
        Id::FineScreenScreeningsRate, Applies::FineGap, AtLeast(rule::kCoarseGapScreenings.high),
        {"小于栅条间隙 {coarse_mechanical} 时的 {coarse_screenings} 的上限 {low}：细格栅截留的栅渣更多，"
         "宜按实测资料取值",
         "below {low}, the upper end of the {coarse_screenings} of a {coarse_mechanical} gap: a fine "
         "screen retains more, take it from measurements"},
        {"不小于 {low}（细格栅宜按实测）", "at least {low} (fine screens: measured)"}),
    ScreeningsRateRow(Id::CoarseScreenScreeningsRate, Applies::CoarseGap, AtLeast(rule::kCoarseGapScreenings.low),
                      {"小于栅条间隙 {coarse_mechanical} 时的 {coarse_screenings}",
                       "below the {coarse_screenings} of a {coarse_mechanical} gap"},
                      {"{coarse_screenings}", "{coarse_screenings}"}),
    ScreeningsRateRow(Id::WideGapScreeningsRate, Applies::WideGap, AtLeast(rule::kWideGapScreenings.low),
                      {"小于栅条间隙 {wide_gap} 时的 {wide_gap_screenings}",
                       "below the {wide_gap_screenings} of a {wide_gap} gap"},
                      {"{wide_gap_screenings}", "{wide_gap_screenings}"}),
    {.id = Id::HeadLoss,
     .on = {M::HeadLoss},
     .formedOf = kHeadLossInputs,
     .subject = M::HeadLoss,
     .range = AtMost(rule::kMostHeadLoss),
     .unit = kMetres,
     .quantity = {"过栅水头损失 h1", "Head loss through the screen h1"},
     .rule = {"大于 {high}：栅后渠底须降低 h1，栅前壅水",
              "above {high}: the channel floor behind the screen drops by h1, the water backs up in front"},
     .source = {"设计手册：一般 {usual_head_loss}", "design manuals: usually {usual_head_loss}"},
     .requirement = {"不大于 {high}", "at most {high}"}},
    // The screen against its channel: wider (a widening in front of it), as wide (a straight channel) or
    // narrower (the channel contracts to the screen, a design to mend).
    WideningRow(Id::ScreenWiderThanChannel, kNote, kWider, {},
                {"大于栅前渠宽 B1 = {B1} m", "wider than the inlet channel, B1 = {B1} m"}),
    WideningRow(Id::ScreenAsWideAsChannel, kNote, kAsWide, {},
                {"格栅宽度 B 等于栅前渠宽 B1，不设渐宽段（L1 = L2 = 0）",
                 "as wide as the inlet channel B1: no transitions (L1 = L2 = 0)"}),
    [] {
        CheckRow row = WideningRow(
            Id::ScreenNarrowerThanChannel, kWarning, kAnyValue,
            {"小于栅前渠宽 B1 = {B1} m：渐宽段成为收缩段（L1 < 0，L2 < 0），宜加大 B 或减小 B1",
             "narrower than the inlet channel, B1 = {B1} m: the transitions contract (L1 < 0, L2 < 0); widen B or "
             "narrow B1"},
            {"不小于栅前渠宽 B1 = {B1} m", "at least the inlet channel's width, B1 = {B1} m"});
        row.range = kNotNarrower;
        row.listedWhenMet = false;  // the wider or the straight channel's row says it then
        return row;
    }(),
    {.id = Id::ExpansionAngle,
     .level = kNote,
     .on = {M::ExpansionAngle},
     .formedOf = {M::ExpansionAngle},
     .subject = M::ExpansionAngle,
     .range = AtMost(rule::kMostExpansionAngle),
     .unit = kDegrees,
     .quantity = {"进水渠道展开角 α1", "Inlet transition angle α1"},
     .rule = {"大于 {high}", "above {high}"},
     .source = {"设计手册：渐宽段展开角宜不大于 {high}", "design manuals: an inlet transition at most {high}"},
     .requirement = {"不大于 {high}", "at most {high}"}},
    {.id = Id::PlatformHeight,
     .level = kNote,
     .on = {M::Freeboard},
     .formedOf = {M::Freeboard, M::Flow, M::WaterDepth},
     .subject = M::Freeboard,
     .range = AtLeast(rule::kPlatformAboveWater),
     .unit = kMetres,
     .quantity = {"栅前渠道超高 h2", "Freeboard h2"},
     .rule = {"工作平台应高出栅前最高设计水位 {low}{source}，即平台面应高出渠顶 {platform_rise} m（或将 h2 加大至 "
              "{low}）",
              "the operator platform stands {low} above the highest design water level{source}, that is "
              "{platform_rise} m above the channel top (or raise h2 to {low})"},
     .source = kCode735,
     .requirement = {"工作平台高出栅前最高设计水位 {low}",
                     "operator platform {low} above the highest design water level"}},
    {.id = Id::ContractionAsShapeFactor,
     .level = kNote,
     .on = {M::ShapeFactor},
     .formedOf = {M::ShapeFactor},
     .subject = M::ShapeFactor,
     .trigger = Trigger::Always,
     .band = kContraction,
     .quantity = {"栅条形状系数 β", "Bar shape factor β"},
     .rule =
         {"{contraction} 是正方形栅条的收缩系数 ε，不是形状系数 β：正方形栅条的阻力系数 ξ = ((e + S)/(ε·e) − "
          "1)²，h0 = "
          "ξ·V²/(2g)·sinα",
          "{contraction} is the contraction coefficient ε of square bars, not a shape factor β: for square bars "
          "ξ = ((e + S)/(ε·e) − 1)², h0 = ξ·V²/(2g)·sinα"},
     .source = kManuals,
     .requirement = {"不取正方形栅条的收缩系数 {contraction}",
                     "not the square bars' contraction coefficient {contraction}"}},
    {.id = Id::MechanicalScreenCount,
     .kind = CheckKind::Works,
     .level = kNote,
     .ofChecked = ScreensOfTheWorks,
     .applies = Applies::MechanicalCleaning,
     .range = AtLeast(rule::kLeastMechanicalScreens),
     .unit = kScreens,
     .quantity = {"格栅台数", "Number of screens"},
     .rule = {"少于 {low}", "fewer than {low}"},
     .source = {"设计手册：机械格栅不宜少于 {low}", "design manuals: at least {low} mechanically cleaned screens"},
     .requirement = {"不少于 {low}（含备用）", "at least {low} (standby included)"}},
    InputRow(Id::UsableFlow, M::Flow, kPositive),
    InputRow(Id::UsablePeakFactor, M::PeakFactor, kPositive),
    InputRow(Id::UsableScreenVelocity, M::ScreenVelocity, kPositive),
    InputRow(Id::UsableBarGap, M::BarGap, kPositive),
    InputRow(Id::UsableBarWidth, M::BarWidth, kPositive),
    InputRow(Id::UsableWaterDepth, M::WaterDepth, kPositive),
    InputRow(Id::UsableGravity, M::Gravity, kPositive),
    InputRow(Id::UsableChannelWidth, M::ChannelWidth, kPositive),
    InputRow(Id::UsableShapeFactor, M::ShapeFactor, kPositive),
    InputRow(Id::UsableCloggingFactor, M::CloggingFactor, AtLeast(Stated("1"))),
    InputRow(Id::UsableScreeningsRate, M::ScreeningsRate, AtLeast(kZero)),
    InputRow(Id::UsableFreeboard, M::Freeboard, AtLeast(kZero)),
    InputRow(Id::UsableScreenAngle, M::ScreenAngle, {Stated("0", kDegrees), Stated("90", kDegrees), true, false}),
    InputRow(Id::UsableExpansionAngle, M::ExpansionAngle,
             {Stated("0", kDegrees), Stated("90", kDegrees), true, true}),
}};

constexpr bool InIdOrder() {
    for (std::size_t i = 0; i < kChecks.size(); ++i) {
        if (static_cast<std::size_t>(kChecks[i].id) != i) return false;
    }
    return true;
}
static_assert(InIdOrder(), "each check's row stands at its id's place");

const std::array<ResultInputs, kResultCount> kResultInputs = {{
    {M::DailyScreenings, kScreeningsInputs},
    {M::GapCount, kGapCountInputs},
    {M::OutletLength, kWideningInputs},
    {M::InletLength, kWideningInputs},
    {M::ChamberLength, kWideningInputs | kDepthBeforeInputs},
    {M::DepthBefore, kDepthBeforeInputs},
    {M::HeadLoss, kHeadLossInputs},
    {M::CleanHeadLoss, kCleanHeadLossInputs},
    {M::DepthAfter, kHeadLossInputs | kDepthBeforeInputs},
    {M::ScreenWidth, kWidthInputs},
    {M::GapCountTaken, kGapCountInputs},
}};

}  // namespace

const std::array<CheckRow, kCheckCount>& CheckRows() {
    return kChecks;
}

bool ConditionHolds(Applies applies, const CheckedDesign& checked) {
    const double gap = checked.design.m_barGap;
    const bool forMachines = ScreeningsCallForMachines(ScreeningsOfTheWorks(checked));
    const bool handChosen = checked.cleaningChoice == CleaningChoice::Manual;
    switch (applies) {
        case Applies::Always:
            return true;
        case Applies::MechanicalCleaning:
            return checked.cleaning.Mechanical();
        case Applies::ManualCleaning:
            return !checked.cleaning.Mechanical();
        case Applies::ScreeningsCallForMachines:
            return forMachines && !handChosen;
        case Applies::HandChosenAgainstScreenings:
            return forMachines && handChosen;
        case Applies::ScreeningsAllowEither:
            return !forMachines;
        case Applies::FineGap:
            return gap <= rule::kFineGap.high.value;
        case Applies::CoarseGap:
            return rule::kMechanicalCoarseGap.Contains(gap);
        case Applies::WideGap:
            return rule::kWideGap.Contains(gap);
    }
    return false;
}

const std::array<ResultInputs, kResultCount>& ResultsAndTheirInputs() {
    return kResultInputs;
}
