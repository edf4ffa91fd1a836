#include "CalculationSheet.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "CleaningChoiceText.h"
#include "CleaningMethod.h"
#include "DecimalText.h"
#include "DesignChecks.h"
#include "DesignRules.h"
#include "NumericText.h"
#include "QuantityText.h"
#include "ScreenAsBuilt.h"
#include "ScreenCountField.h"
#include "SheetSpaces.h"

namespace {

using M = DesignMember;

// Decimals of the steps' final results, in m, m/s, m³/d or t/d.
constexpr int kDecimals = 3;

std::string Unit(M member) {
    const std::string_view unit = InfoOf(member).unit;
    return unit.empty() ? "—" : std::string(unit);
}

SheetBlock Heading(std::string text) {
    return SheetBlock{SheetBlock::Kind::Heading, std::move(text), {}, {}, {}};
}
SheetBlock Paragraph(std::string text) {
    return SheetBlock{SheetBlock::Kind::Paragraph, std::move(text), {}, {}, {}};
}
SheetBlock Table(SheetTable table) {
    return SheetBlock{SheetBlock::Kind::Table, {}, {}, std::move(table), {}};
}
// A step with its lines written in the sheet's markup (SheetText.h): "V^{2}", "√{sinα}".
SheetBlock Step(std::string title, const std::vector<std::string>& lines) {
    std::vector<SheetLine> parsed;
    for (const std::string& line : lines) parsed.push_back(ParseSheetLine(line));
    return SheetBlock{SheetBlock::Kind::Step, std::move(title), std::move(parsed), {}, {}};
}

const char* VerdictText(CheckVerdict verdict) {
    switch (verdict) {
        case CheckVerdict::Met:
            return "满足";
        case CheckVerdict::NotMet:
            return "不满足";
        case CheckVerdict::Noted:
            return "提示";
        case CheckVerdict::NotApplicable:
            return "不适用";
    }
    return "";
}

// The verdict's column of a row: a deciding row states its decision once it could be formed.
std::string VerdictOf(const CheckOutcome& outcome) {
    const bool decided = outcome.verdict == CheckVerdict::Met || outcome.verdict == CheckVerdict::Noted;
    return decided && !outcome.decision.empty() ? std::string(outcome.decision) : VerdictText(outcome.verdict);
}

// A number as a step prints it: a negative one with the minus sign, "−0.06869".
std::string SignedText(std::string text) {
    if (text.starts_with('-')) text.replace(0, 1, "−");
    return text;
}

// A number as an operand of a step: a negative one in parentheses, "(−0.06869)", so that no sign follows an
// operator.
std::string OperandText(std::string text) {
    text = SignedText(std::move(text));
    return text.starts_with("−") ? "(" + text + ")" : text;
}

// "（1）", "（2）", … for the items of a list in the conclusion.
std::string ItemNumber(std::size_t index) {
    return "（" + std::to_string(index + 1) + "）";
}

class SheetWriter {
  public:
    explicit SheetWriter(const SheetFacts& facts)
        : m_facts(facts),
          m_design(facts.design),
          m_screens(ReadScreenCount(facts.titleBlock)),
          m_checked(facts.design, ArrangementOf(facts.titleBlock)),
          m_outcomes(EvaluateDesignCriteria(m_checked)),
          m_findings(CheckDesign(m_checked)) {}

    SheetDocument Write() {
        SheetDocument sheet;
        sheet.title = "格栅设计计算书";
        m_blocks = &sheet.blocks;
        TitleBlock();
        Basis();
        Parameters();
        Steps();
        Checks();
        Summary();
        Conclusion();
        Picture();
        return sheet;
    }

  private:
    void Add(SheetBlock block) { m_blocks->push_back(std::move(block)); }

