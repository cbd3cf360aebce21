// The property records built from the attribute items, and the names a
// variant is shown as and parsed from.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/inner_variant_props.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "support.h"
#include "syntax/literal.h"

namespace varic {
namespace {

using test::normalize;
using test::Source;
using test::token_text;

// Takes a non-const reference, so the result it is called on must not be const. Streamed after an
// ASSERT it runs only on failure, and therefore error() is not asked of a successful result. An
// error without messages makes at() throw.
std::string first_message(CompileError& error) { return error.messages().at(0).text; }

// A repeated once-only item: the duplicate message at the `second`
// occurrence of `keyword`, then "first one here" at the `first`.
struct Duplicate {
    std::string_view source;
    // The name as the message spells it, which can differ from the keyword in the source: a
    // repeated `crate` is reported as varic(Crate).
    std::string_view name;
    std::string_view keyword;
    // Occurrences count from 0 over the whole source, not per attribute or variant. The defaults
    // fit a source where the first two uses of the keyword are the clashing ones.
    int first = 0;
    int second = 1;
};

// Checks both messages in order, the repetition first and the original second. With the default
// indexes the first message must point at occurrence 1 of the keyword and the other at occurrence
// 0.
void expect_duplicate(const Source& source, const CompileError& error, const Duplicate& c) {
    const std::string message = "Found multiple occurrences of varic(" + std::string(c.name) + ")";
    const test::Expected expected[] = {{message, {c.keyword, c.second}}, {"first one here", {c.keyword, c.first}}};
    test::expect_messages(source, error, expected, c.source);
}

TEST(TypeProperties, DefaultRecord) {
    // The only item sits on the variant, so it must leave the enum's own record at its defaults.
    auto props = get_type_properties(Source("enum E { #[varic(disabled)] A }").parse());
    ASSERT_TRUE(props.ok());
    EXPECT_FALSE(props->case_style);
    EXPECT_FALSE(props->ascii_case_insensitive);
    EXPECT_FALSE(props->crate_path);
    EXPECT_TRUE(props->discriminant_derives.empty());
    EXPECT_FALSE(props->discriminant_name);
    EXPECT_TRUE(props->discriminant_passthrough.empty());
    EXPECT_FALSE(props->discriminant_vis);
    EXPECT_FALSE(props->use_phf);
    EXPECT_FALSE(props->prefix);
    EXPECT_FALSE(props->enum_repr);

    // Three tokens are expected: two colons and the name. The first colon must be joint, or the
    // pair would not read as one `::`. With no `crate` item there is no user token to lend a span,
    // and each token has the call site's.
    const TokenStream path = props->crate_module_path();
    EXPECT_EQ(token_text(path), normalize("::varic"));
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].spacing(), Spacing::Joint);
    EXPECT_EQ(path[1].spacing(), Spacing::Alone);
    for (const TokenTree& t : path) EXPECT_EQ(t.span(), Span::call_site());
}

TEST(TypeProperties, CrateModulePath) {
    // The path comes from the string's value, so a raw string works like a plain one. Its tokens
    // carry the call-site span here too, although the user's literal has a span of its own.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(#[varic(crate = "my_lib::reexport")] enum E { A })", "my_lib :: reexport"},
        {R"(#[varic(crate = "::my_lib::reexport")] enum E { A })", ":: my_lib :: reexport"},
        {R"(#[varic(crate = "crate")] enum E { A })", "crate"},
        {R"(#[varic(crate = r"super::rt")] enum E { A })", "super :: rt"},
    };
    for (const auto& [source, path] : cases) {
        auto props = get_type_properties(Source(source).parse());
        ASSERT_TRUE(props.ok()) << source;
        const TokenStream got = props->crate_module_path();
        EXPECT_EQ(token_text(got), normalize(path)) << source;
        for (const TokenTree& t : got) EXPECT_EQ(t.span(), Span::call_site()) << source;
        // Applies only to a path with a leading `::`, which among these cases is the second. The
        // others start with an identifier, and `crate` is a single token.
        if (got.size() > 1 && got[0].is_punct(':')) {
            EXPECT_EQ(got[0].spacing(), Spacing::Joint) << source;
        }
    }
}

