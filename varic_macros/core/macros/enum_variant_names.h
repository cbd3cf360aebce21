#ifndef VARIC_MACROS_ENUM_VARIANT_NAMES_H
#define VARIC_MACROS_ENUM_VARIANT_NAMES_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `VariantNames` and `EnumVariantNames`: every variant's preferred name as
// `VARIANTS`.
Result<TokenStream> enum_variant_names_inner(const DeriveInput& input);

}  // namespace varic

#endif
