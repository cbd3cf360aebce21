// EnumTable on enum source text: the table type and its impls, the fields
// and arms per variant, its spans and its errors in the order they are met.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "macros/enum_table.h"
#include "support.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;
using test::Source;

// Gives the macro's result as one string: the generated tokens on success, or the message behind
// `error: ` on failure. That is why the same helper serves both the output tests and the table in
// `Errors`.
std::string expand(std::string_view source) { return generate(enum_table_inner, source); }

// Whether `fragment`, lexed, occurs token for token in `output`.
testing::AssertionResult contains(const std::string& output, std::string_view fragment) {
    // The fragment goes through the same normalisation as whole expected outputs, so the spacing
    // and line breaks a test writes it with don't matter. Only the tokens and their order do.
    const std::string wanted = normalize(fragment);
    // Both sides are padded with a space, so a match must start and end at a token boundary: `_a:
    // T` isn't found inside `_data_a: T`. Padding `output` as well lets a fragment match at its
    // very start or end, where there is no neighbouring space.
    if ((" " + output + " ").find(" " + wanted + " ") != std::string::npos) return testing::AssertionSuccess();
    // The normalised fragment is printed rather than the one passed in, so it can be compared with
    // the output below it token by token.
    return testing::AssertionFailure() << "missing: " << wanted << "\n     in: " << output;
}

