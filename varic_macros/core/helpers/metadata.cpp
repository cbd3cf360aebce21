#include "metadata.h"

#include "../syntax/lexer.h"
#include "../syntax/literal.h"
#include "../syntax/parse.h"

namespace varic {
namespace {

// "expected one of: `a`, `b`, ..." over the keywords a grammar tests.
std::string list_message(std::initializer_list<std::string_view> keywords) {
    std::string out = "expected one of: ";
    bool first = true;
    for (std::string_view k : keywords) {
        if (!first) out += ", ";
        first = false;
        out += kw::display(k);
    }
    return out;
}

// `keyword = "literal"`
Result<TokenTree> parse_string_value(Cursor& input, Suffix suffix = Suffix::Allowed) {
    VARIC_TRY(expect_punct(input, '='));
    return parse_string_literal(input, suffix);
}

Result<TokenStream> parse_crate_path(const TokenTree& literal) {
    const Result<TokenStream> lexed = lex(*string_value(literal));
    if (!lexed) return CompileError(Span::call_site(), "cannot parse string into token stream");
    Cursor cursor(*lexed, Span::call_site());
    VARIC_TRY_ASSIGN(TokenStream path, parse_path(cursor));
    if (!cursor.at_end()) return CompileError(Span::call_site(), "unexpected token");
    return path;
}

// The cursor over a group's contents, recording unread tokens at the end.
void note_leftover(const Cursor& inner, ItemContext& context) {
    if (!inner.at_end() && !context.leftover) context.leftover = inner.peek();
}

}  // namespace

Result<EnumMeta> EnumMeta::parse(Cursor& input, ItemContext&) {
    if (kw::test(input, kw::serialize_all)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::serialize_all));
        EnumMeta item{Kind::SerializeAll, keyword, {}, {}, {}};
        VARIC_TRY(expect_punct(input, '='));
        VARIC_TRY_ASSIGN(item.case_style, CaseStyle::parse(input));
        return item;
    }
    if (kw::test(input, kw::crate)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::crate));
        EnumMeta item{Kind::Crate, keyword, {}, {}, {}};
        VARIC_TRY_ASSIGN(const TokenTree literal, parse_string_value(input, Suffix::Refused));
        VARIC_TRY_ASSIGN(item.crate_path, parse_crate_path(literal));
        return item;
    }
    if (kw::test(input, kw::ascii_case_insensitive)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::ascii_case_insensitive));
        return EnumMeta{Kind::AsciiCaseInsensitive, keyword, {}, {}, {}};
    }
    if (kw::test(input, kw::use_phf)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::use_phf));
        return EnumMeta{Kind::UsePhf, keyword, {}, {}, {}};
    }
    if (kw::test(input, kw::prefix)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::prefix));
        EnumMeta item{Kind::Prefix, keyword, {}, {}, {}};
        VARIC_TRY_ASSIGN(item.prefix, parse_string_value(input, Suffix::Refused));
        return item;
    }
    return input.error(
        list_message({kw::serialize_all, kw::crate, kw::ascii_case_insensitive, kw::use_phf, kw::prefix}));
}

Result<EnumDiscriminantsMeta> EnumDiscriminantsMeta::parse(Cursor& input, ItemContext& context) {
    EnumDiscriminantsMeta item{Kind::PassThrough, {}, {}, {}, {}, {}, {}};
    if (kw::test(input, kw::derive)) {
        item.kind = Kind::Derive;
        VARIC_TRY_ASSIGN(item.keyword, kw::parse(input, kw::derive));
        VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
        Cursor inner = Cursor::inside(group);
        while (!inner.at_end()) {
            VARIC_TRY_ASSIGN(TokenStream path, parse_path(inner));
            item.paths.push_back(std::move(path));
            if (inner.at_end()) break;
            VARIC_TRY(expect_punct(inner, ','));
        }
        return item;
    }
    if (kw::test(input, kw::name)) {
        item.kind = Kind::Name;
        VARIC_TRY_ASSIGN(item.keyword, kw::parse(input, kw::name));
        VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
        Cursor inner = Cursor::inside(group);
        VARIC_TRY_ASSIGN(item.name, parse_ident(inner));
        note_leftover(inner, context);
        return item;
    }
    if (kw::test(input, kw::vis)) {
        item.kind = Kind::Vis;
        VARIC_TRY_ASSIGN(item.keyword, kw::parse(input, kw::vis));
        VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
        Cursor inner = Cursor::inside(group);
        const TokenTree* unread = nullptr;
        VARIC_TRY_ASSIGN(item.vis, parse_visibility(inner, &unread));
        if (unread && !context.leftover) context.leftover = unread;
        note_leftover(inner, context);
        return item;
    }
    VARIC_TRY_ASSIGN(item.path, parse_path(input));
    VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
    extend(item.tokens, group.stream());
    return item;
}

Result<Prop> Prop::parse(Cursor& input) {
    const TokenTree* key = input.peek();
    if (!key || !key->is_ident()) return input.error("expected ident");
    Prop prop{input.advance(), TokenTree::ident("")};
    VARIC_TRY_ASSIGN(prop.value, parse_string_value(input));
    return prop;
}

