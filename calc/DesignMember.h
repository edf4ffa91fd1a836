#pragma once

// The 25 members of the design record, each described once: which record member it is, whether the engineer
// types it or the calculation writes it, its default, how many digits it shows, its key in design files and on
// the command line, its symbol, name and unit, and what the help topic says of its usual values. Everything
// that speaks of the members one by one reads this table: the record's defaults, the window's fields, the
// design checks, the design file, the calculation sheet, the command-line calculator and the help topic.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Language.h"
#include "ScreenDesign.h"

// In the record's declared order, which is also the order of the fields' exchange.
enum class DesignMember : std::uint8_t {
    ScreenAngle,
    ExpansionAngle,
    BarGap,
    Gravity,
    Freeboard,
    WaterDepth,
    CloggingFactor,
    PeakFactor,
    Flow,
    ScreeningsRate,
    ScreenVelocity,
    BarWidth,
    DailyScreenings,
    GapCount,
    OutletLength,
    InletLength,
    ChamberLength,
    DepthBefore,
    HeadLoss,
    CleanHeadLoss,
    DepthAfter,
    ChannelWidth,
    ScreenWidth,
    ShapeFactor,
    GapCountTaken,
};

enum class MemberRole : std::uint8_t { Input, Result };

struct DesignMemberInfo {
    DesignMember member;
    MemberRole role;
    // The record's member: a double, or one of the two single-precision members.
    double ScreenDesign::*wide;
    float ScreenDesign::*narrow;
    // The value of a fresh record, as a decimal: a single-precision member holds the float nearest to it.
    double defaultValue;
    std::string_view key;     // the ASCII name in design files and on the command line: "alpha", "n_taken"
    std::string_view symbol;  // as an engineer writes it: "α", "取n"
    std::string_view name;    // the quantity in Chinese: "格栅倾角"
    std::string_view unit;    // "m", "m/s", "°", "m³/d"; empty for a pure number
    // The quantity in English, "screen inclination", and its symbol where English writes another: "Kz" for
    // K总, "n′" for 取n; empty when the same.
    std::string_view englishName;
    std::string_view englishSymbol;
    // An input's usual values and their sources, a sentence or two of the help topic's table of inputs.
    std::string_view guidance = {};

    // Significant digits of the member's text in a field: 15 for a double, 6 for a float.
    constexpr int ShownDigits() const { return narrow != nullptr ? 6 : 15; }
    constexpr std::string_view NameIn(Language language) const {
        return language == Language::English ? englishName : name;
    }
    constexpr std::string_view SymbolIn(Language language) const {
        return language == Language::English && !englishSymbol.empty() ? englishSymbol : symbol;
    }
};

