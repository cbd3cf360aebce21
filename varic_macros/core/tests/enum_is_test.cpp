// EnumIs on enum source text: one `is_...` method per enabled variant, the
// variants it leaves out, its spans and its errors.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "macros/enum_is.h"
#include "support.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;
using test::Source;

std::string expand(std::string_view source) { return generate(enum_is_inner, source); }

// The method that `expand` writes for `Enum::Variant` under the name `is_name`.
std::string method(std::string_view enum_name, std::string_view variant, std::string_view is_name) {
    const std::string path = std::string(enum_name) + "::" + std::string(variant);
    return "#[must_use] #[inline] #[doc = \"Returns [true] if the enum is [" + path +
           "] otherwise [false]\"] pub const fn " + std::string(is_name) + "(&self) -> bool { match self { &" + path +
           " { .. } => true, _ => false } }";
}

TEST(EnumIs, WorkedExample) {
    EXPECT_EQ(expand("pub enum Shape<T> { Circle(T), Square { side: T }, Empty, #[varic(disabled)] Hidden }"),
              normalize(R"(
        impl<T> Shape<T> {
            #[must_use] #[inline] #[doc = "Returns [true] if the enum is [Shape::Circle] otherwise [false]"]
            pub const fn is_circle(&self) -> bool { match self { &Shape::Circle { .. } => true, _ => false } }
            #[must_use] #[inline] #[doc = "Returns [true] if the enum is [Shape::Square] otherwise [false]"]
            pub const fn is_square(&self) -> bool { match self { &Shape::Square { .. } => true, _ => false } }
            #[must_use] #[inline] #[doc = "Returns [true] if the enum is [Shape::Empty] otherwise [false]"]
            pub const fn is_empty(&self) -> bool { match self { &Shape::Empty { .. } => true, _ => false } }
        }
    )"));
}

TEST(EnumIs, VariantsLeftOutAndNames) {
    struct Case {
        std::string_view source;
        std::string expected;
    };
    const Case cases[] = {
        {"enum E {}", "impl E { }"},
        {"enum E { #[varic(disabled)] A, #[varic(disabled)] B(u8) }", "impl E { }"},
        {"enum E<'a, T> where T: 'a { #[varic(nonsense)] A(&'a T), #[varic(to_string = 1)] B }",
         "impl<'a, T> E<'a, T> where T: 'a { }"},
        // A repeated once-only item loses only its own variant's method.
        {"enum E { A, #[varic(message = \"a\", message = \"b\")] B, C }",
         "impl E { " + method("E", "A", "is_a") + " " + method("E", "C", "is_c") + " }"},
        // Disabled whatever its fields; another item does not bring it back.
        {"enum E { #[varic(disabled)] A(u8, u16), #[varic(disabled, to_string = \"b\")] B { x: u8 }, C }",
         "impl E { " + method("E", "C", "is_c") + " }"},
        // Methods are `pub` on a private enum as on a restricted one.
        {"pub(crate) enum E { A }", "impl E { " + method("E", "A", "is_a") + " }"},
        {"enum Pair<'a, T: Clone, const N: usize> where T: Copy { One(&'a [T; N]) }",
         "impl<'a, T: Clone, const N: usize> Pair<'a, T, N> where T: Copy { " + method("Pair", "One", "is_one") + " }"},
        {"enum Color { DarkBlue, Rgb2, r#type, XMLServer_v2, Version2Beta, IPv4, TCP2IP }",
         "impl Color { " + method("Color", "DarkBlue", "is_dark_blue") + " " + method("Color", "Rgb2", "is_rgb_2") +
             " " + method("Color", "r#type", "is_r_type") + " " + method("Color", "XMLServer_v2", "is_xml_server_v_2") +
             " " + method("Color", "Version2Beta", "is_version_2_beta") + " " + method("Color", "IPv4", "is_i_pv_4") +
             " " + method("Color", "TCP2IP", "is_tcp_2ip") + " }"},
        // A variant without a letter or digit still names a method.
        {"enum E { __ }", "impl E { " + method("E", "__", "is_") + " }"},
        // The enum's own items are neither read nor checked.
        {"#[varic(serialize_all = \"Snake\", bogus)] enum E { A }", "impl E { " + method("E", "A", "is_a") + " }"},
        {"struct S { a: u8 }", "error: This macro only supports enums."},
        {"union U { a: u8 }", "error: This macro only supports enums."},
        {"enum E { FooBar, Foo_Bar }",
         "error: `EnumIs`: variants `FooBar` and `Foo_Bar` both give the method name `is_foo_bar`"},
        // Only variants that get a method can clash.
        {"enum E { FooBar, #[varic(disabled)] Foo_Bar, #[varic(bad)] Foo__Bar }",
         "impl E { " + method("E", "FooBar", "is_foo_bar") + " }"},
    };
    for (const Case& c : cases) EXPECT_EQ(expand(c.source), test::expected_output(c.expected)) << c.source;
}

TEST(EnumIs, Spans) {
    const Source source("enum Shape { Circle, Square }");
    const TokenStream out = enum_is_inner(source.parse()).value();
    const Tokens body = out.back().stream();
    // `#[must_use] #[inline] #[doc = ...] pub const fn is_circle (&self) -> bool { match self { & Shape :: Circle ...`
    ASSERT_TRUE(body[9].is_ident("is_circle"));
    EXPECT_EQ(body[9].span(), Span::call_site());
    const Tokens match_body = body[14].stream()[2].stream();
    ASSERT_TRUE(match_body[1].is_ident("Shape"));
    EXPECT_EQ(match_body[1].span(), source.span_of("Shape"));
    ASSERT_TRUE(match_body[4].is_ident("Circle"));
    EXPECT_EQ(match_body[4].span(), source.span_of("Circle"));
    EXPECT_EQ(out[1].span(), source.span_of("Shape"));  // `impl Shape { ... }`
}

TEST(EnumIs, ErrorSpans) {
    const test::ErrorCase cases[] = {
        {"struct S;", "This macro only supports enums.", ""},
        // A clash is reported at the variant that brings the second method.
        {"enum E { AB, #[varic(to_string = \"x\")] Ab }",
         "`EnumIs`: variants `AB` and `Ab` both give the method name `is_ab`", "Ab"},
    };
    test::expect_errors(enum_is_inner, cases);
}

}  // namespace
}  // namespace varic
