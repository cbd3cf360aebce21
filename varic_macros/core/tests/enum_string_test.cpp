// EnumString on enum source text: the generated `FromStr` and `TryFrom<&str>`
// token for token, and the message and span of every error.
#include "macros/strings/from_string.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support.h"

namespace varic {
namespace {

using test::At;
using test::generate;
using test::normalize;
using test::Source;

// The two implementations for enum `name` whose `from_str` body is `body`.
std::string impls(std::string_view name, std::string_view body) {
    // A `string_view` cannot be joined to a string with `+`, so the name is copied once and
    // reused.
    const std::string n(name);
    // The name goes in as it is, both after `for` and inside `Result<...>`, so this helper suits
    // enums without generics and with the default runtime path. Tests with generics or a `crate`
    // item write out the whole text. `try_from` hands over to `from_str`, so the second
    // implementation is the same whatever the body.
    return normalize("#[allow(clippy::use_self)] impl ::core::str::FromStr for " + n +
                     " { type Err = ::varic::ParseError; fn from_str(s: &str) -> ::core::result::Result<" + n +
                     ", <Self as ::core::str::FromStr>::Err> { " + std::string(body) +
                     " } } #[allow(clippy::use_self)] impl ::core::convert::TryFrom<&str> for " + n +
                     " { type Error = ::varic::ParseError; fn try_from(s: &str) -> ::core::result::Result<" + n +
                     ", <Self as ::core::convert::TryFrom<&str>>::Error> { ::core::str::FromStr::from_str(s) } }");
}

// A `from_str` body that matches `arms` and falls back to `fallback`.
std::string match_body(std::string_view arms, std::string_view fallback = "") {
    // An empty `fallback` stands for the not-found error. Any other text must be a complete
    // `Result` expression, because it is put after `return`.
    const std::string end =
        fallback.empty() ? "::core::result::Result::Err(::varic::ParseError::VariantNotFound)" : std::string(fallback);
    // `arms` must end with a comma, or be empty. The arms yield bare values that the outer
    // `Ok(...)` wraps, while the fallback is already a `Result` and so has to leave by `return`.
    // For example, `"A" => E::A,` becomes `Ok(match s { "A" => E::A, _ => return Err(...), })`,
    // with the full `::core` paths.
    return "::core::result::Result::Ok(match s { " + std::string(arms) + " _ => return " + end + ", })";
}

// Goes in front of a `match_body` or `not_found`: a hit returns at once, so the text after it runs
// on a miss. Each entry needs its trailing comma. `PHF.get` gives a reference into the static map
// and `cloned` turns it into a value, so the enum has to be `Clone`.
std::string map_block(std::string_view name, std::string_view entries) {
    return "use ::varic::_private_phf_reexport_for_macro_if_phf_feature as phf; static PHF: phf::Map<&'static "
           "str, " +
           std::string(name) + "> = phf::phf_map! { " + std::string(entries) +
           " }; if let Some(value) = PHF.get(s).cloned() { return ::core::result::Result::Ok(value); }";
}

// The whole body when no string can match, and the tail after a map with no match behind it.
// `match_body` spells the same text for its default fallback, so the two must change together.
constexpr std::string_view not_found = "::core::result::Result::Err(::varic::ParseError::VariantNotFound)";

// Shared by both worked examples, so that `use_phf` is the one difference between their inputs. It
// has a variant with two names, one with `to_string`, a disabled one, a case-insensitive one and a
// default.
constexpr std::string_view level_variants =
    "{ #[varic(serialize = \"l\", serialize = \"low\")] Low,"
    "  #[varic(to_string = \"mid\")] Middle,"
    "  #[varic(disabled)] Legacy,"
    "  #[varic(ascii_case_insensitive)] VeryHigh,"
    "  #[varic(default)] Custom(String) }";

// Low gets one arm for each `serialize`. Middle answers to "mid", as an explicit name replaces the
// one `serialize_all` would derive. VeryHigh has no name of its own, so camelCase gives
// "veryHigh", and its flag turns the arm into a guard. Legacy has no arm, so "legacy" falls
// through to `Custom("legacy")` like any unknown string.
TEST(EnumString, WorkedExample) {
    const std::string source = "#[varic(serialize_all = \"camelCase\")] enum Level " + std::string(level_variants);
    EXPECT_EQ(generate(from_string_inner, source),
              normalize("#[allow(clippy::use_self)] impl ::core::str::FromStr for Level { type Err = "
                        "::varic::ParseError; fn from_str(s: &str) -> ::core::result::Result<Level, <Self as "
                        "::core::str::FromStr>::Err> { ::core::result::Result::Ok(match s { \"l\" => Level::Low, "
                        "\"low\" => Level::Low, \"mid\" => Level::Middle, s if "
                        "s.eq_ignore_ascii_case(\"veryHigh\") => Level::VeryHigh, _ => return "
                        "::core::result::Result::Ok(Level::Custom(s.into())), }) } }"
                        "#[allow(clippy::use_self)] impl ::core::convert::TryFrom<&str> for Level { type Error = "
                        "::varic::ParseError; fn try_from(s: &str) -> ::core::result::Result<Level, <Self as "
                        "::core::convert::TryFrom<&str>>::Error> { ::core::str::FromStr::from_str(s) } }"));
}

// The exact names move into the map and lose their match arms. VeryHigh is entered as written,
// lowered and raised, yet keeps its guard arm, because a spelling such as "VeryHIGH" equals none
// of the three keys. The default variant is still the fallback, reached after both the map and the
// guard have missed.
TEST(EnumString, WorkedExampleWithPhf) {
    const std::string source =
        "#[varic(serialize_all = \"camelCase\", use_phf)] enum Level " + std::string(level_variants);
    EXPECT_EQ(generate(from_string_inner, source),
              normalize("#[allow(clippy::use_self)] impl ::core::str::FromStr for Level { type Err = "
                        "::varic::ParseError; fn from_str(s: &str) -> ::core::result::Result<Level, <Self as "
                        "::core::str::FromStr>::Err> { use ::varic::_private_phf_reexport_for_macro_if_phf_feature "
                        "as phf; static PHF: phf::Map<&'static str, Level> = phf::phf_map! { \"l\" => Level::Low, "
                        "\"low\" => Level::Low, \"mid\" => Level::Middle, \"veryHigh\" => Level::VeryHigh, "
                        "\"veryhigh\" => Level::VeryHigh, \"VERYHIGH\" => Level::VeryHigh, }; if let Some(value) = "
                        "PHF.get(s).cloned() { return ::core::result::Result::Ok(value); } "
                        "::core::result::Result::Ok(match s { s if s.eq_ignore_ascii_case(\"veryHigh\") => "
                        "Level::VeryHigh, _ => return ::core::result::Result::Ok(Level::Custom(s.into())), }) } }"
                        "#[allow(clippy::use_self)] impl ::core::convert::TryFrom<&str> for Level { type Error = "
                        "::varic::ParseError; fn try_from(s: &str) -> ::core::result::Result<Level, <Self as "
                        "::core::convert::TryFrom<&str>>::Error> { ::core::str::FromStr::from_str(s) } }"));
}

// The unnamed namespace keeps this type apart from a `Case` in another test file linked into the
// same program.
struct Case {
    std::string_view what;
    std::string_view source;
    std::string expected;
};

// Covers which pieces the body is put together from. The map and the match are each left out when
// they would be empty. With neither, the fallback is the whole body and needs no `return`: a lone
// default variant gives `Ok(E::Other(s.into()))`, and an enum with nothing enabled gives the
// not-found error, with or without `use_phf`.
TEST(EnumString, Bodies) {
    // The position of guard arms decides results, as Rust takes the first arm that fits. If a
    // case-insensitive A named "x" stood before a plain B named "X", the input "X" would give A;
    // with guards moved to the end it would give B. Names come in the order `serialize`, then
    // `to_string`, as "y" and "Yellow" show. The raw prefix takes part in case conversion, so
    // `r#type` becomes "r-type" in kebab-case. A disabled default is passed over, so Old neither
    // supplies the fallback nor makes New a duplicate.
    const Case cases[] = {
        {"no variants", "enum E {}", impls("E", not_found)},
        {"no variants, use_phf", "#[varic(use_phf)] enum E {}", impls("E", not_found)},
        {"all disabled, use_phf", "#[varic(use_phf)] enum E { #[varic(disabled)] A, #[varic(disabled)] B(u8) }",
         impls("E", not_found)},
        {"only the default variant", "enum E { #[varic(default)] Other(String) }",
         impls("E", "::core::result::Result::Ok(E::Other(s.into()))")},
        {"only the default variant, use_phf", "#[varic(use_phf)] enum E { #[varic(default)] Other(String) }",
         impls("E", "::core::result::Result::Ok(E::Other(s.into()))")},
        {"the default variant's own names get no arm",
         "enum E { A, #[varic(default, serialize = \"x\", to_string = \"y\")] Other(String) }",
         impls("E", match_body("\"A\" => E::A,", "::core::result::Result::Ok(E::Other(s.into()))"))},
        {"a disabled default neither falls back nor counts as the first",
         "enum E { #[varic(disabled, default)] Old(String), A, #[varic(default)] New(String) }",
         impls("E", match_body("\"A\" => E::A,", "::core::result::Result::Ok(E::New(s.into()))"))},
        {"use_phf without a case-insensitive variant has no match", "#[varic(use_phf)] enum E { A, B }",
         impls("E", map_block("E", "\"A\" => E::A, \"B\" => E::B,") + std::string(not_found))},
        {"variant-level `= false` overrides the enum's flag",
         "#[varic(ascii_case_insensitive)] enum E { A, #[varic(ascii_case_insensitive = false)] B }",
         impls("E", match_body("s if s.eq_ignore_ascii_case(\"A\") => E::A, \"B\" => E::B,"))},
        {"bare variant-level flag without the enum's", "enum E { A, #[varic(ascii_case_insensitive)] B }",
         impls("E", match_body("\"A\" => E::A, s if s.eq_ignore_ascii_case(\"B\") => E::B,"))},
        {"guard arms keep their declaration position",
         "enum E { #[varic(ascii_case_insensitive, serialize = \"x\", serialize = \"y\")] A, B }",
         impls("E", match_body("s if s.eq_ignore_ascii_case(\"x\") => E::A, s if s.eq_ignore_ascii_case(\"y\") "
                               "=> E::A, \"B\" => E::B,"))},
        {"two variants naming one string: two arms",
         "enum E { #[varic(serialize = \"a\")] A, #[varic(to_string = \"a\")] B }",
         impls("E", match_body("\"a\" => E::A, \"a\" => E::B,"))},
        {"the prefix is not read", "#[varic(prefix = \"p_\", serialize_all = \"snake_case\")] enum E { MyName }",
         impls("E", match_body("\"my_name\" => E::MyName,"))},
        {"the names are the serializations",
         "#[varic(serialize_all = \"kebab-case\")] enum E { RebeccaPurple, #[varic(serialize = \"y\", to_string = "
         "\"Yellow\")] Yellow, r#type }",
         impls("E", match_body("\"rebecca-purple\" => E::RebeccaPurple, \"y\" => E::Yellow, \"Yellow\" => "
                               "E::Yellow, \"r-type\" => E::r#type,"))},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(from_string_inner, c.source), c.expected) << c.what;
}

// A raw literal stays raw wherever it is copied; its lowered and raised
// copies are new, escaped literals.
TEST(EnumString, RawLiterals) {
    // Both the plain arm and the guard arm take the literal as the source spells it, with its `r`
    // and its hashes. Turning it into an ordinary literal would keep the value but change the
    // token text compared here.
    EXPECT_EQ(generate(from_string_inner,
                       "enum E { #[varic(serialize = r\"A\\b\")] A, #[varic(serialize = r#\"\"B\"\"#, "
                       "ascii_case_insensitive)] B }"),
              impls("E", match_body("r\"A\\b\" => E::A, s if s.eq_ignore_ascii_case(r#\"\"B\"\"#) => E::B,")));
    // The value is `"Bé\x`. Case changes touch ASCII letters alone, in line with
    // `eq_ignore_ascii_case`: the lowered copy is `"bé\x` and the raised one `"Bé\X`, with the é
    // unchanged in both. The copies are ordinary literals, so their quote and backslash have to be
    // escaped, while the first key and the guard arm remain raw.
    EXPECT_EQ(generate(from_string_inner,
                       "#[varic(use_phf)] enum E { #[varic(serialize = r#\"\"Bé\\x\"#, ascii_case_insensitive)] B }"),
              impls("E", map_block("E",
                                   "r#\"\"Bé\\x\"# => E::B, \"\\\"bé\\\\x\" => E::B, \"\\\"Bé\\\\X\" => "
                                   "E::B,") +
                             match_body("s if s.eq_ignore_ascii_case(r#\"\"Bé\\x\"#) => E::B,")));
}

// The map refuses a repeated key, so each string is entered once, with the
// first variant that names it: the one the match would pick.
TEST(EnumString, PhfEntersEachKeyOnce) {
    // Entries are tried as written, then lowered, then raised, and a string already present is
    // skipped. So "low" gives two keys, "UP" gives two and "42" gives one. Strings are compared by
    // value, not by spelling: `r"a"` counts as a repeat of "a". In the last row Ab takes "Ab",
    // "ab" and "AB", which leaves Lower and Same without an entry, and "ab" yields Ab. The guard
    // arms are unaffected by this and still follow the map.
    const Case cases[] = {
        {"an all lower-case name",
         "#[varic(use_phf)] enum E { #[varic(serialize = \"low\", ascii_case_insensitive)] L }",
         impls("E", map_block("E", "\"low\" => E::L, \"LOW\" => E::L,") +
                        match_body("s if s.eq_ignore_ascii_case(\"low\") => E::L,"))},
        {"an all upper-case name",
         "#[varic(use_phf, ascii_case_insensitive)] enum E { #[varic(serialize = \"UP\")] U }",
         impls("E", map_block("E", "\"UP\" => E::U, \"up\" => E::U,") +
                        match_body("s if s.eq_ignore_ascii_case(\"UP\") => E::U,"))},
        {"a name without letters",
         "#[varic(use_phf, ascii_case_insensitive)] enum E { #[varic(serialize = \"42\")] N }",
         impls("E", map_block("E", "\"42\" => E::N,") + match_body("s if s.eq_ignore_ascii_case(\"42\") => E::N,"))},
        {"two variants naming one string, raw or not",
         "#[varic(use_phf)] enum E { #[varic(serialize = \"a\")] A, #[varic(to_string = r\"a\")] B, "
         "#[varic(serialize = \"b\", serialize = \"a\", serialize = \"b\")] C }",
         impls("E", map_block("E", "\"a\" => E::A, \"b\" => E::C,") + std::string(not_found))},
        {"a later variant's name equal to an earlier copy",
         "#[varic(use_phf)] enum E { #[varic(ascii_case_insensitive)] Ab, #[varic(serialize = \"ab\")] Lower, "
         "#[varic(serialize = \"Ab\")] Same }",
         impls("E", map_block("E", "\"Ab\" => E::Ab, \"ab\" => E::Ab, \"AB\" => E::Ab,") +
                        match_body("s if s.eq_ignore_ascii_case(\"Ab\") => E::Ab,"))},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(from_string_inner, c.source), c.expected) << c.what;
}

// Checks the expression after each `=>`. An empty tuple variant must keep its parentheses, since
// in Rust a bare `E::Empty` would name the constructor function and not a value. An empty
// struct-like variant keeps its braces for a similar reason.
TEST(EnumString, ConstructedValues) {
    // Where `default_with` is read depends on the variant's shape: on the variant itself for a
    // tuple, on the fields for a struct-like one. Elsewhere it is ignored without validation, so
    // "a b" on a unit variant and `nonsense` on a tuple's field are accepted. The fields of a
    // disabled variant are not looked at either. Reading any of these earlier would turn enums
    // that work into errors.
    const Case cases[] = {
        {"tuple variants get defaults, one per field", "enum E { Pair(u8, u8), One(u8), Empty() }",
         impls("E", match_body("\"Pair\" => E::Pair(Default::default(), Default::default()), \"One\" => "
                               "E::One(Default::default()), \"Empty\" => E::Empty(),"))},
        {"a tuple variant's default_with",
         "enum E { #[varic(default_with = \"unit_weight\")] Weight(u32), #[varic(default_with = \"r#fn\")] Raw(u8) }",
         impls("E", match_body("\"Weight\" => E::Weight(unit_weight()), \"Raw\" => E::Raw(r#fn()),"))},
        {"struct-like variants: field by field",
         "enum E { Range { low: u8, #[varic(default_with = \"top\")] high: u8 }, Empty {} }",
         impls("E", match_body("\"Range\" => E::Range { low: Default::default(), high: top() }, \"Empty\" => "
                               "E::Empty {},"))},
        {"variant-level default_with on unit and struct-like variants has no effect",
         "enum E { #[varic(default_with = \"a b\")] A, #[varic(default_with = \"::x\")] S { v: u8 } }",
         impls("E", match_body("\"A\" => E::A, \"S\" => E::S { v: Default::default() },"))},
        {"a tuple variant's field attributes are not read",
         "enum E { T(#[varic(default_with = \"a b\", default_with = \"c\", nonsense)] u8) }",
         impls("E", match_body("\"T\" => E::T(Default::default()),"))},
        {"a disabled variant's attributes beyond its own record are not read",
         "enum E { #[varic(disabled, default, default_with = \"a b\")] Gone { #[varic(bad)] x: u8 }, A }",
         impls("E", match_body("\"A\" => E::A,"))},
        {"use_phf maps to the constructed value", "#[varic(use_phf)] enum E { #[varic(default_with = \"f\")] T(u8) }",
         impls("E", map_block("E", "\"T\" => E::T(f()),") + std::string(not_found))},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(from_string_inner, c.source), c.expected) << c.what;
}

// Written out because `impls` has room for a plain name and nothing more.
TEST(EnumString, GenericsAndRuntimePath) {
    // The parameters appear in two forms: with bounds after `impl`, and as bare names in `E<'a, T,
    // N>`, while the where-clause follows the type. Value paths stay plain, as in `E::A`, and
    // leave the arguments to inference. B is the default, so it drops out of the arms between A
    // and C and becomes the fallback.
    EXPECT_EQ(generate(from_string_inner,
                       "enum E<'a, T: Clone, const N: usize> where T: Copy { A, #[varic(default)] B(&'a str), "
                       "C(T) }"),
              normalize("#[allow(clippy::use_self)] impl<'a, T: Clone, const N: usize> ::core::str::FromStr for "
                        "E<'a, T, N> where T: Copy { type Err = ::varic::ParseError; fn from_str(s: &str) -> "
                        "::core::result::Result<E<'a, T, N>, <Self as ::core::str::FromStr>::Err> { "
                        "::core::result::Result::Ok(match s { \"A\" => E::A, \"C\" => E::C(Default::default()), _ "
                        "=> return ::core::result::Result::Ok(E::B(s.into())), }) } } "
                        "#[allow(clippy::use_self)] impl<'a, T: Clone, const N: usize> "
                        "::core::convert::TryFrom<&str> for E<'a, T, N> where T: Copy { type Error = "
                        "::varic::ParseError; fn try_from(s: &str) -> ::core::result::Result<E<'a, T, N>, <Self "
                        "as ::core::convert::TryFrom<&str>>::Error> { ::core::str::FromStr::from_str(s) } }"));
    // Lifetimes alone are allowed with the map: they become 'static in it.
    EXPECT_EQ(generate(from_string_inner, "#[varic(use_phf)] enum E<'a> { A, B(&'a str) }"),
              normalize("#[allow(clippy::use_self)] impl<'a> ::core::str::FromStr for E<'a> { type Err = "
                        "::varic::ParseError; fn from_str(s: &str) -> ::core::result::Result<E<'a>, <Self as "
                        "::core::str::FromStr>::Err> { " +
                        map_block("E", "\"A\" => E::A, \"B\" => E::B(Default::default()),") + std::string(not_found) +
                        " } } #[allow(clippy::use_self)] impl<'a> ::core::convert::TryFrom<&str> for E<'a> { type "
                        "Error = ::varic::ParseError; fn try_from(s: &str) -> ::core::result::Result<E<'a>, <Self "
                        "as ::core::convert::TryFrom<&str>>::Error> { ::core::str::FromStr::from_str(s) } }"));
    // The `crate` path replaces `::varic` in four places: the two error types, the import of the
    // map and the not-found value. It is used as given, with no leading `::`, and the `::core`
    // paths stay the same. `map_block` and `not_found` contain `::varic`, so they cannot be used
    // here.
    EXPECT_EQ(generate(from_string_inner, "#[varic(crate = \"crate::rt\", use_phf)] enum E { A }"),
              normalize("#[allow(clippy::use_self)] impl ::core::str::FromStr for E { type Err = "
                        "crate::rt::ParseError; fn from_str(s: &str) -> ::core::result::Result<E, <Self as "
                        "::core::str::FromStr>::Err> { use crate::rt::_private_phf_reexport_for_macro_if_phf_feature "
                        "as phf; static PHF: phf::Map<&'static str, E> = phf::phf_map! { \"A\" => E::A, }; if let "
                        "Some(value) = PHF.get(s).cloned() { return ::core::result::Result::Ok(value); } "
                        "::core::result::Result::Err(crate::rt::ParseError::VariantNotFound) } } "
                        "#[allow(clippy::use_self)] impl ::core::convert::TryFrom<&str> for E { type Error = "
                        "crate::rt::ParseError; fn try_from(s: &str) -> ::core::result::Result<E, <Self as "
                        "::core::convert::TryFrom<&str>>::Error> { ::core::str::FromStr::from_str(s) } }"));
}

// Generated tokens keep the spans of what they were copied or made from.
TEST(EnumString, Spans) {
    // Stays alive for the whole test, because the expected spans are looked up in it after the
    // macro has run.
    const Source source(
        "#[varic(use_phf)] enum E { #[varic(serialize = \"a\", ascii_case_insensitive)] A, "
        "#[varic(default_with = \"f\")] T(u8) }");
    const Result<TokenStream> out = from_string_inner(source.parse());
    // Ends the test on an error, as everything below reads `*out`.
    ASSERT_TRUE(out.ok());
    // Used in failure messages, to show the whole output when a count is wrong.
    const std::string text = test::token_text(*out);
    // Walk the output for the lowered copy and the function name.
    int copies = 0;
    // Together with `copies`, this makes sure the walk met the tokens at all. Without them the
    // checks inside the walk would pass on output that has no such token.
    bool saw_fn = false;
    // A `std::function`, because the lambda calls itself by name. It captures by reference in
    // order to update the two counters.
    std::function<void(Tokens)> walk = [&](Tokens tokens) {
        for (const TokenTree& t : tokens) {
            // The tokens of interest lie inside nested braces and parentheses, so the top level
            // alone would show none of them.
            if (t.is_group()) walk(t.stream());
            // A literal's text includes its quotes, which keeps the variant name `A`, an
            // identifier, out of the count. The raised copy "A" does not occur in the source as a
            // string, so its span can just be that of the "a" it was made from.
            if (t.is_literal() && (t.text() == "\"a\"" || t.text() == "\"A\"")) {
                EXPECT_EQ(t.span(), source.span_of("\"a\"")) << t.text();
                ++copies;
            }
            // The function name is an identifier made from a string, so its span is that of the
            // whole literal, quotes included.
            if (t.is_ident("f")) {
                EXPECT_EQ(t.span(), source.span_of("\"f\""));
                saw_fn = true;
            }
        }
    };
    walk(*out);
    EXPECT_EQ(copies, 3) << text;  // the entry, its raised copy and the guard arm
    EXPECT_TRUE(saw_fn) << text;
}

// A source that EnumString refuses, and every message it gives.
struct Failure {
    // Printed with a failure to tell which row it came from.
    std::string_view what;
    std::string_view source;
    // In the order the error gives them. A repeated item yields two: the main message at the
    // second occurrence, then "first one here" at the first. An entry can have a start and an end
    // place: a misplaced `default` runs from the `#` of the attribute to the end of the variant,
    // which is the `3` in `Other(String, u8) = 3`.
    std::vector<test::Expected> messages;
};

// Checks places as well as texts, which comparing the string from `generate` would not do.
void expect_failures(std::span<const Failure> cases) {
    for (const Failure& c : cases) {
        // Kept in a variable because the places in the expected messages are resolved against it
        // once the macro has returned.
        const Source source(c.source);
        Result<TokenStream> out = from_string_inner(source.parse());
        // An unexpected success is recorded and the row skipped, since there is no error to read
        // from `out`. The remaining rows still run.
        if (out.ok()) {
            ADD_FAILURE() << c.what << ": unexpectedly yields " << test::token_text(*out);
            continue;
        }
        test::expect_messages(source, out.error(), c.messages, c.what);
    }
}

// One text for every wrong shape: unit, struct-like, and tuples with no field or with two. The
// check looks at the shape and not at the field's type: GenericsAndRuntimePath has a default
// `B(&'a str)` that is accepted, and the generated `s.into()` leaves the conversion to the Rust
// compiler.
constexpr std::string_view bad_default = "Default only works on newtype structs with a single String field";

// Many rows contain two mistakes, and the expected message shows which check comes first.
// Reordering the checks in the macro would change what users see, even if each check still worked.
TEST(EnumString, Errors) {
    // The kind of item comes before any attribute, and the enum's attributes before the variants'.
    // A second `default` is reported as a duplicate before its shape is looked at. For
    // `default_with`, a repeat comes before the value and the value before the number of fields:
    // "a::f" on `Empty()` is reported as a bad name. Fields go one at a time, so the bad value on
    // x hides the duplicate on y. With `use_phf`, lifetimes are passed over: in `E<'a, T>` the
    // error points at `T`.
    const Failure cases[] = {
        {"not an enum, before any attribute",
         "#[varic(nonsense)] struct S { #[varic(default)] x: u8 }",
         {{"This macro only supports enums.", {}, {}}}},
        {"an enum-level attribute error",
         "#[varic(serialize_all = \"Snake\")] enum E { #[varic(bad)] A }",
         {{"Unexpected case style for serialize_all: `Snake`. Valid values are: `[\"camelCase\", \"PascalCase\", "
           "\"kebab-case\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"SCREAMING-KEBAB-CASE\", \"lowercase\", "
           "\"UPPERCASE\", \"title_case\", \"mixed_case\", \"Train-Case\"]`",
           {"\"Snake\""},
           {}}}},
        {"a disabled variant's attributes are still read",
         "enum E { #[varic(disabled, disabled)] A, #[varic(default)] B }",
         {{"Found multiple occurrences of varic(disabled)", {"disabled", 1}, {}},
          {"first one here", {"disabled", 0}, {}}}},
        {"two default variants",
         "enum E { #[varic(default)] A(String), B, #[varic(default)] C(String) }",
         {{"Found multiple occurrences of varic(default)", {"default", 1}, {}},
          {"first one here", {"default", 0}, {}}}},
        {"a second default of the wrong shape is a duplicate first",
         "enum E { #[varic(default)] A(String), #[varic(default)] C }",
         {{"Found multiple occurrences of varic(default)", {"default", 1}, {}},
          {"first one here", {"default", 0}, {}}}},
        {"default on a unit variant", "enum E { A, #[varic(default)] Other }", {{bad_default, {"#", 0}, {"Other"}}}},
        {"default on a struct-like variant",
         "enum E { /// Doc.\n #[varic(default)] Other { s: String } }",
         {{bad_default, {"#", 0}, At::group('{', 1)}}},
        {"default on a tuple of two fields",
         "enum E { #[varic(default)] Other(String, u8) = 3 }",
         {{bad_default, {"#", 0}, {"3"}}}},
        {"default on a tuple of no field",
         "enum E { #[varic(default)] Other() }",
         {{bad_default, {"#", 0}, At::group('(', 1)}}},
        {"default on an empty struct-like variant",
         "enum E { #[varic(default)] Other {} }",
         {{bad_default, {"#", 0}, At::group('{', 1)}}},
        {"a tuple variant's invalid default_with",
         "enum E { #[varic(default_with = \"a::b\")] T(u8) }",
         {{"`default_with` must name a function: \"a::b\" is not an identifier", {"\"a::b\""}, {}}}},
        {"default_with on a tuple of two fields",
         "enum E { #[varic(default_with = \"f\")] Pair(u8, u8) }",
         {{"`default_with` only works on tuple variants with a single field", {"\"f\""}, {}}}},
        {"default_with on a tuple of no field",
         "enum E { #[varic(default_with = \"f\")] Empty() }",
         {{"`default_with` only works on tuple variants with a single field", {"\"f\""}, {}}}},
        {"the value is checked before the field count",
         "enum E { #[varic(default_with = \"a::f\")] Empty() }",
         {{"`default_with` must name a function: \"a::f\" is not an identifier", {"\"a::f\""}, {}}}},
        {"a field's attribute errors, then its value, field by field",
         "enum E { S { #[varic(default_with = \"a b\")] x: u8, #[varic(default_with = \"f\", default_with = "
         "\"g\")] y: u8 } }",
         {{"`default_with` must name a function: \"a b\" is not an identifier", {"\"a b\""}, {}}}},
        {"a field's duplicate default_with",
         "enum E { S { #[varic(default_with = \"f\", default_with = \"a b\")] y: u8, #[varic(default_with = "
         "\"\")] z: u8 } }",
         {{"Found multiple occurrences of varic(default_with)", {"default_with", 1}, {}},
          {"first one here", {"default_with", 0}, {}}}},
        {"a field's unknown item",
         "enum E { S { #[varic(disabled)] y: u8 } }",
         {{"expected `default_with`", {"disabled"}, {}}}},
        {"nothing after the first failing variant is examined",
         "enum E { #[varic(default_with = \"\")] T(u8), #[varic(bad)] B }",
         {{"`default_with` must name a function: \"\" is not an identifier", {"\"\""}, {}}}},
        {"use_phf with a type parameter",
         "#[varic(use_phf)] enum E<'a, T> { A(&'a T) }",
         {{"`use_phf` does not support enums with type or const parameters", {"T", 0}, {}}}},
        {"use_phf with a const parameter",
         "#[varic(use_phf)] enum E<const N: usize> { A }",
         {{"`use_phf` does not support enums with type or const parameters", {"N", 0}, {}}}},
    };
    expect_failures(cases);
}

// Only a text that is one identifier becomes a function name.
TEST(EnumString, DefaultWithValues) {
    // Each entry fails for a reason of its own kind: paths, spaces, calls, a leading digit,
    // keywords, and names that Rust does not allow in raw form, such as `r#crate` and `r#self`.
    // Spaces are not trimmed. `a\nb` reaches the macro as an escape, so the value holds a real
    // line break. The middle dot in the last entry may continue an identifier but not begin one,
    // which is why `x·y` is among the valid names.
    const std::string_view invalid[] = {"a::b",   "a b",     " f",     "f ",   "",      "f()",   "1a",
                                        "a-b",    "fn",      "self",   "Self", "_",     "r#",    "r#crate",
                                        "r#self", "r#super", "r#Self", "r#_",  "r#r#x", "a\\nb", "\u00b7x"};
    for (std::string_view value : invalid) {
        // The value is put between quotes without escaping, which works because no entry contains
        // a quote.
        const std::string literal = "\"" + std::string(value) + "\"";
        const std::string got =
            generate(from_string_inner, "enum E { #[varic(default_with = " + literal + ")] T(u8) }");
        // The message can be compared with the source literal because escaping the value gives
        // back the same spelling, also for `a\nb`.
        EXPECT_EQ(got, "error: `default_with` must name a function: " + literal + " is not an identifier") << value;
    }
    // `union` is a keyword in certain positions alone, so Rust accepts it as a function name. `fn`
    // and `match` need the raw prefix.
    const std::string_view valid[] = {"f", "_f", "r#fn", "r#match", "\u00e9t\u00e9", "x\u00b7y", "f2", "union"};
    for (std::string_view value : valid) {
        const std::string literal = "\"" + std::string(value) + "\"";
        // The call uses the text unchanged, prefix included: "r#fn" becomes `r#fn()`.
        EXPECT_EQ(generate(from_string_inner, "enum E { #[varic(default_with = " + literal + ")] T(u8) }"),
                  impls("E", match_body("\"T\" => E::T(" + std::string(value) + "()),")))
            << value;
    }
}

// The message shows the value as a string, escaped.
TEST(EnumString, DefaultWithMessageEscapes) {
    // Here the source spelling and the message differ: the value `a"b` is written raw but shown as
    // `"a\"b"`. A macro that copied the literal into the message would pass DefaultWithValues and
    // fail this test.
    EXPECT_EQ(generate(from_string_inner, "enum E { #[varic(default_with = r#\"a\"b\"#)] T(u8) }"),
              "error: `default_with` must name a function: \"a\\\"b\" is not an identifier");
}

}  // namespace
}  // namespace varic
