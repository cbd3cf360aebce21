#ifndef VARIC_MACROS_ENUM_VARIANT_ARRAY_H
#define VARIC_MACROS_ENUM_VARIANT_ARRAY_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `VariantArray`: every variant of a unit-only enum, in declaration order.
Result<TokenStream> static_variants_array_inner(const DeriveInput& input);

}  // namespace varic

#endif
