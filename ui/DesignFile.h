#pragma once

// A design file (*.veltrum): UTF-8 JSON holding the fourteen inputs as the texts of their fields, exactly as
// typed, and the calculation sheet's title block. Results are not stored: they are calculated on opening.
//
//     {"format": "veltrum-design", "version": 1,
//      "inputs": {"Q": "0.2", "Kz": "1.5", ...},
//      "sheet": {"project": "", "structure": "", "calculated_by": "", "checked_by": ""}}
//
// A missing input takes the text of its default; keys this version does not know are kept and written back.

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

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

class DesignFile {
  public:
    // The largest file that is read as a design: 1 MB.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr int kVersion = 1;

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
    static std::size_t Index(DesignMember member) { return static_cast<std::size_t>(member); }

    std::array<std::string, kDesignMemberCount> m_inputs;  // by member; empty for the results
    SheetTitleBlock m_sheet;
    nlohmann::ordered_json m_read;  // the file as read, unknown keys included
};

// The inputs in the order a design file lists them: as the window shows them, top to bottom.
const std::array<DesignMember, 14>& DesignFileInputOrder();
