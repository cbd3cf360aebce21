#ifndef VARIC_MACROS_STRINGS_TO_STRING_H
#define VARIC_MACROS_STRINGS_TO_STRING_H

#include "../../syntax/derive_input.h"
#include "../../syntax/result.h"

namespace varic {

// `ToString`: each variant's preferred name as a new string.
Result<TokenStream> to_string_inner(const DeriveInput& input);

}  // namespace varic

#endif
