#include "enum_try_as.h"

#include "not_built_yet.h"

namespace varic {

Result<TokenStream> enum_try_as_inner(const DeriveInput&) { return not_built_yet("EnumTryAs"); }

}  // namespace varic
