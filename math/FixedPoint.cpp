#include "FixedPoint.h"

#include <bit>
#include <cmath>
#include <cstddef>

namespace {

__extension__ typedef unsigned __int128 Wide;

using Words = std::vector<std::uint64_t>;

// −1, 0 or 1 as |a| is below, equal to or above |b|; both of one length.
int CompareMagnitudes(const Words& a, const Words& b) {
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// a + b, or a − b for |a| ≥ |b|, in place in a.
void AddMagnitude(Words& a, const Words& b) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Wide sum = Wide{a[i]} + b[i] + carry;
        a[i] = static_cast<std::uint64_t>(sum);
        carry = static_cast<std::uint64_t>(sum >> 64);
    }
}

void SubtractMagnitude(Words& a, const Words& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t d = a[i] - b[i] - borrow;
        borrow = (a[i] < b[i] || (a[i] == b[i] && borrow)) ? 1 : 0;
        a[i] = d;
    }
}

}  // namespace

FixedPoint::FixedPoint(int fractionWords) : m_words(static_cast<std::size_t>(fractionWords) + 1, 0) {}

FixedPoint::FixedPoint(double x, int fractionWords) : FixedPoint(fractionWords) {
    m_negative = std::signbit(x);
    int exponent = 0;
    // |x| = mantissa · 2^(exponent − 53) with a 53-bit integer mantissa.
    const double fraction = std::frexp(std::fabs(x), &exponent);
    if (fraction == 0) return;
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    // The bit of weight 2^(exponent − 53) sits at bit `position` of the words.
    const int position = exponent - 53 + 64 * fractionWords;
    for (int bit = 0; bit < 53; ++bit, mantissa >>= 1) {
        const int at = position + bit;
        if ((mantissa & 1) == 0 || at < 0 || at >= 64 * static_cast<int>(m_words.size())) continue;
        m_words[static_cast<std::size_t>(at / 64)] |= std::uint64_t{1} << (at % 64);
    }
}

FixedPoint FixedPoint::Unit(int fractionWords) {
    FixedPoint unit(fractionWords);
    unit.m_words[0] = 1;
    return unit;
}

double FixedPoint::Approximation() const {
    double value = 0;
    for (std::size_t i = m_words.size(); i-- > 0;) {
        value += std::ldexp(static_cast<double>(m_words[i]), 64 * (static_cast<int>(i) - FractionWords()));
    }
    return m_negative ? -value : value;
}

double FixedPoint::Rounded(int exponent) const {
    // The leading bit's position, then the 53 bits from it, the next bit and whether any bit below is set.
    int top = -1;
    for (std::size_t i = m_words.size(); i-- > 0;) {
        if (m_words[i] != 0) {
            top = 64 * static_cast<int>(i) + 63 - std::countl_zero(m_words[i]);
            break;
        }
    }
    if (top < 0) return m_negative ? -0.0 : 0.0;
    const auto bitAt = [this](int at) {
        if (at < 0) return std::uint64_t{0};
        return (m_words[static_cast<std::size_t>(at / 64)] >> (at % 64)) & 1;
    };
    std::uint64_t mantissa = 0;
    for (int at = top; at > top - 53; --at) mantissa = (mantissa << 1) | bitAt(at);
    const int roundAt = top - 53;
    // Whether any bit below the rounding bit is set: the rest of its word, then the words below.
    bool below = false;
    if (roundAt > 0) {
        const auto word = static_cast<std::size_t>(roundAt / 64);
        below = (m_words[word] & ((std::uint64_t{1} << (roundAt % 64)) - 1)) != 0;
        for (std::size_t i = 0; i < word && !below; ++i) below = m_words[i] != 0;
    }
    if (bitAt(roundAt) && (below || (mantissa & 1))) ++mantissa;  // 2^53 after a carry is still exact
    const double magnitude = std::ldexp(static_cast<double>(mantissa), top - 52 - 64 * FractionWords() + exponent);
    return m_negative ? -magnitude : magnitude;
}

FixedPoint FixedPoint::Shifted(int bits) const {
    FixedPoint result(FractionWords());
    result.m_negative = m_negative;
    const auto count = static_cast<int>(m_words.size());
    // Word i of the result takes the bits of words i − q and i − q − 1 of this one, for a shift of q words and r
    // bits.
    const int q = bits >= 0 ? bits / 64 : -((-bits + 63) / 64);
    const int r = bits - 64 * q;  // 0 … 63
    const auto wordAt = [this, count](int i) {
        return i >= 0 && i < count ? m_words[static_cast<std::size_t>(i)] : 0;
    };
    for (int i = 0; i < count; ++i) {
        const std::uint64_t high = wordAt(i - q) << r;
        const std::uint64_t low = r == 0 ? 0 : wordAt(i - q - 1) >> (64 - r);
        result.m_words[static_cast<std::size_t>(i)] = high | low;
    }
    return result;
}

FixedPoint FixedPoint::operator-() const {
    FixedPoint result = *this;
    result.m_negative = !m_negative;
    return result;
}

FixedPoint operator+(const FixedPoint& a, const FixedPoint& b) {
    if (a.m_negative == b.m_negative) {
        FixedPoint sum = a;
        AddMagnitude(sum.m_words, b.m_words);
        return sum;
    }
    if (CompareMagnitudes(a.m_words, b.m_words) >= 0) {
        FixedPoint difference = a;
        SubtractMagnitude(difference.m_words, b.m_words);
        return difference;
    }
    FixedPoint difference = b;
    SubtractMagnitude(difference.m_words, a.m_words);
    return difference;
}

FixedPoint operator-(const FixedPoint& a, const FixedPoint& b) {
    return a + -b;
}

FixedPoint operator*(const FixedPoint& a, const FixedPoint& b) {
    const std::size_t n = a.m_words.size();
    const std::size_t fraction = n - 1;
    // The full product, then its words from the fraction's length up: the dropped words are the truncation.
    Words full(2 * n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const Wide t = Wide{a.m_words[i]} * b.m_words[j] + full[i + j] + carry;
            full[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        full[i + n] += carry;
    }
    FixedPoint product(static_cast<int>(fraction));
    product.m_negative = a.m_negative != b.m_negative;
    for (std::size_t i = 0; i < n; ++i) product.m_words[i] = full[i + fraction];
    return product;
}

FixedPoint FixedPoint::Times(std::uint64_t n) const {
    FixedPoint product = *this;
    std::uint64_t carry = 0;
    for (std::uint64_t& word : product.m_words) {
        const Wide t = Wide{word} * n + carry;
        word = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    return product;
}

FixedPoint FixedPoint::DividedBy(std::uint64_t n) const {
    FixedPoint quotient = *this;
    std::uint64_t remainder = 0;
    for (std::size_t i = quotient.m_words.size(); i-- > 0;) {
        const Wide t = (Wide{remainder} << 64) | quotient.m_words[i];
        quotient.m_words[i] = static_cast<std::uint64_t>(t / n);
        remainder = static_cast<std::uint64_t>(t % n);
    }
    return quotient;
}
