#include "enum_discriminants.h"

#include "not_built_yet.h"

namespace varic {

Result<TokenStream> enum_discriminants_inner(const DeriveInput&) { return not_built_yet("EnumDiscriminants"); }

}  // namespace varic
