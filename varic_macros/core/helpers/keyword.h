// The keyword set of the attribute grammar.
//
// A keyword token remembers only where it was written; it is recognised by
// its exact text (a raw identifier such as `r#disabled` never matches) and
// turns back into an identifier for the duplicate-item errors.
#ifndef VARIC_HELPERS_KEYWORD_H
#define VARIC_HELPERS_KEYWORD_H

#include <string>
#include <string_view>

#include "../syntax/cursor.h"
#include "../syntax/result.h"
#include "../syntax/token.h"

namespace varic {

struct Keyword {
    std::string_view text;
    Span span;

    // The keyword as an identifier at its span.
    TokenTree token() const { return TokenTree::ident(std::string(text), span); }
};

// The attributes the keywords are written in: `#[varic(...)]` on the enum,
// its variants and their fields, `#[varic_discriminants(...)]` on the enum
// (and on a variant, to pass an attribute through to the discriminant enum).
inline constexpr std::string_view kVaricAttribute = "varic";
inline constexpr std::string_view kDiscriminantsAttribute = "varic_discriminants";

namespace kw {
inline constexpr std::string_view serialize_all = "serialize_all";
inline constexpr std::string_view use_phf = "use_phf";
inline constexpr std::string_view prefix = "prefix";
inline constexpr std::string_view derive = "derive";
inline constexpr std::string_view name = "name";
inline constexpr std::string_view vis = "vis";
inline constexpr std::string_view message = "message";
inline constexpr std::string_view detailed_message = "detailed_message";
inline constexpr std::string_view serialize = "serialize";
inline constexpr std::string_view to_string = "to_string";
inline constexpr std::string_view disabled = "disabled";
inline constexpr std::string_view default_ = "default";
inline constexpr std::string_view default_with = "default_with";
inline constexpr std::string_view props = "props";
inline constexpr std::string_view ascii_case_insensitive = "ascii_case_insensitive";
// The language's own keyword, used by the enum-level `crate = "..."` item.
inline constexpr std::string_view crate = "crate";

// Whether the next token is the keyword; consumes nothing.
inline bool test(const Cursor& input, std::string_view keyword) { return input.peek_ident(keyword); }

// "`keyword`", as the list messages show it.
inline std::string display(std::string_view keyword) { return "`" + std::string(keyword) + "`"; }

// Consumes the keyword.
inline Result<Keyword> parse(Cursor& input, std::string_view keyword) {
    if (!test(input, keyword)) return input.error("expected " + display(keyword));
    return Keyword{keyword, input.advance().span()};
}
}  // namespace kw

}  // namespace varic

#endif
