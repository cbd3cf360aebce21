// Where angle brackets open and close in each grammar that counts them: a
// path's generic arguments, a type or bound up to its comma, a where-clause,
// a discriminant expression and the type that FromRepr reads from `repr`.
// The grammars differ on purpose in how they read the `>` of `->` and `=>`,
// in a `>` that no `<` opened and in a `<` that may compare; each case pins
// one of those differences.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "macros/from_repr.h"
#include "support.h"
#include "syntax/cursor.h"
#include "syntax/parse.h"

namespace varic {
namespace {

using test::normalize;
using test::Source;
using test::token_text;

struct Case {
    std::string_view source;
    std::string_view taken;  // the tokens the grammar takes, as source text
};

// The tokens that `read` takes from the start of `source`, or "error: ...".
template <typename Read>
std::string taken_by(std::string_view source, Read read) {
    const Source tokens(source);
    Cursor input(tokens.tokens(), Span::call_site());
    const Result<TokenStream> taken = read(input);
    if (!taken) return "error: " + taken.error().messages()[0].text;
    return token_text(*taken);
}

TEST(AngleBrackets, PathArgumentsEndAtTheirOwnClosingBracket) {
    const Case cases[] = {
        {"Foo<A<B>> rest", "Foo<A<B>>"},
        {"Foo::<u8>::bar rest", "Foo::<u8>::bar"},
        // The `>` of an arrow closes nothing, `->` and `=>` alike.
        {"Foo<fn() -> u8>::Bar rest", "Foo<fn() -> u8>::Bar"},
        {"Foo<X => Y> rest", "Foo<X => Y>"},
        // `<=` is no opening bracket.
        {"Foo <= x", "Foo"},
        {"Foo<X", "error: expected `>`"},
        {"Foo<X -> Y", "error: expected `>`"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(taken_by(c.source, [](Cursor& input) { return parse_path(input); }),
                  c.taken.starts_with("error") ? std::string(c.taken) : normalize(c.taken))
            << c.source;
}

TEST(AngleBrackets, ATypeEndsAtACommaOutsideItsBrackets) {
    struct TypeCase {
        std::string_view source;
        bool stop_at_eq;
        std::string_view taken;
    };
    const TypeCase cases[] = {
        {"HashMap<K, V>, rest", false, "HashMap<K, V>"},
        {"Box<dyn Fn(u8) -> u8>, rest", false, "Box<dyn Fn(u8) -> u8>"},
        // An arrow outside brackets neither closes nor ends anything.
        {"fn() -> u8, rest", false, "fn() -> u8"},
        {"Fn() => u8, rest", false, "Fn() => u8"},
        // A `>` that closes a bracket opened before the type ends it.
        {"u8> rest", false, "u8"},
        {"Vec<u8>> rest", false, "Vec<u8>"},
        // A bound or a const parameter's type also ends at its default's `=`,
        // but not at an `=` inside brackets.
        {"Iterator<Item = u8> = X", true, "Iterator<Item = u8>"},
        {"u8 = 3", true, "u8"},
        {"u8 = 3", false, "u8 = 3"},
        // The `<` of `<=` counts as opening a bracket; only its `=` is no end.
        {"X <= Y, z", true, "X <= Y, z"},
    };
    for (const TypeCase& c : cases)
        EXPECT_EQ(taken_by(c.source,
                           [&](Cursor& input) -> Result<TokenStream> { return take_until_comma(input, c.stop_at_eq); }),
                  normalize(c.taken))
            << c.source;
}

TEST(AngleBrackets, AWhereClauseEndsAtTheBodyOutsideItsBrackets) {
    const Case cases[] = {
        {"enum E<T> where T: Fn() -> u8 { A }", "where T: Fn() -> u8"},
        {"enum E<T> where T: Tr<{ 1 }> { A }", "where T: Tr<{ 1 }>"},
        {"struct S<T>(T) where T: A<B>;", "where T: A<B>"},
        // Here the `>` of `=>` closes a bracket: only `->` is read as an arrow.
        {"enum E<T> where T: X<Y => Z { A }", "where T: X<Y => Z"},
        // A `>` that closes nothing is passed over.
        {"enum E<T> where T: > { A }", "where T: >"},
    };
    for (const Case& c : cases) {
        const Result<DeriveInput> input = parse_derive_input(Source(c.source).tokens());
        ASSERT_TRUE(input.ok()) << c.source;
        EXPECT_EQ(token_text(input->generics.where_clause), normalize(c.taken)) << c.source;
    }
}

TEST(AngleBrackets, ADiscriminantOpensBracketsOnlyWhereAnOperandBegins) {
    const Case cases[] = {
        {"<T as Tr<X, Y>>::C", "<T as Tr<X, Y>>::C"},
        {"f::<fn() -> u8, u16>()", "f::<fn() -> u8, u16>()"},
        {"f::<X => Y, u16>()", "f::<X => Y, u16>()"},
        // A comparison or a shift opens nothing, so its comma ends the value.
        {"a < b", "a < b"},
        {"a << b", "a << b"},
        // After a `>` that closed brackets a `<` compares; after one that
        // compared, it begins a qualified path.
        {"<X> < Y", "<X> < Y"},
        {"a > <T as Tr<X, Y>>::C", "a > <T as Tr<X, Y>>::C"},
    };
    for (const Case& c : cases) {
        const std::string source = "enum E { A = " + std::string(c.source) + ", B }";
        const Result<DeriveInput> input = parse_derive_input(Source(source).tokens());
        ASSERT_TRUE(input.ok()) << source;
        ASSERT_EQ(input->variants.size(), 2u) << source;
        EXPECT_EQ(token_text(*input->variants[0].discriminant), normalize(c.taken)) << source;
    }
}

// FromRepr's raw type: the `repr` path when its last segment outside
// brackets names an integer type. Every `>` counts as closing here, that of
// an arrow too, and a bracket count below zero hides what follows.
TEST(AngleBrackets, TheReprTypeIsReadFromTheLastSegmentOutsideBrackets) {
    const Case cases[] = {
        {"u8", "u8"},
        {"core::primitive::i16", "core::primitive::i16"},
        {"Wrap<u8>", "usize"},
        {"Foo<fn() -> u8>", "Foo<fn() -> u8>"},
        {"Foo<fn() -> u8>::Bar", "Foo<fn() -> u8>::Bar"},
        {"Foo<fn() -> Bar>::u8", "usize"},
    };
    for (const Case& c : cases) {
        const std::string source = "#[repr(" + std::string(c.source) + ")] enum E { A }";
        const Result<TokenStream> out = from_repr_inner(Source(source).parse());
        ASSERT_TRUE(out.ok()) << source;
        const std::string text = token_text(*out);
        const std::string before = "from_repr ( discriminant : ", after = " ) - > Option";
        const std::size_t start = text.find(before) + before.size();
        EXPECT_EQ(text.substr(start, text.find(after, start) - start), normalize(c.taken)) << source;
    }
}

}  // namespace
}  // namespace varic
