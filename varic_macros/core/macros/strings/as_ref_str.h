#ifndef VARIC_MACROS_STRINGS_AS_REF_STR_H
#define VARIC_MACROS_STRINGS_AS_REF_STR_H

#include <vector>

#include "../../syntax/derive_input.h"
#include "../../syntax/result.h"

namespace varic {

// Which of the two static-string derives `as_static_str_inner` serves.
enum class StaticStrTraitKind { AsStaticStr, IntoStaticStr };

// The match arms the three string-slice derives share: each enabled
// variant's preferred name, then a panicking catch-all when a variant is
// disabled.
Result<std::vector<TokenStream>> get_arms(const DeriveInput& input);

// `AsRefStr`: each variant's preferred name through `AsRef<str>`.
Result<TokenStream> as_ref_str_inner(const DeriveInput& input);
// `AsStaticStr` and `IntoStaticStr`: each variant's preferred name as a
// `&'static str`.
Result<TokenStream> as_static_str_inner(const DeriveInput& input, const StaticStrTraitKind& kind);

}  // namespace varic

#endif
