// VariantArray, EnumCount and VariantNames on enum source text.
#include <gtest/gtest.h>

#include "macros/enum_count.h"
#include "macros/enum_variant_array.h"
#include "macros/enum_variant_names.h"
#include "support.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;

struct Case {
    std::string_view source;
    std::string_view expected;  // Rust text, or "error: message"
};

std::string expected_of(std::string_view expected) {
    return expected.starts_with("error: ") ? std::string(expected) : normalize(expected);
}

TEST(VariantArray, Outputs) {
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
    for (const Case& c : cases) EXPECT_EQ(generate(static_variants_array_inner, c.source), expected_of(c.expected)) << c.source;
}

TEST(EnumCount, Outputs) {
    const Case cases[] = {
        {"enum Week { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday }",
         "impl ::varic::EnumCount for Week { const COUNT: usize = 7usize; }"},
        {"enum E { A, #[varic(disabled)] B, C(u8), D { x: u8 } }",
         "impl ::varic::EnumCount for E { const COUNT: usize = 3usize; }"},
        {"enum E {}", "impl ::varic::EnumCount for E { const COUNT: usize = 0usize; }"},
        {"#[varic(crate = \"crate::rt\")] enum E { A }", "impl crate::rt::EnumCount for E { const COUNT: usize = 1usize; }"},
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

TEST(VariantNames, Outputs) {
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

}  // namespace
}  // namespace varic
