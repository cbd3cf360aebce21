#include "enum_properties.h"

#include <cstddef>

#include "../helpers/errors.h"
#include "../helpers/type_props.h"
#include "../helpers/variant_props.h"
#include "../syntax/quote.h"
#include "field_wildcard.h"
#include "match_arms.h"

namespace varic {

Result<TokenStream> enum_properties_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: an enum; the enum's attributes; each variant's
    // attributes.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, get_each_variant_properties(input));
    const TokenStream P = type_properties.crate_module_path();

    const TokenStream scrutinee = scrutinee_of(input, "self");

    const FieldWildcard wildcard;
    const TokenStream catch_all = quote("_ => ::core::option::Option::None");
    const Template string_arm("#key => ::core::option::Option::Some(#value)");
    const Template arm("&#name::#ident #params => { match prop { #string_arms } }");

    TokenStream arms;
    std::size_t arm_count = 0;
    for (const auto& [variant, props] : variants) {
        if (props.disabled) continue;

        const Tokens params = wildcard(variant.fields);
        // Keys are tried in the order they were written: of a repeated key,
        // the first value wins.
        TokenStream string_arms;
        for (const auto& [key, value] : props.string_props) {
            separate(string_arms);
            string_arm.expand_into(string_arms, {{"key", key}, {"value", value}});
        }
        separate(string_arms);
        extend(string_arms, catch_all);

        separate(arms);
        arm.expand_into(
            arms, {{"name", input.ident}, {"ident", variant.ident}, {"params", params}, {"string_arms", string_arms}});
        ++arm_count;
    }
    close_with_catch_all(arms, arm_count, input, catch_all);

    return quote(
        "impl #ig #P::EnumProperty for #name #tg #wc {"
        "    fn get_str(&self, prop: &str) -> ::core::option::Option<&'static str> {"
        "        match #scrutinee { #arms }"
        "    }"
        "}",
        {{"ig", g.impl_params},
         {"P", P},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"scrutinee", scrutinee},
         {"arms", arms}});
}

}  // namespace varic
