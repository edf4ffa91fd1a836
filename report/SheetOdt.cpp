#include "SheetOdt.h"

#include <charconv>

#include "DocumentTime.h"
#include "ExponentSetting.h"
#include "SheetPages.h"
#include "SheetStyles.h"
#include "ZipArchive.h"

namespace {

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr const char* kMimeType = "application/vnd.oasis.opendocument.text";
constexpr const char* kPictureName = "Pictures/drawing.svg";

// The namespaces every part declares.
constexpr const char* kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " office:version=\"1.3\"";

// A number as ODF's lengths write it, independent of the C locale.
std::string Fixed(double value, int decimals) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : "0";
}

std::string Length(double millimetres, int decimals = 2) {
    return Fixed(millimetres, decimals) + "mm";
}

// A space or an indent of the style table, pt, as a length.
std::string SpaceLength(double points, int decimals = 2) {
    return Length(points / kPointsPerMillimetre, decimals);
}

std::string Paragraph(const char* style, const std::string& text) {
    return "<text:p text:style-name=\"" + std::string(style) + "\">" + XmlEscaped(text) + "</text:p>";
}

// An exponent and a radicand as spans of their text styles (the automatic styles "Exponent" and "Radicand").
std::string FormulaParagraph(const SheetLine& line) {
    std::string xml = "<text:p text:style-name=\"Formula\">";
    for (const SheetRun& run : line) {
        switch (run.kind) {
            case SheetRun::Kind::Plain:
                xml += XmlEscaped(run.text);
                break;
            case SheetRun::Kind::Exponent:
                xml += "<text:span text:style-name=\"Exponent\">" + XmlEscaped(run.text) + "</text:span>";
                break;
            case SheetRun::Kind::Radical:
                xml += "√<text:span text:style-name=\"Radicand\">" + XmlEscaped(run.text) + "</text:span>";
                break;
        }
    }
    return xml + "</text:p>";
}

std::string Heading(const char* style, int level, const std::string& text) {
    return "<text:h text:style-name=\"" + std::string(style) + "\" text:outline-level=\"" + std::to_string(level) +
           "\">" + XmlEscaped(text) + "</text:h>";
}

// A cell's paragraph style: the body or the Hei face (a header cell, a title block's name), and its alignment.
std::string CellStyle(bool names, CellAlign align) {
    const char* side = align == CellAlign::Centre ? "Centre" : align == CellAlign::Right ? "Right" : "Left";
    return std::string(names ? "CellName" : "CellText") + side;
}

std::string Cell(const std::string& text, bool names, CellAlign align) {
    return "<table:table-cell table:style-name=\"" + std::string(names ? "NameCell" : "TextCell") +
           "\" office:value-type=\"string\">" + Paragraph(CellStyle(names, align).c_str(), text) +
           "</table:table-cell>";
}

std::string Table(const SheetTable& table, int number, std::string& automaticStyles) {
    const std::string name = "Table" + std::to_string(number);
    const double textWidth = SheetOfficePage().textWidth;
    // The space round a table, to a tenth of a millimetre.
    const SheetStyle& space = SheetStyleOf(SheetStyleKind::Table);
    automaticStyles += "<style:style style:name=\"" + name +
                       "\" style:family=\"table\"><style:table-properties style:width=\"" + Length(textWidth) +
                       "\" table:align=\"margins\" fo:margin-top=\"" + SpaceLength(space.before, 1) +
                       "\" fo:margin-bottom=\"" + SpaceLength(space.after, 1) + "\"/></style:style>";
    const std::vector<double> shares = ColumnShares(table);
    std::string xml = "<table:table table:name=\"" + name + "\" table:style-name=\"" + name + "\">";
    for (std::size_t c = 0; c < shares.size(); ++c) {
        const std::string column = name + "." + std::to_string(c + 1);
        automaticStyles +=
            "<style:style style:name=\"" + column +
            "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
            Length(shares[c] * textWidth) + "\"/></style:style>";
        xml += "<table:table-column table:style-name=\"" + column + "\"/>";
    }
    const auto alignOf = [&table](std::size_t column) {
        return column < table.align.size() ? table.align[column] : CellAlign::Left;
    };
    if (!table.header.empty()) {
        // The header row stands again at the top of every page the table goes on to.
        xml += "<table:table-header-rows><table:table-row>";
        for (std::size_t c = 0; c < shares.size(); ++c)
            xml += Cell(c < table.header.size() ? table.header[c] : "", true, CellAlign::Centre);
        xml += "</table:table-row></table:table-header-rows>";
    }
    for (const auto& row : table.rows) {
        xml += "<table:table-row table:style-name=\"Row\">";
        for (std::size_t c = 0; c < shares.size(); ++c)
            xml += Cell(c < row.size() ? row[c] : "", table.headerColumn && c % 2 == 0, alignOf(c));
        xml += "</table:table-row>";
    }
    return xml + "</table:table>";
}

