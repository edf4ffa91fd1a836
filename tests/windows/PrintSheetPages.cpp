// The sheet of the Q = 0.2 design as the Windows program prints it, through the backend's own printing code: to
// a printer of Wine's PostScript driver whose output goes to a file, or painted on a bitmap in memory at a given
// density; and the same sheet as the program saves it, for the comparison with a PDF reader's rendering.
// Usage: print-sheet-pages pdf OUT.pdf
//        print-sheet-pages bitmap DPI PREFIX            (PREFIX-N.ppm for every page N from 1)
//        print-sheet-pages add-printer DESCRIPTION.ppd PORT   (the test printer, its port FILE: or a file's name)
//        print-sheet-pages printer OUT.ps FIRST LAST COPIES COLLATED   (on the test printer, into OUT.ps)
// The fonts are those the program finds (VELTRUM_BODY_FONT and VELTRUM_HEADING_FONT name them in a test).

#include "SystemApi.h"

#include <winspool.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "DesignCalculation.h"
#include "GdiPagePainter.h"
#include "GdiPrintJob.h"
#include "PdfOutput.h"
#include "PrintSequence.h"
#include "PrintedFonts.h"
#include "SheetContents.h"
#include "Win32Text.h"

namespace {

constexpr wchar_t kPrinter[] = L"Veltrum test PostScript";

CalculationSheetContents Flow02Sheet() {
    ScreenDesign design;
    design.m_flow = 0.2;
    CalculateDesign(design);
    SheetTitleBlock titleBlock;
    titleBlock.project = "某污水处理厂";
    return MakeCalculationSheet(design, titleBlock, "2026-12-17");
}

int Fail(const std::string& why) {
    std::cerr << "print-sheet-pages: " << why << "\n";
    return 1;
}

// Every page painted on a white bitmap of A4 at `dpi`, written as binary PPM.
int PaintBitmaps(const PageDocument& document, const PrintFonts& fonts, int dpi, const std::wstring& prefix) {
    GdiPagePainter painter(fonts);
    if (painter.Failure()) return Fail(*painter.Failure());
    // As poppler sizes its renderings: whole pixels, rounded up.
    const int width = static_cast<int>(std::ceil(document.pageWidth / 72 * dpi));
    const int height = static_cast<int>(std::ceil(document.pageHeight / 72 * dpi));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    for (std::size_t page = 0; page < document.pages.size(); ++page) {
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (dc == nullptr || bitmap == nullptr) return Fail("no bitmap");
        HGDIOBJ old = SelectObject(dc, bitmap);
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (const auto failure = painter.Paint(dc, document.pages[page], DeviceFrame{dpi / 72.0, dpi / 72.0}))
            return Fail(*failure);
        GdiFlush();
        std::ofstream out(std::filesystem::path(prefix + L"-" + std::to_wstring(page + 1) + L".ppm"),
                          std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        const auto* pixels = static_cast<const unsigned char*>(bits);
        for (std::size_t at = 0; at < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++at) {
            const unsigned char rgb[3] = {pixels[4 * at + 2], pixels[4 * at + 1], pixels[4 * at]};
            out.write(reinterpret_cast<const char*>(rgb), 3);
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        if (!out) return Fail("cannot write the page image");
    }
    return 0;
}

// The printer's description for Wine's PostScript driver: A4 paper, colour, TrueType fonts sent as Type 42.
constexpr char kPrinterDescription[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VELTRUM.PPD"
*Manufacturer: "Veltrum"
*Product: "(Veltrum test PostScript)"
*ModelName: "Veltrum test PostScript"
*NickName: "Veltrum test PostScript"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*TTRasterizer: Type42
*DefaultResolution: 600dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

// A PostScript printer on Wine's driver printing to `port`, with a driver of its own that reads the description
// written at `description` (a Windows path: the spooler copies it into its drivers' folder by the name after the
// last backslash).
int AddPostScriptPrinter(std::wstring description, const std::wstring& port) {
    std::replace(description.begin(), description.end(), L'/', L'\\');
    {
        std::ofstream out(std::filesystem::path(description), std::ios::binary);
        out << kPrinterDescription;
        if (!out) return Fail("cannot write the printer's description");
    }
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<wchar_t*>(kPrinter);
    driver.pEnvironment = const_cast<wchar_t*>(L"Windows x64");
    driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
    driver.pDataFile = const_cast<wchar_t*>(description.c_str());
    driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
    driver.pDefaultDataType = const_cast<wchar_t*>(L"RAW");
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                             APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY)) {
        return Fail("AddPrinterDriverExW failed, error " + std::to_string(GetLastError()));
    }
    PRINTER_INFO_2W info{};
    info.pPrinterName = const_cast<wchar_t*>(kPrinter);
    info.pPortName = const_cast<wchar_t*>(port.c_str());
    info.pDriverName = const_cast<wchar_t*>(kPrinter);
    info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
    info.pDatatype = const_cast<wchar_t*>(L"RAW");
    HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (added == nullptr) return Fail("AddPrinterW failed, error " + std::to_string(GetLastError()));
    ClosePrinter(added);
    SetDefaultPrinterW(kPrinter);
    return 0;
}

int PrintToFile(const PageDocument& document, const PrintFonts& fonts, const std::wstring& output,
                std::vector<PageSpan> spans, int copies, bool collated) {
    HDC dc = CreateDCW(L"WINSPOOL", kPrinter, nullptr, nullptr);
    if (dc == nullptr) return Fail("CreateDCW of the printer failed, error " + std::to_string(GetLastError()));
    const auto failure =
        PrintJob(dc, document, fonts, PrintedSequence(document.pages.size(), spans, copies, collated),
                 "格栅设计计算书", output);
    DeleteDC(dc);
    if (failure) return Fail(*failure);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() < 2)
        return Fail(
            "usage: pdf OUT | bitmap DPI PREFIX | add-printer PPD PORT | printer OUT FIRST LAST COPIES COLLATED");
    if (args[0] == L"add-printer" && args.size() == 3) return AddPostScriptPrinter(args[1], args[2]);
    const auto fonts = LoadPdfFonts();
    if (const auto* reason = std::get_if<std::string>(&fonts)) return Fail(*reason);
    const DocumentFonts& loaded = std::get<DocumentFonts>(fonts);
    const CalculationSheetContents sheet = Flow02Sheet();
    if (args[0] == L"pdf") {
        std::ofstream out(std::filesystem::path(args[1]), std::ios::binary);
        out << SheetPdf(sheet, sheet.titleBlock, loaded);
        return out ? 0 : Fail("cannot write the PDF");
    }
    const PageDocument document = SheetPageDocument(sheet, sheet.titleBlock, loaded);
    const PrintFonts printed = PrintFontsOf(loaded);
    if (args[0] == L"bitmap" && args.size() == 3)
        return PaintBitmaps(document, printed, std::stoi(args[1]), args[2]);
    if (args[0] == L"printer" && args.size() == 6) {
        std::vector<PageSpan> spans;
        if (std::stoi(args[2]) > 0)
            spans.push_back(
                {static_cast<std::size_t>(std::stoi(args[2])), static_cast<std::size_t>(std::stoi(args[3]))});
        return PrintToFile(document, printed, args[1], spans, std::stoi(args[4]), args[5] == L"1");
    }
    return Fail("unknown command");
}
