#pragma once

// The design checks as a table, one row a check in the order of CheckId: what each checks, where its finding
// shows, the band it holds the value to and the words it says. The rows' texts name the numbers of the rules by
// placeholders, so that every number stays written once (DesignRules.h):
//   {range}, {low}, {high}     the row's own range, or one end of it, with its unit: "0.6—1.0 m/s", "0.15 m"
//   {band_low}, {band_high}    an end of the band of values the row speaks of: "40 mm"
//   {KEY}                      the readable value of the record's member or derived quantity with that key
//   {RULE}                     a number or band of the rules by its name in kRuleTexts: "{by_hand_most}"
//   {source}                   the source, put inside the rule instead of after it
// Internal to the checks: everyone else goes through DesignChecks.h.

#include <array>
#include <cstdint>
#include <string_view>

#include "DesignChecks.h"
#include "Language.h"
#include "StatedNumber.h"

enum class CheckKind : std::uint8_t {
    Criterion,  // a design criterion of the code or the manuals, on the fields
    Works,      // a criterion of the works rather than of the design's values: the sheet's, on no field
    Input,      // an input without which the design means nothing; the criteria formed from it stand aside
};

enum class Trigger : std::uint8_t {
    Outside,  // a finding when the value lies outside the range
    Always,   // a finding whenever the row applies: its band is the finding
};

using DerivedValue = double (*)(const ScreenDesign&);
using CheckedValue = double (*)(const CheckedDesign&);

// When a row speaks of the design at all, besides its band.
enum class Applies : std::uint8_t {
    Always,
    MechanicalCleaning,           // the method decided is mechanical
    ManualCleaning,               // the method decided is by hand
    ScreeningsCallForMachines,    // the works' screenings exceed what is raked by hand, and no one chose hand
    HandChosenAgainstScreenings,  // the same screenings, and the engineer chose hand cleaning
    ScreeningsAllowEither,        // the works' screenings are within what is raked by hand
    FineGap,                      // a fine or superfine screen, e ≤ 10 mm
    CoarseGap,                    // e of 16—25 mm
    WideGap,                      // e of 30—50 mm
};

struct CheckRow {
    CheckId id;
    CheckKind kind = CheckKind::Criterion;
    FindingLevel level = FindingLevel::Warning;
    MemberSet on = {};                 // the fields that carry the finding
    MemberSet formedOf = {};           // the inputs the checked value comes from
    DesignMember subject = {};         // the member checked, when no value is derived
    DerivedValue derived = nullptr;    // a value formed from the record; NaN when it cannot be formed
    CheckedValue ofChecked = nullptr;  // a value formed of the works' screens too
    Applies applies = Applies::Always;
    StatedRange range = kAnyValue;  // the values that meet the check
    Trigger trigger = Trigger::Outside;
    StatedRange band = kAnyValue;  // the checked values the row speaks of; outside it the row does not apply
    StatedUnit unit = kNoUnit;     // of the value as the text shows it
    // The words, in both languages; placeholders as above.
    Phrase quantity = {};       // "过栅流速 V"
    Phrase rule = {};           // "宜为 {range}"; for an input row, its range's requirement when empty
    Phrase source = {};         // "GB 50014—2021 第7.3.3条", or empty
    Phrase requirement = {};    // what a met criterion satisfies, as the sheet's table states it
    Phrase decision = {};       // what the sheet's verdict says when the row decides, not checks
    bool showsSubject = false;  // the text shows the subject's own value, not the derived one that is checked
    bool listedWhenMet = true;  // whether the sheet's table lists the row when it is met
    bool textCitesSource =
        true;  // whether the finding's text ends with its source (the sheet's table always has it)
};

// Each row's id is its place.
const std::array<CheckRow, kCheckCount>& CheckRows();

// Whether the row's condition holds for the design (its band aside).
bool ConditionHolds(Applies applies, const CheckedDesign& checked);

inline const CheckRow& RowOf(CheckId check) {
    return CheckRows()[static_cast<std::size_t>(check)];
}

// Each result and the inputs it is formed of, for saying which inputs made it no number; in the record's order.
struct ResultInputs {
    DesignMember result;
    MemberSet inputs;
};
const std::array<ResultInputs, kResultCount>& ResultsAndTheirInputs();
