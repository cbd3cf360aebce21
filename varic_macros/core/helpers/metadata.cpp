#include "metadata.h"

#include <optional>
#include <string>
#include <string_view>

#include "../syntax/lexer.h"
#include "../syntax/literal.h"
#include "../syntax/parse.h"

namespace varic {
namespace {

// One alternative of an item grammar: the keyword that selects it, and the
// reader of what follows the keyword, which makes the item of `kind`.
template <typename Meta>
struct Alternative {
    std::string_view keyword;
    typename Meta::Kind kind;
    Result<Meta> (*read)(Cursor& input, typename Meta::Kind kind, const Keyword& keyword);
};

// What a grammar says when none of its keywords is next: "expected `a`", or
// "expected one of: `a`, `b`, ..." in the order in which it tests them.
template <typename Meta, std::size_t N>
std::string list_message(const Alternative<Meta> (&alternatives)[N]) {
    if (N == 1) return "expected " + kw::display(alternatives[0].keyword);
    std::string out = "expected one of: ";
    for (const Alternative<Meta>& a : alternatives) {
        if (&a != alternatives) out += ", ";
        out += kw::display(a.keyword);
    }
    return out;
}

// The first alternative whose keyword is next; none when no keyword of the
// grammar is.
template <typename Meta, std::size_t N>
const Alternative<Meta>* find_alternative(const Cursor& input, const Alternative<Meta> (&alternatives)[N]) {
    for (const Alternative<Meta>& a : alternatives)
        if (kw::test(input, a.keyword)) return &a;
    return nullptr;
}

// The item that the alternative's keyword, next, begins.
template <typename Meta>
Result<Meta> parse_alternative(Cursor& input, const Alternative<Meta>& alternative) {
    VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, alternative.keyword));
    return alternative.read(input, alternative.kind, keyword);
}

// An item that one of the grammar's keywords begins.
template <typename Meta, std::size_t N>
Result<Meta> parse_keyword_item(Cursor& input, const Alternative<Meta> (&alternatives)[N]) {
    if (const Alternative<Meta>* alternative = find_alternative(input, alternatives))
        return parse_alternative(input, *alternative);
    return input.error(list_message(alternatives));
}

// `= "literal"` after a keyword.
Result<StringLiteral> parse_string_value(Cursor& input, Suffix suffix = Suffix::Allowed) {
    VARIC_TRY(expect_punct(input, '='));
    return parse_string_literal(input, suffix);
}

Result<TokenStream> parse_crate_path(const StringLiteral& literal) {
    const Result<TokenStream> lexed = lex(literal.value);
    if (!lexed) return CompileError(Span::call_site(), "cannot parse string into token stream");
    Cursor cursor(*lexed, Span::call_site());
    VARIC_TRY_ASSIGN(TokenStream path, parse_path(cursor));
    if (!cursor.at_end()) return CompileError(Span::call_site(), "unexpected token");
    return path;
}

// `(a, b,)`: a parenthesised list, each entry read by `read`, a comma
// between two entries and one allowed after the last.
template <typename Read>
Status parse_parenthesized_list(Cursor& input, Read read) {
    VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
    Cursor inner = Cursor::inside(group);
    while (!inner.at_end()) {
        VARIC_TRY(read(inner));
        if (inner.at_end()) break;
        VARIC_TRY(expect_punct(inner, ','));
    }
    return ok_status();
}

// Where the first token left unread inside an item's own parentheses is.
std::optional<Span> first_unread(const Cursor& inner) {
    if (inner.at_end()) return std::nullopt;
    return locate(*inner.peek());
}

// The enum's `#[varic(...)]` items.

Result<EnumMeta> enum_keyword_alone(Cursor&, EnumMeta::Kind kind, const Keyword& keyword) {
    return EnumMeta{kind, keyword, {}, {}, {}};
}

// `serialize_all = "snake_case"`
Result<EnumMeta> read_case_style(Cursor& input, EnumMeta::Kind kind, const Keyword& keyword) {
    VARIC_TRY(expect_punct(input, '='));
    VARIC_TRY_ASSIGN(const CaseStyle style, CaseStyle::parse(input));
    return EnumMeta{kind, keyword, style, {}, {}};
}

// `crate = "::path"`: the path lexed from the literal's value.
Result<EnumMeta> read_crate_path(Cursor& input, EnumMeta::Kind kind, const Keyword& keyword) {
    VARIC_TRY_ASSIGN(const StringLiteral literal, parse_string_value(input, Suffix::Refused));
    VARIC_TRY_ASSIGN(TokenStream path, parse_crate_path(literal));
    return EnumMeta{kind, keyword, {}, std::move(path), {}};
}

// `prefix = "p_"`
Result<EnumMeta> read_prefix(Cursor& input, EnumMeta::Kind kind, const Keyword& keyword) {
    VARIC_TRY_ASSIGN(StringLiteral literal, parse_string_value(input, Suffix::Refused));
    return EnumMeta{kind, keyword, {}, {}, std::move(literal)};
}