    // The text of a member as its field shows it.
    std::string Shown(M member) const { return ShownText(m_design, member); }
    // The same as an operand of a step: a negative value in parentheses with its minus sign.
    std::string Operand(M member) const { return OperandText(Shown(member)); }
    // A step's final result, for reading.
    static std::string Final(double value) { return SignedText(StepNumber(value, kDecimals)); }
    // A step's result in m or m³/d that a later step carries on: with a decimal beyond the final results', so
    // that 2 × 1.2096 = 2.419 recomputes where 2 × 1.210 would not.
    static std::string Carried(double value) { return SignedText(CarriedNumber(value, kDecimals + 1)); }
    // A result as the steps print it, kept for the summary that gives each result as the steps do.
    std::string Result(M member, std::string text) {
        m_stepTexts[static_cast<std::size_t>(member)] = text;
        return text;
    }

    bool Mechanical() const { return m_checked.cleaning.Mechanical(); }
    // The outcome of a check of the table; null when it does not apply to the design.
    const CheckOutcome* OutcomeOf(CheckId check) const {
        for (const CheckOutcome& outcome : m_outcomes)
            if (outcome.check == check) return &outcome;
        return nullptr;
    }
    bool TooFewScreens() const {
        const CheckOutcome* count = OutcomeOf(CheckId::MechanicalScreenCount);
        return count != nullptr && count->verdict == CheckVerdict::Noted;
    }
    int Working() const { return m_screens.count.working; }
    std::string ScreensText() const {
        return "共 " + std::to_string(m_screens.count.Total()) + " 台（其中备用 " +
               std::to_string(m_screens.count.standby) + " 台）";
    }
    // The flow of one screen: the design flow is each screen's where several work side by side.
    std::string FlowName() const { return Working() > 1 ? "单台最大设计流量" : "最大设计流量"; }

    // A design that has no shape: a result that is no number, or no gap at all. It gets no conclusion.
    bool Impossible() const {
        for (M result : kResultsInOrder)
            if (!std::isfinite(ValueOf(m_design, result))) return true;
        const double built = BuiltGapCount(m_design);
        return !(built >= 1) || !(m_design.m_gapCountTaken >= 1);
    }

    // The width that holds the 取n gaps taken, where the rounded B holds fewer: 取n·e + (取n − 1)·S, m.
    double WidthForTakenGaps() const {
        return m_design.m_gapCountTaken * m_design.m_barGap + (m_design.m_gapCountTaken - 1) * m_design.m_barWidth;
    }
    bool HoldsFewerThanTaken() const { return BuiltGapCount(m_design) < m_design.m_gapCountTaken; }
    // That width rounded up to the tenth of a metre it is built to; a width within a nanometre of a tenth is that
    // tenth.
    double WidthToBuild() const { return std::ceil(WidthForTakenGaps() * 10 - 1e-9) / 10; }

    void TitleBlock() {
        const SheetTitleBlock& t = m_facts.titleBlock;
        SheetTable table;
        table.headerColumn = true;
        table.align = {CellAlign::Centre, CellAlign::Left, CellAlign::Centre, CellAlign::Left};
        table.rows = {{"工程名称", t.project, "构筑物名称", t.structure},
                      {"计算", t.calculatedBy, "校核", t.checkedBy},
                      {"日期", m_facts.date, "程序", m_facts.program}};
        Add(Table(std::move(table)));
    }

    void Basis() {
        Add(Heading("一、设计依据"));
        Add(Paragraph(
            "《室外排水设计标准》GB 50014—2021 第7.3.2、7.3.3、7.3.5条（栅条间隙，过栅流速与格栅倾角，工作"
            "平台）；设计手册（栅前渠道流速、过栅水头损失、栅渣量、栅渣密度、清渣方式和格栅台数的常用取值）。"));
        Add(Paragraph(
            "按最大设计流量与过栅流速求格栅间隙数和格栅宽度，并按取整后的宽度复核间隙数和过栅流速；按栅条形状"
            "系数求过栅水头损失并计入堵塞，由水深、超高和水头损失定槽深，由渐宽段、渐窄段和栅前后直段定栅槽总"
            "长，由栅渣量定每日栅渣量和清渣方式。"));
    }