TEST(TypeProperties, EnumItemsAreApplied) {
    // Items spread over two attributes must end up in one record. `shouty_snek_case` is accepted
    // as another spelling of the ShoutySnakeCase style.
    const Source source(R"(#[varic(serialize_all = "shouty_snek_case", ascii_case_insensitive)]
                           #[varic(use_phf, prefix = r"p_")] enum E { A })");
    auto props = get_type_properties(source.parse());
    ASSERT_TRUE(props.ok());
    EXPECT_EQ(props->case_style, CaseStyle{CaseStyle::ShoutySnakeCase});
    EXPECT_TRUE(props->ascii_case_insensitive);
    EXPECT_TRUE(props->use_phf);
    ASSERT_TRUE(props->prefix);
    // The record keeps the user's own token, raw form and span included, so text compared here
    // still has its `r` and quotes.
    EXPECT_EQ(props->prefix->token.text(), R"(r"p_")");
    EXPECT_EQ(props->prefix->token.span(), source.span_of(R"(r"p_")"));
}

TEST(TypeProperties, DiscriminantItemsAreApplied) {
    const Source source(
        R"(#[varic_discriminants(derive(Hash), derive(Ord, PartialOrd), name(Kind))]
           #[varic_discriminants(serde(rename = "var0"), vis(pub(crate)), extra())] enum E { A })");
    auto props = get_type_properties(source.parse());
    ASSERT_TRUE(props.ok()) << first_message(props.error());
    // The lists of all `derive` items are flattened in source order: `derive(Hash)` and
    // `derive(Ord, PartialOrd)` give three entries, with PartialOrd at index 2.
    ASSERT_EQ(props->discriminant_derives.size(), 3u);
    EXPECT_EQ(token_text(props->discriminant_derives[0]), "Hash");
    EXPECT_EQ(token_text(props->discriminant_derives[1]), "Ord");
    EXPECT_EQ(token_text(props->discriminant_derives[2]), "PartialOrd");
    EXPECT_EQ(props->discriminant_derives[2][0].span(), source.span_of("PartialOrd"));
    ASSERT_TRUE(props->discriminant_name);
    EXPECT_EQ(props->discriminant_name->text(), "Kind");
    EXPECT_EQ(props->discriminant_name->span(), source.span_of("Kind"));
    ASSERT_TRUE(props->discriminant_vis);
    EXPECT_EQ(token_text(*props->discriminant_vis), "pub ( crate )");
    // An item other than `derive`, `name` and `vis` is kept whole, name and parentheses together,
    // even when the parentheses are empty as in `extra()`.
    ASSERT_EQ(props->discriminant_passthrough.size(), 2u);
    EXPECT_EQ(token_text(props->discriminant_passthrough[0]), normalize(R"(serde ( rename = "var0" ))"));
    EXPECT_EQ(props->discriminant_passthrough[0][0].span(), source.span_of("serde"));
    // Index 1 is the group after `serde`. Its stream holds `rename`, `=` and the string, so index
    // 2 is the literal. Checking it shows that spans survive inside nested groups, not just on the
    // first token.
    EXPECT_EQ(props->discriminant_passthrough[0][1].stream()[2].span(), source.span_of(R"("var0")"));
    EXPECT_EQ(token_text(props->discriminant_passthrough[1]), "extra ( )");

    // An empty visibility is a present value.
    auto private_vis = get_type_properties(Source("#[varic_discriminants(vis())] enum E { A }").parse());
    ASSERT_TRUE(private_vis.ok());
    // Two checks are needed: the optional must be set, and the stream in it empty. In
    // DefaultRecord the same field is unset, and the two states have to stay distinct.
    ASSERT_TRUE(private_vis->discriminant_vis);
    EXPECT_TRUE(private_vis->discriminant_vis->empty());
}

TEST(TypeProperties, ReprLastListFormWins) {
    // A later list replaces an earlier one and is not merged with it, so `repr(u8)` followed by
    // `repr(C)` leaves `C`. Forms without a list, and longer paths such as `::repr` or
    // `core::repr`, neither replace nor clear the `u8` found before. Brackets serve as well as
    // parentheses, and the contents are kept as plain tokens.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#[repr(u8)] #[repr(C)] enum E { A }", "C"},
        {"#[repr(C, u8)] enum E { A }", "C , u8"},
        {"#[repr(u8)] #[repr] #[repr = \"x\"] enum E { A }", "u8"},
        {"#[repr(u8)] #[::repr(C)] #[core::repr(i8)] #[repr::x(u16)] enum E { A }", "u8"},
        {"#[repr[u16]] enum E { A }", "u16"},
        {"#[repr(u8)] #[varic(use_phf)] #[repr(align(4), i32)] enum E { A }", "align ( 4 ) , i32"},
    };
    for (const auto& [source, repr] : cases) {
        auto props = get_type_properties(Source(source).parse());
        ASSERT_TRUE(props.ok()) << source;
        ASSERT_TRUE(props->enum_repr) << source;
        EXPECT_EQ(token_text(*props->enum_repr), repr) << source;
    }
    // The same ignored forms must not create a value when no list precedes them. A `repr` on a
    // variant does not count for the enum.
    const std::string_view without[] = {"enum E { A }", "#[repr] #[repr = \"u8\"] #[::repr(u8)] enum E { A }",
                                        "enum E { #[repr(u8)] A }"};
    for (std::string_view source : without) {
        auto props = get_type_properties(Source(source).parse());
        ASSERT_TRUE(props.ok()) << source;
        EXPECT_FALSE(props->enum_repr) << source;
    }
    const Source source("#[repr(u8)] enum E { A }");
    auto props = get_type_properties(source.parse());
    ASSERT_TRUE(props.ok());
    EXPECT_EQ((*props->enum_repr)[0].span(), source.span_of("u8"));
}

TEST(TypeProperties, RepeatedOnceOnlyItems) {
    // Repeating an item is an error even when both values are equal, as with `crate = "a"` twice,
    // and whether the uses share an attribute or not. Three uses of `use_phf` are still reported
    // once, at the second. In the row that repeats both `prefix` and `serialize_all`, the second
    // `prefix` comes first and is the one named.
    const Duplicate cases[] = {
        {R"(#[varic(serialize_all = "snake_case", serialize_all = "kebab-case")] enum E { A })", "serialize_all",
         "serialize_all"},
        {R"(#[varic(serialize_all = "snake_case")] #[varic(serialize_all = "snake_case")] enum E { A })",
         "serialize_all", "serialize_all"},
        {"#[varic(ascii_case_insensitive, ascii_case_insensitive)] enum E { A }", "ascii_case_insensitive",
         "ascii_case_insensitive"},
        {R"(#[varic(crate = "a")] #[varic(crate = "a")] enum E { A })", "Crate", "crate"},
        {"#[varic(use_phf, use_phf, use_phf)] enum E { A }", "use_phf", "use_phf"},
        {R"(#[varic(prefix = "a", prefix = r"b")] enum E { A })", "prefix", "prefix"},
        {"#[varic_discriminants(name(OtherName), name(OtherName))] enum E { A }", "name", "name"},
        {"#[varic_discriminants(vis(pub))] #[varic_discriminants(derive(Hash), vis())] enum E { A }", "vis", "vis"},
        // The first repetition in application order is reported.
        {R"(#[varic(prefix = "p", serialize_all = "snake_case", prefix = "p", serialize_all = "snake_case")]
            enum E { A })",
         "prefix", "prefix"},
        // Enum items are applied before discriminant items, wherever written.
        {"#[varic_discriminants(name(A), name(B))] #[varic(use_phf, use_phf)] enum E { A }", "use_phf", "use_phf"},
        // Repeatable items never clash.
        {"#[varic_discriminants(derive(Hash), derive(Hash), serde(x), serde(x), vis(), vis())] enum E { A }", "vis",
         "vis"},
    };
    for (const Duplicate& c : cases) {
        const Source source(c.source);
        // The source stays in a named variable because expect_duplicate() needs it again to find
        // the keywords the messages must point at.
        auto props = get_type_properties(source.parse());
        ASSERT_FALSE(props.ok()) << c.source;
        expect_duplicate(source, props.error(), c);
    }
}

