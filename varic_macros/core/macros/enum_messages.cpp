#include "enum_messages.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "../helpers/errors.h"
#include "../helpers/type_props.h"
#include "../helpers/variant_props.h"
#include "../syntax/literal.h"
#include "../syntax/quote.h"
#include "field_wildcard.h"
#include "match_arms.h"

namespace varic {
namespace {

// The documentation-line rule: a line comment `/// text` arrives as " text";
// drop that one space and keep everything else, tabs and further spaces
// included. A line without the space is kept in the form it was written.
TokenTree documentation_line(const TokenTree& literal) {
    const std::optional<std::string> value = string_value(literal);
    if (!value || value->empty() || (*value)[0] != ' ') return literal;
    return string_literal(std::string_view(*value).substr(1), literal.span());
}

}  // namespace

Result<TokenStream> enum_message_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: an enum; the enum's attributes; each variant's
    // attributes.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, get_each_variant_properties(input));
    const TokenStream P = type_properties.crate_module_path();

    const TokenStream scrutinee = scrutinee_of(input, "self");

    const FieldWildcard wildcard;
    const Template serialization_arm(
        "&#name::#ident #params => { static ARR: [&'static str; #count] = [#serializations]; &ARR }");
    const Template message_arm("&#name::#ident #params => ::core::option::Option::Some(#message)");
    const Template detailed_arm("&#name::#ident #params => ::core::option::Option::Some(#detailed_message)");
    const Template documentation_arm("&#name::#ident #params => ::core::option::Option::Some(#doc)");
    const Template documentation_lines_arm("&#name::#ident #params => ::core::option::Option::Some(concat!(#docs))");
    const Template documentation_line_item("concat!(#doc, \"\\n\")");

    TokenStream message_arms, detailed_arms, documentation_arms, serialization_arms;
    std::size_t message_count = 0, detailed_count = 0, documentation_count = 0;

    for (const auto& [variant, props] : variants) {
        const Tokens params = wildcard(variant.fields);
        TokenStream serializations;
        const std::vector<StringLiteral> names = props.get_serializations(type_properties.case_style);
        for (const StringLiteral& serialization : names) {
            separate(serializations);
            serializations.push_back(serialization.token);
        }
        const TokenTree count = usize_literal(names.size());

        separate(serialization_arms);
        serialization_arm.expand_into(serialization_arms, {{"name", input.ident},
                                                           {"ident", variant.ident},
                                                           {"params", params},
                                                           {"count", count},
                                                           {"serializations", serializations}});

        if (props.disabled) continue;

        if (props.message) {
            separate(message_arms);
            message_arm.expand_into(message_arms, {{"name", input.ident},
                                                   {"ident", variant.ident},
                                                   {"params", params},
                                                   {"message", props.message->token}});
            ++message_count;
            if (!props.detailed_message) {
                separate(detailed_arms);
                message_arm.expand_into(detailed_arms, {{"name", input.ident},
                                                        {"ident", variant.ident},
                                                        {"params", params},
                                                        {"message", props.message->token}});
                ++detailed_count;
            }
        }

        if (props.detailed_message) {
            separate(detailed_arms);
            detailed_arm.expand_into(detailed_arms, {{"name", input.ident},
                                                     {"ident", variant.ident},
                                                     {"params", params},
                                                     {"detailed_message", props.detailed_message->token}});
            ++detailed_count;
        }

        if (props.documentation.size() == 1) {
            separate(documentation_arms);
            documentation_arm.expand_into(documentation_arms,
                                          {{"name", input.ident},
                                           {"ident", variant.ident},
                                           {"params", params},
                                           {"doc", documentation_line(props.documentation.front())}});
            ++documentation_count;
        } else if (props.documentation.size() > 1) {
            TokenStream docs;
            for (const TokenTree& literal : props.documentation) {
                separate(docs);
                documentation_line_item.expand_into(docs, {{"doc", documentation_line(literal)}});
            }
            separate(documentation_arms);
            documentation_lines_arm.expand_into(
                documentation_arms,
                {{"name", input.ident}, {"ident", variant.ident}, {"params", params}, {"docs", docs}});
            ++documentation_count;
        }
    }

    const TokenStream catch_all = quote("_ => ::core::option::Option::None");
    close_with_catch_all(message_arms, message_count, input, catch_all);
    close_with_catch_all(detailed_arms, detailed_count, input, catch_all);
    close_with_catch_all(documentation_arms, documentation_count, input, catch_all);

    return quote(
        "impl #ig #P::EnumMessage for #name #tg #wc {"
        "    fn get_message(&self) -> ::core::option::Option<&'static str> {"
        "        match #scrutinee { #message_arms }"
        "    }"
        "    fn get_detailed_message(&self) -> ::core::option::Option<&'static str> {"
        "        match #scrutinee { #detailed_arms }"
        "    }"
        "    fn get_documentation(&self) -> ::core::option::Option<&'static str> {"
        "        match #scrutinee { #documentation_arms }"
        "    }"
        "    fn get_serializations(&self) -> &'static [&'static str] {"
        "        match #scrutinee { #serialization_arms }"
        "    }"
        "}",
        {{"ig", g.impl_params},
         {"P", P},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"scrutinee", scrutinee},
         {"message_arms", message_arms},
         {"detailed_arms", detailed_arms},
         {"documentation_arms", documentation_arms},
         {"serialization_arms", serialization_arms}});
}

}  // namespace varic
