#ifndef VARIC_MACROS_ENUM_IS_H
#define VARIC_MACROS_ENUM_IS_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `EnumIs`: one `is_...` test per enabled variant.
Result<TokenStream> enum_is_inner(const DeriveInput& input);

}  // namespace varic

#endif
