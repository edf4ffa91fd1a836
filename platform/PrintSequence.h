#pragma once

// Which pages a print job sends, in order, from what the print dialog chose: its page ranges, its number of
// copies and whether the copies are collated. Both backends print this one order.

#include <cstddef>
#include <string>
#include <vector>

// Pages `first` to `last`, numbered from 1, as a dialog gives them.
struct PageSpan {
    std::size_t first;
    std::size_t last;
};

// The pages to print, each an index from 0 into the document's `pageCount`: the spans in the order given (all
// pages when there are none), a span reaching past the document cut at its end and an empty or reversed one
// ignored; `copies` times over, the whole set after the whole set when collated, else each page `copies` times
// before the next. At least one copy.
std::vector<std::size_t> PrintedSequence(std::size_t pageCount, const std::vector<PageSpan>& spans, int copies,
                                         bool collated);

// What the user is told when the chosen spans hold none of the document's pages.
std::string NoPagesInRange(std::size_t pageCount);
