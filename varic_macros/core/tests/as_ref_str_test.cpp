// AsRefStr, AsStaticStr and IntoStaticStr on enum source text: the shared
// arms, the three impls, the spans of the names and the errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "macros/strings/as_ref_str.h"
#include "support.h"
#include "syntax/literal.h"
#include "syntax/printer.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;
using test::Source;

// The catch-all arm as its source text: the literal continues its line after
// "as_static() " and the next line starts with 17 blanks.
constexpr char catch_all[] =
    "_ => panic!(\"AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() \\\n"
    "                 called on disabled variant.\",)";
// A backslash at the end of a line in a Rust string literal drops the newline and the leading
// blanks of the next line. The blank before the backslash stays, so "as_static()" and "called" end
// up one blank apart.
constexpr std::string_view catch_all_value =
    "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant.";

// Fixing the trait kind gives this wrapper the same signature as as_ref_str_inner. generate() can
// then take it as a generator, and ErrorSpans can put it in one list with the others.
Result<TokenStream> as_static_str(const DeriveInput& input) {
    return as_static_str_inner(input, StaticStrTraitKind::AsStaticStr);
}
Result<TokenStream> into_static_str(const DeriveInput& input) {
    return as_static_str_inner(input, StaticStrTraitKind::IntoStaticStr);
}

// `text` with every "ARMS" replaced by `arms`, as token text.
std::string with_arms(std::string_view text, std::string_view arms) {
    // Works on a copy of the template, since the replacement changes its length.
    std::string out(text);
    // The search resumes behind the text just inserted, so arms that happened to contain "ARMS"
    // themselves would not be replaced again and the loop still ends. Every placeholder is filled,
    // which the two-impl template of IntoStaticStr relies on.
    for (std::size_t at = out.find("ARMS"); at != std::string::npos; at = out.find("ARMS", at + arms.size()))
        out.replace(at, 4, arms);
    // Expected text and generated text are compared as strings, so the blanks and line breaks of
    // the hand-written template must first be brought to the token form that generate() yields.
    return normalize(out);
}

// `header` is everything before the opening brace of the impl, including generics and any where
// clause. The rest of the impl is the same for each AsRefStr case.
std::string as_ref_impl(std::string_view header, std::string_view arms) {
    return with_arms(std::string(header) + " { fn as_ref(&self) -> &str { match *self { ARMS } } }", arms);
}

// One variant for each way a name is chosen. Word takes the snake_case style, Number the longer of
// its two serialize values ("number" with 6 bytes against "num" with 3), EndOfInput its to_string,
// and Hidden has no arm of its own because it is disabled.
constexpr std::string_view token_source =
    "#[varic(serialize_all = \"snake_case\")] enum Token<'a, T: Clone> where T: Default { Word(&'a str), "
    "#[varic(serialize = \"num\", serialize = \"number\")] Number(T), #[varic(to_string = \"end of input\")] "
    "EndOfInput, #[varic(disabled)] Hidden { code: u8 } }";

// The arms expected for token_source in all three derives. Hidden shows up only through the
// catch-all at the end, and fields are matched with `(..)`, so no field is bound or moved by the
// pattern.
std::string token_arms() {
    return "Token::Word(..) => \"word\", Token::Number(..) => \"number\", Token::EndOfInput => \"end of input\", " +
           std::string(catch_all);
}

// The bounds of the enum stay in the impl generics (`T: Clone`) but not in the type arguments
// (`Token<'a, T>`), and the where clause follows the type.
TEST(AsRefStr, WorkedExample) {
    EXPECT_EQ(generate(as_ref_str_inner, token_source),
              with_arms("impl<'a, T: Clone> ::core::convert::AsRef<str> for Token<'a, T> where T: Default {"
                        "    fn as_ref(&self) -> &str { match *self { ARMS } }"
                        "}",
                        token_arms()));
}

// Same arms as for AsRefStr. The trait comes from the runtime crate, `::varic` when the enum names
// no other, and the method returns a `'static` string.
TEST(AsStaticStr, WorkedExample) {
    EXPECT_EQ(generate(as_static_str, token_source),
              with_arms("impl<'a, T: Clone> ::varic::AsStaticRef<str> for Token<'a, T> where T: Default {"
                        "    fn as_static(&self) -> &'static str { match *self { ARMS } }"
                        "}",
                        token_arms()));
}

