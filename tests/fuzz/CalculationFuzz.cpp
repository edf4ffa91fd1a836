// Any values a user can type into the fourteen inputs (0, normal doubles and infinities, the extremes included),
// through the whole calculation: nothing stops on undefined behaviour (the sanitizers abort), whatever the
// rounded sin, tan and pow and the steps after them meet.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "DesignCalculation.h"
#include "DesignMember.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScreenDesign design;
    std::size_t offset = 0;
    for (DesignMember member : kMembersInRecordOrder) {
        const DesignMemberInfo& info = InfoOf(member);
        if (info.role != MemberRole::Input) continue;
        if (offset + sizeof(double) > size) break;  // the rest keep their defaults
        double value = 0;
        std::memcpy(&value, data + offset, sizeof value);
        offset += sizeof value;
        // As the number parser accepts them: no NaN, tiny values as 0.
        if (std::isnan(value)) return 0;
        if (value != 0 && !std::isinf(value) && !std::isnormal(value)) value = 0;
        SetValue(design, info.member, value);
    }
    CalculateDesign(design);
    return 0;
}
