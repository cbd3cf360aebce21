#include "enum_discriminants.h"

#include <string>
#include <vector>

#include "../helpers/errors.h"
#include "../helpers/keyword.h"
#include "../helpers/type_props.h"
#include "../syntax/quote.h"
#include "field_wildcard.h"
#include "match_arms.h"

namespace varic {

namespace {

// Variant attributes that reach the discriminant enum; `varic_discriminants`
// is unwrapped on the way, the others are copied as written.
bool is_kept(const Attribute& attr) {
    return attr.is("doc") || attr.is("cfg") || attr.is("allow") || attr.is("deny") || attr.is(kDiscriminantsAttribute);
}

// A variant's `#[varic_discriminants(content)]` becomes `#[content]`.
Result<TokenStream> unwrap_passthrough(const Attribute& attr) {
    switch (attr.style) {
    case Attribute::Style::Path:
        return CompileError::spanned(attr.path,
                                     "expected attribute arguments in parentheses: `varic_discriminants(...)`");
    case Attribute::Style::NameValue:
        return CompileError(attr.eq->span(), "expected `(`");
    case Attribute::Style::List:
        break;
    }
    if (!attr.list) return varic_discriminants_passthrough_error(attr.tokens());
    const TokenTree& group = *attr.list;
    if (!group.is_group()) return varic_discriminants_passthrough_error(Tokens(&group, 1));
    if (group.stream().empty()) return varic_discriminants_passthrough_error(Tokens(&group, 1));
    return quote("#[#content]", {{"content", group.stream()}});
}

// The attributes a variant of the discriminant enum is given: the kept ones,
// in order, each `varic_discriminants` one unwrapped.
Result<TokenStream> attributes_of(const Variant& variant) {
    TokenStream attrs;
    for (const Attribute& attr : variant.attrs) {
        if (!is_kept(attr)) continue;
        if (attr.is(kDiscriminantsAttribute)) {
            VARIC_TRY_ASSIGN(const TokenStream unwrapped, unwrap_passthrough(attr));
            extend(attrs, unwrapped);
        } else {
            extend(attrs, attr.tokens());
        }
    }
    return attrs;
}

// Every variant's attributes for the discriminant enum, variant by variant.
Result<std::vector<TokenStream>> check_variant_attributes(const DeriveInput& input) {
    std::vector<TokenStream> attributes;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(TokenStream attrs, attributes_of(variant));
        attributes.push_back(std::move(attrs));
    }
    return attributes;
}

// The discriminant enum's name: that of the `name(...)` item, else the
// enum's followed by `Discriminants`. With the `r#` prefix in it, the
// printed name is not one the user could have meant, so ask for one.
Result<TokenTree> discriminants_name_of(const DeriveInput& input, const VaricTypeProperties& type_properties) {
    if (type_properties.discriminant_name) return *type_properties.discriminant_name;
    if (input.ident.text().starts_with("r#"))
        return CompileError(input.ident.span(), "cannot form the discriminant enum's name from the raw identifier `" +
                                                    input.ident.text() +
                                                    "`; name it with `#[varic_discriminants(name(...))]`");
    return TokenTree::ident(input.ident.text() + "Discriminants");
}

// The discriminant enum: its derives, the enum's `repr`, the pass-through
// items, and for each variant a unit variant with its kept attributes and
// its explicit discriminant.
TokenStream discriminant_enum(const DeriveInput& input, const VaricTypeProperties& type_properties,
                              const TokenTree& discriminants_name, const std::vector<TokenStream>& variant_attributes) {
    TokenStream derives;
    for (const TokenStream& path : type_properties.discriminant_derives) {
        separate(derives);
        extend(derives, path);
    }
    const TokenStream derive_attr =
        quote("#[derive(Clone, Copy, Debug, PartialEq, Eq, #derives)]", {{"derives", derives}});

    const TokenStream& discriminants_vis =
        type_properties.discriminant_vis ? *type_properties.discriminant_vis : input.vis;
    TokenStream repr_attr;
    if (type_properties.enum_repr)
        repr_attr = quote("#[repr(#enum_repr)]", {{"enum_repr", *type_properties.enum_repr}});

    TokenStream passthrough;
    const Template passthrough_attr("#[#item]");
    for (const TokenStream& item : type_properties.discriminant_passthrough)
        passthrough_attr.expand_into(passthrough, {{"item", item}});

    const Template eq_expr_template("= #expr");
    const Template variant_template("#attrs #ident #eq_expr");
    TokenStream variants;
    for (std::size_t i = 0; i < input.variants.size(); ++i) {
        const Variant& variant = input.variants[i];
        TokenStream eq_expr;
        if (variant.discriminant) eq_expr_template.expand_into(eq_expr, {{"expr", *variant.discriminant}});
        separate(variants);
        variant_template.expand_into(
            variants, {{"attrs", variant_attributes[i]}, {"ident", variant.ident}, {"eq_expr", eq_expr}});
    }

    return quote(
        "#[doc = r\" Auto-generated discriminant enum variants\"] "
        "#derive_attr "
        "#repr_attr "
        "#passthrough "
        "#discriminants_vis enum #discriminants_name { #variants }",
        {{"derive_attr", derive_attr},
         {"repr_attr", repr_attr},
         {"passthrough", passthrough},
         {"discriminants_vis", discriminants_vis},
         {"discriminants_name", discriminants_name},
         {"variants", variants}});
}

// The conversions into the discriminant enum, from the enum and from a
// reference to it.
TokenStream conversions(const DeriveInput& input, const TokenTree& discriminants_name) {
    const Template arm("#name::#ident #params => #discriminants_name::#ident");
    const FieldWildcard wildcard;
    TokenStream arms;
    for (const Variant& variant : input.variants) {
        separate(arms);
        arm.expand_into(arms, {{"name", input.ident},
                               {"ident", variant.ident},
                               {"params", wildcard(variant.fields)},
                               {"discriminants_name", discriminants_name}});
    }

    const SplitGenerics g = split_for_impl(input.generics);
    return quote(
        "impl #ig ::core::convert::From<#name #tg> for #discriminants_name #wc {"
        "    fn from(val: #name #tg) -> #discriminants_name { match val { #arms } }"
        "} "
        "impl #ig_enum ::core::convert::From<&'_enum #name #tg> for #discriminants_name #wc {"
        "    fn from(val: &'_enum #name #tg) -> #discriminants_name { match #ref_scrutinee { #arms } }"
        "}",
        {{"ig", g.impl_params},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"discriminants_name", discriminants_name},
         {"arms", arms},
         {"ig_enum", impl_params_with_lifetime(input.generics, "_enum")},
         {"ref_scrutinee", scrutinee_of(input, "val")}});
}

}  // namespace

Result<TokenStream> enum_discriminants_inner(const DeriveInput& input) {
    // The checks, in order: an enum; the enum's attributes; a name for the
    // discriminant enum; the variants' `varic_discriminants` attributes.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    VARIC_TRY_ASSIGN(const TokenTree discriminants_name, discriminants_name_of(input, type_properties));
    VARIC_TRY_ASSIGN(const std::vector<TokenStream> variant_attributes, check_variant_attributes(input));

    TokenStream out = discriminant_enum(input, type_properties, discriminants_name, variant_attributes);
    extend(out, conversions(input, discriminants_name));
    return out;
}

}  // namespace varic