// Two impls come out of one derive: one takes the enum by value and matches `x`, the other takes a
// reference under an added lifetime and matches `*x`. The template holds ARMS twice, so both must
// carry the same arms.
TEST(IntoStaticStr, WorkedExample) {
    EXPECT_EQ(generate(into_static_str, token_source),
              with_arms("impl<'a, T: Clone> ::core::convert::From<Token<'a, T>> for &'static str where T: Default {"
                        "    fn from(x: Token<'a, T>) -> &'static str { match x { ARMS } }"
                        "}"
                        "impl<'a, '_derivative_varic, T: Clone> ::core::convert::From<&'_derivative_varic Token<'a, T>>"
                        "    for &'static str where T: Default {"
                        "    fn from(x: &'_derivative_varic Token<'a, T>) -> &'static str { match *x { ARMS } }"
                        "}",
                        token_arms()));
}

// What VARIC_DEBUG prints keeps the line continuation of the catch-all
// literal; the literal's value has a single blank in its place.
TEST(AsRefStr, CatchAllLiteralAsPrinted) {
    const std::string_view source = "enum Shown { A, #[varic(disabled)] B }";
    for (std::string_view derive : {"AsRefStr", "AsStaticStr", "IntoStaticStr"}) {
        setenv("VARIC_DEBUG", "Shown", 1);
        testing::internal::CaptureStdout();
        const TokenStream out = test::expand_as(derive, Source(source).tokens());
        const std::string printed = testing::internal::GetCapturedStdout();
        unsetenv("VARIC_DEBUG");

        const std::string literal =
            "\"AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() \\\n"
            "                 called on disabled variant.\"";
        EXPECT_NE(printed.find("(" + literal + " ,)"), std::string::npos) << derive << ": " << printed;
        EXPECT_EQ(printed, to_string(out) + "\n") << derive;

        std::size_t literals = 0;
        std::function<void(Tokens)> walk = [&](Tokens tokens) {
            for (const TokenTree& t : tokens) {
                if (t.is_group()) walk(t.stream());
                if (t.is_literal() && t.text() == literal) {
                    ++literals;
                    EXPECT_EQ(string_value(t), std::string(catch_all_value));
                    EXPECT_EQ(t.span(), Span::call_site());
                }
            }
        };
        walk(out);
        EXPECT_EQ(literals, derive == "IntoStaticStr" ? 2u : 1u) << derive;
    }
}

// Used by both Arms and Errors. Arms wraps the second member in an impl, while Errors compares it
// directly with the whole result.
struct Case {
    std::string_view source;
    std::string arms;  // or "error: ..."
};

// The arms, shown through AsRefStr; the other two derives share them.
TEST(AsRefStr, Arms) {
    // The longest serialize value wins, measured in bytes: the two accented letters of Purple take
    // 4 bytes and beat "abc" with 3. On a tie the later one wins, so "ab" and "cd" give "cd". A
    // to_string goes before any serialize, and the prefix is put in front of whichever name was
    // chosen.
    const Case cases[] = {
        {"enum E {}", ""},
        {"enum E { #[varic(disabled)] A, #[varic(disabled)] B(u8) }", catch_all},
        // `default` means nothing to these derives.
        {"enum E { #[varic(default)] Custom(String), #[varic(default)] Other { a: u8 } }",
         "E::Custom(..) => \"Custom\", E::Other {..} => \"Other\""},
        // Never interpolated.
        {"enum E { #[varic(to_string = \"{a}\")] A { a: u8 }, #[varic(to_string = \"{}\")] B(u8) }",
         "E::A {..} => \"{a}\", E::B(..) => \"{}\""},
        // Wildcards whatever the number of fields.
        {"enum E { A(), B {}, C(u8, u16, u32), D { x: u8, y: u8 }, F = 3 }",
         "E::A(..) => \"A\", E::B {..} => \"B\", E::C(..) => \"C\", E::D {..} => \"D\", E::F => \"F\""},
        {"#[varic(serialize_all = \"kebab-case\")] enum Color { RebeccaPurple, "
         "#[varic(serialize = \"blue\", serialize = \"b\")] Blue, #[varic(serialize = \"ab\", serialize = \"cd\")] "
         "Green, #[varic(serialize = \"y\", to_string = \"Yellow\")] Yellow, "
         "#[varic(serialize = \"abc\", serialize = \"\xc3\xa9\xc3\xa9\")] Purple }",
         "Color::RebeccaPurple => \"rebecca-purple\", Color::Blue => \"blue\", Color::Green => \"cd\", "
         "Color::Yellow => \"Yellow\", Color::Purple => \"\xc3\xa9\xc3\xa9\""},
        {"#[varic(serialize_all = \"kebab-case\", prefix = \"/\")] enum Color { RebeccaPurple, "
         "#[varic(serialize = \"ab\", serialize = \"cd\")] Green(u8), #[varic(to_string = \"Red\")] Red { r: u8 } }",
         "Color::RebeccaPurple => \"/rebecca-purple\", Color::Green(..) => \"/cd\", Color::Red {..} => \"/Red\""},
        // Literals from attributes are copied as written; raw identifiers
        // keep their `r#`.
        {"enum E { #[varic(to_string = r#\"say \"hi\"\"#)] A, #[varic(serialize = \"a\\tb\")] B, r#type }",
         "E::A => r#\"say \"hi\"\"#, E::B => \"a\\tb\", E::r#type => \"r#type\""},
        {"enum r#Raw { A, #[varic(disabled)] B }", "r#Raw::A => \"A\", " + std::string(catch_all)},
    };
    for (const Case& c : cases) {
        // The name is taken from the parsed enum so that a raw one keeps its `r#`. The header has
        // no generics, so the enums in this table must not have any; GenericsAndCrate covers
        // those.
        const std::string name = Source(c.source).parse().ident.text();
        EXPECT_EQ(generate(as_ref_str_inner, c.source),
                  as_ref_impl("impl ::core::convert::AsRef<str> for " + name, c.arms))
            << c.source;
    }
}

