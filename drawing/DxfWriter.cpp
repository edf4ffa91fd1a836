#include "DxfWriter.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "DecimalText.h"
#include "DimensionStyle.h"
#include "DrawingLayers.h"
#include "DrawnAngles.h"

namespace {

// The text style of every text: SimSun, which every Chinese Windows has; a CAD program without it substitutes
// its own CJK font.
constexpr std::string_view kTextStyle = "宋体";
constexpr std::string_view kTextFont = "simsun.ttc";

// The dimension style of the drawing's dimensions, as the drawing draws them on paper (DimensionStyle.h), with
// lengths in whole millimetres and angles in degrees with up to two decimals. DIMSCALE, the drawing's scale,
// turns the paper sizes into millimetres of the structure. The header holds the same, as the defaults that some
// CAD programs draw every dimension with.
constexpr std::string_view kDimensionStyle = "Veltrum";
struct DimensionVariable {
    std::string_view name;
    int code;  // in the style's record
    double value;
    bool whole;  // an integer, group 70 in the header; else a real, group 40
};
constexpr DimensionVariable kDimensionVariables[] = {
    {"$DIMASZ", 41, dimension_style::kTickLength, false},
    {"$DIMEXO", 42, dimension_style::kExtensionGap, false},
    {"$DIMEXE", 44, dimension_style::kExtensionOvershoot, false},
    {"$DIMTXT", 140, dimension_style::kTextHeight, false},
    {"$DIMCEN", 141, 0, false},
    {"$DIMTSZ", 142, dimension_style::kTickLength, false},  // oblique ticks, no arrows
    {"$DIMGAP", 147, dimension_style::kTextAboveLine, false},
    {"$DIMTIH", 73, 0, true},  // values along their lines
    {"$DIMTOH", 74, 0, true},
    {"$DIMTAD", 77, 1, true},   // above them
    {"$DIMZIN", 78, 8, true},   // no trailing zeros
    {"$DIMAZIN", 79, 2, true},  // nor in angles
    {"$DIMADEC", 179, 2, true},
    {"$DIMDEC", 271, 0, true},
    {"$DIMAUNIT", 275, 0, true},  // decimal degrees
    {"$DIMLUNIT", 277, 2, true},  // decimal
};

class DxfStream {
  public:
    void Tag(int code, std::string_view value) {
        m_text += std::to_string(code);
        m_text += '\n';
        m_text += value;
        m_text += '\n';
    }
    void Tag(int code, int value) { Tag(code, std::to_string(value)); }
    void Number(int code, double value) { Tag(code, FixedDecimals(value, 6)); }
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
    dxf.Tag(9, "$DIMSTYLE");
    dxf.Tag(2, kDimensionStyle);
    dxf.Tag(9, "$DIMSCALE");
    dxf.Number(40, model.scaleDenominator);
    for (const DimensionVariable& variable : kDimensionVariables) {
        dxf.Tag(9, variable.name);
        variable.whole ? dxf.Tag(70, static_cast<int>(variable.value)) : dxf.Number(40, variable.value);
    }
    dxf.Tag(9, "$HANDSEED");
    dxf.Tag(5, "PLACEHOLDER");
    handseedAt = "5\nPLACEHOLDER\n";
    dxf.Tag(0, "ENDSEC");
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "CLASSES");
    dxf.Tag(0, "ENDSEC");
}

// The active viewport's switches after its view: no perspective (71), circles in 100 segments (72), fast zoom
// (73), the UCS icon shown at the origin (74), no snap, grid, snap style or snap isopair (75 to 78).
constexpr std::pair<int, int> kViewportSwitches[] = {{71, 0}, {72, 100}, {73, 1}, {74, 3},
                                                     {75, 0}, {76, 0},   {77, 0}, {78, 0}};

// What the tables need beyond the stream: the drawing, and what one table settles for another.
struct TablesState {
    const DrawingModel& model;
    unsigned textStyle = 0;  // the drawing's text style, which its dimension style names
    std::vector<std::pair<std::string, unsigned>> blockRecords;
};

void WriteLineTypes(DxfStream& dxf, TablesState&) {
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
    dxf.Number(40, kDashMillimetres + kDashGapMillimetres);
    dxf.Number(49, kDashMillimetres);
    dxf.Tag(74, 0);
    dxf.Number(49, -kDashGapMillimetres);
    dxf.Tag(74, 0);
}

void WriteLayers(DxfStream& dxf, TablesState&) {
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
}

