#ifndef VARIC_MACROS_ENUM_ITER_H
#define VARIC_MACROS_ENUM_ITER_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `EnumIter`: an iterator over the enabled variants.
Result<TokenStream> enum_iter_inner(const DeriveInput& input);

}  // namespace varic

#endif
