#include "as_ref_str.h"

#include "../not_built_yet.h"

namespace varic {

Result<TokenStream> as_ref_str_inner(const DeriveInput&) { return not_built_yet("AsRefStr"); }

Result<TokenStream> as_static_str_inner(const DeriveInput&, const StaticStrTraitKind& kind) {
    return not_built_yet(kind == StaticStrTraitKind::AsStaticStr ? "AsStaticStr" : "IntoStaticStr");
}

}  // namespace varic
