#include "from_string.h"

#include "../not_built_yet.h"

namespace varic {

Result<TokenStream> from_string_inner(const DeriveInput&) { return not_built_yet("EnumString"); }

}  // namespace varic
