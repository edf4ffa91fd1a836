#pragma once

// What a laid-out page shows as text, for tests to read: its lines top to bottom, each the texts on one
// baseline left to right, joined.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "PageModel.h"

inline std::string Utf8Of(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The runs of a page by baseline (rounded to a hundredth of a point), each line's runs by their start; runs on
// one baseline that do not touch are joined with " | ", as a table's cells.
inline std::vector<std::string> LinesOf(const Page& page) {
    std::map<long, std::vector<const PageText*>> byBaseline;
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<PageText>(&item))
            byBaseline[std::lround(text->origin.y * 100)].push_back(text);
    }
    std::vector<std::string> lines;
    for (auto& [baseline, runs] : byBaseline) {
        std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->origin.x < b->origin.x; });
        std::string line;
        double end = -1;
        for (const PageText* run : runs) {
            if (!line.empty() && run->origin.x > end + 0.01) line += " | ";
            line += Utf8Of(run->text);
            end = run->origin.x;
            for (double a : run->advances) end += a;
        }
        lines.push_back(line);
    }
    return lines;
}