TEST(AsRefStr, GenericsAndCrate) {
    // AsRefStr never names the runtime crate.
    EXPECT_EQ(generate(as_ref_str_inner,
                       "#[varic(crate = \"crate::rt\")] enum E<const N: usize, T> where T: Copy "
                       "{ A([T; N]) }"),
              as_ref_impl("impl<const N: usize, T> ::core::convert::AsRef<str> for E<N, T> where T: Copy",
                          "E::A(..) => \"A\""));
}

TEST(AsStaticStr, CrateAndGenerics) {
    // The counterpart of as_ref_impl for this trait. The header is passed whole because the trait
    // path in it changes with the crate attribute.
    const auto as_static_impl = [](std::string_view header, std::string_view arms) {
        return with_arms(std::string(header) + " { fn as_static(&self) -> &'static str { match *self { ARMS } } }",
                         arms);
    };
    // An enum without variants gives a match with no arms, and without a crate attribute the trait
    // is found under `::varic`.
    EXPECT_EQ(generate(as_static_str, "enum E {}"), as_static_impl("impl ::varic::AsStaticRef<str> for E", ""));
    // The path given as crate replaces `::varic` as a whole, so a relative path such as
    // `crate::rt` gets no leading `::`.
    EXPECT_EQ(generate(as_static_str, "#[varic(crate = \"crate::rt\")] enum E { A }"),
              as_static_impl("impl crate::rt::AsStaticRef<str> for E", "E::A => \"A\""));
    // A path that is written with a leading `::` keeps it.
    EXPECT_EQ(generate(as_static_str, "#[varic(crate = \"::other::varic\")] enum E<'a> { A(&'a u8) }"),
              as_static_impl("impl<'a> ::other::varic::AsStaticRef<str> for E<'a>", "E::A(..) => \"A\""));
}

TEST(IntoStaticStr, GenericsOfTheReferenceImpl) {
    struct GenericsCase {
        std::string_view source;
        std::string_view ig;   // the by-value impl
        std::string_view ig2;  // the impl for references
        std::string_view ty;
        std::string_view wc;
        std::string_view arms;
    };
    const GenericsCase cases[] = {
        {"enum Token { A }", "", "<'_derivative_varic>", "Token", "", "Token::A => \"A\""},
        {"enum E {}", "", "<'_derivative_varic>", "E", "", ""},
        {"enum E<T: Copy + Default> { A(T) }", "<T: Copy + Default>", "<'_derivative_varic, T: Copy + Default>", "E<T>",
         "", "E::A(..) => \"A\""},
        // Every lifetime first, the added one after the enum's own, even when
        // the enum writes a lifetime after a type parameter.
        {"enum E<T, 'a: 'b, 'b, const N: usize> where T: 'a { A(&'a T, &'b [u8; N]) }",
         "<'a: 'b, 'b, T, const N: usize>", "<'a: 'b, 'b, '_derivative_varic, T, const N: usize>", "E<'a, 'b, T, N>",
         "where T: 'a", "E::A(..) => \"A\""},
        // IntoStaticStr does not name the runtime crate.
        {"#[varic(crate = \"crate::rt\")] enum E { #[varic(disabled)] A }", "", "<'_derivative_varic>", "E", "",
         catch_all},
    };
    for (const GenericsCase& c : cases) {
        const std::string ig(c.ig), ig2(c.ig2), ty(c.ty), wc(c.wc);
        EXPECT_EQ(generate(into_static_str, c.source),
                  with_arms("impl " + ig + " ::core::convert::From<" + ty + "> for &'static str " + wc +
                                " { fn from(x: " + ty +
                                ") -> &'static str { match x { ARMS } } }"
                                "impl " +
                                ig2 + " ::core::convert::From<&'_derivative_varic " + ty + "> for &'static str " + wc +
                                " { fn from(x: &'_derivative_varic " + ty + ") -> &'static str { match *x { ARMS } } }",
                            c.arms))
            << c.source;
    }
}