constexpr Alternative<EnumMeta> kEnumItems[] = {
    {kw::serialize_all, EnumMeta::Kind::SerializeAll, read_case_style},
    {kw::crate, EnumMeta::Kind::Crate, read_crate_path},
    {kw::ascii_case_insensitive, EnumMeta::Kind::AsciiCaseInsensitive, enum_keyword_alone},
    {kw::use_phf, EnumMeta::Kind::UsePhf, enum_keyword_alone},
    {kw::prefix, EnumMeta::Kind::Prefix, read_prefix},
};

// The enum's `#[varic_discriminants(...)]` items.

// `derive(Hash, ::serde::Serialize)`
Result<EnumDiscriminantsMeta> read_derive_paths(Cursor& input, EnumDiscriminantsMeta::Kind kind,
                                                const Keyword& keyword) {
    EnumDiscriminantsMeta item{kind, keyword, {}, {}, {}, {}, {}, {}};
    VARIC_TRY(parse_parenthesized_list(input, [&](Cursor& inner) -> Status {
        VARIC_TRY_ASSIGN(TokenStream path, parse_path(inner));
        item.paths.push_back(std::move(path));
        return ok_status();
    }));
    return item;
}

// `name(Kind)`
Result<EnumDiscriminantsMeta> read_name(Cursor& input, EnumDiscriminantsMeta::Kind kind, const Keyword& keyword) {
    EnumDiscriminantsMeta item{kind, keyword, {}, {}, {}, {}, {}, {}};
    VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
    Cursor inner = Cursor::inside(group);
    VARIC_TRY_ASSIGN(item.name, parse_ident(inner));
    item.unread = first_unread(inner);
    return item;
}

// `vis(pub(crate))`
Result<EnumDiscriminantsMeta> read_visibility(Cursor& input, EnumDiscriminantsMeta::Kind kind, const Keyword& keyword) {
    EnumDiscriminantsMeta item{kind, keyword, {}, {}, {}, {}, {}, {}};
    VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
    Cursor inner = Cursor::inside(group);
    const TokenTree* unread = nullptr;
    VARIC_TRY_ASSIGN(item.vis, parse_visibility(inner, &unread));
    // Unread inside the restriction's parentheses comes first.
    item.unread = unread ? locate(*unread) : first_unread(inner);
    return item;
}

// Tested in turn; an item that none of them begins is passed through.
constexpr Alternative<EnumDiscriminantsMeta> kDiscriminantsItems[] = {
    {kw::derive, EnumDiscriminantsMeta::Kind::Derive, read_derive_paths},
    {kw::name, EnumDiscriminantsMeta::Kind::Name, read_name},
    {kw::vis, EnumDiscriminantsMeta::Kind::Vis, read_visibility},
};

// A variant's `#[varic(...)]` items.

Result<VariantMeta> variant_keyword_alone(Cursor&, VariantMeta::Kind kind, const Keyword& keyword) {
    return VariantMeta{kind, keyword, {}, {}, true, {}};
}

// `message = "..."` and the like.
Result<VariantMeta> read_variant_string(Cursor& input, VariantMeta::Kind kind, const Keyword& keyword) {
    VARIC_TRY_ASSIGN(StringLiteral literal, parse_string_value(input));
    return VariantMeta{kind, keyword, std::move(literal), {}, true, {}};
}

// `ascii_case_insensitive`, or with `= true` or `= false`.
Result<VariantMeta> read_optional_flag(Cursor& input, VariantMeta::Kind kind, const Keyword& keyword) {
    VariantMeta item{kind, keyword, {}, {}, true, {}};
    if (input.peek_punct('=')) {
        input.advance();
        VARIC_TRY_ASSIGN(item.flag, parse_bool_literal(input));
    }
    return item;
}

// `props(key = "value", ...)`
Result<VariantMeta> read_props(Cursor& input, VariantMeta::Kind kind, const Keyword& keyword) {
    VariantMeta item{kind, keyword, {}, {}, true, {}};
    VARIC_TRY(parse_parenthesized_list(input, [&](Cursor& inner) -> Status {
        VARIC_TRY_ASSIGN(const Prop prop, Prop::parse(inner));
        item.props.emplace_back(string_literal(prop.key.text(), prop.key.span()), prop.value);
        return ok_status();
    }));
    return item;
}

constexpr Alternative<VariantMeta> kVariantItems[] = {
    {kw::message, VariantMeta::Kind::Message, read_variant_string},
    {kw::detailed_message, VariantMeta::Kind::DetailedMessage, read_variant_string},
    {kw::serialize, VariantMeta::Kind::Serialize, read_variant_string},
    {kw::to_string, VariantMeta::Kind::ToString, read_variant_string},
    {kw::disabled, VariantMeta::Kind::Disabled, variant_keyword_alone},
    {kw::default_, VariantMeta::Kind::Default, variant_keyword_alone},
    {kw::default_with, VariantMeta::Kind::DefaultWith, read_variant_string},
    {kw::ascii_case_insensitive, VariantMeta::Kind::AsciiCaseInsensitive, read_optional_flag},
    {kw::props, VariantMeta::Kind::Props, read_props},
};

