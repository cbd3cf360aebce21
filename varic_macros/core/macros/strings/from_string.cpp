#include "from_string.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "../../helpers/errors.h"
#include "../../helpers/inner_variant_props.h"
#include "../../helpers/type_props.h"
#include "../../helpers/variant_props.h"
#include "../../syntax/literal.h"
#include "../../syntax/parse.h"
#include "../../syntax/quote.h"
#include "../field_values.h"

namespace varic {
namespace {

// The function a `default_with` literal names, as an identifier at the
// literal's span. Anything but one identifier is refused: the text becomes
// generated code, so it must not be able to say more than a name.
Result<TokenTree> default_fn_of(const StringLiteral& literal) {
    if (!is_identifier_text(literal.value))
        return CompileError(literal.token.span(), "`default_with` must name a function: " +
                                                      escape_string(literal.value) + " is not an identifier");
    return TokenTree::ident(literal.value, literal.token.span());
}

// The map is a `static`, and a static cannot name the type or const
// parameters of the impl around it; lifetimes become `'static` there.
Status check_phf_generics(const Generics& generics) {
    for (const GenericParam& param : generics.params)
        if (param.kind != GenericParam::Kind::Lifetime)
            return CompileError::spanned(param.name, "`use_phf` does not support enums with type or const parameters");
    return ok_status();
}

// Changes ASCII letters and leaves other bytes alone, so multi-byte UTF-8 characters stay intact
// and the result agrees with what `eq_ignore_ascii_case` treats as equal.
std::string ascii_lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The counterpart of `ascii_lowered`, with the same ASCII limit; together they give the two extra
// map keys of a case-insensitive variant.
std::string ascii_raised(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// For each field of a constructed variant, the function that `default_with`
// names for its value; nothing where `Default::default()` fills it.
using DefaultFns = std::vector<std::optional<TokenTree>>;

// The `default_with` functions of an enabled variant's fields: a tuple
// variant's own, which fills its one field (on any other count the compiler
// would blame the derive as a whole); a struct-like variant's, field by
// field, each field's attributes first.
Result<DefaultFns> check_default_fns(const Variant& variant, const VaricVariantProperties& props) {
    DefaultFns fns(variant.fields.fields.size());
    if (variant.fields.is_unnamed() && props.default_with) {
        VARIC_TRY_ASSIGN(TokenTree fn, default_fn_of(*props.default_with));
        if (fns.size() != 1)
            return CompileError(props.default_with->token.span(),
                                "`default_with` only works on tuple variants with a single field");
        fns[0] = std::move(fn);
    } else if (variant.fields.is_named()) {
        for (std::size_t i = 0; i < fns.size(); ++i) {
            VARIC_TRY_ASSIGN(const VaricInnerVariantProperties field_props,
                             get_variant_inner_properties(variant.fields.fields[i]));
            if (field_props.default_with) {
                VARIC_TRY_ASSIGN(fns[i], default_fn_of(*field_props.default_with));
            }
        }
    }
    return fns;
}

// A variant that the generated parser matches by its names.
struct MatchedVariant {
    MatchedVariant(const Variant& variant, VaricVariantProperties&& props, DefaultFns&& default_fns)
        : variant(variant), props(std::move(props)), default_fns(std::move(default_fns)) {}

    const Variant& variant;
    VaricVariantProperties props;
    DefaultFns default_fns;
};

// What EnumString reads of the enum, checked.
struct CheckedEnum {
    VaricTypeProperties type;
    std::vector<MatchedVariant> matched;       // enabled and not `default`, in order
    const Variant* default_variant = nullptr;  // takes every other string
};

// EnumString's checks, in order: an enum; the enum's attributes; with
// `use_phf`, no type or const parameter; then variant by variant: its
// attributes, disabled variants included; of an enabled `default` variant,
// that no earlier one was and that it has one tuple field; of any other
// enabled variant, its `default_with` functions.
Result<CheckedEnum> check_enum(const DeriveInput& input) {
    if (!input.is_enum()) return non_enum_error();
    CheckedEnum checked;
    VARIC_TRY_ASSIGN(checked.type, get_type_properties(input));
    if (checked.type.use_phf) VARIC_TRY(check_phf_generics(input.generics));
    std::optional<Keyword> default_kw;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(VaricVariantProperties props, get_variant_properties(variant));
        if (props.disabled) continue;
        if (props.default_) {
            if (default_kw) return occurrence_error(*default_kw, *props.default_, kw::default_);
            VARIC_TRY(check_default_is_newtype(variant));
            default_kw = props.default_;
            checked.default_variant = &variant;
            continue;
        }
        VARIC_TRY_ASSIGN(DefaultFns fns, check_default_fns(variant, props));
        checked.matched.emplace_back(variant, std::move(props), std::move(fns));
    }
    return checked;
}

// What the generated parser tries, in the order of the variants and of
// their names: with `use_phf`, the map's entries, looked up first, then the
// match's arms.
struct ParserArms {
    TokenStream map_entries;
    TokenStream arms;
};

ParserArms parser_arms(const DeriveInput& input, const CheckedEnum& checked) {
    const VaricTypeProperties& type_properties = checked.type;
    const Template exact_arm("#ser => #name::#ident #params,");
    const Template guard_arm("s if s.eq_ignore_ascii_case(#ser) => #name::#ident #params,");
    const Template map_entry("#ser => #name::#ident #params,");
    const FieldValues field_values;
    const Template call("#default_fn()");
    const TokenStream default_value = quote("Default::default()");

    ParserArms out;
    // The map refuses a repeated key; the first entry for a string is the
    // one the match would have taken, so later ones are dropped.
    std::unordered_set<std::string> map_keys;
    for (const MatchedVariant& matched : checked.matched) {
        const Variant& variant = matched.variant;
        const VaricVariantProperties& props = matched.props;
        std::vector<TokenStream> values;
        for (const std::optional<TokenTree>& fn : matched.default_fns)
            values.push_back(fn ? call.expand({{"default_fn", *fn}}) : default_value);
        const TokenStream params = field_values(variant.fields, values);
        const bool case_insensitive = props.ascii_case_insensitive.value_or(type_properties.ascii_case_insensitive);

        auto add_entry = [&](const StringLiteral& key) {
            if (!map_keys.insert(key.value).second) return;
            map_entry.expand_into(
                out.map_entries,
                {{"ser", key.token}, {"name", input.ident}, {"ident", variant.ident}, {"params", params}});
        };
        for (const StringLiteral& ser : props.get_serializations(type_properties.case_style)) {
            const std::initializer_list<Binding> arm = {
                {"ser", ser.token}, {"name", input.ident}, {"ident", variant.ident}, {"params", params}};
            if (type_properties.use_phf) {
                add_entry(ser);
                if (case_insensitive) {
                    add_entry(StringLiteral::from_value(ascii_lowered(ser.value), ser.token.span()));
                    add_entry(StringLiteral::from_value(ascii_raised(ser.value), ser.token.span()));
                    guard_arm.expand_into(out.arms, arm);
                }
            } else if (case_insensitive) {
                guard_arm.expand_into(out.arms, arm);
            } else {
                exact_arm.expand_into(out.arms, arm);
            }
        }
    }
    return out;
}

// The `TryFrom<&str>` implementation, which forwards to `FromStr`. An empty
// `where_clause` writes none.
TokenStream try_from_str(const TokenTree& name, Tokens impl_params, Tokens type_args, Tokens where_clause, Tokens P) {
    return quote(
        "#[allow(clippy::use_self)]"
        "impl #ig ::core::convert::TryFrom<&str> for #name #tg #wc {"
        "    type Error = #P::ParseError;"
        "    fn try_from(s: &str) -> ::core::result::Result<#name #tg, "
        "<Self as ::core::convert::TryFrom<&str>>::Error> {"
        "        ::core::str::FromStr::from_str(s)"
        "    }"
        "}",
        {{"ig", impl_params}, {"name", name}, {"tg", type_args}, {"wc", where_clause}, {"P", P}});
}

}  // namespace

Result<TokenStream> from_string_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    VARIC_TRY_ASSIGN(const CheckedEnum checked, check_enum(input));
    const TokenStream P = checked.type.crate_module_path();

