#include "CalculationSheet.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "DesignChecks.h"
#include "RoundedMath.h"

namespace {

using M = DesignMember;

constexpr M kInputsInOrder[] = {M::Flow,         M::PeakFactor,     M::ScreenVelocity, M::BarGap,
                                M::BarWidth,     M::ScreenAngle,    M::WaterDepth,     M::Freeboard,
                                M::ChannelWidth, M::ExpansionAngle, M::Gravity,        M::CloggingFactor,
                                M::ShapeFactor,  M::ScreeningsRate};
constexpr M kResultsInOrder[] = {M::GapCount,    M::GapCountTaken, M::ScreenWidth,    M::CleanHeadLoss,
                                 M::HeadLoss,    M::DepthAfter,    M::InletLength,    M::OutletLength,
                                 M::DepthBefore, M::ChamberLength, M::DailyScreenings};

// Decimals of the steps' results: the gap count, and everything in m, m/s or m³/d.
constexpr int kCountDecimals = 2;
constexpr int kDecimals = 3;

double Radians(double degrees) {
    return (degrees * 3.1415926) / 180;
}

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

class SheetWriter {
  public:
    explicit SheetWriter(const SheetFacts& facts) : m_f(facts), m_d(facts.design) {}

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
        Picture();
        return sheet;
    }

  private:
    void Add(SheetBlock block) { m_blocks->push_back(std::move(block)); }

    // The text of a member as its field shows it.
    const std::string& Shown(M member) const { return m_f.shown[static_cast<std::size_t>(member)]; }
    std::string R(double value, int decimals = kDecimals) const { return StepNumber(value, decimals); }

    void TitleBlock() {
        const SheetTitleBlock& t = m_f.titleBlock;
        SheetTable table;
        table.headerColumn = true;
        table.align = {CellAlign::Centre, CellAlign::Left, CellAlign::Centre, CellAlign::Left};
        table.rows = {{"工程名称", t.project, "构筑物名称", t.structure},
                      {"计算", t.calculatedBy, "校核", t.checkedBy},
                      {"日期", m_f.date, "程序", m_f.program}};
        Add(Table(std::move(table)));
    }

    void Basis() {
        Add(Heading("一、设计依据"));
        Add(Paragraph("《室外排水设计标准》GB 50014—2021 第7.3节（格栅）；给水排水设计手册。"));
        Add(Paragraph(
            "按设计流量与过栅流速求格栅间隙数和格栅宽度，按栅条形状系数求过栅水头损失并计入堵塞，"
            "由水深、超高和水头损失定槽深，由渐宽段、渐窄段和栅前后直段定栅槽总长，并由栅渣量定每日栅渣量。"));
    }

    void Parameters() {
        Add(Heading("二、设计参数"));
        SheetTable table;
        table.header = {"名称", "符号", "数值", "单位"};
        table.align = {CellAlign::Left, CellAlign::Centre, CellAlign::Right, CellAlign::Centre};
        for (M member : kInputsInOrder) {
            const DesignMemberInfo& info = InfoOf(member);
            table.rows.push_back({std::string(info.name), std::string(info.symbol), Shown(member), Unit(member)});
        }
        Add(Table(std::move(table)));
    }

