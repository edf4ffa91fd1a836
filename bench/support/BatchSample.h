#pragma once

// The designs of the batch benchmarks: realistic inputs, their CSV as a spreadsheet writes it, and a sink for the
// batch's rows.

#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "CsvWriter.h"
#include "DesignOutput.h"
#include "DesignSymbols.h"
#include "ScreenDesign.h"

namespace batch_sample {

constexpr int kRows = 10000;

// Realistic designs: flows of the stages of a works, velocities and gaps across the code's range.
inline std::vector<ScreenDesign> Designs() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> flow(0.05, 2.0), velocity(0.5, 1.1), gap(0.003, 0.05);
    std::vector<ScreenDesign> designs(kRows);
    for (ScreenDesign& d : designs) {
        d.m_flow = flow(random);
        d.m_screenVelocity = velocity(random);
        d.m_barGap = gap(random);
    }
    return designs;
}

inline std::string DesignsAsCsv(const std::vector<ScreenDesign>& designs) {
    std::string csv;
    std::vector<std::string> header;
    for (DesignMember m : kInputsInOrder) header.emplace_back(InfoOf(m).key);
    csv += CsvRecord(header);
    for (const ScreenDesign& d : designs) {
        std::vector<std::string> values = ShownValues(d);
        values.resize(kInputsInOrder.size());  // the inputs come first
        csv += CsvRecord(values);
    }
    return csv;
}

// Where the batch's rows go: counted through a buffer, as a file takes them, and dropped.
class Sink final : public std::streambuf {
  public:
    Sink() { setp(m_buffer, m_buffer + sizeof m_buffer); }
    std::size_t bytes = 0;

  protected:
    int_type overflow(int_type c) override {
        bytes += static_cast<std::size_t>(pptr() - pbase()) + 1;
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return traits_type::not_eof(c);
    }

  private:
    char m_buffer[64 * 1024];
};

}  // namespace batch_sample
