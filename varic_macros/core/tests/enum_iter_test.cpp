// EnumIter on enum source text: the generated items, their spans, and the
// errors in the order they are checked.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "macros/enum_iter.h"
#include "support.h"

namespace varic {
namespace {

using test::generate;
using test::normalize;
using test::Source;

// The output as token text, or the error's messages.
std::string expand(std::string_view source) { return generate(enum_iter_inner, source); }

// Whether `fragment`, lexed, occurs token for token in `output`, followed by
// the token text `then` when given (an unbalanced `{`, say).
testing::AssertionResult contains(const std::string& output, std::string_view fragment, std::string_view then = "") {
    std::string wanted = normalize(fragment);
    if (!then.empty()) wanted += " " + std::string(then);
    if ((" " + output + " ").find(" " + wanted + " ") != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "missing: " << wanted << "\n     in: " << output;
}

// The disabled variant sits in the middle on purpose: Red takes position 0, Blue moves up to
// position 1 and the count is 2. The bound is in the where-clause rather than the parameter list,
// so the output shows which items repeat that clause.
constexpr std::string_view example_source =
    "pub enum Color<T> where T: Default { Red, #[varic(disabled)] Yellow, Blue(T, u8) }";

// The where-clause is repeated on the impls but not on the struct, which lists only its parameter.
// Blue's two fields are each filled from `Default`, and `Yellow` appears nowhere in the output.
TEST(EnumIter, WorkedExample) {
    // Tracing the expected code with its count of 2: `next` calls `nth(0)`, which stores idx 1 and
    // returns position 0, Red. `next_back` then stores back_idx 1 and returns position 2 - 1,
    // Blue. Another `next` computes idx 2, sees 2 + 1 > 2, stores 2 and returns None. Now idx +
    // back_idx is 3, more than the count, so `size_hint` has to test with `>=` before subtracting,
    // or the usize subtraction would underflow. The saturating additions let `nth` take a huge n
    // and still end in None.
    EXPECT_EQ(expand(example_source), normalize(R"(
        #[doc = "An iterator over the variants of [Color]"]
        #[allow(missing_copy_implementations,)]
        pub struct ColorIter<T> { idx: usize, back_idx: usize, marker: ::core::marker::PhantomData<(T)>, }

        impl<T> ::core::fmt::Debug for ColorIter<T> where T: Default {
            fn fmt(&self, f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
                f.debug_struct("ColorIter").field("len", &self.len()).finish()
            }
        }

        impl<T> ColorIter<T> where T: Default {
            fn get(&self, idx: usize) -> ::core::option::Option<Color<T>> {
                match idx {
                    0usize => ::core::option::Option::Some(Color::Red),
                    1usize => ::core::option::Option::Some(Color::Blue(::core::default::Default::default(), ::core::default::Default::default())),
                    _ => ::core::option::Option::None
                }
            }
        }

        impl<T> ::varic::IntoEnumIterator for Color<T> where T: Default {
            type Iterator = ColorIter<T>;
            fn iter() -> ColorIter<T> { ColorIter { idx: 0, back_idx: 0, marker: ::core::marker::PhantomData, } }
        }

        impl<T> Iterator for ColorIter<T> where T: Default {
            type Item = Color<T>;
            fn next(&mut self) -> ::core::option::Option<<Self as Iterator>::Item> { self.nth(0) }
            fn size_hint(&self) -> (usize, ::core::option::Option<usize>) {
                let t = if self.idx + self.back_idx >= 2usize { 0 } else { 2usize - self.idx - self.back_idx };
                (t, Some(t))
            }
            fn nth(&mut self, n: usize) -> ::core::option::Option<<Self as Iterator>::Item> {
                let idx = self.idx.saturating_add(n).saturating_add(1);
                if idx.saturating_add(self.back_idx) > 2usize {
                    self.idx = 2usize;
                    ::core::option::Option::None
                } else {
                    self.idx = idx;
                    ColorIter::get(self, idx - 1)
                }
            }
        }

        impl<T> ExactSizeIterator for ColorIter<T> where T: Default { fn len(&self) -> usize { self.size_hint().0 } }

        impl<T> DoubleEndedIterator for ColorIter<T> where T: Default {
            fn next_back(&mut self) -> ::core::option::Option<<Self as Iterator>::Item> {
                let back_idx = self.back_idx + 1;
                if self.idx + back_idx > 2usize {
                    self.back_idx = 2usize;
                    ::core::option::Option::None
                } else {
                    self.back_idx = back_idx;
                    ColorIter::get(self, 2usize - self.back_idx)
                }
            }
        }

        impl<T> ::core::iter::FusedIterator for ColorIter<T> where T: Default { }

        impl<T> Clone for ColorIter<T> where T: Default {
            fn clone(&self) -> ColorIter<T> {
                ColorIter { idx: self.idx, back_idx: self.back_idx, marker: self.marker.clone(), }
            }
        }
    )"));
}

// Counterpart of the worked example: a bound written in the parameter list belongs to the
// declaration of the parameters, so the struct and the impls carry it, and no where-clause is made
// out of it.
TEST(EnumIter, BoundsInTheParameterListStayOnTheStruct) {
    const std::string out = expand("pub enum Color<T: Default> { Red, #[varic(disabled)] Yellow, Blue(T, u8) }");
    // The brace given as the second argument proves that nothing stands between the type and the
    // body. Without it the check would still pass if a where-clause followed.
    EXPECT_TRUE(contains(out, "pub struct ColorIter<T: Default>", "{"));
    // The bound appears where the impl declares T, while the iterator type is named with the bare
    // argument `ColorIter<T>`. Bounds are not valid in that second place.
    EXPECT_TRUE(contains(out, "impl<T: Default> ::core::fmt::Debug for ColorIter<T>", "{"));
    EXPECT_TRUE(contains(out, "impl<T: Default> Clone for ColorIter<T>", "{"));
    // A plain substring search is enough here because the input has no where-clause and no name
    // containing that word, so a hit could only come from the generator.
    EXPECT_EQ(out.find("where"), std::string::npos) << out;
}

TEST(EnumIter, ArmsAndCount) {
    struct Case {
        std::string_view source;
        std::string_view match;  // the body of `get`'s match, then the count
        std::string_view count;
    };
    const Case cases[] = {
        {"enum E {}", "match idx { _ => ::core::option::Option::None }", "0usize"},
        {"enum E { #[varic(disabled)] A, #[varic(disabled)] B(u8) }", "match idx { _ => ::core::option::Option::None }",
         "0usize"},
        {"enum E { A, #[varic(disabled)] B, C }",
         "match idx { 0usize => ::core::option::Option::Some(E::A), 1usize => ::core::option::Option::Some(E::C), "
         "_ => ::core::option::Option::None }",
         "2usize"},
        {"enum E { T(u8, bool, char) }",
         "match idx { 0usize => ::core::option::Option::Some(E::T(::core::default::Default::default(), "
         "::core::default::Default::default(), ::core::default::Default::default())), _ => "
         "::core::option::Option::None }",
         "1usize"},
        {"enum E { V() }",
         "match idx { 0usize => ::core::option::Option::Some(E::V()), _ => ::core::option::Option::None }", "1usize"},
        {"enum E { V { a: u8, b: bool } }",
         "match idx { 0usize => ::core::option::Option::Some(E::V { a: ::core::default::Default::default(), b: "
         "::core::default::Default::default() }), _ => ::core::option::Option::None }",
         "1usize"},
        {"enum E { V {} }",
         "match idx { 0usize => ::core::option::Option::Some(E::V { }), _ => ::core::option::Option::None }", "1usize"},
        // A discriminant plays no part in the positions.
        {"enum E { A = 5, B = 1 }",
         "match idx { 0usize => ::core::option::Option::Some(E::A), 1usize => ::core::option::Option::Some(E::B), "
         "_ => ::core::option::Option::None }",
         "2usize"},
        {"enum E { r#type, r#Self2(u8) }",
         "match idx { 0usize => ::core::option::Option::Some(E::r#type), 1usize => "
         "::core::option::Option::Some(E::r#Self2(::core::default::Default::default())), _ => "
         "::core::option::Option::None }",
         "2usize"},
    };
    for (const Case& c : cases) {
        const std::string out = expand(c.source);
        EXPECT_TRUE(contains(out, c.match)) << c.source;
        const std::string count(c.count);
        EXPECT_TRUE(contains(out, "let t = if self.idx + self.back_idx >= " + count + " { 0 } else { " + count +
                                      " - self.idx - self.back_idx } ;"))
            << c.source;
        EXPECT_TRUE(contains(out, "self.back_idx = back_idx; EIter::get(self, " + count + " - self.back_idx)"))
            << c.source;
    }
}

TEST(EnumIter, GenericsAndMarker) {
    struct Case {
        std::string_view source;
        std::string_view structure;  // the struct item
        std::string_view header;     // the Clone impl's header
    };
    const Case cases[] = {
        {"enum E { A }", "struct EIter { idx: usize, back_idx: usize, marker: ::core::marker::PhantomData<()>, }",
         "impl Clone for EIter"},
        {"enum E<T, U> { A(T, U) }",
         "struct EIter<T, U> { idx: usize, back_idx: usize, marker: ::core::marker::PhantomData<(T, U)>, }",
         "impl<T, U> Clone for EIter<T, U>"},
        {"enum E<const N: usize> { A }",
         "struct EIter<const N: usize> { idx: usize, back_idx: usize, marker: ::core::marker::PhantomData<()>, }",
         "impl<const N: usize> Clone for EIter<N>"},
        // Const parameters are left out of the marker wherever they stand;
        // a type parameter's default is not repeated.
        {"enum E<const N: usize, T: Copy = u8> where [u8; N]: Sized { A(T) }",
         "struct EIter<const N: usize, T: Copy> { idx: usize, back_idx: usize, marker: "
         "::core::marker::PhantomData<(T)>, }",
         "impl<const N: usize, T: Copy> Clone for EIter<N, T> where [u8; N]: Sized"},
        // A lifetime inside a bound or the where-clause is no lifetime
        // parameter.
        {"enum E<T: for<'a> Fn(&'a u8)> where T: 'static { A(T) }",
         "struct EIter<T: for<'a> Fn(&'a u8)> { idx: usize, back_idx: usize, marker: "
         "::core::marker::PhantomData<(T)>, }",
         "impl<T: for<'a> Fn(&'a u8)> Clone for EIter<T> where T: 'static"},
        {"pub(crate) enum E { A }",
         "pub(crate) struct EIter { idx: usize, back_idx: usize, marker: ::core::marker::PhantomData<()>, }",
         "impl Clone for EIter"},
    };
    for (const Case& c : cases) {
        const std::string out = expand(c.source);
        EXPECT_TRUE(contains(out, c.structure)) << c.source;
        EXPECT_TRUE(contains(out, c.header, "{")) << c.source;
    }
}

// The prefix stays in front and the suffix goes at the end, so `r#Match` gives `r#MatchIter`. The
// doc text and the debug name are string literals, yet they spell the prefix too.
TEST(EnumIter, NamesKeepARawPrefix) {
    const std::string out = expand("enum r#Match { A }");
    EXPECT_TRUE(contains(out, "#[doc = \"An iterator over the variants of [r#Match]\"]"));
    EXPECT_TRUE(contains(out, "struct r#MatchIter", "{"));
    EXPECT_TRUE(contains(out, "f.debug_struct(\"r#MatchIter\")"));
    EXPECT_TRUE(contains(out, "::core::option::Option::Some(r#Match::A)"));
}

TEST(EnumIter, OnlyTheCratePathAndDisabledChangeTheOutput) {
    const std::string plain = expand("enum E { A, B(u8) }");
    // The valid items at both levels are accepted, but the output must equal that of the bare enum
    // token for token. Even `default` on B leaves its arm and position as they were.
    EXPECT_EQ(expand("#[varic(serialize_all = \"snake_case\", prefix = \"x\", ascii_case_insensitive, use_phf)] "
                     "enum E { #[varic(serialize = \"a\", to_string = \"b\", props(k = \"v\"), message = \"m\")] A, "
                     "#[varic(default, ascii_case_insensitive = false)] B(u8) }"),
              plain);

    // The crate path replaces the leading `::varic`, and it is written as given, without a leading
    // `::`.
    const std::string renamed = expand("#[varic(crate = \"crate::rt\")] enum E { A, B(u8) }");
    EXPECT_TRUE(contains(renamed, "impl crate::rt::IntoEnumIterator for E", "{"));
    // The expected text is the plain output with that one path exchanged, so the comparison also
    // shows that the crate path affects nothing else.
    std::string expected = plain;
    const std::string from = normalize("::varic::IntoEnumIterator");
    // Guards the replacement below: `replace` throws when given npos as its position.
    ASSERT_NE(expected.find(from), std::string::npos);
    // Only the first occurrence is exchanged, so the equality fails if the output names the trait
    // path a second time.
    expected.replace(expected.find(from), from.size(), normalize("crate::rt::IntoEnumIterator"));
    EXPECT_EQ(renamed, expected);
}

TEST(EnumIter, Spans) {
    const Source source("pub enum Color<T> { Red, Blue { level: T } }");
    Result<TokenStream> out = enum_iter_inner(source.parse());
    ASSERT_TRUE(out);
    int seen_red = 0, seen_level = 0, seen_iter = 0;
    auto walk = [&](auto& self, Tokens tokens) -> void {
        for (const TokenTree& t : tokens) {
            if (t.is_group()) {
                self(self, t.stream());
            } else if (t.is_ident("Color")) {
                EXPECT_EQ(t.span(), source.span_of("Color"));
            } else if (t.is_ident("Red")) {
                ++seen_red;
                EXPECT_EQ(t.span(), source.span_of("Red"));
            } else if (t.is_ident("level")) {
                ++seen_level;
                EXPECT_EQ(t.span(), source.span_of("level"));
            } else if (t.is_ident("ColorIter")) {
                ++seen_iter;
                EXPECT_EQ(t.span(), Span::call_site());
            } else if (t.is_ident("pub") || t.is_ident("Blue")) {
                // Copied from the input with their own spans.
                EXPECT_EQ(t.span(), source.span_of(t.text())) << t.text();
            } else if (t.is_ident("T")) {
                // The parameter, or the field's type.
                EXPECT_TRUE(t.span() == source.span_of("T", 0) || t.span() == source.span_of("T", 1)) << t.text();
            } else {
                // Everything the templates write, the built names and
                // literals included.
                EXPECT_EQ(t.span(), Span::call_site()) << t.text();
            }
        }
    };
    walk(walk, *out);
    EXPECT_EQ(seen_red, 1);
    EXPECT_EQ(seen_level, 1);
    EXPECT_EQ(seen_iter, 15);
}

// Each input with several faults shows which check runs first: the enum's own attributes, then
// lifetime parameters, then whether the item is an enum, then the variants in source order. Thus
// `struct S<'a>(&'a u8);` reports the lifetime although it is not an enum.
TEST(EnumIter, ErrorsInTheOrderTheyAreChecked) {
    struct Case {
        std::string_view source;
        std::string_view error;
    };
    constexpr std::string_view lifetimes =
        "error: This macro doesn't support enums with lifetimes. The resulting enums would be unbounded.";
    constexpr std::string_view non_enum = "error: This macro only supports enums.";
    constexpr std::string_view bad_item =
        "error: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`";
    // A repeated item gives one error with two messages, which the text form joins with a bar.
    constexpr std::string_view duplicate = "error: Found multiple occurrences of varic(disabled) | first one here";
    const Case cases[] = {
        {"enum E<'a> { A(&'a u8) }", lifetimes},
        {"enum E<T, 'a> { A(&'a T) }", lifetimes},
        {"struct S<'a>(&'a u8);", lifetimes},
        {"struct S;", non_enum},
        {"union U<T: Copy> { a: T }", non_enum},
        // The enum's attributes come first, whatever the input.
        {"#[varic(bad)] struct S;", bad_item},
        {"#[varic(bad)] struct S<'a>(&'a u8);", bad_item},
        {"#[varic(bad)] enum E<'a> { #[varic(disabled, disabled)] A(&'a u8) }", bad_item},
        // Then the lifetime, before any variant is read.
        {"enum E<'a> { #[varic(disabled, disabled)] A(&'a u8) }", lifetimes},
        // A disabled variant's attributes are read too; the first bad
        // variant wins.
        {"enum E { A, #[varic(disabled)] #[varic(disabled)] B, #[varic(nonsense)] C }", duplicate},
        {"enum E { A, #[varic(nonsense)] C, #[varic(disabled)] #[varic(disabled)] B }",
         "error: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, "
         "`default`, `default_with`, `ascii_case_insensitive`, `props`"},
    };
    for (const Case& c : cases) EXPECT_EQ(expand(c.source), c.error) << c.source;
}

TEST(EnumIter, ErrorSpans) {
    const test::ErrorCase cases[] = {
        {"enum E<'a> { A(&'a u8) }",
         "This macro doesn't support enums with lifetimes. The resulting enums would be unbounded.", ""},
        {"struct S;", "This macro only supports enums.", ""},
        {"enum E { A, #[varic(disabled)] #[varic(disabled)] B }",
         "Found multiple occurrences of varic(disabled)",
         {"disabled", 1},
         {},
         {{"first one here", "disabled"}}},
    };
    test::expect_errors(enum_iter_inner, cases);
}

}  // namespace
}  // namespace varic
