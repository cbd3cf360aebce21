#ifndef VARIC_MACROS_STRINGS_DISPLAY_H
#define VARIC_MACROS_STRINGS_DISPLAY_H

#include "../../syntax/derive_input.h"
#include "../../syntax/result.h"

namespace varic {

// `Display`: each variant's preferred name, its fields interpolated.
Result<TokenStream> display_inner(const DeriveInput& input);

}  // namespace varic

#endif
