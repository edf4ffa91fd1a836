#include "DxfWriter.h"

#include <cstdio>
#include <string_view>

#include "DrawingLayers.h"
#include "NumberText.h"

namespace {

// The text style of every text: SimSun, which every Chinese Windows has; a CAD program without it substitutes
// its own CJK font.
constexpr std::string_view kTextStyle = "宋体";
constexpr std::string_view kTextFont = "simsun.ttc";

// The dash pattern of the water layer on paper, mm: 6 drawn, 2 blank.
constexpr double kDash = 6.0;
constexpr double kBlank = 2.0;

class DxfStream {
  public:
    void Tag(int code, std::string_view value) {
        m_text += std::to_string(code);
        m_text += '\n';
        m_text += value;
        m_text += '\n';
    }
    void Tag(int code, int value) { Tag(code, std::to_string(value)); }
    void Number(int code, double value) { Tag(code, CoordinateText(value, 6)); }
    void Point(int code, double x, double y) {
        Number(code, x);
        Number(code + 10, y);
    }
    void Point3(int code, double x, double y) {
        Point(code, x, y);
        Number(code + 20, 0);
    }
    // A new object's handle, written with group code 5 (105 for a dimension style).
    unsigned Handle(int code = 5) {
        const unsigned handle = m_next++;
        Tag(code, Hex(handle));
        return handle;
    }
    unsigned Reserve() { return m_next++; }
    static std::string Hex(unsigned handle) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%X", handle);
        return buffer;
    }
    void Owner(unsigned handle) { Tag(330, Hex(handle)); }
    unsigned NextHandle() const { return m_next; }
    std::string& Text() { return m_text; }

  private:
    std::string m_text;
    unsigned m_next = 0x20;  // the first handles are reserved below
};

// Fixed handles of the tables, the blocks and the dictionaries that everything refers to.
enum Fixed : unsigned {
    kVportTable = 1,
    kLtypeTable,
    kLayerTable,
    kStyleTable,
    kViewTable,
    kUcsTable,
    kAppidTable,
    kDimstyleTable,
    kBlockRecordTable,
    kModelSpace,
    kPaperSpace,
    kRootDictionary,
    kGroupDictionary,
};

void BeginTable(DxfStream& dxf, std::string_view name, unsigned handle, int count) {
    dxf.Tag(0, "TABLE");
    dxf.Tag(2, name);
    dxf.Tag(5, DxfStream::Hex(handle));
    dxf.Owner(0);
    dxf.Tag(100, "AcDbSymbolTable");
    dxf.Tag(70, count);
}

void BeginRecord(DxfStream& dxf, std::string_view kind, unsigned table, std::string_view subclass) {
    dxf.Tag(0, kind);
    dxf.Handle();
    dxf.Owner(table);
    dxf.Tag(100, "AcDbSymbolTableRecord");
    dxf.Tag(100, subclass);
}

void WriteHeader(DxfStream& dxf, const DrawingModel& model, std::string& handseedAt) {
    const DrawingExtents& e = model.extents;
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "HEADER");
    dxf.Tag(9, "$ACADVER");
    dxf.Tag(1, "AC1021");
    dxf.Tag(9, "$DWGCODEPAGE");
    dxf.Tag(3, "ANSI_936");
    dxf.Tag(9, "$INSBASE");
    dxf.Point3(10, 0, 0);
    dxf.Tag(9, "$EXTMIN");
    dxf.Point3(10, e.minX * 1000, e.minY * 1000);
    dxf.Tag(9, "$EXTMAX");
    dxf.Point3(10, e.maxX * 1000, e.maxY * 1000);
    dxf.Tag(9, "$LIMMIN");
    dxf.Point(10, e.minX * 1000, e.minY * 1000);
    dxf.Tag(9, "$LIMMAX");
    dxf.Point(10, e.maxX * 1000, e.maxY * 1000);
    dxf.Tag(9, "$LTSCALE");
    dxf.Number(40, model.scaleDenominator);
    dxf.Tag(9, "$TEXTSTYLE");
    dxf.Tag(7, kTextStyle);
    dxf.Tag(9, "$CLAYER");
    dxf.Tag(8, "0");
    dxf.Tag(9, "$LUNITS");
    dxf.Tag(70, 2);
    dxf.Tag(9, "$LUPREC");
    dxf.Tag(70, 0);
    dxf.Tag(9, "$INSUNITS");
    dxf.Tag(70, 4);  // millimetres
    dxf.Tag(9, "$MEASUREMENT");
    dxf.Tag(70, 1);  // metric
    dxf.Tag(9, "$HANDSEED");
    dxf.Tag(5, "PLACEHOLDER");
    handseedAt = "5\nPLACEHOLDER\n";
    dxf.Tag(0, "ENDSEC");
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "CLASSES");
    dxf.Tag(0, "ENDSEC");
}