    void Parameters() {
        Add(Heading("二、设计参数"));
        SheetTable table;
        table.header = {"名称", "符号", "数值", "单位"};
        table.align = {CellAlign::Left, CellAlign::Centre, CellAlign::Right, CellAlign::Centre};
        for (M member : kInputsInOrder) {
            const DesignMemberInfo& info = InfoOf(member);
            // The flow that the screen is designed for is the maximum one: the screenings divide it by K总.
            const bool flow = member == M::Flow;
            table.rows.push_back({flow ? FlowName() : std::string(info.name),
                                  flow ? "Qmax" : std::string(info.symbol), Shown(member), Unit(member)});
            if (flow && Working() > 1) {
                table.rows.push_back(
                    {"工作格栅合计最大设计流量", "N·Qmax", Final(Working() * m_design.m_flow), Unit(member)});
            }
        }
        Add(Table(std::move(table)));
    }

    void Steps() {
        Add(Heading("三、设计计算"));
        const ScreenDesign& d = m_design;
        const std::string Q = Operand(M::Flow), V = Operand(M::ScreenVelocity), e = Operand(M::BarGap),
                          S = Operand(M::BarWidth), a = Shown(M::ScreenAngle), h = Operand(M::WaterDepth),
                          h2 = Operand(M::Freeboard), B1 = Operand(M::ChannelWidth), a1 = Shown(M::ExpansionAngle),
                          g = Operand(M::Gravity), k = Operand(M::CloggingFactor), beta = Operand(M::ShapeFactor),
                          W1 = Operand(M::ScreeningsRate), Kz = Operand(M::PeakFactor),
                          B = Result(M::ScreenWidth, Operand(M::ScreenWidth));
        // Q·√sinα/(e·h·x) with the values put in, for the gap count and the velocities.
        const auto throughGaps = [&](const std::string& x) {
            return Q + " × √{sin" + a + "°}/(" + e + " × " + h + " × " + x + ")";
        };
        const std::string n = Result(M::GapCount, SignedText(CarriedNumber(d.m_gapCount, 0)));  // by S and e
        const std::string nOperand = OperandText(n);
        const std::string taken = Result(M::GapCountTaken, SignedText(StepNumber(d.m_gapCountTaken, 0)));
        Add(Step("1. 格栅间隙数 n",
                 {"n = Qmax·√{sinα}/(e·h·V) = " + throughGaps(V) + " = " + n + "，取 n = " + taken,
                  "按取用间隙数计的过栅流速 V′ = Qmax·√{sinα}/(e·h·取n) = " + throughGaps(OperandText(taken)) +
                      " = " + Final(TakenGapVelocity(d)) + " m/s"}));

        const double unroundedWidth = d.m_barWidth * (d.m_gapCount - 1) + d.m_barGap * d.m_gapCount;
        const double built = BuiltGapCount(d);
        const std::string nBuilt = SignedText(StepNumber(built, 0));
        std::vector<std::string> width = {
            "B = S·(n − 1) + e·n = " + S + " × (" + nOperand + " − 1) + " + e + " × " + nOperand + " = " +
                Final(unroundedWidth) + " m",
            "B 由未取整的 n 计算，按 0.1 m 取整：B = " + Shown(M::ScreenWidth) + " m",
            "按 B 布置的间隙数 n″ = ⌊(B + S)/(S + e)⌋ = ⌊(" + B + " + " + S + ")/(" + S + " + " + e +
                ")⌋ = " + nBuilt + " 个，栅条根数 n″ − 1 = " + OperandText(nBuilt) +
                " − 1 = " + SignedText(StepNumber(built - 1, 0)) + " 根",
            "按 n″ 计的过栅流速 V″ = Qmax·√{sinα}/(e·h·n″) = " + throughGaps(OperandText(nBuilt)) + " = " +
                Final(BuiltVelocity(d)) + " m/s"};
        if (HoldsFewerThanTaken() && !Impossible()) {
            width.push_back("按取 n = " + taken + " 个间隙布置需 B ≥ " + ReadableNumber(WidthForTakenGaps()) +
                            " m，建议施工取 B = " + ReadableNumber(WidthToBuild()) + " m");
        }
        Add(Step("2. 格栅宽度 B", std::move(width)));

        const std::string h0 = Result(M::CleanHeadLoss, Carried(d.m_cleanHeadLoss));
        const std::string h1 = Result(M::HeadLoss, Carried(d.m_headLoss));
        std::vector<std::string> headLoss = {"h0 = β·(S/e)^{4/3}·V^{2}/(2g)·sinα = " + beta + " × (" + S + "/" +
                                                 e + ")^{4/3} × " + V + "^{2}/(2 × " + g + ") × sin" + a +
                                                 "° = " + h0 + " m",
                                             "h1 = k·h0 = " + k + " × " + OperandText(h0) + " = " + h1 + " m"};
        if (d.m_barGap <= rule::kFineGap.high.value) {
            headLoss.push_back("（h0、h1 按栅条式格栅计算；转鼓、孔板、网板等细格栅的水头损失按设备厂家资料）");
        }
        Add(Step("3. 过栅水头损失 h0、h1", std::move(headLoss)));
        const std::string H1 = Result(M::DepthBefore, Carried(d.m_depthBefore));
        Add(Step("4. 栅前槽高 H1、栅后槽总高度 H",
                 {"H1 = h + h2 = " + h + " + " + h2 + " = " + H1 + " m",
                  "H = h + h1 + h2 = " + h + " + " + OperandText(h1) + " + " + h2 + " = " +
                      Result(M::DepthAfter, Final(d.m_depthAfter)) + " m"}));
        const std::string L1 = Result(M::InletLength, Carried(d.m_inletLength));
        Add(Step("5. 进水渠道渐宽部分长度 L1",
                 {"L1 = (B − B1)/(2·tanα1) = (" + B + " − " + B1 + ")/(2 × tan" + a1 + "°) = " + L1 + " m"}));
        const std::string L2 = Result(M::OutletLength, Carried(d.m_outletLength));
        Add(Step("6. 出水渠道渐窄部分长度 L2", {"L2 = L1/2 = " + OperandText(L1) + "/2 = " + L2 + " m"}));
        Add(Step("7. 栅槽总长度 L", {"L = L1 + L2 + 0.5 + 1.0 + H1/tanα = " + OperandText(L1) + " + " +
                                     OperandText(L2) + " + 0.5 + 1.0 + " + OperandText(H1) + "/tan" + a +
                                     "° = " + Result(M::ChamberLength, Final(d.m_chamberLength)) + " m"}));
        const std::string W = Result(M::DailyScreenings, Carried(d.m_dailyScreenings));
        Add(Step("8. 每日栅渣量 W、栅渣重量 G",
                 {"W = Qmax·W1·86400/(K总·1000) = " + Q + " × " + W1 + " × 86400/(" + Kz + " × 1000) = " + W +
                      " m³/d（Qmax/K总 为平均日流量）",
                  "G = W·ρ/1000 = " + OperandText(W) + " × " + std::string(rule::kScreeningsDensity.text) +
                      "/1000 = " + Final(d.m_dailyScreenings * rule::kScreeningsDensity.value / 1000) +
                      " t/d（栅渣含水率约 " + rule::kScreeningsWater.Text() + "，密度 ρ 按 " +
                      rule::kScreeningsDensity.Text() + " 计，设计手册）"}));
        CleaningStep(W);
        ScreensStep(Q, W);
    }