Result<VariantMeta> VariantMeta::parse(Cursor& input, ItemContext&) {
    struct Valued {
        std::string_view keyword;
        Kind kind;
    };
    static constexpr Valued valued[] = {
        {kw::message, Kind::Message},
        {kw::detailed_message, Kind::DetailedMessage},
        {kw::serialize, Kind::Serialize},
        {kw::to_string, Kind::ToString},
    };
    for (const Valued& v : valued) {
        if (kw::test(input, v.keyword)) {
            VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, v.keyword));
            VariantMeta item{v.kind, keyword, {}, true, {}};
            VARIC_TRY_ASSIGN(item.literal, parse_string_value(input));
            return item;
        }
    }
    if (kw::test(input, kw::disabled)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::disabled));
        return VariantMeta{Kind::Disabled, keyword, {}, true, {}};
    }
    if (kw::test(input, kw::default_)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::default_));
        return VariantMeta{Kind::Default, keyword, {}, true, {}};
    }
    if (kw::test(input, kw::default_with)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::default_with));
        VariantMeta item{Kind::DefaultWith, keyword, {}, true, {}};
        VARIC_TRY_ASSIGN(item.literal, parse_string_value(input));
        return item;
    }
    if (kw::test(input, kw::ascii_case_insensitive)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::ascii_case_insensitive));
        VariantMeta item{Kind::AsciiCaseInsensitive, keyword, {}, true, {}};
        if (input.peek_punct('=')) {
            input.advance();
            VARIC_TRY_ASSIGN(item.flag, parse_bool_literal(input));
        }
        return item;
    }
    if (kw::test(input, kw::props)) {
        VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::props));
        VariantMeta item{Kind::Props, keyword, {}, true, {}};
        VARIC_TRY_ASSIGN(const TokenTree group, parse_parenthesized(input));
        Cursor inner = Cursor::inside(group);
        while (!inner.at_end()) {
            VARIC_TRY_ASSIGN(const Prop prop, Prop::parse(inner));
            item.props.emplace_back(string_literal(prop.key.text(), prop.key.span()), prop.value);
            if (inner.at_end()) break;
            VARIC_TRY(expect_punct(inner, ','));
        }
        return item;
    }
    return input.error(list_message({kw::message, kw::detailed_message, kw::serialize, kw::to_string, kw::disabled,
                                     kw::default_, kw::default_with, kw::ascii_case_insensitive, kw::props}));
}

Result<InnerVariantMeta> InnerVariantMeta::parse(Cursor& input, ItemContext&) {
    if (!kw::test(input, kw::default_with)) return input.error("expected " + kw::display(kw::default_with));
    VARIC_TRY_ASSIGN(const Keyword keyword, kw::parse(input, kw::default_with));
    InnerVariantMeta item{Kind::DefaultWith, keyword, TokenTree::ident("")};
    VARIC_TRY_ASSIGN(item.literal, parse_string_value(input));
    return item;
}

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
        ItemContext context;
        while (!input.at_end()) {
            VARIC_TRY_ASSIGN(Meta item, Meta::parse(input, context));
            items.push_back(std::move(item));
            if (input.at_end()) break;
            if (!input.peek_punct(',')) return input.error_plain("expected `,`");
            input.advance();
        }
        if (context.leftover) return CompileError(locate(*context.leftover), "unexpected token, expected `)`");
    }
    return items;
}

template Result<std::vector<EnumMeta>> get_metadata_inner(std::string_view, const std::vector<Attribute>&);
template Result<std::vector<EnumDiscriminantsMeta>> get_metadata_inner(std::string_view, const std::vector<Attribute>&);
template Result<std::vector<VariantMeta>> get_metadata_inner(std::string_view, const std::vector<Attribute>&);
template Result<std::vector<InnerVariantMeta>> get_metadata_inner(std::string_view, const std::vector<Attribute>&);

Result<std::vector<EnumMeta>> get_metadata(const DeriveInput& input) {
    return get_metadata_inner<EnumMeta>("varic", input.attrs);
}

Result<std::vector<EnumDiscriminantsMeta>> get_discriminants_metadata(const DeriveInput& input) {
    return get_metadata_inner<EnumDiscriminantsMeta>("varic_discriminants", input.attrs);
}

Result<std::vector<VariantMeta>> get_metadata(const Variant& variant) {
    VARIC_TRY_ASSIGN(std::vector<VariantMeta> items, get_metadata_inner<VariantMeta>("varic", variant.attrs));
    for (const Attribute& attr : variant.attrs) {
        if (!attr.is("doc") || attr.style != Attribute::Style::NameValue) continue;
        const TokenStream value = without_invisible_groups(attr.value);
        if (value.size() != 1 || !is_string_literal(value[0])) continue;
        items.push_back(VariantMeta{VariantMeta::Kind::Documentation, {}, value[0], true, {}});
    }
    return items;
}

Result<std::vector<InnerVariantMeta>> get_named_metadata(const Field& field) {
    return get_metadata_inner<InnerVariantMeta>("varic", field.attrs);
}

}  // namespace varic
