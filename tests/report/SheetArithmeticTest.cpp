// The sheet re-checked by hand, as a checker does it: every expression with the values put in is read back
// from the printed text, evaluated from its printed operands, and its printed result must agree within the
// printed precision. An operand printed with four or more significant digits and a decimal point is a rounded
// result (0.03434 stands for 0.034335—0.034345), so the tolerance is half a unit of the result's last digit plus
// what those operands' own rounding can move it; every other operand (a typed input, a constant, an exact result)
// counts as exact. A result carried into a later line must have four significant digits unless it is exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CalculationSheet.h"
#include "SheetFactsOf.h"

namespace {

using M = DesignMember;

struct Operand {
    std::string text;
    double value;
    double halfUnit;  // how far the printed digits may lie from the value they stand for; 0 when exact
};

int SignificantDigits(std::string_view text) {
    int digits = 0;
    bool leading = true;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    return digits;
}

// A unit of the last printed digit: 0.1030 → 0.0001, 26 → 1.
double LastDigitUnit(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return 1;
    return std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

Operand OperandOf(std::string text) {
    const double value = std::stod(text);
    const bool rounded = text.find('.') != std::string::npos && SignificantDigits(text) >= 4;
    return Operand{text, value, rounded ? LastDigitUnit(text) / 2 : 0};
}

// The sheet's arithmetic: numbers, + − × /, parentheses, √, sin and tan of degrees, ², ^(…) and ⌊…⌋, as the steps
// print them. Parses once into the operands and evaluates again with any operand moved.
class Expression {
  public:
    // Nothing when the text is not such an expression (it names symbols, or is a lone number).
    static std::optional<Expression> Parse(std::string_view text) {
        Expression e;
        e.m_text = text;
        e.m_pass = Pass::Collect;
        e.m_at = 0;
        e.m_operators = 0;
        e.m_failed = false;
        e.Sum();
        e.SkipBlanks();
        if (e.m_failed || e.m_at != e.m_text.size() || e.m_operators == 0) return std::nullopt;
        return e;
    }

    const std::vector<Operand>& Operands() const { return m_operands; }

    // The value with operand `moved` shifted by `by`.
    double Evaluate(std::size_t moved = SIZE_MAX, double by = 0) const {
        Expression e = *this;
        e.m_pass = Pass::Evaluate;
        e.m_at = 0;
        e.m_next = 0;
        e.m_moved = moved;
        e.m_by = by;
        return e.Sum();
    }

  private:
    enum class Pass : std::uint8_t { Collect, Evaluate };

    void SkipBlanks() {
        while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
    }
    bool Take(std::string_view token) {
        SkipBlanks();
        if (m_text.substr(m_at).starts_with(token)) {
            m_at += token.size();
            return true;
        }
        return false;
    }
    double Fail() {
        m_failed = true;
        m_at = m_text.size();
        return std::nan("");
    }

    double Sum() {
        double value = Product();
        for (;;) {
            if (Take("+")) {
                ++m_operators;
                value += Product();
            } else if (Take("−")) {
                ++m_operators;
                value -= Product();
            } else {
                return value;
            }
        }
    }
    double Product() {
        double value = Unary();
        for (;;) {
            if (Take("×")) {
                ++m_operators;
                value *= Unary();
            } else if (Take("/")) {
                ++m_operators;
                value /= Unary();
            } else {
                return value;
            }
        }
    }
    double Unary() {
        constexpr double kDegree = std::numbers::pi / 180;
        // A negative operand, "(−0.06869)": the minus sign of the number.
        if (Take("−")) return -Unary();
        if (Take("√")) {
            ++m_operators;
            return std::sqrt(Unary());
        }
        for (const auto& [name, function] : {std::pair{"sin", +[](double x) { return std::sin(x); }},
                                             std::pair{"tan", +[](double x) { return std::tan(x); }}}) {
            if (!Take(name)) continue;
            ++m_operators;
            const double degrees = Number();
            if (!Take("°")) return Fail();
            return function(degrees * kDegree);
        }
        return Postfix();
    }
    double Postfix() {
        double value = Primary();
        for (;;) {
            if (Take("²")) {
                ++m_operators;
                value *= value;
            } else if (Take("^")) {
                ++m_operators;
                value = std::pow(value, Primary());
            } else {
                return value;
            }
        }
    }
    double Primary() {
        if (Take("(")) {
            const double value = Sum();
            return Take(")") ? value : Fail();
        }
        if (Take("⌊")) {
            ++m_operators;
            // The sheet counts the gaps of a width held in single precision with a micrometre to spare.
            const double value = std::floor(Sum() + 1e-9);
            return Take("⌋") ? value : Fail();
        }
        return Number();
    }
    double Number() {
        SkipBlanks();
        std::size_t end = m_at;
        if (end < m_text.size() && m_text[end] == '-') ++end;
        while (end < m_text.size() && ((m_text[end] >= '0' && m_text[end] <= '9') || m_text[end] == '.')) ++end;
        if (end == m_at || (end == m_at + 1 && m_text[m_at] == '-')) return Fail();
        const std::string digits(m_text.substr(m_at, end - m_at));
        m_at = end;
        if (m_pass == Pass::Collect) {
            m_operands.push_back(OperandOf(digits));
            return m_operands.back().value;
        }
        const std::size_t index = m_next++;
        return m_operands[index].value + (index == m_moved ? m_by : 0);
    }

    std::string_view m_text;
    Pass m_pass = Pass::Collect;
    std::size_t m_at = 0;
    int m_operators = 0;
    bool m_failed = false;
    std::vector<Operand> m_operands;
    std::size_t m_next = 0;
    std::size_t m_moved = SIZE_MAX;
    double m_by = 0;
};

// The number a text begins with, "0.1030 m" → "0.1030", "−0.06869 m" → "-0.06869"; nothing for "1.#INF" or a
// symbol.
std::optional<std::string> LeadingNumber(std::string_view text) {
    constexpr std::string_view kMinus = "−";
    if (text.starts_with(kMinus)) {
        const std::optional<std::string> magnitude = LeadingNumber(text.substr(kMinus.size()));
        return magnitude ? std::optional<std::string>("-" + *magnitude) : std::nullopt;
    }
    std::size_t end = 0;
    if (end < text.size() && text[end] == '-') ++end;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
    if (end == 0 || text.substr(end).starts_with(".#") || text.substr(end).starts_with("#")) return std::nullopt;
    return std::string(text.substr(0, end));
}

std::vector<std::string_view> Segments(std::string_view line) {
    std::vector<std::string_view> segments;
    for (std::size_t at; (at = line.find(" = ")) != std::string_view::npos;) {
        segments.push_back(line.substr(0, at));
        line.remove_prefix(at + 3);
    }
    segments.push_back(line);
    return segments;
}

// Whether a text holds only what an expression with values is written with: a mistyped expression of the sheet
// fails the test instead of going unchecked.
bool LooksLikeValues(std::string_view text) {
    if (text.find_first_of("0123456789") == std::string_view::npos) return false;
    for (std::string_view rest = text; !rest.empty();) {
        bool known = false;
        for (std::string_view token : {"×", "−", "√", "°", "²", "⌊", "⌋", "sin", "tan"}) {
            if (rest.starts_with(token)) {
                rest.remove_prefix(token.size());
                known = true;
                break;
            }
        }
        if (known) continue;
        if (std::string_view("0123456789.+-/()^ ").find(rest.front()) == std::string_view::npos) return false;
        rest.remove_prefix(1);
    }
    return true;
}

struct Printed {
    std::string result;
    double recomputed;
};

// A line's findings against the rules above, for the message.
struct LineCheck {
    int expressions = 0;
    std::vector<std::string> faults;
};

LineCheck CheckLine(const std::string& line, std::vector<Printed>& printed) {
    LineCheck check;
    const std::vector<std::string_view> segments = Segments(line);
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const std::optional<Expression> expression = Expression::Parse(segments[i]);
        if (!expression) {
            if (LooksLikeValues(segments[i]) && LeadingNumber(segments[i]) != segments[i])
                check.faults.push_back("unreadable expression “" + std::string(segments[i]) + "”");
            continue;
        }
        const std::optional<std::string> result = LeadingNumber(segments[i + 1]);
        if (!result) continue;  // not finite: the window's text, nothing to recompute
        ++check.expressions;
        const double value = expression->Evaluate();
        double spread = 0;
        for (std::size_t k = 0; k < expression->Operands().size(); ++k) {
            const double half = expression->Operands()[k].halfUnit;
            if (half == 0) continue;
            spread += std::max(std::abs(expression->Evaluate(k, half) - value),
                               std::abs(expression->Evaluate(k, -half) - value));
        }
        const double shown = std::stod(*result);
        const double tolerance = LastDigitUnit(*result) / 2 + spread + 1e-9 * std::max(1.0, std::abs(shown));
        if (!(std::abs(value - shown) <= tolerance)) {
            check.faults.push_back("“" + std::string(segments[i]) + "” is " + std::to_string(value) +
                                   ", printed " + *result);
        }
        printed.push_back(Printed{*result, value});
    }
    // A comparison that decides, "0.8064 m³/d > 0.2 m³/d": it must hold for the printed values.
    for (const auto& [sign, holds] :
         {std::pair{std::string_view(" > "), +[](double a, double b) { return a > b; }},
          std::pair{std::string_view(" ≤ "), +[](double a, double b) { return a <= b; }}}) {
        const std::size_t at = line.find(sign);
        if (at == std::string::npos) continue;
        const std::string before = line.substr(0, at);
        const std::size_t start = before.find_last_of(' ', before.rfind(' ') - 1);
        const std::optional<std::string> left = LeadingNumber(std::string_view(before).substr(start + 1));
        const std::optional<std::string> right = LeadingNumber(std::string_view(line).substr(at + sign.size()));
        if (!left || !right) continue;
        ++check.expressions;
        if (!holds(std::stod(*left), std::stod(*right))) check.faults.push_back("“" + line + "” does not hold");
    }
    return check;
}

// A number's digits without its sign: an operand's minus sign is read apart from its digits.
std::string Magnitude(std::string text) {
    return text.starts_with('-') ? text.substr(1) : text;
}

struct DesignCase {
    const char* name;
    std::vector<std::pair<M, double>> inputs;
    SheetTitleBlock titleBlock = {};
};

std::ostream& operator<<(std::ostream& out, const DesignCase& c) {
    return out << c.name;
}

class SheetByHand : public testing::TestWithParam<DesignCase> {};

TEST_P(SheetByHand, EveryPrintedLineRecomputes) {
    const DesignCase& c = GetParam();
    const SheetFacts facts = FactsOf(c.inputs, c.titleBlock);
    const SheetDocument sheet = BuildCalculationSheet(facts);
    std::vector<Printed> printed;
    // The operands that are printed results of earlier lines: every operand but the inputs as typed.
    std::set<std::string> typed;
    for (const DesignMemberInfo& info : DesignMembers()) {
        if (info.role == MemberRole::Input) typed.insert(Magnitude(ShownText(facts.design, info.member)));
    }
    std::set<std::string> operandsLater;
    int expressions = 0;
    for (const SheetBlock& block : sheet.blocks) {
        if (block.kind != SheetBlock::Kind::Step) continue;
        for (const SheetLine& sheetLine : block.lines) {
            // As the plain text prints it: "(S/e)^(4/3)", "0.9²", "√sin60°".
            const std::string line = PlainText(sheetLine);
            const LineCheck check = CheckLine(line, printed);
            expressions += check.expressions;
            for (const std::string& fault : check.faults) ADD_FAILURE() << block.text << ": " << fault;
            for (std::string_view segment : Segments(line)) {
                if (const auto e = Expression::Parse(segment)) {
                    for (const Operand& o : e->Operands()) {
                        if (!typed.contains(o.text)) operandsLater.insert(o.text);
                    }
                }
            }
        }
    }
    // n, B, V′, n″, n″ − 1, V″, h0, h1, H1, H, L1, L2, L, W, G, the two totals, and the method's comparison.
    EXPECT_EQ(expressions, 18);
    for (const Printed& p : printed) {
        if (!operandsLater.contains(Magnitude(p.result))) continue;
        const bool exact = std::abs(p.recomputed - std::stod(p.result)) <= 1e-12 * std::max(1.0, p.recomputed);
        EXPECT_TRUE(exact || SignificantDigits(p.result) >= 4)
            << p.result << " is carried on with fewer than four significant digits";
    }
}

const DesignCase kDesigns[] = {
    {"Q 0.2", {{M::Flow, 0.2}}},
    {"Q 0.2, V 1.2: B narrower than B1, L1 negative", {{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}}},
    {"Q 0.05 by hand, α 45", {{M::Flow, 0.05}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 45}}},
    {"Q 1.5, e 25 mm, h 1 m", {{M::Flow, 1.5}, {M::BarGap, 0.025}, {M::WaterDepth, 1}, {M::ChannelWidth, 1.8}}},
    {"fine screen, round bars, α 75",
     {{M::Flow, 0.1}, {M::BarGap, 0.005}, {M::BarWidth, 0.008}, {M::ShapeFactor, 1.83}, {M::ScreenAngle, 75}}},
    {"Q 0.3, h2 0.5, k 2.5, K总 1.3, W1 0.1, g 9.807",
     {{M::Flow, 0.3},
      {M::Freeboard, 0.5},
      {M::CloggingFactor, 2.5},
      {M::PeakFactor, 1.3},
      {M::ScreeningsRate, 0.1},
      {M::Gravity, 9.807}}},
    {"B 0.7 m held as 0.699999988", {{M::Flow, 0.1973}, {M::BarGap, 0.0255}}},
    {"three screens at work, one standby", {{M::Flow, 0.25}}, {"", "", "", "", "3", "1"}},
    {"a channel wider than the screen: L1 and L2 negative",
     {{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}, {M::ChannelWidth, 0.8}}},
    {"a negative freeboard and a flow that holds fewer gaps than taken",
     {{M::Flow, 0.35}, {M::ScreenVelocity, 0.8}, {M::ChannelWidth, 1.0}, {M::Freeboard, -0.1}}},
};
INSTANTIATE_TEST_SUITE_P(Designs, SheetByHand, testing::ValuesIn(kDesigns));