namespace design_member_table {

using M = DesignMember;
using Record = ScreenDesign;
constexpr auto kIn = MemberRole::Input;
constexpr auto kOut = MemberRole::Result;

// One row per member, in the order the members are listed wherever they are listed one after another (the
// design file, the sheet's tables, the command line's symbols and CSV columns, the study's list, the help):
// the fourteen inputs as the design is stated — flow, velocity and gap first, then the channel, then the
// coefficients — and then the eleven results in the order the calculation sheet explains them. The window's
// fields stand elsewhere (their layout is the window's), and they exchange in the record's order.
inline constexpr auto kRows = std::to_array<DesignMemberInfo>({
    {M::Flow, kIn, &Record::m_flow, nullptr, 0, "Q", "Q", "设计流量", "m³/s", "design flow", "",
     "一台格栅的最大设计流量 Qmax（几台格栅并联时为每台的流量）；默认 0"},
    {M::PeakFactor, kIn, &Record::m_peakFactor, nullptr, 1.5, "Kz", "K总", "总变化系数", "", "peaking factor",
     "Kz",
     "最大设计流量与平均日流量之比，每日栅渣量按平均日流量 Qmax/K总 计算。有实测资料时按实测。常见的取值 1.3—2.3 "
     "是 GBJ 14—87"
     "《室外排水设计规范》总变化系数表的数值（平均日流量 5 L/s 时 2.3，1000 L/s 及以上时 1.3），不是 GB "
     "50014—2021 "
     "的表；按现行标准设计时请按 GB 50014—2021 "
     "原文的综合生活污水量总变化系数表取用（本说明未能从公开资料核实该表的数值，"
     "故不列出）。默认 1.5"},
    {M::ScreenVelocity, kIn, &Record::m_screenVelocity, nullptr, 0.9, "V", "V", "过栅流速", "m/s",
     "velocity through the screen", "",
     "0.6—1.0（GB 50014—2021 第7.3.3条；窗口提示中的“0.8—1.0”是其中常用的一段），默认 0.9"},
    {M::BarGap, kIn, &Record::m_barGap, nullptr, 0.02, "e", "e", "栅条间隙", "m", "bar gap", "",
     "GB 50014—2021 第7.3.2条：粗格栅机械清除时 16—25 mm，人工清除时 25—40 mm，特殊情况下最大间隙可为 100 mm；"
     "细格栅 1.5—10 mm；超细格栅不大于 1 mm；水泵前按水泵要求确定。窗口提示中的“粗格栅取50—100mm,中格栅取10—40mm,"
     "细格栅取3—10mm”是习惯上的粗、中、细分类，不是此条的规定，校核按此条进行。默认 0.02"},
    {M::BarWidth, kIn, &Record::m_barWidth, nullptr, 0.01, "S", "S", "栅条宽度", "m", "bar width", "",
     "0.01 左右，默认 0.01"},
    {M::ScreenAngle, kIn, &Record::m_screenAngle, nullptr, 60, "alpha", "α", "格栅倾角", "°", "screen inclination",
     "", "GB 50014—2021 第7.3.3条：机械清除 60—90（转鼓式格栅除污机除外），人工清除 30—60；默认 60"},
    {M::WaterDepth, kIn, &Record::m_waterDepth, nullptr, 0.4, "h", "h", "栅前水深", "m", "upstream water depth",
     "", "默认 0.4"},
    {M::Freeboard, kIn, &Record::m_freeboard, nullptr, 0.3, "h2", "h2", "栅前渠道超高", "m", "freeboard", "",
     "一般取 0.3。工作平台应高出栅前最高设计水位 0.5 m（GB 50014—2021 第7.3.5条）：h2 小于 0.5 m "
     "时，设于渠顶的平台面"
     "须高出渠顶 0.5 − h2（或加大 h2）"},
    {M::ChannelWidth, kIn, &Record::m_channelWidth, nullptr, 0.65, "B1", "B1", "栅前渠宽", "m",
     "inlet channel width", "",
     "按栅前渠道流速 v1 = 0.4—0.9 m/s 和水力最优断面（水深 h = B1/2）估算：B1 = √(2Q/v1)。窗口提示中的经验公式"
     "“B1=（2Q/V）的平方根”就是此式，其中的流速是栅前渠道流速 v1，不是过栅流速 V。默认 0.65"},
    {M::ExpansionAngle, kIn, &Record::m_expansionAngle, nullptr, 20, "alpha1", "α1", "进水渠道展开角", "°",
     "inlet transition angle", "", "一般取 20，宜不大于 20"},
    {M::Gravity, kIn, &Record::m_gravity, nullptr, 9.81, "g", "g", "重力加速度", "m/s²",
     "gravitational acceleration", "", "9.81"},
    {M::CloggingFactor, kIn, &Record::m_cloggingFactor, nullptr, 3, "k", "k", "堵塞系数", "", "clogging factor",
     "", "格栅受污物堵塞后水头损失增大的倍数，一般取 3"},
    {M::ShapeFactor, kIn, nullptr, &Record::m_shapeFactor, 2.42, "beta", "β", "栅条形状系数", "",
     "bar shape factor", "",
     "Kirschmer 的栅条形状系数：锐边矩形 2.42，迎水面为半圆形的矩形 1.83，圆形 1.79，迎、背水面均为半圆形的矩形 "
     "1.67"
     "（排水工程教材和设计手册的格栅计算所列；锐边矩形的 2.42 "
     "见公开的格栅计算实例）。窗口提示中的“梯形β=2.00”未找到"
     "出处，使用前请核实。正方形断面的栅条没有 β：其阻力系数 ξ = ((e + S)/(ε·e) − 1)²，收缩系数 ε 一般取 0.64，"
     "h0 = ξ·V²/(2g)·sinα；按本程序的公式计算时，可填入等效的 β = ((e + S)/(ε·e) − 1)²/(S/e)^(4/3)（如 e = 20 mm、"
     "S = 10 mm 时 ξ = 1.806，β = 1.806/0.3969 = 4.55）。窗口提示中的“正方形β=0.64”指的就是收缩系数 ε；把 0.64 "
     "填作 β 算出的 h0"
     "不对，设计校核会提示"},
    {M::ScreeningsRate, kIn, &Record::m_screeningsRate, nullptr, 0.07, "W1", "W1", "栅渣量", "m³/10³m³",
     "screenings per 10³ m³ of sewage", "",
     "每 10³ m³ 污水截留的栅渣体积。按栅条间隙取（设计手册）：16—25 mm 时 0.10—0.05，30—50 mm 时 "
     "0.03—0.01（间隙大取小值）。窗口提示中的"
     "“粗格栅取小值，细格栅取大值”即间隙越大栅渣越少，具体数值按间隙取。默认 0.07"},
    {M::GapCount, kOut, &Record::m_gapCount, nullptr, 0, "n", "n", "格栅间隙数", "", "number of gaps", ""},
    {M::GapCountTaken, kOut, &Record::m_gapCountTaken, nullptr, 0, "n_taken", "取n", "取用间隙数", "",
     "number of gaps taken", "n′"},
    {M::ScreenWidth, kOut, nullptr, &Record::m_screenWidth, 0, "B", "B", "格栅宽度", "m", "screen width", ""},
    {M::CleanHeadLoss, kOut, &Record::m_cleanHeadLoss, nullptr, 0, "h0", "h0", "清洁格栅水头损失", "m",
     "clean-screen head loss", ""},
    {M::HeadLoss, kOut, &Record::m_headLoss, nullptr, 0, "h1", "h1", "过栅水头损失", "m",
     "clogged-screen head loss", ""},
    {M::DepthAfter, kOut, &Record::m_depthAfter, nullptr, 0, "H", "H", "栅后槽总高度", "m", "total channel depth",
     ""},
    {M::InletLength, kOut, &Record::m_inletLength, nullptr, 0, "L1", "L1", "进水渐宽段长度", "m",
     "inlet transition length", ""},
    {M::OutletLength, kOut, &Record::m_outletLength, nullptr, 0, "L2", "L2", "出水渐窄段长度", "m",
     "outlet transition length", ""},
    {M::DepthBefore, kOut, &Record::m_depthBefore, nullptr, 0, "H1", "H1", "栅前槽高", "m",
     "upstream channel depth", ""},
    {M::ChamberLength, kOut, &Record::m_chamberLength, nullptr, 0, "L", "L", "栅槽总长度", "m",
     "total length of the screen channel", ""},
    {M::DailyScreenings, kOut, &Record::m_dailyScreenings, nullptr, 0, "W", "W", "每日栅渣量", "m³/d",
     "daily screenings", ""},
});

constexpr std::size_t CountOf(MemberRole role) {
    std::size_t count = 0;
    for (const DesignMemberInfo& row : kRows) count += row.role == role;
    return count;
}

// The row of each member, by the member's place in the record.
constexpr std::array<std::uint8_t, kRows.size()> RowsByMember() {
    std::array<std::uint8_t, kRows.size()> rows{};
    for (std::size_t i = 0; i < kRows.size(); ++i)
        rows[static_cast<std::size_t>(kRows[i].member)] = static_cast<std::uint8_t>(i);
    return rows;
}

template <std::size_t Count>
constexpr std::array<DesignMember, Count> Listed(MemberRole role) {
    std::array<DesignMember, Count> members{};
    std::size_t next = 0;
    for (const DesignMemberInfo& row : kRows)
        if (row.role == role) members[next++] = row.member;
    return members;
}

// Every member once, the inputs before the results, each with exactly one of its two pointers.
constexpr bool WellFormed() {
    std::array<int, kRows.size()> seen{};
    bool resultsBegun = false;
    for (const DesignMemberInfo& row : kRows) {
        if (++seen[static_cast<std::size_t>(row.member)] != 1) return false;
        if ((row.wide == nullptr) == (row.narrow == nullptr)) return false;
        if (row.role == MemberRole::Result) resultsBegun = true;
        if (row.role == MemberRole::Input && resultsBegun) return false;
    }
    return true;
}
static_assert(WellFormed(), "each member has one row, the inputs first");

inline constexpr std::array<std::uint8_t, kRows.size()> kRowOfMember = RowsByMember();

}  // namespace design_member_table

