/*
 * Converts between string values and Rust source text in both directions. Writing goes through
 * escape_string(), which walks the value by code point and wraps the result in quotes. Reading
 * picks a decoder by the literal's first character: raw text is copied between its delimiters,
 * ordinary text has its escapes resolved. Both decoders turn CRLF into LF, stop at the closing
 * quote so that a suffix is ignored, and return nothing on malformed text.
 */
#include "literal.h"

#include "unicode.h"

namespace varic {

namespace {

// Characters written as `\u{...}` although a literal may hold them: the
// controls, and the invisible characters that change how the text around
// them reads (line and paragraph separators, zero-width and direction
// marks, the text-direction embeddings and isolates that rustc refuses in a
// literal). Generated code then shows exactly what a string holds.
bool escaped_as_code_point(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

std::string escape_string(std::string_view value) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(value.size() + 2);
    out.push_back('"');
    for (std::size_t at = 0; at < value.size();) {
        const unicode::DecodedChar c = unicode::decode_at(value, at);
        const char32_t cp = c.code_point;
        switch (cp) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\0':
            // Rust has no octal escapes, so a digit that follows `\0` in the output stays a
            // character of its own.
            out += "\\0";
            break;
        default:
            if (escaped_as_code_point(cp)) {
                // As the compiler writes it: no leading zero digit.
                std::string digits;
                for (char32_t v = cp; v != 0; v >>= 4) digits.insert(digits.begin(), hex[v & 15]);
                out += "\\u{" + digits + "}";
            } else if (c.valid) {
                out.append(value.substr(at, c.length));
            } else {
                // Not UTF-8: the replacement character, as a lossy read shows it.
                unicode::append_utf8(out, unicode::replacement_character);
            }
        }
        // Invalid bytes advance by this length too, so the loop ends only because decode_at
        // reports at least 1 for them.
        at += c.length;
    }
    out.push_back('"');
    return out;
}

TokenTree string_literal(std::string_view value, Span span) { return TokenTree::literal(escape_string(value), span); }

StringLiteral StringLiteral::from_value(std::string value, Span span) {
    // The token is built first because the return below moves `value` away.
    TokenTree token = string_literal(value, span);
    return {std::move(token), std::move(value)};
}

TokenTree usize_literal(std::uint64_t value, Span span) {
    return TokenTree::literal(std::to_string(value) + "usize", span);
}

bool is_string_literal(const TokenTree& token) {
    if (!token.is_literal()) return false;
    const std::string& t = token.text();
    // `r#` is enough here because a raw identifier such as `r#type` is an identifier token and was
    // refused above. Byte and C strings start with `b` or `c` and do not match.
    return !t.empty() && (t[0] == '"' || (t.size() > 1 && t[0] == 'r' && (t[1] == '"' || t[1] == '#')));
}

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> raw_value(std::string_view text) {
    // r#*"...."#*
    std::size_t i = 1;
    std::size_t hashes = 0;
    while (i < text.size() && text[i] == '#') ++hashes, ++i;
    if (i >= text.size() || text[i] != '"') return std::nullopt;
    const std::size_t begin = i + 1;
    const std::string closing = "\"" + std::string(hashes, '#');
    // In `r##"a"#b"##` the closing text is `"##`, so the inner `"#` is skipped and the value is
    // `a"#b`.
    const std::size_t end = text.find(closing, begin);
    if (end == std::string_view::npos) return std::nullopt;
    std::string value(text.substr(begin, end - begin));
    // Carriage return + line feed is read as a line feed, as the lexer does.
    std::string out;
    for (std::size_t k = 0; k < value.size(); ++k) {
        // Drops only the carriage return; the next round copies the line feed. A carriage return
        // on its own is kept.
        if (value[k] == '\r' && k + 1 < value.size() && value[k + 1] == '\n') continue;
        out.push_back(value[k]);
    }
    return out;
}

std::optional<std::string> cooked_value(std::string_view text) {
    std::string out;
    std::size_t i = 1;
    while (i < text.size()) {
        const char c = text[i];
        // An escaped quote never gets here, as the escape branch below consumes it with its
        // backslash. Running out of text without this return means the literal is unterminated.
        if (c == '"') return out;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) return std::nullopt;
        const char e = text[i + 1];
        i += 2;
        switch (e) {
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case '\\':
            out.push_back('\\');
            break;
        case '0':
            out.push_back('\0');
            break;
        case '\'':
            out.push_back('\'');
            break;
        case '"':
            out.push_back('"');
            break;
        case 'x': {
            if (i + 1 >= text.size()) return std::nullopt;
            const int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
            // `\x41` gives 4 * 16 + 1 = 65, an `A`. A first digit above 7 is refused, which keeps
            // the result ASCII and so a single UTF-8 byte.
            if (hi < 0 || hi > 7 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
            break;
        }
        case 'u': {
            if (i >= text.size() || text[i] != '{') return std::nullopt;
            ++i;
            std::uint32_t cp = 0;
            int digits = 0;
            while (i < text.size() && text[i] != '}') {
                if (text[i] != '_') {
                    const int d = hex_digit(text[i]);
                    // Underscores are not counted. Six digits reach at most 0xFFFFFF, so cp cannot
                    // overflow before the range test.
                    if (d < 0 || ++digits > 6) return std::nullopt;
                    cp = cp * 16 + static_cast<std::uint32_t>(d);
                }
                ++i;
            }
            if (i >= text.size() || digits == 0) return std::nullopt;
            ++i;
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
            unicode::append_utf8(out, static_cast<char32_t>(cp));
            break;
        }
        case '\n':
        case '\r':
            // A line continuation skips the line break and the indentation.
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> string_value(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '"') return cooked_value(text);
    if (text[0] == 'r') return raw_value(text);
    return std::nullopt;
}

std::string_view string_suffix(const TokenTree& token) {
    // A suffix is an identifier: neither `"` nor `#` can be part of it.
    const std::string_view text = token.text();
    // In `r#"a"#suf` the last quote is the closing one; skipping the `#` after it leaves `suf`.
    // This holds for string literals only, so check is_string_literal() first. The view points
    // into the token's text.
    const std::size_t quote = text.rfind('"');
    if (quote == std::string_view::npos) return {};
    std::size_t end = quote + 1;
    while (end < text.size() && text[end] == '#') ++end;
    return text.substr(end);
}

std::optional<std::string> string_value(const TokenTree& token) {
    if (!is_string_literal(token)) return std::nullopt;
    return string_value(token.text());
}

}  // namespace varic