    // "W = 0.8064 m³/d" for one screen at work, "工作格栅合计每日栅渣量 3 × 0.1613 = 0.484 m³/d" for several.
    std::string WorksScreeningsText(const std::string& W) const {
        if (Working() == 1) return "W = " + W + " m³/d";
        return "工作格栅合计每日栅渣量 " + std::to_string(Working()) + " × " + OperandText(W) + " = " +
               Final(WorksScreenings(m_design, Working())) + " m³/d";
    }

    // Why the method is what it is, in the step's words.
    std::string CleaningReason(const std::string& W) const {
        const CleaningDecision& cleaning = m_checked.cleaning;
        const std::string most = rule::kMostScreeningsByHand.Text();
        const double works = WorksScreenings(m_design, Working());
        const std::string screenings = WorksScreeningsText(W);
        const std::string either = screenings + " ≤ " + most + "，可采用人工清渣，也可采用机械清渣";
        switch (cleaning.basis) {
            case CleaningBasis::WorksScreenings:
                return screenings + " > " + most + "，宜采用机械清渣（设计手册）";
            case CleaningBasis::FineGap:
                return either + "；细格栅（e = " + ReadableNumber(m_design.m_barGap * 1000) + " mm ≤ " +
                       rule::kFineGap.high.Text() + "）取机械清除";
            case CleaningBasis::Angle:
                if (std::isnan(works))
                    return "W 不是数值，按 α = " + Shown(M::ScreenAngle) + "° 取" + MethodName();
                return either + "；按 α = " + Shown(M::ScreenAngle) + "° 取" + MethodName();
            case CleaningBasis::Designer:
                if (ScreeningsCallForMachines(works) && !Mechanical()) {
                    return "设计人指定：" + MethodName() + "（" + screenings + " > " + most +
                           "，宜采用机械清渣（设计手册），应说明理由）";
                }
                return "设计人指定：" + MethodName();
        }
        return {};
    }

