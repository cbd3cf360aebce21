#include "from_repr.h"

#include <array>
#include <string>
#include <string_view>

#include "../helpers/errors.h"
#include "../helpers/type_props.h"
#include "../helpers/variant_props.h"
#include "../syntax/angle_brackets.h"
#include "../syntax/cursor.h"
#include "../syntax/parse.h"
#include "../syntax/quote.h"

namespace varic {

namespace {

constexpr std::array<std::string_view, 10> integer_reprs = {"u8", "u16", "u32", "u64", "usize",
                                                            "i8", "i16", "i32", "i64", "isize"};

// The identifier of a path's last segment; the tokens inside its generic
// arguments do not count. Every `<` and `>` counts here, arrows' too, and
// what follows a `>` that takes the count below zero counts no more.
const TokenTree* last_segment_ident(Tokens path) {
    constexpr AngleRules every_bracket{AngleRules::Arrows::None, AngleRules::Opens::Always,
                                       AngleRules::Unopened::CountsBelowZero};
    const TokenTree* last = nullptr;
    for (AngleScanner scan(path, every_bracket); !scan.at_end(); scan.step())
        if (scan.outside() && scan.peek().is_ident()) last = &scan.peek();
    return last;
}

// The type of the raw value: the enum's integer representation when its
// `repr` names exactly one of them, `usize` otherwise (no `repr`, `repr(C)`,
// `repr(C, u8)`, the 128-bit ones). `signed_repr` tells whether it can hold
// negative values.
TokenStream find_repr_type(const std::optional<TokenStream>& enum_repr, bool& signed_repr) {
    signed_repr = false;
    TokenStream usize_type{TokenTree::ident("usize")};
    if (!enum_repr) return usize_type;
    Cursor input(*enum_repr, Span::call_site());
    Result<TokenStream> path = parse_path(input);
    if (!path || !input.at_end()) return usize_type;
    const TokenTree* ident = last_segment_ident(*path);
    if (!ident) return usize_type;
    for (std::string_view repr : integer_reprs) {
        if (ident->text() == repr) {
            signed_repr = repr.starts_with('i');
            return std::move(path).value();
        }
    }
    return usize_type;
}

// Whether the expression's value starts with a unary minus, also when a
// `macro_rules!` fragment (an invisible group) or parentheses hold it.
bool is_negated(Tokens expr) {
    while (!expr.empty() && (expr.front().is_group(Delimiter::None) || expr.front().is_group(Delimiter::Parenthesis)))
        expr = expr.front().stream();
    return !expr.empty() && expr.front().is_punct('-');
}

}  // namespace

Result<TokenStream> from_repr_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);

    bool signed_repr = false;
    TokenStream repr_type{TokenTree::ident("usize")};
    if (Result<VaricTypeProperties> type_properties = get_type_properties(input))
        repr_type = find_repr_type(type_properties->enum_repr, signed_repr);

    if (input.generics.has_lifetimes()) return unbounded_lifetime_error();
    if (!input.is_enum()) return non_enum_error();

    const Template constant("#[allow(non_upper_case_globals)] const #const_name: #repr_type = #const_value;");
    const Template implicit_value("#prev + 1");
    const TokenStream first_value = quote("0");
    const Template default_value("::core::default::Default::default()");
    const Template named_default("#field_ident: ::core::default::Default::default()");
    const Template tuple_params("( #defaults )");
    const Template struct_params("{ #defaults }");
    const Template arm("v if v == #const_name => ::core::option::Option::Some(#name::#ident #params)");

    TokenStream constants;
    TokenStream arms;
    bool is_const = true;
    std::optional<TokenTree> prev;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(const VaricVariantProperties props, get_variant_properties(variant));

        const TokenTree const_name = TokenTree::ident(variant.ident.text() + "_DISCRIMINANT");
        TokenStream const_value;
        if (variant.discriminant) {
            // `usize` cannot hold it, and the constant would not compile: say
            // what to do about it rather than leave rustc's complaint about
            // negating an unsigned value.
            if (!signed_repr && is_negated(*variant.discriminant))
                return CompileError::spanned(without_invisible_groups(*variant.discriminant),
                                             "negative discriminant, but `from_repr` takes a `" +
                                                 std::string(last_segment_ident(repr_type)->text()) +
                                                 "`; give the enum a signed integer representation such as "
                                                 "`#[repr(isize)]`");
            const_value = *variant.discriminant;
        } else if (prev) {
            implicit_value.expand_into(const_value, {{"prev", *prev}});
        } else {
            const_value = first_value;
        }
        constant.expand_into(constants,
                             {{"const_name", const_name}, {"repr_type", repr_type}, {"const_value", const_value}});
        prev = const_name;

        if (props.disabled) continue;

        TokenStream params;
        if (!variant.fields.is_unit()) {
            is_const = false;
            TokenStream defaults;
            for (const Field& field : variant.fields.fields) {
                separate(defaults);
                if (variant.fields.is_named())
                    named_default.expand_into(defaults, {{"field_ident", *field.ident}});
                else
                    default_value.expand_into(defaults, {});
            }
            (variant.fields.is_named() ? struct_params : tuple_params).expand_into(params, {{"defaults", defaults}});
        }
        separate(arms);
        arm.expand_into(
            arms, {{"const_name", const_name}, {"name", input.ident}, {"ident", variant.ident}, {"params", params}});
    }

    separate(arms);
    extend(arms, quote("_ => ::core::option::Option::None"));
    // Every compiler this crate supports takes a `match` in a `const fn`;
    // a version gate on `const` would go here.
    auto filter_by_rust_version = [](TokenStream const_kw) { return const_kw; };
    const TokenStream const_kw = is_const ? filter_by_rust_version(quote("const")) : TokenStream{};

    return quote(
        "#[allow(clippy::use_self)] impl #ig #name #tg #wc {"
        "    #[doc = \"Try to create [Self] from the raw representation\"]"
        "    #vis #const_kw fn from_repr(discriminant: #repr_type) -> Option<#name #tg> {"
        "        #constants"
        "        match discriminant { #arms }"
        "    }"
        "}",
        {{"ig", g.impl_params},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"vis", input.vis},
         {"const_kw", const_kw},
         {"repr_type", repr_type},
         {"constants", constants},
         {"arms", arms}});
}

}  // namespace varic