// Names keep the span of what they were chosen from; the catch-all and the
// template's own tokens are at the call site.
TEST(AsRefStr, SpansOfTheNames) {
    // One variant for each source of a name: the identifier, a to_string, the longer of two
    // serialize values, and a disabled one for the catch-all.
    const Source source(
        "#[varic(prefix = \"/\")] enum E { Plain, #[varic(to_string = \"t\")] Told, "
        "#[varic(serialize = \"s\", serialize = \"longer\")] Serialized(u8), #[varic(disabled)] Off }");
    // The arms are fetched as tokens because generate() returns text, in which the spans are lost.
    Result<std::vector<TokenStream>> arms = get_arms(source.parse());
    ASSERT_TRUE(arms);
    // Three enabled variants and one catch-all. The indexing below depends on this size.
    ASSERT_EQ(arms->size(), 4u);
    const Span expected[] = {source.span_of("Plain"), source.span_of("\"t\""), source.span_of("\"longer\""),
                             Span::call_site()};
    for (std::size_t i = 0; i < 4; ++i) {
        const TokenStream& arm = (*arms)[i];
        // An ordinary arm ends with its name literal. The catch-all ends with the argument group
        // of panic!, whose first token is the literal.
        const TokenTree& name = arm.back().is_group() ? arm.back().stream()[0] : arm.back();
        EXPECT_TRUE(name.is_literal()) << test::token_text(arm);
        EXPECT_EQ(name.span(), expected[i]) << test::token_text(arm);
        // The catch-all begins with `_` and has no enum name or `::` to check.
        if (i < 3) {
            EXPECT_EQ(arm[0].span(), source.span_of("E", 0)) << "the enum's name";
            EXPECT_EQ(arm[1].span(), Span::call_site()) << "`::`";
        }
    }
    // The prefix makes a new literal with a new value, yet the spans checked above are still those
    // of the identifier or attribute value the name came from.
    EXPECT_EQ(string_value((*arms)[0].back()), "/Plain");
    EXPECT_EQ(string_value((*arms)[2].back()), "/longer");
}

TEST(AsRefStr, Errors) {
    const std::string non_enum = "error: This macro only supports enums.";
    // The rendered error joins its messages with " | ". A duplicate has two of them, one for the
    // repeated item and one for the first.
    const std::string duplicate = "error: Found multiple occurrences of varic(disabled) | first one here";
    // The enum's own attributes are read before those of its variants, so `varic(bad)` on the enum
    // is reported although its variant repeats `disabled`. Variants are then read in source order.
    const Case cases[] = {
        {"struct S;", non_enum},
        {"union U { a: u8 }", non_enum},
        // The enum check comes before any attribute is read.
        {"#[varic(bad)] struct S { a: u8 }", non_enum},
        {"#[varic(bad)] enum E { #[varic(disabled, disabled)] A }",
         "error: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`"},
        {"#[varic(serialize_all = \"snake_case\", serialize_all = \"snake_case\")] enum E { A }",
         "error: Found multiple occurrences of varic(serialize_all) | first one here"},
        // Disabled variants are read too; the first failing variant decides.
        {"enum E { A, #[varic(disabled)] #[varic(disabled)] B, #[varic(nonsense)] C }", duplicate},
        {"enum E { A, #[varic(nonsense)] C, #[varic(disabled, disabled)] B }",
         "error: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, "
         "`default`, `default_with`, `ascii_case_insensitive`, `props`"},
        {"enum E { #[varic(to_string = \"a\", to_string = \"b\")] A }",
         "error: Found multiple occurrences of varic(to_string) | first one here"},
    };
    // Each case must fail with the same text in all three derives, since the checks come before
    // anything specific to a trait.
    for (const Case& c : cases) {
        EXPECT_EQ(generate(as_ref_str_inner, c.source), c.arms) << c.source;
        EXPECT_EQ(generate(as_static_str, c.source), c.arms) << c.source;
        EXPECT_EQ(generate(into_static_str, c.source), c.arms) << c.source;
    }
}

TEST(AsRefStr, ErrorSpans) {
    const test::ErrorCase cases[] = {
        {"struct S;", "This macro only supports enums.", ""},
        {"enum E { A, #[varic(to_string = \"a\")] #[varic(to_string = \"b\")] B }",
         "Found multiple occurrences of varic(to_string)",
         {"to_string", 1},
         {},
         {{"first one here", "to_string"}}},
    };
    for (auto generator : {as_ref_str_inner, as_static_str, into_static_str}) test::expect_errors(generator, cases);
}

}  // namespace
}  // namespace varic