    // The same in a few words, for the conclusion.
    std::string CleaningBasisText(const std::string& W) const {
        const std::string screenings = WorksScreeningsText(W);
        const std::string most = rule::kMostScreeningsByHand.Text();
        switch (m_checked.cleaning.basis) {
            case CleaningBasis::WorksScreenings:
                return screenings + " > " + most;
            case CleaningBasis::FineGap:
                return screenings + " ≤ " + most + "，细格栅 e = " + ReadableNumber(m_design.m_barGap * 1000) +
                       " mm";
            case CleaningBasis::Angle:
                return screenings + " ≤ " + most + "，格栅倾角 α = " + Shown(M::ScreenAngle) + "°";
            case CleaningBasis::Designer:
                return "设计人指定";
        }
        return {};
    }

    std::string MethodName() const { return Mechanical() ? "机械清除" : "人工清除"; }

    void CleaningStep(const std::string& W) {
        const std::string method = Mechanical() ? "机械" : "人工";
        Add(Step("9. 清渣方式", {CleaningReason(W) + "：本设计采用" + method + "清渣，格栅倾角和栅条间隙按" +
                                 method + "清除格栅校核"}));
    }

    void ScreensStep(const std::string& Q, const std::string& W) {
        const std::string working = std::to_string(Working());
        std::vector<std::string> lines = {ScreensText() + "，单台设计流量 Qmax = " + Shown(M::Flow) + " m³/s",
                                          "工作格栅合计最大设计流量 = 工作台数 × Qmax = " + working + " × " + Q +
                                              " = " + Final(Working() * m_design.m_flow) + " m³/s",
                                          "工作格栅合计每日栅渣量 = 工作台数 × W = " + working + " × " +
                                              OperandText(W) + " = " +
                                              Final(WorksScreenings(m_design, Working())) + " m³/d"};
        if (TooFewScreens()) lines.push_back(TooFewScreensText());
        Add(Step("10. 格栅台数", std::move(lines)));
        for (const std::string& problem : {m_screens.problem, CleaningChoiceProblem(m_facts.titleBlock)}) {
            if (!problem.empty()) Add(Paragraph("注意：" + problem + "。"));
        }
    }

    std::string TooFewScreensText() const {
        return "机械格栅不宜少于 " + rule::kLeastMechanicalScreens.Text() +
               "，如为 1 台时，应设人工清除格栅备用（设计手册）";
    }

