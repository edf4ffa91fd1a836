#pragma once

// The design checks: a calculated record held against the national standard for outdoor wastewater works
// (GB 50014—2021, section 7.3) and the usual ranges of the design manuals. A check never changes the record
// and never stops anything: its findings are information for the engineer.
//
// Deciding and wording are apart: DecideDesign gives every check's verdict without writing a text, for the
// batch, the study and the search that judge many designs; the texts are made only where they are read (the
// window's cues, the sheet, the command line's text). Every finding and outcome carries the identity of its
// check, by which the sheet, the window and the study find it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CleaningMethod.h"
#include "DesignMember.h"
#include "Language.h"
#include "ScreenCount.h"
#include "ScreenDesign.h"

enum class FindingLevel : std::uint8_t {
    Warning,  // outside the code's or the manuals' range, or an input that makes the design meaningless
    Note,     // guidance that the result calls for
};

// Every check, in the order their findings are listed.
enum class CheckId : std::uint8_t {
    // §7.3.3: the velocity through the screen, with the computed gaps, the gaps taken and those built.
    ScreenVelocity,
    TakenGapVelocity,
    BuiltGapVelocity,
    // Design manuals: the velocity in the channel in front of the screen, at the design flow and at the mean.
    ChannelVelocity,
    MeanFlowChannelVelocity,
    // The cleaning method: the works' daily screenings call for machines (and a designer's choice of hand
    // cleaning against them), or allow either.
    MechanicalCleaning,
    HandCleaningAgainstScreenings,
    EitherCleaning,
    // §7.3.3: the screen's angle for the cleaning method.
    MechanicalScreenAngle,
    HandScreenAngle,
    // §7.3.2: the gap by the classes of screens; exactly one row applies to a gap.
    SuperfineGap,
    GapBetweenSuperfineAndFine,
    FineGap,
    GapBetweenFineAndCoarse,
    MechanicalCoarseGap,
    HandCoarseGap,
    SpecialCoarseGap,
    GapBeyondCoarse,
    // Design manuals: the screenings retained for the class of the gap.
    FineScreenScreeningsRate,
    CoarseScreenScreeningsRate,
    WideGapScreeningsRate,
    // Design manuals and §7.3.5.
    HeadLoss,
    ScreenWiderThanChannel,
    ScreenAsWideAsChannel,
    ScreenNarrowerThanChannel,
    ExpansionAngle,
    PlatformHeight,
    ContractionAsShapeFactor,
    // Design manuals: the number of mechanical screens of the works.
    MechanicalScreenCount,
    // The inputs without which the design means nothing.
    UsableFlow,
    UsablePeakFactor,
    UsableScreenVelocity,
    UsableBarGap,
    UsableBarWidth,
    UsableWaterDepth,
    UsableGravity,
    UsableChannelWidth,
    UsableShapeFactor,
    UsableCloggingFactor,
    UsableScreeningsRate,
    UsableFreeboard,
    UsableScreenAngle,
    UsableExpansionAngle,
    // A result that is no number; one finding for each such result, on its field.
    ResultNotFinite,
};

inline constexpr std::size_t kCheckCount = static_cast<std::size_t>(CheckId::ResultNotFinite);

// What a check says of a design.
enum class CheckVerdict : std::uint8_t {
    Met,            // within its range
    NotMet,         // a warning
    Noted,          // a note
    NotApplicable,  // its value cannot be formed, or is formed of an input that makes the design meaningless
};

// How the works arranges the screens of the design: how many, and how the engineer chose to clean them.
struct ScreenArrangement {
    ScreenCount screens = {};
    CleaningChoice cleaning = CleaningChoice::Auto;
};