// A named field's `#[varic(...)]` items.

// `default_with = "make"`
Result<InnerVariantMeta> read_field_string(Cursor& input, InnerVariantMeta::Kind kind, const Keyword& keyword) {
    VARIC_TRY_ASSIGN(StringLiteral literal, parse_string_value(input));
    return InnerVariantMeta{kind, keyword, std::move(literal)};
}

constexpr Alternative<InnerVariantMeta> kFieldItems[] = {
    {kw::default_with, InnerVariantMeta::Kind::DefaultWith, read_field_string},
};

}  // namespace

Result<EnumMeta> EnumMeta::parse(Cursor& input) { return parse_keyword_item(input, kEnumItems); }

Result<EnumDiscriminantsMeta> EnumDiscriminantsMeta::parse(Cursor& input) {
    if (const Alternative<EnumDiscriminantsMeta>* alternative = find_alternative(input, kDiscriminantsItems))
        return parse_alternative(input, *alternative);
    EnumDiscriminantsMeta item{Kind::PassThrough, {}, {}, {}, {}, {}, {}, {}};
    VARIC_TRY_ASSIGN(item.path, parse_path(input));
    VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
    extend(item.tokens, group.stream());
    return item;
}

Result<Prop> Prop::parse(Cursor& input) {
    const TokenTree* key = input.peek();
    if (!key || !key->is_ident()) return input.error("expected ident");
    input.advance();
    VARIC_TRY_ASSIGN(const StringLiteral value, parse_string_value(input));
    return Prop{*key, value.token};
}

Result<VariantMeta> VariantMeta::parse(Cursor& input) { return parse_keyword_item(input, kVariantItems); }

Result<InnerVariantMeta> InnerVariantMeta::parse(Cursor& input) { return parse_keyword_item(input, kFieldItems); }

namespace {

// Where the first token left unread inside an item's own parentheses is:
// only `name(...)` and `vis(...)` of `varic_discriminants` read inside
// parentheses without requiring their end.
template <typename Meta>
std::optional<Span> unread_in(const Meta&) {
    return std::nullopt;
}
std::optional<Span> unread_in(const EnumDiscriminantsMeta& item) { return item.unread; }

// The items of every attribute named `name`, in source order.
template <typename Meta>
Result<std::vector<Meta>> get_metadata_inner(std::string_view name, const std::vector<Attribute>& attrs) {
    std::vector<Meta> items;
    for (const Attribute& attr : attrs) {
        if (!attr.is(name)) continue;
        const std::string shown(name);
        if (attr.style == Attribute::Style::Path)
            return CompileError::spanned(attr.path,
                                         "expected attribute arguments in parentheses: #[" + shown + "(...)]");
        if (attr.style == Attribute::Style::NameValue)
            return CompileError(attr.eq->span(), "expected parentheses: #[" + shown + "(...)]");
        // Items written through a `macro_rules!` fragment arrive wrapped in
        // invisible groups; the grammar reads what they hold.
        const TokenStream list = without_invisible_groups(attr.list->stream());
        Cursor input(list, attr.list->span_close());
        std::optional<Span> unread;
        while (!input.at_end()) {
            VARIC_TRY_ASSIGN(Meta item, Meta::parse(input));
            if (!unread) unread = unread_in(item);
            items.push_back(std::move(item));
            if (input.at_end()) break;
            if (!input.peek_punct(',')) return input.error_plain("expected `,`");
            input.advance();
        }
        if (unread) return CompileError(*unread, "unexpected token, expected `)`");
    }
    return items;
}

}  // namespace

Result<std::vector<EnumMeta>> get_metadata(const DeriveInput& input) {
    return get_metadata_inner<EnumMeta>(kVaricAttribute, input.attrs);
}

Result<std::vector<EnumDiscriminantsMeta>> get_discriminants_metadata(const DeriveInput& input) {
    return get_metadata_inner<EnumDiscriminantsMeta>(kDiscriminantsAttribute, input.attrs);
}

Result<std::vector<VariantMeta>> get_metadata(const Variant& variant) {
    VARIC_TRY_ASSIGN(std::vector<VariantMeta> items, get_metadata_inner<VariantMeta>(kVaricAttribute, variant.attrs));
    for (const Attribute& attr : variant.attrs) {
        if (!attr.is("doc") || attr.style != Attribute::Style::NameValue) continue;
        const TokenStream value = without_invisible_groups(attr.value);
        if (value.size() != 1 || !is_string_literal(value[0])) continue;
        items.push_back(VariantMeta{VariantMeta::Kind::Documentation, {}, {}, value[0], true, {}});
    }
    return items;
}

Result<std::vector<InnerVariantMeta>> get_named_metadata(const Field& field) {
    return get_metadata_inner<InnerVariantMeta>(kVaricAttribute, field.attrs);
}

}  // namespace varic