void WriteLineTypes(DxfStream& dxf) {
    BeginTable(dxf, "LTYPE", kLtypeTable, 4);
    for (std::string_view name : {"ByBlock", "ByLayer", "Continuous"}) {
        BeginRecord(dxf, "LTYPE", kLtypeTable, "AcDbLinetypeTableRecord");
        dxf.Tag(2, name);
        dxf.Tag(70, 0);
        dxf.Tag(3, name == "Continuous" ? "Solid line" : "");
        dxf.Tag(72, 65);
        dxf.Tag(73, 0);
        dxf.Number(40, 0);
    }
    BeginRecord(dxf, "LTYPE", kLtypeTable, "AcDbLinetypeTableRecord");
    dxf.Tag(2, "DASHED");
    dxf.Tag(70, 0);
    dxf.Tag(3, "Dashed __ __ __");
    dxf.Tag(72, 65);
    dxf.Tag(73, 2);
    dxf.Number(40, kDash + kBlank);
    dxf.Number(49, kDash);
    dxf.Tag(74, 0);
    dxf.Number(49, -kBlank);
    dxf.Tag(74, 0);
    dxf.Tag(0, "ENDTAB");
}

void WriteLayers(DxfStream& dxf) {
    BeginTable(dxf, "LAYER", kLayerTable, 1 + static_cast<int>(std::size(kDrawingLayers)));
    BeginRecord(dxf, "LAYER", kLayerTable, "AcDbLayerTableRecord");
    dxf.Tag(2, "0");
    dxf.Tag(70, 0);
    dxf.Tag(62, 7);
    dxf.Tag(6, "Continuous");
    dxf.Tag(370, -3);
    for (DrawingLayer layer : kDrawingLayers) {
        const DrawingLayerStyle& style = StyleOf(layer);
        BeginRecord(dxf, "LAYER", kLayerTable, "AcDbLayerTableRecord");
        dxf.Tag(2, style.name);
        dxf.Tag(70, 0);
        dxf.Tag(62, style.aciColour);
        dxf.Tag(6, style.lineType == LineType::Dashed ? "DASHED" : "Continuous");
        dxf.Tag(370, static_cast<int>(style.penMillimetres * 100 + 0.5));  // 1/100 mm
    }
    dxf.Tag(0, "ENDTAB");
}

void WriteTextStyles(DxfStream& dxf) {
    BeginTable(dxf, "STYLE", kStyleTable, 2);
    for (std::string_view name : {std::string_view("Standard"), kTextStyle}) {
        BeginRecord(dxf, "STYLE", kStyleTable, "AcDbTextStyleTableRecord");
        dxf.Tag(2, name);
        dxf.Tag(70, 0);
        dxf.Number(40, 0);
        dxf.Number(41, 0.8);  // the narrow characters of construction drawings
        dxf.Number(50, 0);
        dxf.Tag(71, 0);
        dxf.Number(42, 2.5);
        dxf.Tag(3, name == kTextStyle ? kTextFont : std::string_view("txt"));
        dxf.Tag(4, "");
    }
    dxf.Tag(0, "ENDTAB");
}

