/*
 * Parses Rust item declarations, given as text or as hand-built token streams, and checks what the
 * parser makes of them: field types, generics, discriminants, attributes, spans and error
 * messages. Text goes through `Source` to tokens and from there into `parse_derive_input`. Parts
 * of the result are turned back into text with `token_text` and mostly compared with expectations
 * passed through `normalize`, so that spacing does not matter. Tests that check locations keep
 * their `Source`, since they look the spans up in it.
 */
#include "syntax/derive_input.h"

#include <gtest/gtest.h>

#include "support.h"

namespace varic {
namespace {

using test::At;
using test::normalize;
using test::Source;
using test::token_text;

// The `Source` is gone when this returns, so callers compare text and structure; a test that looks
// up spans has to hold a `Source` itself.
Result<DeriveInput> parse(std::string_view source) { return parse_derive_input(Source(source).tokens()); }

// Each field's type, as token text, for every variant.
std::string field_types(const DeriveInput& input) {
    // Variant boundaries leave no mark: `A(u8), B { x: u8 }` gives `u8 | x: u8`, one list in
    // declaration order.
    std::string out;
    for (const Variant& v : input.variants) {
        for (const Field& f : v.fields.fields) {
            if (!out.empty()) out += " | ";
            if (f.ident) out += f.ident->text() + ": ";
            out += token_text(f.ty);
        }
    }
    return out;
}

// `expected` with each type normalized; " | " separates them.
std::string expected_types(std::string_view expected) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = expected.find(" | ", start);
        std::string_view part = expected.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (!out.empty()) out += " | ";
        // A field name is told from a type by having no blank before the first `: `. In `x: [ u8 ;
        // N ]` the prefix `x` is a name and is copied as it stands, since normalizing would put a
        // blank before its colon. In `< T as Trait > :: Out` the match is the second colon of
        // `::`, the text before it has blanks, and the part is a type throughout.
        if (const auto colon = part.find(": ");
            colon != std::string_view::npos && part.substr(0, colon).find(' ') == std::string_view::npos) {
            out += std::string(part.substr(0, colon + 2));
            part.remove_prefix(colon + 2);
        }
        out += normalize(part);
        if (bar == std::string_view::npos) break;
        start = bar + 3;
    }
    return out;
}

TEST(DeriveInput, FieldTypesOfRealDeclarations) {
    // The comma in `HashMap<String, Vec<u8>>` must not end the field, the `>` of `->` closes no
    // angle bracket, and the one in `{ N > 1 }` is hidden in its group. After `pub`, parentheses
    // are a visibility in `pub(crate)` but a tuple type in `pub (u8, u8)`.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"enum E { A(Option<Vec<(u8, fn(&str) -> bool)>>, u8) }",
         "Option < Vec < ( u8 , fn ( & str ) -> bool ) > > | u8"},
        {"enum E<const N: usize> { A([u8; N]), B { x: [u8; { N + 1 }] } }", "[ u8 ; N ] | x: [ u8 ; { N + 1 } ]"},
        {"enum E<T: Trait> { A(<T as Trait>::Out, T) }", "< T as Trait > :: Out | T"},
        {"enum E { A(Box<dyn Fn() + Send>), B(&'static dyn Fn(u8) -> Vec<u8>) }",
         "Box < dyn Fn ( ) + Send > | & 'static dyn Fn ( u8 ) -> Vec < u8 >"},
        {"enum E { A(HashMap<String, Vec<u8>>, impl Sized) }", "HashMap < String , Vec < u8 > > | impl Sized"},
        {"enum E { A { #[varic(default_with = \"f\")] pub(crate) a: for<'a> fn(&'a u8) -> &'a u8 } }",
         "a: for < 'a > fn ( & 'a u8 ) -> & 'a u8"},
        {"enum E { A(pub (u8, u8), pub(crate) u8, pub(in crate::m) u8) }", "( u8 , u8 ) | u8 | u8"},
        {"enum E { A(Foo<{ N > 1 }, X<Y>>) }", "Foo < { N > 1 } , X < Y > >"},
    };
    for (const auto& [source, expected] : cases) {
        auto input = parse(source);
        ASSERT_TRUE(input.ok()) << source << ": " << input.error().messages()[0].text;
        EXPECT_EQ(field_types(*input), expected_types(expected)) << source;
    }
}

