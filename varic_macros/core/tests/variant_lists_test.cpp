// VariantArray, EnumCount and VariantNames on enum source text.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "macros/enum_count.h"
#include "macros/enum_variant_array.h"
#include "macros/enum_variant_names.h"
#include "support.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;

// Both views point at string literals in the tables below, which live for the whole program, so a
// row owns no text and is cheap to copy.
struct Case {
    std::string_view source;
    std::string_view expected;  // Rust text, or "error: message"
};

// An error row is returned unchanged and so must match character for character, prefix included.
// Any other row goes through `normalize` first, so it is compared in that form and not as typed in
// the table.
std::string expected_of(std::string_view expected) {
    return expected.starts_with("error: ") ? std::string(expected) : normalize(expected);
}

// Variant attributes have no effect on this list: a disabled variant stays in it, and even the
// unknown `nonsense` raises no error. The discriminant `= 5` is dropped. Empty `()` and `{}` still
// make a variant non-unit, so `Green()` fails just as `Green(u8)` does.
TEST(VariantArray, Outputs) {
    // The last two rows fix the order of checks. The same bad `serialize_all = 1` gives the
    // enums-only error on a struct, so the kind of item is checked first; on an enum with
    // `Green(u8)` it gives the literal error, so the enum's attributes are read before variants
    // are checked for being unit.
    const Case cases[] = {
        {"enum Color { Red, Green, Blue }",
         "impl ::varic::VariantArray for Color { const VARIANTS: &'static [Self] = &[Color::Red, Color::Green, "
         "Color::Blue]; }"},
        {"enum Empty {}", "impl ::varic::VariantArray for Empty { const VARIANTS: &'static [Self] = &[]; }"},
        {"enum E { #[varic(disabled)] A, #[varic(nonsense)] B = 5 }",
         "impl ::varic::VariantArray for E { const VARIANTS: &'static [Self] = &[E::A, E::B]; }"},
        {"#[varic(crate = \"::my_lib::reexport\")] enum E { A }",
         "impl ::my_lib::reexport::VariantArray for E { const VARIANTS: &'static [Self] = &[E::A]; }"},
        {"pub enum MyEnum<'a, T: Clone, const N: usize> where T: Copy { Variant0 }",
         "impl<'a, T: Clone, const N: usize> ::varic::VariantArray for MyEnum<'a, T, N> where T: Copy { const "
         "VARIANTS: &'static [Self] = &[MyEnum::Variant0]; }"},
        {"enum Color { Red, Green(u8), Blue(u8, u8) }",
         "error: This macro only supports enums of strictly unit variants. Consider using it in conjunction "
         "with [`EnumDiscriminants`]"},
        {"enum Color { Red, Green() }",
         "error: This macro only supports enums of strictly unit variants. Consider using it in conjunction "
         "with [`EnumDiscriminants`]"},
        {"enum Color { Red, Green {} }",
         "error: This macro only supports enums of strictly unit variants. Consider using it in conjunction "
         "with [`EnumDiscriminants`]"},
        {"#[varic(serialize_all = 1)] enum Color { Green(u8) }", "error: expected string literal"},
        {"#[varic(serialize_all = 1)] struct S;", "error: This macro only supports enums."},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed source tells which row
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(generate(static_variants_array_inner, c.source), expected_of(c.expected)) << c.source;
}

// Unlike VariantArray, this macro accepts variants with fields and leaves disabled ones out: of
// `A`, disabled `B`, `C(u8)` and `D { x: u8 }`, three are counted. Bounds stay in the impl's
// parameter list but are dropped from the type's arguments, giving `MyEnum<'a, T>`.
TEST(EnumCount, Outputs) {
    const Case cases[] = {
        {"enum Week { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday }",
         "impl ::varic::EnumCount for Week { const COUNT: usize = 7usize; }"},
        {"enum E { A, #[varic(disabled)] B, C(u8), D { x: u8 } }",
         "impl ::varic::EnumCount for E { const COUNT: usize = 3usize; }"},
        {"enum E {}", "impl ::varic::EnumCount for E { const COUNT: usize = 0usize; }"},
        {"#[varic(crate = \"crate::rt\")] enum E { A }",
         "impl crate::rt::EnumCount for E { const COUNT: usize = 1usize; }"},
        {"enum MyEnum<'a, T: Clone> where T: Copy { A(&'a T), B }",
         "impl<'a, T: Clone> ::varic::EnumCount for MyEnum<'a, T> where T: Copy { const COUNT: usize = 2usize; }"},
        {"#[varic(bad)] struct S;", "error: This macro only supports enums."},
        // Variants are read before the enum's own attributes.
        {"#[varic(bad)] enum E { A, #[varic(disabled, disabled)] B }",
         "error: Found multiple occurrences of varic(disabled) | first one here"},
        {"#[varic(bad)] enum E { A }",
         "error: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`"},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(enum_count_inner, c.source), expected_of(c.expected)) << c.source;
}

// A `to_string` name wins even over a longer `serialize` one, so `t` beats `longer`. Without it
// the longest `serialize` is taken, `blue` over `b`, and failing that the identifier in the enum's
// case style. The prefix goes on names from attributes too. Disabled variants are listed and equal
// names are kept twice.
TEST(VariantNames, Outputs) {
    // The `Snake` row has two errors, and the one on the enum is reported: here the enum's own
    // attributes are read before the variants, the reverse of EnumCount.
    const Case cases[] = {
        {"#[varic(serialize_all = \"kebab-case\")] enum Color { Red, #[varic(serialize = \"b\", serialize = "
         "\"blue\")] Blue, RebeccaPurple, #[varic(disabled)] Yellow }",
         "impl ::varic::VariantNames for Color { const VARIANTS: &'static [&'static str] = &[\"red\", \"blue\", "
         "\"rebecca-purple\", \"yellow\"]; }"},
        {"#[varic(serialize_all = \"kebab-case\", prefix = \"/\")] enum Color { Red, #[varic(serialize = \"b\", "
         "serialize = \"blue\")] Blue, RebeccaPurple, #[varic(disabled)] Yellow }",
         "impl ::varic::VariantNames for Color { const VARIANTS: &'static [&'static str] = &[\"/red\", "
         "\"/blue\", \"/rebecca-purple\", \"/yellow\"]; }"},
        {"enum E { #[varic(serialize = \"longer\", to_string = \"t\")] A, #[varic(to_string = r\"raw\")] B }",
         "impl ::varic::VariantNames for E { const VARIANTS: &'static [&'static str] = &[\"t\", r\"raw\"]; }"},
        {"enum E {}", "impl ::varic::VariantNames for E { const VARIANTS: &'static [&'static str] = &[]; }"},
        {"enum E { A, #[varic(to_string = \"A\")] B }",
         "impl ::varic::VariantNames for E { const VARIANTS: &'static [&'static str] = &[\"A\", \"A\"]; }"},
        {"enum E<T> where T: Copy { A(T) }",
         "impl<T> ::varic::VariantNames for E<T> where T: Copy { const VARIANTS: &'static [&'static str] = "
         "&[\"A\"]; }"},
        {"enum E { A, B, #[varic(to_string = \"a\", to_string = \"b\")] C }",
         "error: Found multiple occurrences of varic(to_string) | first one here"},
        {"#[varic(serialize_all = \"Snake\")] enum E { #[varic(to_string = \"a\", to_string = \"b\")] C }",
         "error: Unexpected case style for serialize_all: `Snake`. Valid values are: `[\"camelCase\", "
         "\"PascalCase\", \"kebab-case\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"SCREAMING-KEBAB-CASE\", "
         "\"lowercase\", \"UPPERCASE\", \"title_case\", \"mixed_case\", \"Train-Case\"]`"},
        {"union U { a: u8 }", "error: This macro only supports enums."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(generate(enum_variant_names_inner, c.source), expected_of(c.expected)) << c.source;
}

// The literals of the output, at any depth, in order.
std::vector<TokenTree> literals_of(Tokens tokens) {
    std::vector<TokenTree> out;
    for (const TokenTree& t : tokens) {
        if (t.is_group()) {
            // The loop keeps the returned temporary vector alive, so its elements can be moved
            // out. Appending them at this point keeps them in the place their group has among its
            // neighbours.
            for (TokenTree& inner : literals_of(t.stream())) out.push_back(std::move(inner));
        } else if (t.is_literal()) {
            // `t` is a const reference into `tokens`, so this one is copied.
            out.push_back(t);
        }
    }
    return out;
}

// A name copied from an attribute is that literal, as written and at its
// span; a name made from the identifier or with the prefix is a new literal
// (no input literal behind it) at the chosen name's span.
TEST(VariantNames, LiteralsAndSpans) {
    struct Expected {
        // Compared with the literal as written, quotes and raw marker included, so `r"raw"` and
        // `"raw"` would differ.
        std::string_view text;
        std::string_view at;  // the source token whose span it carries
        bool copied;          // the input literal itself, written as it was
    };
    // In the second case the raw literal holds a backslash and an `n`. Adding the prefix makes an
    // ordinary literal, where the backslash has to be escaped, hence `"/t\\n"`.
    const struct {
        std::string_view source;
        std::vector<Expected> names;
    } cases[] = {
        {"#[varic(serialize_all = \"snake_case\")] enum E { OneTwo, #[varic(to_string = r\"t\\n\")] B, "
         "#[varic(serialize = \"s\", serialize = \"longest\")] C }",
         {{"\"one_two\"", "OneTwo", false}, {"r\"t\\n\"", "r\"t\\n\"", true}, {"\"longest\"", "\"longest\"", true}}},
        {"#[varic(serialize_all = \"snake_case\", prefix = \"/\")] enum E { OneTwo, "
         "#[varic(to_string = r\"t\\n\")] B }",
         {{"\"/one_two\"", "OneTwo", false}, {"\"/t\\\\n\"", "r\"t\\n\"", false}}},
    };
    for (const auto& c : cases) {
        const test::Source source(c.source);
        const Result<TokenStream> out = enum_variant_names_inner(source.parse());
        // A failed ASSERT leaves the whole test, so later cases are skipped, but `*out` is never
        // read from an error.
        ASSERT_TRUE(out) << c.source;
        const std::vector<TokenTree> literals = literals_of(*out);
        // The names are the only literals in the generated impl, so the count equals the number of
        // variants. It also keeps `c.names[i]` in range.
        ASSERT_EQ(literals.size(), c.names.size()) << c.source;
        for (std::size_t i = 0; i < literals.size(); ++i) {
            const Expected& want = c.names[i];
            EXPECT_EQ(literals[i].text(), want.text) << c.source;
            EXPECT_EQ(literals[i].span(), source.span_of(want.at)) << c.source << " " << want.text;
            // Text and span alone can't tell a copied literal from a new one given the same span;
            // the origin can, being the input token's span for a copy and the call site otherwise.
            EXPECT_EQ(literals[i].origin(), want.copied ? source.span_of(want.at) : Span::call_site())
                << c.source << " " << want.text;
        }
    }
}

// Every element names the enum and the variant with their own spans.
TEST(VariantArray, Spans) {
    // The parameter `<T>` and the discriminant `= 4` are there to show that neither reaches the
    // elements, which stay plain `Color::Red` paths.
    const test::Source source("enum Color<T> { Red, Green = 4 }");
    const Result<TokenStream> out = static_variants_array_inner(source.parse());
    ASSERT_TRUE(out);
    // `impl <T> ::varic::VariantArray for Color <T> { const VARIANTS : ... = & [ ... ] ; }`
    const Tokens body = out->back().stream();
    // The body ends with the list and a `;`, so the list is second from the end. Counting from the
    // front would meet the brackets of the type `[Self]` first.
    ASSERT_TRUE(body[body.size() - 2].is_group(Delimiter::Bracket));
    const Tokens elements = body[body.size() - 2].stream();
    // Color :: Red , Color :: Green
    ASSERT_EQ(elements.size(), 9u);
    // Each `::` is two tokens, so a path takes four and the comma one: 4 + 1 + 4 = 9. The second
    // path therefore starts at 5, and each variant sits three past its enum name, at 3 and 8.
    for (std::size_t at : {0u, 5u}) {
        ASSERT_TRUE(elements[at].is_ident("Color"));
        EXPECT_EQ(elements[at].span(), source.span_of("Color"));
    }
    ASSERT_TRUE(elements[3].is_ident("Red"));
    EXPECT_EQ(elements[3].span(), source.span_of("Red"));
    ASSERT_TRUE(elements[8].is_ident("Green"));
    EXPECT_EQ(elements[8].span(), source.span_of("Green"));
    // These are the four colons' halves and the comma at 4, which have no counterpart in the input
    // and so carry the call site's span.
    for (std::size_t at : {1u, 2u, 4u, 6u, 7u}) EXPECT_EQ(elements[at].span(), Span::call_site()) << at;
}

}  // namespace
}  // namespace varic