// Both attribute lists are parsed before any item is applied; the `varic`
// list first.
TEST(TypeProperties, ParseErrorsComeFirst) {
    // The first two rows also contain a repeated item, which must stay unreported because parsing
    // fails first. In the third row both lists are malformed and the discriminant one is written
    // first, yet the `varic` error wins. The last row shows that an unknown case style already
    // fails while parsing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#[varic(use_phf, use_phf)] #[varic_discriminants(serde)] enum E { A }",
         "unexpected end of input, expected parentheses"},
        {"#[varic_discriminants(name(A B))] #[varic(prefix = \"a\", prefix = \"b\")] enum E { A }",
         "unexpected token, expected `)`"},
        {"#[varic_discriminants(serde)] #[varic(nonsense)] enum E { A }",
         "expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`"},
        {"#[varic(serialize_all = \"Snake\")] enum E { A }",
         "Unexpected case style for serialize_all: `Snake`. Valid values are: `[\"camelCase\", \"PascalCase\", "
         "\"kebab-case\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"SCREAMING-KEBAB-CASE\", \"lowercase\", "
         "\"UPPERCASE\", \"title_case\", \"mixed_case\", \"Train-Case\"]`"},
    };
    for (const auto& [source, message] : cases) {
        auto props = get_type_properties(Source(source).parse());
        ASSERT_FALSE(props.ok()) << source;
        // Exactly one message is allowed, so the parse error may not be joined with a duplicate or
        // with an error from the other list.
        ASSERT_EQ(props.error().messages().size(), 1u) << source;
        EXPECT_EQ(first_message(props.error()), message) << source;
    }
}

