// EnumTryAs on enum source text: three accessors per enabled tuple variant,
// the variants it leaves out, its spans and its errors.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "macros/enum_try_as.h"
#include "support.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;
using test::Source;

// The unnamed namespace keeps this helper local to its file, so it can share its name with helpers
// in other test files.
std::string expand(std::string_view source) { return generate(enum_try_as_inner, source); }

// The three accessors of `path` (say `E::A`) named after `snake`, with the
// field types `by_value`, `by_ref`, `by_mut` and the bindings `bindings`.
std::string accessors(std::string_view path, std::string_view snake, std::string_view by_value, std::string_view by_ref,
                      std::string_view by_mut, std::string_view bindings) {
    // One arm serves all three accessors. Matching on `self`, `&self` or `&mut self` makes Rust
    // bind the fields by value, by reference or by mutable reference, so only the return types
    // differ. With a single binding, `(x)` is just a parenthesised value and not a one-element
    // tuple.
    const std::string arm = "match self { " + std::string(path) + "(" + std::string(bindings) + ") => Some((" +
                            std::string(bindings) + ")), _ => None }";
    // The caller spells out the converted name, so a wrong conversion in the macro shows up as a
    // mismatch instead of being repeated here.
    const std::string name = "try_as_" + std::string(snake);
    // Only the `_ref` accessor is `const`. The methods are `pub` whatever the enum's own
    // visibility, unlike those of `EnumTable`, which copy it. The text isn't normalised yet, so
    // callers must lex it before comparing.
    return "#[must_use] #[inline] pub fn " + name + "(self) -> ::core::option::Option<(" + std::string(by_value) +
           ")> { " + arm + " } #[must_use] #[inline] pub const fn " + name + "_ref(&self) -> ::core::option::Option<(" +
           std::string(by_ref) + ")> { " + arm + " } #[must_use] #[inline] pub fn " + name +
           "_mut(&mut self) -> ::core::option::Option<(" + std::string(by_mut) + ")> { " + arm + " }";
}

