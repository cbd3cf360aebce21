/*
 * Generates the trait implementations that turn an enum value into a string slice. `get_arms`
 * checks the input and builds the arms as a list, one arm to an element, so that the catch-all can
 * be decided from the list's size. `as_ref_str_inner` and `as_static_str_inner` then join that
 * list with `comma_separated` and place it in the body of their impl templates. A failed check
 * returns its error before any impl is written.
 */
#include "as_ref_str.h"

#include <string_view>

#include "../../helpers/errors.h"
#include "../../helpers/type_props.h"
#include "../../helpers/variant_props.h"
#include "../../syntax/quote.h"
#include "../field_wildcard.h"
#include "../match_arms.h"

namespace varic {
namespace {

// The panic message reads "... as_static() called on disabled variant."; its
// literal breaks the line after "as_static() " with a string continuation,
// which the compiler drops together with the next line's leading blanks.
constexpr std::string_view catch_all_arm =
    "_ => panic!(\"AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() \\\n"
    "                 called on disabled variant.\",)";

// `#(#arms),*`
TokenStream comma_separated(const std::vector<TokenStream>& arms) {
    TokenStream out;
    for (const TokenStream& arm : arms) {
        separate(out);
        extend(out, arm);
    }
    return out;
}

}  // namespace

Result<std::vector<TokenStream>> get_arms(const DeriveInput& input) {
    // The checks, in order: an enum; the enum's attributes; each variant's
    // attributes.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, get_each_variant_properties(input));

    const FieldWildcard wildcard;
    // Parsed once and expanded for each enabled variant: an enum `Color` with a unit variant `Red`
    // whose preferred name is "red" gives `Color::Red => "red"`.
    const Template name_arm("#name::#ident #params => #output");

    std::vector<TokenStream> arms;
    for (const auto& [variant, props] : variants) {
        // A skipped variant leaves `arms` shorter than the enum's variant list, which is what
        // makes the catch-all appear below.
        if (props.disabled) continue;
        const TokenTree output = props.get_preferred_name(type_properties.case_style, type_properties.prefix).token;
        const Tokens params = wildcard(variant.fields);
        arms.push_back(
            name_arm.expand({{"name", input.ident}, {"ident", variant.ident}, {"params", params}, {"output", output}}));
    }
    // With three variants and one disabled, 2 < 3 adds the panicking arm; with none disabled, 3 <
    // 3 is false and the list stays as it is. If all are disabled, the catch-all is the only arm.
    close_with_catch_all(arms, input, quote(catch_all_arm));
    return arms;
}

Result<TokenStream> as_ref_str_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    VARIC_TRY_ASSIGN(const std::vector<TokenStream> arm_list, get_arms(input));
    const TokenStream arms = comma_separated(arm_list);

    return quote(
        "impl #ig ::core::convert::AsRef<str> for #name #tg #wc {"
        "    fn as_ref(&self) -> &str { match *self { #arms } }"
        "}",
        {{"ig", g.impl_params}, {"name", input.ident}, {"tg", g.type_args}, {"wc", g.where_clause}, {"arms", arms}});
}

Result<TokenStream> as_static_str_inner(const DeriveInput& input, const StaticStrTraitKind& kind) {
    const SplitGenerics g = split_for_impl(input.generics);
    // Comes before the attributes are read below, so that input that isn't an enum fails with the
    // non-enum error first.
    VARIC_TRY_ASSIGN(const std::vector<TokenStream> arm_list, get_arms(input));
    const TokenStream arms = comma_separated(arm_list);
    // The checks are get_arms'; read again for `#P`, the enum's attributes
    // pass as they did there.
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    const TokenStream P = type_properties.crate_module_path();

    // The impl for references needs a lifetime of its own.
    const TokenStream ig2 = impl_params_with_lifetime(input.generics, "_derivative_varic");

    // This kind returns here with a single impl; the other one goes on to the pair of `From` impls
    // below.
    if (kind == StaticStrTraitKind::AsStaticStr) {
        return quote(
            "impl #ig #P::AsStaticRef<str> for #name #tg #wc {"
            "    fn as_static(&self) -> &'static str { match *self { #arms } }"
            "}",
            {{"ig", g.impl_params},
             {"P", P},
             {"name", input.ident},
             {"tg", g.type_args},
             {"wc", g.where_clause},
             {"arms", arms}});
    }
    // The same arms serve both impls because each match reads the enum itself: `x` when it is
    // taken by value, `*x` when it comes by reference.
    return quote(
        "impl #ig ::core::convert::From<#name #tg> for &'static str #wc {"
        "    fn from(x: #name #tg) -> &'static str { match x { #arms } }"
        "}"
        "impl #ig2 ::core::convert::From<&'_derivative_varic #name #tg> for &'static str #wc {"
        "    fn from(x: &'_derivative_varic #name #tg) -> &'static str { match *x { #arms } }"
        "}",
        {{"ig", g.impl_params},
         {"ig2", ig2},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"arms", arms}});
}

}  // namespace varic
