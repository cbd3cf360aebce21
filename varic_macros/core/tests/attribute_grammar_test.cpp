// The `varic` and `varic_discriminants` attribute grammars: what each item
// list yields, and the message and span of every way it can be malformed.
#include "helpers/metadata.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "support.h"

namespace varic {
namespace {

using test::At;
using test::Source;
using test::token_text;

// A source whose collection succeeds, with its items described as below
// (token text: one blank between tokens, so `::` reads `: :`).
struct Yield {
    // The attributes under test must sit where the collector used with the table looks: on the
    // enum, on its first variant, or on the first field of that variant.
    std::string_view source;
    // Empty when the collection succeeds without finding an item, which is different from a
    // failure.
    std::string_view items;
};

using Collect = Result<std::string> (*)(const DeriveInput&);

// Runs a table against one collector. The collector returns a description as text, so items of
// different types can be compared by the same helper.
void expect_yields(Collect collect, std::span<const Yield> cases) {
    for (const Yield& c : cases) {
        Result<std::string> got = collect(Source(c.source).parse());
        // A failed case is recorded and skipped instead of ending the loop, so one run shows every
        // wrong case. The error text is read only in this branch, where there is an error.
        if (!got) {
            ADD_FAILURE() << c.source << "\n  failed: " << got.error().messages()[0].text;
            continue;
        }
        EXPECT_EQ(*got, c.items) << c.source;
    }
}

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    // The separator is added only when something precedes it. This works because no describe()
    // returns an empty string, so an empty `out` means the first part.
    for (const std::string& p : parts) out += (out.empty() ? "" : "; ") + p;
    return out;
}

std::string style_name(CaseStyle style) {
    static const char* const names[] = {"camelCase",  "kebab-case", "mixed_case", "SCREAMING_SNAKE_CASE", "snake_case",
                                        "title_case", "UPPERCASE",  "lowercase",  "SCREAMING-KEBAB-CASE", "PascalCase",
                                        "Train-Case"};
    return names[style.value];
}

std::string describe(const EnumMeta& item) {
    switch (item.kind) {
    case EnumMeta::Kind::SerializeAll:
        return "serialize_all=" + style_name(*item.case_style);
    case EnumMeta::Kind::AsciiCaseInsensitive:
        return "ascii_case_insensitive";
    case EnumMeta::Kind::Crate:
        return "crate=" + token_text(item.crate_path);
    case EnumMeta::Kind::UsePhf:
        return "use_phf";
    case EnumMeta::Kind::Prefix:
        return "prefix=" + item.prefix->token.text();
    }
    return "?";
}

std::string describe(const EnumDiscriminantsMeta& item) {
    switch (item.kind) {
    case EnumDiscriminantsMeta::Kind::Derive: {
        std::string paths;
        for (const TokenStream& p : item.paths) paths += (paths.empty() ? "" : " | ") + token_text(p);
        return "derive[" + paths + "]";
    }
    case EnumDiscriminantsMeta::Kind::Name:
        return "name[" + item.name->text() + "]";
    case EnumDiscriminantsMeta::Kind::Vis:
        return "vis[" + token_text(item.vis) + "]";
    case EnumDiscriminantsMeta::Kind::PassThrough:
        return "passthrough[" + token_text(item.path) + "][" + token_text(item.tokens) + "]";
    }
    return "?";
}

std::string describe(const VariantMeta& item) {
    const auto valued = [&](const char* name) { return std::string(name) + "=" + item.literal->token.text(); };
    switch (item.kind) {
    case VariantMeta::Kind::Message:
        return valued("message");
    case VariantMeta::Kind::DetailedMessage:
        return valued("detailed_message");
    case VariantMeta::Kind::Serialize:
        return valued("serialize");
    case VariantMeta::Kind::Documentation:
        return "doc=" + item.documentation->text();
    case VariantMeta::Kind::ToString:
        return valued("to_string");
    case VariantMeta::Kind::Disabled:
        return "disabled";
    case VariantMeta::Kind::Default:
        return "default";
    case VariantMeta::Kind::DefaultWith:
        return valued("default_with");
    case VariantMeta::Kind::AsciiCaseInsensitive:
        return std::string("ascii_case_insensitive=") + (item.flag ? "true" : "false");
    case VariantMeta::Kind::Props: {
        std::string pairs;
        for (const auto& [key, value] : item.props)
            pairs += (pairs.empty() ? "" : ", ") + key.text() + "=" + value.text();
        return "props[" + pairs + "]";
    }
    }
    return "?";
}

std::string describe(const InnerVariantMeta& item) { return "default_with=" + item.literal.token.text(); }

// The type of the item selects the describe() overload, so a new kind of metadata needs an
// overload declared above this template.
template <typename Meta>
std::string describe_all(const std::vector<Meta>& items) {
    std::vector<std::string> parts;
    for (const Meta& item : items) parts.push_back(describe(item));
    return join(parts);
}

Result<std::string> enum_items(const DeriveInput& input) {
    VARIC_TRY_ASSIGN(const auto items, get_metadata(input));
    return describe_all(items);
}
Result<std::string> discriminant_items(const DeriveInput& input) {
    VARIC_TRY_ASSIGN(const auto items, get_discriminants_metadata(input));
    return describe_all(items);
}
Result<std::string> variant_items(const DeriveInput& input) {
    VARIC_TRY_ASSIGN(const auto items, get_metadata(input.variants.at(0)));
    return describe_all(items);
}
Result<std::string> field_items(const DeriveInput& input) {
    VARIC_TRY_ASSIGN(const auto items, get_named_metadata(input.variants.at(0).fields.fields.at(0)));
    return describe_all(items);
}

// The order of the names is part of the expected text. The same message is used whatever the wrong
// token is: an unknown word, a literal, a group or a stray comma.
constexpr std::string_view enum_list_message =
    "expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`";
// `serialize_all` and `prefix` are missing from this list and are rejected on a variant, just as
// `disabled` is rejected on an enum.
constexpr std::string_view variant_list_message =
    "expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, `default`, "
    "`default_with`, `ascii_case_insensitive`, `props`";
// Quotes the rejected value first and then every valid one. The message sits at the string
// literal, not at the keyword before it.
constexpr std::string_view snake_message =
    "Unexpected case style for serialize_all: `snake`. Valid values are: `[\"camelCase\", \"PascalCase\", "
    "\"kebab-case\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"SCREAMING-KEBAB-CASE\", \"lowercase\", "
    "\"UPPERCASE\", \"title_case\", \"mixed_case\", \"Train-Case\"]`";

TEST(EnumAttributeGrammar, Yields) {
    const Yield cases[] = {
        {R"(#[varic(serialize_all = "snake_case", use_phf,)] enum E { A })", "serialize_all=snake_case; use_phf"},
        {R"(#[varic()] enum E { A })", ""},
        {R"(#[varic(prefix = r"p_")] enum E { A })", R"(prefix=r"p_")"},
        {R"(#[varic(crate = "::my_lib::reexport")] enum E { A })", "crate=: : my_lib : : reexport"},
        {R"(#[varic(crate = "crate::rt")] enum E { A })", "crate=crate : : rt"},
        {R"(#[varic(crate = "my::Lib<u8>::rt")] enum E { A })", "crate=my : : Lib < u8 > : : rt"},
        // The value's escapes are resolved before it is lexed.
        {R"(#[varic(crate = "a\u{3a}\x3Ab")] enum E { A })", "crate=a : : b"},
        {R"(#[varic(crate = r"self::rt")] enum E { A })", "crate=self : : rt"},
        {R"(#[varic(ascii_case_insensitive, serialize_all = "camel_case", prefix = "p")] enum E { A })",
         R"(ascii_case_insensitive; serialize_all=PascalCase; prefix="p")"},
        // Attributes in source order, other attributes skipped, delimiters alike.
        {R"(#[varic(use_phf)] #[doc = "x"] #[varic[ascii_case_insensitive]] #[varic{prefix = "q"}] enum E { A })",
         R"(use_phf; ascii_case_insensitive; prefix="q")"},
        // Only the enum's own attributes are read.
        {R"(#[varic_discriminants(nonsense)] enum E { #[varic(nonsense)] A { #[varic(x)] a: u8 } })", ""},
        {R"(#[r#varic(nonsense)] #[varic::x(nonsense)] #[other(nonsense)] enum E { A })", ""},
    };
    expect_yields(enum_items, cases);
}

TEST(EnumAttributeGrammar, Failures) {
    const test::ErrorCase cases[] = {
        {R"(#[varic(ascii_case_insensitive = true)] enum E { A })", "expected `,`", "="},
        {R"(#[varic(use_phf = true)] enum E { A })", "expected `,`", "="},
        {R"(#[varic(disabled)] enum E { A })", enum_list_message, "disabled"},
        {R"(#[varic(Prefix = "x")] enum E { A })", enum_list_message, "Prefix"},
        {R"(#[varic(r#use_phf)] enum E { A })", enum_list_message, "r#use_phf"},
        {R"(#[varic("use_phf")] enum E { A })", enum_list_message, R"("use_phf")"},
        {R"(#[varic((use_phf))] enum E { A })", enum_list_message, At::open('(', 1)},
        {R"(#[varic(use_phf, , prefix = "p")] enum E { A })", enum_list_message, {",", 1}},
        {R"(#[varic(serialize_all)] enum E { A })", "expected `=`", At::close('(')},
        {R"(#[varic[serialize_all]] enum E { A })", "expected `=`", At::close('[', 1)},
        {R"(#[varic{prefix}] enum E { A })", "expected `=`", At::close('{')},
        {R"(#[varic(serialize_all "snake_case")] enum E { A })", "expected `=`", R"("snake_case")"},
        {R"(#[varic(crate, use_phf)] enum E { A })", "expected `=`", ","},
        {R"(#[varic(prefix = 3)] enum E { A })", "expected string literal", "3"},
        {R"(#[varic(prefix = b"p")] enum E { A })", "expected string literal", R"(b"p")"},
        {R"(#[varic(prefix = )] enum E { A })", "unexpected end of input, expected string literal", At::close('(')},
        {R"(#[varic(crate = rt)] enum E { A })", "expected string literal", "rt"},
        {R"(#[varic(crate = [x])] enum E { A })", "expected string literal", At::open('[', 1)},
        {R"(#[varic(crate =)] enum E { A })", "unexpected end of input, expected string literal", At::close('(')},
        {R"(#[varic(serialize_all = 1)] enum E { A })", "expected string literal", "1"},
        {R"(#[varic(serialize_all = )] enum E { A })", "unexpected end of input, expected string literal",
         At::close('(')},
        {R"(#[varic(serialize_all = "snake")] enum E { A })", snake_message, R"("snake")"},
        // Values the engine reads take no suffix; it would be dropped unseen.
        {R"(#[varic(serialize_all = "snake_case"suf)] enum E { A })", "expected string literal", R"("snake_case"suf)"},
        {R"(#[varic(prefix = "p_"suf)] enum E { A })", "expected string literal", R"("p_"suf)"},
        {R"(#[varic(prefix = r#"p_"#suf)] enum E { A })", "expected string literal", R"(r#"p_"#suf)"},
        {R"(#[varic(crate = "rt"suf)] enum E { A })", "expected string literal", R"("rt"suf)"},
        {R"(#[varic(use_phf, crate = "rt"_x)] enum E { A })", "expected string literal", R"("rt"_x)"},
        {R"(#[varic(crate = "")] enum E { A })", "unexpected end of input, expected identifier", ""},
        {R"(#[varic(crate = "a::")] enum E { A })", "unexpected end of input, expected identifier", ""},
        {R"(#[varic(crate = "a b")] enum E { A })", "unexpected token", ""},
        {R"(#[varic(crate = "a::b, c")] enum E { A })", "unexpected token", ""},
        {R"(#[varic(crate = "1")] enum E { A })", "expected identifier", ""},
        {R"(#[varic(crate = "type")] enum E { A })", "expected identifier, found keyword `type`", ""},
        {R"(#[varic(crate = "(")] enum E { A })", "cannot parse string into token stream", ""},
        {R"(#[varic(crate = "a\"")] enum E { A })", "cannot parse string into token stream", ""},
        {R"(#[varic(use_phf ascii_case_insensitive)] enum E { A })", "expected `,`", "ascii_case_insensitive"},
        {R"(#[varic(prefix = "a" "b")] enum E { A })", "expected `,`", R"("b")"},
        {R"(#[varic(use_phf (x))] enum E { A })", "expected `,`", At::open('(', 1)},
        {R"(#[varic] enum E { A })", "expected attribute arguments in parentheses: #[varic(...)]", "varic"},
        {R"(#[varic = "x"] enum E { A })", "expected parentheses: #[varic(...)]", "="},
        // The first malformed attribute ends the collection.
        {R"(#[varic(use_phf)] #[varic(nonsense)] #[varic] enum E { A })", enum_list_message, "nonsense"},
    };
    test::expect_errors(enum_items, cases);
}

