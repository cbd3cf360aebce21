// The placeholders of a format string held in a string literal: what a
// `Display` arm has to interpolate.
#ifndef VARIC_MACROS_STRINGS_FORMAT_PLACEHOLDERS_H
#define VARIC_MACROS_STRINGS_FORMAT_PLACEHOLDERS_H

#include <string>
#include <vector>

#include "../../syntax/literal.h"
#include "../../syntax/result.h"
#include "../../syntax/token.h"

namespace varic {

// The text of every closed placeholder of the literal's value, in order:
// doubled braces removed first, each text cut before its first `:` and
// stripped of trailing white space. Duplicates and empty texts stay; a `{`
// left open at the end is ignored. Fails, spanned on the literal, on a `{`
// inside an open placeholder or a `}` with none open.
Result<std::vector<std::string>> capture_format_strings(const StringLiteral& literal);

// The placeholder texts of `capture_format_strings`, each required to be
// exactly one identifier (white space around it allowed, `r#name` accepted,
// keywords and `_` rejected); returns the identifiers' texts.
Result<std::vector<std::string>> capture_format_string_idents(const StringLiteral& literal);

}  // namespace varic

#endif
