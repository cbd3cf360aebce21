// The enum-level options every derive reads, and the path by which
// generated code names the runtime library.
#ifndef VARIC_HELPERS_TYPE_PROPS_H
#define VARIC_HELPERS_TYPE_PROPS_H

#include <optional>
#include <vector>

#include "../syntax/derive_input.h"
#include "../syntax/literal.h"
#include "../syntax/result.h"
#include "case_style.h"

namespace varic {

struct VaricTypeProperties {
    std::optional<CaseStyle> case_style;
    bool ascii_case_insensitive = false;
    std::optional<TokenStream> crate_path;
    std::vector<TokenStream> discriminant_derives;
    std::optional<TokenTree> discriminant_name;
    std::vector<TokenStream> discriminant_passthrough;
    std::optional<TokenStream> discriminant_vis;
    bool use_phf = false;
    std::optional<StringLiteral> prefix;
    std::optional<TokenStream> enum_repr;

    // `::varic`, or the path of the enum's `crate` item.
    TokenStream crate_module_path() const;
};

// The enum's record, or the first error: of its `varic` items, of its
// `varic_discriminants` items, then a repeated once-only item of either.
Result<VaricTypeProperties> get_type_properties(const DeriveInput& input);

}  // namespace varic

#endif