TEST(DeriveInput, GenericsSplitForImpl) {
    struct Case {
        std::string_view source, impl_params, type_args, where_clause;
    };
    // Bounds and attributes stay in `impl_params` and are dropped from `type_args`; defaults are
    // dropped from both, as Rust forbids them on an impl. Lifetimes move to the front: `T, 'a: 'b,
    // 'b` becomes `'a: 'b, 'b, T`. A trailing comma disappears from the parameters but stays in
    // the where clause, and a `where` without predicates yields nothing.
    const Case cases[] = {
        {"enum E { A }", "", "", ""},
        {"enum E<'a, T: Clone + 'a, const N: usize> { A }", "< 'a , T : Clone + 'a , const N : usize >",
         "< 'a , T , N >", ""},
        {"enum E<T, 'a: 'b, 'b> where T: Default { A }", "< 'a : 'b , 'b , T >", "< 'a , 'b , T >",
         "where T : Default"},
        {"enum E<T = u8, const N: usize = 3> { A }", "< T , const N : usize >", "< T , N >", ""},
        {"enum E<T: ?Sized + Fn() -> u8, U: Iterator<Item = T>,> { A }",
         "< T : ? Sized + Fn ( ) -> u8 , U : Iterator < Item = T > >", "< T , U >", ""},
        {"enum E<#[cfg(x)] T> where for<'a> &'a T: Into<u8>, { A }", "< # [ cfg ( x ) ] T >", "< T >",
         "where for < 'a > & 'a T : Into < u8 > ,"},
        {"enum E<T> where { A }", "< T >", "< T >", ""},
    };
    for (const Case& c : cases) {
        auto input = parse(c.source);
        ASSERT_TRUE(input.ok()) << c.source;
        const SplitGenerics split = split_for_impl(input->generics);
        EXPECT_EQ(token_text(split.impl_params), normalize(c.impl_params)) << c.source;
        EXPECT_EQ(token_text(split.type_args), normalize(c.type_args)) << c.source;
        EXPECT_EQ(token_text(split.where_clause), normalize(c.where_clause)) << c.source;
    }
}

TEST(DeriveInput, VariantShapesAndDiscriminants) {
    // `B()` and `C {}` have no fields yet keep their tuple and named shapes, distinct from the
    // unit `A`. The comma in `max::<u8, u16>()` must not end the variant, or `u16` would be taken
    // for the next one.
    auto input = parse(
        "#[repr(u8)] pub(crate) enum E { #[doc = \" a\"] A = 1 << 2, B(), C {}, D(u8) = 5, "
        "F = size_of::<(u8, u16)>() as u8, G = max::<u8, u16>(), }");
    ASSERT_TRUE(input.ok());
    EXPECT_TRUE(input->is_enum());
    EXPECT_EQ(token_text(input->vis), "pub ( crate )");
    ASSERT_EQ(input->variants.size(), 6u);
    const auto& v = input->variants;
    EXPECT_TRUE(v[0].fields.is_unit());
    EXPECT_EQ(token_text(*v[0].discriminant), normalize("1 << 2"));
    EXPECT_TRUE(v[1].fields.is_unnamed() && v[1].fields.fields.empty());
    EXPECT_TRUE(v[2].fields.is_named() && v[2].fields.fields.empty());
    EXPECT_EQ(token_text(*v[3].discriminant), "5");
    EXPECT_EQ(token_text(*v[4].discriminant), normalize("size_of::<(u8, u16)>() as u8"));
    EXPECT_EQ(token_text(*v[5].discriminant), normalize("max::<u8, u16>()"));
    EXPECT_EQ(v[0].attrs.size(), 1u);
}

TEST(DeriveInput, DiscriminantsEndAtTheirComma) {
    // A `<` after an operand compares; one where an operand is due opens a path whose commas
    // belong to the expression. In `x as u8 < <T as Tr<A, B>>::C` the first compares and the next
    // opens a path, so the comma after `A` is inside it. In `f::<fn() -> u8, u16>()` the arrow's
    // `>` must not close the arguments, or the discriminant would stop after `u8`.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1 << 2", "1 << 2"},
        {"a < b", "a < b"},
        {"<u8 as Tr<u8, u16>>::C", "<u8 as Tr<u8, u16>>::C"},
        {"1 + <Vec<u8> as Tr<A, B>>::C", "1 + <Vec<u8> as Tr<A, B>>::C"},
        {"x as u8 < <T as Tr<A, B>>::C", "x as u8 < <T as Tr<A, B>>::C"},
        {"f::<u8> > <T as Tr<A, B>>::C", "f::<u8> > <T as Tr<A, B>>::C"},
        {"f::<fn() -> u8, u16>()", "f::<fn() -> u8, u16>()"},
        {"m!(1, 2)", "m!(1, 2)"},
        {"if 1 < 2 { 3 } else { 4 }", "if 1 < 2 { 3 } else { 4 }"},
    };
    for (const auto& [discriminant, expected] : cases) {
        const std::string source = "enum E { A = " + std::string(discriminant) + ", B }";
        auto input = parse(source);
        ASSERT_TRUE(input.ok()) << source;
        ASSERT_EQ(input->variants.size(), 2u) << source;
        EXPECT_EQ(token_text(*input->variants[0].discriminant), normalize(expected)) << source;
        // Finding `B` here shows that the discriminant stopped at its own comma and consumed
        // nothing beyond it.
        EXPECT_TRUE(input->variants[1].ident.is_ident("B")) << source;
    }
}