// A calculated record and the works' arrangement, as the checks see them, with the cleaning method decided from
// them.
struct CheckedDesign {
    CheckedDesign(const ScreenDesign& calculated, ScreenArrangement works = {})
        : design(calculated),
          screens(works.screens),
          cleaningChoice(works.cleaning),
          cleaning(DecideCleaning(calculated, works.screens.working, works.cleaning)) {}
    const ScreenDesign& design;
    ScreenCount screens;
    CleaningChoice cleaningChoice;
    CleaningDecision cleaning;
};

struct CheckDecision {
    CheckVerdict verdict = CheckVerdict::NotApplicable;
    bool applies = false;  // false when the check speaks of another design: another cleaning method or gap class
    double value = 0;      // the checked value, in the record's unit
};

// Every check's verdict on one design, without a word of text.
class DesignDecisions {
  public:
    const CheckDecision& Of(CheckId check) const { return m_checks[static_cast<std::size_t>(check)]; }
    // The inputs whose value makes the design meaningless, and the results that are no number.
    MemberSet UnusableInputs() const { return m_unusable; }
    MemberSet NotFiniteResults() const { return m_notFinite; }
    // The warnings: checks not met and results that are no number; notes do not count.
    int Warnings() const { return m_warnings; }

  private:
    friend DesignDecisions DecideDesign(const CheckedDesign& checked);
    std::array<CheckDecision, kCheckCount> m_checks{};
    MemberSet m_unusable;
    MemberSet m_notFinite;
    int m_warnings = 0;
};

DesignDecisions DecideDesign(const CheckedDesign& checked);

struct Finding {
    CheckId check;
    FindingLevel level;
    std::vector<DesignMember> members;  // the record members it concerns, in the record's order
    std::string text;                   // Simplified Chinese: the quantity with its value, the rule, the source
};

// The findings of a calculated record on the window's fields, in the order of the checks, then the results
// that are no number. Empty when nothing is out of range. The works' number of screens is the sheet's: it is
// no finding on a field.
std::vector<Finding> CheckDesign(const CheckedDesign& checked, Language language = Language::Chinese);

// How many of the findings of a calculated record are warnings, without writing their texts: what a batch of
// designs reports for each.
int CountDesignWarnings(const CheckedDesign& checked);

struct CheckOutcome {
    CheckId check;
    Phrase quantity;  // "过栅流速 V", placeholders not filled
    CheckVerdict verdict;
    std::string text;  // the finding's text, filled in even when the check is met
    // The parts of a table's row: "过栅流速 V", "0.9 m/s", and what the criterion asks, "0.6—1.0 m/s".
    std::string quantityText;
    std::string valueText;
    std::string requirementText;
    std::string source;  // "GB 50014—2021 第7.3.3条", or empty
    // For a row that decides rather than checks (the cleaning method), what the decision is: "机械清渣".
    std::string decision;
};

// Every design criterion that applies to the design, with its verdict, for a report that lists the met ones
// too: the number of screens included. A check for the other cleaning method, or for another class of gap,
// does not apply and is left out; so are the checks that flag impossible inputs and non-finite results: they
// are findings, not design criteria.
std::vector<CheckOutcome> EvaluateDesignCriteria(const CheckedDesign& checked,
                                                 Language language = Language::Chinese);

// Whether a check is a design criterion (a row of the sheet's table), not the flag of an impossible input or a
// result that is no number.
bool IsDesignCriterion(CheckId check);

// A range that a check of the table holds a quantity to, as a chart shades it or a study proposes it: the
// quantity is the record's member `subject` itself, or `derived` of the record when that is not null (the
// velocity through the taken gaps, the widening B − B1). An end may be infinite; both ends belong to it.
struct CheckedRange {
    CheckId check;
    DesignMember subject;
    double (*derived)(const ScreenDesign&);
    FindingLevel level;  // what lying outside it gives
    double low;
    double high;
};

// The ranges of the criteria on the fields that apply to the design, in the order of the checks: those that
// compare a value with a range, not the rows whose finding is the band itself, nor the inputs' own bounds.
std::vector<CheckedRange> CheckedRanges(const CheckedDesign& checked);
