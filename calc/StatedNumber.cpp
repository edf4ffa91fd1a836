#include "StatedNumber.h"

#include "QuantityText.h"

namespace {

// The words of a comparison in each language.
struct Comparison {
    Phrase above;
    Phrase atLeast;
    Phrase atMost;
    Phrase below;
    Phrase both;  // what joins a lower and an upper end
    Phrase must;  // what a requirement begins with
};
constexpr Comparison kWords{{"大于 ", "greater than "}, {"不小于 ", "at least "}, {"不大于 ", "at most "},
                            {"小于 ", "less than "},    {" 且", " and"},          {"应", "must be "}};

std::string Words(const StatedRange& range, Language language) {
    std::string words;
    if (!range.low.text.empty())
        words =
            std::string((range.lowOpen ? kWords.above : kWords.atLeast).In(language)) + range.low.Text(language);
    if (!range.high.text.empty()) {
        if (!words.empty())
            words.append(kWords.both.In(language)).append(language == Language::English ? " " : "");
        words.append((range.highOpen ? kWords.below : kWords.atMost).In(language))
            .append(range.high.Text(language));
    }
    return words;
}

}  // namespace

std::string StatedNumber::Text(Language language) const {
    return std::string(text) + UnitAfterValue(unit.text.In(language));
}

std::string StatedRange::Text(Language language) const {
    if (low.text.empty() || high.text.empty() || lowOpen || highOpen) return Words(*this, language);
    // A degree follows each end; any other unit follows the range once.
    const std::string_view dash = RangeDash(language);
    if (high.unit.text.zh == kDegrees.text.zh) return low.Text(language) + std::string(dash) + high.Text(language);
    return std::string(low.text) + std::string(dash) + high.Text(language);
}

std::string StatedRange::Requirement(Language language) const {
    return std::string(kWords.must.In(language)) + Words(*this, language);
}
