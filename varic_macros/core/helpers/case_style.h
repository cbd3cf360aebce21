// The rename rules of `serialize_all` and the word-based conversions beneath
// them.
#ifndef VARIC_HELPERS_CASE_STYLE_H
#define VARIC_HELPERS_CASE_STYLE_H

#include <optional>
#include <string>
#include <string_view>

#include "../syntax/cursor.h"
#include "../syntax/result.h"

namespace varic {

struct CaseStyle {
    // The styles in declared order; the spellings that select each are in
    // the table in case_style.cpp.
    enum Value {
        CamelCase,
        KebabCase,
        MixedCase,
        ShoutySnakeCase,
        SnakeCase,
        TitleCase,
        UpperCase,
        LowerCase,
        ScreamingKebabCase,
        PascalCase,
        TrainCase,
    };
    Value value;

    // The style `text` spells (exact, case-sensitive), or nothing.
    static std::optional<CaseStyle> from_str(std::string_view text);
    // The value of `serialize_all = "..."`: one string literal naming a
    // style; fails spanned on the literal.
    static Result<CaseStyle> parse(Cursor& input);

    bool operator==(const CaseStyle&) const = default;
};

// The message for a `serialize_all` value that names no style, listing the
// valid spellings.
std::string unknown_case_style_message(std::string_view value);

// `ident_text` (as written: a raw identifier keeps its `r#`) converted under
// `style`; unchanged without a style.
std::string convert_case(std::string_view ident_text, const std::optional<CaseStyle>& style);

// The snake form of `text` with `_` also before every run of ASCII digits
// that does not start it: "Version2Beta" becomes "version_2_beta".
std::string snakify(std::string_view text);

}  // namespace varic

#endif
