#include "lexer.h"

#include <vector>

#include "limits.h"
#include "literal.h"
#include "unicode.h"

namespace varic {
namespace {

bool is_punct_char(char c) {
    switch (c) {
    case '=':
    case '<':
    case '>':
    case '!':
    case '~':
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '^':
    case '&':
    case '|':
    case '@':
    case '.':
    case ',':
    case ';':
    case ':':
    case '#':
    case '$':
    case '?':
    case '\'':
        return true;
    default:
        return false;
    }
}

class Lexer {
public:
    explicit Lexer(std::string_view src) : src_(src) {}

    std::variant<TokenStream, LexError> run() {
        frames_.push_back({Delimiter::None, {}, 0});
        while (true) {
            const std::size_t start = pos_;
            if (auto error = skip_trivia()) return *error;
            if (pos_ < src_.size()) {
                if (auto error = token()) return *error;
            }
            // Doc comments count too: each one is an attribute's tokens.
            if (count_ > kMaxTokens) return LexError{"more tokens than varic supports", start};
            if (pos_ >= src_.size()) break;
        }
        if (frames_.size() > 1) return LexError{"unclosed delimiter", frames_.back().start};
        return std::move(frames_.back().tokens);
    }

private:
    struct Frame {
        Delimiter delimiter;
        TokenStream tokens;
        std::size_t start;
    };

