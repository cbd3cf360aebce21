/*
 * Builds the `ToString` impl of an enum as a single `match` on `*self`. A first pass reads and
 * checks the attributes of the variants, so no arm is written until they have all passed. A second
 * pass writes one arm for each enabled variant, from one of two templates, into a shared token
 * stream. The number of arms written then goes, with a panicking arm, to the helper that closes
 * the match.
 */
#include "to_string.h"

#include "../../helpers/errors.h"
#include "../../helpers/type_props.h"
#include "../../helpers/variant_props.h"
#include "../../syntax/quote.h"
#include "../field_wildcard.h"
#include "../match_arms.h"

namespace varic {
namespace {

// Each variant's attributes and, for an enabled variant shown as its field,
// that it has exactly one: variant by variant, so that the first variant to
// fail decides the error.
Result<std::vector<VariantWithProperties>> check_variants(const DeriveInput& input) {
    std::vector<VariantWithProperties> variants;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(VaricVariantProperties props, get_variant_properties(variant));
        // A disabled variant gets no arm, so its number of fields does not matter here.
        if (!props.disabled && props.shows_default_field()) VARIC_TRY(check_default_is_newtype(variant));
        variants.emplace_back(variant, std::move(props));
    }
    return variants;
}

}  // namespace

Result<TokenStream> to_string_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: an enum; the enum's attributes; the variants'.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, check_variants(input));

    const FieldWildcard wildcard;
    const Template name_arm("#name::#ident #params => ::std::string::String::from(#output)");
    // The match is on `*self`, behind a shared reference, so `ref` is needed: a plain `s` would
    // try to move the field out of the borrowed enum.
    const Template default_arm("#name::#ident(ref s) => ::std::string::String::from(s)");

    TokenStream arms;
    // Counts arms, not variants: with three variants of which one is disabled it ends at 2.
    std::size_t arm_count = 0;
    for (const auto& [variant, props] : variants) {
        if (props.disabled) continue;

        // Runs only after the disabled check, so that a skipped variant leaves no separator
        // behind.
        separate(arms);
        if (props.shows_default_field()) {
            default_arm.expand_into(arms, {{"name", input.ident}, {"ident", variant.ident}});
        } else {
            const TokenTree output = props.get_preferred_name(type_properties.case_style, type_properties.prefix).token;
            const Tokens params = wildcard(variant.fields);
            name_arm.expand_into(
                arms, {{"name", input.ident}, {"ident", variant.ident}, {"params", params}, {"output", output}});
        }
        ++arm_count;
    }
    close_with_catch_all(arms, arm_count, input, quote("_ => panic!(\"to_string() called on disabled variant.\")"));

    return quote(
        "#[allow(clippy::use_self)]"
        "impl #ig ::std::string::ToString for #name #tg #wc {"
        "    fn to_string(&self) -> ::std::string::String { match *self { #arms } }"
        "}",
        {{"ig", g.impl_params}, {"name", input.ident}, {"tg", g.type_args}, {"wc", g.where_clause}, {"arms", arms}});
}

}  // namespace varic
