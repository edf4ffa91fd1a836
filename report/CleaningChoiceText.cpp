#include "CleaningChoiceText.h"

#include "ScreenCountField.h"

std::optional<CleaningChoice> ReadCleaningChoice(std::string_view key) {
    for (const CleaningChoiceName& entry : kCleaningChoices)
        if (entry.key == key) return entry.choice;
    return std::nullopt;
}

const CleaningChoiceName& NameOf(CleaningChoice choice) {
    for (const CleaningChoiceName& entry : kCleaningChoices)
        if (entry.choice == choice) return entry;
    return kCleaningChoices.front();
}

ScreenArrangement ArrangementOf(const SheetTitleBlock& titleBlock) {
    return {ReadScreenCount(titleBlock).count,
            ReadCleaningChoice(titleBlock.cleaningMethod).value_or(CleaningChoice::Auto)};
}

CheckedDesign CheckedWithTitleBlock(const ScreenDesign& design, const SheetTitleBlock& titleBlock) {
    return CheckedDesign(design, ArrangementOf(titleBlock));
}

std::string CleaningChoiceProblem(const SheetTitleBlock& titleBlock) {
    if (ReadCleaningChoice(titleBlock.cleaningMethod)) return {};
    std::string keys;
    for (std::size_t i = 0; i < kCleaningChoices.size(); ++i) {
        keys += i == 0 ? "" : i + 1 == kCleaningChoices.size() ? " 或 " : "、";
        keys += kCleaningChoices[i].key;
    }
    return "清渣方式“" + titleBlock.cleaningMethod + "”不是 " + keys + "，按" +
           std::string(NameOf(CleaningChoice::Auto).name) + "计";
}
