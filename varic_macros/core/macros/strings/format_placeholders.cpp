/*
 * Extracts the placeholder texts from a format string's value. `capture_format_strings` drops
 * doubled braces, then walks the rest while remembering at most one open brace.
 * `capture_format_string_idents` runs on its result and narrows each text to an identifier. Either
 * one stops at the first error.
 */
#include "format_placeholders.h"

#include <optional>
#include <string_view>

#include "../../syntax/literal.h"
#include "../../syntax/parse.h"
#include "../../syntax/unicode.h"

namespace varic {
namespace {

// `text` with every `pattern` removed, scanning left to right without
// overlap.
std::string remove_all(std::string_view text, std::string_view pattern) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(pattern, at)) != std::string_view::npos; at = found + pattern.size())
        out.append(text.substr(at, found - at));
    out.append(text.substr(at));
    return out;
}

// The length of `text` without its trailing White_Space characters.
std::size_t trimmed_end(std::string_view text) {
    // Moves past each character that isn't white space, so it ends up just behind the last one; a
    // blank text gives 0.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const unicode::DecodedChar c = unicode::decode_at(text, at);
        at += c.length;
        if (!unicode::is_white_space(c.code_point)) end = at;
    }
    return end;
}

// `text` without its leading White_Space characters.
std::string_view trim_start(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const unicode::DecodedChar c = unicode::decode_at(text, at);
        if (!unicode::is_white_space(c.code_point)) break;
        at += c.length;
    }
    return text.substr(at);
}

}  // namespace

Result<std::vector<std::string>> capture_format_strings(const StringLiteral& literal) {
    // For example, `{{a}} {b}` becomes `a {b}`, and `{{{a}}}` becomes `{a}`, which still holds a
    // placeholder.
    const std::string text = remove_all(remove_all(literal.value, "{{"), "}}");

    std::vector<std::string> placeholders;
    // `npos` marks that no brace is open, because 0 is a valid position for one.
    constexpr std::size_t closed = std::string::npos;
    std::size_t open = closed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            if (open != closed)
                return CompileError(literal.token.span(), "Bracket opened without closing previous bracket");
            open = i;
        } else if (text[i] == '}') {
            if (open == closed)
                return CompileError(literal.token.span(), "Bracket closed without previous opened bracket");
            // In `a {b:>5}` the brace opens at 2 and closes at 7, so this takes the 4 bytes
            // `b:>5`, and the cut at `:` leaves `b`.
            std::string_view inside = std::string_view(text).substr(open + 1, i - open - 1);
            // Without a `:`, `find` returns `npos` and the whole text is kept.
            inside = inside.substr(0, inside.find(':'));
            placeholders.emplace_back(inside.substr(0, trimmed_end(inside)));
            open = closed;
        }
    }
    return placeholders;
}

Result<std::vector<std::string>> capture_format_string_idents(const StringLiteral& literal) {
    VARIC_TRY_ASSIGN(std::vector<std::string> idents, capture_format_strings(literal));
    for (std::string& text : idents) {
        // Only the front needs trimming, as trailing white space is already gone.
        const std::string_view ident = trim_start(text);
        if (!is_identifier_text(ident))
            return CompileError(literal.token.span(), "Invalid identifier inside format string bracket");
        // `ident` is a view into `text`, so it is copied to a new string before `text` is
        // overwritten.
        text = std::string(ident);
    }
    return idents;
}

}  // namespace varic