void WriteTables(DxfStream& dxf, const DrawingModel& model) {
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "TABLES");

    // The active viewport shows the whole drawing.
    const DrawingExtents& e = model.extents;
    BeginTable(dxf, "VPORT", kVportTable, 1);
    BeginRecord(dxf, "VPORT", kVportTable, "AcDbViewportTableRecord");
    dxf.Tag(2, "*ACTIVE");
    dxf.Tag(70, 0);
    dxf.Point(10, 0, 0);
    dxf.Point(11, 1, 1);
    dxf.Point(12, (e.minX + e.maxX) * 500, (e.minY + e.maxY) * 500);
    dxf.Point(13, 0, 0);
    dxf.Point(14, 10, 10);
    dxf.Point(15, 10, 10);
    dxf.Point3(16, 0, 0);
    dxf.Tag(36, "1");
    dxf.Point3(17, 0, 0);
    dxf.Number(40, e.Height() * 1000 * 1.1);
    dxf.Number(41, e.Height() > 0 ? e.Width() / e.Height() : 1);
    dxf.Number(42, 50);
    dxf.Number(43, 0);
    dxf.Number(44, 0);
    dxf.Number(50, 0);
    dxf.Number(51, 0);
    dxf.Tag(71, 0);
    dxf.Tag(72, 100);
    dxf.Tag(73, 1);
    dxf.Tag(74, 3);
    dxf.Tag(75, 0);
    dxf.Tag(76, 0);
    dxf.Tag(77, 0);
    dxf.Tag(78, 0);
    dxf.Tag(0, "ENDTAB");

    WriteLineTypes(dxf);
    WriteLayers(dxf);
    WriteTextStyles(dxf);

    BeginTable(dxf, "VIEW", kViewTable, 0);
    dxf.Tag(0, "ENDTAB");
    BeginTable(dxf, "UCS", kUcsTable, 0);
    dxf.Tag(0, "ENDTAB");

    BeginTable(dxf, "APPID", kAppidTable, 1);
    BeginRecord(dxf, "APPID", kAppidTable, "AcDbRegAppTableRecord");
    dxf.Tag(2, "ACAD");
    dxf.Tag(70, 0);
    dxf.Tag(0, "ENDTAB");

    BeginTable(dxf, "DIMSTYLE", kDimstyleTable, 1);
    dxf.Tag(100, "AcDbDimStyleTable");
    dxf.Tag(71, 0);
    dxf.Tag(0, "DIMSTYLE");
    dxf.Handle(105);
    dxf.Owner(kDimstyleTable);
    dxf.Tag(100, "AcDbSymbolTableRecord");
    dxf.Tag(100, "AcDbDimStyleTableRecord");
    dxf.Tag(2, "Standard");
    dxf.Tag(70, 0);
    dxf.Tag(0, "ENDTAB");

    BeginTable(dxf, "BLOCK_RECORD", kBlockRecordTable, 2);
    for (auto [name, handle] : {std::pair{"*Model_Space", kModelSpace}, std::pair{"*Paper_Space", kPaperSpace}}) {
        dxf.Tag(0, "BLOCK_RECORD");
        dxf.Tag(5, DxfStream::Hex(handle));
        dxf.Owner(kBlockRecordTable);
        dxf.Tag(100, "AcDbSymbolTableRecord");
        dxf.Tag(100, "AcDbBlockTableRecord");
        dxf.Tag(2, name);
        dxf.Tag(70, 0);
        dxf.Tag(280, 1);
        dxf.Tag(281, 0);
    }
    dxf.Tag(0, "ENDTAB");
    dxf.Tag(0, "ENDSEC");
}

