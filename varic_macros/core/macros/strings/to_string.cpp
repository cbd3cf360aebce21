#include "to_string.h"

#include "../not_built_yet.h"

namespace varic {

Result<TokenStream> to_string_inner(const DeriveInput&) { return not_built_yet("ToString"); }

}  // namespace varic
