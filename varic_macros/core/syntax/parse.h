// The pieces of Rust syntax that the attribute grammars and the derive-input
// parser are built from, with the parser's messages.
#ifndef VARIC_SYNTAX_PARSE_H
#define VARIC_SYNTAX_PARSE_H

#include <string_view>

#include "cursor.h"
#include "literal.h"
#include "result.h"
#include "token.h"

namespace varic {

// Words that are not identifiers: the language's keywords, reserved words
// and `_`.
bool is_reserved_word(std::string_view text);

// Whether `text` is exactly one identifier token, nothing around it: an
// identifier that is not a reserved word, or a raw identifier `r#name` whose
// name may be any keyword but `_`, `crate`, `self`, `super` and `Self`.
bool is_identifier_text(std::string_view text);

// One identifier that is not a reserved word.
Result<TokenTree> parse_ident(Cursor& input);
// One punctuation character; fails with "expected `c`".
Result<TokenTree> expect_punct(Cursor& input, char ch);
// Whether a string literal may carry a suffix (`"text"suf`). Where the
// output copies the literal as written, the suffix goes along and the
// compiler judges it there; where the engine reads the literal's value, a
// suffix would be dropped unseen, so the literal is refused as rustc
// refuses a suffixed string wherever it expects one.
enum class Suffix { Allowed, Refused };

// One string literal, with its value; fails with "expected string literal"
// (also when the literal is malformed).
Result<StringLiteral> parse_string_literal(Cursor& input, Suffix suffix = Suffix::Allowed);
// `true` or `false`; fails with "expected boolean literal".
Result<bool> parse_bool_literal(Cursor& input);
// One parenthesised group; fails with "expected parentheses".
Result<TokenTree> parse_parenthesized(Cursor& input);

// Segments separated by `::`, after an optional leading `::`, each read by
// `segment`. Returns the path's tokens.
Result<TokenStream> parse_path_segments(Cursor& input, Status (*segment)(Cursor& input));

// A path in type form: optional leading `::`, segments separated by `::`,
// each optionally with angle-bracketed arguments (`crate`, `self`, `super`
// and `Self` are segments). Returns the path's tokens.
Result<TokenStream> parse_path(Cursor& input);

// A visibility: nothing, `pub`, or `pub(crate)`, `pub(self)`, `pub(super)`,
// `pub(in path)`. When the restriction leaves tokens unread inside its
// parentheses, `leftover` receives the first of them.
Result<TokenStream> parse_visibility(Cursor& input, const TokenTree** leftover = nullptr);

// The tokens of one type or bound: everything up to a `,` (or, when
// `stop_at_eq`, an `=`) outside any angle brackets, or up to a closing `>`
// that is not its own. Never fails; the tokens may be empty.
TokenStream take_until_comma(Cursor& input, bool stop_at_eq = false);

}  // namespace varic

#endif