std::string Picture(const SheetPicture& picture, const OfficePicture& file) {
    const double height = PictureHeightAtTextWidth(file);
    if (!picture.missing.empty() || file.bytes.empty() || !(height > 0))
        return Paragraph("Caption", picture.missing);
    return "<text:p text:style-name=\"Picture\"><draw:frame draw:name=\"drawing\" text:anchor-type=\"as-char\" "
           "svg:width=\"" +
           Length(SheetOfficePage().textWidth) + "\" svg:height=\"" + Length(height) +
           "\" draw:z-index=\"0\"><draw:image xlink:href=\"" + kPictureName +
           "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\" "
           "draw:mime-type=\"image/svg+xml\"/>"
           "<svg:desc>" +
           XmlEscaped(picture.caption) + "</svg:desc></draw:frame></text:p>";
}

std::string ContentXml(const SheetDocument& sheet, const OfficeSheetFacts& facts) {
    std::string automaticStyles;
    std::string body = Paragraph("Title", sheet.title);
    int tables = 0;
    for (const SheetBlock& block : sheet.blocks) {
        switch (block.kind) {
            case SheetBlock::Kind::Heading:
                body += Heading("Heading_20_1", 1, block.text);
                break;
            case SheetBlock::Kind::Paragraph:
                body += Paragraph("Text_20_body", block.text);
                break;
            case SheetBlock::Kind::Table:
                body += Table(block.table, ++tables, automaticStyles);
                break;
            case SheetBlock::Kind::Step:
                body += Heading("Heading_20_2", 2, block.text);
                for (const SheetLine& line : block.lines) body += FormulaParagraph(line);
                break;
            case SheetBlock::Kind::Picture:
                body += Picture(block.picture, facts.picture);
                body += Paragraph("Caption", block.picture.caption);
                break;
        }
    }
    // The cells: borders of half a point all round, a grey ground under the names, the text in the middle of the
    // row's height; rows that never split.
    automaticStyles +=
        "<style:style style:name=\"Row\" style:family=\"table-row\"><style:table-row-properties "
        "fo:keep-together=\"always\"/></style:style>"
        "<style:style style:name=\"TextCell\" style:family=\"table-cell\"><style:table-cell-properties "
        "style:vertical-align=\"middle\" fo:border=\"0.5pt solid #000000\" fo:padding=\"0.7mm\"/></style:style>"
        "<style:style style:name=\"NameCell\" style:family=\"table-cell\"><style:table-cell-properties "
        "style:vertical-align=\"middle\" fo:border=\"0.5pt solid #000000\" fo:padding=\"0.7mm\" "
        "fo:background-color=\"#EEEEEE\"/></style:style>";
    // An exponent raised and smaller as the PDF's pages set it; a radicand under a line, the radical's bar.
    automaticStyles +=
        "<style:style style:name=\"Exponent\" style:family=\"text\"><style:text-properties "
        "style:text-position=\"" +
        Fixed(kExponentRise * 100, 1) + "% " + Fixed(kExponentScale * 100, 0) +
        "%\"/></style:style>"
        "<style:style style:name=\"Radicand\" style:family=\"text\"><style:text-properties "
        "style:text-overline-style=\"solid\" style:text-overline-width=\"auto\" "
        "style:text-overline-color=\"font-color\"/></style:style>";
    for (bool names : {false, true}) {
        for (CellAlign align : {CellAlign::Left, CellAlign::Centre, CellAlign::Right}) {
            const char* side = align == CellAlign::Centre ? "center" : align == CellAlign::Right ? "end" : "start";
            automaticStyles += "<style:style style:name=\"" + CellStyle(names, align) +
                               "\" style:family=\"paragraph\" style:parent-style-name=\"" +
                               (names ? "Table_20_Heading" : "Table_20_Contents") +
                               "\"><style:paragraph-properties fo:text-align=\"" + side + "\"/></style:style>";
        }
    }
    return std::string(kXmlDeclaration) + "<office:document-content" + kNamespaces + "><office:automatic-styles>" +
           automaticStyles + "</office:automatic-styles><office:body><office:text>" + body +
           "</office:text></office:body></office:document-content>";
}

std::string FontFaces() {
    std::string xml = "<office:font-face-decls>";
    for (SheetFace face : {SheetFace::Song, SheetFace::Hei}) {
        const std::string name = SheetFaceName(face);
        xml += "<style:font-face style:name=\"" + name + "\" svg:font-family=\"" + name +
               "\" style:font-family-generic=\"" + (face == SheetFace::Song ? "roman" : "swiss") +
               "\" style:font-pitch=\"variable\"/>";
    }
    return xml + "</office:font-face-decls>";
}

