// The design file: texts kept exactly through a write and a read, unknown keys kept, defaults for what is
// missing, a precise reason for every file that is not a design; and the typed texts that survive the
// window's canonical rewrite.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "DesignFile.h"
#include "OpenDesign.h"

namespace {

using M = DesignMember;

DesignFile Parsed(const std::string& bytes) {
    auto result = DesignFile::Parse(bytes);
    if (const auto* error = std::get_if<DesignFileError>(&result))
        ADD_FAILURE() << error->Describe() << " for " << bytes;
    return std::holds_alternative<DesignFile>(result) ? std::get<DesignFile>(result) : DesignFile();
}

TEST(DesignFile, OfTheDefaultsIsWrittenInTheWindowsOrder) {
    EXPECT_EQ(DesignFile().Serialize(), R"({
  "format": "veltrum-design",
  "version": 1,
  "inputs": {
    "Q": "0",
    "Kz": "1.5",
    "V": "0.9",
    "e": "0.02",
    "S": "0.01",
    "alpha": "60",
    "h": "0.4",
    "h2": "0.3",
    "B1": "0.65",
    "alpha1": "20",
    "g": "9.81",
    "k": "3",
    "beta": "2.42",
    "W1": "0.07"
  },
  "sheet": {
    "project": "",
    "structure": "",
    "calculated_by": "",
    "checked_by": "",
    "working_screens": "1",
    "standby_screens": "0",
    "cleaning_method": "auto"
  }
}
)");
}

TEST(DesignFile, KeepsEveryTypedTextExactly) {
    const std::string texts[] = {".5",
                                 "1d-3",
                                 " 0.38",
                                 "abc",
                                 "0.1234567890123456789012345678901234567",
                                 "",
                                 "１.５",
                                 "\"quoted\" \\ and\ttab",
                                 "0.2 "};
    for (const std::string& text : texts) {
        DesignFile design;
        design.SetInputText(M::Flow, text);
        design.SetInputText(M::ShapeFactor, text);
        design.SetSheet({"某污水处理厂", "粗格栅间", "张三", "李四"});
        const DesignFile read = Parsed(design.Serialize());
        EXPECT_EQ(read.InputText(M::Flow), text);
        EXPECT_EQ(read.InputText(M::ShapeFactor), text);
        EXPECT_EQ(read.Sheet(), (SheetTitleBlock{"某污水处理厂", "粗格栅间", "张三", "李四"}));
        EXPECT_TRUE(read.SameDesign(design)) << text;
    }
}

// The counts of screens are texts like the rest of the title block: a file's "两台" opens as it is, for 计算书信息
// to show and the sheet to report, and a file without them takes one screen at work and none standby.
TEST(DesignFile, KeepsTheScreenCountsAsTexts) {
    const DesignFile counted = Parsed(R"({"format": "veltrum-design", "version": 1,
        "sheet": {"working_screens": "2", "standby_screens": "两台"}})");
    EXPECT_EQ(counted.Sheet().workingScreens, "2");
    EXPECT_EQ(counted.Sheet().standbyScreens, "两台");
    EXPECT_EQ(Parsed(counted.Serialize()).Sheet(), counted.Sheet());
    const DesignFile plain = Parsed(R"({"format": "veltrum-design", "version": 1, "sheet": {"project": "一期"}})");
    EXPECT_EQ(plain.Sheet().workingScreens, "1");
    EXPECT_EQ(plain.Sheet().standbyScreens, "0");
}

// The cleaning method likewise: a key this version knows, one it does not (kept for the sheet to report and
// read as 自动), and a file without one, 自动.
TEST(DesignFile, KeepsTheCleaningMethodAsItsText) {
    for (const char* method : {"manual", "mechanical", "auto", "by crane"}) {
        const DesignFile read =
            Parsed(std::string(R"({"format": "veltrum-design", "version": 1, "sheet": {"cleaning_method": ")") +
                   method + R"("}})");
        EXPECT_EQ(read.Sheet().cleaningMethod, method);
        EXPECT_EQ(Parsed(read.Serialize()).Sheet(), read.Sheet());
    }
    EXPECT_EQ(Parsed(R"({"format": "veltrum-design", "version": 1})").Sheet().cleaningMethod, "auto");
}