TEST(DiscriminantsAttributeGrammar, Yields) {
    const Yield cases[] = {
        {"#[varic_discriminants(derive())] enum E { A }", "derive[]"},
        {"#[varic_discriminants(derive(Hash, ::serde::Serialize,))] enum E { A }",
         "derive[Hash | : : serde : : Serialize]"},
        {"#[varic_discriminants(derive(Hash), derive(Ord, PartialOrd))] enum E { A }",
         "derive[Hash]; derive[Ord | PartialOrd]"},
        {"#[varic_discriminants(name(Kind))] enum E { A }", "name[Kind]"},
        // Words of the attribute grammar are identifiers here; a raw one too.
        {"#[varic_discriminants(name(derive))] enum E { A }", "name[derive]"},
        {"#[varic_discriminants(name(r#type))] enum E { A }", "name[r#type]"},
        {"#[varic_discriminants(vis())] enum E { A }", "vis[]"},
        {"#[varic_discriminants(vis(pub))] enum E { A }", "vis[pub]"},
        {"#[varic_discriminants(vis(pub(crate)))] enum E { A }", "vis[pub ( crate )]"},
        {"#[varic_discriminants(vis(pub(self)), vis(pub(super)))] enum E { A }",
         "vis[pub ( self )]; vis[pub ( super )]"},
        {"#[varic_discriminants(vis(pub(in crate::outer)))] enum E { A }", "vis[pub ( in crate : : outer )]"},
        {R"(#[varic_discriminants(serde(rename = "var0"))] enum E { A })", R"(passthrough[serde][rename = "var0"])"},
        {"#[varic_discriminants(serde())] enum E { A }", "passthrough[serde][]"},
        // Keywords of the enum-level grammar mean nothing here.
        {"#[varic_discriminants(serialize_all(x), crate(y))] enum E { A }",
         "passthrough[serialize_all][x]; passthrough[crate][y]"},
        {"#[varic_discriminants(serde::ser(a b (c)))] #[varic_discriminants{extra(x),}] enum E { A }",
         "passthrough[serde : : ser][a b ( c )]; passthrough[extra][x]"},
        {"#[varic_discriminants()] #[varic(nonsense)] enum E { #[varic_discriminants(nonsense)] A }", ""},
    };
    expect_yields(discriminant_items, cases);
}

