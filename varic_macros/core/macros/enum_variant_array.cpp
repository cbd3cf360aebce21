#include "enum_variant_array.h"

#include "../helpers/errors.h"
#include "../helpers/type_props.h"
#include "../syntax/quote.h"

namespace varic {

Result<TokenStream> static_variants_array_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: an enum; the enum's attributes; every variant a
    // unit variant. The variants' attributes are never read.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    for (const Variant& variant : input.variants)
        if (!variant.fields.is_unit()) return non_unit_variant_error();
    const TokenStream P = type_properties.crate_module_path();

    const Template element("#name::#ident");
    TokenStream elements;
    for (const Variant& variant : input.variants) {
        separate(elements);
        element.expand_into(elements, {{"name", input.ident}, {"ident", variant.ident}});
    }

    return quote(
        "impl #ig #P::VariantArray for #name #tg #wc {"
        "    const VARIANTS: &'static [Self] = &[ #elements ];"
        "}",
        {{"ig", g.impl_params},
         {"P", P},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"elements", elements}});
}

}  // namespace varic