TEST(DesignFile, FillsWhatIsMissingWithTheDefaultsAndKeepsWhatItDoesNotKnow) {
    const DesignFile read = Parsed(R"({"format": "veltrum-design", "version": 1, "note": {"by": "校核人"},
        "inputs": {"Q": "0.2", "Qmax": "0.3"}, "sheet": {"project": "一期", "date": "2026-12-01"}})");
    EXPECT_EQ(read.InputText(M::Flow), "0.2");
    EXPECT_EQ(read.InputText(M::BarGap), "0.02");
    EXPECT_EQ(read.Sheet().project, "一期");
    EXPECT_EQ(read.Sheet().checkedBy, "");
    const std::string written = read.Serialize();
    const DesignFile again = Parsed(written);
    EXPECT_TRUE(again.SameDesign(read));
    for (const char* kept : {R"("note": {)", R"("by": "校核人")", R"("Qmax": "0.3")", R"("date": "2026-12-01")"}) {
        EXPECT_NE(written.find(kept), std::string::npos) << kept << " lost in\n" << written;
    }
}

TEST(DesignFile, KeepsWhatItDoesNotKnowByteForByte) {
    // Members another tool added, at the top, among the inputs and in the title block: numbers no double holds,
    // exponents, escapes, odd spacing and nesting down to the deepest level read.
    const std::string deepest =
        std::string(DesignFile::kMaxDepth - 1, '[') + std::string(DesignFile::kMaxDepth - 1, ']');
    const std::vector<std::string> kept = {
        R"("id": 123456789012345678901234567890)",
        R"("scale": 1E2)",
        R"("\u4e2d\u6587": -0.0)",
        R"("layers" :  [ 1,2 , {"a":null}  ])",
        R"("Qmax": "0.30")",
        R"("ratio": 1.10e-3)",
        R"("date": "2026-12-01")",
        "\"deep\": " + deepest,
    };
    const std::string file = "{\"format\": \"veltrum-design\", \"version\": 1, " + kept[0] + ", " + kept[1] +
                             ",\n" + kept[2] + ", " + kept[3] + ", \"inputs\": {\"Q\": \"0.2\", " + kept[4] +
                             ", " + kept[5] + "}, \"sheet\": {\"project\": \"一期\", " + kept[6] + "}, " +
                             kept[7] + "}";
    const DesignFile read = Parsed(file);
    EXPECT_EQ(read.InputText(M::Flow), "0.2");
    const std::string written = read.Serialize();
    for (const std::string& member : kept) {
        // The key and the value as they were; only the space between them is the writer's own.
        const std::size_t colon = member.find(':');
        const std::string key = member.substr(0, member.find_last_not_of(' ', colon - 1) + 1);
        const std::string value = member.substr(member.find_first_not_of(' ', colon + 1));
        EXPECT_NE(written.find(key + ": " + value), std::string::npos) << member << " not kept in\n" << written;
    }
    // What is written reads back to the same design, and writes the same bytes again.
    const DesignFile again = Parsed(written);
    EXPECT_TRUE(again.SameDesign(read));
    EXPECT_EQ(again.Serialize(), written);
}

struct BrokenFile {
    const char* name;
    std::string bytes;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const BrokenFile& broken) {
    return out << broken.name;
}

class BrokenDesignFiles : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenDesignFiles, GiveTheirReason) {
    const auto result = DesignFile::Parse(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<DesignFileError>(result)) << "read as a design";
    EXPECT_EQ(std::get<DesignFileError>(result).Describe(), GetParam().reason);
}