// The text properties of a face and size, for the Western and the Asian script alike.
std::string TextProperties(const SheetStyle& style) {
    const std::string size = Fixed(style.size, 1) + "pt";
    const std::string f = SheetFaceName(style.face);
    return "<style:text-properties style:font-name=\"" + f + "\" style:font-name-asian=\"" + f +
           "\" style:font-name-complex=\"" + f + "\" fo:font-size=\"" + size + "\" style:font-size-asian=\"" +
           size + "\" style:font-size-complex=\"" + size + "\"/>";
}

// A style's paragraph properties, as attributes, from its kind's style.
std::string ParagraphAttributes(const SheetStyle& style) {
    std::string attributes;
    if (style.centred) attributes += " fo:text-align=\"center\"";
    if (style.indent > 0) attributes += " fo:margin-left=\"" + SpaceLength(style.indent) + "\"";
    if (style.before > 0) attributes += " fo:margin-top=\"" + SpaceLength(style.before) + "\"";
    if (style.after > 0) attributes += " fo:margin-bottom=\"" + SpaceLength(style.after) + "\"";
    if (style.keepWithNext) attributes += " fo:keep-with-next=\"always\"";
    return attributes;
}

// One paragraph style: its name, display name, parent, the kind of block it sets, its outline level.
struct OdtStyle {
    const char* name;
    const char* displayName;
    const char* parent;
    SheetStyleKind kind;
    int outlineLevel;  // 0: not a heading
};

// Standard, the others' base, has the body's face and size and no space of its own.
constexpr OdtStyle kStyles[] = {
    {"Standard", "Standard", nullptr, SheetStyleKind::Body, 0},
    {"Text_20_body", "Text body", "Standard", SheetStyleKind::Body, 0},
    {"Title", "Title", "Standard", SheetStyleKind::Title, 0},
    {"Heading_20_1", "Heading 1", "Standard", SheetStyleKind::Heading, 1},
    {"Heading_20_2", "Heading 2", "Standard", SheetStyleKind::StepTitle, 2},
    {"Formula", "Formula", "Standard", SheetStyleKind::StepLine, 0},
    {"Picture", "Picture", "Standard", SheetStyleKind::Picture, 0},
    {"Caption", "Caption", "Standard", SheetStyleKind::Caption, 0},
    {"Table_20_Contents", "Table Contents", "Standard", SheetStyleKind::Cell, 0},
    {"Table_20_Heading", "Table Heading", "Table_20_Contents", SheetStyleKind::NameCell, 0},
    {"Header", "Header", "Standard", SheetStyleKind::RunningHeader, 0},
    {"Footer", "Footer", "Standard", SheetStyleKind::RunningFooter, 0},
};