    const Template default_variant("::core::result::Result::Ok(#name::#ident(s.into()))");
    const TokenStream fallback =
        checked.default_variant
            ? default_variant.expand({{"name", input.ident}, {"ident", checked.default_variant->ident}})
            : quote("::core::result::Result::Err(#P::ParseError::VariantNotFound)", {{"P", P}});
    const auto [map_entries, arms] = parser_arms(input, checked);

    TokenStream map_block;
    if (!map_entries.empty())
        map_block = quote(
            "use #P::_private_phf_reexport_for_macro_if_phf_feature as phf;"
            "static PHF: phf::Map<&'static str, #name> = phf::phf_map! { #map_entries };"
            "if let Some(value) = PHF.get(s).cloned() {"
            "    return ::core::result::Result::Ok(value);"
            "}",
            {{"P", P}, {"name", input.ident}, {"map_entries", map_entries}});

    const TokenStream match_expr = arms.empty()
                                       ? fallback
                                       : quote("::core::result::Result::Ok(match s { #arms _ => return #fallback, })",
                                               {{"arms", arms}, {"fallback", fallback}});

    TokenStream out = quote(
        "#[allow(clippy::use_self)]"
        "impl #ig ::core::str::FromStr for #name #tg #wc {"
        "    type Err = #P::ParseError;"
        "    fn from_str(s: &str) -> ::core::result::Result<#name #tg, <Self as ::core::str::FromStr>::Err> {"
        "        #map_block"
        "        #match_expr"
        "    }"
        "}",
        {{"ig", g.impl_params},
         {"name", input.ident},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"P", P},
         {"map_block", map_block},
         {"match_expr", match_expr}});
    extend(out, try_from_str(input.ident, g.impl_params, g.type_args, g.where_clause, P));
    return out;
}

}  // namespace varic
