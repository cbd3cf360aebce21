// The errors the derives share: their constructors, and the one check that
// several derives make alike (that a `default` variant is a newtype).
#ifndef VARIC_HELPERS_ERRORS_H
#define VARIC_HELPERS_ERRORS_H

#include <string_view>

#include "../syntax/compile_error.h"
#include "../syntax/derive_input.h"
#include "../syntax/result.h"
#include "keyword.h"

namespace varic {

CompileError non_enum_error();
CompileError non_unit_variant_error();
// The refusal of an enum with lifetime parameters by the derives that emit
// items without them (EnumIter's iterator, FromRepr's constants), at the
// call site.
CompileError unbounded_lifetime_error();
// Located at the item as a whole: its first token, or the call site.
CompileError varic_discriminants_passthrough_error(Tokens item);
// A variant marked `default` that is not a tuple variant with exactly one
// field; spanned on the whole variant, its attributes included.
Status check_default_is_newtype(const Variant& variant);
// A once-only item written twice: at the second occurrence, then "first one
// here" at the first.
CompileError occurrence_error(const Keyword& first, const Keyword& second, std::string_view name);

}  // namespace varic

#endif
