#include "enum_count.h"

#include "../helpers/errors.h"
#include "../helpers/type_props.h"
#include "../helpers/variant_props.h"
#include "../syntax/literal.h"
#include "../syntax/quote.h"

namespace varic {

Result<TokenStream> enum_count_inner(const DeriveInput& input) {
    // The checks, in order: an enum; each variant's attributes; the enum's
    // attributes, read last, so that a variant's error comes first.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, get_each_variant_properties(input));
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));

    std::size_t count = 0;
    for (const VariantWithProperties& v : variants)
        if (!v.props.disabled) ++count;
    const TokenStream P = type_properties.crate_module_path();
    const SplitGenerics g = split_for_impl(input.generics);

    return quote("impl #ig #P::EnumCount for #name #tg #wc { const COUNT: usize = #count; }",
                 {{"ig", g.impl_params},
                  {"P", P},
                  {"name", input.ident},
                  {"tg", g.type_args},
                  {"wc", g.where_clause},
                  {"count", usize_literal(count)}});
}

}  // namespace varic
