#include "DialogTemplate.h"

#include <utility>

namespace {

// Reads the words of a template in order, each read checked against its end.
class WordReader {
  public:
    WordReader(const WORD* words, std::size_t count) : m_words(words), m_count(count) {}

    bool Failed() const { return m_failed; }
    WORD Word() {
        if (m_at >= m_count) {
            m_failed = true;
            return 0;
        }
        return m_words[m_at++];
    }
    DWORD DoubleWord() {
        const DWORD low = Word();
        return low | (static_cast<DWORD>(Word()) << 16);
    }
    int Signed() { return static_cast<short>(Word()); }
    // A NUL-ended UTF-16 string.
    std::wstring String() {
        std::wstring text;
        for (WORD c = Word(); c != 0 && !m_failed; c = Word()) text.push_back(static_cast<wchar_t>(c));
        return text;
    }
    // An ordinal (0xFFFF and the number) or a string: the ordinal, or 0 and the string (empty for nothing).
    int Ordinal(std::wstring* name = nullptr) {
        const WORD first = Word();
        if (first == 0xFFFF) return Word();
        if (first != 0) {
            --m_at;
            std::wstring text = String();
            if (name != nullptr) *name = std::move(text);
        }
        return 0;
    }
    void Skip(std::size_t words) {
        if (words > m_count - m_at) m_failed = true;
        m_at = m_failed ? m_count : m_at + words;
    }
    // Each control's record starts on a 32-bit boundary from the template's start.
    void AlignToDoubleWord() {
        if (m_at % 2 != 0) Skip(1);
    }

  private:
    const WORD* m_words;
    std::size_t m_count;
    std::size_t m_at = 0;
    bool m_failed = false;
};

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(const WORD* words, std::size_t count) {
    WordReader read(words, count);
    DialogTemplate dialog;
    const bool extended = count >= 2 && words[0] == 1 && words[1] == 0xFFFF;
    if (extended) {
        read.Skip(4);       // version, signature and help id
        read.DoubleWord();  // extended style
        dialog.style = read.DoubleWord();
    } else {
        dialog.style = read.DoubleWord();
        read.DoubleWord();
    }
    const WORD itemCount = read.Word();
    read.Skip(4);  // x, y, width, height
    dialog.menuId = read.Ordinal();
    read.Ordinal();  // the window class
    read.String();   // the caption
    if ((dialog.style & DS_SETFONT) != 0) {
        dialog.pointSize = read.Word();
        if (extended) {
            dialog.weight = read.Word();
            const WORD italicAndCharset = read.Word();
            dialog.italic = (italicAndCharset & 0xFF) != 0;
            dialog.charset = static_cast<BYTE>(italicAndCharset >> 8);
        }
        dialog.face = read.String();
    }
    for (WORD i = 0; i < itemCount && !read.Failed(); ++i) {
        read.AlignToDoubleWord();
        DialogItemTemplate item;
        if (extended) {
            read.Skip(2);  // help id
            read.DoubleWord();
            item.style = read.DoubleWord();
        } else {
            item.style = read.DoubleWord();
            read.DoubleWord();
        }
        item.x = read.Signed();
        item.y = read.Signed();
        item.width = read.Signed();
        item.height = read.Signed();
        read.Skip(extended ? 2 : 1);  // the control's id
        item.classOrdinal = read.Ordinal(&item.className);
        item.pictureId = read.Ordinal();
        const WORD extraBytes = read.Word();
        read.Skip((extraBytes + 1u) / 2u);
        dialog.items.push_back(item);
    }
    if (read.Failed()) return std::nullopt;
    return dialog;
}

std::optional<DialogTemplate> LoadDialogTemplate(int templateId) {
    const HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5));  // RT_DIALOG
    if (found == nullptr) return std::nullopt;
    const auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, found)));
    if (words == nullptr) return std::nullopt;
    return ReadDialogTemplate(words, SizeofResource(module, found) / sizeof(WORD));
}
