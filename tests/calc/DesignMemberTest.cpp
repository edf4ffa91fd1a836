// The member table: each row reaches the record member it names, with its width.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DesignMember.h"

namespace {

using M = DesignMember;

TEST(DesignMembers, EachKeyReachesItsMemberAndItsDefault) {
    struct Row {
        const char* key;
        double defaultValue;
        bool single;
    };
    // In the record's order, with the defaults of a fresh record.
    const Row rows[] = {
        {"alpha", 60, false},  {"alpha1", 20, false}, {"e", 0.02, false},
        {"g", 9.81, false},    {"h2", 0.3, false},    {"h", 0.4, false},
        {"k", 3, false},       {"Kz", 1.5, false},    {"Q", 0, false},
        {"W1", 0.07, false},   {"V", 0.9, false},     {"S", 0.01, false},
        {"W", 0, false},       {"n", 0, false},       {"L2", 0, false},
        {"L1", 0, false},      {"L", 0, false},       {"H1", 0, false},
        {"h1", 0, false},      {"h0", 0, false},      {"H", 0, false},
        {"B1", 0.65, false},   {"B", 0, true},        {"beta", static_cast<double>(2.42f), true},
        {"n_taken", 0, false},
    };
    const ScreenDesign fresh;
    std::set<std::string> keys;
    for (std::size_t i = 0; i < kDesignMemberCount; ++i) {
        const DesignMemberInfo& info = InfoOf(kMembersInRecordOrder[i]);
        EXPECT_EQ(info.key, rows[i].key);
        EXPECT_EQ(ValueOf(fresh, info.member), rows[i].defaultValue) << info.key;
        EXPECT_EQ(IsSinglePrecision(info.member), rows[i].single) << info.key;
        keys.insert(std::string(info.key));

        // Setting one member changes it and nothing else.
        ScreenDesign changed;
        SetValue(changed, info.member, 1.1);
        for (const DesignMemberInfo& other : DesignMembers()) {
            const double expected = other.member == info.member
                                        ? (rows[i].single ? static_cast<double>(1.1f) : 1.1)
                                        : ValueOf(fresh, other.member);
            EXPECT_EQ(ValueOf(changed, other.member), expected) << info.key << " then " << other.key;
        }
    }
    EXPECT_EQ(keys.size(), kDesignMemberCount);
}

TEST(MemberSets, HoldWhatWasAdded) {
    MemberSet set = {M::Flow, M::BarGap};
    EXPECT_TRUE(set.Contains(M::Flow));
    EXPECT_FALSE(set.Contains(M::GapCountTaken));
    set.Add(M::GapCountTaken);  // the last member, in the highest bit
    EXPECT_TRUE(set.Contains(M::GapCountTaken));
    EXPECT_TRUE((set & MemberSet{M::ScreenAngle}).Empty());
    EXPECT_EQ((set & MemberSet{M::BarGap, M::ScreenAngle}), MemberSet{M::BarGap});
}

}  // namespace
