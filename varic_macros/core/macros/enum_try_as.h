#ifndef VARIC_MACROS_ENUM_TRY_AS_H
#define VARIC_MACROS_ENUM_TRY_AS_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `EnumTryAs`: accessors for the fields of tuple variants.
Result<TokenStream> enum_try_as_inner(const DeriveInput& input);

}  // namespace varic

#endif