// An index beyond the last variant makes at() throw, which fails the test instead of reading past
// the list.
Result<VaricVariantProperties> variant_props(const Source& source, std::size_t index = 0) {
    return get_variant_properties(source.parse().variants.at(index));
}

// Gives the tokens as written, with quotes and any raw prefix. Comparisons through texts()
// therefore check the form of a literal, whereas values_of() checks what it denotes.
std::vector<std::string> texts(const std::vector<TokenTree>& literals) {
    std::vector<std::string> out;
    for (const TokenTree& t : literals) out.push_back(t.text());
    return out;
}

// The same for literals that are stored together with their value; only the token is looked at.
std::vector<std::string> texts(const std::vector<StringLiteral>& literals) {
    std::vector<std::string> out;
    for (const StringLiteral& l : literals) out.push_back(l.token.text());
    return out;
}

TEST(VariantProperties, WithoutAttributesOnlyTheIdent) {
    // The raw prefix is part of the identifier's text and has to survive. The field `u8` adds
    // nothing to the record.
    const Source source("enum E { r#Plain(u8) }");
    auto props = variant_props(source);
    ASSERT_TRUE(props.ok());
    EXPECT_FALSE(props->disabled);
    EXPECT_FALSE(props->default_);
    EXPECT_FALSE(props->default_with);
    EXPECT_FALSE(props->ascii_case_insensitive);
    EXPECT_FALSE(props->message);
    EXPECT_FALSE(props->detailed_message);
    EXPECT_TRUE(props->documentation.empty());
    EXPECT_TRUE(props->string_props.empty());
    EXPECT_TRUE(props->serialize.empty());
    EXPECT_FALSE(props->to_string);
    ASSERT_TRUE(props->ident);
    EXPECT_EQ(props->ident->text(), "r#Plain");
    EXPECT_EQ(props->ident->span(), source.span_of("r#Plain"));
}

TEST(VariantProperties, ItemsAreApplied) {
    // Doc comments, a written `doc` attribute and `varic` items are interleaved on purpose, so
    // each list must keep source order across attributes of other kinds.
    const Source source(
        R"(enum E {
            /// One.
            #[varic(serialize = "a", message = r"m", detailed_message = "d")]
            /// Two.
            #[varic(serialize = "b", disabled, default, default_with = "f", to_string = "T")]
            #[doc = r"Three."]
            #[varic(ascii_case_insensitive = false, props(a = "1", a = "2"), props(b = "3"))]
            A
        })");
    auto props = variant_props(source);
    ASSERT_TRUE(props.ok()) << first_message(props.error());
    EXPECT_EQ(texts(props->serialize), (std::vector<std::string>{R"("a")", R"("b")"}));
    EXPECT_EQ(props->message->token.text(), R"(r"m")");
    EXPECT_EQ(props->message->token.span(), source.span_of(R"(r"m")"));
    EXPECT_EQ(props->detailed_message->token.text(), R"("d")");
    // A flag item has no value, so the record stores the span of its keyword.
    EXPECT_EQ(props->disabled->span, source.span_of("disabled"));
    EXPECT_EQ(props->default_->span, source.span_of("default"));
    EXPECT_EQ(props->default_with->token.span(), source.span_of(R"("f")"));
    EXPECT_EQ(props->to_string->token.span(), source.span_of(R"("T")"));
    EXPECT_EQ(props->ascii_case_insensitive, std::optional<bool>(false));
    // `/// One.` keeps the blank after the slashes, which gives `" One."`, while the written
    // attribute keeps its raw literal.
    EXPECT_EQ(texts(props->documentation), (std::vector<std::string>{R"(" One.")", R"(" Two.")", R"(r"Three.")"}));
    // Two `props` items add up to three pairs. The repeated key `a` is neither refused nor
    // overwritten, so both values stay in order.
    ASSERT_EQ(props->string_props.size(), 3u);
    std::string pairs;
    for (const auto& [key, value] : props->string_props) pairs += key.text() + "=" + value.text() + " ";
    EXPECT_EQ(pairs, R"("a"="1" "a"="2" "b"="3" )");
    // The key is written as a bare identifier but stored as a string literal, `"b"` for `b`. The
    // new literal takes over the identifier's span.
    EXPECT_EQ(props->string_props[2].first.span(), source.span_of("b"));
    EXPECT_EQ(props->string_props[2].second.span(), source.span_of(R"("3")"));
}