std::string StylesXml(const SheetDocument& sheet, const OfficeSheetFacts& facts) {
    const OfficePage page = SheetOfficePage();
    const std::string rightTab = "<style:tab-stops><style:tab-stop style:position=\"" + Length(page.textWidth) +
                                 "\" style:type=\"right\"/></style:tab-stops>";
    std::string xml = std::string(kXmlDeclaration) + "<office:document-styles" + kNamespaces + ">" + FontFaces();
    xml +=
        "<office:styles><style:default-style style:family=\"paragraph\"><style:paragraph-properties "
        "style:line-break=\"strict\"/><style:text-properties fo:language=\"zh\" fo:country=\"CN\" "
        "style:language-asian=\"zh\" style:country-asian=\"CN\"/></style:default-style>";
    for (const OdtStyle& s : kStyles) {
        const SheetStyle& style = SheetStyleOf(s.kind);
        xml += "<style:style style:name=\"" + std::string(s.name) + "\" style:display-name=\"" + s.displayName +
               "\" style:family=\"paragraph\"";
        if (s.parent) xml += " style:parent-style-name=\"" + std::string(s.parent) + "\"";
        if (s.outlineLevel > 0)
            xml += " style:default-outline-level=\"" + std::to_string(s.outlineLevel) + "\" style:class=\"text\"";
        xml += ">";
        const std::string attributes = s.parent ? ParagraphAttributes(style) : "";
        if (s.kind == SheetStyleKind::RunningHeader) {
            // 工程名称 at the left, the title at a tab at the right margin, a rule under them.
            xml += "<style:paragraph-properties" + attributes +
                   " fo:border-bottom=\"0.5pt solid #000000\" fo:padding-bottom=\"0.5mm\">" + rightTab +
                   "</style:paragraph-properties>";
        } else if (!attributes.empty()) {
            xml += "<style:paragraph-properties" + attributes + "/>";
        }
        xml += TextProperties(style) + "</style:style>";
    }
    xml += "</office:styles>";
    // The header and footer stand in the margins, 10 mm from the edge, so that the text has the PDF's margins.
    const double headerSpace = page.top - page.headerFooterEdge;
    const double footerSpace = page.bottom - page.headerFooterEdge;
    xml +=
        "<office:automatic-styles><style:page-layout style:name=\"A4\"><style:page-layout-properties "
        "fo:page-width=\"" +
        Length(page.width) + "\" fo:page-height=\"" + Length(page.height) +
        "\" style:print-orientation=\"portrait\" fo:margin-top=\"" + Length(page.headerFooterEdge) +
        "\" fo:margin-bottom=\"" + Length(page.headerFooterEdge) + "\" fo:margin-left=\"" + Length(page.left) +
        "\" fo:margin-right=\"" + Length(page.right) +
        "\"/><style:header-style><style:header-footer-properties fo:min-height=\"" + Length(headerSpace - 5) +
        "\" fo:margin-bottom=\"5.00mm\"/></style:header-style><style:footer-style>"
        "<style:header-footer-properties fo:min-height=\"" +
        Length(footerSpace - 5) +
        "\" fo:margin-top=\"5.00mm\"/></style:footer-style></style:page-layout></office:automatic-styles>";
    const FooterPieces pieces = SheetFooterPieces();
    xml +=
        "<office:master-styles><style:master-page style:name=\"Standard\" style:page-layout-name=\"A4\">"
        "<style:header><text:p text:style-name=\"Header\">" +
        XmlEscaped(facts.titleBlock.project) + "<text:tab/>" + XmlEscaped(sheet.title) +
        "</text:p></style:header><style:footer><text:p "
        "text:style-name=\"Footer\">" +
        XmlEscaped(pieces.beforePage) + "<text:page-number text:select-page=\"current\">1</text:page-number>" +
        XmlEscaped(pieces.beforeCount) + "<text:page-count>1</text:page-count>" + XmlEscaped(pieces.afterCount) +
        "</text:p></style:footer></style:master-page></office:master-styles>";
    return xml + "</office:document-styles>";
}

std::string MetaXml(const SheetDocument& sheet, const OfficeSheetFacts& facts) {
    const PageDocumentInfo info = DocumentInfoOf(sheet.title, facts.titleBlock, facts.creator);
    const std::string time = IsoDateTimeText(facts.time);
    return std::string(kXmlDeclaration) + "<office:document-meta" + kNamespaces +
           "><office:meta><meta:generator>" + XmlEscaped(info.creator) + "</meta:generator><dc:title>" +
           XmlEscaped(info.title) + "</dc:title><dc:subject>" + XmlEscaped(info.subject) +
           "</dc:subject><meta:initial-creator>" + XmlEscaped(info.author) +
           "</meta:initial-creator><dc:creator>" + XmlEscaped(info.author) + "</dc:creator><meta:creation-date>" +
           time + "</meta:creation-date><dc:date>" + time + "</dc:date></office:meta></office:document-meta>";
}

std::string ManifestXml(bool withPicture) {
    std::string xml =
        std::string(kXmlDeclaration) +
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.3\"><manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\" "
        "manifest:media-type=\"" +
        kMimeType + "\"/>";
    for (const char* part : {"content.xml", "styles.xml", "meta.xml"})
        xml += "<manifest:file-entry manifest:full-path=\"" + std::string(part) +
               "\" manifest:media-type=\"text/xml\"/>";
    if (withPicture)
        xml += "<manifest:file-entry manifest:full-path=\"" + std::string(kPictureName) +
               "\" manifest:media-type=\"image/svg+xml\"/>";
    return xml + "</manifest:manifest>";
}

}  // namespace

std::string WriteSheetOdt(const SheetDocument& sheet, const OfficeSheetFacts& facts) {
    const bool withPicture = !facts.picture.bytes.empty();
    ZipArchive zip(facts.time);
    // First and stored, so that a reader knows the file by its first bytes.
    zip.Add("mimetype", kMimeType, ZipMethod::Stored);
    zip.Add("META-INF/manifest.xml", ManifestXml(withPicture));
    zip.Add("content.xml", ContentXml(sheet, facts));
    zip.Add("styles.xml", StylesXml(sheet, facts));
    zip.Add("meta.xml", MetaXml(sheet, facts));
    if (withPicture) zip.Add(kPictureName, facts.picture.bytes);
    return zip.Bytes();
}
