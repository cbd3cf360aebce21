#include "enum_iter.h"

#include "not_built_yet.h"

namespace varic {

Result<TokenStream> enum_iter_inner(const DeriveInput&) { return not_built_yet("EnumIter"); }

}  // namespace varic
