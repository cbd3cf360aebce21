/*
 * Generates the EnumMessage impl, whose four methods each match on the enum value and return
 * static text. enum_message_inner runs the checks, then three helpers turn the same variant list
 * into match arms, message_arms filling two lists in one pass. message_arms and documentation_arms
 * leave out variants that have no text and pass the number of arms written to
 * close_with_catch_all; serialization_arms covers the whole enum and takes no catch-all. A
 * disabled variant therefore gives None for messages and documentation but keeps its
 * serializations.
 */
#include "enum_messages.h"

#include <cstddef>
#include <initializer_list>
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
    // A literal for which string_value gives nothing is passed through untouched. The test for an
    // empty value has to come before the look at its first character.
    const std::optional<std::string> value = string_value(literal);
    if (!value || value->empty() || (*value)[0] != ' ') return literal;
    // The shortened literal keeps the span of the one it replaces, so compiler messages still
    // point at the user's line. A text with three leading spaces keeps two.
    return string_literal(std::string_view(*value).substr(1), literal.span());
}

// The arms of `get_serializations`: every variant's names, a disabled
// variant's too.
TokenStream serialization_arms(const DeriveInput& input, const std::vector<VariantWithProperties>& variants,
                               const std::optional<CaseStyle>& case_style) {
    const FieldWildcard wildcard;
    // Each arm can name its array `ARR` because the braces give it a scope of its own, and being a
    // static it can be returned as a `'static` reference. The length is part of the array's type,
    // so `#count` must equal the number of names listed; both are taken from `names`. A variant
    // without names yields an empty array of length 0.
    const Template arm("&#name::#ident #params => { static ARR: [&'static str; #count] = [#serializations]; &ARR }");
    TokenStream arms;
    for (const auto& [variant, props] : variants) {
        const std::vector<StringLiteral> names = props.get_serializations(case_style);
        TokenStream serializations;
        for (const StringLiteral& serialization : names) {
            separate(serializations);
            serializations.push_back(serialization.token);
        }
        separate(arms);
        arm.expand_into(arms, {{"name", input.ident},
                               {"ident", variant.ident},
                               {"params", wildcard(variant.fields)},
                               {"count", usize_literal(names.size())},
                               {"serializations", serializations}});
    }
    return arms;
}

// The arms of `get_message` and `get_detailed_message`: an enabled
// variant's message, and its detailed message or else its message; each
// list ends with the catch-all when it leaves a variant out.
struct MessageArms {
    TokenStream message, detailed;
};

MessageArms message_arms(const DeriveInput& input, const std::vector<VariantWithProperties>& variants,
                         Tokens catch_all) {
    const FieldWildcard wildcard;
    const Template message_arm("&#name::#ident #params => ::core::option::Option::Some(#message)");
    const Template detailed_arm("&#name::#ident #params => ::core::option::Option::Some(#detailed_message)");
    MessageArms arms;
    // Counted apart because the lists can differ in length: a variant with only a detailed message
    // has an arm in `detailed` alone, and get_message returns None for it.
    std::size_t message_count = 0, detailed_count = 0;
    for (const auto& [variant, props] : variants) {
        if (props.disabled) continue;
        const Tokens params = wildcard(variant.fields);
        if (props.message) {
            // One binding list serves both expansions. It needs a name here, since the array
            // behind an initializer_list lives only as long as the list object it was created for.
            const std::initializer_list<Binding> message = {
                {"name", input.ident}, {"ident", variant.ident}, {"params", params}, {"message", props.message->token}};
            separate(arms.message);
            message_arm.expand_into(arms.message, message);
            ++message_count;
            // This test and the one below exclude each other, so a variant has at most one arm in
            // `detailed` and the count equals the variants covered. With the message "hi" alone
            // both methods return "hi"; with a detailed message as well, get_detailed_message
            // returns that one.
            if (!props.detailed_message) {
                separate(arms.detailed);
                message_arm.expand_into(arms.detailed, message);
                ++detailed_count;
            }
        }
        if (props.detailed_message) {
            separate(arms.detailed);
            detailed_arm.expand_into(arms.detailed, {{"name", input.ident},
                                                     {"ident", variant.ident},
                                                     {"params", params},
                                                     {"detailed_message", props.detailed_message->token}});
            ++detailed_count;
        }
    }
    // Each list is closed by its own count. Without a catch-all, a list that leaves a variant out
    // would not be exhaustive, which Rust rejects; after a full set of variants a catch-all could
    // never be reached and would draw a warning.
    close_with_catch_all(arms.message, message_count, input, catch_all);
    close_with_catch_all(arms.detailed, detailed_count, input, catch_all);
    return arms;
}

// The arms of `get_documentation`: an enabled variant's documentation, a
// single line as it is, several joined with a newline after each; the list
// ends with the catch-all when it leaves a variant out.
TokenStream documentation_arms(const DeriveInput& input, const std::vector<VariantWithProperties>& variants,
                               Tokens catch_all) {
    const FieldWildcard wildcard;
    const Template line_arm("&#name::#ident #params => ::core::option::Option::Some(#doc)");
    const Template lines_arm("&#name::#ident #params => ::core::option::Option::Some(concat!(#docs))");
    // `concat!` joins the lines when the generated code is compiled, so the result is still one
    // `&'static str`. The lines "one" and "two" become "one\ntwo\n", trailing newline included,
    // while a lone "one" stays without a newline.
    const Template line_item("concat!(#doc, \"\\n\")");
    TokenStream arms;
    std::size_t count = 0;
    for (const auto& [variant, props] : variants) {
        // An undocumented variant is treated like a disabled one: no arm and no step of the count,
        // so the catch-all answers None for it.
        if (props.disabled || props.documentation.empty()) continue;
        const Tokens params = wildcard(variant.fields);
        separate(arms);
        if (props.documentation.size() == 1) {
            line_arm.expand_into(arms, {{"name", input.ident},
                                        {"ident", variant.ident},
                                        {"params", params},
                                        {"doc", documentation_line(props.documentation.front())}});
        } else {
            TokenStream docs;
            for (const TokenTree& literal : props.documentation) {
                separate(docs);
                line_item.expand_into(docs, {{"doc", documentation_line(literal)}});
            }
            lines_arm.expand_into(
                arms, {{"name", input.ident}, {"ident", variant.ident}, {"params", params}, {"docs", docs}});
        }
        ++count;
    }
    close_with_catch_all(arms, count, input, catch_all);
    return arms;
}

}  // namespace

Result<TokenStream> enum_message_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: an enum; the enum's attributes; each variant's
    // attributes.
    if (!input.is_enum()) return non_enum_error();
    // These properties are needed twice further on: for the crate path of the trait and for the
    // case style of the serializations. An error here is reported ahead of one in a variant.
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, get_each_variant_properties(input));
    const TokenStream P = type_properties.crate_module_path();

    const TokenStream scrutinee = scrutinee_of(input, "self");
    const TokenStream catch_all = quote("_ => ::core::option::Option::None");
    const MessageArms messages = message_arms(input, variants, catch_all);
    const TokenStream documentation = documentation_arms(input, variants, catch_all);
    const TokenStream serializations = serialization_arms(input, variants, type_properties.case_style);

    // The arm patterns begin with `&`, so they match a reference to the enum, and the one
    // scrutinee built from `self` serves all four methods.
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
         {"message_arms", messages.message},
         {"detailed_arms", messages.detailed},
         {"documentation_arms", documentation},
         {"serialization_arms", serializations}});
}

}  // namespace varic
