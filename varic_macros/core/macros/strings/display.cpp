#include "display.h"

#include "../not_built_yet.h"

namespace varic {

Result<TokenStream> display_inner(const DeriveInput&) { return not_built_yet("Display"); }

}  // namespace varic
