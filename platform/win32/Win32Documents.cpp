// Documents on Windows: the clipboard's HTML and text.

#include "SystemApi.h"

#include <cstdio>
#include <cstring>

#include "RichDocument.h"
#include "Win32Text.h"

namespace {

bool PutOnClipboard(UINT format, const void* bytes, std::size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) return false;
    void* target = GlobalLock(memory);
    if (target == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, bytes, size);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory) == nullptr) {
        GlobalFree(memory);
        return false;
    }
    return true;  // the clipboard owns it now
}

// The clipboard's "HTML Format": a header of byte offsets into the UTF-8 text that follows it, to the document
// and to the fragment that a paste takes, which is the body's content.
std::string ClipboardHtml(std::string_view html) {
    std::string document(html);
    std::size_t fragmentStart = 0;
    std::size_t fragmentEnd = document.size();
    if (const std::size_t body = document.find("<body"); body != std::string::npos) {
        fragmentStart = document.find('>', body) + 1;
        const std::size_t close = document.rfind("</body>");
        fragmentEnd = close != std::string::npos && close >= fragmentStart ? close : document.size();
    }
    document.insert(fragmentEnd, "<!--EndFragment-->");
    document.insert(fragmentStart, "<!--StartFragment-->");
    fragmentStart += std::strlen("<!--StartFragment-->");
    constexpr const char* kHeader =
        "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\nStartFragment:%010zu\r\nEndFragment:%010zu\r\n";
    const std::size_t headerSize = static_cast<std::size_t>(
        std::snprintf(nullptr, 0, kHeader, std::size_t{0}, std::size_t{0}, std::size_t{0}, std::size_t{0}));
    std::string header(headerSize + 1, '\0');
    std::snprintf(header.data(), header.size(), kHeader, headerSize, headerSize + document.size(),
                  headerSize + fragmentStart, headerSize + fragmentEnd + std::strlen("<!--StartFragment-->"));
    header.resize(headerSize);
    return header + document;
}

}  // namespace

std::optional<std::string> CopyDocument(std::string_view html, std::string_view text) {
    if (!OpenClipboard(GetActiveWindow())) return std::string("剪贴板正被另一个程序使用，请稍后再试");
    EmptyClipboard();
    const std::string clipboardHtml = ClipboardHtml(html);
    std::wstring wide = Wide(text);
    // The clipboard's text has the system's line ends.
    for (std::size_t at = wide.find(L'\n'); at != std::wstring::npos; at = wide.find(L'\n', at + 2))
        if (at == 0 || wide[at - 1] != L'\r') wide.insert(at, 1, L'\r');
    const bool put = PutOnClipboard(RegisterClipboardFormatW(L"HTML Format"), clipboardHtml.c_str(),
                                    clipboardHtml.size() + 1) &&
                     PutOnClipboard(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    const DWORD error = put ? ERROR_SUCCESS : GetLastError();
    if (!put) EmptyClipboard();  // half a document on the clipboard would paste as something it is not
    CloseClipboard();
    if (!put) return "剪贴板未能接收计算书（系统错误 " + std::to_string(error) + "）";
    return std::nullopt;
}
