#include "CalculationSheet.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "CleaningMethod.h"
#include "DecimalText.h"
#include "DesignChecks.h"
#include "DesignRules.h"
#include "NumericText.h"
#include "ScreenAsBuilt.h"
#include "ScreenCountField.h"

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
SheetBlock Step(std::string title, std::vector<std::string> lines) {
    return SheetBlock{SheetBlock::Kind::Step, std::move(title), std::move(lines), {}, {}};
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
          m_outcomes(EvaluateDesignCriteria(CheckedDesign{facts.design, m_screens.count})),
          m_findings(CheckDesign(facts.design)) {}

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
    // A step's final result, for reading.
    static std::string Final(double value) { return StepNumber(value, kDecimals); }
    // A step's result in m or m³/d that a later step carries on: with a decimal beyond the final results', so
    // that 2 × 1.2096 = 2.419 recomputes where 2 × 1.210 would not.
    static std::string Carried(double value) { return CarriedNumber(value, kDecimals + 1); }

    bool Mechanical() const { return CleanedMechanically(m_design); }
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
    std::string ScreensText() const {
        return "共 " + std::to_string(m_screens.count.Total()) + " 台（其中备用 " +
               std::to_string(m_screens.count.standby) + " 台）";
    }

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
        Add(
            Paragraph("《室外排水设计标准》GB 50014—2021 第7.3节（格栅）；设计手册（栅前渠道流速、过栅水头损失、"
                      "栅渣量、栅渣密度、清渣方式和格栅台数的常用取值）。"));
        Add(
            Paragraph("按最大设计流量与过栅流速求格栅间隙数和格栅宽度，并按取整后的宽度复核间隙数和过栅流速；按栅"
                      "条形状系数求"
                      "过栅水头损失并计入堵塞，由水深、超高和水头损失定槽深，由渐宽段、渐窄段和栅前后直段定栅槽总"
                      "长，由栅渣量"
                      "定每日栅渣量和清渣方式。"));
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
            table.rows.push_back({flow ? "最大设计流量" : std::string(info.name),
                                  flow ? "Qmax" : std::string(info.symbol), Shown(member), Unit(member)});
        }
        Add(Table(std::move(table)));
    }

    void Steps() {
        Add(Heading("三、设计计算"));
        const ScreenDesign& d = m_design;
        const std::string Q = Shown(M::Flow), V = Shown(M::ScreenVelocity), e = Shown(M::BarGap),
                          S = Shown(M::BarWidth), a = Shown(M::ScreenAngle), h = Shown(M::WaterDepth),
                          h2 = Shown(M::Freeboard), B1 = Shown(M::ChannelWidth), a1 = Shown(M::ExpansionAngle),
                          g = Shown(M::Gravity), k = Shown(M::CloggingFactor), beta = Shown(M::ShapeFactor),
                          W1 = Shown(M::ScreeningsRate), Kz = Shown(M::PeakFactor), B = Shown(M::ScreenWidth);
        // Q·√sinα/(e·h·x) with the values put in, for the gap count and the velocities.
        const auto throughGaps = [&](const std::string& x) {
            return Q + " × √sin" + a + "°/(" + e + " × " + h + " × " + x + ")";
        };
        const std::string n = CarriedNumber(d.m_gapCount, 0);  // multiplied by S and e only
        const std::string taken = StepNumber(d.m_gapCountTaken, 0);
        Add(Step("1. 格栅间隙数 n",
                 {"n = Qmax·√sinα/(e·h·V) = " + throughGaps(V) + " = " + n + "，取 n = " + taken,
                  "按取用间隙数计的过栅流速 V′ = Qmax·√sinα/(e·h·取n) = " + throughGaps(taken) + " = " +
                      Final(TakenGapVelocity(d)) + " m/s"}));

        const double unroundedWidth = d.m_barWidth * (d.m_gapCount - 1) + d.m_barGap * d.m_gapCount;
        const double built = BuiltGapCount(d);
        const std::string nBuilt = StepNumber(built, 0);
        Add(Step("2. 格栅宽度 B", {"B = S·(n − 1) + e·n = " + S + " × (" + n + " − 1) + " + e + " × " + n + " = " +
                                       Final(unroundedWidth) + " m",
                                   "B 由未取整的 n 计算，按 0.1 m 取整：B = " + B + " m",
                                   "按 B 布置的间隙数 n″ = ⌊(B + S)/(S + e)⌋ = ⌊(" + B + " + " + S + ")/(" + S +
                                       " + " + e + ")⌋ = " + nBuilt + " 个，栅条根数 n″ − 1 = " + nBuilt +
                                       " − 1 = " + StepNumber(built - 1, 0) + " 根",
                                   "按 n″ 计的过栅流速 V″ = Qmax·√sinα/(e·h·n″) = " + throughGaps(nBuilt) + " = " +
                                       Final(BuiltVelocity(d)) + " m/s"}));

        const std::string h0 = Carried(d.m_cleanHeadLoss);
        const std::string h1 = Carried(d.m_headLoss);
        Add(Step("3. 过栅水头损失 h0、h1",
                 {"h0 = β·(S/e)^(4/3)·V²/(2g)·sinα = " + beta + " × (" + S + "/" + e + ")^(4/3) × " + V +
                      "²/(2 × " + g + ") × sin" + a + "° = " + h0 + " m",
                  "h1 = k·h0 = " + k + " × " + h0 + " = " + h1 + " m"}));
        const std::string H1 = Carried(d.m_depthBefore);
        Add(Step("4. 栅前槽高 H1、栅后槽总高度 H",
                 {"H1 = h + h2 = " + h + " + " + h2 + " = " + H1 + " m",
                  "H = h + h1 + h2 = " + h + " + " + h1 + " + " + h2 + " = " + Final(d.m_depthAfter) + " m"}));
        const std::string L1 = Carried(d.m_inletLength);
        Add(Step("5. 进水渠道渐宽部分长度 L1",
                 {"L1 = (B − B1)/(2·tanα1) = (" + B + " − " + B1 + ")/(2 × tan" + a1 + "°) = " + L1 + " m"}));
        const std::string L2 = Carried(d.m_outletLength);
        Add(Step("6. 出水渠道渐窄部分长度 L2", {"L2 = L1/2 = " + L1 + "/2 = " + L2 + " m"}));
        Add(Step("7. 栅槽总长度 L", {"L = L1 + L2 + 0.5 + 1.0 + H1/tanα = " + L1 + " + " + L2 + " + 0.5 + 1.0 + " +
                                     H1 + "/tan" + a + "° = " + Final(d.m_chamberLength) + " m"}));
        const std::string W = Carried(d.m_dailyScreenings);
        Add(Step("8. 每日栅渣量 W、栅渣重量 G",
                 {"W = Qmax·W1·86400/(K总·1000) = " + Q + " × " + W1 + " × 86400/(" + Kz + " × 1000) = " + W +
                      " m³/d（Qmax/K总 为平均日流量）",
                  "G = W·ρ/1000 = " + W + " × " + std::string(rule::kScreeningsDensity.text) +
                      "/1000 = " + Final(d.m_dailyScreenings * rule::kScreeningsDensity.value / 1000) +
                      " t/d（栅渣含水率约 " + rule::kScreeningsWater.Text() + "，密度 ρ 按 " +
                      rule::kScreeningsDensity.Text() + " 计，设计手册）"}));
        CleaningStep(W);
        ScreensStep(Q, W);
    }

    void CleaningStep(const std::string& W) {
        std::string line;
        if (std::isnan(m_design.m_dailyScreenings)) {
            line = "W 不是数值，清渣方式不能由栅渣量确定；以下按人工清渣列出";
        } else if (Mechanical()) {
            line = "W = " + W + " m³/d > " + rule::kMostScreeningsByHand.Text() +
                   "，宜采用机械清渣（设计手册）：本设计采用机械清渣，格栅倾角和栅条间隙按机械清除格栅校核";
        } else {
            line = "W = " + W + " m³/d ≤ " + rule::kMostScreeningsByHand.Text() +
                   "，可采用人工清渣（设计手册）：本设计采用人工清渣，格栅倾角和栅条间隙按人工清除格栅校核";
        }
        Add(Step("9. 清渣方式", {line}));
    }

    void ScreensStep(const std::string& Q, const std::string& W) {
        const std::string working = std::to_string(m_screens.count.working);
        std::vector<std::string> lines = {ScreensText() + "，单台设计流量 Qmax = " + Q + " m³/s",
                                          "工作格栅合计最大设计流量 = 工作台数 × Qmax = " + working + " × " + Q +
                                              " = " + Final(m_screens.count.working * m_design.m_flow) + " m³/s",
                                          "工作格栅合计每日栅渣量 = 工作台数 × W = " + working + " × " + W +
                                              " = " + Final(m_screens.count.working * m_design.m_dailyScreenings) +
                                              " m³/d"};
        if (TooFewScreens())
            lines.push_back(std::string("共 ") + std::to_string(m_screens.count.Total()) + " 台，少于 " +
                            rule::kLeastMechanicalScreens.Text() + "（" + ScreenCountSource() +
                            "）：宜增设备用格栅，或设人工清除格栅备用");
        Add(Step("10. 格栅台数", std::move(lines)));
        if (!m_screens.problem.empty()) Add(Paragraph("注意：" + m_screens.problem + "。"));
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
        // The findings that no criterion holds: inputs that make the design meaningless, results that are no
        // number.
        for (const Finding& finding : m_findings) {
            if (!IsDesignCriterion(finding.check)) Add(Paragraph("注意：" + finding.text));
        }
    }

    // The source of the least number of mechanical screens, as the table's row cites it.
    std::string ScreenCountSource() const {
        const CheckOutcome* count = OutcomeOf(CheckId::MechanicalScreenCount);
        return count != nullptr ? count->source : std::string();
    }

    // The finding that states the cleaning method: the conclusion gives the method itself.
    static bool Decides(const Finding& finding) {
        return finding.check == CheckId::MechanicalCleaning || finding.check == CheckId::HandCleaning;
    }

    void Summary() {
        Add(Heading("五、计算结果汇总"));
        SheetTable table;
        table.header = {"名称", "符号", "数值", "单位"};
        table.align = {CellAlign::Left, CellAlign::Centre, CellAlign::Right, CellAlign::Centre};
        for (M member : kResultsInOrder) {
            const DesignMemberInfo& info = InfoOf(member);
            table.rows.push_back({std::string(info.name), std::string(info.symbol), Shown(member),
                                  member == M::GapCountTaken ? "个" : Unit(member)});
        }
        Add(Table(std::move(table)));
    }

    void Conclusion() {
        Add(Heading("六、结论"));
        const std::string W = Final(m_design.m_dailyScreenings);
        const std::string byHand = rule::kMostScreeningsByHand.Text();
        Add(Paragraph(Mechanical() ? "1. 清渣方式：机械清渣（每日栅渣量 W = " + W + " m³/d > " + byHand + "）。"
                                   : "1. 清渣方式：人工清渣（每日栅渣量 W = " + W + " m³/d ≤ " + byHand + "）。"));
        const double built = BuiltGapCount(m_design);
        Add(Paragraph("2. 主要尺寸：格栅宽度 B = " + Shown(M::ScreenWidth) + " m（" + StepNumber(built, 0) +
                      " 个间隙、" + StepNumber(built - 1, 0) +
                      " 根栅条），栅槽总长度 L = " + Final(m_design.m_chamberLength) +
                      " m，栅后槽总高度 H = " + Final(m_design.m_depthAfter) + " m。"));
        Add(Paragraph("3. 格栅台数：" + ScreensText() + "，单台设计流量 Qmax = " + Shown(M::Flow) + " m³/s。"));
        std::vector<std::string> unmet;
        std::vector<std::string> notes;
        for (const Finding& finding : m_findings) {
            if (finding.level == FindingLevel::Warning) {
                unmet.push_back(finding.text);
            } else if (!Decides(finding)) {
                notes.push_back(finding.text);
            }
        }
        if (TooFewScreens())
            notes.push_back("格栅" + ScreensText() + "，少于 " + rule::kLeastMechanicalScreens.Text() + "（" +
                            ScreenCountSource() + "）");
        if (unmet.empty()) {
            Add(Paragraph("4. 校核：无不满足的项目。"));
        } else {
            Add(Paragraph("4. 校核：以下 " + std::to_string(unmet.size()) + " 项不满足，应修改设计："));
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
    const std::vector<CheckOutcome> m_outcomes;
    const std::vector<Finding> m_findings;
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
    return SheetWriter(facts).Write();
}
