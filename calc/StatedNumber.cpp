#include "StatedNumber.h"

#include "QuantityText.h"

namespace {

std::string Words(const StatedRange& range) {
    std::string words;
    if (!range.low.text.empty()) words = (range.lowOpen ? "大于 " : "不小于 ") + range.low.Text();
    if (!range.high.text.empty()) {
        if (!words.empty()) words += " 且";
        words += (range.highOpen ? "小于 " : "不大于 ") + range.high.Text();
    }
    return words;
}

}  // namespace

std::string StatedNumber::Text() const {
    return std::string(text) + UnitAfterValue(unit.text);
}

std::string StatedRange::Text() const {
    if (low.text.empty() || high.text.empty() || lowOpen || highOpen) return Words(*this);
    // A degree follows each end; any other unit follows the range once.
    if (high.unit.text == kDegrees.text) return low.Text() + "—" + high.Text();
    return std::string(low.text) + "—" + high.Text();
}

std::string StatedRange::Requirement() const {
    return "应" + Words(*this);
}
