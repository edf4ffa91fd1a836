// The PDF writer's pages as poppler reads them back: every word of every upright run of the sample pages starts
// where the page model put it, to a hundredth of a point, the TJ adjustments of a spaced line included; and the
// document's dates as PDF writes them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <variant>

#include "DocumentFonts.h"
#include "DocumentTime.h"
#include "PdfWriter.h"
#include "SampleDocument.h"

namespace {

struct Word {
    int page;
    std::u32string text;
    double x;
};

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (const char32_t code : text) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6), out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12), out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18), out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F)), out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// The words of the model's upright runs, split at spaces as a reader splits them, each at its pen position.
std::vector<Word> ModelWords(const PageDocument& document) {
    std::vector<Word> words;
    for (std::size_t page = 0; page < document.pages.size(); ++page) {
        for (const PageItem& item : document.pages[page].items) {
            const auto* run = std::get_if<PageText>(&item);
            if (!run || run->angleDegrees != 0) continue;
            double x = run->origin.x;
            std::u32string word;
            double start = x;
            for (std::size_t i = 0; i <= run->text.size(); ++i) {
                if (i == run->text.size() || run->text[i] == U' ') {
                    if (!word.empty()) words.push_back({static_cast<int>(page) + 1, word, start});
                    word.clear();
                } else {
                    if (word.empty()) start = x;
                    word += run->text[i];
                }
                if (i < run->text.size()) x += run->advances[i];
            }
        }
    }
    return words;
}

std::string Output(const std::string& command) {
    std::string out;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
    return out;
}

}  // namespace

TEST(PdfWriter, PopplerFindsEveryWordWhereTheModelPutIt) {
    const auto fonts =
        LoadDocumentFonts({{"/usr/share/fonts/truetype/arphic/uming.ttc", 0, "AR PL UMing CN"}},
                          {{"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, "WenQuanYi Zen Hei"}});
    ASSERT_TRUE(std::holds_alternative<DocumentFonts>(fonts)) << std::get<std::string>(fonts);
    const DocumentFonts& loaded = std::get<DocumentFonts>(fonts);
    const PageDocument document = SampleDocument(loaded.body.font, loaded.heading.font);
    const std::string pdf = WritePdf(document, {loaded.body.font, loaded.heading.font}, 0);
    const auto path =
        std::filesystem::temp_directory_path() / ("veltrum-placement-" + std::to_string(getpid()) + ".pdf");
    std::ofstream(path, std::ios::binary) << pdf;

    const std::vector<Word> expected = ModelWords(document);
    ASSERT_GT(expected.size(), 30u);
    for (int page = 1; page <= static_cast<int>(document.pages.size()); ++page) {
        const std::string read = Output("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                        std::to_string(page) + " '" + path.string() + "' -");
        const std::regex word(
            R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
        std::vector<std::pair<std::string, double>> found;
        for (auto it = std::sregex_iterator(read.begin(), read.end(), word); it != std::sregex_iterator(); ++it) {
            found.emplace_back((*it)[2].str(), std::stod((*it)[1].str()));
        }
        for (const Word& want : expected) {
            if (want.page != page) continue;
            const std::string text = Utf8(want.text);
            bool placed = false;
            double nearest = 1e9;
            for (const auto& [got, x] : found) {
                if (got != text) continue;
                nearest = std::min(nearest, std::abs(x - want.x));
                placed = placed || std::abs(x - want.x) < 0.01;
            }
            EXPECT_TRUE(placed) << "page " << page << " \"" << text << "\" at " << want.x << ": the nearest is "
                                << nearest << " pt away";
        }
    }
    std::filesystem::remove(path);
}

TEST(PdfWriter, DatesAsPdfWritesThem) {
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {0, "D:19700101000000Z"},
        {951782400, "D:20000229000000Z"},
        {951868799, "D:20000229235959Z"},
        {1797480000, "D:20261217040000Z"},
        {4107542399, "D:21000228235959Z"},
        {4107542400, "D:21000301000000Z"},
        {253402300799, "D:99991231235959Z"},
        {253402300800, "D:99991231235959Z"},
        {-1, "D:19700101000000Z"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(PdfDateText(seconds), text) << seconds;
    }
}

TEST(PdfWriter, SourceDateEpochFixesTheDateWhenItIsANumber) {
    const struct {
        const char* value;
        bool fixes;
    } cases[] = {{"1797480000", true},   {"0", true},   {"", false},
                 {"17974800x", false},   {"-5", false}, {"1e9", false},
                 {"253402300800", false}};
    const std::int64_t now = DocumentTime();
    for (const auto& c : cases) {
        setenv("SOURCE_DATE_EPOCH", c.value, 1);
        const std::int64_t time = DocumentTime();
        if (c.fixes) {
            EXPECT_EQ(time, std::stoll(c.value)) << c.value;
        } else {
            EXPECT_NEAR(static_cast<double>(time), static_cast<double>(now), 60) << c.value;
        }
    }
    unsetenv("SOURCE_DATE_EPOCH");
}