TEST(DiscriminantsAttributeGrammar, Failures) {
    const test::ErrorCase cases[] = {
        {"#[varic_discriminants(serde)] enum E { A }", "unexpected end of input, expected parentheses", At::close('(')},
        {"#[varic_discriminants(serde[x])] enum E { A }", "expected parentheses", At::open('[', 1)},
        {"#[varic_discriminants(serde{x})] enum E { A }", "expected parentheses", At::open('{')},
        {R"(#[varic_discriminants(doc = "x")] enum E { A })", "expected parentheses", "="},
        {"#[varic_discriminants(derive)] enum E { A }", "unexpected end of input, expected parentheses",
         At::close('(')},
        {"#[varic_discriminants(name)] enum E { A }", "unexpected end of input, expected parentheses", At::close('(')},
        {"#[varic_discriminants(vis)] enum E { A }", "unexpected end of input, expected parentheses", At::close('(')},
        {"#[varic_discriminants(derive::x(y))] enum E { A }", "expected parentheses", ":"},
        {"#[varic_discriminants(derive[Hash])] enum E { A }", "expected parentheses", At::open('[', 1)},
        {"#[varic_discriminants(vis, name(A))] enum E { A }", "expected parentheses", ","},
        {R"(#[varic_discriminants(name = "Kind")] enum E { A })", "expected parentheses", "="},
        {"#[varic_discriminants(name(type))] enum E { A }", "expected identifier, found keyword `type`", "type"},
        {"#[varic_discriminants(name(self))] enum E { A }", "expected identifier, found keyword `self`", "self"},
        {"#[varic_discriminants(name(_))] enum E { A }", "expected identifier, found keyword `_`", "_"},
        {"#[varic_discriminants(name())] enum E { A }", "unexpected end of input, expected identifier",
         At::close('(', 1)},
        {R"(#[varic_discriminants(name("Kind"))] enum E { A })", "expected identifier", R"("Kind")"},
        {"#[varic_discriminants(name(A B))] enum E { A }", "unexpected token, expected `)`", "B"},
        {"#[varic_discriminants(name(A, B))] enum E { A }", "unexpected token, expected `)`", ","},
        {"#[varic_discriminants(name(A (B)))] enum E { A }", "unexpected token, expected `)`", At::open('(', 2)},
        {"#[varic_discriminants(vis(pub(crate) x))] enum E { A }", "unexpected token, expected `)`", "x"},
        {"#[varic_discriminants(vis(pub(in crate::a b)))] enum E { A }", "unexpected token, expected `)`", "b"},
        {"#[varic_discriminants(vis(x))] enum E { A }", "unexpected token, expected `)`", "x"},
        {"#[varic_discriminants(vis(pub(in)))] enum E { A }", "unexpected end of input, expected identifier",
         At::close('(', 2)},
        // Left-over tokens are reported for the first such item, and only
        // when every item parsed.
        {"#[varic_discriminants(name(A B), vis(pub x))] enum E { A }", "unexpected token, expected `)`", "B"},
        {"#[varic_discriminants(vis(pub x), name(A B))] enum E { A }", "unexpected token, expected `)`", "x"},
        {"#[varic_discriminants(name(A B), derive)] enum E { A }", "unexpected end of input, expected parentheses",
         At::close('(')},
        {"#[varic_discriminants(name(A B), serde() x)] enum E { A }", "expected `,`", "x"},
        {"#[varic_discriminants(derive(,))] enum E { A }", "expected identifier", ","},
        {"#[varic_discriminants(derive(1))] enum E { A }", "expected identifier", "1"},
        {"#[varic_discriminants(derive(Hash Ord))] enum E { A }", "expected `,`", "Ord"},
        {"#[varic_discriminants(derive(Hash,,))] enum E { A }", "expected identifier", {",", 1}},
        {R"(#[varic_discriminants("x"(y))] enum E { A })", "expected identifier", R"("x")"},
        {"#[varic_discriminants(type(x))] enum E { A }", "expected identifier, found keyword `type`", "type"},
        {"#[varic_discriminants(serde(x) derive())] enum E { A }", "expected `,`", "derive"},
        {"#[varic_discriminants(name(A),,)] enum E { A }", "expected identifier", {",", 1}},
        {"#[varic_discriminants] enum E { A }",
         "expected attribute arguments in parentheses: #[varic_discriminants(...)]", "varic_discriminants"},
        {R"(#[varic_discriminants = "x"] enum E { A })", "expected parentheses: #[varic_discriminants(...)]", "="},
    };
    test::expect_errors(discriminant_items, cases);
}

