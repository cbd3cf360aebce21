#ifndef VARIC_MACROS_ENUM_COUNT_H
#define VARIC_MACROS_ENUM_COUNT_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `EnumCount`: the number of enabled variants as `COUNT`.
Result<TokenStream> enum_count_inner(const DeriveInput& input);

}  // namespace varic

#endif