    void Steps() {
        Add(Heading("三、设计计算"));
        const ScreenDesign& d = m_d;
        const std::string Q = Shown(M::Flow), V = Shown(M::ScreenVelocity), e = Shown(M::BarGap),
                          S = Shown(M::BarWidth), a = Shown(M::ScreenAngle), h = Shown(M::WaterDepth),
                          h2 = Shown(M::Freeboard), B1 = Shown(M::ChannelWidth), a1 = Shown(M::ExpansionAngle),
                          g = Shown(M::Gravity), k = Shown(M::CloggingFactor), beta = Shown(M::ShapeFactor),
                          W1 = Shown(M::ScreeningsRate), Kz = Shown(M::PeakFactor);
        const std::string n = R(d.m_gapCount, kCountDecimals);
        const std::string taken = R(d.m_gapCountTaken, 0);
        const double takenVelocity = d.m_flow * std::sqrt(RoundedSin(Radians(d.m_screenAngle))) /
                                     (d.m_barGap * d.m_waterDepth * d.m_gapCountTaken);
        Add(Step("1. 格栅间隙数 n",
                 {"n = Q·√sinα /(e·h·V) = " + Q + " × √sin" + a + "° /(" + e + " × " + h + " × " + V + ") = " + n +
                      "，取 n = " + taken,
                  "按取用间隙数计的过栅流速 V′ = Q·√sinα /(e·h·n) = " + R(takenVelocity) + " m/s"}));
        const double unroundedWidth = d.m_barWidth * (d.m_gapCount - 1) + d.m_barGap * d.m_gapCount;
        Add(Step("2. 格栅宽度 B", {"B = S·(n − 1) + e·n = " + S + " × (" + n + " − 1) + " + e + " × " + n + " = " +
                                       R(unroundedWidth) + " m",
                                   "B 由未取整的 n 计算，按 0.1 m 取整：B = " + Shown(M::ScreenWidth) + " m"}));
        const std::string h0 = R(d.m_cleanHeadLoss);
        const std::string h1 = R(d.m_headLoss);
        Add(Step("3. 过栅水头损失 h0、h1",
                 {"h0 = β·(S/e)^(4/3)·V²/(2g)·sinα = " + beta + " × (" + S + "/" + e + ")^(4/3) × " + V +
                      "²/(2 × " + g + ") × sin" + a + "° = " + h0 + " m",
                  "h1 = k·h0 = " + k + " × " + h0 + " = " + h1 + " m"}));
        const std::string H1 = R(d.m_depthBefore);
        Add(Step("4. 栅前槽高 H1、栅后槽总高度 H",
                 {"H1 = h + h2 = " + h + " + " + h2 + " = " + H1 + " m",
                  "H = h + h1 + h2 = " + h + " + " + h1 + " + " + h2 + " = " + R(d.m_depthAfter) + " m"}));
        const std::string L1 = R(d.m_inletLength);
        Add(Step("5. 进水渠道渐宽部分长度 L1", {"L1 = (B − B1)/(2·tanα1) = (" + Shown(M::ScreenWidth) + " − " +
                                                B1 + ")/(2 × tan" + a1 + "°) = " + L1 + " m"}));
        const std::string L2 = R(d.m_outletLength);
        Add(Step("6. 出水渠道渐窄部分长度 L2", {"L2 = L1/2 = " + L1 + "/2 = " + L2 + " m"}));
        Add(Step("7. 栅槽总长度 L", {"L = L1 + L2 + 0.5 + 1.0 + H1/tanα = " + L1 + " + " + L2 + " + 0.5 + 1.0 + " +
                                     H1 + "/tan" + a + "° = " + R(d.m_chamberLength) + " m"}));
        Add(Step("8. 每日栅渣量 W", {"W = Q·W1·86400/(K总·1000) = " + Q + " × " + W1 + " × 86400/(" + Kz +
                                     " × 1000) = " + R(d.m_dailyScreenings) + " m³/d"}));
    }

    void Checks() {
        Add(Heading("四、校核"));
        SheetTable table;
        table.header = {"校核项目", "计算值", "要求", "结论", "依据"};
        table.align = {CellAlign::Left, CellAlign::Right, CellAlign::Left, CellAlign::Centre, CellAlign::Left};
        const std::vector<CheckOutcome> outcomes = EvaluateDesignCriteria(m_d);
        for (const CheckOutcome& outcome : outcomes) {
            table.rows.push_back({outcome.quantityText, outcome.valueText, outcome.requirementText,
                                  VerdictText(outcome.verdict),
                                  outcome.source.empty() ? "—" : std::string(outcome.source)});
        }
        Add(Table(std::move(table)));
        // The findings that no criterion holds: inputs that make the design meaningless, results that are no
        // number.
        for (const Finding& finding : CheckDesign(m_d)) {
            bool ofACriterion = false;
            for (const CheckOutcome& outcome : outcomes) ofACriterion |= outcome.text == finding.text;
            if (!ofACriterion) Add(Paragraph("注意：" + finding.text));
        }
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

    void Picture() {
        Add(Heading("计算草图"));
        SheetBlock block{SheetBlock::Kind::Picture, {}, {}, {}, m_f.picture};
        Add(std::move(block));
    }

    const SheetFacts& m_f;
    const ScreenDesign& m_d;
    std::vector<SheetBlock>* m_blocks = nullptr;
};

}  // namespace

std::string StepNumber(double value, int decimals) {
    if (std::isnan(value)) {
        // The window's texts: the default NaN of an invalid operation, or a quiet or signalling one.
        const auto bits = std::bit_cast<std::uint64_t>(value);
        constexpr std::uint64_t kInvalidOperation = 0xFFF8000000000000;
        constexpr std::uint64_t kQuietBit = 0x0008000000000000;
        const char* name = bits == kInvalidOperation ? "1.#IND" : (bits & kQuietBit) != 0 ? "1.#QNAN" : "1.#SNAN";
        return (bits >> 63) != 0 ? std::string("-") + name : std::string(name);
    }
    if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

SheetDocument BuildCalculationSheet(const SheetFacts& facts) {
    return SheetWriter(facts).Write();
}