TEST(VariantProperties, SerializeAccumulatesAcrossAttributes) {
    // One attribute with two items and two attributes with one item each must give the same list
    // in the same order.
    for (std::string_view source : {R"(enum E { #[varic(serialize = "a", serialize = "b")] A })",
                                    R"(enum E { #[varic(serialize = "a")] #[varic(serialize = "b")] A })"}) {
        auto props = variant_props(Source(source));
        ASSERT_TRUE(props.ok()) << source;
        EXPECT_EQ(texts(props->serialize), (std::vector<std::string>{R"("a")", R"("b")"})) << source;
    }
}

TEST(VariantProperties, AsciiCaseInsensitiveIsThreeValued) {
    // Unset and false are different answers: a variant that says nothing gives no value, while `=
    // false` gives a present false. Both the bare keyword and `= true` give true.
    const std::pair<std::string_view, std::optional<bool>> cases[] = {
        {"enum E { A }", std::nullopt},
        {"enum E { #[varic(ascii_case_insensitive)] A }", true},
        {"enum E { #[varic(ascii_case_insensitive = true)] A }", true},
        {"enum E { #[varic(ascii_case_insensitive = false)] A }", false},
    };
    for (const auto& [source, expected] : cases) {
        auto props = variant_props(Source(source));
        ASSERT_TRUE(props.ok()) << source;
        EXPECT_EQ(props->ascii_case_insensitive, expected) << source;
    }
}

TEST(VariantProperties, RepeatedOnceOnlyItems) {
    // The uses need not be adjacent, as `default, disabled, default` shows, nor have the same
    // form: a bare `ascii_case_insensitive` clashes with one that has a value. A third `to_string`
    // does not move the report from the second.
    const Duplicate cases[] = {
        {R"(enum E { #[varic(message = "a", message = "a")] A })", "message", "message"},
        {R"(enum E { #[varic(detailed_message = "a")] #[varic(detailed_message = "b")] A })", "detailed_message",
         "detailed_message"},
        {R"(enum E { #[varic(to_string = "a", to_string = "b")] A })", "to_string", "to_string"},
        {R"(enum E { #[varic(to_string = "a", to_string = "b", to_string = "c")] A })", "to_string", "to_string"},
        {"enum E { #[varic(disabled)] #[varic(disabled)] A }", "disabled", "disabled"},
        {"enum E { #[varic(default, disabled, default)] A }", "default", "default"},
        {R"(enum E { #[varic(default_with = "f", default_with = "f")] A })", "default_with", "default_with"},
        {"enum E { #[varic(ascii_case_insensitive, ascii_case_insensitive = false)] A }", "ascii_case_insensitive",
         "ascii_case_insensitive"},
        // Repeatable items pass; the first repetition of a once-only one fails.
        {R"(enum E { #[varic(serialize = "a", serialize = "a", props(), props(), message = "m", disabled,
            message = "m", disabled)] A })",
         "message", "message"},
        // Other variants have their own slots.
        {R"(enum E { #[varic(disabled)] A, #[varic(disabled, disabled)] B })", "disabled", "disabled", 1, 2},
    };
    for (const Duplicate& c : cases) {
        const Source source(c.source);
        const DeriveInput input = source.parse();
        // Reads the last variant, which is the only one in all rows but the final one. There it is
        // B, and since A holds occurrence 0 of `disabled`, the clash lies between occurrences 1
        // and 2.
        Result<VaricVariantProperties> props = get_variant_properties(input.variants.back());
        ASSERT_FALSE(props.ok()) << c.source;
        expect_duplicate(source, props.error(), c);
    }
}