void WriteBlocks(DxfStream& dxf) {
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "BLOCKS");
    for (auto [name, owner] : {std::pair{"*Model_Space", kModelSpace}, std::pair{"*Paper_Space", kPaperSpace}}) {
        dxf.Tag(0, "BLOCK");
        dxf.Handle();
        dxf.Owner(owner);
        dxf.Tag(100, "AcDbEntity");
        if (owner == kPaperSpace) dxf.Tag(67, 1);
        dxf.Tag(8, "0");
        dxf.Tag(100, "AcDbBlockBegin");
        dxf.Tag(2, name);
        dxf.Tag(70, 0);
        dxf.Point3(10, 0, 0);
        dxf.Tag(3, name);
        dxf.Tag(1, "");
        dxf.Tag(0, "ENDBLK");
        dxf.Handle();
        dxf.Owner(owner);
        dxf.Tag(100, "AcDbEntity");
        if (owner == kPaperSpace) dxf.Tag(67, 1);
        dxf.Tag(8, "0");
        dxf.Tag(100, "AcDbBlockEnd");
    }
    dxf.Tag(0, "ENDSEC");
}

int HorizontalAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Centre:
            return 1;
        case TextAlign::Right:
            return 2;
    }
    return 0;
}

void WriteEntities(DxfStream& dxf, const DrawingModel& model) {
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "ENTITIES");
    for (const DrawingPath& path : model.paths) {
        if (path.points.size() < 2) continue;
        dxf.Tag(0, "LWPOLYLINE");
        dxf.Handle();
        dxf.Owner(kModelSpace);
        dxf.Tag(100, "AcDbEntity");
        dxf.Tag(8, StyleOf(path.layer).name);
        dxf.Tag(100, "AcDbPolyline");
        dxf.Tag(90, static_cast<int>(path.points.size()));
        dxf.Tag(70, path.closed ? 1 : 0);
        dxf.Number(43, 0);
        for (const DrawingPoint& p : path.points) dxf.Point(10, p.x * 1000, p.y * 1000);
    }
    for (const DrawingText& text : model.texts) {
        dxf.Tag(0, "TEXT");
        dxf.Handle();
        dxf.Owner(kModelSpace);
        dxf.Tag(100, "AcDbEntity");
        dxf.Tag(8, StyleOf(text.layer).name);
        dxf.Tag(100, "AcDbText");
        dxf.Point3(10, text.at.x * 1000, text.at.y * 1000);
        dxf.Number(40, text.height * 1000);
        dxf.Tag(1, text.text);
        if (text.angleDegrees != 0) dxf.Number(50, text.angleDegrees);
        dxf.Tag(7, kTextStyle);
        const int align = HorizontalAlignment(text.align);
        if (align != 0) {
            dxf.Tag(72, align);
            dxf.Point3(11, text.at.x * 1000, text.at.y * 1000);
        }
        dxf.Tag(100, "AcDbText");
        dxf.Tag(73, 0);
    }
    dxf.Tag(0, "ENDSEC");
}

void WriteObjects(DxfStream& dxf) {
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "OBJECTS");
    dxf.Tag(0, "DICTIONARY");
    dxf.Tag(5, DxfStream::Hex(kRootDictionary));
    dxf.Owner(0);
    dxf.Tag(100, "AcDbDictionary");
    dxf.Tag(281, 1);
    dxf.Tag(3, "ACAD_GROUP");
    dxf.Tag(350, DxfStream::Hex(kGroupDictionary));
    dxf.Tag(0, "DICTIONARY");
    dxf.Tag(5, DxfStream::Hex(kGroupDictionary));
    dxf.Owner(kRootDictionary);
    dxf.Tag(100, "AcDbDictionary");
    dxf.Tag(281, 1);
    dxf.Tag(0, "ENDSEC");
}

}  // namespace

std::string WriteDxf(const DrawingModel& model) {
    DxfStream dxf;
    std::string handseed;
    WriteHeader(dxf, model, handseed);
    WriteTables(dxf, model);
    WriteBlocks(dxf);
    WriteEntities(dxf, model);
    WriteObjects(dxf);
    dxf.Tag(0, "EOF");
    std::string& text = dxf.Text();
    // The next free handle is known only now.
    text.replace(text.find(handseed), handseed.size(), "5\n" + DxfStream::Hex(dxf.NextHandle()) + "\n");
    return std::move(text);
}
