#include "SystemApi.h"

// The system declares the print dialog with its COM callback, so only after COM's base.
#include <objbase.h>

#include <cderr.h>
#include <commdlg.h>
#include <winspool.h>

#include <algorithm>
#include <cmath>

#include "GdiPagePainter.h"
#include "GdiPrintJob.h"
#include "PagePrinting.h"
#include "PrintSequence.h"
#include "SystemLibrary.h"
#include "Win32Text.h"

namespace {

constexpr const char* kNoPrinter = "没有安装打印机，请先在系统的“打印机和扫描仪”中添加一台打印机";

// Whether the system has a printer, local or connected; the print spooler's library is loaded for it.
bool AnyPrinter() {
    auto* const enumerate = LibraryFunction<decltype(EnumPrintersW)>(L"winspool.drv", "EnumPrintersW");
    if (enumerate == nullptr) return false;
    DWORD needed = 0, count = 0;
    enumerate(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
    return needed > 0;
}

std::string SystemError(DWORD error) {
    return "（系统错误 " + std::to_string(error) + "）";
}

// The dialog's printer settings, freed with the dialog.
struct DialogResult {
    PRINTDLGEXW dialog{};
    PRINTPAGERANGE ranges[16]{};
    ~DialogResult() {
        if (dialog.hDC != nullptr) DeleteDC(dialog.hDC);
        if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
        if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
    }
};

struct Copies {
    int count;
    bool collated;
};

// The copies asked for, from the dialog's answer and the printer's settings (a dialog may give either, or both).
// They are made here, not by the driver, so that every printer gets each page as often as asked and never that
// number squared: the settings' own count goes back to one. The paper is the layout's, portrait, whatever the
// printer's default (A4 by its number, another size by its dimensions in tenths of a millimetre).
Copies SettleDevice(DialogResult& result, const PageDocument& document) {
    Copies copies{static_cast<int>(std::max<DWORD>(result.dialog.nCopies, 1)),
                  (result.dialog.Flags & PD_COLLATE) != 0};
    if (result.dialog.hDevMode == nullptr) return copies;
    auto* mode = static_cast<DEVMODEW*>(GlobalLock(result.dialog.hDevMode));
    if (mode == nullptr) return copies;
    if ((mode->dmFields & DM_COLLATE) != 0 && mode->dmCollate == DMCOLLATE_TRUE) copies.collated = true;
    if ((mode->dmFields & DM_COPIES) != 0 && mode->dmCopies > 1)
        copies.count = std::max<int>(copies.count, mode->dmCopies);
    mode->dmCopies = 1;
    mode->dmOrientation = DMORIENT_PORTRAIT;
    const auto tenths = [](double points) { return static_cast<short>(points / kPointsPerMillimetre * 10 + 0.5); };
    const bool a4 =
        std::abs(document.pageWidth - kA4WidthPoints) < 1 && std::abs(document.pageHeight - kA4HeightPoints) < 1;
    mode->dmPaperSize = a4 ? DMPAPER_A4 : 0;
    mode->dmFields |= DM_COPIES | DM_ORIENTATION | DM_PAPERSIZE;
    if (!a4) {
        mode->dmPaperWidth = tenths(document.pageWidth);
        mode->dmPaperLength = tenths(document.pageHeight);
        mode->dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
    }
    ResetDCW(result.dialog.hDC, mode);
    GlobalUnlock(result.dialog.hDevMode);
    return copies;
}

}  // namespace

std::optional<std::string> PrintJob(HDC dc, const PageDocument& document, const PrintFonts& fonts,
                                    const std::vector<std::size_t>& sequence, std::string_view title,
                                    const std::wstring& output) {
    GdiPagePainter painter(fonts);
    if (painter.Failure()) return painter.Failure();
    const std::wstring name = Wide(title);
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = name.c_str();
    info.lpszOutput = output.empty() ? nullptr : output.c_str();
    if (StartDocW(dc, &info) <= 0) {
        const DWORD error = GetLastError();
        if (error == ERROR_CANCELLED) return std::nullopt;  // the printer's question for a file name, cancelled
        return "打印机拒绝开始打印" + SystemError(error);
    }
    const DeviceFrame frame = PrinterFrame(dc);
    for (const std::size_t page : sequence) {
        const std::string which = "第 " + std::to_string(page + 1) + " 页未能打印：";
        if (StartPage(dc) <= 0) {
            const DWORD error = GetLastError();
            AbortDoc(dc);
            return which + "打印机已中断" + SystemError(error);
        }
        if (const auto failure = painter.Paint(dc, document.pages[page], frame)) {
            AbortDoc(dc);
            return which + *failure;
        }
        if (EndPage(dc) <= 0) {
            const DWORD error = GetLastError();
            AbortDoc(dc);
            return which + "打印机已中断" + SystemError(error);
        }
    }
    if (EndDoc(dc) <= 0) return "打印未能完成：打印机已中断，或无法写入其输出" + SystemError(GetLastError());
    return std::nullopt;
}

std::optional<std::string> PrintPages(const PageDocument& document, const PrintFonts& fonts,
                                      std::string_view title) {
    if (document.pages.empty()) return std::nullopt;
    auto* const ask = LibraryFunction<decltype(PrintDlgExW)>(L"comdlg32.dll", "PrintDlgExW");
    auto* const why = LibraryFunction<decltype(CommDlgExtendedError)>(L"comdlg32.dll", "CommDlgExtendedError");
    if (ask == nullptr) return std::string("系统没有打印对话框");
    // No printer is said in the usual box, before any dialog (some systems' dialogs warn on their own first).
    if (!AnyPrinter()) return std::string(kNoPrinter);
    DialogResult result;
    PRINTDLGEXW& dialog = result.dialog;
    const auto count = static_cast<DWORD>(document.pages.size());
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow() != nullptr ? GetActiveWindow() : GetDesktopWindow();
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOCURRENTPAGE | PD_ALLPAGES | PD_NOWARNING;
    result.ranges[0] = {1, count};
    dialog.nPageRanges = 1;
    dialog.nMaxPageRanges = static_cast<DWORD>(std::size(result.ranges));
    dialog.lpPageRanges = result.ranges;
    dialog.nMinPage = 1;
    dialog.nMaxPage = count;
    dialog.nCopies = 1;
    dialog.nStartPage = START_PAGE_GENERAL;
    const HRESULT asked = ask(&dialog);
    if (FAILED(asked)) {
        const DWORD reason = why != nullptr ? why() : 0;
        if (reason == PDERR_NODEFAULTPRN || reason == PDERR_NODEVICES) return std::string(kNoPrinter);
        return "打印对话框未能打开" + SystemError(reason != 0 ? reason : static_cast<DWORD>(asked));
    }
    if (dialog.dwResultAction != PD_RESULT_PRINT) return std::nullopt;
    if (dialog.hDC == nullptr) return std::string("打印机的设备未能打开");

    std::vector<PageSpan> spans;
    if ((dialog.Flags & PD_PAGENUMS) != 0) {
        for (DWORD i = 0; i < dialog.nPageRanges; ++i)
            spans.push_back({result.ranges[i].nFromPage, result.ranges[i].nToPage});
    }
    const Copies copies = SettleDevice(result, document);
    const std::wstring output = (dialog.Flags & PD_PRINTTOFILE) != 0 ? L"FILE:" : L"";
    const auto sequence = PrintedSequence(document.pages.size(), spans, copies.count, copies.collated);
    if (sequence.empty()) return NoPagesInRange(document.pages.size());
    return PrintJob(dialog.hDC, document, fonts, sequence, title, output);
}
