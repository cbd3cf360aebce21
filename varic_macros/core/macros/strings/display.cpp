#include "display.h"

#include <string>

#include "../../helpers/errors.h"
#include "../../helpers/type_props.h"
#include "../../helpers/variant_props.h"
#include "../../syntax/quote.h"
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
        bindings.push_back(fields.is_named() ? *fields.fields[i].ident : field_binding(i));
    }
    const Delimiter delimiter = fields.is_named() ? Delimiter::Brace : Delimiter::Parenthesis;
    return {TokenTree::group(delimiter, std::move(bindings))};
}

// `a = a` for each field, in declaration order, that a placeholder names.
TokenStream named_arguments(const Fields& fields, const std::vector<std::string>& idents) {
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
    TokenStream args;
    for (std::size_t i = 0; i < fields.fields.size(); ++i) {
        separate(args);
        args.push_back(field_binding(i));
    }
    return args;
}

}  // namespace

Result<TokenStream> display_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));

    // The formatter parameter resolves at the mixed site, so a field binding
    // named `f` in an arm cannot shadow it.
    const TokenTree f = TokenTree::ident("f", Span::mixed_site());
    const Template plain_arm("#name::#ident #params => ::core::fmt::Display::fmt(#output, #f)");
    const Template formatting_arm(
        "#[allow(unused_variables)] #name::#ident #params =>"
        "    ::core::fmt::Display::fmt(&format!(#output, #args), #f)");
    const Template default_arm("#name::#ident(ref s) => ::core::fmt::Display::fmt(s, #f)");

    TokenStream arms;
    std::size_t arm_count = 0;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(const VaricVariantProperties props, get_variant_properties(variant));
        if (props.disabled) continue;

        const Fields& fields = variant.fields;
        const StringLiteral output = props.get_preferred_name(type_properties.case_style, type_properties.prefix);
        const TokenStream params = binding_pattern(fields);

        TokenStream args;
        bool formatting = false;
        if (!props.to_string && props.default_) {
            VARIC_TRY(check_default_is_newtype(variant));
            separate(arms);
            default_arm.expand_into(arms, {{"name", input.ident}, {"ident", variant.ident}, {"f", f}});
            ++arm_count;
            continue;
        }
        if (fields.is_named()) {
            VARIC_TRY_ASSIGN(const std::vector<std::string> idents, capture_format_string_idents(output));
            formatting = !idents.empty();
            args = named_arguments(fields, idents);
        } else if (fields.is_unnamed()) {
            VARIC_TRY_ASSIGN(const std::vector<std::string> placeholders, capture_format_strings(output));
            for (const std::string& text : placeholders)
                if (text.empty())
                    return CompileError(output.token.span(), "Empty {} is not allowed; Use manual numbering ({0})");
            formatting = !placeholders.empty();
            args = positional_arguments(fields);
        } else {
            VARIC_TRY_ASSIGN(const std::vector<std::string> placeholders, capture_format_strings(output));
            if (!placeholders.empty())
                return CompileError(output.token.span(), "Unit variants do not support interpolation");
        }

        separate(arms);
        if (formatting)
            formatting_arm.expand_into(arms, {{"name", input.ident},
                                              {"ident", variant.ident},
                                              {"params", params},
                                              {"output", output.token},
                                              {"args", args},
                                              {"f", f}});
        else
            plain_arm.expand_into(arms, {{"name", input.ident},
                                         {"ident", variant.ident},
                                         {"params", params},
                                         {"output", output.token},
                                         {"f", f}});
        ++arm_count;
    }
    if (arm_count < input.variants.size()) {
        separate(arms);
        extend(arms, quote("_ => panic!(\"fmt() called on disabled variant.\")"));
    }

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