    void Checks() {
        Add(Heading("四、校核"));
        SheetTable table;
        table.header = {"校核项目", "计算值", "要求", "结论", "依据"};
        table.align = {CellAlign::Left, CellAlign::Right, CellAlign::Left, CellAlign::Centre, CellAlign::Left};
        for (const CheckOutcome& outcome : m_outcomes) {
            table.rows.push_back({outcome.quantityText, outcome.valueText, outcome.requirementText,
                                  VerdictOf(outcome), outcome.source.empty() ? "—" : outcome.source});
        }
        Add(Table(std::move(table)));
        Add(Paragraph(
            "GB 50014—2021 第7.3.1、7.3.4、7.3.6、7.3.7、7.3.8条（格栅设置，除污机前净距，边道与正面过道，栅渣"
            "输送，通风与有毒有害气体检测）不在本计算书校核范围内，由工艺布置落实。"));
        Add(Paragraph("按" + MethodName() + "，工作平台两侧边道宜为 " + rule::kSideWalkway.Text() +
                      "，正面过道不应小于 " +
                      (Mechanical() ? rule::kMechanicalFrontWalkway : rule::kManualFrontWalkway).Text() +
                      "（GB 50014—2021 第7.3.6条）。"));
        // The findings that no criterion holds: inputs that make the design meaningless, results that are no
        // number.
        for (const Finding& finding : m_findings) {
            if (!IsDesignCriterion(finding.check)) Add(Paragraph("注意：" + finding.text));
        }
    }

    // The finding that states the cleaning method: the conclusion gives the method itself.
    static bool Decides(const Finding& finding) {
        return finding.check == CheckId::MechanicalCleaning || finding.check == CheckId::EitherCleaning;
    }

    void Summary() {
        Add(Heading("五、计算结果汇总"));
        SheetTable table;
        table.header = {"名称", "符号", "数值", "单位"};
        table.align = {CellAlign::Left, CellAlign::Centre, CellAlign::Right, CellAlign::Centre};
        for (M member : kResultsInOrder) {
            const DesignMemberInfo& info = InfoOf(member);
            table.rows.push_back({std::string(info.name), std::string(info.symbol),
                                  m_stepTexts[static_cast<std::size_t>(member)], ResultUnit(member)});
        }
        Add(Table(table));
        Add(Heading("附：窗口显示值"));
        for (std::size_t i = 0; i < kResultsInOrder.size(); ++i) table.rows[i][2] = Shown(kResultsInOrder[i]);
        Add(Table(std::move(table)));
    }

    static std::string ResultUnit(M member) { return member == M::GapCountTaken ? "个" : Unit(member); }