// The checker's own finding: "h1 = 3 × 0.034 = 0.103" recomputes to 0.102, and 0.034 is carried on with two
// digits. The same rules on that line must fail, and pass on the line as the sheet prints it now.
TEST(SheetByHand, RejectsTheLineTheCheckerSentBack) {
    std::vector<Printed> printed;
    EXPECT_FALSE(CheckLine("h1 = k·h0 = 3 × 0.034 = 0.103 m", printed).faults.empty());
    printed.clear();
    EXPECT_TRUE(CheckLine("h1 = k·h0 = 3 × 0.03434 = 0.1030 m", printed).faults.empty());
    EXPECT_EQ(CheckLine("n = 0.2 × √sin60°/(0.02 × 0.4 × 0.9) = 25.85", printed).expressions, 1);
    EXPECT_FALSE(CheckLine("n = 0.2 × √sin60°/(0.02 × 0.4 × 0.9) = 25.95", printed).faults.empty());
    EXPECT_FALSE(CheckLine("W = 0.1152 m³/d > 0.2 m³/d，宜采用机械清渣", printed).faults.empty());
    EXPECT_FALSE(CheckLine("L = 0.2061 + + 0.5 = 0.7061 m", printed).faults.empty());
}

TEST(CarriedNumber, KeepsFourSignificantDigitsAndTheLeastDecimalsOrTheExactValue) {
    const struct {
        double value;
        int leastDecimals;
        const char* text;
    } cases[] = {
        {0.0343367112364251, 4, "0.03434"},
        {0.103010133709275, 4, "0.1030"},  // the trailing zero is a digit of the precision
        {25.8501348417574, 0, "25.85"},
        {0.7, 4, "0.7"},  // 0.4 + 0.3, exact
        {0.8064, 4, "0.8064"},
        {0.80640000000001, 4, "0.8064"},
        {1.2096, 4, "1.2096"},  // four decimals: five digits
        {1.2096, 0, "1.210"},
        {12.096000001, 4, "12.0960"},
        {27, 0, "27"},
        {9.99961, 0, "10.00"},  // rounding adds a digit before the point
        {193.54321, 0, "193.5"},
        {-0.068686, 4, "-0.06869"},
        {0, 4, "0"},
        {std::numeric_limits<double>::infinity(), 4, "1.#INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(CarriedNumber(c.value, c.leastDecimals), c.text) << c.value;
}

}  // namespace
