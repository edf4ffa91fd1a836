#pragma once

// The design checks: a calculated record held against the national standard for outdoor wastewater works
// (GB 50014—2021, section 7.3) and the usual ranges of the design manuals. A check never changes the record
// and never stops anything: its findings are information for the engineer.

#include <string>
#include <string_view>
#include <vector>

#include "DesignMember.h"
#include "ScreenDesign.h"

enum class FindingLevel : std::uint8_t {
    Warning,  // outside the code's or the manuals' range, or an input that makes the design meaningless
    Note,     // guidance that the result calls for
};

struct Finding {
    FindingLevel level;
    std::vector<DesignMember> members;  // the record members it concerns, in the record's order
    std::string text;                   // Simplified Chinese: the quantity with its value, the rule, the source
};

// What one check of the table says of a design.
enum class CheckVerdict : std::uint8_t {
    Met,            // within its range
    NotMet,         // a warning
    Noted,          // a note
    NotApplicable,  // its value cannot be formed, or is formed of an input that makes the design meaningless
};

struct CheckOutcome {
    std::string_view quantity;  // "过栅流速 V"
    std::string_view rule;      // "宜为 0.6—1.0 m/s"; placeholders already filled in `text`
    std::string_view source;    // "GB 50014—2021 第7.3.3条", or empty
    CheckVerdict verdict;
    std::string text;  // the finding's text, filled in even when the check is met
    // The parts of a table's row: "过栅流速 V", "0.9 m/s", and what the criterion asks, "0.6—1.0 m/s", with
    // placeholders filled in.
    std::string quantityText;
    std::string valueText;
    std::string requirementText;
    // For a row that decides rather than checks (the cleaning method), what the decision is: "机械清渣".
    std::string_view decision;
};

// The findings of a calculated record, in the order of the checks. Empty when nothing is out of range.
std::vector<Finding> CheckDesign(const ScreenDesign& design);

// How many of the findings of a calculated record are warnings, without writing their texts: what a batch of
// designs reports for each.
int CountDesignWarnings(const ScreenDesign& design);

// Every check of the table that applies to the design, with its verdict, for a report that lists the met checks
// too. A check for the other cleaning method, or for another class of gap, does not apply and is left out; so
// are the checks that flag impossible inputs and non-finite results: they are findings, not design criteria.
std::vector<CheckOutcome> EvaluateDesignCriteria(const ScreenDesign& design);

// A range that a check of the table holds a quantity to, as a chart shades it or a study proposes it: the
// quantity is the record's member `subject` itself, or `derived` of the record when that is not null (the
// velocity through the taken gaps, the widening B − B1). An end may be infinite; both ends belong to it.
struct CheckedRange {
    DesignMember subject;
    double (*derived)(const ScreenDesign&);
    FindingLevel level;  // what lying outside it gives
    double low;
    double high;
};

// The ranges of the criteria that apply to the design, in the order of the checks: those that compare a value
// with a range, not the rows whose finding is the band itself, nor the inputs' own bounds.
std::vector<CheckedRange> CheckedRanges(const ScreenDesign& design);

// A value as the findings write it: at most three decimals, trailing zeros dropped, independent of the C
// locale. 0.8064 gives "0.806", 1.2 gives "1.2", 26 gives "26"; infinities give "∞" and "-∞", NaN "NaN".
std::string ReadableNumber(double value);
