#include "enum_messages.h"

#include "not_built_yet.h"

namespace varic {

Result<TokenStream> enum_message_inner(const DeriveInput&) { return not_built_yet("EnumMessage"); }

}  // namespace varic
