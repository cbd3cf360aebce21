/*
 * Scans the text in one pass without recursion: run() alternates between skipping blanks and
 * comments and reading one token, and both steps move the shared position pos_. An opening
 * delimiter pushes a frame, new tokens collect in the innermost frame, and the closing delimiter
 * folds that frame into one group token in the frame below. What the bottom frame holds at the end
 * is the result. The first failure ends the scan and no partial stream is returned.
 */
#include "lexer.h"

#include <optional>
#include <utility>
#include <vector>

#include "limits.h"
#include "literal.h"
#include "punctuation.h"
#include "unicode.h"

namespace varic {
namespace {

// An instance serves one run, since run() moves the finished tokens out and leaves pos_ at the
// end. The source is only viewed and must outlive the run.
class Lexer {
public:
    explicit Lexer(std::string_view src) : src_(src) {}

    Result<TokenStream> run() {
        // The bottom frame stands for the text outside all delimiters. close() refuses to pop it,
        // so push() can use back() without a check.
        frames_.push_back({Delimiter::None, {}});
        while (true) {
            VARIC_TRY(skip_trivia());
            if (pos_ < src_.size()) VARIC_TRY(token());
            // Doc comments count too: each one is an attribute's tokens.
            if (count_ > kMaxTokens) return failure("more tokens than varic supports");
            // Tested only after the count, so a doc comment at the very end of the text is still
            // measured against the limit.
            if (pos_ >= src_.size()) break;
        }
        if (frames_.size() > 1) return failure("unclosed delimiter");
        return std::move(frames_.back().tokens);
    }

private:
    struct Frame {
        Delimiter delimiter;
        TokenStream tokens;
    };

    // Where the text fails to lex does not matter to any caller: user text
    // (a `crate` path) is reported at the call site, and a template that
    // does not lex is an engine fault.
    static CompileError failure(const char* why) { return CompileError(Span::call_site(), why); }

    char peek(std::size_t ahead = 0) const { return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0'; }

    // The code point at `at` and its length in bytes (0 for invalid UTF-8).
    std::pair<char32_t, std::size_t> code_point(std::size_t at) const {
        const unicode::DecodedChar c = unicode::decode_at(src_, at);
        if (!c.valid) return {0, 0};
        return {c.code_point, c.length};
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

    // Adds to the innermost open frame. count_ never goes down, so tokens stay counted once
    // close() has folded them, and the group adds one more: `(a b)` counts 3.
    void push(TokenTree token) {
        ++count_;
        frames_.back().tokens.push_back(std::move(token));
    }

    Status skip_trivia() {
        while (pos_ < src_.size()) {
            const char c = src_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
                continue;
            }
            // Rust's whitespace beyond ASCII is Pattern_White_Space, not
            // White_Space: U+00A0 is no blank to it, U+200E is.
            auto [cp, len] = code_point(pos_);
            // These code points take two or three bytes in UTF-8, so a length of 1 (ASCII) or 0
            // (invalid) rules them out.
            if (len > 1 && (cp == 0x85 || cp == 0x200E || cp == 0x200F || cp == 0x2028 || cp == 0x2029)) {
                pos_ += len;
                continue;
            }
            if (c == '/' && peek(1) == '/') {
                const bool outer_doc = peek(2) == '/' && peek(3) != '/';
                const bool inner_doc = peek(2) == '!';
                // Past the three bytes of `///` or `//!`. For a plain `//` right before a line
                // break this lies beyond `end`, so it may be used only under the doc test below.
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
                        return failure("unterminated block comment");
                    }
                } while (depth > 0);
                if (outer_doc || inner_doc) doc_attribute(src_.substr(start + 3, pos_ - start - 5), inner_doc);
                continue;
            }
            break;
        }
        return ok_status();
    }

    void doc_attribute(std::string_view text, bool inner) {
        push(TokenTree::punct('#', inner ? Spacing::Joint : Spacing::Alone));
        if (inner) push(TokenTree::punct('!'));
        TokenStream body;
        body.push_back(TokenTree::ident("doc"));
        body.push_back(TokenTree::punct('='));
        body.push_back(string_literal(text));
        // The body is built without push(), so its three tokens are added here. An outer doc
        // comment counts 5 in all, an inner one 6.
        count_ += body.size();
        push(TokenTree::group(Delimiter::Bracket, std::move(body)));
    }

    Status token() {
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
            // Must come before the identifier test, which would read `b"x"` as an identifier `b`
            // and a string. The condition says whether a prefixed literal starts here, not whether
            // it lexed: a failure is returned from here too.
            if (auto handled = prefixed_literal()) return *handled;
        }
        if (c == 'r' && peek(1) == '#' && ident_len(pos_ + 2) > 0) {
            const std::size_t n = ident_len(pos_ + 2);
            push(TokenTree::ident(std::string(src_.substr(pos_, n + 2))));
            pos_ += n + 2;
            return ok_status();
        }
        // Keywords and a lone `_` become identifiers as well; parse_ident() is what refuses them.
        if (std::size_t n = ident_len(pos_)) {
            push(TokenTree::ident(std::string(src_.substr(pos_, n))));
            pos_ += n;
            return ok_status();
        }
        if (is_punct_char(c)) {
            ++pos_;
            // In `+=` the `+` is joint, in `+ =` it stands alone: only the very next byte counts.
            const bool joint = pos_ < src_.size() && is_punct_char(src_[pos_]);
            push(TokenTree::punct(c, joint ? Spacing::Joint : Spacing::Alone));
            return ok_status();
        }
        return failure("unexpected character");
    }

