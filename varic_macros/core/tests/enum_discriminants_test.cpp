// EnumDiscriminants on enum source text: the companion enum, both
// conversions, and the message and span of every error.
#include "macros/enum_discriminants.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support.h"

namespace varic {
namespace {

using test::At;
using test::generate;
using test::normalize;
using test::Source;

// The two conversions of an enum `name` without generics into `kind`.
std::string conversions(std::string_view name, std::string_view kind, std::string_view arms) {
    const std::string n(name), k(kind), a(arms);
    return "impl ::core::convert::From<" + n + "> for " + k + " { fn from(val: " + n + ") -> " + k + " { match val { " +
           a + " } } } impl<'_enum> ::core::convert::From<&'_enum " + n + "> for " + k + " { fn from(val: &'_enum " +
           n + ") -> " + k + " { match val { " + a + " } } }";
}

const std::string header = "#[doc = r\" Auto-generated discriminant enum variants\"] ";
const std::string fixed_derives = "#[derive(Clone, Copy, Debug, PartialEq, Eq,)] ";

constexpr std::string_view shape =
    "#[derive(EnumDiscriminants)] #[varic_discriminants(derive(Hash), name(ShapeKind), vis(pub(crate)), "
    "allow(dead_code))] #[repr(u8)] pub enum Shape { #[doc = \"A dot.\"] Point = 1, #[allow(dead_code)] "
    "#[varic(disabled)] #[varic_discriminants(doc(hidden))] Circle { r: f32 }, Square(f32) }";

TEST(EnumDiscriminants, WorkedExample) {
    EXPECT_EQ(generate(enum_discriminants_inner, shape),
              normalize(header +
                        "#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)] #[repr(u8)] #[allow(dead_code)] "
                        "pub(crate) enum ShapeKind { #[doc = \"A dot.\"] Point = 1, #[allow(dead_code)] "
                        "#[doc(hidden)] Circle, Square } " +
                        conversions("Shape", "ShapeKind",
                                    "Shape::Point => ShapeKind::Point, Shape::Circle { .. } => ShapeKind::Circle, "
                                    "Shape::Square(..) => ShapeKind::Square")));
}

TEST(EnumDiscriminants, WorkedExampleWithoutEnumAttribute) {
    EXPECT_EQ(generate(enum_discriminants_inner,
                       "#[repr(u8)] pub enum Shape { #[doc = \"A dot.\"] Point = 1, #[allow(dead_code)] "
                       "#[varic(disabled)] #[varic_discriminants(doc(hidden))] Circle { r: f32 }, Square(f32) }"),
              normalize(header + fixed_derives +
                        "#[repr(u8)] pub enum ShapeDiscriminants { #[doc = \"A dot.\"] Point = 1, "
                        "#[allow(dead_code)] #[doc(hidden)] Circle, Square } " +
                        conversions("Shape", "ShapeDiscriminants",
                                    "Shape::Point => ShapeDiscriminants::Point, Shape::Circle { .. } => "
                                    "ShapeDiscriminants::Circle, Shape::Square(..) => ShapeDiscriminants::Square")));
}

// Every identifier of `text` in `tokens`, at any depth, carries `span`.
void expect_all_at(Tokens tokens, std::string_view text, Span span, int& seen) {
    for (const TokenTree& t : tokens) {
        if (t.is_group())
            expect_all_at(t.stream(), text, span, seen);
        else if (t.is_ident(text)) {
            ++seen;
            EXPECT_EQ(t.span(), span) << text;
        }
    }
}

// Tokens copied from the input keep their spans; tokens the generator
// writes carry the call site.
TEST(EnumDiscriminants, Spans) {
    const Source source(shape);
    Result<TokenStream> out = enum_discriminants_inner(source.parse());
    ASSERT_TRUE(out.ok());
    const TokenStream& tokens = *out;
    // #[doc] #[derive] #[repr(u8)] #[allow(dead_code)] pub (crate) enum ShapeKind { ... } impl ...
    ASSERT_GE(tokens.size(), 14u);
    EXPECT_EQ(tokens[4].span(), Span::call_site());
    EXPECT_EQ(tokens[5].stream()[1].stream()[0].span(), source.span_of("u8"));
    EXPECT_EQ(tokens[6].span(), Span::call_site());
    EXPECT_EQ(tokens[7].stream()[0].span(), source.span_of("allow", 0));
    EXPECT_EQ(tokens[8].span(), source.span_of("pub", 0));  // from `vis(...)`, not the enum's own `pub`
    EXPECT_EQ(tokens[11].span(), source.span_of("ShapeKind"));

    const Tokens body = tokens[12].stream();
    // #[doc = "A dot."] Point = 1 , #[allow(dead_code)] #[doc(hidden)] Circle , Square
    ASSERT_EQ(body.size(), 13u);
    EXPECT_EQ(body[0].span(), source.span_of("#", 3));  // copied whole
    EXPECT_EQ(body[1].span(), source.group_of('[', 3));
    EXPECT_EQ(body[2].span(), source.span_of("Point"));
    EXPECT_EQ(body[3].span(), Span::call_site());  // a new `=`
    EXPECT_EQ(body[4].span(), source.span_of("1"));
    EXPECT_EQ(body[6].span(), source.span_of("#", 4));
    EXPECT_EQ(body[8].span(), Span::call_site());  // unwrapped: new `#` and brackets
    EXPECT_EQ(body[9].span(), Span::call_site());
    EXPECT_EQ(body[9].stream()[0].span(), source.span_of("doc", 1));
    EXPECT_EQ(body[10].span(), source.span_of("Circle"));

    // The arms name the enum and the discriminant enum with their spans.
    const Tokens impls = Tokens(tokens).subspan(13);
    int shapes = 0, kinds = 0;
    expect_all_at(impls, "Shape", source.span_of("Shape"), shapes);
    expect_all_at(impls, "ShapeKind", source.span_of("ShapeKind"), kinds);
    EXPECT_EQ(shapes, 10);
    EXPECT_EQ(kinds, 10);
}

struct Case {
    std::string_view source;
    std::string expected;
};

TEST(EnumDiscriminants, Outputs) {
    const Case cases[] = {
        // The enum's own attributes stay behind; only `repr` travels.
        {"/// Docs.\n#[non_exhaustive] #[derive(Debug, Hash)] #[repr(C, u8)] enum E { A }",
         header + fixed_derives + "#[repr(C, u8)] enum EDiscriminants { A } " +
             conversions("E", "EDiscriminants", "E::A => EDiscriminants::A")},
        // The last list-form `repr` counts.
        {"#[repr(u8)] #[repr(C)] #[repr = \"x\"] enum E { A }",
         header + fixed_derives + "#[repr(C)] enum EDiscriminants { A } " +
             conversions("E", "EDiscriminants", "E::A => EDiscriminants::A")},
        // Extra derives as written, in order, paths included; pass-through
        // items in order; `vis()` makes it private.
        {"#[varic_discriminants(derive(Hash, ::core::cmp::PartialOrd), serde(rename_all = \"x\"), derive(Ord))] "
         "#[varic_discriminants(vis(), doc(hidden))] pub enum E { A }",
         header +
             "#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash, ::core::cmp::PartialOrd, Ord)] "
             "#[serde(rename_all = \"x\")] #[doc(hidden)] enum EDiscriminants { A } " +
             conversions("E", "EDiscriminants", "E::A => EDiscriminants::A")},
        // Which variant attributes are copied, which are unwrapped and which
        // are dropped; bracket and brace lists unwrap like parentheses.
        {"enum E { /// Line.\n#[doc(hidden)] #[cfg(all())] #[allow(unused)] #[deny(warnings)] #[deprecated] "
         "#[serde(default)] #[varic(disabled)] #[::doc = \"x\"] #[a::doc] #[varic_discriminants(serde(default))] "
         "#[varic_discriminants[doc(hidden)]] #[varic_discriminants{a, b}] A }",
         header + fixed_derives +
             "enum EDiscriminants { #[doc = \" Line.\"] #[doc(hidden)] #[cfg(all())] #[allow(unused)] "
             "#[deny(warnings)] #[serde(default)] #[doc(hidden)] #[a, b] A } " +
             conversions("E", "EDiscriminants", "E::A => EDiscriminants::A")},
        // Shapes of variants; empty field lists count; fields go.
        {"enum E { A(), B {}, C(u8, u16), D { x: u8 }, F = 7, G = 1 << 4 }",
         header + fixed_derives + "enum EDiscriminants { A, B, C, D, F = 7, G = 1 << 4 } " +
             conversions("E", "EDiscriminants",
                         "E::A(..) => EDiscriminants::A, E::B { .. } => EDiscriminants::B, E::C(..) => "
                         "EDiscriminants::C, E::D { .. } => EDiscriminants::D, E::F => EDiscriminants::F, E::G => "
                         "EDiscriminants::G")},
        // Raw variant names are copied as they are.
        {"enum E { r#type(u8), r#Plain }",
         header + fixed_derives + "enum EDiscriminants { r#type, r#Plain } " +
             conversions("E", "EDiscriminants",
                         "E::r#type(..) => EDiscriminants::r#type, E::r#Plain => EDiscriminants::r#Plain")},
        // A raw enum name works once `name(...)` supplies the name.
        {"#[varic_discriminants(name(Kind))] enum r#Shape { A }",
         header + fixed_derives + "enum Kind { A } " + conversions("r#Shape", "Kind", "r#Shape::A => Kind::A")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(generate(enum_discriminants_inner, c.source), normalize(c.expected)) << c.source;
}

TEST(EnumDiscriminants, Generics) {
    EXPECT_EQ(generate(enum_discriminants_inner, "pub enum Wrap<T: Clone> where T: Copy { A(T), B }"),
              normalize(header + fixed_derives +
                        "pub enum WrapDiscriminants { A, B } "
                        "impl<T: Clone> ::core::convert::From<Wrap<T>> for WrapDiscriminants where T: Copy { fn "
                        "from(val: Wrap<T>) -> WrapDiscriminants { match val { Wrap::A(..) => "
                        "WrapDiscriminants::A, Wrap::B => WrapDiscriminants::B } } } "
                        "impl<'_enum, T: Clone> ::core::convert::From<&'_enum Wrap<T>> for WrapDiscriminants "
                        "where T: Copy { fn from(val: &'_enum Wrap<T>) -> WrapDiscriminants { match val { "
                        "Wrap::A(..) => WrapDiscriminants::A, Wrap::B => WrapDiscriminants::B } } }"));
    // `'_enum` goes after the enum's lifetimes, before its other parameters.
    EXPECT_EQ(generate(enum_discriminants_inner, "enum R<'a, T, const N: usize> { A(&'a [T; N]) }"),
              normalize(header + fixed_derives +
                        "enum RDiscriminants { A } "
                        "impl<'a, T, const N: usize> ::core::convert::From<R<'a, T, N>> for RDiscriminants { fn "
                        "from(val: R<'a, T, N>) -> RDiscriminants { match val { R::A(..) => RDiscriminants::A } } "
                        "} impl<'a, '_enum, T, const N: usize> ::core::convert::From<&'_enum R<'a, T, N>> for "
                        "RDiscriminants { fn from(val: &'_enum R<'a, T, N>) -> RDiscriminants { match val { "
                        "R::A(..) => RDiscriminants::A } } }"));
}

// An empty match over a reference does not compile, so the by-reference
// conversion matches on the place; the rest is as for any enum.
TEST(EnumDiscriminants, EmptyEnum) {
    EXPECT_EQ(generate(enum_discriminants_inner, "enum Never {}"),
              normalize(header + fixed_derives +
                        "enum NeverDiscriminants {} impl ::core::convert::From<Never> for NeverDiscriminants { fn "
                        "from(val: Never) -> NeverDiscriminants { match val {} } } impl<'_enum> "
                        "::core::convert::From<&'_enum Never> for NeverDiscriminants { fn from(val: &'_enum "
                        "Never) -> NeverDiscriminants { match *val {} } }"));
}

constexpr std::string_view passthrough_message =
    "expected a pass-through attribute, e.g. #[varic_discriminants(serde(rename = \"var0\"))]";

TEST(EnumDiscriminants, Errors) {
    const test::ErrorCase cases[] = {
        // The enum check comes before any attribute is read.
        {"#[varic_discriminants(name(type))] struct S;", "This macro only supports enums.", ""},
        {"union U { a: u8 }", "This macro only supports enums.", ""},
        // Enum-level errors come before the name is formed and before any
        // variant is read.
        {"#[varic_discriminants(name(type))] enum E { #[varic_discriminants()] A }",
         "expected identifier, found keyword `type`", "type"},
        {"#[varic_discriminants(serde)] enum r#E { A }", "unexpected end of input, expected parentheses",
         At::close('(')},
        {"#[varic(nonsense)] enum E { A }",
         "expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`", "nonsense"},
        // A raw enum name without `name(...)`, at the name; before variants.
        {"enum r#Shape { #[varic_discriminants()] A }",
         "cannot form the discriminant enum's name from the raw identifier `r#Shape`; name it with "
         "`#[varic_discriminants(name(...))]`",
         "r#Shape"},
        // Variant-level pass-through attributes, first failing one wins.
        {"enum E { A, #[varic_discriminants] B }",
         "expected attribute arguments in parentheses: `varic_discriminants(...)`", "varic_discriminants"},
        {"enum E { #[varic_discriminants = \"x\"] A }", "expected `(`", "="},
        {"enum E { #[doc(hidden)] #[varic_discriminants()] A }", passthrough_message, At::group('(', 1)},
        {"enum E { #[varic_discriminants{}] A, #[varic_discriminants] B }", passthrough_message, At::group('{', 1)},
        // Dropped or copied attributes are never inspected.
        {"enum E { #[varic(disabled, disabled)] #[doc] A, #[varic_discriminants()] B }", passthrough_message,
         At::group('(', 1)},
    };
    test::expect_errors(enum_discriminants_inner, cases);
}

TEST(EnumDiscriminants, DuplicateItems) {
    const test::ErrorCase cases[] = {{"#[varic_discriminants(vis(pub), name(A), vis(pub))] enum E { X }",
                                      "Found multiple occurrences of varic(vis)",
                                      {"vis", 1},
                                      {},
                                      {{"first one here", "vis"}}}};
    test::expect_errors(enum_discriminants_inner, cases);
}

}  // namespace
}  // namespace varic
