#include "PrintSequence.h"

#include <algorithm>

std::vector<std::size_t> PrintedSequence(std::size_t pageCount, const std::vector<PageSpan>& spans, int copies,
                                         bool collated) {
    std::vector<std::size_t> chosen;
    const std::vector<PageSpan> all{{1, pageCount}};
    for (const PageSpan& span : spans.empty() ? all : spans) {
        for (std::size_t page = std::max<std::size_t>(span.first, 1); page <= std::min(span.last, pageCount);
             ++page)
            chosen.push_back(page - 1);
    }
    const auto times = static_cast<std::size_t>(std::max(copies, 1));
    std::vector<std::size_t> sequence;
    sequence.reserve(chosen.size() * times);
    if (collated) {
        for (std::size_t copy = 0; copy < times; ++copy)
            sequence.insert(sequence.end(), chosen.begin(), chosen.end());
    } else {
        for (const std::size_t page : chosen) sequence.insert(sequence.end(), times, page);
    }
    return sequence;
}

std::string NoPagesInRange(std::size_t pageCount) {
    return "所选的页码范围内没有可打印的页：共 " + std::to_string(pageCount) + " 页";
}
