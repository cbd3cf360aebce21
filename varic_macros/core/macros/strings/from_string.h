#ifndef VARIC_MACROS_STRINGS_FROM_STRING_H
#define VARIC_MACROS_STRINGS_FROM_STRING_H

#include "../../syntax/derive_input.h"
#include "../../syntax/result.h"

namespace varic {

// `EnumString`: parsing the enum from a string. `FromStr`, then `TryFrom<&str>`.
Result<TokenStream> from_string_inner(const DeriveInput& input);

}  // namespace varic

#endif
