// EnumMessage on enum source text: the four methods' arms, the catch-alls,
// the documentation lines, and the errors it passes on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "macros/enum_messages.h"
#include "support.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;
using test::Source;

constexpr std::string_view some = "::core::option::Option::Some";
constexpr std::string_view none = "_ => ::core::option::Option::None";

// The impl with the four match bodies given as Rust text.
std::string impl_of(std::string_view header, std::string_view messages, std::string_view detailed,
                    std::string_view documentation, std::string_view serializations) {
    const std::string opt = " -> ::core::option::Option<&'static str> { match self { ";
    return normalize(std::string(header) + " { fn get_message(&self)" + opt + std::string(messages) +
                     " } } fn get_detailed_message(&self)" + opt + std::string(detailed) +
                     " } } fn get_documentation(&self)" + opt + std::string(documentation) +
                     " } } fn get_serializations(&self) -> &'static [&'static str] { match self { " +
                     std::string(serializations) + " } } }");
}

std::string arr(std::string_view pattern, int count, std::string_view names) {
    return std::string(pattern) + " => { static ARR: [&'static str; " + std::to_string(count) + "usize] = [" +
           std::string(names) + "]; &ARR }";
}

std::string some_arm(std::string_view pattern, std::string_view value) {
    return std::string(pattern) + " => " + std::string(some) + "(" + std::string(value) + ")";
}

TEST(EnumMessage, WorkedExample) {
    const std::string_view source =
        "#[varic(serialize_all = \"snake_case\")] enum Pet<T> {"
        "    #[varic(message = \"A cat\", detailed_message = \"A small feline\")] Cat,"
        "    /// Barks.\n"
        "    #[varic(message = \"A dog\", serialize = \"dog\", to_string = \"Doggo\")] Dog(T),"
        "    #[doc = \" First line.\"] #[doc = \" Second line.\"] Bird { wings: u8 },"
        "    #[varic(disabled, message = \"Unseen\")] Ghost,"
        "    #[varic(detailed_message = \"Only details\")] Fish(u8, u8)"
        "}";
    const std::string expected = normalize(
        "impl<T> ::varic::EnumMessage for Pet<T> {"
        " fn get_message(&self) -> ::core::option::Option<&'static str> { match self {"
        "  &Pet::Cat => ::core::option::Option::Some(\"A cat\"),"
        "  &Pet::Dog(..) => ::core::option::Option::Some(\"A dog\"),"
        "  _ => ::core::option::Option::None } }"
        " fn get_detailed_message(&self) -> ::core::option::Option<&'static str> { match self {"
        "  &Pet::Cat => ::core::option::Option::Some(\"A small feline\"),"
        "  &Pet::Dog(..) => ::core::option::Option::Some(\"A dog\"),"
        "  &Pet::Fish(..) => ::core::option::Option::Some(\"Only details\"),"
        "  _ => ::core::option::Option::None } }"
        " fn get_documentation(&self) -> ::core::option::Option<&'static str> { match self {"
        "  &Pet::Dog(..) => ::core::option::Option::Some(\"Barks.\"),"
        "  &Pet::Bird { .. } => ::core::option::Option::Some(concat!(concat!(\"First line.\", \"\\n\"),"
        "   concat!(\"Second line.\", \"\\n\"))),"
        "  _ => ::core::option::Option::None } }"
        " fn get_serializations(&self) -> &'static [&'static str] { match self {"
        "  &Pet::Cat => { static ARR: [&'static str; 1usize] = [\"cat\"]; &ARR },"
        "  &Pet::Dog(..) => { static ARR: [&'static str; 2usize] = [\"dog\", \"Doggo\"]; &ARR },"
        "  &Pet::Bird { .. } => { static ARR: [&'static str; 1usize] = [\"bird\"]; &ARR },"
        "  &Pet::Ghost => { static ARR: [&'static str; 1usize] = [\"ghost\"]; &ARR },"
        "  &Pet::Fish(..) => { static ARR: [&'static str; 1usize] = [\"fish\"]; &ARR } } }"
        "}");
    EXPECT_EQ(generate(enum_message_inner, source), expected);
}

struct Case {
    std::string_view what;
    std::string_view source;
    std::string expected;
};

