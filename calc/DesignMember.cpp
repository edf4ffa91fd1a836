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

std::string ShownText(const ScreenDesign& design, DesignMember member) {
    return FormatNumber(ValueOf(design, member), InfoOf(member).ShownDigits());
}
