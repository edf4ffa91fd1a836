#include "PageLayout.h"

#include <algorithm>
#include <type_traits>

#include "PageItems.h"
#include "ParagraphPieces.h"
#include "SetText.h"
#include "TablePieces.h"
#include "TextAlignment.h"

namespace {

// The running header and the footer: their size, and where their baselines and the header's rule stand from
// the text's top and bottom, points.
constexpr double kFrameTextSize = 9;
constexpr double kHeaderBaselineAbove = 12;
constexpr double kHeaderRuleAbove = 8;
constexpr double kHeaderRuleWidth = 0.5;
constexpr double kFooterBaselineBelow = 24;

std::vector<PagePiece> PictureAsPiece(const FlowPicture& picture, double left, double width, double mostHeight) {
    if (!(picture.width > 0) || !(picture.height > 0)) return {};
    const double scale = std::min(width / picture.width, mostHeight / picture.height);
    PagePiece piece;
    piece.height = picture.height * scale;
    AppendTransformed(picture.items, scale, left + (width - picture.width * scale) / 2, 0, piece.items);
    return {std::move(piece)};
}

class Paginator {
  public:
    explicit Paginator(const PageFrame& frame)
        : m_top(frame.margins.top), m_bottom(frame.height - frame.margins.bottom) {}

    void Place(const std::vector<PagePiece>& pieces) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const PagePiece& piece = pieces[i];
            if (m_pages.empty()) NewPage();
            const double before = AtTop() ? 0 : piece.spaceBefore;
            if (!AtTop() && m_y + before + Kept(pieces, i) > m_bottom) NewPage();
            if (AtTop()) {
                if (piece.repeated) Put(*piece.repeated);
            } else {
                m_y += piece.spaceBefore;
            }
            Put(piece);
            m_y += piece.spaceAfter;
        }
    }

    std::vector<Page> Pages() && { return std::move(m_pages); }

  private:
    bool AtTop() const { return m_y <= m_top; }

    void NewPage() {
        m_pages.emplace_back();
        m_y = m_top;
    }

    // The height from piece i down to the first piece after it that a page may end after; only piece i's own
    // when that chain would not fit on a page by itself.
    double Kept(const std::vector<PagePiece>& pieces, std::size_t i) const {
        double height = pieces[i].height;
        for (std::size_t k = i; pieces[k].keepWithNext && k + 1 < pieces.size(); ++k) {
            height += pieces[k].spaceAfter + pieces[k + 1].spaceBefore + pieces[k + 1].height;
        }
        return height <= m_bottom - m_top ? height : pieces[i].height;
    }

    void Put(const PagePiece& piece) {
        AppendTransformed(piece.items, 1, 0, m_y, m_pages.back().items);
        m_y += piece.height;
    }

    double m_top;
    double m_bottom;
    double m_y = 0;
    std::vector<Page> m_pages;
};

void AddFrame(const PageFrame& frame, const PageFonts& fonts, std::size_t number, std::size_t count, Page& page) {
    const double left = frame.margins.left;
    const double width = frame.width - frame.margins.left - frame.margins.right;
    const auto line = [&](const std::string& text, FlowAlign align, double baseline) {
        if (text.empty()) return;
        const SetText set = SetIn(fonts, PageFont::Body, kFrameTextSize, text);
        const double lineWidth = set.Width(0, set.text.size());
        set.Place(0, set.text.size(), {AlignedStart(align, left, width, lineWidth), baseline}, {}, page);
    };
    if (!frame.headerLeft.empty() || !frame.headerRight.empty()) {
        line(frame.headerLeft, FlowAlign::Left, frame.margins.top - kHeaderBaselineAbove);
        line(frame.headerRight, FlowAlign::Right, frame.margins.top - kHeaderBaselineAbove);
        PagePath rule;
        rule.points = {{left, frame.margins.top - kHeaderRuleAbove},
                       {left + width, frame.margins.top - kHeaderRuleAbove}};
        rule.lineWidth = kHeaderRuleWidth;
        page.items.emplace_back(std::move(rule));
    }
    line(FooterText(frame.footer, number, count), FlowAlign::Centre,
         frame.height - frame.margins.bottom + kFooterBaselineBelow);
}

}  // namespace

std::string FooterText(const std::string& pattern, std::size_t page, std::size_t pages) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += std::to_string(pattern[i + 1] == '1' ? page : pages);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

PageDocument LayOutPages(const FlowDocument& flow, const PageFonts& fonts) {
    const PageFrame& frame = flow.frame;
    const double left = frame.margins.left;
    const double width = frame.width - frame.margins.left - frame.margins.right;
    const double height = frame.height - frame.margins.top - frame.margins.bottom;
    std::vector<PagePiece> pieces;
    for (const FlowBlock& block : flow.blocks) {
        std::vector<PagePiece> set = std::visit(
            [&](const auto& content) {
                using Content = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Content, FlowParagraph>) {
                    return ParagraphPieces(content, fonts, left, width);
                } else if constexpr (std::is_same_v<Content, FlowTable>) {
                    return TablePieces(content, fonts, left, width);
                } else {
                    return PictureAsPiece(content, left, width, height);
                }
            },
            block.content);
        if (set.empty()) continue;
        set.front().spaceBefore += block.spaceBefore;
        set.back().spaceAfter += block.spaceAfter;
        set.back().keepWithNext = block.keepWithNext;
        for (PagePiece& piece : set) pieces.push_back(std::move(piece));
    }
    PageDocument document;
    document.pageWidth = frame.width;
    document.pageHeight = frame.height;
    document.info = flow.info;
    Paginator paginator(frame);
    paginator.Place(pieces);
    document.pages = std::move(paginator).Pages();
    if (document.pages.empty()) document.pages.emplace_back();
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        AddFrame(frame, fonts, i + 1, document.pages.size(), document.pages[i]);
    }
    return document;
}
