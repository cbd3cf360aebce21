#include "display.h"

#include <optional>
#include <string>
#include <vector>

#include "../../helpers/errors.h"
#include "../../helpers/type_props.h"
#include "../../helpers/variant_props.h"
#include "../../syntax/quote.h"
#include "../match_arms.h"
#include "format_placeholders.h"

namespace varic {
namespace {

// The name of a tuple variant's i-th binding.
TokenTree field_binding(std::size_t i) { return TokenTree::ident("field" + std::to_string(i)); }

// `( ref field0, ... )`, `{ ref a, ... }`, or nothing for a unit variant.
TokenStream binding_pattern(const Fields& fields) {
    if (fields.is_unit()) return {};
    TokenStream bindings;
    for (std::size_t i = 0; i < fields.fields.size(); ++i) {
        separate(bindings);
        bindings.push_back(TokenTree::ident("ref"));
        // `ref` is needed because the match is on `*self`: binding a field by value would move it
        // out of a borrow. Named fields keep their own names, while tuple fields get `field0`,
        // `field1` and so on.
        bindings.push_back(fields.is_named() ? *fields.fields[i].ident : field_binding(i));
    }
    const Delimiter delimiter = fields.is_named() ? Delimiter::Brace : Delimiter::Parenthesis;
    return {TokenTree::group(delimiter, std::move(bindings))};
}

// `a = a` for each field, in declaration order, that a placeholder names.
TokenStream named_arguments(const Fields& fields, const std::vector<std::string>& idents) {
    // Walking the fields rather than the placeholders passes a field once even if the text uses it
    // twice, as `format!` rejects a repeated argument name. With fields `x` and `y`, the text `{x}
    // {x}` gives just `x = x`.
    TokenStream args;
    for (const Field& field : fields.fields) {
        bool named = false;
        for (const std::string& ident : idents) named = named || field.ident->text() == ident;
        if (!named) continue;
        separate(args);
        args.push_back(*field.ident);
        args.push_back(TokenTree::punct('='));
        args.push_back(*field.ident);
    }
    return args;
}

// `field0, field1, ...`: every field of a tuple variant.
TokenStream positional_arguments(const Fields& fields) {
    // The arguments keep declaration order, so a placeholder's number is the field's index: `{1}`
    // prints `field1`.
    TokenStream args;
    for (std::size_t i = 0; i < fields.fields.size(); ++i) {
        separate(args);
        args.push_back(field_binding(i));
    }
    return args;
}

// How a variant is shown: as its one field, or by its preferred name,
// which interpolates the fields that its placeholders name.
struct ShownVariant {
    const Variant& variant;
    std::optional<StringLiteral> name;  // nothing: shown as its field
    std::vector<std::string> placeholders;
};

// The placeholders of a variant's name, as its shape allows them: the names
// of its fields, positions of its tuple (written out: `{0}`), none in a unit
// variant's name.
Result<std::vector<std::string>> check_placeholders(const Fields& fields, const StringLiteral& name) {
    if (fields.is_named()) return capture_format_string_idents(name);
    VARIC_TRY_ASSIGN(std::vector<std::string> placeholders, capture_format_strings(name));
    if (fields.is_unnamed()) {
        for (const std::string& text : placeholders)
            if (text.empty())
                return CompileError(name.token.span(), "Empty {} is not allowed; Use manual numbering ({0})");
    } else if (!placeholders.empty()) {
        return CompileError(name.token.span(), "Unit variants do not support interpolation");
    }
    return placeholders;
}

// Each variant's attributes, then for an enabled variant: shown as its
// field, that it has exactly one; else the placeholders of its name. Variant
// by variant, so that the first variant to fail decides the error; disabled
// variants are left out.
Result<std::vector<ShownVariant>> check_variants(const DeriveInput& input, const VaricTypeProperties& type) {
    std::vector<ShownVariant> shown;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(const VaricVariantProperties props, get_variant_properties(variant));
        if (props.disabled) continue;
        if (props.shows_default_field()) {
            VARIC_TRY(check_default_is_newtype(variant));
            shown.push_back({variant, std::nullopt, {}});
            continue;
        }
        StringLiteral name = props.get_preferred_name(type.case_style, type.prefix);
        VARIC_TRY_ASSIGN(std::vector<std::string> placeholders, check_placeholders(variant.fields, name));
        shown.push_back({variant, std::move(name), std::move(placeholders)});
    }
    return shown;
}

}  // namespace

Result<TokenStream> display_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: an enum; the enum's attributes; the variants'.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    VARIC_TRY_ASSIGN(const std::vector<ShownVariant> shown, check_variants(input, type_properties));

    // The formatter parameter resolves at the mixed site, so a field binding
    // named `f` in an arm cannot shadow it.
    const TokenTree f = TokenTree::ident("f", Span::mixed_site());
    const Template plain_arm("#name::#ident #params => ::core::fmt::Display::fmt(#output, #f)");
    const Template formatting_arm(
        "#[allow(unused_variables)] #name::#ident #params =>"
        "    ::core::fmt::Display::fmt(&format!(#output, #args), #f)");
    const Template default_arm("#name::#ident(ref s) => ::core::fmt::Display::fmt(s, #f)");

    TokenStream arms;
    for (const auto& [variant, name, placeholders] : shown) {
        separate(arms);
        if (!name) {
            default_arm.expand_into(arms, {{"name", input.ident}, {"ident", variant.ident}, {"f", f}});
            continue;
        }
        const Fields& fields = variant.fields;
        const TokenStream params = binding_pattern(fields);
        if (placeholders.empty()) {
            plain_arm.expand_into(arms, {{"name", input.ident},
                                         {"ident", variant.ident},
                                         {"params", params},
                                         {"output", name->token},
                                         {"f", f}});
            continue;
        }
        const TokenStream args =
            fields.is_named() ? named_arguments(fields, placeholders) : positional_arguments(fields);
        formatting_arm.expand_into(arms, {{"name", input.ident},
                                          {"ident", variant.ident},
                                          {"params", params},
                                          {"output", name->token},
                                          {"args", args},
                                          {"f", f}});
    }
    close_with_catch_all(arms, shown.size(), input, quote("_ => panic!(\"fmt() called on disabled variant.\")"));

    return quote(
        "impl #ig ::core::fmt::Display for #name #tg #wc {"
        "    fn fmt(&self, #f: &mut ::core::fmt::Formatter) -> ::core::result::Result<(), ::core::fmt::Error> {"
        "        match *self { #arms }"
        "    }"
        "}",
        {{"ig", g.impl_params},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"f", f},
         {"arms", arms}});
}

}  // namespace varic
