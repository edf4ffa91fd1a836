#include "CalcCommandLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "DesignSymbols.h"
#include "DrawingFormat.h"
#include "NumericText.h"
#include "ParameterStudy.h"
#include "SheetOutput.h"

namespace {

// An option's value, given as "--name value" or "--name=value".
struct OptionValue {
    std::string value;
    std::string argument;
};

// An option that takes a value, and what it does with it: nothing when the value is taken, else the error.
struct ValueOption {
    std::string_view name;
    std::string_view missing;  // what to say when the value is missing: "缺少输入的 CSV 文件"
    std::optional<std::string> (*take)(CalcCommandLine& line, const OptionValue& option);
};

std::optional<std::string> TakeSetting(CalcCommandLine& line, const OptionValue& option) {
    const std::size_t equals = option.value.find('=');
    if (equals == std::string::npos) return option.argument + ": 应为 SYMBOL=TEXT";
    const std::string symbol = option.value.substr(0, equals);
    const std::optional<DesignMember> member = MemberOfSymbol(symbol);
    if (!member) return option.argument + ": 未知的符号“" + symbol + "”";
    if (InfoOf(*member).role != MemberRole::Input)
        return option.argument + ": “" + symbol + "”是计算结果，不能设置";
    line.settings.push_back(InputSetting{*member, option.value.substr(equals + 1), option.argument});
    return std::nullopt;
}

std::optional<std::string> TakeFormat(CalcCommandLine& line, const OptionValue& option) {
    constexpr std::pair<std::string_view, OutputFormat> kFormats[] = {
        {"text", OutputFormat::Text}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}};
    for (const auto& [name, format] : kFormats) {
        if (option.value != name) continue;
        line.format = format;
        line.formatGiven = true;
        return std::nullopt;
    }
    return option.argument + ": 未知的输出格式，应为 text、csv 或 json";
}

std::optional<std::string> TakeBatch(CalcCommandLine& line, const OptionValue& option) {
    line.batchInput = option.value;
    line.mode = CalcCommandLine::Mode::Batch;  // checked against the rest once every argument is read
    return std::nullopt;
}

std::optional<std::string> TakeOutput(CalcCommandLine& line, const OptionValue& option) {
    line.output = option.value;
    return std::nullopt;
}

std::optional<std::string> TakeDrawing(CalcCommandLine& line, const OptionValue& option) {
    if (DrawingFormatOf(option.value) == DrawingFormat::Unknown)
        return option.argument + ": 布置图文件应以 .dxf、.svg 或 .pdf 结尾";
    line.drawing = option.value;
    return std::nullopt;
}

std::optional<std::string> TakeSheet(CalcCommandLine& line, const OptionValue& option) {
    if (!IsSheetFileName(option.value))
        return option.argument + ": 计算书文件应以 .pdf、.docx、.odt、.html 或 .txt 结尾";
    line.sheet = option.value;
    return std::nullopt;
}

// SYMBOL=FROM:TO[:POINTS], the numbers by the window's rules and the count a whole number.
std::variant<SweepRequest, std::string> ParseSweep(const OptionValue& option) {
    const std::string& value = option.value;
    const std::string form = option.argument + ": 应为 SYMBOL=FROM:TO[:POINTS]";
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos) return form;
    const std::string symbol = value.substr(0, equals);
    const std::optional<DesignMember> member = MemberOfSymbol(symbol);
    if (!member) return option.argument + ": 未知的符号“" + symbol + "”";
    if (InfoOf(*member).role != MemberRole::Input)
        return option.argument + ": “" + symbol + "”是计算结果，不能变化";
    std::vector<std::string> parts;
    for (std::size_t start = equals + 1;;) {
        const std::size_t colon = value.find(':', start);
        parts.push_back(value.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (parts.size() != 2 && parts.size() != 3) return form;
    double ends[2] = {};
    for (std::size_t k = 0; k < 2; ++k) {
        const std::optional<double> number = ParseNumber(parts[k]);
        if (!number) return option.argument + ": “" + parts[k] + "”不是数";
        if (!std::isfinite(*number)) return option.argument + ": “" + parts[k] + "”不是有限的数";
        ends[k] = *number;
    }
    if (!(ends[0] < ends[1])) return option.argument + ": FROM 应小于 TO";
    int points = kStudyPoints;
    if (parts.size() == 3) {
        const std::string& count = parts[2];
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), points);
        if (error != std::errc() || end != count.data() + count.size() || points < 2 ||
            points > kMostSweepPoints) {
            return option.argument + ": POINTS 应为 2 到 " + std::to_string(kMostSweepPoints) + " 之间的整数";
        }
    }
    return SweepRequest{*member, ends[0], ends[1], points, option.argument};
}

