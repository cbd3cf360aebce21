#include "enum_table.h"

#include "not_built_yet.h"

namespace varic {

Result<TokenStream> enum_table_inner(const DeriveInput&) { return not_built_yet("EnumTable"); }

}  // namespace varic
