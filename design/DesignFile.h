#pragma once

// A design file (*.veltrum): UTF-8 JSON holding the fourteen inputs as the texts of their fields, exactly as
// typed, and the calculation sheet's title block. Results are not stored: they are calculated on opening.
//
//     {"format": "veltrum-design", "version": 1,
//      "inputs": {"Q": "0.2", "Kz": "1.5", ...},
//      "sheet": {"project": "", "structure": "", "calculated_by": "", "checked_by": ""}}
//
// A missing input takes the text of its default; members this version does not know are kept as they stood in
// the file, byte for byte, and written back. Containers may nest at most kMaxDepth deep.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "DesignMember.h"
#include "SheetTitleBlock.h"

// Why bytes are not a design: the reason in Chinese, and where in the file for a syntax error (0 elsewhere).
struct DesignFileError {
    int line = 0;
    int column = 0;
    std::string reason;  // "JSON 语法错误", "“version”应为整数"
    // The reason as a sentence for a message box: "第 3 行第 7 列：JSON 语法错误".
    std::string Describe() const;
};

// A member of a design file that this version does not know, as the file had it: the source of its key and of
// its value, from the first character to the last.
struct KeptJsonMember {
    std::string key;
    std::string value;
};
using KeptMembers = std::vector<KeptJsonMember>;

class DesignFile {
  public:
    // The largest file that is read as a design: 1 MB.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr int kVersion = 1;
    // The deepest nesting of objects and arrays that is read, the whole file's object counting as 1.
    static constexpr int kMaxDepth = 64;

    // A design of the defaults, each input as a fresh window shows it, with an empty title block.
    DesignFile();

    // A file's bytes as a design, or why they are not one.
    static std::variant<DesignFile, DesignFileError> Parse(std::string_view bytes);
    // The design as the bytes of a file, ending with a line break.
    std::string Serialize() const;

    // The text of an input (a result has none).
    const std::string& InputText(DesignMember member) const { return m_inputs[Index(member)]; }
    void SetInputText(DesignMember member, std::string text) { m_inputs[Index(member)] = std::move(text); }
    const SheetTitleBlock& Sheet() const { return m_sheet; }
    void SetSheet(SheetTitleBlock sheet) { m_sheet = std::move(sheet); }

    // Whether the two hold the same inputs and title block; unknown keys do not count.
    bool SameDesign(const DesignFile& other) const {
        return m_inputs == other.m_inputs && m_sheet == other.m_sheet;
    }

  private:
    // Takes from valid JSON the members that the inputs, the title block and the rest of the format do not name.
    void KeepUnknownMembers(std::string_view bytes);
    static std::size_t Index(DesignMember member) { return static_cast<std::size_t>(member); }

    std::array<std::string, kDesignMemberCount> m_inputs;  // by member; empty for the results
    SheetTitleBlock m_sheet;
    KeptMembers m_keptTop;  // beside "format", "version", "inputs" and "sheet"
    KeptMembers m_keptInputs;
    KeptMembers m_keptSheet;
};
