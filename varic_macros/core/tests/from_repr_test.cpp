// FromRepr on enum source text: the raw type, the constant chain, `const`,
// and the errors in their order.
#include "macros/from_repr.h"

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

// Each generated constant needs this attribute, because its name starts with the variant's name as
// written: `Low_DISCRIMINANT` is not upper case. The trailing space keeps the pieces apart when
// they are joined.
const std::string lint = "#[allow(non_upper_case_globals)] ";
const std::string doc = "#[doc = \"Try to create [Self] from the raw representation\"] ";
// This has to be the last arm, since it catches every value no guard has accepted. That includes
// the discriminants of disabled variants.
const std::string none_arm = "_ => ::core::option::Option::None";

// The impl for a unit-only enum `name` without generics: `const fn`, the
// raw type `repr`, and the given constants and arms.
std::string unit_impl(std::string_view name, std::string_view repr, std::string_view constants, std::string_view arms) {
    // Copied into strings because a `std::string_view` can't be joined to a `std::string` with
    // `+`.
    const std::string n(name), r(repr);
    // No visibility is written, so this fits private enums only; tests with `pub` or `pub(crate)`
    // spell the impl out. The raw type appears here just as the parameter type, and `constants`
    // must already name the same type.
    return "#[allow(clippy::use_self)] impl " + n + " { " + doc + "const fn from_repr(discriminant: " + r +
           ") -> Option<" + n + "> { " + std::string(constants) + " match discriminant { " + std::string(arms) +
           " } } }";
}

// `Hidden` has a constant but no arm. The values are 1, 2, 3 and 4, so `from_repr(3)` gives `None`
// and `from_repr(4)` gives `High`. Without a constant for `Hidden`, `High` would come out as 3 and
// no longer agree with the enum's real discriminant.
TEST(FromRepr, WorkedExample) {
    EXPECT_EQ(
        generate(from_repr_inner,
                 "#[derive(FromRepr)] #[repr(u8)] pub enum Level { Low = 1, Mid, #[varic(disabled)] Hidden, High }"),
        normalize("#[allow(clippy::use_self)] impl Level { " + doc +
                  "pub const fn from_repr(discriminant: u8) -> Option<Level> { " + lint +
                  "const Low_DISCRIMINANT: u8 = 1; " + lint + "const Mid_DISCRIMINANT: u8 = Low_DISCRIMINANT + 1; " +
                  lint + "const Hidden_DISCRIMINANT: u8 = Mid_DISCRIMINANT + 1; " + lint +
                  "const High_DISCRIMINANT: u8 = Hidden_DISCRIMINANT + 1; match discriminant { v if v == "
                  "Low_DISCRIMINANT => ::core::option::Option::Some(Level::Low), v if v == Mid_DISCRIMINANT => "
                  "::core::option::Option::Some(Level::Mid), v if v == High_DISCRIMINANT => "
                  "::core::option::Option::Some(Level::High), _ => ::core::option::Option::None } } }"));
}

// With no `repr` the raw type is `usize` and the chain starts at 0, so `from_repr(1)` builds
// `Packet::Data(0, 0)`. The function can't be `const` here, because `Default::default()` is a
// trait method and can't be called in a `const fn`. Struct fields are filled by name, tuple fields
// by position.
TEST(FromRepr, FieldsGetDefaultsAndDropConst) {
    EXPECT_EQ(generate(from_repr_inner, "enum Packet { Ping, Data(u32, u8), Ack { id: u16, seq: u8 } }"),
              normalize("#[allow(clippy::use_self)] impl Packet { " + doc +
                        "fn from_repr(discriminant: usize) -> Option<Packet> { " + lint +
                        "const Ping_DISCRIMINANT: usize = 0; " + lint +
                        "const Data_DISCRIMINANT: usize = Ping_DISCRIMINANT + 1; " + lint +
                        "const Ack_DISCRIMINANT: usize = Data_DISCRIMINANT + 1; match discriminant { v if v == "
                        "Ping_DISCRIMINANT => ::core::option::Option::Some(Packet::Ping), v if v == "
                        "Data_DISCRIMINANT => ::core::option::Option::Some(Packet::Data("
                        "::core::default::Default::default(), ::core::default::Default::default())), v if v == "
                        "Ack_DISCRIMINANT => ::core::option::Option::Some(Packet::Ack { id: "
                        "::core::default::Default::default(), seq: ::core::default::Default::default() }), " +
                        none_arm + " } } }"));
}

