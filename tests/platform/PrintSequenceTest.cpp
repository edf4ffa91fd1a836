// Which pages a print job sends, from a dialog's choice, for a document of four pages: the edges of the range
// that a dialog may hand over as the user typed it.

#include <gtest/gtest.h>

#include <vector>

#include "PrintSequence.h"

namespace {

struct Case {
    const char* name;
    std::vector<PageSpan> spans;
    int copies;
    bool collated;
    std::vector<std::size_t> expected;  // indexes from 0
};

const Case kCases[] = {
    {"all pages once", {}, 1, false, {0, 1, 2, 3}},
    {"a span past the end, cut at the last page", {{3, 9}}, 1, false, {2, 3}},
    {"a span from page 0 read from page 1", {{0, 2}}, 1, false, {0, 1}},
    {"a reversed span and one past the end print nothing", {{3, 2}, {5, 6}}, 1, false, {}},
    {"two spans in the order given", {{4, 4}, {1, 2}}, 1, false, {3, 0, 1}},
    {"collated copies: the set after the set", {{2, 3}}, 2, true, {1, 2, 1, 2}},
    {"uncollated copies: each page twice", {{2, 3}}, 2, false, {1, 1, 2, 2}},
    {"no copies asked is one copy", {{1, 1}}, 0, true, {0}},
};

TEST(PrintSequence, SendsThePagesTheDialogChose) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintedSequence(4, c.spans, c.copies, c.collated), c.expected);
    }
}

}  // namespace