TEST(EnumMessage, CatchAllArms) {
    const Case cases[] = {
        {"all disabled: only the catch-all, serializations still per variant",
         "enum E { #[varic(disabled, message = \"a\")] A, #[varic(disabled)] B(u8) }",
         impl_of("impl ::varic::EnumMessage for E", none, none, none,
                 arr("&E::A", 1, "\"A\"") + ", " + arr("&E::B(..)", 1, "\"B\""))},
        {"every variant has each item: no catch-all anywhere",
         "enum E { #[doc = \"a\"] #[varic(message = \"m\")] A, #[doc = \"b\"] #[varic(message = \"n\", "
         "detailed_message = \"d\")] B }",
         impl_of("impl ::varic::EnumMessage for E", some_arm("&E::A", "\"m\"") + ", " + some_arm("&E::B", "\"n\""),
                 some_arm("&E::A", "\"m\"") + ", " + some_arm("&E::B", "\"d\""),
                 some_arm("&E::A", "\"a\"") + ", " + some_arm("&E::B", "\"b\""),
                 arr("&E::A", 1, "\"A\"") + ", " + arr("&E::B", 1, "\"B\""))},
        {"one disabled variant gives all three lists a catch-all",
         "enum E { #[doc = \"a\"] #[varic(message = \"m\")] A, #[doc = \"b\"] #[varic(disabled, message = "
         "\"n\")] B }",
         impl_of("impl ::varic::EnumMessage for E", some_arm("&E::A", "\"m\"") + ", " + std::string(none),
                 some_arm("&E::A", "\"m\"") + ", " + std::string(none),
                 some_arm("&E::A", "\"a\"") + ", " + std::string(none),
                 arr("&E::A", 1, "\"A\"") + ", " + arr("&E::B", 1, "\"B\""))},
        {"detailed message alone: a detailed arm, no message arm; a detailed message covers the list",
         "enum E { #[varic(detailed_message = \"d\")] A }",
         impl_of("impl ::varic::EnumMessage for E", none, some_arm("&E::A", "\"d\""), none, arr("&E::A", 1, "\"A\""))},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(enum_message_inner, c.source), c.expected) << c.what;
}

TEST(EnumMessage, DocumentationLines) {
    // Each case: the variant's documentation attributes, and the argument of
    // its `Some(...)`.
    const struct {
        std::string_view attrs;
        std::string_view value;
    } cases[] = {
        {"#[doc = \" one space\"]", "\"one space\""},
        {"#[doc = \"  two spaces\"]", "\" two spaces\""},
        {"#[doc = \" \"]", "\"\""},
        {"#[doc = \"\"]", "\"\""},
        {"#[doc = \"flush\"]", "\"flush\""},
        {"#[doc = \"\\ttab\"]", "\"\\ttab\""},
        // Kept as written when no space goes; a new escaped literal when one does.
        {"#[doc = r\"raw\"]", "r\"raw\""},
        {"#[doc = r#\" raw \"quoted\"\"#]", "\"raw \\\"quoted\\\"\""},
        {"#[doc = \"\\u{20}escaped space\"]", "\"escaped space\""},
        {"#[doc = \"\\nblock\\n\"]", "\"\\nblock\\n\""},
        {"#[doc = \" a\"] #[varic(message = \"m\")] #[doc = \"b\"] #[doc = \"  c\"]",
         "concat!(concat!(\"a\", \"\\n\"), concat!(\"b\", \"\\n\"), concat!(\" c\", \"\\n\"))"},
        // Only documentation attributes whose value is a string literal count.
        {"#[doc(hidden)] #[doc = concat!(\"x\")] #[doc = \" only\"]", "\"only\""},
    };
    for (const auto& c : cases) {
        const std::string source = "enum E { " + std::string(c.attrs) + " A }";
        const std::string out = generate(enum_message_inner, source);
        const std::string body = normalize(
            "fn get_documentation(&self) -> ::core::option::Option<&'static str> "
            "{ match self { " +
            some_arm("&E::A", c.value) + " } }");
        EXPECT_NE(out.find(body), std::string::npos) << source << "\n" << out;
    }
}

