#ifndef VARIC_MACROS_STRINGS_FROM_STRING_H
#define VARIC_MACROS_STRINGS_FROM_STRING_H

#include "../../syntax/derive_input.h"
#include "../../syntax/result.h"

namespace varic {

// `EnumString`: parsing the enum from a string. `FromStr`, then `TryFrom<&str>`.
Result<TokenStream> from_string_inner(const DeriveInput& input);

// The `TryFrom<&str>` implementation, which forwards to `FromStr`. An empty
// `where_clause` writes none.
TokenStream try_from_str(const TokenTree& name, Tokens impl_params, Tokens type_args, Tokens where_clause, Tokens P);

}  // namespace varic

#endif
