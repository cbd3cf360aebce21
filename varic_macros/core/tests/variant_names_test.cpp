// VariantNames on enum source text: each variant's preferred name, the
// errors in their order, and the literals and spans of the names.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "macros/enum_variant_names.h"
#include "support.h"

namespace varic {
namespace {

TEST(VariantNames, Outputs) {
    const test::OutputCase cases[] = {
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
    test::expect_outputs(enum_variant_names_inner, cases);
}

// A name copied from an attribute is that literal, as written and at its
// span; a name made from the identifier or with the prefix is a new literal
// (no input literal behind it) at the chosen name's span.
TEST(VariantNames, LiteralsAndSpans) {
    struct Expected {
        std::string_view text;
        std::string_view at;  // the source token whose span it carries
        bool copied;          // the input literal itself, written as it was
    };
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
        ASSERT_TRUE(out) << c.source;
        const std::vector<TokenTree> literals = test::literals_of(*out);
        ASSERT_EQ(literals.size(), c.names.size()) << c.source;
        for (std::size_t i = 0; i < literals.size(); ++i) {
            const Expected& want = c.names[i];
            EXPECT_EQ(literals[i].text(), want.text) << c.source;
            EXPECT_EQ(literals[i].span(), source.span_of(want.at)) << c.source << " " << want.text;
            EXPECT_EQ(literals[i].origin(), want.copied ? source.span_of(want.at) : Span::call_site())
                << c.source << " " << want.text;
        }
    }
}

}  // namespace
}  // namespace varic