TEST(VariantProperties, ParseErrorsComeBeforeDuplicates) {
    // The repeated `to_string` is in the first attribute and the unknown item in the second. Only
    // the unknown item may be reported, which requires parsing all attributes of the variant
    // before applying any item.
    auto props = variant_props(Source(R"(enum E { #[varic(to_string = "a", to_string = "b")] #[varic(nonsense)] A })"));
    ASSERT_FALSE(props.ok());
    ASSERT_EQ(props.error().messages().size(), 1u);
    EXPECT_EQ(first_message(props.error()),
              "expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, `default`, "
              "`default_with`, `ascii_case_insensitive`, `props`");
}

TEST(InnerVariantProperties, DefaultWith) {
    {
        // Only the second field has an attribute, so the first must give an empty record: one
        // field's items do not reach its neighbour.
        const Source source("enum E { A { a: u8, #[varic(default_with = r\"make\")] b: u8 } }");
        const DeriveInput input = source.parse();
        auto empty = get_variant_inner_properties(input.variants[0].fields.fields[0]);
        ASSERT_TRUE(empty.ok());
        EXPECT_FALSE(empty->default_with);
        auto set = get_variant_inner_properties(input.variants[0].fields.fields[1]);
        ASSERT_TRUE(set.ok());
        ASSERT_TRUE(set->default_with);
        EXPECT_EQ(set->default_with->token.text(), "r\"make\"");
        EXPECT_EQ(set->default_with->token.span(), source.span_of("r\"make\""));
    }
    const Duplicate cases[] = {
        {R"(enum E { A { #[varic(default_with = "a", default_with = "b")] a: u8 } })", "default_with", "default_with"},
        {R"(enum E { A { #[varic(default_with = "a")] #[varic(default_with = "a")] a: u8 } })", "default_with",
         "default_with"},
    };
    for (const Duplicate& c : cases) {
        const Source source(c.source);
        auto props = get_variant_inner_properties(source.parse().variants[0].fields.fields[0]);
        ASSERT_FALSE(props.ok()) << c.source;
        expect_duplicate(source, props.error(), c);
    }
    // The duplicate comes before the stray `x` in the same list, yet the parse error is the one
    // reported. The temporaries in the argument live until the end of the full expression, so the
    // field is still valid during the call.
    auto malformed = get_variant_inner_properties(
        Source("enum E { A { #[varic(default_with = \"a\", default_with = \"b\", x)] a: u8 } }")
            .parse()
            .variants[0]
            .fields.fields[0]);
    ASSERT_FALSE(malformed.ok());
    EXPECT_EQ(first_message(malformed.error()), "expected `default_with`");
}

// The names of a variant under the enum's case style and prefix.
struct Naming {
    // Both records are needed to form a name: the case style and prefix come from the enum, the
    // strings and the identifier from the variant. Const members rule out assignment, so a Naming
    // is built in one step.
    const VaricTypeProperties type;
    const VaricVariantProperties variant;
};

// Both records are read from a single parse, so the variant's properties belong to the same enum
// as the style and prefix.
Naming naming(const Source& source, std::size_t index = 0) {
    const DeriveInput input = source.parse();
    auto type = get_type_properties(input);
    auto variant = get_variant_properties(input.variants.at(index));
    // ASSERT macros return without a value and cannot be used in a function that returns one.
    // Throwing ends the test at once and keeps value() from being called on a failed result.
    if (!type || !variant) throw std::runtime_error("properties fail");
    return {std::move(type).value(), std::move(variant).value()};
}

// The value the engine reads, which must be the one the token denotes.
std::string value_of(const StringLiteral& literal) {
    // Compares the stored value with a fresh decoding of the token, so each test that reads a name
    // through here also checks that the two agree.
    EXPECT_EQ(string_value(literal.token), literal.value) << literal.token.text();
    return literal.value;
}

// Order and repeated entries are kept, since the tests compare the complete list.
std::vector<std::string> values_of(const std::vector<StringLiteral>& literals) {
    std::vector<std::string> out;
    for (const StringLiteral& l : literals) out.push_back(value_of(l));
    return out;
}

