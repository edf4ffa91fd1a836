#pragma once

// A batch row's inputs read into a design by the window's text rules: the columns the header names, in the
// record's order (the order in which the window reads its fields, so that the first text that is no number is
// the one the window would name), a missing column or an empty cell taking the input's default.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "CsvReader.h"
#include "DesignFile.h"
#include "DesignMember.h"
#include "ScreenDesign.h"

class BatchRowInputs {
  public:
    // The input of each column of the header, in the header's order.
    explicit BatchRowInputs(const std::vector<DesignMember>& columns);

    // The row's fields, one for each column, into `design`; the first cell that is no number, if one is not.
    std::optional<CsvError> Read(const std::vector<CsvField>& fields, ScreenDesign& design);

  private:
    // An input, its column if it has one, and the text it read last with the value: a column that holds the same
    // text as the row before (an input left at its value, or a missing one, whose default every row reads) is not
    // read again. Only a short text is kept, so that the rows take the same memory however long their numbers.
    struct Reading {
        DesignMember member{};
        std::optional<std::size_t> column;
        bool kept = false;
        std::string keptText;
        double keptValue = 0;
    };
    static constexpr std::size_t kLongestKeptText = 32;

    std::vector<Reading> m_readings;
    DesignFile m_defaults;
};
