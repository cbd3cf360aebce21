#include "enum_variant_names.h"

#include "../helpers/errors.h"
#include "../helpers/type_props.h"
#include "../helpers/variant_props.h"
#include "../syntax/quote.h"

namespace varic {

Result<TokenStream> enum_variant_names_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: an enum; the enum's attributes; each variant's
    // attributes. A disabled variant is listed like the others.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, get_each_variant_properties(input));
    const TokenStream P = type_properties.crate_module_path();

    TokenStream names;
    for (const VariantWithProperties& v : variants) {
        separate(names);
        names.push_back(v.props.get_preferred_name(type_properties.case_style, type_properties.prefix).token);
    }

    return quote(
        "impl #ig #P::VariantNames for #name #tg #wc {"
        "    const VARIANTS: &'static [&'static str] = &[ #names ];"
        "}",
        {{"ig", g.impl_params},
         {"P", P},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"names", names}});
}

}  // namespace varic