// `Empty()` counts as a tuple variant and returns `Option<()>`, whereas `Unit` and the struct
// variant `Rect` get nothing. `Broken` repeats an item that may occur once; that drops its methods
// without failing the macro. The enum's generics appear on the impl but not in the patterns, which
// use plain `Shape::`.
TEST(EnumTryAs, WorkedExample) {
    // The bindings are told apart by length: field number n is bound to n times `x`, so `Point3`
    // uses `x`, `xx` and `xxx`. The doc attribute on the field of `BigInt` must not reach the
    // return type.
    EXPECT_EQ(expand("enum Shape<T> { Empty(), Circle(f64), Point3(T, T, T), BigInt(#[doc = \" digits\"] Vec<u8>), "
                     "Unit, Rect { w: f64, h: f64 }, #[varic(disabled)] Hidden(u8), "
                     "#[varic(message = \"a\", message = \"b\")] Broken(u8) }"),
              normalize(R"(
        impl<T> Shape<T> {
            #[must_use] #[inline] pub fn try_as_empty(self) -> ::core::option::Option<()> { match self { Shape::Empty() => Some(()), _ => None } }
            #[must_use] #[inline] pub const fn try_as_empty_ref(&self) -> ::core::option::Option<()> { match self { Shape::Empty() => Some(()), _ => None } }
            #[must_use] #[inline] pub fn try_as_empty_mut(&mut self) -> ::core::option::Option<()> { match self { Shape::Empty() => Some(()), _ => None } }
            #[must_use] #[inline] pub fn try_as_circle(self) -> ::core::option::Option<(f64)> { match self { Shape::Circle(x) => Some((x)), _ => None } }
            #[must_use] #[inline] pub const fn try_as_circle_ref(&self) -> ::core::option::Option<(&f64)> { match self { Shape::Circle(x) => Some((x)), _ => None } }
            #[must_use] #[inline] pub fn try_as_circle_mut(&mut self) -> ::core::option::Option<(&mut f64)> { match self { Shape::Circle(x) => Some((x)), _ => None } }
            #[must_use] #[inline] pub fn try_as_point_3(self) -> ::core::option::Option<(T, T, T)> { match self { Shape::Point3(x, xx, xxx) => Some((x, xx, xxx)), _ => None } }
            #[must_use] #[inline] pub const fn try_as_point_3_ref(&self) -> ::core::option::Option<(&T, &T, &T)> { match self { Shape::Point3(x, xx, xxx) => Some((x, xx, xxx)), _ => None } }
            #[must_use] #[inline] pub fn try_as_point_3_mut(&mut self) -> ::core::option::Option<(&mut T, &mut T, &mut T)> { match self { Shape::Point3(x, xx, xxx) => Some((x, xx, xxx)), _ => None } }
            #[must_use] #[inline] pub fn try_as_big_int(self) -> ::core::option::Option<(Vec<u8>)> { match self { Shape::BigInt(x) => Some((x)), _ => None } }
            #[must_use] #[inline] pub const fn try_as_big_int_ref(&self) -> ::core::option::Option<(&Vec<u8>)> { match self { Shape::BigInt(x) => Some((x)), _ => None } }
            #[must_use] #[inline] pub fn try_as_big_int_mut(&mut self) -> ::core::option::Option<(&mut Vec<u8>)> { match self { Shape::BigInt(x) => Some((x)), _ => None } }
        }
    )"));
}

// An impl block is produced even when no variant qualifies, and it still carries the generics and
// the `where` clause. Lifetimes are accepted here, while `EnumTable` and `FromRepr` reject them.
TEST(EnumTryAs, VariantsLeftOutAndShapes) {
    struct Case {
        std::string_view source;
        // Owns its text because most rows assemble it from `accessors`, whose result is a
        // temporary that a view would outlive.
        std::string expected;
    };
    // A reference is put in front of the field type as it stands, so `&'a [T; N]` becomes `&&'a
    // [T; N]` in the `_ref` accessor. Clashes are looked for among all three names of a variant:
    // `Foo` gives `try_as_foo` plus `_ref`, and `FooRef` gives `try_as_foo_ref` directly. `AB` and
    // `Ab` already clash on the base name, since both convert to `ab`.
    const Case cases[] = {
        {"enum E {}", "impl E { }"},
        {"enum E { A, B { x: u8 }, C {} }", "impl E { }"},
        {"enum E<'a, T> where T: 'a { #[varic(bogus)] A(&'a T), #[varic(disabled)] B(T) }",
         "impl<'a, T> E<'a, T> where T: 'a { }"},
        // The fifth field is bound as `xxxxx`; a field's attributes and
        // visibility stay out of the types.
        {"enum E { Five(u8, #[doc = \" two\"] u16, pub u32, pub(crate) u64, /// five\n i8) }",
         "impl E { " +
             accessors("E::Five", "five", "u8, u16, u32, u64, i8", "&u8, &u16, &u32, &u64, &i8",
                       "&mut u8, &mut u16, &mut u32, &mut u64, &mut i8", "x, xx, xxx, xxxx, xxxxx") +
             " }"},
        // The impl carries every kind of parameter; field types stay as written.
        {"pub enum Pair<'a, T: Clone, const N: usize> where T: Copy { Slice(&'a [T; N], Option<T>) }",
         "impl<'a, T: Clone, const N: usize> Pair<'a, T, N> where T: Copy { " +
             accessors("Pair::Slice", "slice", "&'a [T; N], Option<T>", "&&'a [T; N], &Option<T>",
                       "&mut &'a [T; N], &mut Option<T>", "x, xx") +
             " }"},
        {"enum E { r#type(u8), XMLServer_v2(u8) }",
         "impl E { " + accessors("E::r#type", "r_type", "u8", "&u8", "&mut u8", "x") + " " +
             accessors("E::XMLServer_v2", "xml_server_v_2", "u8", "&u8", "&mut u8", "x") + " }"},
        // A repeated once-only item loses only its own variant's methods.
        {"enum E { A(u8), #[varic(to_string = \"a\", to_string = \"b\")] B(u8), C(u8) }",
         "impl E { " + accessors("E::A", "a", "u8", "&u8", "&mut u8", "x") + " " +
             accessors("E::C", "c", "u8", "&u8", "&mut u8", "x") + " }"},
        // The enum's own items are neither read nor checked.
        {"#[varic(serialize_all = \"Snake\")] enum E { A(u8) }",
         "impl E { " + accessors("E::A", "a", "u8", "&u8", "&mut u8", "x") + " }"},
        {"struct S(u8);", "error: This macro only supports enums."},
        {"enum E { AB(u8), Ab(u16) }",
         "error: `EnumTryAs`: variants `AB` and `Ab` both give the method name `try_as_ab`"},
        // `Foo`'s borrowing accessor and `FooRef`'s by-value one share a name.
        {"enum E { Foo(u8), FooRef(u8) }",
         "error: `EnumTryAs`: variants `Foo` and `FooRef` both give the method name `try_as_foo_ref`"},
        // Only variants that get methods can clash.
        {"enum E { Foo(u8), FooRef, #[varic(disabled)] FooMut(u8) }",
         "impl E { " + accessors("E::Foo", "foo", "u8", "&u8", "&mut u8", "x") + " }"},
    };
    // The rows mix Rust text with `error: ` lines, so the expected side goes through
    // `expected_output`, where the worked example, being Rust text only, uses `normalize`.
    for (const Case& c : cases) EXPECT_EQ(expand(c.source), test::expected_output(c.expected)) << c.source;
}

TEST(EnumTryAs, Spans) {
    const Source source("enum Shape { Circle(f64) }");
    const TokenStream out = enum_try_as_inner(source.parse()).value();
    // The impl's brace group is the last tree of the output, so taking it from the back doesn't
    // depend on how many tokens the impl header has.
    const Tokens body = out.back().stream();
    // `#[must_use] #[inline] pub fn try_as_circle (self) -> ::core::option::Option < (f64) > { match self { ...`
    ASSERT_GT(body.size(), 22u);
    // The two attributes take indices 0 to 3, `pub` and `fn` 4 and 5, and the name 6. After
    // `(self)` at 7 every punctuation character is a tree of its own, so `->` fills 8 and 9, each
    // `::` fills two places, `Option` is 18, `<` is 19 and the type group is 20.
    ASSERT_TRUE(body[6].is_ident("try_as_circle"));
    // The method name is built from the converted text and matches no source token, so it carries
    // the call site.
    EXPECT_EQ(body[6].span(), Span::call_site());
    const Tokens return_type = body[20].stream();
    ASSERT_TRUE(return_type[0].is_ident("f64"));
    EXPECT_EQ(return_type[0].span(), source.span_of("f64"));
    // Index 22 is the method body, which holds `match`, `self` and the brace group with the arms.
    // In that group `Shape` is 0, the two colons are 1 and 2, `Circle` is 3 and the parenthesised
    // binding is 4.
    const Tokens arm = body[22].stream()[2].stream();
    ASSERT_TRUE(arm[0].is_ident("Shape"));
    EXPECT_EQ(arm[0].span(), source.span_of("Shape"));
    ASSERT_TRUE(arm[3].is_ident("Circle"));
    EXPECT_EQ(arm[3].span(), source.span_of("Circle"));
    // The binding is made up by the macro, so it has the call site, while the path before it keeps
    // the spans of the enum and the variant.
    ASSERT_TRUE(arm[4].stream()[0].is_ident("x"));
    EXPECT_EQ(arm[4].stream()[0].span(), Span::call_site());
}

TEST(EnumTryAs, ErrorSpans) {
    // The error points at the name `FooRef` itself and not at the `#` of the doc comment before
    // it, which is where `EnumTable` reports a non-unit variant.
    const test::ErrorCase cases[] = {
        {"union U { a: u8 }", "This macro only supports enums.", ""},
        // A clash is reported at the variant that brings the second method.
        {"enum E { Foo(u8), /// doc\n FooRef(u8) }",
         "`EnumTryAs`: variants `Foo` and `FooRef` both give the method name `try_as_foo_ref`", "FooRef"},
    };
    test::expect_errors(enum_try_as_inner, cases);
}

}  // namespace
}  // namespace varic