// Keeps the handle of the drawing's own text style, which comes last.
void WriteTextStyles(DxfStream& dxf, TablesState& state) {
    for (std::string_view name : {std::string_view("Standard"), kTextStyle}) {
        state.textStyle = dxf.NextHandle();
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
}

void WriteDimensionStyles(DxfStream& dxf, TablesState& state) {
    dxf.Tag(100, "AcDbDimStyleTable");
    dxf.Tag(71, 0);
    for (std::string_view name : {std::string_view("Standard"), kDimensionStyle}) {
        dxf.Tag(0, "DIMSTYLE");
        dxf.Handle(105);
        dxf.Owner(kDimstyleTable);
        dxf.Tag(100, "AcDbSymbolTableRecord");
        dxf.Tag(100, "AcDbDimStyleTableRecord");
        dxf.Tag(2, name);
        dxf.Tag(70, 0);
        if (name != kDimensionStyle) continue;
        dxf.Number(40, state.model.scaleDenominator);  // DIMSCALE
        for (const DimensionVariable& variable : kDimensionVariables) {
            variable.whole ? dxf.Tag(variable.code, static_cast<int>(variable.value))
                           : dxf.Number(variable.code, variable.value);
        }
        dxf.Tag(340, DxfStream::Hex(state.textStyle));
    }
}

std::string DimensionBlockName(std::size_t index) {
    return "*D" + std::to_string(index + 1);
}

// The active viewport shows the whole drawing.
void WriteViewport(DxfStream& dxf, TablesState& state) {
    const DrawingExtents& e = state.model.extents;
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
    for (int code : {43, 44, 50, 51}) dxf.Number(code, 0);
    for (const auto& [code, value] : kViewportSwitches) dxf.Tag(code, value);
}

void WriteApplications(DxfStream& dxf, TablesState&) {
    BeginRecord(dxf, "APPID", kAppidTable, "AcDbRegAppTableRecord");
    dxf.Tag(2, "ACAD");
    dxf.Tag(70, 0);
}

void WriteBlockRecords(DxfStream& dxf, TablesState& state) {
    for (const auto& [name, handle] : state.blockRecords) {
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
}

// The model space, the paper space and a block for every dimension, whose handles are taken after every table
// before has taken its own.
int SettleBlockRecords(DxfStream& dxf, TablesState& state) {
    state.blockRecords = {{"*Model_Space", kModelSpace}, {"*Paper_Space", kPaperSpace}};
    for (std::size_t i = 0; i < state.model.dimensions.size(); ++i)
        state.blockRecords.emplace_back(DimensionBlockName(i), dxf.Reserve());
    return static_cast<int>(state.blockRecords.size());
}

template <int N>
int Always(DxfStream&, TablesState&) {
    return N;
}

int LayerCount(DxfStream&, TablesState&) {
    return 1 + static_cast<int>(std::size(kDrawingLayers));
}

void NoRecords(DxfStream&, TablesState&) {}

// A symbol table of the TABLES section: its name, its handle, how many records it holds (settled as it begins)
// and its records.
struct SymbolTable {
    std::string_view name;
    unsigned handle;
    int (*count)(DxfStream& dxf, TablesState& state);
    void (*records)(DxfStream& dxf, TablesState& state);
};

constexpr SymbolTable kSymbolTables[] = {
    {"VPORT", kVportTable, Always<1>, WriteViewport},
    {"LTYPE", kLtypeTable, Always<4>, WriteLineTypes},
    {"LAYER", kLayerTable, LayerCount, WriteLayers},
    {"STYLE", kStyleTable, Always<2>, WriteTextStyles},
    {"VIEW", kViewTable, Always<0>, NoRecords},
    {"UCS", kUcsTable, Always<0>, NoRecords},
    {"APPID", kAppidTable, Always<1>, WriteApplications},
    {"DIMSTYLE", kDimstyleTable, Always<2>, WriteDimensionStyles},
    {"BLOCK_RECORD", kBlockRecordTable, SettleBlockRecords, WriteBlockRecords},
};

// Every dimension draws from a block of its own; returns the handles of their block records.
std::vector<unsigned> WriteTables(DxfStream& dxf, const DrawingModel& model) {
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "TABLES");
    TablesState state{model, 0, {}};
    for (const SymbolTable& table : kSymbolTables) {
        BeginTable(dxf, table.name, table.handle, table.count(dxf, state));
        table.records(dxf, state);
        dxf.Tag(0, "ENDTAB");
    }
    dxf.Tag(0, "ENDSEC");
    std::vector<unsigned> dimensionBlocks;
    for (std::size_t i = 2; i < state.blockRecords.size(); ++i)
        dimensionBlocks.push_back(state.blockRecords[i].second);
    return dimensionBlocks;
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

void BeginEntity(DxfStream& dxf, std::string_view kind, unsigned owner, DrawingLayer layer) {
    dxf.Tag(0, kind);
    dxf.Handle();
    dxf.Owner(owner);
    dxf.Tag(100, "AcDbEntity");
    dxf.Tag(8, StyleOf(layer).name);
}

// The paths and texts that draw the dimension `dimension` (or none of them), into the block `owner`.
void WriteGraphics(DxfStream& dxf, const DrawingModel& model, int dimension, unsigned owner) {
    for (const DrawingPath& path : model.paths) {
        if (path.points.size() < 2 || path.dimension != dimension) continue;
        BeginEntity(dxf, "LWPOLYLINE", owner, path.layer);
        dxf.Tag(100, "AcDbPolyline");
        dxf.Tag(90, static_cast<int>(path.points.size()));
        dxf.Tag(70, path.closed || path.filled ? 1 : 0);
        dxf.Number(43, 0);
        for (const DrawingPoint& p : path.points) dxf.Point(10, p.x * 1000, p.y * 1000);
    }
    for (const DrawingText& text : model.texts) {
        if (text.dimension != dimension) continue;
        BeginEntity(dxf, "TEXT", owner, text.layer);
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
}

// The start of a block's BLOCK or ENDBLK, on the layer 0 (and in paper space for the paper space's block).
void BeginBlockMark(DxfStream& dxf, std::string_view kind, unsigned owner) {
    dxf.Tag(0, kind);
    dxf.Handle();
    dxf.Owner(owner);
    dxf.Tag(100, "AcDbEntity");
    if (owner == kPaperSpace) dxf.Tag(67, 1);
    dxf.Tag(8, "0");
}

void WriteBlock(DxfStream& dxf, const std::string& name, unsigned owner, bool anonymous,
                const std::function<void()>& contents) {
    BeginBlockMark(dxf, "BLOCK", owner);
    dxf.Tag(100, "AcDbBlockBegin");
    dxf.Tag(2, name);
    dxf.Tag(70, anonymous ? 1 : 0);
    dxf.Point3(10, 0, 0);
    dxf.Tag(3, name);
    dxf.Tag(1, "");
    contents();
    BeginBlockMark(dxf, "ENDBLK", owner);
    dxf.Tag(100, "AcDbBlockEnd");
}

void WriteBlocks(DxfStream& dxf, const DrawingModel& model, const std::vector<unsigned>& dimensionBlocks) {
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "BLOCKS");
    WriteBlock(dxf, "*Model_Space", kModelSpace, false, [] {});
    WriteBlock(dxf, "*Paper_Space", kPaperSpace, false, [] {});
    for (std::size_t i = 0; i < dimensionBlocks.size(); ++i) {
        WriteBlock(dxf, DimensionBlockName(i), dimensionBlocks[i], true,
                   [&] { WriteGraphics(dxf, model, static_cast<int>(i), dimensionBlocks[i]); });
    }
    dxf.Tag(0, "ENDSEC");
}

void WriteDimension(DxfStream& dxf, const DrawingDimension& dimension, std::size_t index) {
    const bool angular = dimension.kind == DrawingDimension::Kind::Angular;
    const auto point = [&dxf](int code, DrawingPoint p) { dxf.Point3(code, p.x * 1000, p.y * 1000); };
    BeginEntity(dxf, "DIMENSION", kModelSpace, DrawingLayer::Dimensions);
    dxf.Tag(100, "AcDbDimension");
    dxf.Tag(2, DimensionBlockName(index));
    // A linear dimension's line passes through 10; an angle's second leg runs from 15 to 10.
    point(10, angular ? dimension.second : dimension.line);
    point(11, dimension.text);
    // Linear (0) along the line through its points, or the angle between two lines (2); its block is its own
    // (32) and its text where it is (128).
    dxf.Tag(70, (angular ? 2 : 0) | 32 | 128);
    dxf.Tag(71, 5);  // the text's middle at its point
    // "<>" is the measured value as the style formats it.
    dxf.Tag(1, dimension.measured ? (dimension.label.empty() ? "" : dimension.label + "<>") : dimension.label);
    dxf.Tag(3, kDimensionStyle);
    if (angular) {
        dxf.Tag(100, "AcDb2LineAngularDimension");
        point(13, dimension.vertex);  // the first leg, from the vertex
        point(14, dimension.first);
        point(15, dimension.vertex);
        point(16, dimension.line);  // on the arc
        return;
    }
    dxf.Tag(100, "AcDbAlignedDimension");
    point(13, dimension.first);
    point(14, dimension.second);
    dxf.Number(50, std::atan2(dimension.second.y - dimension.first.y, dimension.second.x - dimension.first.x) *
                       kDrawnDegreesPerRadian);
    dxf.Tag(100, "AcDbRotatedDimension");
}

void WriteEntities(DxfStream& dxf, const DrawingModel& model) {
    dxf.Tag(0, "SECTION");
    dxf.Tag(2, "ENTITIES");
    WriteGraphics(dxf, model, kNoDimension, kModelSpace);
    for (std::size_t i = 0; i < model.dimensions.size(); ++i) WriteDimension(dxf, model.dimensions[i], i);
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
    const std::vector<unsigned> dimensionBlocks = WriteTables(dxf, model);
    WriteBlocks(dxf, model, dimensionBlocks);
    WriteEntities(dxf, model);
    WriteObjects(dxf);
    dxf.Tag(0, "EOF");
    std::string& text = dxf.Text();
    // The next free handle is known only now.
    text.replace(text.find(handseed), handseed.size(), "5\n" + DxfStream::Hex(dxf.NextHandle()) + "\n");
    return std::move(text);
}
