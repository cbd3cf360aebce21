#include "enum_properties.h"

#include "not_built_yet.h"

namespace varic {

Result<TokenStream> enum_properties_inner(const DeriveInput&) { return not_built_yet("EnumProperty"); }

}  // namespace varic
