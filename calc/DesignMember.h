#pragma once

// The 25 members of the design record by name, for everything that speaks of them one by one: the design
// checks, the design file, the calculation sheet and the command-line calculator.

#include <array>
#include <cstdint>
#include <string_view>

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

inline constexpr std::size_t kDesignMemberCount = 25;

enum class MemberRole : std::uint8_t { Input, Result };

struct DesignMemberInfo {
    DesignMember member;
    MemberRole role;
    std::string_view key;     // the ASCII name in design files and on the command line: "alpha", "n_taken"
    std::string_view symbol;  // as an engineer writes it: "α", "取n"
    std::string_view name;    // the quantity in Chinese: "格栅倾角"
    std::string_view unit;    // "m", "m/s", "°", "m³/d"; empty for a pure number
};

// One row per member, in the record's order.
const std::array<DesignMemberInfo, kDesignMemberCount>& DesignMembers();
const DesignMemberInfo& InfoOf(DesignMember member);

// The member's value, a float widened exactly to double.
double ValueOf(const ScreenDesign& design, DesignMember member);
// Stores a value, rounded to single precision for the two float members.
void SetValue(ScreenDesign& design, DesignMember member, double value);
// Whether the member is held in single precision (shown with 6 significant digits, not 15).
bool IsSinglePrecision(DesignMember member);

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