    void Conclusion() {
        Add(Heading("六、结论"));
        if (Impossible()) {
            Add(Paragraph("输入无效，不作结论。"));
            return;
        }
        Add(Paragraph("1. 清渣方式：" + std::string(Mechanical() ? "机械清渣" : "人工清渣") + "（" +
                      CleaningBasisText(m_stepTexts[static_cast<std::size_t>(M::DailyScreenings)]) + "）。"));
        const double built = BuiltGapCount(m_design);
        std::string widths = "格栅宽度 B = " + Shown(M::ScreenWidth) + " m（" + StepNumber(built, 0) +
                             " 个间隙、" + StepNumber(built - 1, 0) + " 根栅条）";
        if (HoldsFewerThanTaken()) {
            widths += "，按取 n = " + StepNumber(m_design.m_gapCountTaken, 0) +
                      " 个间隙施工取 B = " + ReadableNumber(WidthToBuild()) + " m";
        }
        Add(Paragraph("2. 主要尺寸：" + widths + "，栅槽总长度 L = " + Final(m_design.m_chamberLength) +
                      " m，栅后槽总高度 H = " + Final(m_design.m_depthAfter) + " m。"));
        Add(Paragraph("3. 格栅台数：" + ScreensText() + "，单台设计流量 Qmax = " + Shown(M::Flow) + " m³/s。"));
        std::vector<std::string> unmet;
        std::vector<std::string> notes;
        bool velocity = false;  // V, V′ and V″ are one cause: too fast or too slow through the screen
        for (const Finding& finding : m_findings) {
            if (finding.level == FindingLevel::Warning) {
                const bool ofVelocity = finding.check == CheckId::ScreenVelocity ||
                                        finding.check == CheckId::TakenGapVelocity ||
                                        finding.check == CheckId::BuiltGapVelocity;
                if (ofVelocity && velocity) {
                    unmet[m_velocityItem] += "；" + finding.text;
                    continue;
                }
                if (ofVelocity) {
                    velocity = true;
                    m_velocityItem = unmet.size();
                }
                unmet.push_back(finding.text);
            } else if (!Decides(finding)) {
                notes.push_back(finding.text);
            }
        }
        if (TooFewScreens()) notes.push_back(TooFewScreensText());
        if (unmet.empty()) {
            Add(Paragraph("4. 校核：无不满足的项目。"));
        } else {
            Add(Paragraph("4. 校核：以下 " + std::to_string(unmet.size()) +
                          " 项不符合推荐值，应修改设计或说明理由："));
            for (std::size_t i = 0; i < unmet.size(); ++i) Add(Paragraph(ItemNumber(i) + unmet[i]));
        }
        if (!notes.empty()) {
            Add(Paragraph("5. 提示（宜复核）："));
            for (std::size_t i = 0; i < notes.size(); ++i) Add(Paragraph(ItemNumber(i) + notes[i]));
        }
    }

    void Picture() {
        Add(Heading("计算草图"));
        SheetBlock block{SheetBlock::Kind::Picture, {}, {}, {}, m_facts.picture};
        Add(std::move(block));
    }

    const SheetFacts& m_facts;
    const ScreenDesign& m_design;
    const ScreenCountReading m_screens;
    const CheckedDesign m_checked;
    const std::vector<CheckOutcome> m_outcomes;
    const std::vector<Finding> m_findings;
    std::array<std::string, kDesignMemberCount> m_stepTexts;
    std::size_t m_velocityItem = 0;
    std::vector<SheetBlock>* m_blocks = nullptr;
};

}  // namespace

std::string StepNumber(double value, int decimals) {
    // What is not finite as the window's fields show it: 1.#INF, -1.#IND and the like.
    if (!std::isfinite(value)) return FormatNumber(value, 15);
    return FixedDecimals(value, decimals);
}

namespace {

// The decimal exponent of a number written in scientific form, "2.585e+01" → 1.
int ExponentOf(std::string_view scientific) {
    std::size_t at = scientific.find('e') + 1;
    if (at < scientific.size() && scientific[at] == '+') ++at;
    int exponent = 0;
    std::from_chars(scientific.data() + at, scientific.data() + scientific.size(), exponent);
    return exponent;
}

}  // namespace

std::string CarriedNumber(double value, int leastDecimals) {
    if (!std::isfinite(value)) return StepNumber(value, kDecimals);
    char buffer[64];
    // The value with 15 significant digits: when no more than four of them are not trailing zeros, the value is
    // exactly that short (0.4 + 0.3 is 0.7) and is shown so.
    const auto exact = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(exact.ptr - buffer));
    std::string digits;
    for (char c : scientific.substr(0, scientific.find('e'))) {
        if (c >= '0' && c <= '9') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = ExponentOf(scientific);
    if (digits.size() <= 4) return StepNumber(value, std::max(0, static_cast<int>(digits.size()) - 1 - exponent));
    // Four significant digits, the exponent taken after rounding (9.9996 is 10.00), or the least decimals.
    const auto rounded = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 3);
    const int decimals =
        std::max({0, leastDecimals,
                  3 - ExponentOf(std::string_view(buffer, static_cast<std::size_t>(rounded.ptr - buffer)))});
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, fixed.ptr);
    if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos) text = "0";
    return text;
}

SheetDocument BuildCalculationSheet(const SheetFacts& facts) {
    return WithNoBreakSpaces(SheetWriter(facts).Write());
}
