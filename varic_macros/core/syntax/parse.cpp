/*
 * Small parsers that read one construct each from the front of a shared Cursor: names, literals,
 * paths, visibilities and types up to a comma. Each looks ahead with peek and advances past what
 * it accepts, so the single-token parsers leave the cursor in place when they fail. Paths and
 * visibilities build on one another, and commas or `>` inside generic arguments are left to an
 * AngleScanner.
 */
#include "parse.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "angle_brackets.h"
#include "literal.h"
#include "unicode.h"

namespace varic {

bool is_reserved_word(std::string_view text) {
    // Binary search needs this list in byte order, so `Self` and `_` come before the lowercase
    // words. Keep the array size equal to the number of words: spare entries would be empty
    // strings at the end and break the order.
    static constexpr std::array<std::string_view, 52> words = {
        "Self",   "_",      "abstract", "as",   "async",   "await",  "become", "box",   "break", "const",    "continue",
        "crate",  "do",     "dyn",      "else", "enum",    "extern", "false",  "final", "fn",    "for",      "if",
        "impl",   "in",     "let",      "loop", "macro",   "match",  "mod",    "move",  "mut",   "override", "priv",
        "pub",    "ref",    "return",   "self", "static",  "struct", "super",  "trait", "true",  "try",      "type",
        "typeof", "unsafe", "unsized",  "use",  "virtual", "where",  "while",  "yield"};
    // No keyword is longer than eight characters; most names are.
    if (text.size() > 8) return false;
    return std::binary_search(words.begin(), words.end(), text);
}

bool is_identifier_text(std::string_view text) {
    const bool raw = text.starts_with("r#");
    const std::string_view name = raw ? text.substr(2) : text;
    std::size_t at = 0;
    while (at < name.size()) {
        const unicode::DecodedChar c = unicode::decode_at(name, at);
        if (!c.valid) return false;
        const bool fits = at == 0 ? c.code_point == U'_' || unicode::is_xid_start(c.code_point)
                                  : unicode::is_xid_continue(c.code_point);
        if (!fits) return false;
        at += c.length;
    }
    // Both an empty text and a bare `r#` end up here, since the loop has nothing to refuse in
    // them.
    if (name.empty()) return false;
    if (!raw) return !is_reserved_word(name);
    // `r#` turns other keywords into names, so `r#type` passes, but Rust does not allow it on
    // these five.
    return name != "_" && name != "crate" && name != "self" && name != "super" && name != "Self";
}

Result<TokenTree> parse_ident(Cursor& input) {
    const TokenTree* t = input.peek();
    if (!t || !t->is_ident()) return input.error("expected identifier");
    // A raw identifier keeps its `r#` in the text, so `r#type` is not found in the list and is
    // accepted.
    if (is_reserved_word(t->text())) return input.error("expected identifier, found keyword `" + t->text() + "`");
    return input.advance();
}

Result<TokenTree> expect_punct(Cursor& input, char ch) {
    if (input.peek_punct(ch)) return input.advance();
    return input.error_plain(std::string("expected `") + ch + "`");
}

Result<StringLiteral> parse_string_literal(Cursor& input, Suffix suffix) {
    const TokenTree* t = input.peek();
    // The value is decoded before the token is consumed, so a malformed literal or a refused
    // suffix leaves the cursor on it for the error.
    if (t && is_string_literal(*t) && (suffix == Suffix::Allowed || string_suffix(*t).empty()))
        if (std::optional<std::string> value = string_value(*t))
            return StringLiteral{input.advance(), std::move(*value)};
    return input.error("expected string literal");
}

Result<bool> parse_bool_literal(Cursor& input) {
    const TokenTree* t = input.peek();
    if (t && (t->is_ident("true") || t->is_ident("false"))) return input.advance().text() == "true";
    return input.error("expected boolean literal");
}

Result<TokenTree> parse_parenthesized(Cursor& input) {
    const TokenTree* t = input.peek();
    if (t && t->is_group(Delimiter::Parenthesis)) return input.advance();
    return input.error("expected parentheses");
}

namespace {

bool is_path_keyword(const TokenTree& t) {
    return t.is_ident("crate") || t.is_ident("self") || t.is_ident("super") || t.is_ident("Self");
}

// In a type, every `<` opens a bracket and every `>` but that of an arrow
// closes one; a `>` with no bracket open belongs to brackets around the type.
constexpr AngleRules kTypeBrackets{AngleRules::Arrows::ThinAndFat, AngleRules::Opens::Always,
                                   AngleRules::Unopened::Ends};

// Consumes `<` ... `>` with nested angle brackets.
Status skip_angle_brackets(Cursor& input) {
    AngleScanner scan(input.rest(), kTypeBrackets);
    // Steps before testing, because the scanner starts outside any bracket and would otherwise
    // stop in front of the `<`. For `<Vec<u8>>` it is outside again only after the last `>`.
    do scan.step();
    while (!scan.at_end() && !scan.outside());
    input.take(scan.position());
    if (!scan.outside()) return input.error_plain("expected `>`");
    return ok_status();
}

// One segment of a type path: `crate`, `self`, `super` or `Self`, or an
// identifier with its generic arguments, if any (`Vec<T>`, `Vec::<T>`).
Status parse_type_segment(Cursor& input) {
    const TokenTree* t = input.peek();
    if (t && t->is_ident() && is_path_keyword(*t)) {
        input.advance();
        return ok_status();
    }
    VARIC_TRY(parse_ident(input));
    // Looks past the `::` for a `<`. In `Vec::new` there is none, and the separator is left for
    // parse_path_segments() to continue with.
    const bool turbofish = input.peek_joint(':', ':') && input.peek_punct('<', 2);
    if (turbofish) input.skip_path_separator();
    if (turbofish || (input.peek_punct('<') && !input.peek_joint('<', '='))) return skip_angle_brackets(input);
    return ok_status();
}

}  // namespace

Result<TokenStream> parse_path_segments(Cursor& input, Status (*segment)(Cursor& input)) {
    const std::size_t start = input.position();
    input.skip_path_separator();
    // A separator always demands another segment, so `a::` fails in `segment`. The result copies
    // everything since `start`, a leading `::` included.
    do {
        VARIC_TRY(segment(input));
    } while (input.skip_path_separator());
    const Tokens taken = input.since(start);
    return TokenStream(taken.begin(), taken.end());
}

Result<TokenStream> parse_path(Cursor& input) { return parse_path_segments(input, parse_type_segment); }

Result<TokenStream> parse_visibility(Cursor& input, const TokenTree** leftover) {
    TokenStream vis;
    // A `$vis:vis` fragment: an invisible group holding nothing or a visibility.
    if (const TokenTree* group = input.peek(); group && group->is_group(Delimiter::None)) {
        // `inner` reads from this stream, so it must stay alive as long as that cursor. The nested
        // call sees `pub` first and therefore does not enter this branch again.
        const TokenStream inside = without_invisible_groups(group->stream());
        Cursor inner(inside, group->span_close());
        const TokenTree* unread = nullptr;
        if (inside.empty() ||
            (inner.peek_ident("pub") && parse_visibility(inner, &unread).ok() && inner.at_end() && !unread)) {
            vis.push_back(input.advance());
            return vis;
        }
    }
    if (!input.peek_ident("pub")) return vis;
    vis.push_back(input.advance());
    const TokenTree* group = input.peek();
    if (!group || !group->is_group(Delimiter::Parenthesis)) return vis;
    Cursor inner = Cursor::inside(*group);
    const TokenTree* first = inner.peek();
    // In a tuple field `pub ()` the parentheses are the unit type, so they stay unread and the
    // visibility is just `pub`.
    if (!first) return vis;
    if (first->is_ident("in")) {
        inner.advance();
        VARIC_TRY(parse_path(inner));
    } else if (first->is_ident("crate") || first->is_ident("self") || first->is_ident("super")) {
        if (inner.peek(1)) return vis;  // `pub (self, x)`: a type after `pub`, not a restriction
        inner.advance();
    } else {
        return vis;
    }
    // Happens only in the `in` form, as with `pub(in a b)`, where it points at `b`; the group is
    // consumed all the same. Nothing is written otherwise, so callers must start with a null
    // pointer.
    if (!inner.at_end() && leftover) *leftover = inner.peek();
    vis.push_back(input.advance());
    return vis;
}

TokenStream take_until_comma(Cursor& input, bool stop_at_eq) {
    const Tokens all = input.rest();
    // The `=` of a default, not the second half of `<=`.
    const auto is_default = [&](std::size_t i) {
        return stop_at_eq && all[i].is_punct('=') &&
               !(i > 0 && all[i - 1].spacing() == Spacing::Joint && all[i - 1].is_punct('<'));
    };
    AngleScanner scan(all, kTypeBrackets);
    while (!scan.at_end()) {
        // Only a comma or `=` outside angle brackets ends the type: `Map<K, V>, x` stops at the
        // second comma, and the `=` in `Iterator<Item = u8>` is passed over. The stopping token is
        // not consumed.
        if (scan.outside() && (scan.peek().is_punct(',') || is_default(scan.position()))) break;
        // A `>` that closes nothing opened here makes the step fail and stays unread for the
        // caller.
        if (!scan.step()) break;
    }
    const Tokens taken = input.take(scan.position());
    return TokenStream(taken.begin(), taken.end());
}

}  // namespace varic