// Shared by the table tests below. `expected` is joined from pieces and still unnormalised; each
// loop lexes it before comparing.
struct Case {
    std::string_view source;
    std::string expected;
};

// `const` goes as soon as one enabled variant has a field list, even an
// empty one; a disabled variant's fields are never looked at.
TEST(FromRepr, ConstOnlyForUnitVariants) {
    // The constants for `A` and `B` are the same in every row, also in the one where `B` is
    // disabled.
    const std::string a = lint + "const A_DISCRIMINANT: usize = 0; ";
    const std::string b = lint + "const B_DISCRIMINANT: usize = A_DISCRIMINANT + 1; ";
    // Ends in a comma so that either the arm for `B` or the final `None` arm can follow.
    const std::string arm_a = "v if v == A_DISCRIMINANT => ::core::option::Option::Some(E::A), ";
    // Stops just before the value built for `B`, with the braces of the impl, the function and the
    // match still open. The rows that use it close them with three braces.
    const std::string non_const = "#[allow(clippy::use_self)] impl E { " + doc +
                                  "fn from_repr(discriminant: usize) -> Option<E> { " + a + b +
                                  "match discriminant { " + arm_a + "v if v == B_DISCRIMINANT => ";
    // In the first row `B` holds a `String` and a `Vec<u8>`, but it is disabled, so no value of it
    // is ever built and the function can stay `const`.
    const Case cases[] = {
        {"enum E { A, #[varic(disabled)] B(String, Vec<u8>) }", unit_impl("E", "usize", a + b, arm_a + none_arm)},
        {"enum E { A, B() }", non_const + "::core::option::Option::Some(E::B()), " + none_arm + " } } }"},
        {"enum E { A, B {} }", non_const + "::core::option::Option::Some(E::B { }), " + none_arm + " } } }"},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(from_repr_inner, c.source), normalize(c.expected)) << c.source;
}

TEST(FromRepr, ReprType) {
    // `#T` marks the place of the raw type. It occurs once in the string, so replacing the first
    // match is enough.
    const std::string consts = lint + "const A_DISCRIMINANT: #T = 0; ";
    const std::string arm = "v if v == A_DISCRIMINANT => ::core::option::Option::Some(E::A), " + none_arm;
    // The type must agree in two places, the constant's type and the function's parameter. The
    // helper puts it into both, working on a copy so that the template is unchanged for the next
    // row.
    auto with = [&](std::string repr) {
        std::string c = consts;
        c.replace(c.find("#T"), 2, repr);
        return unit_impl("E", repr, c, arm);
    };
    // The single integer types up to 64 bits and the pointer-sized ones are taken over, while
    // `u128`, `i128`, `C`, an empty list and the two-item list `C, i8` all give `usize`. A path is
    // copied as written, so `core::primitive::u8` isn't shortened to `u8`.
    const Case cases[] = {
        {"enum E { A }", with("usize")},
        {"#[repr(u8)] enum E { A }", with("u8")},
        {"#[repr(u16)] enum E { A }", with("u16")},
        {"#[repr(u32)] enum E { A }", with("u32")},
        {"#[repr(u64)] enum E { A }", with("u64")},
        {"#[repr(usize)] enum E { A }", with("usize")},
        {"#[repr(i8)] enum E { A }", with("i8")},
        {"#[repr(i16)] enum E { A }", with("i16")},
        {"#[repr(i32)] enum E { A }", with("i32")},
        {"#[repr(i64)] enum E { A }", with("i64")},
        {"#[repr(isize)] enum E { A }", with("isize")},
        {"#[repr(C)] enum E { A }", with("usize")},
        {"#[repr(C, i8)] enum E { A }", with("usize")},
        {"#[repr(u128)] enum E { A }", with("usize")},
        {"#[repr(i128)] enum E { A }", with("usize")},
        {"#[repr()] enum E { A }", with("usize")},
        {"#[repr(core::primitive::u8)] enum E { A }", with("core::primitive::u8")},
        // The last list-form `repr` counts; other forms are skipped.
        {"#[repr(C)] #[repr(i16)] #[repr] #[repr = \"u8\"] enum E { A }", with("i16")},
        {"#[repr(i16)] #[repr(C)] enum E { A }", with("usize")},
        // A malformed enum-level attribute is not reported, and the raw
        // type falls back to `usize` whatever `repr` says.
        {"#[repr(u8)] #[varic(nonsense)] enum E { A }", with("usize")},
        {"#[repr(u8)] #[varic_discriminants(vis(pub), vis(pub))] enum E { A }", with("usize")},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(from_repr_inner, c.source), normalize(c.expected)) << c.source;
}