inline constexpr std::size_t kDesignMemberCount = design_member_table::kRows.size();
inline constexpr std::size_t kInputCount = design_member_table::CountOf(MemberRole::Input);
inline constexpr std::size_t kResultCount = design_member_table::CountOf(MemberRole::Result);

// The inputs and the results in the table's order.
inline constexpr std::array<DesignMember, kInputCount> kInputsInOrder =
    design_member_table::Listed<kInputCount>(MemberRole::Input);
inline constexpr std::array<DesignMember, kResultCount> kResultsInOrder =
    design_member_table::Listed<kResultCount>(MemberRole::Result);

// Every row, the inputs first.
constexpr const std::array<DesignMemberInfo, kDesignMemberCount>& DesignMembers() {
    return design_member_table::kRows;
}

constexpr const DesignMemberInfo& InfoOf(DesignMember member) {
    return design_member_table::kRows[design_member_table::kRowOfMember[static_cast<std::size_t>(member)]];
}

// The member at a place of the record, 0 to 24.
constexpr DesignMember MemberAt(std::size_t place) {
    return static_cast<DesignMember>(place);
}

// Every member in the record's order: the order in which the window reads and writes its fields, so the first
// text that is no number is the first in this order wherever texts are read as the window reads them.
inline constexpr std::array<DesignMember, kDesignMemberCount> kMembersInRecordOrder = [] {
    std::array<DesignMember, kDesignMemberCount> members{};
    for (std::size_t place = 0; place < members.size(); ++place) members[place] = MemberAt(place);
    return members;
}();