const BrokenFile kBrokenFiles[] = {
    {"empty", "", "第 1 行第 1 列：JSON 语法错误"},
    {"not JSON", "Q = 0.2\n", "第 1 行第 1 列：JSON 语法错误"},
    {"a missing comma on line 3",
     "{\"format\": \"veltrum-design\",\n \"version\": 1,\n \"inputs\": {\"Q\": \"0.2\" \"V\": \"0.9\"}}",
     "第 3 行第 26 列：JSON 语法错误"},
    {"cut off", "{\"format\": \"veltrum-design\", \"inputs\": {\"流量\": \"0.2\"",
     "第 1 行第 52 列：JSON 语法错误"},
    {"broken UTF-8", "{\"format\": \"veltrum-design\", \"version\": 1, \"sheet\": {\"project\": \"\xff\"}}",
     "第 1 行第 66 列：JSON 语法错误"},
    {"a list", "[1, 2]", "内容不是 JSON 对象，不是设计文件"},
    {"no format", R"({"version": 1, "inputs": {}})",
     "不是 Veltrum 设计文件（缺少 \"format\": \"veltrum-design\"）"},
    {"another format", R"({"format": "veltrum-sheet", "version": 1})",
     "不是 Veltrum 设计文件（缺少 \"format\": \"veltrum-design\"）"},
    {"no version", R"({"format": "veltrum-design"})", "“version”应为整数"},
    {"a version as text", R"({"format": "veltrum-design", "version": "1"})", "“version”应为整数"},
    {"a later version", R"({"format": "veltrum-design", "version": 2})",
     "文件版本为 2，本程序只能打开版本 1 的设计文件，请使用较新的 Veltrum"},
    {"version 0", R"({"format": "veltrum-design", "version": 0})", "“version”应不小于 1"},
    {"inputs as a list", R"({"format": "veltrum-design", "version": 1, "inputs": ["0.2"]})",
     "“inputs”应为 JSON 对象"},
    {"a number where a text belongs", R"({"format": "veltrum-design", "version": 1, "inputs": {"Q": 0.2}})",
     "输入“Q”应为字符串"},
    {"a title that is no text", R"({"format": "veltrum-design", "version": 1, "sheet": {"checked_by": null}})",
     "计算书信息“checked_by”应为字符串"},
    // 200 KB of brackets, well inside the size limit: every level past the 64th would cost the stack of
    // whatever walks the values recursively.
    {"nested 100,000 deep",
     "{\"format\":\"veltrum-design\",\"version\":1,\"x\":" + std::string(100000, '[') + std::string(100000, ']') +
         "}",
     "第 1 行第 107 列：嵌套层数超过 64"},
    {"nested 65 deep on a later line",
     "{\"format\": \"veltrum-design\",\n \"version\": 1, \"x\": \"[[[\",\n \"y\": " + std::string(64, '[') +
         std::string(64, ']') + "}",
     "第 3 行第 70 列：嵌套层数超过 64"},
    {"a number past a double's range", R"({"format": "veltrum-design", "version": 1, "x": 1E400})",
     "文件中有超出范围的数值（如 1E400），无法读取"},
    {"over 1 MB",
     "{\"format\": \"veltrum-design\", \"version\": 1, \"x\": \"" + std::string(1024 * 1024, 'a') + "\"}",
     "文件大于 1 MB，不是设计文件"},
};
INSTANTIATE_TEST_SUITE_P(Table, BrokenDesignFiles, testing::ValuesIn(kBrokenFiles));

// The texts a window's fields show, by member: the defaults with some inputs replaced.
OpenDesign::FieldTexts Fields(std::initializer_list<std::pair<M, const char*>> changed) {
    OpenDesign::FieldTexts texts = OpenDesign::TextsOf(DesignFile());
    for (const auto& [member, text] : changed) texts[static_cast<std::size_t>(member)] = text;
    return texts;
}

TEST(OpenDesign, SavesWhatWasTypedThroughTheCanonicalRewrite) {
    OpenDesign open;
    DesignFile file;
    file.SetInputText(M::Flow, ".5");
    file.SetInputText(M::BarGap, "0.0200000000000000000001");
    open.Opened("/d/a.veltrum", file);
    // The window shows the file's texts, then Calculate rewrites them in canonical form.
    const auto asOpened = Fields({{M::Flow, ".5"}, {M::BarGap, "0.0200000000000000000001"}});
    const auto canonical = Fields({{M::Flow, "0.5"}, {M::BarGap, "0.02"}});
    open.Typed().Calculated(asOpened, canonical);
    EXPECT_FALSE(open.Modified(canonical));
    EXPECT_EQ(open.ToSave(canonical).InputText(M::Flow), ".5");
    EXPECT_EQ(open.ToSave(canonical).InputText(M::BarGap), "0.0200000000000000000001");

    // An edit is what is saved; undoing it is no change; a second calculation keeps the other typed texts.
    const auto edited = Fields({{M::Flow, "0.6"}, {M::BarGap, "0.02"}});
    EXPECT_TRUE(open.Modified(edited));
    EXPECT_EQ(open.ToSave(edited).InputText(M::Flow), "0.6");
    EXPECT_FALSE(open.Modified(canonical));
    open.Typed().Calculated(edited, edited);
    EXPECT_EQ(open.ToSave(edited).InputText(M::BarGap), "0.0200000000000000000001");
    EXPECT_EQ(open.ToSave(edited).InputText(M::Flow), "0.6");

    // Typing the canonical text over the rewritten one is an edit to that text.
    open.Typed().Calculated(Fields({{M::Flow, "0.6"}, {M::BarGap, "0.020"}}), edited);
    EXPECT_EQ(open.ToSave(edited).InputText(M::BarGap), "0.020");
}

}  // namespace
