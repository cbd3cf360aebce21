#include "enum_is.h"

#include "not_built_yet.h"

namespace varic {

Result<TokenStream> enum_is_inner(const DeriveInput&) { return not_built_yet("EnumIs"); }

}  // namespace varic