// A `macro_rules!` macro hands its fragments over in invisible groups:
// `#[$meta]` holds the attribute's contents in one, `$vis` a visibility or
// nothing at all, `$lifetime` the `'` and the name.
TEST(DeriveInput, FragmentsInInvisibleGroups) {
    auto invisible = [](std::string_view source) { return TokenTree::group(Delimiter::None, Source(source).tokens()); };
    auto attribute = [](TokenTree contents) {
        return TokenStream{TokenTree::punct('#'), TokenTree::group(Delimiter::Bracket, {std::move(contents)})};
    };
    TokenStream variant = attribute(invisible("varic(serialize = \"a\")"));
    extend(variant, attribute(invisible("doc = \" d\"")));
    variant.push_back(TokenTree::ident("A"));
    // Two groups make one field: an empty visibility and a type. The empty group must be taken as
    // the visibility, not as the start of the type.
    variant.push_back(TokenTree::group(Delimiter::Parenthesis, {invisible(""), invisible("Vec<u8>")}));
    TokenStream item = attribute(invisible("repr(u8)"));
    item.push_back(invisible("pub(crate)"));
    // Angle brackets are plain punctuation, not groups, so the list can be assembled from pieces
    // that are unbalanced on their own.
    extend(item, Source("enum E <").tokens());
    item.push_back(invisible("'a"));
    extend(item, Source(", T >").tokens());
    item.push_back(TokenTree::group(Delimiter::Brace, std::move(variant)));

    auto input = parse_derive_input(item);
    ASSERT_TRUE(input.ok()) << input.error().messages()[0].text;
    // `<<` and `>>` are how `token_text` shows an invisible group. The visibility and the field's
    // type keep theirs, while those around attribute contents and the lifetime are opened.
    EXPECT_EQ(token_text(input->vis), "<< pub ( crate ) >>");
    ASSERT_EQ(input->attrs.size(), 1u);
    EXPECT_TRUE(input->attrs[0].is("repr"));
    EXPECT_EQ(input->attrs[0].style, Attribute::Style::List);
    EXPECT_EQ(token_text(input->attrs[0].list->stream()), "u8");
    ASSERT_EQ(input->generics.params.size(), 2u);
    EXPECT_EQ(input->generics.params[0].kind, GenericParam::Kind::Lifetime);
    EXPECT_EQ(token_text(split_for_impl(input->generics).impl_params), normalize("<'a, T>"));

    const Variant& a = input->variants.at(0);
    ASSERT_EQ(a.attrs.size(), 2u);
    EXPECT_TRUE(a.attrs[0].is("varic"));
    EXPECT_EQ(a.attrs[0].style, Attribute::Style::List);
    EXPECT_EQ(token_text(a.attrs[0].list->stream()), normalize("serialize = \"a\""));
    EXPECT_TRUE(a.attrs[1].is("doc"));
    EXPECT_EQ(a.attrs[1].style, Attribute::Style::NameValue);
    EXPECT_EQ(token_text(a.attrs[1].value), "\" d\"");
    ASSERT_EQ(a.fields.fields.size(), 1u);
    EXPECT_EQ(token_text(a.fields.fields[0].vis), "<< >>");
    EXPECT_EQ(token_text(a.fields.fields[0].ty), "<< Vec < u8 > >>");
}

TEST(DeriveInput, SpansOfAVariant) {
    Source source("enum E { #[varic(disabled)] A(u8) = 3, B }");
    const DeriveInput input = source.parse();
    // Attributes belong to the variant, so it starts at the `#`; it ends with the discriminant,
    // not with the fields. Without either, both spans are the variant's name.
    EXPECT_EQ(input.variants[0].first_span, source.span_of("#"));
    EXPECT_EQ(input.variants[0].last_span, source.span_of("3"));
    EXPECT_EQ(input.variants[1].first_span, source.span_of("B"));
    EXPECT_EQ(input.variants[1].last_span, source.span_of("B"));
}

TEST(DeriveInput, StructsAndUnions) {
    // A where clause follows the fields of a tuple struct but precedes the braces of a struct with
    // named fields. The newline ends the doc comment, which would otherwise swallow the rest of
    // the item.
    const std::string_view accepted[] = {
        "struct S;",
        "pub struct S<T>(pub T, u8) where T: Copy;",
        "struct S<T> where T: Copy { a: T, pub b: u8 }",
        "union U { a: u8, b: f32 }",
        "#[derive(Debug)] /// doc\n pub(super) struct S {}",
    };
    for (std::string_view s : accepted) {
        auto input = parse(s);
        EXPECT_TRUE(input.ok()) << s;
        if (input.ok()) {
            EXPECT_FALSE(input->is_enum()) << s;
        }
    }
}

