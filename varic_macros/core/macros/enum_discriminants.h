#ifndef VARIC_MACROS_ENUM_DISCRIMINANTS_H
#define VARIC_MACROS_ENUM_DISCRIMINANTS_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `EnumDiscriminants`: a unit-only companion enum and conversions into it.
Result<TokenStream> enum_discriminants_inner(const DeriveInput& input);

}  // namespace varic

#endif
