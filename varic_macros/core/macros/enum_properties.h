#ifndef VARIC_MACROS_ENUM_PROPERTIES_H
#define VARIC_MACROS_ENUM_PROPERTIES_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `EnumProperty`: string properties per variant.
Result<TokenStream> enum_properties_inner(const DeriveInput& input);

}  // namespace varic

#endif