TEST(DeriveInput, AttributeForms) {
    auto input =
        parse("#[varic] #[varic = \"x\"] #[varic(a, b)] #[varic{c}] #[::a::b(x)] #[doc = concat!(\"a\")] enum E {}");
    ASSERT_TRUE(input.ok());
    const auto& a = input->attrs;
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].style, Attribute::Style::Path);
    EXPECT_EQ(a[1].style, Attribute::Style::NameValue);
    EXPECT_EQ(a[2].style, Attribute::Style::List);
    EXPECT_EQ(a[3].style, Attribute::Style::List);
    EXPECT_TRUE(a[3].is("varic"));
    // `is` compares the whole path, so `::a::b` does not match on its last segment.
    EXPECT_FALSE(a[4].is("b"));
    EXPECT_EQ(token_text(a[5].value), "concat ! ( \"a\" )");

    // Attribute paths may be made of keywords.
    auto keywords = parse("#[unsafe(no_mangle)] #[self::r#type::crate = 1] enum E {}");
    ASSERT_TRUE(keywords.ok()) << keywords.error().messages()[0].text;
    EXPECT_TRUE(keywords->attrs[0].is("unsafe"));
    EXPECT_EQ(keywords->attrs[0].style, Attribute::Style::List);
    EXPECT_EQ(token_text(keywords->attrs[1].path), normalize("self::r#type::crate"));
    EXPECT_EQ(keywords->attrs[1].style, Attribute::Style::NameValue);
}

TEST(DeriveInput, MalformedStreamsAreErrorsNotCrashes) {
    // The third column is where the error points; empty means the call site. Input that runs out
    // inside a group is reported at that group's closing delimiter, as in `enum E { A = }`; at the
    // top level there is no token left to point to. The number in `At::close('{', 1)` counts from
    // zero, so it names the inner braces of `enum E { A { a } }`.
    const test::ErrorCase cases[] = {
        {"", "unexpected end of input, expected one of: `struct`, `enum`, `union`", ""},
        {"enum", "unexpected end of input, expected identifier", ""},
        {"enum E", "unexpected end of input, expected curly braces", ""},
        {"fn f() {}", "expected one of: `struct`, `enum`, `union`", "fn"},
        {"enum E { A B }", "expected `,`", "B"},
        {"enum E { A = }", "unexpected end of input, expected an expression", At::close('{')},
        {"enum E { 1 }", "expected identifier", "1"},
        {"enum E<T { A }", "expected `,` or `>`", At::open('{')},
        {"struct S(u8)", "expected `;`", ""},
        {"enum E { A(,) }", "expected type", ","},
        {"enum E { A { a } }", "expected `:`", At::close('{', 1)},
        {"enum E {} extra", "unexpected token", "extra"},
        {"#[] enum E {}", "unexpected end of input, expected identifier", At::close('[')},
        {"# enum E {}", "expected square brackets", "enum"},
        {"enum type {}", "expected identifier, found keyword `type`", "type"},
        {"enum E<const N> {}", "expected `:`", ">"},
        {"enum E { A { a: } }", "unexpected end of input, expected type", At::close('{', 1)},
        {"enum E<T = > {}", "expected type", ">"},
    };
    for (const test::ErrorCase& c : cases) {
        const Source source(c.source);
        Result<DeriveInput> parsed = parse_derive_input(source.tokens());
        // A case that parses has no error to inspect, so it is recorded and the loop moves on to
        // the others.
        if (parsed.ok()) {
            ADD_FAILURE() << c.source << ": parses";
            continue;
        }
        const test::Expected expected[] = {{c.message, c.at}};
        test::expect_messages(source, parsed.error(), expected, c.source);
    }
}

// The tests' token text: one blank between tokens, whatever the source's
// spacing; groups by their delimiters.
TEST(DeriveInput, NormalizeIgnoresSpacing) {
    // `::` comes out as two colons because punctuation is one token per character; comments vanish
    // and literals stay as written.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a::b", "a : : b"},
        {"  a ::\n\tb ", "a : : b"},
        {"f(x,[y]){}", "f ( x , [ y ] ) { }"},
        {"r#\"raw\"# 'a' /* c */ 1.5", "r#\"raw\"# 'a' 1.5"},
        {"", ""},
    };
    for (const auto& [source, text] : cases) EXPECT_EQ(normalize(source), text) << source;
}

}  // namespace
}  // namespace varic