// The member's value, a float widened exactly to double.
inline double ValueOf(const ScreenDesign& design, DesignMember member) {
    const DesignMemberInfo& info = InfoOf(member);
    return info.wide != nullptr ? design.*info.wide : static_cast<double>(design.*info.narrow);
}

// Stores a value, rounded to single precision for the two float members.
void SetValue(ScreenDesign& design, DesignMember member, double value);

// Whether the member is held in single precision (shown with 6 significant digits, not 15).
constexpr bool IsSinglePrecision(DesignMember member) {
    return InfoOf(member).narrow != nullptr;
}

// The member's text as the window's field shows it ("%.*g" with the member's digits): 0.8, 25.8501348417574,
// 1.#INF. The design file, the sheet and the command line write the same text.
std::string ShownText(const ScreenDesign& design, DesignMember member);
// The same text written at `out`, which has room for kLongestNumberText (NumericText.h) characters; returns its
// end.
char* WriteShownText(char* out, const ScreenDesign& design, DesignMember member);

// A set of members, as a bit mask.
class MemberSet {
  public:
    constexpr MemberSet() = default;
    constexpr MemberSet(std::initializer_list<DesignMember> members) {
        for (DesignMember m : members) m_bits |= Bit(m);
    }
    constexpr bool Contains(DesignMember m) const { return (m_bits & Bit(m)) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr MemberSet operator|(MemberSet other) const { return FromBits(m_bits | other.m_bits); }
    constexpr MemberSet operator&(MemberSet other) const { return FromBits(m_bits & other.m_bits); }
    constexpr void Add(DesignMember m) { m_bits |= Bit(m); }
    constexpr bool operator==(const MemberSet&) const = default;

  private:
    static constexpr std::uint32_t Bit(DesignMember m) { return std::uint32_t{1} << static_cast<unsigned>(m); }
    static constexpr MemberSet FromBits(std::uint32_t bits) {
        MemberSet set;
        set.m_bits = bits;
        return set;
    }
    std::uint32_t m_bits = 0;
};
