#pragma once

#include <cstdint>
#include <vector>

// A real number in binary fixed point to any chosen precision, for the rounded functions' precise paths: a sign
// and a magnitude of 64-bit words, the top word the integer part and the words below it the fraction. The
// operations that cannot be exact truncate to the last word's unit (the "ulp" of the comments), and each says
// how many such units it may lose.
class FixedPoint {
  public:
    // Zero with `fractionWords` words of fraction.
    explicit FixedPoint(int fractionWords);
    // x truncated to the last word (exact when x's lowest bit lies within); |x| < 2^64.
    FixedPoint(double x, int fractionWords);

    int FractionWords() const { return static_cast<int>(m_words.size()) - 1; }
    bool IsNegative() const { return m_negative; }
    // A double within a relative 2^-52 of the value, for estimates.
    double Approximation() const;
    // The double nearest to the value times 2^exponent, ties to even; the result must be a normal double.
    double Rounded(int exponent) const;
    // The value times 2^bits, exactly (the value must keep within 2^64).
    FixedPoint Shifted(int bits) const;
    // One unit of the last word.
    static FixedPoint Unit(int fractionWords);

    FixedPoint operator-() const;
    friend FixedPoint operator+(const FixedPoint& a, const FixedPoint& b);
    friend FixedPoint operator-(const FixedPoint& a, const FixedPoint& b);
    // Loses under one unit.
    friend FixedPoint operator*(const FixedPoint& a, const FixedPoint& b);
    // Exact, the product must keep within 2^64.
    FixedPoint Times(std::uint64_t n) const;
    // Loses under one unit.
    FixedPoint DividedBy(std::uint64_t n) const;

  private:
    bool m_negative = false;
    std::vector<std::uint64_t> m_words;  // least significant first
};
