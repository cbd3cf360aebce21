#include "from_repr.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../helpers/errors.h"
#include "../helpers/type_props.h"
#include "../helpers/variant_props.h"
#include "../syntax/angle_brackets.h"
#include "../syntax/cursor.h"
#include "../syntax/parse.h"
#include "../syntax/quote.h"
#include "field_values.h"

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

// The type of the raw value, and whether it holds negative values.
struct RawType {
    TokenStream type;
    bool is_signed = false;
};

// The enum's integer representation when its `repr` names exactly one of
// them, `usize` otherwise (no `repr`, `repr(C)`, `repr(C, u8)`, the 128-bit
// ones, or enum attributes that fail).
RawType raw_type_of(const std::optional<VaricTypeProperties>& type_properties) {
    const RawType usize_type{{TokenTree::ident("usize")}, false};
    if (!type_properties || !type_properties->enum_repr) return usize_type;
    Cursor input(*type_properties->enum_repr, Span::call_site());
    std::optional<TokenStream> path = errors_ignored(parse_path(input));
    if (!path || !input.at_end()) return usize_type;
    const TokenTree* ident = last_segment_ident(*path);
    if (!ident) return usize_type;
    for (std::string_view repr : integer_reprs)
        if (ident->text() == repr) return {std::move(*path), repr.starts_with('i')};
    return usize_type;
}

// Whether the expression's value starts with a unary minus, also when a
// `macro_rules!` fragment (an invisible group) or parentheses hold it.
bool is_negated(Tokens expr) {
    while (!expr.empty() && (expr.front().is_group(Delimiter::None) || expr.front().is_group(Delimiter::Parenthesis)))
        expr = expr.front().stream();
    return !expr.empty() && expr.front().is_punct('-');
}

// An explicit discriminant that the raw type cannot hold: `usize` cannot
// hold a negative one, and the constant would not compile, so say what to do
// about it rather than leave rustc's complaint about negating an unsigned
// value.
Status check_discriminant_fits(const Variant& variant, const RawType& raw) {
    if (!variant.discriminant || raw.is_signed || !is_negated(*variant.discriminant)) return ok_status();
    return CompileError::spanned(without_invisible_groups(*variant.discriminant),
                                 "negative discriminant, but `from_repr` takes a `" +
                                     std::string(last_segment_ident(raw.type)->text()) +
                                     "`; give the enum a signed integer representation such as `#[repr(isize)]`");
}

// Variant by variant, its attributes and whether its discriminant fits the
// raw type; disabled variants included, as each has its constant.
Result<std::vector<VariantWithProperties>> check_variants(const DeriveInput& input, const RawType& raw) {
    std::vector<VariantWithProperties> variants;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(VaricVariantProperties props, get_variant_properties(variant));
        VARIC_TRY(check_discriminant_fits(variant, raw));
        variants.emplace_back(variant, std::move(props));
    }
    return variants;
}

}  // namespace

Result<TokenStream> from_repr_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: the enum's attributes, their errors ignored (the
    // raw type is `usize` then); no lifetime parameter; an enum; the
    // variants'.
    const RawType raw = raw_type_of(errors_ignored(get_type_properties(input)));
    if (input.generics.has_lifetimes()) return unbounded_lifetime_error();
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, check_variants(input, raw));
    const TokenStream& repr_type = raw.type;

    const Template constant("#[allow(non_upper_case_globals)] const #const_name: #repr_type = #const_value;");
    const Template implicit_value("#prev + 1");
    const TokenStream first_value = quote("0");
    const FieldValues field_values;
    const TokenStream default_value = quote("::core::default::Default::default()");
    const Template arm("v if v == #const_name => ::core::option::Option::Some(#name::#ident #params)");

    TokenStream constants;
    TokenStream arms;
    bool is_const = true;
    std::optional<TokenTree> prev;
    for (const auto& [variant, props] : variants) {
        const TokenTree const_name = TokenTree::ident(variant.ident.text() + "_DISCRIMINANT");
        TokenStream const_value;
        if (variant.discriminant) {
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

        // A `const fn` cannot call `Default::default()`.
        if (!variant.fields.is_unit()) is_const = false;
        const TokenStream params = field_values(variant.fields, default_value);
        separate(arms);
        arm.expand_into(
            arms, {{"const_name", const_name}, {"name", input.ident}, {"ident", variant.ident}, {"params", params}});
    }

    separate(arms);
    extend(arms, quote("_ => ::core::option::Option::None"));
    // Every compiler this crate supports takes a `match` in a `const fn`.
    const TokenStream const_kw = is_const ? quote("const") : TokenStream{};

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