// Compares the whole output, so the order of the impls, the doc texts and each trailing comma are
// all pinned. `DarkBlue` becomes the field `_dark_blue`. The disabled `Other` has no field and
// shows up only in the struct's doc and in the two panic arms.
TEST(EnumTable, WorkedExample) {
    // Inside this raw string `\n` stays a backslash and an `n`, which is how the Rust literal
    // spells it; the ordinary literals in later tests need `\\n`. `filled` sits in an impl of its
    // own because only it needs `T: Clone`, which leaves the other methods usable with any `T`. In
    // `all_ok` the fields are unwrapped with `?` in declaration order, so the first `Err` among
    // them is the one returned.
    EXPECT_EQ(expand("pub enum Color { Red, DarkBlue, #[varic(disabled)] Other }"), normalize(R"(
        #[doc = "A map over the variants of `Color`\n# Panics\nIndexing `ColorTable` with any of the following variants will cause a panic:\n\n- `Color::Other`"]
        #[allow(missing_copy_implementations,)]
        #[derive(Debug, Clone, Default, PartialEq, Eq, Hash)]
        pub struct ColorTable<T> { _red: T, _dark_blue: T, }

        impl<T: Clone> ColorTable<T> {
            #[doc = "Create a new `ColorTable` with the same value in each field."]
            pub fn filled(value: T) -> ColorTable<T> { ColorTable { _red: value.clone(), _dark_blue: value.clone(), } }
        }

        impl<T> ColorTable<T> {
            #[doc = "Create a new ColorTable with a value for each variant of Color"]
            pub fn new(_red: T, _dark_blue: T,) -> ColorTable<T> { ColorTable { _red, _dark_blue, } }
            #[doc = "Create a new ColorTable by running a function on each variant of `Color`"]
            pub fn from_closure<F: Fn(Color) -> T>(func: F) -> ColorTable<T> {
                ColorTable { _red: func(Color::Red), _dark_blue: func(Color::DarkBlue), }
            }
            #[doc = "Create a new `ColorTable` by running a function on each variant of `Color` and the corresponding value in the current `ColorTable`"]
            pub fn transform<U, F: Fn(Color, &T) -> U>(&self, func: F) -> ColorTable<U> {
                ColorTable { _red: func(Color::Red, &self._red), _dark_blue: func(Color::DarkBlue, &self._dark_blue), }
            }
        }

        impl<T> ::core::ops::Index<Color> for ColorTable<T> {
            type Output = T;
            fn index(&self, idx: Color) -> &T {
                match idx {
                    Color::Red => &self._red,
                    Color::DarkBlue => &self._dark_blue,
                    Color::Other => panic!("Can't use `Other` with `ColorTable` - variant is disabled for Varic features"),
                }
            }
        }

        impl<T> ::core::ops::IndexMut<Color> for ColorTable<T> {
            fn index_mut(&mut self, idx: Color) -> &mut T {
                match idx {
                    Color::Red => &mut self._red,
                    Color::DarkBlue => &mut self._dark_blue,
                    Color::Other => panic!("Can't use `Other` with `ColorTable` - variant is disabled for Varic features"),
                }
            }
        }

        impl<T> ColorTable<::core::option::Option<T>> {
            #[doc = "Converts `ColorTable<Option<T>>` into `Option<ColorTable<T>>`. Returns `Some` if all fields are `Some`, otherwise returns `None`."]
            pub fn all(self) -> ::core::option::Option<ColorTable<T>> {
                if let ColorTable { _red: ::core::option::Option::Some(_red), _dark_blue: ::core::option::Option::Some(_dark_blue), } = self {
                    ::core::option::Option::Some(ColorTable { _red, _dark_blue, })
                } else {
                    ::core::option::Option::None
                }
            }
        }

        impl<T, E> ColorTable<::core::result::Result<T, E>> {
            #[doc = "Converts `ColorTable<Result<T, E>>` into `Result<ColorTable<T>, E>`. Returns `Ok` if all fields are `Ok`, otherwise returns `Err`."]
            pub fn all_ok(self) -> ::core::result::Result<ColorTable<T>, E> {
                ::core::result::Result::Ok(ColorTable { _red: self._red?, _dark_blue: self._dark_blue?, })
            }
        }
    )"));
}

// The discriminant `= 5` leaves no trace in the output, since the table is keyed by variant and
// not by value. A single field still gets its trailing comma, in the struct as in the parameters
// and initialisers. With nothing disabled, the doc has no `# Panics` section at all.
TEST(EnumTable, PrivateSoloEnum) {
    // No visibility anywhere, no panic arms, a one-sentence struct doc.
    EXPECT_EQ(expand("enum Solo { Only = 5 }"), normalize(R"(
        #[doc = "A map over the variants of `Solo`"]
        #[allow(missing_copy_implementations,)]
        #[derive(Debug, Clone, Default, PartialEq, Eq, Hash)]
        struct SoloTable<T> { _only: T, }
        impl<T: Clone> SoloTable<T> {
            #[doc = "Create a new `SoloTable` with the same value in each field."]
            fn filled(value: T) -> SoloTable<T> { SoloTable { _only: value.clone(), } }
        }
        impl<T> SoloTable<T> {
            #[doc = "Create a new SoloTable with a value for each variant of Solo"]
            fn new(_only: T,) -> SoloTable<T> { SoloTable { _only, } }
            #[doc = "Create a new SoloTable by running a function on each variant of `Solo`"]
            fn from_closure<F: Fn(Solo) -> T>(func: F) -> SoloTable<T> { SoloTable { _only: func(Solo::Only), } }
            #[doc = "Create a new `SoloTable` by running a function on each variant of `Solo` and the corresponding value in the current `SoloTable`"]
            fn transform<U, F: Fn(Solo, &T) -> U>(&self, func: F) -> SoloTable<U> { SoloTable { _only: func(Solo::Only, &self._only), } }
        }
        impl<T> ::core::ops::Index<Solo> for SoloTable<T> {
            type Output = T;
            fn index(&self, idx: Solo) -> &T { match idx { Solo::Only => &self._only, } }
        }
        impl<T> ::core::ops::IndexMut<Solo> for SoloTable<T> {
            fn index_mut(&mut self, idx: Solo) -> &mut T { match idx { Solo::Only => &mut self._only, } }
        }
        impl<T> SoloTable<::core::option::Option<T>> {
            #[doc = "Converts `SoloTable<Option<T>>` into `Option<SoloTable<T>>`. Returns `Some` if all fields are `Some`, otherwise returns `None`."]
            fn all(self) -> ::core::option::Option<SoloTable<T>> {
                if let SoloTable { _only: ::core::option::Option::Some(_only), } = self {
                    ::core::option::Option::Some(SoloTable { _only, })
                } else {
                    ::core::option::Option::None
                }
            }
        }
        impl<T, E> SoloTable<::core::result::Result<T, E>> {
            #[doc = "Converts `SoloTable<Result<T, E>>` into `Result<SoloTable<T>, E>`. Returns `Ok` if all fields are `Ok`, otherwise returns `Err`."]
            fn all_ok(self) -> ::core::result::Result<SoloTable<T>, E> { ::core::result::Result::Ok(SoloTable { _only: self._only?, }) }
        }
    )"));
}

TEST(EnumTable, FieldsArmsAndNames) {
    // Field names follow snakify; raw names keep their `r#` in messages and
    // docs but not in the table's name.
    const std::string raw = expand("pub(crate) enum r#Raw { Rgb2, r#type, XMLServer_v2, #[varic(disabled)] r#loop }");
    // Shows the name conversion on three hard cases: a digit starts a new word (`Rgb2` gives
    // `_rgb_2`), the `#` of a raw name turns into an underscore (`r#type` gives `_r_type`), and a
    // run of capitals stays one word up to the capital that starts the next (`XMLServer_v2` gives
    // `_xml_server_v_2`). The disabled `r#loop` adds nothing.
    EXPECT_TRUE(contains(raw, "pub(crate) struct RawTable<T> { _rgb_2: T, _r_type: T, _xml_server_v_2: T, }"));
    // The visibility is copied whole, restriction included. The parameters must have exactly the
    // field names, because the body of `new` fills the struct by shorthand.
    EXPECT_TRUE(contains(raw, "pub(crate) fn new(_rgb_2: T, _r_type: T, _xml_server_v_2: T,) -> RawTable<T>"));
    // Arms that borrow with `&self.` occur only in the `Index` impl, so this fragment can't be
    // satisfied by `IndexMut`. The patterns must keep `r#`, as `type` and `loop` are keywords and
    // would not be valid after `::` without it.
    EXPECT_TRUE(contains(
        raw,
        "match idx { r#Raw::Rgb2 => &self._rgb_2, r#Raw::r#type => &self._r_type, r#Raw::XMLServer_v2 => &self._xml_server_v_2, "
        "r#Raw::r#loop => panic!(\"Can't use `r#loop` with `RawTable` - variant is disabled "
        "for Varic features\"), }"));
    // The doc names the enum and its variants as the source writes them, but the table as
    // `RawTable`, the identifier that is really generated. Each `\\n` reaches the lexer as the two
    // characters of a Rust escape.
    EXPECT_TRUE(contains(raw,
                         "#[doc = \"A map over the variants of `r#Raw`\\n# Panics\\nIndexing `RawTable` with "
                         "any of the following variants will cause a panic:\\n\\n- `r#Raw::r#loop`\"]"));
    // The closure's parameter is the enum itself, so it keeps the raw spelling even though `Raw`
    // is no keyword.
    EXPECT_TRUE(contains(raw, "fn from_closure<F: Fn(r#Raw) -> T>(func: F) -> RawTable<T>"));

    // Enabled variants first, then the disabled ones, each in declaration
    // order; the doc lists every disabled variant. A disabled variant may
    // have fields (it is matched whatever they hold) and gets no field.
    const std::string mixed = expand(
        "enum E { #[varic(disabled)] X, A, #[varic(disabled)] Y(u8, u16), B, "
        "#[varic(disabled)] Z { z: u8 } }");
    // `A` and `B` stand between disabled variants in the source, yet they end up next to each
    // other and in their own order.
    EXPECT_TRUE(contains(mixed, "struct ETable<T> { _a: T, _b: T, }"));
    // The `&mut` borrows tie this fragment to `IndexMut`. The source order is X, A, Y, B, Z and
    // the arms come as A, B, X, Y, Z. The disabled arms can't be dropped, or the match would not
    // be exhaustive. `{ .. }` is a valid pattern for tuple and struct variants alike, so `Y` and
    // `Z` share one form, while the unit variant `X` is matched by its bare path.
    EXPECT_TRUE(
        contains(mixed,
                 "match idx { E::A => &mut self._a, E::B => &mut self._b, "
                 "E::X => panic!(\"Can't use `X` with `ETable` - variant is disabled for Varic features\"), "
                 "E::Y { .. } => panic!(\"Can't use `Y` with `ETable` - variant is disabled for Varic features\"), "
                 "E::Z { .. } => panic!(\"Can't use `Z` with `ETable` - variant is disabled for Varic features\"), }"));
    // List items are separated by a blank line, and a variant with fields is listed by its path
    // alone, without its field types.
    EXPECT_TRUE(contains(mixed,
                         "\"A map over the variants of `E`\\n# Panics\\nIndexing `ETable` with any of the "
                         "following variants will cause a panic:\\n\\n- `E::X`\\n\\n- `E::Y`\\n\\n- `E::Z`\""));
    // The closure is called for enabled variants only. It takes a finished enum value, and `Y` or
    // `Z` could not be built here without values for their fields.
    EXPECT_TRUE(contains(mixed, "ETable { _a: func(E::A), _b: func(E::B), }"));

    // Having no field, a disabled variant cannot clash with one.
    const std::string clash_free = expand("enum E { FooBar, #[varic(disabled)] Foo_Bar }");
    // Both names convert to `_foo_bar`. With both variants enabled the same pair is rejected, as
    // `Errors` checks, so the clash test has to look at enabled variants alone.
    EXPECT_TRUE(contains(clash_free, "struct ETable<T> { _foo_bar: T, }"));
    // The arms are told apart by the variants' own names, so sharing a converted name does no harm
    // here.
    EXPECT_TRUE(contains(clash_free,
                         "match idx { E::FooBar => &self._foo_bar, E::Foo_Bar => panic!(\"Can't use `Foo_Bar` with "
                         "`ETable` - variant is disabled for Varic features\"), }"));

    // The enum's own items are neither read nor checked.
    EXPECT_TRUE(
        contains(expand("#[varic(serialize_all = \"Snake\", crate = 5)] enum E { A }"), "struct ETable<T> { _a: T, }"));
}

// Several rows break more than one rule, and the row's expected text then shows which check runs
// first. For example, `A(u8)` followed by a `B` with a bogus attribute gives the non-unit error,
// because variants are checked one after another and `A` is met first.
TEST(EnumTable, Errors) {
    // These texts carry the `error: ` prefix of the rendered result. `ErrorSpans` compares the
    // bare messages, so a changed wording has to be updated in both tests. The comparison is
    // exact, down to the closing full stop that only some messages have.
    const std::string lifetimes = "error: `EnumTable` doesn't support enums with lifetimes.";
    const std::string not_enum = "error: This macro only supports enums.";
    const std::string non_unit = "error: `EnumTable` doesn't support enums with non-unit variants";
    const std::string none_enabled = "error: `EnumTable` requires at least one non-disabled variant";
    const struct {
        std::string_view source;
        // Holds the complete rendering of the error. When an error has an attached note, as with
        // the repeated `disabled`, the note's text follows after ` | `.
        std::string expected;
    } cases[] = {
        {"enum E<'a> { A(&'a u8) }", lifetimes},
        {"struct S<'a> { a: &'a u8 }", lifetimes},  // before the enum check
        {"union U<'a> { a: &'a u8 }", lifetimes},
        {"struct S { a: u8 }", not_enum},
        {"enum E { A, B(u8) }", non_unit},
        {"enum E { A, B() }", non_unit},
        {"enum E { A, B {} }", non_unit},
        {"enum E {}", none_enabled},
        {"enum E { #[varic(disabled)] A, #[varic(disabled)] B(u8) }", none_enabled},
        // A variant's property error comes before its non-unit error and
        // before any later variant's problem, even when it is disabled.
        {"enum E { A, #[varic(disabled, disabled)] B(u8), C(u8) }",
         "error: Found multiple occurrences of varic(disabled) | first one here"},
        {"enum E { A, #[varic(disabled, bogus)] B }",
         "error: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, "
         "`default`, `default_with`, `ascii_case_insensitive`, `props`"},
        {"enum E { A(u8), #[varic(bogus)] B }", non_unit},
        // Checked once the table is known to have fields: what the compiler
        // would otherwise reject at the derive.
        {"enum E<const N: usize> { A(u8) }", non_unit},
        {"enum E { FooBar, Foo_Bar }",
         "error: `EnumTable`: variants `FooBar` and `Foo_Bar` both give the field name `_foo_bar`"},
        {"enum E { A, __ }",
         "error: `EnumTable` can't name a field after the variant `__`: its name has no letter or digit"},
    };
    // The source is streamed into the failure message because the rows have no names of their own.
    // `EXPECT_EQ` lets the remaining rows run after one fails.
    for (const auto& c : cases) EXPECT_EQ(expand(c.source), c.expected) << c.source;
}

// The third member of a row is the source text the error must point at, and an empty one stands
// for the call site. The two enum-level checks, for lifetimes and for non-enums, both report
// there.
TEST(EnumTable, ErrorSpans) {
    constexpr std::string_view non_unit = "`EnumTable` doesn't support enums with non-unit variants";
    constexpr std::string_view none_enabled = "`EnumTable` requires at least one non-disabled variant";
    // In the last row the two variants stand in the reverse order of the one in `Errors`. The
    // message follows the declaration order, and the error points at the later variant, the one
    // that finds its field name taken.
    const test::ErrorCase cases[] = {
        {"enum E<'a> { A(&'a u8) }", "`EnumTable` doesn't support enums with lifetimes.", ""},
        {"struct S;", "This macro only supports enums.", ""},
        // A non-unit variant as a whole: its first token, an attribute's `#`
        // (a doc comment's too) when it has one.
        {"enum E { A, B(u8, u16) }", non_unit, "B"},
        {"enum E { A, #[allow(unused)] #[doc = \"b\"] B { x: u8 } }", non_unit, "#"},
        {"enum E { A, /// doc\n B() }", non_unit, "#"},
        // The variant list as a whole: its first token; the call site when empty.
        {"enum E {}", none_enabled, ""},
        {"enum E { #[varic(disabled)] A, #[varic(disabled)] B }", none_enabled, "#"},
        {"enum E { Foo_Bar, FooBar }",
         "`EnumTable`: variants `Foo_Bar` and `FooBar` both give the field name `_foo_bar`", "FooBar"},
    };
    test::expect_errors(enum_table_inner, cases);
}

// The table's name takes the span of the enum's name, so a message about the generated type leads
// back to the enum. The field names have no such link and carry the call site.
TEST(EnumTable, Spans) {
    // The expected spans are looked up in the same `Source` that is parsed, so they can be
    // compared directly. `Color` and `Red` each occur once in it, which leaves no doubt about the
    // token meant.
    const Source source("enum Color { Red }");
    const TokenStream out = enum_table_inner(source.parse()).value();
    // `#[doc = ...] #[allow(...)] #[derive(...)] struct ColorTable <T> { _red: T, } ...`
    ASSERT_GT(out.size(), 11u);
    // Each attribute is two trees, `#` and its bracket group, so three attributes take indices 0
    // to 5, `struct` is 6 and the name is 7. Then `<`, `T` and `>` take 8 to 10 and the field
    // block is 11. This count relies on the enum being private: a `pub` would shift everything
    // from `struct` on by one.
    ASSERT_TRUE(out[7].is_ident("ColorTable"));
    EXPECT_EQ(out[7].span(), source.span_of("Color"));
    // The braces form a single tree, so the fields are reached through its inner stream, where
    // `_red` comes first.
    const Tokens fields = out[11].stream();
    ASSERT_TRUE(fields[0].is_ident("_red"));
    EXPECT_EQ(fields[0].span(), Span::call_site());
}

}  // namespace
}  // namespace varic
