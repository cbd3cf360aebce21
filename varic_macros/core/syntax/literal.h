// Reading and writing Rust literals.
#ifndef VARIC_SYNTAX_LITERAL_H
#define VARIC_SYNTAX_LITERAL_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "token.h"

namespace varic {

// A string literal and the value it denotes, decoded once, where the literal
// is read: the engine reads `value`, the output copies `token` exactly as it
// was written (raw or escaped, with its span).
struct StringLiteral {
    TokenTree token;
    std::string value;

    // A new literal whose value is `value`, escaped as Rust source, at `span`.
    static StringLiteral from_value(std::string value, Span span = {});
};

// A new string literal whose value is `value`, escaped as Rust source.
TokenTree string_literal(std::string_view value, Span span = {});
// `value` as a Rust string literal's source text, quotes included.
std::string escape_string(std::string_view value);
// An integer literal with the `usize` suffix, e.g. `2usize`.
TokenTree usize_literal(std::uint64_t value, Span span = {});

// Whether the literal is a string literal (`"..."` or raw `r#"..."#`), not a
// byte string or character.
bool is_string_literal(const TokenTree& token);
// The suffix written after a string literal's closing quote (after a raw
// string's closing `#`s): `suf` of `"text"suf`, empty when there is none.
std::string_view string_suffix(const TokenTree& token);
// The value a string literal denotes, escapes resolved, suffix dropped;
// nothing when the literal is malformed.
std::optional<std::string> string_value(const TokenTree& token);
std::optional<std::string> string_value(std::string_view text);

}  // namespace varic

#endif