TEST(VariantNaming, KebabCaseTable) {
    struct Row {
        std::string_view variant;
        std::string_view preferred;
        std::string_view prefixed;
        // The expected list is the same with and without a prefix, as both runs of the loop
        // compare against it.
        std::vector<std::string> serializations;
        std::string_view named_at;  // the token whose span the name carries
    };
    // A `to_string` wins whatever its length. Otherwise the longest `serialize` is taken, and the
    // later one on a tie, so `ab` and `cd` give `cd`. Length is counted in UTF-8 bytes: `éé` has
    // four and beats the three of `abc`. Only a variant without either string has its identifier
    // converted. The serializations list every `serialize` and then the `to_string`.
    const Row rows[] = {
        {"RebeccaPurple", "rebecca-purple", "/rebecca-purple", {"rebecca-purple"}, "RebeccaPurple"},
        {R"(#[varic(serialize = "blue", serialize = "b")] Blue)", "blue", "/blue", {"blue", "b"}, R"("blue")"},
        {R"(#[varic(serialize = "ab", serialize = "cd")] Green)", "cd", "/cd", {"ab", "cd"}, R"("cd")"},
        {R"(#[varic(serialize = "y", to_string = "Yellow")] Yellow)",
         "Yellow",
         "/Yellow",
         {"y", "Yellow"},
         R"("Yellow")"},
        {R"(#[varic(serialize = "abc", serialize = "éé")] Purple)", "éé", "/éé", {"abc", "éé"}, R"("éé")"},
        {R"(#[varic(to_string = "Red")] Red)", "Red", "/Red", {"Red"}, R"("Red")"},
    };
    for (const Row& row : rows) {
        for (const bool with_prefix : {false, true}) {
            // For the first row with a prefix this yields `#[varic(serialize_all = "kebab-case",
            // prefix = "/")] enum E { RebeccaPurple }`.
            const std::string text = std::string("#[varic(serialize_all = \"kebab-case\"") +
                                     (with_prefix ? ", prefix = \"/\"" : "") + ")] enum E { " +
                                     std::string(row.variant) + " }";
            const Source source(text);
            const Naming n = naming(source);
            const StringLiteral name = n.variant.get_preferred_name(n.type.case_style, n.type.prefix);
            EXPECT_EQ(value_of(name), with_prefix ? row.prefixed : row.preferred) << text;
            // The span is the same in both runs: adding a prefix must not move it away from the
            // token the name was chosen from.
            EXPECT_EQ(name.token.span(), source.span_of(row.named_at)) << text;
            EXPECT_EQ(values_of(n.variant.get_serializations(n.type.case_style)), row.serializations) << text;
        }
    }
}

TEST(VariantNaming, WithoutCaseStyle) {
    // Without a style the identifier is taken unchanged, so a raw one keeps its `r#` in the name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"enum E { RebeccaPurple }", "RebeccaPurple"},
        {"enum E { r#type }", "r#type"},
        {"enum E { Größe }", "Größe"},
    };
    for (const auto& [text, name] : cases) {
        const Source source(text);
        const Naming n = naming(source);
        EXPECT_EQ(value_of(n.variant.get_preferred_name(std::nullopt, std::nullopt)), name) << text;
        EXPECT_EQ(values_of(n.variant.get_serializations(std::nullopt)), std::vector<std::string>{std::string(name)})
            << text;
        // The identifier becomes a new string literal, which must be escaped as escape_string()
        // does and carry the identifier's span.
        const StringLiteral converted = n.variant.ident_as_str(std::nullopt);
        EXPECT_EQ(converted.token.text(), escape_string(name)) << text;
        EXPECT_EQ(converted.token.span(), n.variant.ident->span()) << text;
    }
}

TEST(VariantNaming, IdentifierUnderCaseStyles) {
    struct Case {
        std::string_view style, variant, name;
    };
    // Styles that split words treat the `#` of a raw identifier as a boundary, giving `r_type`,
    // while UPPERCASE maps letters only and keeps it. Case mapping can change the number of
    // letters (`ß` becomes `SS`) and can depend on position: the last sigma of `ΣΑΣ` takes its
    // word-final form.
    const Case cases[] = {
        {"snake_case", "r#type", "r_type"}, {"UPPERCASE", "r#type", "R#TYPE"}, {"kebab-case", "GrößeMaß", "größe-maß"},
        {"UPPERCASE", "Straße", "STRASSE"}, {"lowercase", "ΣΑΣ", "σας"},       {"title_case", "ÉtéChaud", "Été Chaud"},
    };
    for (const Case& c : cases) {
        const std::string text =
            "#[varic(serialize_all = \"" + std::string(c.style) + "\")] enum E { " + std::string(c.variant) + " }";
        const Source source(text);
        const Naming n = naming(source);
        const StringLiteral name = n.variant.get_preferred_name(n.type.case_style, n.type.prefix);
        EXPECT_EQ(value_of(name), c.name) << text;
        EXPECT_EQ(name.token.text(), escape_string(c.name)) << text;
        EXPECT_EQ(name.token.span(), source.span_of(c.variant)) << text;
    }
}

