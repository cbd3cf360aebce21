#include "from_repr.h"

#include "not_built_yet.h"

namespace varic {

Result<TokenStream> from_repr_inner(const DeriveInput&) { return not_built_yet("FromRepr"); }

}  // namespace varic
