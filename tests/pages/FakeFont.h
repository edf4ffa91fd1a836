#pragma once

// A font whose advances a test can work out by hand: a Chinese character or full-width mark 1 em, a space
// 0.25 em, anything else 0.5 em; ascent 0.8 em, descent 0.2 em. A glyph's outline ends on the right at its
// advance, from the baseline to 0.7 em, the radical sign's (√) top stroke from 0.75 to 0.8 em. It may lack some
// characters.

#include <string_view>

#include "FontMetrics.h"

class FakeFont final : public FontMetrics {
  public:
    explicit FakeFont(std::u32string_view lacks = {}) : m_lacks(lacks) {}
    double AdvanceEm(char32_t c) const override {
        if (c == U' ') return 0.25;
        const bool wide =
            (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x2018 && c <= 0x201F);
        return wide ? 1 : 0.5;
    }
    bool HasGlyph(char32_t c) const override { return m_lacks.find(c) == std::u32string_view::npos; }
    std::optional<GlyphRightEnd> RightEndEm(char32_t c) const override {
        if (c == U' ') return std::nullopt;
        return c == U'√' ? GlyphRightEnd{AdvanceEm(c), 0.75, 0.8} : GlyphRightEnd{AdvanceEm(c), 0, 0.7};
    }
    double AscentEm() const override { return 0.8; }
    double DescentEm() const override { return 0.2; }

  private:
    std::u32string_view m_lacks;
};