TEST(EnumMessage, PatternsNamesAndHeaders) {
    const Case cases[] = {
        {"empty parentheses and braces, explicit discriminant", "enum E { A(), B {}, C = 3 }",
         impl_of(
             "impl ::varic::EnumMessage for E", none, none, none,
             arr("&E::A(..)", 1, "\"A\"") + ", " + arr("&E::B { .. }", 1, "\"B\"") + ", " + arr("&E::C", 1, "\"C\""))},
        {"explicit names are listed as written, the case style only names the rest, no prefix",
         "#[varic(serialize_all = \"kebab-case\", prefix = \"/\")] enum E { #[varic(serialize = r\"Raw\", "
         "serialize = \"Raw\", to_string = \"T\\u{2603}\")] OneTwo, ThreeFour }",
         impl_of("impl ::varic::EnumMessage for E", none, none, none,
                 arr("&E::OneTwo", 3, "r\"Raw\", \"Raw\", \"T\\u{2603}\"") + ", " +
                     arr("&E::ThreeFour", 1, "\"three-four\""))},
        {"messages as written, raw and escaped",
         "enum E { #[varic(message = r#\"say \"hi\"\"#, detailed_message = \"tab\\there\")] A }",
         impl_of("impl ::varic::EnumMessage for E", some_arm("&E::A", "r#\"say \"hi\"\"#"),
                 some_arm("&E::A", "\"tab\\there\""), none, arr("&E::A", 1, "\"A\""))},
        {"raw identifiers", "enum r#Type { r#match }",
         impl_of("impl ::varic::EnumMessage for r#Type", none, none, none, arr("&r#Type::r#match", 1, "\"r#match\""))},
        {"the runtime path follows the crate item", "#[varic(crate = \"crate::rt\")] enum E { A }",
         impl_of("impl crate::rt::EnumMessage for E", none, none, none, arr("&E::A", 1, "\"A\""))},
        {"generics: lifetimes first, bounds in the header, the where-clause after",
         "enum E<T: Clone, 'a, const N: usize> where T: Copy { A(&'a [T; N]) }",
         impl_of("impl<'a, T: Clone, const N: usize> ::varic::EnumMessage for E<'a, T, N> where T: Copy", none, none,
                 none, arr("&E::A(..)", 1, "\"A\""))},
        {"no variants: every method matches the place behind self", "enum Never {}",
         normalize("impl ::varic::EnumMessage for Never {"
                   " fn get_message(&self) -> ::core::option::Option<&'static str> { match *self {} }"
                   " fn get_detailed_message(&self) -> ::core::option::Option<&'static str> { match *self {} }"
                   " fn get_documentation(&self) -> ::core::option::Option<&'static str> { match *self {} }"
                   " fn get_serializations(&self) -> &'static [&'static str] { match *self {} } }")},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(enum_message_inner, c.source), c.expected) << c.what;
}

// Copied literals keep their own span; a literal the documentation-line rule
// makes takes the documentation literal's span.
TEST(EnumMessage, Spans) {
    const Source source(
        "#[varic(serialize_all = \"snake_case\")] enum E { #[doc = \" d\"] #[varic(message = r\"m\", "
        "serialize = \"s\")] A, #[doc = \"x\"] #[doc = \" y\"] OneTwo }");
    Result<TokenStream> out = enum_message_inner(source.parse());
    ASSERT_TRUE(out.ok());
    std::vector<std::pair<std::string, Span>> literals;
    for (const TokenTree& t : test::literals_of(*out)) literals.emplace_back(t.text(), t.span());
    // In output order: messages, detailed messages, documentation, serializations.
    const std::vector<std::pair<std::string, Span>> expected = {
        {"r\"m\"", source.span_of("r\"m\"")},
        {"r\"m\"", source.span_of("r\"m\"")},
        {"\"d\"", source.span_of("\" d\"")},
        {"\"x\"", source.span_of("\"x\"")},
        {"\"\\n\"", Span::call_site()},
        {"\"y\"", source.span_of("\" y\"")},
        {"\"\\n\"", Span::call_site()},
        {"1usize", Span::call_site()},
        {"\"s\"", source.span_of("\"s\"")},
        {"1usize", Span::call_site()},
        {"\"one_two\"", source.span_of("OneTwo")},
    };
    EXPECT_EQ(literals, expected);
}

TEST(EnumMessage, Errors) {
    const test::ErrorCase cases[] = {
        {"struct S { a: u8 }", "This macro only supports enums.", ""},
        {"#[varic(serialize_all = 1)] union U { a: u8 }", "This macro only supports enums.", ""},
        // The enum's attributes are read before any variant.
        {"#[varic(prefix = 1)] enum E { #[varic(nonsense)] A }", "expected string literal", "1"},
        {"#[varic(serialize_all = \"Snake\")] enum E { A }",
         "Unexpected case style for serialize_all: `Snake`. Valid values are: `[\"camelCase\", \"PascalCase\", "
         "\"kebab-case\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"SCREAMING-KEBAB-CASE\", \"lowercase\", "
         "\"UPPERCASE\", \"title_case\", \"mixed_case\", \"Train-Case\"]`",
         "\"Snake\""},
        // The first failing variant, disabled or not.
        {"enum E { A, #[varic(disabled, message = \"a\", message = \"b\")] B, #[varic(nonsense)] C }",
         "Found multiple occurrences of varic(message)",
         {"message", 1},
         {},
         {{"first one here", "message"}}},
        {"enum E { #[varic(detailed_message = \"a\")] #[varic(detailed_message = \"b\")] A }",
         "Found multiple occurrences of varic(detailed_message)",
         {"detailed_message", 1},
         {},
         {{"first one here", "detailed_message"}}},
        {"enum E { #[varic(message)] A }", "expected `=`", test::At::close('(')},
        {"enum E { #[varic(message = b\"x\")] A }", "expected string literal", "b\"x\""},
        {"enum E { #[varic(messages = \"x\")] A }",
         "expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, `default`, "
         "`default_with`, `ascii_case_insensitive`, `props`",
         "messages"},
    };
    test::expect_errors(enum_message_inner, cases);
}

}  // namespace
}  // namespace varic
