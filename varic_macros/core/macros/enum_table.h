#ifndef VARIC_MACROS_ENUM_TABLE_H
#define VARIC_MACROS_ENUM_TABLE_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `EnumTable`: a table with one value per enabled variant.
Result<TokenStream> enum_table_inner(const DeriveInput& input);

}  // namespace varic

#endif