    char peek(std::size_t ahead = 0) const { return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0'; }

    // The code point at `at` and its length in bytes (0 for invalid UTF-8).
    std::pair<char32_t, std::size_t> code_point(std::size_t at) const {
        if (at >= src_.size()) return {0, 0};
        const auto b0 = static_cast<unsigned char>(src_[at]);
        if (b0 < 0x80) return {b0, 1};
        std::size_t len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
        if (len == 0 || b0 > 0xF4 || at + len > src_.size()) return {0, 0};
        char32_t cp = b0 & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(src_[at + k]);
            if ((b & 0xC0) != 0x80) return {0, 0};
            cp = (cp << 6) | (b & 0x3F);
        }
        static const char32_t min_for_len[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < min_for_len[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
        return {cp, len};
    }

    std::size_t ident_start_len(std::size_t at) const {
        auto [cp, len] = code_point(at);
        if (len == 0) return 0;
        return (cp == '_' || unicode::is_xid_start(cp)) ? len : 0;
    }
    std::size_t ident_continue_len(std::size_t at) const {
        auto [cp, len] = code_point(at);
        if (len == 0) return 0;
        return unicode::is_xid_continue(cp) ? len : 0;
    }
    // Length of an identifier's characters starting at `at` (0 if none).
    std::size_t ident_len(std::size_t at) const {
        std::size_t n = ident_start_len(at);
        if (n == 0) return 0;
        while (std::size_t k = ident_continue_len(at + n)) n += k;
        return n;
    }

    void push(TokenTree token) {
        ++count_;
        frames_.back().tokens.push_back(std::move(token));
    }

    std::optional<LexError> skip_trivia() {
        while (pos_ < src_.size()) {
            const char c = src_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
                continue;
            }
            // Rust's whitespace beyond ASCII is Pattern_White_Space, not
            // White_Space: U+00A0 is no blank to it, U+200E is.
            auto [cp, len] = code_point(pos_);
            if (len > 1 && (cp == 0x85 || cp == 0x200E || cp == 0x200F || cp == 0x2028 || cp == 0x2029)) {
                pos_ += len;
                continue;
            }
            if (c == '/' && peek(1) == '/') {
                const bool outer_doc = peek(2) == '/' && peek(3) != '/';
                const bool inner_doc = peek(2) == '!';
                const std::size_t begin = pos_ + 3;
                std::size_t end = src_.find('\n', pos_);
                if (end == std::string_view::npos) end = src_.size();
                if (outer_doc || inner_doc) {
                    std::string_view text = src_.substr(begin, end - begin);
                    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
                    doc_attribute(text, inner_doc);
                }
                pos_ = end;
                continue;
            }
            if (c == '/' && peek(1) == '*') {
                const bool outer_doc = peek(2) == '*' && peek(3) != '*' && peek(3) != '/';
                const bool inner_doc = peek(2) == '!';
                const std::size_t start = pos_;
                std::size_t depth = 0;
                do {
                    if (pos_ + 1 < src_.size() && src_[pos_] == '/' && src_[pos_ + 1] == '*') {
                        ++depth;
                        pos_ += 2;
                    } else if (pos_ + 1 < src_.size() && src_[pos_] == '*' && src_[pos_ + 1] == '/') {
                        --depth;
                        pos_ += 2;
                    } else if (pos_ < src_.size()) {
                        ++pos_;
                    } else {
                        return LexError{"unterminated block comment", start};
                    }
                } while (depth > 0);
                if (outer_doc || inner_doc) doc_attribute(src_.substr(start + 3, pos_ - start - 5), inner_doc);
                continue;
            }
            break;
        }
        return std::nullopt;
    }

    void doc_attribute(std::string_view text, bool inner) {
        push(TokenTree::punct('#', inner ? Spacing::Joint : Spacing::Alone));
        if (inner) push(TokenTree::punct('!'));
        TokenStream body;
        body.push_back(TokenTree::ident("doc"));
        body.push_back(TokenTree::punct('='));
        body.push_back(string_literal(text));
        count_ += body.size();
        push(TokenTree::group(Delimiter::Bracket, std::move(body)));
    }

    std::optional<LexError> token() {
        const char c = src_[pos_];
        switch (c) {
        case '(':
            return open(Delimiter::Parenthesis);
        case '[':
            return open(Delimiter::Bracket);
        case '{':
            return open(Delimiter::Brace);
        case ')':
            return close(Delimiter::Parenthesis);
        case ']':
            return close(Delimiter::Bracket);
        case '}':
            return close(Delimiter::Brace);
        default:
            break;
        }
        if (c >= '0' && c <= '9') return number();
        if (c == '"') return quoted(pos_, pos_);
        if (c == '\'') return quote_mark();
        // Prefixed literals: b"", b'', br"", r"", r#"", c"", cr"".
        if (c == 'b' || c == 'r' || c == 'c') {
            if (auto handled = prefixed_literal()) return *handled;
        }
        if (c == 'r' && peek(1) == '#' && ident_len(pos_ + 2) > 0) {
            const std::size_t n = ident_len(pos_ + 2);
            push(TokenTree::ident(std::string(src_.substr(pos_, n + 2))));
            pos_ += n + 2;
            return std::nullopt;
        }
        if (std::size_t n = ident_len(pos_)) {
            push(TokenTree::ident(std::string(src_.substr(pos_, n))));
            pos_ += n;
            return std::nullopt;
        }
        if (is_punct_char(c)) {
            ++pos_;
            const bool joint = pos_ < src_.size() && is_punct_char(src_[pos_]);
            push(TokenTree::punct(c, joint ? Spacing::Joint : Spacing::Alone));
            return std::nullopt;
        }
        return LexError{"unexpected character", pos_};
    }

    std::optional<LexError> open(Delimiter d) {
        if (frames_.size() > kMaxNesting) return LexError{"delimiters nested too deeply", pos_};
        frames_.push_back({d, {}, pos_});
        ++pos_;
        return std::nullopt;
    }

    std::optional<LexError> close(Delimiter d) {
        if (frames_.size() == 1 || frames_.back().delimiter != d) return LexError{"unexpected closing delimiter", pos_};
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        push(TokenTree::group(d, std::move(frame.tokens)));
        ++pos_;
        return std::nullopt;
    }

    // Reads an optional identifier suffix after a literal ending at pos_.
    void suffix() {
        if (std::size_t n = ident_len(pos_)) pos_ += n;
    }

    void emit_literal(std::size_t start) { push(TokenTree::literal(std::string(src_.substr(start, pos_ - start)))); }

    // A quoted string or byte string starting with its `"` at `quote`.
    std::optional<LexError> quoted(std::size_t start, std::size_t quote) {
        std::size_t i = quote + 1;
        while (i < src_.size() && src_[i] != '"') {
            if (src_[i] == '\\') ++i;
            ++i;
        }
        if (i >= src_.size()) return LexError{"unterminated string literal", start};
        pos_ = i + 1;
        suffix();
        emit_literal(start);
        return std::nullopt;
    }

    // A raw string starting with the `r` at `r_at`.
    std::optional<LexError> raw(std::size_t start, std::size_t r_at) {
        std::size_t i = r_at + 1;
        std::size_t hashes = 0;
        while (i < src_.size() && src_[i] == '#') ++hashes, ++i;
        if (i >= src_.size() || src_[i] != '"') return LexError{"malformed raw string", start};
        const std::string closing = "\"" + std::string(hashes, '#');
        const std::size_t end = src_.find(closing, i + 1);
        if (end == std::string_view::npos) return LexError{"unterminated raw string", start};
        pos_ = end + closing.size();
        suffix();
        emit_literal(start);
        return std::nullopt;
    }

    std::optional<std::optional<LexError>> prefixed_literal() {
        const std::size_t start = pos_;
        const char c = src_[pos_];
        const char n1 = peek(1), n2 = peek(2);
        if (c == 'r' && (n1 == '"' || (n1 == '#' && (n2 == '"' || n2 == '#')))) return raw(start, pos_);
        if ((c == 'b' || c == 'c') && n1 == '"') return quoted(start, pos_ + 1);
        if ((c == 'b' || c == 'c') && n1 == 'r' && (n2 == '"' || n2 == '#')) return raw(start, pos_ + 1);
        if (c == 'b' && n1 == '\'') return character(start, pos_ + 1);
        return std::nullopt;
    }

    // A character or byte literal whose opening quote is at `quote`.
    std::optional<LexError> character(std::size_t start, std::size_t quote) {
        std::size_t i = quote + 1;
        if (i < src_.size() && src_[i] == '\\') {
            i += 2;
            while (i < src_.size() && src_[i] != '\'' && src_[i] != '\n') ++i;
        } else {
            auto [cp, len] = code_point(i);
            if (len == 0) return LexError{"malformed character literal", start};
            i += len;
        }
        if (i >= src_.size() || src_[i] != '\'') return LexError{"unterminated character literal", start};
        pos_ = i + 1;
        suffix();
        emit_literal(start);
        return std::nullopt;
    }

    // `'`: a character literal, or a lifetime (`'` joint with an identifier).
    std::optional<LexError> quote_mark() {
        const std::size_t start = pos_;
        if (peek(1) == '\\') return character(start, pos_);
        auto [cp, len] = code_point(pos_ + 1);
        if (len > 0 && pos_ + 1 + len < src_.size() && src_[pos_ + 1 + len] == '\'') return character(start, pos_);
        std::size_t name_at = pos_ + 1;
        std::size_t n = 0;
        if (peek(1) == 'r' && peek(2) == '#' && ident_len(name_at + 2) > 0)
            n = ident_len(name_at + 2) + 2;
        else
            n = ident_len(name_at);
        if (n == 0) return LexError{"unexpected character", start};
        push(TokenTree::punct('\'', Spacing::Joint));
        push(TokenTree::ident(std::string(src_.substr(name_at, n))));
        pos_ = name_at + n;
        return std::nullopt;
    }

    std::optional<LexError> number() {
        const std::size_t start = pos_;
        auto digits = [&](auto accept) {
            while (pos_ < src_.size() && (accept(src_[pos_]) || src_[pos_] == '_')) ++pos_;
        };
        auto dec = [](char ch) { return ch >= '0' && ch <= '9'; };
        auto hex = [](char ch) {
            return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
        };
        auto oct = [](char ch) { return ch >= '0' && ch <= '7'; };
        auto bin = [](char ch) { return ch == '0' || ch == '1'; };
        if (src_[pos_] == '0' && (peek(1) == 'x' || peek(1) == 'o' || peek(1) == 'b')) {
            const char base = peek(1);
            pos_ += 2;
            if (base == 'x')
                digits(hex);
            else if (base == 'o')
                digits(oct);
            else
                digits(bin);
            suffix();
            emit_literal(start);
            return std::nullopt;
        }
        digits(dec);
        // A fraction: `1.5`, or `1.` when no identifier, `.` or digit follows.
        if (peek() == '.' && peek(1) != '.' && ident_start_len(pos_ + 1) == 0) {
            ++pos_;
            if (dec(peek())) digits(dec);
        }
        if ((peek() == 'e' || peek() == 'E') &&
            (dec(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && dec(peek(2))) || peek(1) == '_')) {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            digits(dec);
        }
        suffix();
        emit_literal(start);
        return std::nullopt;
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    std::vector<Frame> frames_;
};

}  // namespace

std::variant<TokenStream, LexError> lex(std::string_view source) { return Lexer(source).run(); }

}  // namespace varic
