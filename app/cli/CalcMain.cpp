// veltrum-calc: Veltrum's calculation on the command line. Reads a design (the defaults, a design file, then
// each --set) or a CSV of designs, calculates them exactly as the window does and prints the results.
#include "CalcMain.h"
#include "CleaningChoiceText.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BatchCalculation.h"
#include "CalcCommandLine.h"
#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "DesignFile.h"
#include "DesignOutput.h"
#include "DrawingOutput.h"
#include "NumericText.h"
#include "OutputFile.h"
#include "OutputFiles.h"
#include "SheetOutput.h"
#include "StandardOutput.h"
#include "StudyOutput.h"
#include "StudyTexts.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kWriteFailed = 1;
constexpr int kBadInput = 2;

int Fail(int status, const std::string& message) {
    std::cerr << "veltrum-calc: " << message << "\n";
    return status;
}

// A run whose results did not all arrive has failed.
int FinishStandardOutput() {
    return CloseStandardOutput() ? kSuccess : Fail(kWriteFailed, "无法写入标准输出");
}

// The arguments' UTF-8 path as the system names its files: the same bytes on Linux, UTF-16 on Windows.
std::filesystem::path SystemPathOf(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

// A whole file, at most `limit` bytes and one more; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit) {
    std::ifstream in(SystemPathOf(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The design of the command line: the defaults, the design file, then each --set; or the exit status of the
// error, reported.
struct ReadDesign {
    ScreenDesign design;
    DesignFile texts;
};
std::variant<ReadDesign, int> DesignOf(const CalcCommandLine& line) {
    DesignFile texts;
    if (line.designFile) {
        const std::optional<std::string> bytes = ReadFile(*line.designFile, DesignFile::kMaxBytes);
        if (!bytes) return Fail(kBadInput, *line.designFile + ": 无法读取该文件");
        auto parsed = DesignFile::Parse(*bytes);
        if (const auto* error = std::get_if<DesignFileError>(&parsed)) {
            const std::string where =
                error->line > 0 ? ":" + std::to_string(error->line) + ":" + std::to_string(error->column) : "";
            return Fail(kBadInput, *line.designFile + where + ": " + error->reason);
        }
        texts = std::get<DesignFile>(parsed);
    }
    std::vector<const InputSetting*> lastSetting(kDesignMemberCount, nullptr);
    for (const InputSetting& setting : line.settings) {
        texts.SetInputText(setting.member, setting.text);
        lastSetting[static_cast<std::size_t>(setting.member)] = &setting;
    }
    ScreenDesign design;
    // In the record's order, as the window reads its fields.
    for (DesignMember member : kMembersInRecordOrder) {
        const DesignMemberInfo& info = InfoOf(member);
        if (info.role != MemberRole::Input) continue;
        const std::string& text = texts.InputText(info.member);
        const std::optional<double> value = ParseNumber(text);
        if (!value) {
            const InputSetting* setting = lastSetting[static_cast<std::size_t>(info.member)];
            const std::string source = setting != nullptr ? setting->argument : *line.designFile;
            return Fail(kBadInput, source + ": 输入 " + std::string(info.key) + " 的“" + text + "”不是数");
        }
        SetValue(design, info.member, *value);
    }
    return ReadDesign{design, texts};
}

int CalculateOne(const CalcCommandLine& line) {
    auto read = DesignOf(line);
    if (const int* status = std::get_if<int>(&read)) return *status;
    auto& [design, texts] = std::get<ReadDesign>(read);
    CalculateDesign(design);
    const std::vector<Finding> findings = CheckDesign(CheckedWithTitleBlock(design, texts.Sheet()));
    // Every file made in memory and found good before any is written, so that an error leaves none behind.
    OutputFiles files;
    if (line.sheet) {
        auto sheet = RenderSheetFile(design, texts.Sheet(), *line.sheet);
        if (const auto* none = std::get_if<NoPdfFonts>(&sheet))
            return Fail(kWriteFailed, *line.sheet + ": " + none->reason);
        files.Add(*line.sheet, std::move(std::get<std::string>(sheet)));
    }
    if (line.drawing) {
        auto drawing = RenderDrawingFile(design, texts.Sheet(), *line.drawing);
        if (const auto* cannot = std::get_if<CannotDraw>(&drawing))
            return Fail(kBadInput, *line.drawing + ": " + cannot->reason);
        if (const auto* none = std::get_if<NoPdfFonts>(&drawing))
            return Fail(kWriteFailed, *line.drawing + ": " + none->reason);
        files.Add(*line.drawing, std::move(std::get<std::string>(drawing)));
    }
    if (const auto failure = files.Commit()) return Fail(kWriteFailed, *failure);
    switch (line.format) {
        case OutputFormat::Text:
            std::cout << DesignAsText(design, findings);
            break;
        case OutputFormat::Csv:
            std::cout << DesignAsCsv(design);
            break;
        case OutputFormat::Json:
            std::cout << DesignAsJson(design, findings);
            break;
    }
    return FinishStandardOutput();
}

int Sweep(const CalcCommandLine& line) {
    auto read = DesignOf(line);
    if (const int* status = std::get_if<int>(&read)) return *status;
    const SweepRequest& sweep = *line.sweep;
    const ParameterStudy study =
        RunParameterStudy(std::get<ReadDesign>(read).design, sweep.member, sweep.from, sweep.to, sweep.points);
    std::cout << (line.format == OutputFormat::Text ? FeasibleRangeText(study) + "\n" : StudyAsCsv(study));
    return FinishStandardOutput();
}

int CalculateMany(const CalcCommandLine& line) {
    std::ifstream in(SystemPathOf(line.batchInput), std::ios::binary);
    if (!in) return Fail(kBadInput, line.batchInput + ": 无法读取该文件");
    const auto located = [&](const CsvError& error) {
        return line.batchInput + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
               error.message;
    };
    if (!line.output) {
        if (const auto error = CalculateBatch(in, std::cout)) return Fail(kBadInput, located(*error));
        return FinishStandardOutput();
    }
    OutputFile out(*line.output);
    if (const auto failure = out.OpenFailure()) return Fail(kWriteFailed, *failure);
    if (const auto error = CalculateBatch(in, out.Stream())) return Fail(kBadInput, located(*error));
    if (const auto failure = out.Commit()) return Fail(kWriteFailed, *failure);
    return kSuccess;
}

}  // namespace

int RunCalculator(const std::vector<std::string>& arguments) {
    const auto parsed = ParseCalcCommandLine(arguments);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return Fail(kBadInput, *error + "\n用法 / usage: veltrum-calc --help");
    }
    const CalcCommandLine& line = std::get<CalcCommandLine>(parsed);
    switch (line.mode) {
        case CalcCommandLine::Mode::Help:
            std::cout << CalcHelpText();
            return kSuccess;
        case CalcCommandLine::Mode::Version:
            std::cout << "veltrum-calc " VELTRUM_VERSION "\n";
            return kSuccess;
        case CalcCommandLine::Mode::Batch:
            return CalculateMany(line);
        case CalcCommandLine::Mode::Sweep:
            return Sweep(line);
        case CalcCommandLine::Mode::Design:
            return CalculateOne(line);
    }
    return kBadInput;
}
