#include "StudyTexts.h"

#include "DesignMember.h"
#include "QuantityText.h"

namespace {

// "V = 0.7124—0.9533 m/s"; a degree sign directly after the value, any other unit after a blank.
std::string RangeText(const ParameterStudy& study, const FeasibleRange& range) {
    const DesignMemberInfo& input = InfoOf(study.input);
    std::string text = std::string(input.symbol) + " = " + SignificantText(range.from, 4);
    if (range.to != range.from) text += "—" + SignificantText(range.to, 4);
    text += UnitAfterValue(input.unit);
    return text;
}

}  // namespace

std::string FeasibleRangeText(const ParameterStudy& study) {
    if (study.feasible.empty()) return "没有满足全部校核的取值。";
    std::string text = "满足全部校核的范围：";
    for (std::size_t i = 0; i < study.feasible.size(); ++i) {
        if (i > 0) text += "；";
        text += RangeText(study, study.feasible[i]);
    }
    return text;
}
