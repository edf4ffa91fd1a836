#include "SheetDocx.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "DocumentTime.h"
#include "SheetPages.h"
#include "SheetStyles.h"
#include "ZipArchive.h"

namespace {

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPictureName = "word/media/drawing.emf";

// The package's parts in the archive's order, with their content types.
struct DocxPart {
    const char* name;
    const char* contentType;
};
constexpr DocxPart kParts[] = {
    {"word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
    {"word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
    {"word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
    {"word/header1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"},
    {"word/footer1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"},
    {"docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
    {"docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
};

// The document's relationships: its id, its type under the relationships' namespace, its target.
struct DocxRelationship {
    const char* id;
    const char* type;
    const char* target;
};
constexpr DocxRelationship kDocumentRelationships[] = {
    {"rIdStyles", "/styles", "styles.xml"},        {"rIdSettings", "/settings", "settings.xml"},
    {"rIdHeader", "/header", "header1.xml"},       {"rIdFooter", "/footer", "footer1.xml"},
    {"rIdDrawing", "/image", "media/drawing.emf"},
};

long Twips(double millimetres) {
    return std::lround(millimetres / 25.4 * 1440);
}

// Word's lengths from points: twentieths of a point (spaces and indents) and halves (font sizes).
long Twentieths(double points) {
    return std::lround(points * 20);
}

long Halves(double points) {
    return std::lround(points * 2);
}

long Emus(double millimetres) {
    return std::lround(millimetres * 36000);
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + XmlEscaped(value) + "\"";
}

std::string Run(const std::string& text) {
    return "<w:r><w:t xml:space=\"preserve\">" + XmlEscaped(text) + "</w:t></w:r>";
}

std::string Fonts(SheetFace face) {
    const std::string f = SheetFaceName(face);
    return "<w:rFonts w:ascii=\"" + f + "\" w:hAnsi=\"" + f + "\" w:eastAsia=\"" + f + "\" w:cs=\"" + f + "\"/>";
}

// An exponent as a superscript run; a radical as the equation Word sets, its radicand's text as normal text in
// the line's own face.
std::string FormulaRuns(const SheetLine& line) {
    std::string xml;
    for (const SheetRun& run : line) {
        switch (run.kind) {
            case SheetRun::Kind::Plain:
                xml += Run(run.text);
                break;
            case SheetRun::Kind::Exponent:
                xml += "<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:t xml:space=\"preserve\">" +
                       XmlEscaped(run.text) + "</w:t></w:r>";
                break;
            case SheetRun::Kind::Radical:
                xml +=
                    "<m:oMath><m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e><m:r><m:rPr><m:nor/>"
                    "</m:rPr><w:rPr>" +
                    Fonts(SheetStyleOf(SheetStyleKind::StepLine).face) + "</w:rPr><m:t>" + XmlEscaped(run.text) +
                    "</m:t></m:r></m:e></m:rad></m:oMath>";
                break;
        }
    }
    return xml;
}

std::string Paragraph(const char* style, const std::string& text, const char* justification = nullptr) {
    std::string xml = "<w:p><w:pPr><w:pStyle w:val=\"" + std::string(style) + "\"/>";
    if (justification) xml += "<w:jc w:val=\"" + std::string(justification) + "\"/>";
    xml += "</w:pPr>";
    if (!text.empty()) xml += Run(text);
    return xml + "</w:p>";
}

const char* Justification(CellAlign align) {
    switch (align) {
        case CellAlign::Centre:
            return "center";
        case CellAlign::Right:
            return "right";
        case CellAlign::Left:
            break;
    }
    return "left";
}

std::string Cell(const std::string& text, long width, bool names, const char* justification) {
    std::string xml = "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) + "\" w:type=\"dxa\"/>";
    if (names) xml += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"EEEEEE\"/>";
    // A name and its value on one height, whatever their faces' ascents.
    xml += "<w:vAlign w:val=\"center\"/></w:tcPr>" +
           Paragraph(names ? "TableHeading" : "TableText", text, justification) + "</w:tc>";
    return xml;
}

std::string Table(const SheetTable& table) {
    const std::vector<double> shares = ColumnShares(table);
    const long textWidth = Twips(SheetOfficePage().textWidth);
    std::vector<long> widths;
    for (double share : shares) widths.push_back(std::lround(share * static_cast<double>(textWidth)));
    const auto alignOf = [&table](std::size_t column) {
        return column < table.align.size() ? table.align[column] : CellAlign::Left;
    };
    std::string xml = "<w:tbl><w:tblPr><w:tblStyle w:val=\"SheetTable\"/><w:tblW w:w=\"" +
                      std::to_string(textWidth) + "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr>";
    xml += "<w:tblGrid>";
    for (long width : widths) xml += "<w:gridCol w:w=\"" + std::to_string(width) + "\"/>";
    xml += "</w:tblGrid>";
    if (!table.header.empty()) {
        // The header row stands again at the top of every page the table goes on to.
        xml += "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>";
        for (std::size_t c = 0; c < widths.size(); ++c)
            xml += Cell(c < table.header.size() ? table.header[c] : "", widths[c], true, "center");
        xml += "</w:tr>";
    }
    for (const auto& row : table.rows) {
        xml += "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const bool names = table.headerColumn && c % 2 == 0;
            xml += Cell(c < row.size() ? row[c] : "", widths[c], names, Justification(alignOf(c)));
        }
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

std::string Picture(const SheetPicture& picture, const OfficePicture& file) {
    const double height = PictureHeightAtTextWidth(file);
    if (!picture.missing.empty() || file.bytes.empty() || !(height > 0))
        return Paragraph("Caption", picture.missing);
    const std::string cx = std::to_string(Emus(SheetOfficePage().textWidth));
    const std::string cy = std::to_string(Emus(height));
    return "<w:p><w:pPr><w:pStyle w:val=\"Picture\"/></w:pPr><w:r><w:drawing>"
           "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" +
           cx + "\" cy=\"" + cy + "\"/><wp:docPr id=\"1\" name=\"drawing\"" + Attribute("descr", picture.caption) +
           "/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
           "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"1\" name=\"drawing.emf\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip r:embed=\"rIdDrawing\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
           cx + "\" cy=\"" + cy +
           "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
           "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

std::string DocumentXml(const SheetDocument& sheet, const OfficeSheetFacts& facts) {
    const OfficePage page = SheetOfficePage();
    std::string xml = kXmlDeclaration;
    xml += "<w:document xmlns:w=\"" + std::string(kMain) + "\" xmlns:r=\"" + kRelationships +
           "\" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
           " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><w:body>";
    xml += Paragraph("Title", sheet.title);
    for (const SheetBlock& block : sheet.blocks) {
        switch (block.kind) {
            case SheetBlock::Kind::Heading:
                xml += Paragraph("Heading1", block.text);
                break;
            case SheetBlock::Kind::Paragraph:
                xml += Paragraph("Normal", block.text);
                break;
            case SheetBlock::Kind::Table:
                xml += Table(block.table);
                // Two tables in a row would merge into one: a paragraph between them keeps them apart.
                xml += Paragraph("TableAfter", "");
                break;
            case SheetBlock::Kind::Step:
                xml += Paragraph("Heading2", block.text);
                for (const SheetLine& line : block.lines) {
                    xml += "<w:p><w:pPr><w:pStyle w:val=\"Formula\"/></w:pPr>" + FormulaRuns(line) + "</w:p>";
                }
                break;
            case SheetBlock::Kind::Picture:
                xml += Picture(block.picture, facts.picture);
                xml += Paragraph("Caption", block.picture.caption);
                break;
        }
    }
    xml +=
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/>"
        "<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/><w:pgSz w:w=\"" +
        std::to_string(Twips(page.width)) + "\" w:h=\"" + std::to_string(Twips(page.height)) +
        "\"/><w:pgMar w:top=\"" + std::to_string(Twips(page.top)) + "\" w:right=\"" +
        std::to_string(Twips(page.right)) + "\" w:bottom=\"" + std::to_string(Twips(page.bottom)) +
        "\" w:left=\"" + std::to_string(Twips(page.left)) + "\" w:header=\"" +
        std::to_string(Twips(page.headerFooterEdge)) + "\" w:footer=\"" +
        std::to_string(Twips(page.headerFooterEdge)) + "\" w:gutter=\"0\"/></w:sectPr>";
    return xml + "</w:body></w:document>";
}

std::string Size(double points) {
    const std::string size = std::to_string(Halves(points));
    return "<w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/>";
}

// Where a paragraph style's space comes from.
enum class DocxSpacing : std::uint8_t {
    OfItsKind,  // its kind's, where it differs from the style it is based on
    // Normal's, 3 pt after, which Word's caption, header and footer have always had where the PDF's and the
    // OpenDocument text's have none.
    OfNormal,
    // None, and a line as high as the table's space after: the empty paragraph that parts a table from the next
    // (the table's space before is the space after the paragraph before it).
    AfterTable,
};

// One paragraph style: its id and name, what it is based on, the kind of block it sets, its outline level.
struct DocxStyle {
    const char* id;
    const char* name;
    const char* basedOn;  // none: Normal, on the document's defaults
    SheetStyleKind kind;
    int outlineLevel;  // -1: not a heading
    DocxSpacing spacing;
};

constexpr DocxStyle kStyles[] = {
    {"Normal", "Normal", nullptr, SheetStyleKind::Body, -1, DocxSpacing::OfItsKind},
    {"Title", "Title", "Normal", SheetStyleKind::Title, -1, DocxSpacing::OfItsKind},
    {"Heading1", "heading 1", "Normal", SheetStyleKind::Heading, 0, DocxSpacing::OfItsKind},
    {"Heading2", "heading 2", "Normal", SheetStyleKind::StepTitle, 1, DocxSpacing::OfItsKind},
    {"Formula", "Formula", "Normal", SheetStyleKind::StepLine, -1, DocxSpacing::OfItsKind},
    {"Picture", "Picture", "Normal", SheetStyleKind::Picture, -1, DocxSpacing::OfItsKind},
    {"Caption", "caption", "Normal", SheetStyleKind::Caption, -1, DocxSpacing::OfNormal},
    {"TableText", "Table Text", "Normal", SheetStyleKind::Cell, -1, DocxSpacing::OfItsKind},
    {"TableHeading", "Table Heading", "TableText", SheetStyleKind::NameCell, -1, DocxSpacing::OfItsKind},
    {"TableAfter", "Table After", "Normal", SheetStyleKind::Table, -1, DocxSpacing::AfterTable},
    {"Header", "header", "Normal", SheetStyleKind::RunningHeader, -1, DocxSpacing::OfNormal},
    {"Footer", "footer", "Normal", SheetStyleKind::RunningFooter, -1, DocxSpacing::OfNormal},
};

// The style a style is based on, as far as it matters here; Normal's base, the document's defaults, has the
// body's face and size and no space.
SheetStyle BaseOf(const DocxStyle& style) {
    if (style.basedOn) {
        for (const DocxStyle& base : kStyles) {
            if (std::string_view(base.id) == style.basedOn) return SheetStyleOf(base.kind);
        }
    }
    SheetStyle defaults = SheetStyleOf(SheetStyleKind::Body);
    defaults.before = defaults.after = defaults.indent = 0;
    return defaults;
}

std::string ParagraphProperties(const DocxStyle& docx, const SheetStyle& base) {
    const SheetStyle& style = SheetStyleOf(docx.kind);
    std::string xml;
    if (style.keepWithNext) xml += "<w:keepNext/>";
    if (docx.kind == SheetStyleKind::RunningHeader) {
        // 工程名称 at the left, the title at a tab at the right margin, a rule under them.
        xml += "<w:tabs><w:tab w:val=\"right\" w:pos=\"" + std::to_string(Twips(SheetOfficePage().textWidth)) +
               "\"/></w:tabs><w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"1\" "
               "w:color=\"000000\"/></w:pBdr>";
    }
    if (style.centred) xml += "<w:jc w:val=\"center\"/>";
    std::string spacing;
    if (docx.spacing == DocxSpacing::OfItsKind) {
        if (style.before != base.before)
            spacing += " w:before=\"" + std::to_string(Twentieths(style.before)) + "\"";
        if (style.after != base.after) spacing += " w:after=\"" + std::to_string(Twentieths(style.after)) + "\"";
    } else if (docx.spacing == DocxSpacing::AfterTable) {
        spacing = " w:after=\"0\" w:line=\"" + std::to_string(Twentieths(style.after)) + "\" w:lineRule=\"exact\"";
    }
    if (!spacing.empty()) xml += "<w:spacing" + spacing + "/>";
    if (style.indent != base.indent) xml += "<w:ind w:left=\"" + std::to_string(Twentieths(style.indent)) + "\"/>";
    if (docx.outlineLevel >= 0) xml += "<w:outlineLvl w:val=\"" + std::to_string(docx.outlineLevel) + "\"/>";
    return xml;
}

std::string StylesXml() {
    const SheetStyle& body = SheetStyleOf(SheetStyleKind::Body);
    std::string xml = kXmlDeclaration;
    xml += "<w:styles xmlns:w=\"" + std::string(kMain) + "\"><w:docDefaults><w:rPrDefault><w:rPr>" +
           Fonts(body.face) + Size(body.size) +
           "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
           "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" "
           "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>";
    for (const DocxStyle& s : kStyles) {
        const SheetStyle base = BaseOf(s);
        const SheetStyle& style = SheetStyleOf(s.kind);
        xml += "<w:style w:type=\"paragraph\" w:styleId=\"" + std::string(s.id) + "\"";
        if (!s.basedOn) xml += " w:default=\"1\"";
        xml += "><w:name w:val=\"" + std::string(s.name) + "\"/>";
        if (s.basedOn) xml += "<w:basedOn w:val=\"" + std::string(s.basedOn) + "\"/><w:next w:val=\"Normal\"/>";
        xml += "<w:qFormat/><w:pPr>" + ParagraphProperties(s, base) + "</w:pPr><w:rPr>";
        if (style.face != base.face) xml += Fonts(style.face);
        if (style.size != base.size) xml += Size(style.size);
        xml += "</w:rPr></w:style>";
    }
    // The tables' borders: single lines of half a point round and between every cell.
    xml +=
        "<w:style w:type=\"table\" w:styleId=\"SheetTable\"><w:name w:val=\"Sheet "
        "Table\"/><w:tblPr><w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += "<w:" + std::string(side) + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    xml +=
        "</w:tblBorders><w:tblCellMar><w:top w:w=\"40\" w:type=\"dxa\"/><w:left w:w=\"80\" w:type=\"dxa\"/>"
        "<w:bottom w:w=\"40\" w:type=\"dxa\"/><w:right w:w=\"80\" "
        "w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>";
    return xml + "</w:styles>";
}

std::string SettingsXml() {
    return std::string(kXmlDeclaration) + "<w:settings xmlns:w=\"" + kMain +
           "\"><w:defaultTabStop w:val=\"420\"/><w:characterSpacingControl w:val=\"compressPunctuation\"/>"
           "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
           "w:uri=\"http://schemas.microsoft.com/office/word\" "
           "w:val=\"15\"/></w:compat></w:settings>";
}

std::string HeaderXml(const SheetDocument& sheet, const OfficeSheetFacts& facts) {
    std::string xml = std::string(kXmlDeclaration) + "<w:hdr xmlns:w=\"" + kMain +
                      "\"><w:p><w:pPr><w:pStyle w:val=\"Header\"/></w:pPr>";
    if (!facts.titleBlock.project.empty()) xml += Run(facts.titleBlock.project);
    xml += "<w:r><w:tab/></w:r>" + Run(sheet.title) + "</w:p></w:hdr>";
    return xml;
}

// A field that Word and LibreOffice work out as they lay out the pages; `shown` stands until they do.
std::string Field(const char* instruction, const char* shown) {
    return "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> " +
           std::string(instruction) + " </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" +
           "<w:r><w:t>" + shown + "</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

std::string FooterXml() {
    const FooterPieces pieces = SheetFooterPieces();
    return std::string(kXmlDeclaration) + "<w:ftr xmlns:w=\"" + kMain +
           "\"><w:p><w:pPr><w:pStyle w:val=\"Footer\"/></w:pPr>" + Run(pieces.beforePage) + Field("PAGE", "1") +
           Run(pieces.beforeCount) + Field("NUMPAGES", "1") + Run(pieces.afterCount) + "</w:p></w:ftr>";
}

std::string CoreXml(const SheetDocument& sheet, const OfficeSheetFacts& facts) {
    const PageDocumentInfo info = DocumentInfoOf(sheet.title, facts.titleBlock, facts.creator);
    const std::string time = IsoDateTimeText(facts.time);
    return std::string(kXmlDeclaration) +
           "<cp:coreProperties "
           "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\""
           " xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\""
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>" +
           XmlEscaped(info.title) + "</dc:title><dc:subject>" + XmlEscaped(info.subject) +
           "</dc:subject><dc:creator>" + XmlEscaped(info.author) +
           "</dc:creator><dcterms:created xsi:type=\"dcterms:W3CDTF\">" + time +
           "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + time +
           "</dcterms:modified></cp:coreProperties>";
}

std::string AppXml(const OfficeSheetFacts& facts) {
    return std::string(kXmlDeclaration) +
           "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
           "<Application>" +
           XmlEscaped(facts.creator) + "</Application></Properties>";
}

std::string ContentTypesXml() {
    std::string xml =
        std::string(kXmlDeclaration) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"emf\" ContentType=\"image/x-emf\"/>";
    for (const DocxPart& part : kParts)
        xml += "<Override PartName=\"/" + std::string(part.name) + "\" ContentType=\"" + part.contentType + "\"/>";
    return xml + "</Types>";
}

std::string PackageRelationshipsXml() {
    return std::string(kXmlDeclaration) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"" +
           kRelationships +
           "/officeDocument\" Target=\"word/document.xml\"/>"
           "<Relationship Id=\"rId2\" "
           "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
           "core-properties\" Target=\"docProps/core.xml\"/>"
           "<Relationship Id=\"rId3\" Type=\"" +
           kRelationships +
           "/extended-properties\" Target=\"docProps/app.xml\"/>"
           "</Relationships>";
}

std::string DocumentRelationshipsXml(bool withPicture) {
    std::string xml = std::string(kXmlDeclaration) +
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const DocxRelationship& r : kDocumentRelationships) {
        if (!withPicture && std::string(r.type) == "/image") continue;
        xml += "<Relationship Id=\"" + std::string(r.id) + "\" Type=\"" + kRelationships + r.type +
               "\" Target=\"" + r.target + "\"/>";
    }
    return xml + "</Relationships>";
}

}  // namespace

std::string WriteSheetDocx(const SheetDocument& sheet, const OfficeSheetFacts& facts) {
    const bool withPicture = !facts.picture.bytes.empty();
    const std::string parts[] = {
        DocumentXml(sheet, facts), StylesXml(),  SettingsXml(), HeaderXml(sheet, facts), FooterXml(),
        CoreXml(sheet, facts),     AppXml(facts)};
    static_assert(std::size(parts) == std::size(kParts));
    ZipArchive zip(facts.time);
    zip.Add("[Content_Types].xml", ContentTypesXml());
    zip.Add("_rels/.rels", PackageRelationshipsXml());
    zip.Add("word/_rels/document.xml.rels", DocumentRelationshipsXml(withPicture));
    for (std::size_t i = 0; i < std::size(kParts); ++i) zip.Add(kParts[i].name, parts[i]);
    if (withPicture) zip.Add(kPictureName, facts.picture.bytes);
    return zip.Bytes();
}
