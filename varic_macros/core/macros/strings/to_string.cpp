#include "to_string.h"

#include "../../helpers/errors.h"
#include "../../helpers/type_props.h"
#include "../../helpers/variant_props.h"
#include "../../syntax/quote.h"
#include "../field_wildcard.h"

namespace varic {

Result<TokenStream> to_string_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));

    const FieldWildcard wildcard;
    const Template name_arm("#name::#ident #params => ::std::string::String::from(#output)");
    const Template default_arm("#name::#ident(ref s) => ::std::string::String::from(s)");

    TokenStream arms;
    std::size_t arm_count = 0;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(const VaricVariantProperties props, get_variant_properties(variant));
        if (props.disabled) continue;

        separate(arms);
        if (!props.to_string && props.default_) {
            VARIC_TRY(check_default_is_newtype(variant));
            default_arm.expand_into(arms, {{"name", input.ident}, {"ident", variant.ident}});
        } else {
            const TokenTree output = props.get_preferred_name(type_properties.case_style, type_properties.prefix).token;
            const Tokens params = wildcard(variant.fields);
            name_arm.expand_into(
                arms, {{"name", input.ident}, {"ident", variant.ident}, {"params", params}, {"output", output}});
        }
        ++arm_count;
    }
    if (arm_count < input.variants.size()) {
        separate(arms);
        extend(arms, quote("_ => panic!(\"to_string() called on disabled variant.\")"));
    }

    return quote(
        "#[allow(clippy::use_self)]"
        "impl #ig ::std::string::ToString for #name #tg #wc {"
        "    fn to_string(&self) -> ::std::string::String { match *self { #arms } }"
        "}",
        {{"ig", g.impl_params}, {"name", input.ident}, {"tg", g.type_args}, {"wc", g.where_clause}, {"arms", arms}});
}

}  // namespace varic
