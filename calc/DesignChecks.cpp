#include "DesignChecks.h"

#include <cmath>

#include "CheckTable.h"
#include "CheckTexts.h"

namespace {

// The inputs whose value makes the design meaningless: those an input row flags, and infinite ones.
MemberSet UnusableInputsOf(const ScreenDesign& design) {
    MemberSet unusable;
    for (const CheckRow& row : CheckRows()) {
        if (row.kind != CheckKind::Input) continue;
        const double value = ValueOf(design, row.subject);
        if (std::isnan(value) || !row.range.Contains(value)) unusable.Add(row.subject);
    }
    for (DesignMember input : kInputsInOrder) {
        if (!std::isfinite(ValueOf(design, input))) unusable.Add(input);
    }
    return unusable;
}

double CheckedValue(const CheckRow& row, const CheckedDesign& checked) {
    if (row.ofChecked != nullptr) return row.ofChecked(checked);
    return row.derived != nullptr ? row.derived(checked.design) : ValueOf(checked.design, row.subject);
}

bool Unbanded(const StatedRange& band) {
    return std::isinf(band.low.value) && band.low.value < 0 && std::isinf(band.high.value) && band.high.value > 0;
}

CheckDecision Decide(const CheckRow& row, const CheckedDesign& checked, MemberSet unusable) {
    const double value = CheckedValue(row, checked);
    if (row.kind == CheckKind::Input) {
        const bool usable = !std::isnan(value) && row.range.Contains(value);
        return {usable ? CheckVerdict::Met : CheckVerdict::NotMet, true, value};
    }
    // A criterion formed of an unusable input says nothing that the input's own warning does not.
    // A row without a band speaks of a value that is no number too: it is then not applicable, not absent.
    const bool inBand = row.band.Contains(value) || (Unbanded(row.band) && std::isnan(value));
    const bool applies = ConditionHolds(row.applies, checked) && inBand;
    if (!(row.formedOf & unusable).Empty()) return {CheckVerdict::NotApplicable, applies, value};
    if (!applies) return {CheckVerdict::NotApplicable, false, value};
    if (std::isnan(value)) return {CheckVerdict::NotApplicable, true, value};
    const bool found = row.trigger == Trigger::Always || !row.range.Contains(value);
    if (!found) return {CheckVerdict::Met, true, value};
    return {row.level == FindingLevel::Warning ? CheckVerdict::NotMet : CheckVerdict::Noted, true, value};
}

std::vector<DesignMember> InRecordOrder(MemberSet set) {
    std::vector<DesignMember> members;
    for (DesignMember member : kMembersInRecordOrder) {
        if (set.Contains(member)) members.push_back(member);
    }
    return members;
}

bool Found(CheckVerdict verdict) {
    return verdict == CheckVerdict::NotMet || verdict == CheckVerdict::Noted;
}

}  // namespace

DesignDecisions DecideDesign(const CheckedDesign& checked) {
    DesignDecisions decisions;
    decisions.m_unusable = UnusableInputsOf(checked.design);
    for (const CheckRow& row : CheckRows()) {
        CheckDecision& decision = decisions.m_checks[static_cast<std::size_t>(row.id)];
        decision = Decide(row, checked, decisions.m_unusable);
        decisions.m_warnings += decision.verdict == CheckVerdict::NotMet;
    }
    for (const ResultInputs& r : ResultsAndTheirInputs()) {
        if (std::isfinite(ValueOf(checked.design, r.result))) continue;
        decisions.m_notFinite.Add(r.result);
        ++decisions.m_warnings;
    }
    return decisions;
}

std::vector<Finding> CheckDesign(const CheckedDesign& checked, Language language) {
    const ScreenDesign& design = checked.design;
    const DesignDecisions decisions = DecideDesign(checked);
    std::vector<Finding> findings;
    for (const CheckRow& row : CheckRows()) {
        if (row.kind == CheckKind::Works) continue;
        const CheckDecision& decision = decisions.Of(row.id);
        if (!Found(decision.verdict)) continue;
        findings.push_back(Finding{row.id, row.level, InRecordOrder(row.on),
                                   FindingText(row, checked, decision.value, language)});
    }
    for (const ResultInputs& r : ResultsAndTheirInputs()) {
        if (!decisions.NotFiniteResults().Contains(r.result)) continue;
        findings.push_back(
            Finding{CheckId::ResultNotFinite,
                    FindingLevel::Warning,
                    {r.result},
                    NotFiniteText(r.result, design, r.inputs & decisions.UnusableInputs(), language)});
    }
    return findings;
}

int CountDesignWarnings(const CheckedDesign& checked) {
    return DecideDesign(checked).Warnings();
}

bool IsDesignCriterion(CheckId check) {
    return check != CheckId::ResultNotFinite && RowOf(check).kind != CheckKind::Input;
}

std::vector<CheckedRange> CheckedRanges(const CheckedDesign& checked) {
    const DesignDecisions decisions = DecideDesign(checked);
    std::vector<CheckedRange> ranges;
    for (const CheckRow& row : CheckRows()) {
        if (row.kind != CheckKind::Criterion || row.trigger != Trigger::Outside) continue;
        if (!decisions.Of(row.id).applies) continue;
        ranges.push_back(
            CheckedRange{row.id, row.subject, row.derived, row.level, row.range.low.value, row.range.high.value});
    }
    return ranges;
}

std::vector<CheckOutcome> EvaluateDesignCriteria(const CheckedDesign& checked, Language language) {
    const DesignDecisions decisions = DecideDesign(checked);
    std::vector<CheckOutcome> outcomes;
    for (const CheckRow& row : CheckRows()) {
        if (row.kind == CheckKind::Input) continue;
        const CheckDecision& decision = decisions.Of(row.id);
        if (!decision.applies) continue;
        if (decision.verdict == CheckVerdict::Met && !row.listedWhenMet) continue;
        outcomes.push_back(CheckOutcome{
            row.id, row.quantity, decision.verdict, FindingText(row, checked, decision.value, language),
            FilledText(row.quantity, row, checked, language),
            ShownValueText(row, checked, decision.value, language),
            FilledText(row.requirement, row, checked, language), FilledText(row.source, row, checked, language),
            FilledText(row.decision, row, checked, language)});
    }
    return outcomes;
}