std::optional<std::string> TakeSweep(CalcCommandLine& line, const OptionValue& option) {
    auto sweep = ParseSweep(option);
    if (auto* error = std::get_if<std::string>(&sweep)) return std::move(*error);
    line.sweep = std::get<SweepRequest>(sweep);
    return std::nullopt;
}

constexpr ValueOption kValueOptions[] = {
    {"--set", "缺少 SYMBOL=TEXT", TakeSetting},
    {"--format", "缺少格式（text、csv 或 json）", TakeFormat},
    {"--batch", "缺少输入的 CSV 文件", TakeBatch},
    {"--output", "缺少输出的 CSV 文件", TakeOutput},
    {"--drawing", "缺少布置图文件（.dxf、.svg 或 .pdf）", TakeDrawing},
    {"--sheet", "缺少计算书文件（.pdf、.docx、.odt、.html 或 .txt）", TakeSheet},
    {"--sweep", "缺少 SYMBOL=FROM:TO[:POINTS]", TakeSweep},
};

// What a batch and a sweep cannot be given with, and that --output goes only with a batch.
std::optional<std::string> ConflictOf(const CalcCommandLine& line) {
    if (line.sweep) {
        const std::string& sweep = line.sweep->argument;
        if (line.mode == CalcCommandLine::Mode::Batch) return sweep + ": --sweep 不与 --batch 同用";
        if (line.drawing) return sweep + ": --sweep 不与 --drawing 同用";
        if (line.sheet) return sweep + ": --sweep 不与 --sheet 同用";
        if (line.output) return "--output " + *line.output + ": 只与 --batch 同用";
        if (line.formatGiven && line.format == OutputFormat::Json) return sweep + ": --sweep 的输出为 csv 或 text";
        return std::nullopt;
    }
    if (line.mode == CalcCommandLine::Mode::Batch) {
        if (line.designFile) return *line.designFile + ": --batch 不与设计文件同用";
        if (!line.settings.empty()) return line.settings.front().argument + ": --batch 不与 --set 同用";
        if (line.drawing) return "--drawing " + *line.drawing + ": --batch 不与 --drawing 同用";
        if (line.sheet) return "--sheet " + *line.sheet + ": --batch 不与 --sheet 同用";
    } else if (line.output) {
        return "--output " + *line.output + ": 只与 --batch 同用";
    }
    return std::nullopt;
}

// " Q Kz V …": the members' keys in the table's order, each after a blank.
template <std::size_t Count>
std::string SymbolList(const std::array<DesignMember, Count>& members) {
    std::string list;
    for (DesignMember member : members) list.append(" ").append(InfoOf(member).key);
    return list;
}

}  // namespace

std::variant<CalcCommandLine, std::string> ParseCalcCommandLine(const std::vector<std::string>& arguments) {
    CalcCommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h" || argument == "--version") {
            line.mode = argument == "--version" ? CalcCommandLine::Mode::Version : CalcCommandLine::Mode::Help;
            return line;
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& o : kValueOptions) {
            if (argument == o.name || (argument.starts_with(o.name) && argument.size() > o.name.size() &&
                                       argument[o.name.size()] == '=')) {
                option = &o;
                break;
            }
        }
        if (option != nullptr) {
            OptionValue value;
            if (argument == option->name) {
                if (i + 1 >= arguments.size()) return argument + ": " + std::string(option->missing);
                ++i;
                value = OptionValue{arguments[i], argument + " " + arguments[i]};
            } else {
                value = OptionValue{argument.substr(option->name.size() + 1), argument};
            }
            if (auto error = option->take(line, value)) return *std::move(error);
        } else if (argument.starts_with("-") && argument != "-") {
            return argument + ": 未知的选项（--help 列出全部选项）";
        } else if (line.designFile) {
            return argument + ": 只能给出一个设计文件";
        } else {
            line.designFile = argument;
        }
    }
    if (auto conflict = ConflictOf(line)) return *std::move(conflict);
    if (line.sweep) {
        line.mode = CalcCommandLine::Mode::Sweep;
        if (!line.formatGiven) line.format = OutputFormat::Csv;
    }
    return line;
}

