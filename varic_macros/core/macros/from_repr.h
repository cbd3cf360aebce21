#ifndef VARIC_MACROS_FROM_REPR_H
#define VARIC_MACROS_FROM_REPR_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `FromRepr`: variants from their discriminant values.
Result<TokenStream> from_repr_inner(const DeriveInput& input);

}  // namespace varic

#endif
