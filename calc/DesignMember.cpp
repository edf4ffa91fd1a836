#include "DesignMember.h"

#include "Conversions.h"
#include "NumericText.h"

ScreenDesign::ScreenDesign() {
    for (const DesignMemberInfo& info : DesignMembers()) SetValue(*this, info.member, info.defaultValue);
}

void SetValue(ScreenDesign& design, DesignMember member, double value) {
    const DesignMemberInfo& info = InfoOf(member);
    if (info.wide != nullptr) {
        design.*info.wide = value;
    } else {
        design.*info.narrow = NarrowToFloat(value);
    }
}

char* WriteShownText(char* out, const ScreenDesign& design, DesignMember member) {
    return WriteNumber(out, ValueOf(design, member), InfoOf(member).ShownDigits());
}

std::string ShownText(const ScreenDesign& design, DesignMember member) {
    char text[kLongestNumberText];
    return std::string(text, WriteShownText(text, design, member));
}
