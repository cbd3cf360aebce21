// VariantArray on enum source text: the variants listed, the errors in
// their order, and the spans of the elements.
#include <gtest/gtest.h>

#include <string_view>

#include "macros/enum_variant_array.h"
#include "support.h"

namespace varic {
namespace {

// Variants are listed whatever their attributes: neither `disabled` nor an unknown name has an
// effect. A variant is refused for its shape and not for its number of fields, so `Green()` and
// `Green {}` fail like `Green(u8)`. The last two rows fix the order of the checks: first that the
// item is an enum, then the enum's own attributes, then the shape of the variants.
TEST(VariantArray, Outputs) {
    const test::OutputCase cases[] = {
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
    test::expect_outputs(static_variants_array_inner, cases);
}

// Every element names the enum and the variant with their own spans.
TEST(VariantArray, Spans) {
    // The generics and the discriminant are there to show that neither gets into the elements,
    // which must read `Color::Red` and `Color::Green`.
    const test::Source source("enum Color<T> { Red, Green = 4 }");
    const Result<TokenStream> out = static_variants_array_inner(source.parse());
    ASSERT_TRUE(out);
    // `impl <T> ::varic::VariantArray for Color <T> { const VARIANTS : ... = & [ ... ] ; }`
    const Tokens body = out->back().stream();
    // The body ends with a semicolon, so the array is the last token but one. Its kind is asserted
    // before its contents are read.
    ASSERT_TRUE(body[body.size() - 2].is_group(Delimiter::Bracket));
    const Tokens elements = body[body.size() - 2].stream();
    // Color :: Red , Color :: Green
    ASSERT_EQ(elements.size(), 9u);
    // The `::` counts as two tokens, so the elements lie as Color 0, colons 1 and 2, Red 3, comma
    // 4, Color 5, colons 6 and 7, Green 8.
    for (std::size_t at : {0u, 5u}) {
        ASSERT_TRUE(elements[at].is_ident("Color"));
        EXPECT_EQ(elements[at].span(), source.span_of("Color"));
    }
    ASSERT_TRUE(elements[3].is_ident("Red"));
    EXPECT_EQ(elements[3].span(), source.span_of("Red"));
    ASSERT_TRUE(elements[8].is_ident("Green"));
    EXPECT_EQ(elements[8].span(), source.span_of("Green"));
    // The punctuation comes from the generator and has no counterpart in the source, so it carries
    // the call site's span. A Source numbers its tokens from 2, which keeps that span apart from
    // those of its tokens.
    for (std::size_t at : {1u, 2u, 4u, 6u, 7u}) EXPECT_EQ(elements[at].span(), Span::call_site()) << at;
}

}  // namespace
}  // namespace varic
