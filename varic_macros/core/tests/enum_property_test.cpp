// EnumProperty on enum source text: the outer match on the variant, the inner
// match on the key, and the errors it passes on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "macros/enum_properties.h"
#include "support.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;
using test::Source;

// Has no trailing comma, as it stands last in whichever match it ends. `arm` puts it in each inner
// match, and the cases add it to the outer match when the enum has a disabled variant.
constexpr std::string_view none = "_ => ::core::option::Option::None";

// The impl with the outer match's arms given as Rust text.
std::string impl_of(std::string_view header, std::string_view arms) {
    // Just the header and the outer arms vary. The signature and `match self` are fixed here, so a
    // change to either must also be made in the worked example and in the case without variants,
    // which write out their own text.
    return normalize(std::string(header) +
                     " { fn get_str(&self, prop: &str) -> ::core::option::Option<&'static str> { match self { " +
                     std::string(arms) + " } } }");
}

// A variant's arm; `pairs` are the inner arms before the catch-all.
std::string arm(std::string_view pattern, std::string_view pairs = "") {
    // `pairs` must end with a comma, because the catch-all is appended straight after it. The arm
    // itself ends without one, so callers join arms with ", ". With no pairs the inner match holds
    // the catch-all alone, which is what a variant without `props` yields.
    return std::string(pattern) + " => { match prop { " + std::string(pairs) + std::string(none) + " } }";
}

// Written out in full, so it still checks the output if `impl_of` or `arm` is wrong. Olive is
// disabled: its "bitter" appears nowhere, and the outer catch-all stands in for its arm.
TEST(EnumProperty, WorkedExample) {
    EXPECT_EQ(generate(enum_properties_inner,
                       "enum Fruit { #[varic(props(Taste = \"sweet\", Colour = \"yellow\"))] Banana, "
                       "#[varic(props(Taste = \"sour\"))] Lemon(u8), Apple { weight: u16 }, "
                       "#[varic(disabled, props(Taste = \"bitter\"))] Olive }"),
              normalize("impl ::varic::EnumProperty for Fruit { fn get_str(&self, prop: &str) -> "
                        "::core::option::Option<&'static str> { match self { &Fruit::Banana => { match prop { "
                        "\"Taste\" => ::core::option::Option::Some(\"sweet\"), \"Colour\" => "
                        "::core::option::Option::Some(\"yellow\"), _ => ::core::option::Option::None } }, "
                        "&Fruit::Lemon(..) => { match prop { \"Taste\" => ::core::option::Option::Some(\"sour\"), "
                        "_ => ::core::option::Option::None } }, &Fruit::Apple { .. } => { match prop { _ => "
                        "::core::option::Option::None } }, _ => ::core::option::Option::None } } }"));
}

struct Case {
    std::string_view what;
    std::string_view source;
    // An owned string, because the helpers build it at run time, while the two views refer to
    // literals.
    std::string expected;
};

TEST(EnumProperty, Outputs) {
    // Three results follow from Rust's rules. `B()` and `C {}` need `(..)` and `{ .. }` even when
    // empty, as a bare path matches unit variants but not these. Arms are tried from the top, so
    // with `k` given as "1" and later "3", a lookup of `k` yields "1". An enum without variants
    // needs `match *self {}`, because a reference to an empty type still counts as having values.
    // A raw key keeps its prefix: `r#match` is found under "r#match", not under "match".
    const Case cases[] = {
        {"no disabled variant: no outer catch-all; empty groups count as tuple and struct-like",
         "enum E { A, B(), C {}, D = 4 }",
         impl_of("impl ::varic::EnumProperty for E",
                 arm("&E::A") + ", " + arm("&E::B(..)") + ", " + arm("&E::C { .. }") + ", " + arm("&E::D"))},
        {"all disabled: the catch-all alone", "enum E { #[varic(disabled, props(a = \"1\"))] A, #[varic(disabled)] B }",
         impl_of("impl ::varic::EnumProperty for E", none)},
        {"one catch-all after every variant arm, whatever the disabled variant's place",
         "enum E { #[varic(disabled)] A, B, #[varic(disabled)] C, D }",
         impl_of("impl ::varic::EnumProperty for E", arm("&E::B") + ", " + arm("&E::D") + ", " + std::string(none))},
        {"pairs in order of appearance over items and attributes; repeated keys kept, the first tried first",
         "enum E { #[varic(props(k = \"1\", j = \"2\"), props(k = \"3\"))] #[varic(props(i = \"4\",))] A }",
         impl_of("impl ::varic::EnumProperty for E",
                 arm("&E::A",
                     "\"k\" => ::core::option::Option::Some(\"1\"), \"j\" => ::core::option::Option::Some(\"2\"), "
                     "\"k\" => ::core::option::Option::Some(\"3\"), \"i\" => ::core::option::Option::Some(\"4\"), "))},
        {"values as written; keys from reserved words, keywords and raw identifiers",
         "enum E { #[varic(props(type = r#\"say \"hi\"\"#, message = \"tab\\t\", r#match = \"\\u{2603}\"))] A, "
         "#[varic(props())] B }",
         impl_of("impl ::varic::EnumProperty for E",
                 arm("&E::A",
                     "\"type\" => ::core::option::Option::Some(r#\"say \"hi\"\"#), \"message\" => "
                     "::core::option::Option::Some(\"tab\\t\"), \"r#match\" => "
                     "::core::option::Option::Some(\"\\u{2603}\"), ") +
                     ", " + arm("&E::B"))},
        {"other variant items have no effect", "enum E { #[varic(message = \"m\", serialize = \"s\")] A }",
         impl_of("impl ::varic::EnumProperty for E", arm("&E::A"))},
        {"raw identifiers in the patterns", "enum r#Type { r#match }",
         impl_of("impl ::varic::EnumProperty for r#Type", arm("&r#Type::r#match"))},
        {"the runtime path follows the crate item", "#[varic(crate = \"crate::rt\")] enum E { A }",
         impl_of("impl crate::rt::EnumProperty for E", arm("&E::A"))},
        {"generics: lifetimes first, bounds in the header, the where-clause after, bare patterns",
         "enum Wrap<T: Clone, 'a, const N: usize> where T: Copy { A(&'a [T; N]), B }",
         impl_of("impl<'a, T: Clone, const N: usize> ::varic::EnumProperty for Wrap<'a, T, N> where T: Copy",
                 arm("&Wrap::A(..)") + ", " + arm("&Wrap::B"))},
        {"no variants: the match is on the place behind self", "enum Never {}",
         normalize("impl ::varic::EnumProperty for Never { fn get_str(&self, prop: &str) -> "
                   "::core::option::Option<&'static str> { match *self {} } }")},
    };
    // A failing row does not stop the loop, and `what` names the row in the report.
    for (const Case& c : cases) EXPECT_EQ(generate(enum_properties_inner, c.source), c.expected) << c.what;
}