std::string CalcHelpText() {
    std::string text = R"(用法 / Usage:
  veltrum-calc [设计文件.veltrum] [--set 符号=数值]... [--format text|csv|json]
               [--drawing 布置图.dxf|.svg|.pdf] [--sheet 计算书.pdf|.docx|.odt|.html|.txt]
  veltrum-calc [设计文件.veltrum] [--set 符号=数值]... --sweep 符号=从:到[:点数] [--format csv|text]
  veltrum-calc --batch 输入.csv [--output 输出.csv]
  veltrum-calc --help | --version

格栅水力计算的命令行版本，结果与 Veltrum 窗口显示的完全相同。
The bar screen calculation of Veltrum on the command line, with exactly the window's numbers.

单个设计 / One design:
  从默认值开始，再读入设计文件，再依次应用每个 --set；数值按窗口的规则读取
  （如 .5、1d-3、" 0.38"；"abc" 被拒绝，1e309 为无穷大）。
  Starts from the defaults, then the design file, then each --set in order; TEXT is read by the window's
  rules (.5, 1d-3 and " 0.38" are numbers, "abc" is rejected, 1e309 is infinite).
  --set 符号=数值      设置一个输入 / set an input: --set Q=0.2 --set alpha=75
  --format text        每个输入和结果一行，然后是设计校核的警告和提示（默认）
                       one line per input and result, then the design checks' findings (the default)
  --format csv         {count} 个符号的表头和一行数值 / a header of the {count} symbols and a line of values
  --format json        {"inputs": {...}, "results": {...}, "findings": [...]}
  --drawing 文件       另将格栅间布置图写入 DXF（AutoCAD 2007，mm）、SVG 或 PDF（按比例一页）文件；无法绘制时
                       说明原因，不写文件
                       also writes the chamber drawing as DXF (AutoCAD 2007, mm), SVG or PDF (one page at its
                       scale); when the design cannot be drawn, says why and writes nothing
  --sheet 文件         另将格栅设计计算书写入 PDF（A4，字体嵌入）、Word 文档（.docx）、OpenDocument 文本
                       （.odt）、HTML（自含，布置图内嵌）或纯文本文件；标题栏取自设计文件
                       also writes the calculation sheet as PDF (A4, fonts embedded), a Word document, an
                       OpenDocument text, self-contained HTML or plain text; its title block comes from the
                       design file
  PDF 的字体 / PDF fonts: 系统的宋体和黑体；环境变量 VELTRUM_BODY_FONT、VELTRUM_HEADING_FONT 可指定字体文件
                       （VELTRUM_BODY_FACE、VELTRUM_HEADING_FACE 为 .ttc 中的序号），SOURCE_DATE_EPOCH 固定日期
                       the system's Song and Hei fonts; VELTRUM_BODY_FONT and VELTRUM_HEADING_FONT name font
                       files instead (VELTRUM_BODY_FACE, VELTRUM_HEADING_FACE the face in a .ttc), and
                       SOURCE_DATE_EPOCH fixes the date (of the Word and OpenDocument files too)

参数分析 / Parameter study:
  --sweep 符号=从:到[:点数]
                       将一个输入从“从”到“到”等距取点数个值（默认 401，至多 100001）；每个值一行 CSV：
                       所变化的输入 sweep_符号、{count} 个符号的数值和警告数 findings。取n 或 B 变化之处另加其
                       两侧的值（相距跨度的 1e-9）。
                       sweeps one input over POINTS evenly spaced values (401 unless given, at most 100001),
                       one CSV row each: the swept value sweep_SYMBOL, the {count} symbols and the count of warnings,
                       "findings"; where 取n or B steps, the values on both sides of the step (1e-9 of the span
                       apart) too.
  --format text        满足全部校核的范围，与窗口的措辞相同 / the ranges that pass every check, in the
                       window's words: 满足全部校核的范围：V = 0.6043—0.9184 m/s

批量计算 / Batch:
  --batch 输入.csv     表头为输入符号（任意子集、任意顺序；UTF-8，可带 BOM；逗号分隔，RFC 4180 引号），
                       每行一个设计；缺少的列或空单元格取默认值。
                       a header of input symbols (any subset, any order; UTF-8, with or without a BOM; comma
                       separated, quoted as in RFC 4180), one design per row; a missing column or an empty cell
                       takes the input's default.
  --output 输出.csv    每行输出 {count} 个符号的数值和警告数 findings；无此项时写到标准输出。出错时不写文件。
                       every row with all {count} symbols and the count of warnings, "findings"; standard output
                       without it. Nothing is written when there is any error.

符号 / Symbols:
  输入 / inputs:  {inputs}
  结果 / results: {results}

退出状态 / Exit status:
  0 成功 / success;  1 写入失败 / a write failed;  2 用法或输入错误 / bad usage or input
  错误信息写到标准错误：文件:行:列: 说明 / errors go to standard error as FILE:LINE:COLUMN: what is wrong
)";
    // The counts and symbols from the member table.
    const std::pair<std::string_view, std::string> filled[] = {{"{count}", std::to_string(kDesignMemberCount)},
                                                               {"{inputs}", SymbolList(kInputsInOrder)},
                                                               {"{results}", SymbolList(kResultsInOrder)}};
    for (const auto& [placeholder, value] : filled) {
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}
