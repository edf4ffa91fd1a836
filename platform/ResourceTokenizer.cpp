#include "ResourceTokenizer.h"

#include <array>
#include <cctype>
#include <charconv>

namespace {

constexpr std::array<std::string_view, 10> kKindNames = {"a name",
                                                         "a number",
                                                         "a string",
                                                         "','",
                                                         "'|'",
                                                         "BEGIN",
                                                         "END",
                                                         "a directive",
                                                         "the end of the line",
                                                         "the end of the file"};

// ASCII classes only: the C library's classes follow the locale that the program runs in, where a byte of a
// UTF-8 character may count as a letter.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool IsNameStart(char c) {
    return IsLetter(c) || c == '_';
}
bool IsNameChar(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}

class Tokenizer {
  public:
    Tokenizer(std::string_view source, const std::string& fileName) : m_source(source), m_file(fileName) {}

    TokenizeResult Run() {
        TokenizeResult result;
        while (!m_error) {
            SkipBlanksAndComments();
            if (AtEnd()) break;
            const char c = Peek();
            if (c == '\n') {
                if (m_inDirective) Emit(TokenKind::DirectiveEnd, "");
                m_inDirective = false;
                ++m_pos;
                ++m_line;
            } else if (c == '#') {
                ReadDirective();
            } else if (IsNameStart(c)) {
                ReadName();
            } else if (IsDigit(c) || (c == '-' && IsDigit(PeekAt(1)))) {
                ReadNumber();
            } else if (c == '"') {
                ReadString();
            } else if (c == ',' || c == '|' || c == '{' || c == '}') {
                Emit(c == ','   ? TokenKind::Comma
                     : c == '|' ? TokenKind::Pipe
                     : c == '{' ? TokenKind::Begin
                                : TokenKind::End,
                     std::string(1, c));
                ++m_pos;
            } else {
                Fail("unexpected character '" + std::string(1, c) + "'");
            }
        }
        if (m_error) {
            result.error = m_error;
            return result;
        }
        if (m_inDirective) Emit(TokenKind::DirectiveEnd, "");
        Emit(TokenKind::EndOfFile, "");
        result.tokens = std::move(m_tokens);
        return result;
    }

  private:
    bool AtEnd() const { return m_pos >= m_source.size(); }
    char Peek() const { return PeekAt(0); }
    char PeekAt(std::size_t ahead) const {
        return m_pos + ahead < m_source.size() ? m_source[m_pos + ahead] : '\0';
    }

    void Emit(TokenKind kind, std::string text, std::int64_t number = 0) {
        m_tokens.push_back(Token{kind, std::move(text), number, m_line});
    }

    void Fail(std::string message) { m_error = ResourceError{m_file, m_line, std::move(message)}; }

    void SkipBlanksAndComments() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == ' ' || c == '\t' || c == '\r') {
                ++m_pos;
            } else if (c == '/' && PeekAt(1) == '/') {
                while (!AtEnd() && Peek() != '\n') ++m_pos;
            } else if (c == '/' && PeekAt(1) == '*') {
                const int startLine = m_line;
                m_pos += 2;
                while (!AtEnd() && !(Peek() == '*' && PeekAt(1) == '/')) {
                    if (Peek() == '\n') ++m_line;
                    ++m_pos;
                }
                if (AtEnd()) {
                    m_line = startLine;
                    Fail("unterminated comment");
                    return;
                }
                m_pos += 2;
            } else {
                return;
            }
        }
    }

    void ReadDirective() {
        ++m_pos;  // '#'
        const std::size_t start = m_pos;
        while (!AtEnd() && IsNameChar(Peek())) ++m_pos;
        const std::string name(m_source.substr(start, m_pos - start));
        if (name.empty()) return Fail("expected a directive name after '#'");
        if (m_inDirective) return Fail("unexpected '#' inside a directive");
        m_inDirective = true;
        Emit(TokenKind::Directive, name);
    }

    void ReadName() {
        const std::size_t start = m_pos;
        while (!AtEnd() && IsNameChar(Peek())) ++m_pos;
        std::string name(m_source.substr(start, m_pos - start));
        if (name == "BEGIN") return Emit(TokenKind::Begin, name);
        if (name == "END") return Emit(TokenKind::End, name);
        Emit(TokenKind::Name, std::move(name));
    }

    // The length of an L or U suffix (as in 0x3fL) that starts at `pos`.
    std::size_t SuffixLength(std::size_t pos) const {
        std::size_t length = 0;
        while (pos + length < m_source.size() &&
               std::string_view("LlUu").find(m_source[pos + length]) != std::string_view::npos) {
            ++length;
        }
        return length;
    }

    void ReadNumber() {
        const std::size_t start = m_pos;
        const bool negative = Peek() == '-';
        if (negative) ++m_pos;
        int base = 10;
        if (Peek() == '0' && (PeekAt(1) == 'x' || PeekAt(1) == 'X')) {
            base = 16;
            m_pos += 2;
        }
        const std::size_t digits = m_pos;
        while (!AtEnd() && IsHexDigit(Peek())) ++m_pos;
        const std::size_t digitsEnd = m_pos;
        while (!AtEnd() && IsNameChar(Peek())) ++m_pos;  // a malformed number is named whole in the message
        const std::string text(m_source.substr(start, m_pos - start));
        std::uint64_t magnitude = 0;
        const char* first = m_source.data() + digits;
        const char* last = m_source.data() + digitsEnd;
        const auto [end, error] = std::from_chars(first, last, magnitude, base);
        if (first == last || error != std::errc() || end != last || magnitude > 0xFFFFFFFFu ||
            m_pos != digitsEnd + SuffixLength(digitsEnd)) {
            return Fail("malformed number '" + text + "'");
        }
        const auto value = static_cast<std::int64_t>(magnitude);
        Emit(TokenKind::Number, text, negative ? -value : value);
    }

    void ReadString() {
        const int startLine = m_line;
        ++m_pos;  // opening quote
        std::string value;
        while (true) {
            if (AtEnd() || Peek() == '\n') {
                m_line = startLine;
                return Fail("unterminated string");
            }
            const char c = m_source[m_pos++];
            if (c == '"') {
                if (Peek() != '"') break;
                value += '"';  // a doubled quote stands for one
                ++m_pos;
            } else if (c == '\\') {
                const char escaped = AtEnd() ? '\0' : m_source[m_pos++];
                switch (escaped) {
                    case 'n':
                        value += '\n';
                        break;
                    case 't':
                        value += '\t';
                        break;
                    case '\\':
                        value += '\\';
                        break;
                    case '"':
                        value += '"';
                        break;
                    default:
                        return Fail(std::string("unknown escape '\\") + escaped + "' in a string");
                }
            } else {
                value += c;
            }
        }
        Emit(TokenKind::String, std::move(value));
    }

    std::string_view m_source;
    const std::string& m_file;
    std::size_t m_pos = 0;
    int m_line = 1;
    bool m_inDirective = false;
    std::vector<Token> m_tokens;
    std::optional<ResourceError> m_error;
};

}  // namespace

std::string_view DescribeKind(TokenKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::string Describe(const Token& token) {
    switch (token.kind) {
        case TokenKind::Name:
            return "the name " + token.text;
        case TokenKind::Number:
            return "the number " + token.text;
        case TokenKind::String:
            return "the string \"" + token.text + "\"";
        case TokenKind::Directive:
            return "the directive #" + token.text;
        default:
            return std::string(DescribeKind(token.kind));
    }
}

TokenizeResult Tokenize(std::string_view source, const std::string& fileName) {
    return Tokenizer(source, fileName).Run();
}