TEST(FromRepr, ConstantChain) {
    // The chain is written as expressions and not worked out by the macro: with `B = 10`, `C` is
    // `B_DISCRIMINANT + 1`, which is 11. Going through the constant's name also avoids a
    // precedence trap, as pasting an expression such as `1 << 2` in front of `+ 1` would give 8
    // and not 5. An empty enum has no constants and only the `None` arm.
    const Case cases[] = {
        // Explicit values restart the chain.
        {"enum E { A, B = 10, C }",
         unit_impl("E", "usize",
                   lint + "const A_DISCRIMINANT: usize = 0; " + lint + "const B_DISCRIMINANT: usize = 10; " + lint +
                       "const C_DISCRIMINANT: usize = B_DISCRIMINANT + 1;",
                   "v if v == A_DISCRIMINANT => ::core::option::Option::Some(E::A), v if v == B_DISCRIMINANT => "
                   "::core::option::Option::Some(E::B), v if v == C_DISCRIMINANT => "
                   "::core::option::Option::Some(E::C), " +
                       none_arm)},
        // Expressions are copied whole; negative values need a signed repr.
        {"#[repr(i8)] enum E { A = -2 * 3, B = 1 << 2 }",
         unit_impl("E", "i8",
                   lint + "const A_DISCRIMINANT: i8 = -2 * 3; " + lint + "const B_DISCRIMINANT: i8 = 1 << 2;",
                   "v if v == A_DISCRIMINANT => ::core::option::Option::Some(E::A), v if v == B_DISCRIMINANT => "
                   "::core::option::Option::Some(E::B), " +
                       none_arm)},
        // Raw identifiers give raw constant names; the name is not
        // case-converted.
        {"enum E { r#Type, lower }",
         unit_impl("E", "usize",
                   lint + "const r#Type_DISCRIMINANT: usize = 0; " + lint +
                       "const lower_DISCRIMINANT: usize = r#Type_DISCRIMINANT + 1;",
                   "v if v == r#Type_DISCRIMINANT => ::core::option::Option::Some(E::r#Type), v if v == "
                   "lower_DISCRIMINANT => ::core::option::Option::Some(E::lower), " +
                       none_arm)},
        {"enum Never {}", unit_impl("Never", "usize", "", none_arm)},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(from_repr_inner, c.source), normalize(c.expected)) << c.source;
}

// The impl header keeps the bounds, the type after it lists just the parameter names, and the
// paths in the arms have no arguments at all. `T: Default`, which the default for `A`'s field
// relies on, comes from the enum's own declaration.
TEST(FromRepr, Generics) {
    EXPECT_EQ(generate(from_repr_inner, "pub(crate) enum Wrap<T: Default, const N: usize> where T: Copy { A(T), B }"),
              normalize("#[allow(clippy::use_self)] impl<T: Default, const N: usize> Wrap<T, N> where T: Copy { " +
                        doc + "pub(crate) fn from_repr(discriminant: usize) -> Option<Wrap<T, N>> { " + lint +
                        "const A_DISCRIMINANT: usize = 0; " + lint +
                        "const B_DISCRIMINANT: usize = A_DISCRIMINANT + 1; match discriminant { v if v == "
                        "A_DISCRIMINANT => ::core::option::Option::Some(Wrap::A(::core::default::Default::default())"
                        "), v if v == B_DISCRIMINANT => ::core::option::Option::Some(Wrap::B), " +
                        none_arm + " } } }"));
}

