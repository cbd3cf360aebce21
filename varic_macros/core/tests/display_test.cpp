// Display and the placeholder scanners it decides its arms with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "macros/strings/display.h"
#include "macros/strings/format_placeholders.h"
#include "support.h"
#include "syntax/cursor.h"
#include "syntax/literal.h"
#include "syntax/parse.h"

namespace varic {
namespace {

using test::At;
using test::generate;
using test::normalize;
using test::Source;

// "[a, b]" or "error: message"; a placeholder's blanks stay visible.
std::string listed(Result<std::vector<std::string>> result) {
    if (!result.ok()) return "error: " + result.error().messages()[0].text;
    std::string out = "[";
    // The separator is written once the output holds more than the bracket, so two empty texts
    // still print as `[]`; such lists are therefore also compared by value.
    for (const std::string& text : *result) out += (out.size() > 1 ? ", " : "") + text;
    return out + "]";
}

// One input for both scanners. The second is stricter: it trims blanks around a name and fails
// when a placeholder is not an identifier, where the first returns the text.
struct ScanCase {
    std::string_view value;
    std::string_view placeholders;
    std::string_view idents;
};

// These include the seven characters of `error: ` that `listed` puts in front; the tests of the
// derive's own messages strip them with `substr(7)`.
constexpr std::string_view opened = "error: Bracket opened without closing previous bracket";
constexpr std::string_view closed = "error: Bracket closed without previous opened bracket";
constexpr std::string_view invalid = "error: Invalid identifier inside format string bracket";

TEST(FormatPlaceholders, Examples) {
    // Doubled braces go first, then single ones are paired. `{{{x}}}` loses `{{` and `}}` and
    // leaves `{x}`; `{{a}` leaves `a}`, a close without an open; `{a}}` leaves `{a`, which is
    // dropped without an error. A second `{` before the close does fail, as in `{a{b}`. The text
    // ends at the first colon, so `{a:b:c}` gives `a`. Trailing blanks are cut while leading ones
    // stay in the first scanner's result: `{ a}` gives ` a` with its blank.
    const ScanCase cases[] = {
        {"saturation is {sat}", "[sat]", "[sat]"},
        {"hue is {1}, saturation is {0}", "[1, 0]", invalid},
        {"{}", "[]", invalid},  // one empty text
        {"{:?}", "[]", invalid},
        {"{a:>8} and {b }", "[a, b]", "[a, b]"},
        {"{ a}", "[ a]", "[a]"},
        {"{a} {a}", "[a, a]", "[a, a]"},
        {"{{literal}} {x}", "[x]", "[x]"},
        {"{{{x}}}", "[x]", "[x]"},
        {"plain text", "[]", "[]"},
        {"{a} {b", "[a]", "[a]"},
        {"{a{b}", opened, opened},
        {"a}", closed, closed},
        {"{{a}", closed, closed},
        {"{a}}", "[]", "[]"},
        {"{x.y}", "[x.y]", invalid},
        {"{type}", "[type]", invalid},
        {"{r#type}", "[r#type]", "[r#type]"},
        // Beyond the basic forms.
        {"", "[]", "[]"},
        {"{  }", "[]", invalid},
        {"{a:b:c}", "[a]", "[a]"},
        {"{a} {b} {c", "[a, b]", "[a, b]"},
        {"{a}\u3000{b\u3000\t}", "[a, b]", "[a, b]"},  // ideographic space is White_Space
        {"é {ü} ß", "[ü]", "[ü]"},
        {"{_}", "[_]", invalid},
        {"{_x}", "[_x]", "[_x]"},
        {"{Self} {a}", "[Self, a]", invalid},
        {"{a b}", "[a b]", invalid},
        {"{r#self}", "[r#self]", invalid},
        {"{0x}", "[0x]", invalid},
    };
    for (const ScanCase& c : cases) {
        const StringLiteral literal = StringLiteral::from_value(std::string(c.value), Span{7});
        // A placeholder list printed as "[]" is empty or holds one empty text;
        // the counts tell them apart.
        EXPECT_EQ(listed(capture_format_strings(literal)), c.placeholders) << c.value;
        EXPECT_EQ(listed(capture_format_string_idents(literal)), c.idents) << c.value;
    }
    // Here the count shows: `{}` is one placeholder with an empty text, while the plain string
    // below has none. Display refuses the former on a variant with fields and prints the latter as
    // it is.
    EXPECT_EQ(capture_format_strings(StringLiteral::from_value("{}")).value(), std::vector<std::string>{""});
    EXPECT_EQ(capture_format_strings(StringLiteral::from_value("{  } {:x}")).value(),
              (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(capture_format_strings(StringLiteral::from_value("plain")).value().empty());
}

// A literal written as `text`, read as the attribute grammar reads it.
StringLiteral as_read(std::string_view text) {
    // A single token goes through the parser's own literal reading, so escapes and raw quotes are
    // resolved as for an attribute's value. `text` must be a complete string literal, quotes
    // included, since a failed read has no value to return.
    const TokenStream tokens{TokenTree::literal(std::string(text))};
    Cursor input(tokens, Span::call_site());
    return parse_string_literal(input).value();
}

TEST(FormatPlaceholders, ScansTheValueAndFailsAtTheLiteral) {
    // Escapes are resolved before scanning, and a raw literal is read as its value.
    EXPECT_EQ(listed(capture_format_strings(as_read(R"("\u{7b}x\u{7d} \x7b\x7by}")"))), closed);
    // The two escapes are braces, so the value is `{x}`. In the raw literal below, the value is
    // `{"q"}`, whose text includes the quotes and is no identifier.
    EXPECT_EQ(listed(capture_format_string_idents(as_read(R"("\u{7b}x\u{7d}")"))), "[x]");
    EXPECT_EQ(listed(capture_format_string_idents(as_read(R"(r#"{"q"}"#)"))), invalid);

    // One input for each of the three failures: opened twice, closed without opening, and not an
    // identifier. The error covers the literal as a whole, not a position inside it.
    for (std::string_view value : {"{a{b}", "}", "{1}"}) {
        Result<std::vector<std::string>> idents =
            capture_format_string_idents(StringLiteral::from_value(std::string(value), Span{9}));
        ASSERT_FALSE(idents.ok()) << value;
        ASSERT_EQ(idents.error().messages().size(), 1u);
        EXPECT_EQ(idents.error().messages()[0].start, Span{9}) << value;
        EXPECT_EQ(idents.error().messages()[0].end, Span{9}) << value;
    }
}

TEST(IdentifierText, ExactlyOneIdentifier) {
    // The whole text must be the identifier, so ` a` fails here although the identifier scanner
    // accepts `{ a}`. Keywords pass with `r#`, except `self`, `Self`, `super` and `crate`, which
    // Rust does not allow as raw identifiers. `union` is a keyword just in certain positions and
    // passes bare. `\xff` is not valid UTF-8.
    const std::pair<std::string_view, bool> cases[] = {
        {"a", true},       {"_a", true},     {"a1", true},      {"r#type", true},   {"r#a", true},
        {"é", true},       {"Straße", true}, {"r", true},       {"ident_2", true},  {"r#fn", true},
        {"", false},       {"_", false},     {"type", false},   {"Self", false},    {"self", false},
        {"r#", false},     {"r#_", false},   {"r#self", false}, {"r#crate", false}, {"r#super", false},
        {"r#Self", false}, {"1a", false},    {"a b", false},    {" a", false},      {"a ", false},
        {"x.y", false},    {"a-b", false},   {"a€", false},     {"r#r#a", false},   {"a#b", false},
        {"\xff", false},   {"yield", false}, {"r#yield", true}, {"union", true},    {"async", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(is_identifier_text(text), expected) << text;
}

// Shared by two tests, one for the text and one for the spans. The variants take different routes
// through the derive: a named placeholder, numbered ones, a plain name with fields, a unit name, a
// `default` newtype and a disabled variant. Adding an enabled variant or another use of `sat`
// changes the counts the span test expects.
constexpr std::string_view worked_example =
    R"(#[derive(Display)] #[varic(serialize_all = "snake_case")] enum Color {
        #[varic(to_string = "saturation is {sat:>3}")] Red { sat: usize, alpha: u8 },
        #[varic(to_string = "hue is {1}, saturation is {0}")] Blue(usize, usize),
        DarkGreen { range: usize },
        Yellow,
        #[varic(default)] Other(String),
        #[varic(disabled)] Hidden
    })";

// `Red` binds both fields but passes just `sat`, the one its string names; `Blue` binds and passes
// both, since its numbers are positions. `DarkGreen` has no placeholder, so its name is written
// without `format!`, and `Hidden` gets no arm of its own but falls to the catch-all.
TEST(Display, WorkedExample) {
    EXPECT_EQ(generate(display_inner, worked_example), normalize(R"(impl ::core::fmt::Display for Color {
                  fn fmt(&self, f: &mut ::core::fmt::Formatter) -> ::core::result::Result<(), ::core::fmt::Error> {
                      match *self {
                          #[allow(unused_variables)] Color::Red { ref sat, ref alpha } =>
                              ::core::fmt::Display::fmt(&format!("saturation is {sat:>3}", sat = sat), f),
                          #[allow(unused_variables)] Color::Blue(ref field0, ref field1) =>
                              ::core::fmt::Display::fmt(&format!("hue is {1}, saturation is {0}", field0, field1), f),
                          Color::DarkGreen { ref range } => ::core::fmt::Display::fmt("dark_green", f),
                          Color::Yellow => ::core::fmt::Display::fmt("yellow", f),
                          Color::Other(ref s) => ::core::fmt::Display::fmt(s, f),
                          _ => panic!("fmt() called on disabled variant.")
                      }
                  }
              })"));
}

// Every token of `tokens`, groups' contents included, in order.
void flatten(Tokens tokens, std::vector<TokenTree>& out) {
    // A group goes in before its contents, so the list keeps the order in which the tokens are
    // written.
    for (const TokenTree& t : tokens) {
        out.push_back(t);
        if (t.is_group()) flatten(t.stream(), out);
    }
}

TEST(Display, Spans) {
    const Source source(worked_example);
    // The derive is called directly here, because `generate` yields text, in which the spans are
    // lost.
    Result<TokenStream> out = display_inner(source.parse());
    ASSERT_TRUE(out.ok());
    std::vector<TokenTree> all;
    flatten(*out, all);
    auto find_all = [&](const std::function<bool(const TokenTree&)>& match) {
        std::vector<TokenTree> found;
        for (const TokenTree& t : all)
            if (match(t)) found.push_back(t);
        return found;
    };

    // The formatter: the parameter and its use in each of the five arms.
    const auto formatters = find_all([](const TokenTree& t) { return t.is_ident("f"); });
    ASSERT_EQ(formatters.size(), 6u);
    // Mixed-site hygiene keeps the generated parameter apart from a field that is itself called
    // `f`: that field's binding carries its own span, so `ref f` in an arm does not shadow the
    // formatter.
    for (const TokenTree& t : formatters) EXPECT_EQ(t.span(), Span::mixed_site());

    // Field bindings and named arguments keep the field's identifier.
    const auto sats = find_all([](const TokenTree& t) { return t.is_ident("sat"); });
    // One is in the pattern, `ref sat`, and two are in the argument, `sat = sat`. The `sat` inside
    // the format string is part of a literal token and does not count.
    ASSERT_EQ(sats.size(), 3u);
    for (const TokenTree& t : sats) EXPECT_EQ(t.span(), source.span_of("sat"));
    // Tuple bindings are made from text.
    for (const TokenTree& t : find_all([](const TokenTree& t) { return t.is_ident("field1"); }))
        EXPECT_EQ(t.span(), Span::call_site());

    // Each display literal points at what it came from.
    const auto literal = [&](std::string_view text) {
        const auto found = find_all([&](const TokenTree& t) { return t.is_literal() && t.text() == text; });
        // The text must occur once, or the span returned could belong to another match. With none
        // found a default span comes back, so the comparisons that follow still run.
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? Span{} : found[0].span();
    };
    EXPECT_EQ(literal(R"("saturation is {sat:>3}")"), source.span_of(R"("saturation is {sat:>3}")"));
    EXPECT_EQ(literal(R"("hue is {1}, saturation is {0}")"), source.span_of(R"("hue is {1}, saturation is {0}")"));
    // A string made from the variant's name keeps the span of the name, so an error on it points
    // at the variant. The panic text further down comes from no part of the input and gets the
    // call site.
    EXPECT_EQ(literal(R"("dark_green")"), source.span_of("DarkGreen"));
    EXPECT_EQ(literal(R"("yellow")"), source.span_of("Yellow"));
    EXPECT_EQ(literal(R"("fmt() called on disabled variant.")"), Span::call_site());
    // The first `Color` in output order is the one in the impl header, after `for`.
    EXPECT_EQ(find_all([](const TokenTree& t) { return t.is_ident("Color"); })[0].span(), source.span_of("Color"));
}

// Leaves three braces open, those of the impl, the function and the match; `impl_of` closes them
// after the arms. The parts are joined before `normalize` lexes them, since neither is balanced
// alone.
constexpr std::string_view impl_head =
    "impl ::core::fmt::Display for E { fn fmt(&self, f: &mut ::core::fmt::Formatter) -> "
    "::core::result::Result<(), ::core::fmt::Error> { match *self { ";

// `arms` owns its text because some expectations are joined at run time with the catch-all arm; a
// view would refer to a temporary that is gone by the time the loop reads it.
struct ArmCase {
    std::string_view source;
    std::string arms;
};

std::string impl_of(std::string_view arms) { return std::string(impl_head) + std::string(arms) + " } } }"; }

TEST(Display, Arms) {
    // Written once however many variants are disabled, and left out when none is, since the arms
    // then cover the enum and a further one would be unreachable.
    const std::string catch_all = R"(_ => panic!("fmt() called on disabled variant."))";
    // A string with placeholders goes through `format!` under `#[allow(unused_variables)]`,
    // because fields it does not use are still bound. A named field is passed once if the string
    // names it: `{a} and {a}` passes a single `a = a`. Tuple fields are passed in full, whichever
    // numbers occur. A prefix is joined to the value, so `r"{0}"` with `/` becomes the ordinary
    // literal `"/{0}"`, while a raw literal without a prefix keeps its form.
    const ArmCase cases[] = {
        {"enum E {}", ""},
        {"enum E { #[varic(disabled)] A, #[varic(disabled)] B(u8) }", catch_all},
        // A disabled variant's string is never scanned.
        {R"(enum E { #[varic(disabled, to_string = "{a{")] A, B })",
         R"(E::B => ::core::fmt::Display::fmt("B", f), )" + catch_all},
        {R"(enum E { #[varic(to_string = "{a} and {a}")] A { a: u8, b: u8 } })",
         R"(#[allow(unused_variables)] E::A { ref a, ref b } => ::core::fmt::Display::fmt(&format!("{a} and {a}", a = a), f))"},
        // Arguments follow the fields' order, not the placeholders'.
        {R"(enum E { #[varic(to_string = "{c}{a}")] A { a: u8, b: u8, c: u8 } })",
         R"(#[allow(unused_variables)] E::A { ref a, ref b, ref c } => ::core::fmt::Display::fmt(&format!("{c}{a}", a = a, c = c), f))"},
        {R"(enum E { #[varic(to_string = "{other}")] A { a: u8 } })",
         R"(#[allow(unused_variables)] E::A { ref a } => ::core::fmt::Display::fmt(&format!("{other}",), f))"},
        {R"(enum E { #[varic(to_string = "{ f }")] A { f: u8 } })",
         R"(#[allow(unused_variables)] E::A { ref f } => ::core::fmt::Display::fmt(&format!("{ f }", f = f), f))"},
        {R"(enum E { #[varic(to_string = "{r#type}")] A { r#type: u8 } })",
         R"(#[allow(unused_variables)] E::A { ref r#type } => ::core::fmt::Display::fmt(&format!("{r#type}", r#type = r#type), f))"},
        {R"(enum E { A {}, B { x: u8 } })",
         R"(E::A {} => ::core::fmt::Display::fmt("A", f), E::B { ref x } => ::core::fmt::Display::fmt("B", f))"},
        {R"(enum E { #[varic(to_string = "{{x}}")] A })", R"(E::A => ::core::fmt::Display::fmt("{{x}}", f))"},
        {R"(enum E { #[varic(to_string = "{0}")] A(u8) })",
         R"(#[allow(unused_variables)] E::A(ref field0) => ::core::fmt::Display::fmt(&format!("{0}", field0), f))"},
        {R"(enum E { #[varic(to_string = "{0} {x}")] A(u8, u16) })",
         R"(#[allow(unused_variables)] E::A(ref field0, ref field1) => ::core::fmt::Display::fmt(&format!("{0} {x}", field0, field1), f))"},
        // Without fields the argument list is empty, its comma still written.
        {R"(enum E { #[varic(to_string = "{0}")] A(), #[varic(to_string = "{x}")] B {} })",
         R"(#[allow(unused_variables)] E::A() => ::core::fmt::Display::fmt(&format!("{0}",), f), )"
         R"(#[allow(unused_variables)] E::B {} => ::core::fmt::Display::fmt(&format!("{x}",), f))"},
        // "}}" goes first, leaving an unclosed "{": no placeholder.
        {R"(enum E { #[varic(to_string = "{}}")] A(u8) })",
         R"(E::A(ref field0) => ::core::fmt::Display::fmt("{}}", f))"},
        {R"(enum E { A(), B(u8, u8), #[varic(to_string = "{{0}}")] C(u8) })",
         R"(E::A() => ::core::fmt::Display::fmt("A", f), E::B(ref field0, ref field1) => ::core::fmt::Display::fmt("B", f), )"
         R"(E::C(ref field0) => ::core::fmt::Display::fmt("{{0}}", f))"},
        // With a `to_string`, `default` is formatted like any other variant.
        {R"(enum E { #[varic(default, to_string = "{0}-{1}")] A(u8, u8), #[varic(to_string = "x", default)] B })",
         R"(#[allow(unused_variables)] E::A(ref field0, ref field1) => ::core::fmt::Display::fmt(&format!("{0}-{1}", field0, field1), f), )"
         R"(E::B => ::core::fmt::Display::fmt("x", f))"},
        // A repeated `default` is not checked; the field's type does not matter.
        {R"(enum E { #[varic(default)] A(String), #[varic(default, serialize = "ignored")] B(u32) })",
         R"(E::A(ref s) => ::core::fmt::Display::fmt(s, f), E::B(ref s) => ::core::fmt::Display::fmt(s, f))"},
        {R"(#[varic(serialize_all = "kebab-case", prefix = "/")] enum E { #[varic(serialize = "a", serialize = "bb")] A, RebeccaPurple, #[varic(to_string = r"{0}")] C(u8) })",
         R"(E::A => ::core::fmt::Display::fmt("/bb", f), E::RebeccaPurple => ::core::fmt::Display::fmt("/rebecca-purple", f), )"
         R"(#[allow(unused_variables)] E::C(ref field0) => ::core::fmt::Display::fmt(&format!("/{0}", field0), f))"},
        {R"(enum E { #[varic(to_string = r#"say "{0}""#)] A(u8), r#type })",
         R"(#[allow(unused_variables)] E::A(ref field0) => ::core::fmt::Display::fmt(&format!(r#"say "{0}""#, field0), f), )"
         R"(E::r#type => ::core::fmt::Display::fmt("r#type", f))"},
    };
    for (const ArmCase& c : cases) EXPECT_EQ(generate(display_inner, c.source), normalize(impl_of(c.arms))) << c.source;
}

// The bounds belong after `impl` and the bare names after the type, so the derive needs both forms
// of the generics. Patterns say `G::A` without arguments, which the compiler infers from `self`.
TEST(Display, Generics) {
    EXPECT_EQ(
        generate(display_inner,
                 R"(enum G<'a, T: Clone, const N: usize> where T: Copy { #[varic(to_string = "{0}")] A(&'a T), B })"),
        normalize(R"(impl<'a, T: Clone, const N: usize> ::core::fmt::Display for G<'a, T, N> where T: Copy {
                  fn fmt(&self, f: &mut ::core::fmt::Formatter) -> ::core::result::Result<(), ::core::fmt::Error> {
                      match *self {
                          #[allow(unused_variables)] G::A(ref field0) => ::core::fmt::Display::fmt(&format!("{0}", field0), f),
                          G::B => ::core::fmt::Display::fmt("B", f)
                      }
                  }
              })"));
}

TEST(Display, Errors) {
    constexpr std::string_view newtype = "Default only works on newtype structs with a single String field";
    // The braces are part of the message and are printed as they stand.
    constexpr std::string_view empty = "Empty {} is not allowed; Use manual numbering ({0})";
    constexpr std::string_view unit = "Unit variants do not support interpolation";
    // After the message come the start, the end and further messages; without an end the error
    // covers the start alone. `{"disabled", 1}` is the second `disabled`, as counting starts at
    // zero, and `At::group('(', 1)` skips the parentheses of the `varic` attribute to reach the
    // variant's fields.
    const test::ErrorCase cases[] = {
        {"struct S { a: u8 }", "This macro only supports enums.", ""},
        {R"(#[varic(serialize_all = "nope")] enum E { A })",
         "Unexpected case style for serialize_all: `nope`. Valid values are: `[\"camelCase\", \"PascalCase\", "
         "\"kebab-case\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"SCREAMING-KEBAB-CASE\", \"lowercase\", "
         "\"UPPERCASE\", \"title_case\", \"mixed_case\", \"Train-Case\"]`",
         R"("nope")"},
        // Variant attributes are read even on a disabled variant.
        {"enum E { #[varic(disabled, disabled)] A }",
         "Found multiple occurrences of varic(disabled)",
         {"disabled", 1},
         {},
         {{"first one here", "disabled"}}},
        // The newtype error spans the whole variant, attributes included.
        {"enum E { #[varic(default)] A(u8, u8) }", newtype, "#", At::group('(', 1)},
        {"enum E { B, #[doc = \"x\"] #[varic(default)] A }", newtype, "#", "A"},
        {"enum E { #[varic(default)] A { s: String } }", newtype, "#", At::group('{', 1)},
        {"enum E { #[varic(default)] A() }", newtype, "#", At::group('(', 1)},
        // The newtype check comes before the string is scanned.
        {R"(enum E { #[varic(default, serialize = "}")] A(u8, u8) })", newtype, "#", At::group('(', 1)},
        {R"(enum E { #[varic(to_string = "{a{b}")] A { a: u8 } })", opened.substr(7), R"("{a{b}")"},
        {R"(enum E { #[varic(to_string = "a}")] A(u8) })", closed.substr(7), R"("a}")"},
        {R"(enum E { #[varic(serialize = "{{a}")] A })", closed.substr(7), R"("{{a}")"},
        {R"(enum E { #[varic(to_string = "{0}")] A { a: u8 } })", invalid.substr(7), R"("{0}")"},
        {R"(enum E { #[varic(to_string = "{a.b}")] A { a: u8 } })", invalid.substr(7), R"("{a.b}")"},
        {R"(enum E { #[varic(to_string = "{}")] A(u8) })", empty, R"("{}")"},
        // The empty-text test comes first, and looks at every placeholder.
        {R"(enum E { #[varic(to_string = "{0} {:?}")] A(u8) })", empty, R"("{0} {:?}")"},
        {R"(enum E { #[varic(to_string = "{ }")] A() })", empty, R"("{ }")"},
        {R"(enum E { #[varic(to_string = "{x}")] A })", unit, R"("{x}")"},
        {R"(enum E { #[varic(to_string = "{}")] A })", unit, R"("{}")"},
        // A prefixed name is scanned whole and keeps the name's span.
        {R"(#[varic(prefix = "{")] enum E { A { a: u8 }, #[varic(to_string = "}")] B })", unit, R"("}")"},
        {R"(#[varic(prefix = "}")] enum E { A })", closed.substr(7), "A"},
        {R"(#[varic(prefix = "{x} ")] enum E { A })", unit, "A"},
        // The first failing variant decides.
        {R"(enum E { #[varic(to_string = "{x}")] A, #[varic(default)] B })", unit, R"("{x}")"},
        {R"(enum E { #[varic(default)] B, #[varic(to_string = "{x}")] A })", newtype, "#", "B"},
    };
    // Within a variant the order is attributes, newtype shape, scan, then the unit or empty-text
    // refusal. With prefix `{`, variant `A` is scanned as `{A`, which holds no placeholder and
    // passes, and `B` as `{}`, which is refused for being a unit variant rather than for its empty
    // text. With prefix `}` the name becomes `}A` and already fails in the scan.
    test::expect_errors(display_inner, cases);
}

}  // namespace
}  // namespace varic