    Status open(Delimiter d) {
        // The bottom frame is part of the size, so with the limit at 256 the 256th nested
        // delimiter still opens and the 257th fails.
        if (frames_.size() > kMaxNesting) return failure("delimiters nested too deeply");
        frames_.push_back({d, {}});
        ++pos_;
        return ok_status();
    }

    Status close(Delimiter d) {
        if (frames_.size() == 1 || frames_.back().delimiter != d) return failure("unexpected closing delimiter");
        Frame frame = std::move(frames_.back());
        // The frame has to be off the stack before push(), which would otherwise add the group to
        // the frame being closed instead of the enclosing one.
        frames_.pop_back();
        push(TokenTree::group(d, std::move(frame.tokens)));
        ++pos_;
        return ok_status();
    }

    // Reads an optional identifier suffix after a literal ending at pos_.
    void suffix() {
        if (std::size_t n = ident_len(pos_)) pos_ += n;
    }

    void emit_literal(std::size_t start) { push(TokenTree::literal(std::string(src_.substr(start, pos_ - start)))); }

    // A quoted string or byte string starting with its `"` at `quote`.
    Status quoted(std::size_t start, std::size_t quote) {
        std::size_t i = quote + 1;
        while (i < src_.size() && src_[i] != '"') {
            // A backslash takes the next byte with it, so the escaped quote in `"a\"b"` does not
            // end the string. Whether the escape is a valid one is left to string_value(). A
            // backslash at the very end carries i past the size, hence the `>=` below.
            if (src_[i] == '\\') ++i;
            ++i;
        }
        if (i >= src_.size()) return failure("unterminated string literal");
        pos_ = i + 1;
        suffix();
        emit_literal(start);
        return ok_status();
    }

    // A raw string starting with the `r` at `r_at`.
    Status raw(std::size_t start, std::size_t r_at) {
        std::size_t i = r_at + 1;
        std::size_t hashes = 0;
        while (i < src_.size() && src_[i] == '#') ++hashes, ++i;
        if (i >= src_.size() || src_[i] != '"') return failure("malformed raw string");
        // The end is a quote followed by as many `#` as the opening has: in `r#"a"b"#` the quote
        // before `b` has none and is content.
        const std::string closing = "\"" + std::string(hashes, '#');
        const std::size_t end = src_.find(closing, i + 1);
        if (end == std::string_view::npos) return failure("unterminated raw string");
        pos_ = end + closing.size();
        suffix();
        emit_literal(start);
        return ok_status();
    }

    // Nothing when no prefixed literal starts here.
    std::optional<Status> prefixed_literal() {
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
    Status character(std::size_t start, std::size_t quote) {
        std::size_t i = quote + 1;
        if (i < src_.size() && src_[i] == '\\') {
            i += 2;
            while (i < src_.size() && src_[i] != '\'' && src_[i] != '\n') ++i;
        } else {
            auto [cp, len] = code_point(i);
            if (len == 0) return failure("malformed character literal");
            i += len;
        }
        if (i >= src_.size() || src_[i] != '\'') return failure("unterminated character literal");
        pos_ = i + 1;
        suffix();
        emit_literal(start);
        return ok_status();
    }

    // `'`: a character literal, or a lifetime (`'` joint with an identifier).
    Status quote_mark() {
        const std::size_t start = pos_;
        if (peek(1) == '\\') return character(start, pos_);
        auto [cp, len] = code_point(pos_ + 1);
        // `'a'` has a quote right after one code point and is a character. In `'a, 'b` a comma
        // stands there, so the lifetime branch below reads it.
        if (len > 0 && pos_ + 1 + len < src_.size() && src_[pos_ + 1 + len] == '\'') return character(start, pos_);
        std::size_t name_at = pos_ + 1;
        std::size_t n = 0;
        if (peek(1) == 'r' && peek(2) == '#' && ident_len(name_at + 2) > 0)
            n = ident_len(name_at + 2) + 2;
        else
            n = ident_len(name_at);
        if (n == 0) return failure("unexpected character");
        push(TokenTree::punct('\'', Spacing::Joint));
        push(TokenTree::ident(std::string(src_.substr(name_at, n))));
        pos_ = name_at + n;
        return ok_status();
    }

    Status number() {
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
            // Leaves before the fraction and exponent steps: the `e` of `0x1e5` is a hex digit and
            // is already consumed.
            suffix();
            emit_literal(start);
            return ok_status();
        }
        // In `1..2` the dots stay for the range and in `1.max(2)` the dot stays for the method
        // call; both literals end after the `1`.
        digits(dec);
        // A fraction: `1.5`, or `1.` when no identifier, `.` or digit follows.
        if (peek() == '.' && peek(1) != '.' && ident_start_len(pos_ + 1) == 0) {
            ++pos_;
            if (dec(peek())) digits(dec);
        }
        if ((peek() == 'e' || peek() == 'E') &&
            (dec(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && dec(peek(2))) || peek(1) == '_')) {
            // An `e` that does not pass this test is left to suffix(), so `1em` is one literal
            // with the suffix `em`.
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            digits(dec);
        }
        suffix();
        emit_literal(start);
        return ok_status();
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    std::vector<Frame> frames_;
};

}  // namespace

Result<TokenStream> lex(std::string_view source) { return Lexer(source).run(); }

}  // namespace varic