// The raw type and the discriminant expressions keep their spans; the
// constant names, built from text, carry the call site.
TEST(FromRepr, Spans) {
    const Source source("#[repr(u8)] enum E { A = 7, B }");
    Result<TokenStream> out = from_repr_inner(source.parse());
    ASSERT_TRUE(out.ok());
    // The span checks run only for tokens that turn up, so without these counts a missing token
    // would go unnoticed.
    int u8s = 0, sevens = 0, names = 0;
    // A lambda has no name to call itself by, so it receives itself as a parameter. The return
    // type is written out because the recursive call is met before one could be deduced.
    auto walk = [&](auto& self, Tokens tokens) -> void {
        for (const TokenTree& t : tokens) {
            if (t.is_group()) {
                // Groups hold most of the output, including the function body and the arms, so the
                // walk has to go down into them.
                self(self, t.stream());
            } else if (t.is_ident("u8")) {
                ++u8s;
                EXPECT_EQ(t.span(), source.span_of("u8"));
            } else if (t.text() == "7") {
                ++sevens;
                EXPECT_EQ(t.span(), source.span_of("7"));
            } else if (t.is_ident("A_DISCRIMINANT")) {
                ++names;
                EXPECT_EQ(t.span(), Span::call_site());
            } else if (t.is_ident("E") || t.is_ident("A")) {
                // Covers each use of the enum's and the variant's name, in the impl header, the
                // return type and the arms, so all of them must lead back to the source.
                EXPECT_EQ(t.span(), source.span_of(t.text())) << t.text();
            }
        }
    };
    walk(walk, *out);
    // One for the parameter and one for each of the two constants.
    EXPECT_EQ(u8s, 3);
    // Only the constant for `A` contains the 7, since `B` is defined through `A_DISCRIMINANT`.
    EXPECT_EQ(sevens, 1);
    // The constant for `A` is named where it is defined, in the definition for `B` and in the
    // guard of the arm for `A`.
    EXPECT_EQ(names, 3);
}

constexpr std::string_view lifetime_message =
    "This macro doesn't support enums with lifetimes. The resulting enums would be unbounded.";

TEST(FromRepr, Errors) {
    constexpr std::string_view negative =
        "negative discriminant, but `from_repr` takes a `usize`; give the enum a signed integer representation "
        "such as `#[repr(isize)]`";
    // A negative value is refused on a disabled variant too, because that variant still gets a
    // `usize` constant. `#[repr(C)]` doesn't help, as its raw type is `usize` as well. The last
    // two texts of such a row are the first and last token of the reported expression. The sign is
    // also found through nested parentheses, and then the outer group is what the error points at.
    const test::ErrorCase cases[] = {
        // The lifetime check comes first, also for structs.
        {"enum E<'a, T> { A(&'a T), #[varic(disabled, disabled)] B }", lifetime_message, ""},
        {"struct S<'a>(&'a u8);", lifetime_message, ""},
        {"struct S<T>(T);", "This macro only supports enums.", ""},
        {"#[varic(nonsense)] union U { a: u8 }", "This macro only supports enums.", ""},
        // Variant errors, disabled variants included, in declaration order.
        {"enum E { A, #[varic(disabled)] #[varic(bogus)] B, #[varic(also_bogus)] C }",
         "expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, `default`, "
         "`default_with`, `ascii_case_insensitive`, `props`",
         "bogus"},
        // A negative value that the raw type cannot hold: the whole expression.
        {"enum E { A, #[varic(disabled)] B = -1 }", negative, "-", "1"},
        {"#[repr(C)] enum E { A = -5 }", negative, "-", "5"},
        {"enum E { A = ((-5)) }", negative, At::group('(')},
    };
    test::expect_errors(from_repr_inner, cases);
}

// The repeat is spread over two attributes, so items are gathered across all attributes of a
// variant. The error sits on the second `disabled`, counted from zero as 1, and its note on the
// first. Here such a repeat fails the whole macro, whereas `EnumTryAs` just leaves the variant
// out.
TEST(FromRepr, VariantDuplicateIsReturnedWhole) {
    const test::ErrorCase cases[] = {{"enum E { #[varic(disabled)] #[varic(disabled)] A }",
                                      "Found multiple occurrences of varic(disabled)",
                                      {"disabled", 1},
                                      {},
                                      {{"first one here", "disabled"}}}};
    test::expect_errors(from_repr_inner, cases);
}

}  // namespace
}  // namespace varic
