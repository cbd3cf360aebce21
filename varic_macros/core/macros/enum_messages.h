#ifndef VARIC_MACROS_ENUM_MESSAGES_H
#define VARIC_MACROS_ENUM_MESSAGES_H

#include "../syntax/derive_input.h"
#include "../syntax/result.h"

namespace varic {

// `EnumMessage`: messages, documentation and parse names per variant.
Result<TokenStream> enum_message_inner(const DeriveInput& input);

}  // namespace varic

#endif