TEST(VariantAttributeGrammar, Yields) {
    const Yield cases[] = {
        {R"(enum E { #[varic(serialize = "r", serialize = "red", to_string = "Red")] A })",
         R"(serialize="r"; serialize="red"; to_string="Red")"},
        // Repeated once-only items are rejected when applied, not here.
        {R"(enum E { #[varic(message = "m")] #[varic(message = r"n")] A })", R"(message="m"; message=r"n")"},
        {R"(enum E { #[varic(detailed_message = r#"d"#, default_with = "f", default, disabled,)] A })",
         R"(detailed_message=r#"d"#; default_with="f"; default; disabled)"},
        {"enum E { #[varic(ascii_case_insensitive)] A }", "ascii_case_insensitive=true"},
        {"enum E { #[varic(ascii_case_insensitive = false, ascii_case_insensitive = true)] A }",
         "ascii_case_insensitive=false; ascii_case_insensitive=true"},
        {"enum E { #[varic(props())] A }", "props[]"},
        {R"(enum E { #[varic(props(a = "1", b = "2",))] A })", R"(props["a"="1", "b"="2"])"},
        // Literals the output copies as written keep their suffix.
        {R"(enum E { #[varic(serialize = "r"x, message = "m"y, to_string = r"t"z, props(a = "1"w))] A })",
         R"(serialize="r"x; message="m"y; to_string=r"t"z; props["a"="1"w])"},
        {R"(enum E { #[varic(props(type = "t", message = "m"))] A })", R"(props["type"="t", "message"="m"])"},
        {R"(enum E { #[varic(props(r#type = r"t"))] A })", R"(props["r#type"=r"t"])"},
        {"enum E { #[varic()] #[varic[]] #[varic{}] A }", ""},
        {"enum E { #[r#varic(disabled)] #[varic::disabled] #[varic::x(y)] A }", ""},
        {"enum E { /// only doc\n A }", R"(doc=" only doc")"},
        // Documentation items come after every `varic` item.
        {"enum E { /// first\n #[varic(disabled)] A }", R"(disabled; doc=" first")"},
        {R"(enum E { #[doc = "x"] #[doc(alias = "y")] #[doc = r"z"] #[doc = b"w"] #[doc = 1] #[doc] A })",
         R"(doc="x"; doc=r"z")"},
        {R"(enum E { #[doc = concat!("a")] #[doc = "b"] A })", R"(doc="b")"},
        // The enum's attributes are not the variant's.
        {"#[varic(nonsense)] enum E { A, #[varic(nonsense)] B }", ""},
        {"enum E { A { #[varic(nonsense)] a: u8 } }", ""},
    };
    expect_yields(variant_items, cases);
}

TEST(VariantAttributeGrammar, CollectsVaricItemsThenDocumentation) {
    const Source source(
        "enum E {\n"
        "    #[varic(serialize = \"a\", disabled)]\n"
        "    /// First line.\n"
        "    #[doc(hidden)]\n"
        "    #[varic(serialize = \"b\",)]\n"
        "    /// Second line.\n"
        "    Alpha\n"
        "}");
    const DeriveInput input = source.parse();
    Result<std::vector<VariantMeta>> items = get_metadata(input.variants[0]);
    ASSERT_TRUE(items.ok()) << items.error().messages()[0].text;
    EXPECT_EQ(describe_all(*items),
              R"(serialize="a"; disabled; serialize="b"; doc=" First line."; doc=" Second line.")");
    ASSERT_EQ(items->size(), 5u);
    EXPECT_EQ((*items)[0].keyword.span, source.span_of("serialize", 0));
    EXPECT_EQ((*items)[0].literal->token.span(), source.span_of(R"("a")"));
    EXPECT_EQ((*items)[1].keyword.span, source.span_of("disabled"));
    EXPECT_EQ((*items)[2].keyword.span, source.span_of("serialize", 1));
    EXPECT_EQ((*items)[3].documentation->span(), source.span_of(R"(" First line.")"));
    EXPECT_EQ((*items)[4].documentation->span(), source.span_of(R"(" Second line.")"));
}

TEST(VariantAttributeGrammar, Failures) {
    const test::ErrorCase cases[] = {
        {R"(enum E { #[varic(ascii_case_insensitive = "true")] A })", "expected boolean literal", R"("true")"},
        {"enum E { #[varic(ascii_case_insensitive = 1)] A }", "expected boolean literal", "1"},
        {"enum E { #[varic(ascii_case_insensitive = r#true)] A }", "expected boolean literal", "r#true"},
        {"enum E { #[varic(ascii_case_insensitive =)] A }", "unexpected end of input, expected boolean literal",
         At::close('(')},
        {"enum E { #[varic(ascii_case_insensitive true)] A }", "expected `,`", "true"},
        {"enum E { #[varic(disabled = true)] A }", "expected `,`", "="},
        {R"(enum E { #[varic(default = "x")] A })", "expected `,`", "="},
        {R"(enum E { #[varic(serialize_all = "snake_case")] A })", variant_list_message, "serialize_all"},
        {R"(enum E { #[varic(prefix = "p_")] A })", variant_list_message, "prefix"},
        {"enum E { #[varic(Disabled)] A }", variant_list_message, "Disabled"},
        {"enum E { #[varic(r#disabled)] A }", variant_list_message, "r#disabled"},
        {"enum E { #[varic({disabled})] A }", variant_list_message, At::open('{', 1)},
        {"enum E { #[varic(message)] A }", "expected `=`", At::close('(')},
        {R"(enum E { #[varic(message "m")] A })", "expected `=`", R"("m")"},
        {R"(enum E { #[varic(to_string: "m")] A })", "expected `=`", ":"},
        {"enum E { #[varic(to_string = 3)] A }", "expected string literal", "3"},
        {"enum E { #[varic(detailed_message = x)] A }", "expected string literal", "x"},
        {"enum E { #[varic(default_with = 'c')] A }", "expected string literal", "'c'"},
        {"enum E { #[varic(serialize = )] A }", "unexpected end of input, expected string literal", At::close('(')},
        {R"(enum E { #[varic(props(a: "1"))] A })", "expected `=`", ":"},
        {R"(enum E { #[varic(props(a))] A })", "expected `=`", At::close('(', 1)},
        {R"(enum E { #[varic(props("a" = "1"))] A })", "expected ident", R"("a")"},
        {R"(enum E { #[varic(props(1 = "1"))] A })", "expected ident", "1"},
        {R"(enum E { #[varic(props(a = "1", , b = "2"))] A })", "expected ident", {",", 1}},
        {"enum E { #[varic(props(a = 1))] A }", "expected string literal", "1"},
        {"enum E { #[varic(props(a = ))] A }", "unexpected end of input, expected string literal", At::close('(', 1)},
        {R"(enum E { #[varic(props(a = "1" b = "2"))] A })", "expected `,`", "b"},
        {"enum E { #[varic(props)] A }", "unexpected end of input, expected parentheses", At::close('(')},
        {R"(enum E { #[varic[props]] A })", "unexpected end of input, expected parentheses", At::close('[', 1)},
        {R"(enum E { #[varic(props = "x")] A })", "expected parentheses", "="},
        {R"(enum E { #[varic(props{a = "1"})] A })", "expected parentheses", At::open('{', 1)},
        // List rules.
        {"enum E { #[varic(disabled,,)] A }", variant_list_message, {",", 1}},
        {"enum E { #[varic(,disabled)] A }", variant_list_message, ","},
        {"enum E { #[varic(disabled default)] A }", "expected `,`", "default"},
        {"enum E { #[varic(disabled [x])] A }", "expected `,`", At::open('[', 1)},
        {R"(enum E { #[varic(message = "a"; default)] A })", "expected `,`", ";"},
        {"enum E { #[varic(disabled)] #[varic(nonsense)] #[varic(other)] A }", variant_list_message, "nonsense"},
        {"enum E { /// doc\n #[varic(nonsense)] A }", variant_list_message, "nonsense"},
        {"enum E { #[varic] A }", "expected attribute arguments in parentheses: #[varic(...)]", "varic"},
        {R"(enum E { #[varic = "x"] A })", "expected parentheses: #[varic(...)]", "="},
        {R"(enum E { #[varic(disabled)] #[varic = "x"] A })", "expected parentheses: #[varic(...)]", "="},
    };
    test::expect_errors(variant_items, cases);
}

TEST(FieldAttributeGrammar, Yields) {
    // The same list rules as for enums and variants hold here: an empty list, a trailing comma,
    // braces in place of parentheses, and several attributes on one field. Repeated items are all
    // returned.
    const Yield cases[] = {
        {R"(enum E { A { #[varic(default_with = "make_default")] a: u8 } })", R"(default_with="make_default")"},
        {"enum E { A { #[varic()] a: u8 } }", ""},
        {R"(enum E { A { #[varic(default_with = "a",)] #[varic{default_with = r"b"}] a: u8 } })",
         R"(default_with="a"; default_with=r"b")"},
        // Fields have no documentation items; other fields are not read.
        {R"(enum E { A { /// doc
                         #[serde(x)] a: u8, #[varic(x)] b: u8 } })",
         ""},
    };
    expect_yields(field_items, cases);
}

TEST(FieldAttributeGrammar, Failures) {
    const test::ErrorCase cases[] = {
        {"enum E { A { #[varic(default)] a: u8 } }", "expected `default_with`", "default"},
        {R"(enum E { A { #[varic(to_string = "x")] a: u8 } })", "expected `default_with`", "to_string"},
        {R"(enum E { A { #[varic(, default_with = "a")] a: u8 } })", "expected `default_with`", ","},
        {"enum E { A { #[varic(default_with)] a: u8 } }", "expected `=`", At::close('(')},
        {"enum E { A { #[varic(default_with = 1)] a: u8 } }", "expected string literal", "1"},
        {"enum E { A { #[varic(default_with = )] a: u8 } }", "unexpected end of input, expected string literal",
         At::close('(')},
        {R"(enum E { A { #[varic(default_with = "a" x)] a: u8 } })", "expected `,`", "x"},
        {"enum E { A { #[varic] a: u8 } }", "expected attribute arguments in parentheses: #[varic(...)]", "varic"},
        {R"(enum E { A { #[varic = "f"] a: u8 } })", "expected parentheses: #[varic(...)]", "="},
    };
    test::expect_errors(field_items, cases);
}

// Values carried by items keep the spans of the tokens they were parsed
// from; the `crate` path, lexed from a string, is at the call site.
TEST(AttributeItems, CarryTheirTokens) {
    const Source source(
        R"(#[varic(prefix = r"p_", crate = "::a::b", use_phf)]
           #[varic_discriminants(derive(Hash, ::x::Y), name(Kind), vis(pub(crate)), serde(rename = "v"))]
           enum E { #[varic(props(r#type = "t"), to_string = "T")] A { #[varic(default_with = "f")] a: u8 } })");
    const DeriveInput input = source.parse();

    auto enum_meta = get_metadata(input);
    ASSERT_TRUE(enum_meta.ok());
    ASSERT_EQ(enum_meta->size(), 3u);
    EXPECT_EQ((*enum_meta)[0].keyword.span, source.span_of("prefix"));
    EXPECT_EQ((*enum_meta)[0].prefix->token.span(), source.span_of(R"(r"p_")"));
    EXPECT_EQ((*enum_meta)[1].keyword.span, source.span_of("crate"));
    for (const TokenTree& t : (*enum_meta)[1].crate_path) EXPECT_EQ(t.span(), Span::call_site()) << t.text();
    EXPECT_EQ((*enum_meta)[2].keyword.span, source.span_of("use_phf"));

    auto discriminants = get_discriminants_metadata(input);
    ASSERT_TRUE(discriminants.ok());
    ASSERT_EQ(discriminants->size(), 4u);
    const auto& d = *discriminants;
    EXPECT_EQ(d[0].keyword.span, source.span_of("derive"));
    EXPECT_EQ(d[0].paths[0][0].span(), source.span_of("Hash"));
    EXPECT_EQ(d[0].paths[1].back().span(), source.span_of("Y"));
    EXPECT_EQ(d[1].keyword.span, source.span_of("name"));
    EXPECT_EQ(d[1].name->span(), source.span_of("Kind"));
    EXPECT_EQ(d[2].keyword.span, source.span_of("vis"));
    EXPECT_EQ(d[2].vis[0].span(), source.span_of("pub"));
    EXPECT_EQ(d[3].path[0].span(), source.span_of("serde"));
    ASSERT_EQ(d[3].tokens.size(), 3u);
    EXPECT_EQ(d[3].tokens[0].span(), source.span_of("rename"));
    EXPECT_EQ(d[3].tokens[2].span(), source.span_of(R"("v")"));

    auto variant = get_metadata(input.variants[0]);
    ASSERT_TRUE(variant.ok());
    ASSERT_EQ(variant->size(), 2u);
    const VariantMeta& props = (*variant)[0];
    EXPECT_EQ(props.keyword.span, source.span_of("props"));
    ASSERT_EQ(props.props.size(), 1u);
    EXPECT_EQ(props.props[0].first.text(), R"("r#type")");
    EXPECT_EQ(props.props[0].first.span(), source.span_of("r#type"));
    EXPECT_EQ(props.props[0].second.span(), source.span_of(R"("t")"));
    EXPECT_EQ((*variant)[1].keyword.span, source.span_of("to_string"));
    EXPECT_EQ((*variant)[1].literal->token.span(), source.span_of(R"("T")"));

    auto field = get_named_metadata(input.variants[0].fields.fields[0]);
    ASSERT_TRUE(field.ok());
    ASSERT_EQ(field->size(), 1u);
    EXPECT_EQ((*field)[0].keyword.span, source.span_of("default_with"));
    EXPECT_EQ((*field)[0].literal.token.span(), source.span_of(R"("f")"));
}

// The keyword set: exact text, never a raw identifier, back to an identifier
// at the keyword's span.
TEST(AttributeItems, KeywordTokens) {
    // Not a valid enum, since the words have no commas between them. It is split into tokens but
    // never parsed, so it only has to be lexically correct.
    const Source source("enum E { disabled r#disabled Disabled crate }");
    // The braces are the last token of the source, and their content is the run of words the
    // cursor walks over.
    const Tokens body = source.tokens().back().stream();
    Cursor input(body, Span::call_site());
    // Testing does not consume anything: the next test and the parse still see the same word.
    EXPECT_TRUE(kw::test(input, kw::disabled));
    EXPECT_FALSE(kw::test(input, kw::default_));
    // A successful parse moves past the word, which leaves the cursor at `r#disabled` for the
    // checks that follow.
    Result<Keyword> disabled = kw::parse(input, kw::disabled);
    ASSERT_TRUE(disabled.ok());
    EXPECT_EQ(disabled->span, source.span_of("disabled"));
    // Turns the keyword back into an identifier for use in output, at the place it was read from.
    const TokenTree token = disabled->token();
    EXPECT_TRUE(token.is_ident("disabled"));
    EXPECT_EQ(token.span(), source.span_of("disabled"));
    EXPECT_FALSE(kw::test(input, kw::disabled));  // r#disabled
    // A failed parse leaves the cursor where it was. The two advance() calls below depend on that:
    // the first steps from `r#disabled` to `Disabled`, the second from there to `crate`.
    Result<Keyword> raw = kw::parse(input, kw::disabled);
    ASSERT_FALSE(raw.ok());
    EXPECT_EQ(raw.error().messages()[0].text, "expected `disabled`");
    EXPECT_EQ(raw.error().messages()[0].start, source.span_of("r#disabled"));
    input.advance();
    EXPECT_FALSE(kw::test(input, kw::disabled));  // Disabled
    input.advance();
    EXPECT_TRUE(kw::test(input, kw::crate));
    // The backquoted form in which keywords appear in the messages, as in the "expected one of"
    // lists.
    EXPECT_EQ(kw::display(kw::crate), "`crate`");
    EXPECT_EQ(kw::display(kw::ascii_case_insensitive), "`ascii_case_insensitive`");
}

}  // namespace
}  // namespace varic