// Keys take the key identifier's span, values keep their own.
TEST(EnumProperty, Spans) {
    const Source source("enum E { #[varic(props(r#type = r\"v\", k = \"w\"))] A }");
    Result<TokenStream> out = enum_properties_inner(source.parse());
    // Must end the test on failure, since `*out` is read below.
    ASSERT_TRUE(out.ok());
    std::vector<std::pair<std::string, Span>> literals;
    for (const TokenTree& t : test::literals_of(*out)) literals.emplace_back(t.text(), t.span());
    // A key's literal is made from an identifier, so its text has quotes that its span does not
    // cover: "r#type" points at the bare `r#type`. A value is copied, so text and span both belong
    // to the source literal, raw or not.
    const std::vector<std::pair<std::string, Span>> expected = {
        {"\"r#type\"", source.span_of("r#type")},
        {"r\"v\"", source.span_of("r\"v\"")},
        {"\"k\"", source.span_of("k")},
        {"\"w\"", source.span_of("\"w\"")},
    };
    // Comparing whole vectors also catches a missing, extra or misplaced literal.
    EXPECT_EQ(literals, expected);
}

TEST(EnumProperty, Errors) {
    // The rows fix the order of the checks: the kind of item, then the enum's attributes, then the
    // variants in turn. That is why the union's bad `crate = 1` goes unreported, and why B's
    // duplicate hides C's bad `props`. When input ends too early, the error sits on the closing
    // parenthesis of the group that ran out: the second group for `props(a)`, the first for a bare
    // `props`. Occurrence numbers start at 0, so {"disabled", 1} is the second `disabled`.
    const test::ErrorCase cases[] = {
        {"struct S { a: u8 }", "This macro only supports enums.", ""},
        {"#[varic(crate = 1)] union U { a: u8 }", "This macro only supports enums.", ""},
        // The enum's attributes are read before any variant.
        {"#[varic(crate = 1)] enum E { #[varic(props(a))] A }", "expected string literal", "1"},
        // The first failing variant, disabled or not.
        {"enum E { A, #[varic(disabled, disabled)] B, #[varic(props(a))] C }",
         "Found multiple occurrences of varic(disabled)",
         {"disabled", 1},
         {},
         {{"first one here", "disabled"}}},
        {"enum E { #[varic(props(a: \"1\"))] A }", "expected `=`", ":"},
        {"enum E { #[varic(props(a))] A }", "expected `=`", test::At::close('(', 1)},
        {"enum E { #[varic(props(\"a\" = \"1\"))] A }", "expected ident", "\"a\""},
        {"enum E { #[varic(props(a = 1))] A }", "expected string literal", "1"},
        {"enum E { #[varic(props(a = \"1\" b = \"2\"))] A }", "expected `,`", "b"},
        {"enum E { #[varic(props)] A }", "unexpected end of input, expected parentheses", test::At::close('(')},
        {"enum E { #[varic(props = \"a\")] A }", "expected parentheses", "="},
        {"enum E { #[varic(prop(a = \"1\"))] A }",
         "expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, `default`, "
         "`default_with`, `ascii_case_insensitive`, `props`",
         "prop"},
    };
    test::expect_errors(enum_properties_inner, cases);
}

}  // namespace
}  // namespace varic
