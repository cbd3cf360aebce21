// ToString on enum source text: the arms, the default arm and its error.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "macros/strings/to_string.h"
#include "support.h"
#include "syntax/literal.h"

namespace varic {
namespace {

using test::At;
using test::generate;
using test::normalize;
using test::Source;

// The source has to lex and parse as a derive input, since Source throws otherwise. An error from
// the generator, in contrast, comes back as text that can be compared.
std::string expand(std::string_view source) { return generate(to_string_inner, source); }

// The impl for an enum without generics, or an error as generate shows it.
std::string impl_for(std::string_view name, std::string_view arms) {
    if (arms.starts_with("error: ")) return std::string(arms);
    // The pieces are joined first and normalized as a whole, so the arms may be spaced freely.
    // Empty arms leave an empty match body, which is what an enum without variants is expected to
    // give.
    return normalize("#[allow(clippy::use_self)] impl ::std::string::ToString for " + std::string(name) +
                     " { fn to_string(&self) -> ::std::string::String { match *self { " + std::string(arms) + " } } }");
}

// Expected as the last arm, without a trailing comma, and just where a variant is disabled. An
// enum without variants gets no such arm.
constexpr char catch_all[] = "_ => panic!(\"to_string() called on disabled variant.\")";
// Carries the prefix that generate puts before error messages, so it can stand in a table where
// arms would go.
constexpr char default_error[] = "error: Default only works on newtype structs with a single String field";

// Shows where each arm's text comes from. Info has no text of its own and is recased to "info",
// Notice takes its to_string with the braces untouched, Error takes "err" out of its two serialize
// values, Custom passes on its field, and Hidden falls to the catch-all.
TEST(ToString, WorkedExample) {
    EXPECT_EQ(expand("#[derive(ToString)] #[varic(serialize_all = \"kebab-case\")] enum Level { Info, "
                     "#[varic(to_string = \"failed with {code}\")] Notice { code: u16 }, "
                     "#[varic(serialize = \"e\", serialize = \"err\")] Error(u8), #[varic(default)] Custom(String), "
                     "#[varic(disabled)] Hidden }"),
              normalize("#[allow(clippy::use_self)] impl ::std::string::ToString for Level {"
                        "    fn to_string(&self) -> ::std::string::String {"
                        "        match *self {"
                        "            Level::Info => ::std::string::String::from(\"info\"),"
                        "            Level::Notice { .. } => ::std::string::String::from(\"failed with {code}\"),"
                        "            Level::Error(..) => ::std::string::String::from(\"err\"),"
                        "            Level::Custom(ref s) => ::std::string::String::from(s),"
                        "            _ => panic!(\"to_string() called on disabled variant.\")"
                        "        }"
                        "    }"
                        "}"));
}

struct Case {
    std::string_view source;
    std::string arms;  // or "error: ..."
};

// The sources here declare an enum named E without generics, because impl_for builds the expected
// header from that name alone.
TEST(ToString, Arms) {
    // A std::string is needed for the concatenation below, as two character arrays cannot be
    // added.
    const std::string only_catch_all(catch_all);
    // The prefix is applied after the case style: WarnOnce becomes WARN_ONCE and then
    // "lvl:WARN_ONCE". With a prefix a raw string turns into an ordinary literal, "lvl:raw", while
    // without one the literal is copied as written, r# and quotes included. The last two rows swap
    // the same two bad variants to show that errors come up in declaration order: whichever
    // variant stands first decides the message.
    const Case cases[] = {
        {"enum E {}", ""},
        {"enum E { #[varic(disabled)] A, #[varic(disabled)] B(u8) }", catch_all},
        // Disabled comes first: no error for a disabled variant marked default.
        {"enum E { A, #[varic(disabled, default)] B { s: String } }",
         "E::A => ::std::string::String::from(\"A\"), " + only_catch_all},
        // Copied unchanged, braces and all.
        {"enum E { #[varic(to_string = \"{a}\")] A { a: u8 }, #[varic(to_string = \"{0} {}\")] B(u8) }",
         "E::A {..} => ::std::string::String::from(\"{a}\"), E::B(..) => ::std::string::String::from(\"{0} {}\")"},
        // With a `to_string`, `default` is ignored whatever the shape.
        {"enum E { #[varic(default, to_string = \"pair\")] Pair(u8, u8), #[varic(to_string = \"u\", default)] U }",
         "E::Pair(..) => ::std::string::String::from(\"pair\"), E::U => ::std::string::String::from(\"u\")"},
        // Two default arms: this derive does not look for a second one.
        {"enum E { #[varic(default)] A(String), #[varic(default)] B(&'static str) }",
         "E::A(ref s) => ::std::string::String::from(s), E::B(ref s) => ::std::string::String::from(s)"},
        {"enum E { A(), B {}, C(u8, u16), D { x: u8, y: u8 }, F = 3 }",
         "E::A(..) => ::std::string::String::from(\"A\"), E::B {..} => ::std::string::String::from(\"B\"), "
         "E::C(..) => ::std::string::String::from(\"C\"), E::D {..} => ::std::string::String::from(\"D\"), "
         "E::F => ::std::string::String::from(\"F\")"},
        {"#[varic(serialize_all = \"SCREAMING_SNAKE_CASE\", prefix = \"lvl:\")] enum E { WarnOnce, "
         "#[varic(serialize = \"x\", serialize = \"y\")] Y(u8), #[varic(to_string = r\"raw\")] Raw }",
         "E::WarnOnce => ::std::string::String::from(\"lvl:WARN_ONCE\"), "
         "E::Y(..) => ::std::string::String::from(\"lvl:y\"), E::Raw => ::std::string::String::from(\"lvl:raw\")"},
        {"enum E { #[varic(to_string = r#\"a \"b\"\"#)] A, r#type }",
         "E::A => ::std::string::String::from(r#\"a \"b\"\"#), E::r#type => ::std::string::String::from(\"r#type\")"},
        // `default` without `to_string` needs exactly one unnamed field.
        {"enum E { #[varic(default)] Unit }", default_error},
        {"enum E { #[varic(default)] Empty() }", default_error},
        {"enum E { #[varic(default)] Pair(String, String) }", default_error},
        {"enum E { #[varic(default)] Named { s: String } }", default_error},
        {"enum E { #[varic(default)] Named { s: String }, #[varic(bad)] B }", default_error},
        {"enum E { #[varic(bad)] B, #[varic(default)] Named { s: String } }",
         "error: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, "
         "`default`, `default_with`, `ascii_case_insensitive`, `props`"},
    };
    for (const Case& c : cases) EXPECT_EQ(expand(c.source), impl_for("E", c.arms)) << c.source;
}

// The impl's parameter list keeps the bounds, as in `T: Clone` and `const N: usize`, while the
// type after `for` takes the bare names `<'a, T, N>`. The where clause is carried over, and the
// arms name the enum without its arguments.
TEST(ToString, GenericEnum) {
    EXPECT_EQ(
        expand("enum Wrapper<'a, T: Clone, const N: usize> where T: Default { Word(&'a str), Items([T; N]) }"),
        normalize("#[allow(clippy::use_self)]"
                  "impl<'a, T: Clone, const N: usize> ::std::string::ToString for Wrapper<'a, T, N> where T: Default {"
                  "    fn to_string(&self) -> ::std::string::String { match *self {"
                  "        Wrapper::Word(..) => ::std::string::String::from(\"Word\"),"
                  "        Wrapper::Items(..) => ::std::string::String::from(\"Items\")"
                  "    } }"
                  "}"));
    // ToString never names the runtime crate.
    EXPECT_EQ(expand("#[varic(crate = \"crate::rt\")] enum E { A }"),
              impl_for("E", "E::A => ::std::string::String::from(\"A\")"));
}

// The rows fix the order of the checks. A union with a bad attribute is refused for not being an
// enum, so the kind is checked before the attributes. A bad attribute on the enum wins over a bad
// default variant, so the enum's attributes are read before the variants are judged.
TEST(ToString, Errors) {
    const std::string non_enum = "error: This macro only supports enums.";
    const Case cases[] = {
        {"struct S;", non_enum},
        {"#[varic(bad)] union U { a: u8 }", non_enum},
        {"#[varic(bad)] enum E { #[varic(default)] A }",
         "error: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`"},
        {"enum E { A, #[varic(disabled)] #[varic(disabled)] B, #[varic(default)] C }",
         "error: Found multiple occurrences of varic(disabled) | first one here"},
        {"enum E { #[varic(default, default)] A(String) }",
         "error: Found multiple occurrences of varic(default) | first one here"},
    };
    // The field holds the complete error line here, so it is compared as it stands and not through
    // impl_for.
    for (const Case& c : cases) EXPECT_EQ(expand(c.source), c.arms) << c.source;
}

// The default error covers the whole variant, from its first attribute's
// `#` (a doc comment's included) to its last token.
TEST(ToString, DefaultErrorSpansTheVariant) {
    // Drops the seven characters of "error: ", because an ErrorCase is compared with the message
    // itself and not with generate's text.
    const std::string_view message = std::string_view(default_error).substr(7);
    // In the first row '(' number 0 is `(default)` and number 1 is `(u8, u8)`; in the second, '{'
    // number 0 is the enum's body and number 1 the fields of B. The last row gives no end, so the
    // message must both start and end at the call site.
    const test::ErrorCase cases[] = {
        // The field list is the second group of its kind, after `varic(...)`
        // or the enum's braces.
        {"enum E { A, /// docs\n #[varic(default)] B(u8, u8) }", message, "#", At::group('(', 1)},
        {"enum E { #[varic(default)] #[allow(unused)] B { s: String }, C }", message, "#", At::group('{', 1)},
        {"enum E { #[varic(default)] Unit }", message, "#", "Unit"},
        {"struct S;", "This macro only supports enums.", ""},
    };
    // Takes the generator itself and not expand, whose text has already lost the spans.
    test::expect_errors(to_string_inner, cases);
}

// A literal derived from a variant's name must carry the name's span, and one taken from to_string
// the span of the attribute's string. The prefix changes both texts but must leave the spans
// alone.
TEST(ToString, SpansOfTheNames) {
    const Source source("#[varic(prefix = \"/\")] enum E { Plain, #[varic(to_string = \"t\")] Told(u8) }");
    Result<TokenStream> out = to_string_inner(source.parse());
    ASSERT_TRUE(out);
    std::vector<TokenTree> literals;
    // Collects literals at any depth in output order. It is a std::function because the lambda
    // calls itself by name.
    std::function<void(Tokens)> walk = [&](Tokens tokens) {
        for (const TokenTree& t : tokens) {
            if (t.is_group()) walk(t.stream());
            if (t.is_literal()) literals.push_back(t);
        }
    };
    walk(*out);
    // Stops the test before the indexing below. Two is exact: one literal for each variant, and no
    // panic text because no variant is disabled.
    ASSERT_EQ(literals.size(), 2u);
    EXPECT_EQ(string_value(literals[0]), "/Plain");
    EXPECT_EQ(literals[0].span(), source.span_of("Plain"));
    EXPECT_EQ(string_value(literals[1]), "/t");
    // The lookup includes the quotes because a token's text is its written form, while
    // string_value gives the content.
    EXPECT_EQ(literals[1].span(), source.span_of("\"t\""));
}

}  // namespace
}  // namespace varic