// A case style never touches written strings, and copies keep the form the
// user wrote.
TEST(VariantNaming, WrittenStringsAreCopied) {
    // In each variant the enum's snake_case has written strings in front of it, so no result may
    // show a trace of the style.
    const Source source(
        R"(#[varic(serialize_all = "snake_case")]
           enum E { #[varic(to_string = r"Red\One")] RedOne, #[varic(serialize = r#"b"#, serialize = "BB")] Blue,
                    #[varic(serialize = "a", serialize = "a", to_string = "a")] Same })");
    const Naming red = naming(source, 0);
    const StringLiteral red_name = red.variant.get_preferred_name(red.type.case_style, std::nullopt);
    EXPECT_EQ(red_name.token.text(), R"(r"Red\One")");
    EXPECT_EQ(red_name.token.span(), source.span_of(R"(r"Red\One")"));
    EXPECT_EQ(texts(red.variant.get_serializations(red.type.case_style)), std::vector<std::string>{R"(r"Red\One")"});

    const Naming blue = naming(source, 1);
    EXPECT_EQ(texts(blue.variant.get_serializations(blue.type.case_style)),
              (std::vector<std::string>{R"(r#"b"#)", R"("BB")"}));
    // The choice goes by the length of the value, not of the token: `r#"b"#` has six characters in
    // the source but a one-byte value, so `"BB"` wins with two.
    EXPECT_EQ(blue.variant.get_preferred_name(blue.type.case_style, std::nullopt).token.text(), R"("BB")");

    const Naming same = naming(source, 2);
    // Equal strings are not merged, and the `to_string` is appended even though both `serialize`
    // items already say the same.
    EXPECT_EQ(values_of(same.variant.get_serializations(same.type.case_style)),
              (std::vector<std::string>{"a", "a", "a"}));
}

// A prefixed name is a new literal, escaped, at the chosen name's span; the
// serializations never carry the prefix.
TEST(VariantNaming, PrefixedNames) {
    struct Case {
        std::string_view source;
        std::string_view literal;   // the new literal as written
        std::string_view named_at;  // the token whose span it carries
    };
    // Values are joined first and escaped afterwards, so the raw or plain form of either part is
    // lost. For the first row the prefix value `a"b\c` and `Red` join to `a"b\cRed`, written as
    // `"a\"b\\cRed"`. In the third, `p` and the raw `C:\dir` give `"pC:\\dir"`. Letters such as
    // `é` are not escaped.
    const Case cases[] = {
        {R"(#[varic(prefix = "a\"b\\c")] enum E { Red })", R"("a\"b\\cRed")", "Red"},
        {R"(#[varic(prefix = r#"x"y\"#)] enum E { Red })", R"("x\"y\\Red")", "Red"},
        {R"(#[varic(prefix = "p")] enum E { #[varic(to_string = r"C:\dir")] Red })", R"("pC:\\dir")", R"(r"C:\dir")"},
        {R"(#[varic(prefix = "\n\t")] enum E { #[varic(serialize = "q\"")] Red })", R"("\n\tq\"")", R"("q\"")"},
        {R"(#[varic(prefix = "é_", serialize_all = "snake_case")] enum E { r#Type })", R"("é_r_type")", "r#Type"},
        // Control characters are written as the compiler writes them.
        {R"(#[varic(prefix = "\x01\x1b\x7f")] enum E { Red })", R"("\u{1}\u{1b}\u{7f}Red")", "Red"},
    };
    for (const Case& c : cases) {
        const Source source(c.source);
        const Naming n = naming(source);
        const StringLiteral name = n.variant.get_preferred_name(n.type.case_style, n.type.prefix);
        EXPECT_EQ(name.token.text(), c.literal) << c.source;
        EXPECT_EQ(name.token.span(), source.span_of(c.named_at)) << c.source;
        // Searches each serialization for the decoded prefix. Every row has to set a prefix, since
        // it is dereferenced here, and it must not be empty or happen to occur in the variant's
        // own strings, or the search would find it.
        for (const StringLiteral& s : n.variant.get_serializations(n.type.case_style))
            EXPECT_EQ(value_of(s).find(value_of(*n.type.prefix)), std::string::npos) << c.source;
    }
}

}  // namespace
}  // namespace varic
