// Compile errors: their messages and spans, their rendering as
// `compile_error!` invocations, and the messages the derives share.
#include "syntax/compile_error.h"

#include <gtest/gtest.h>

#include "helpers/errors.h"
#include "support.h"
#include "syntax/literal.h"

namespace varic {
namespace {

using test::normalize;
using test::Source;
using test::token_text;

// A message renders as eight tokens: `:` `:` `core` `:` `:` `compile_error` `!` and a brace group,
// so two messages make 16. The text comparison shows neither spans nor spacing, so both are
// checked token by token.
TEST(CompileErrors, RenderedAsCompileErrorInvocations) {
    CompileError error(Span{5}, Span{7}, "bad \"thing\" here");
    error.combine(CompileError(Span{9}, "second"));
    const TokenStream out = render(error);
    EXPECT_EQ(token_text(out), normalize(R"(::core::compile_error! { "bad \"thing\" here" }
                                            ::core::compile_error! { "second" })"));
    ASSERT_EQ(out.size(), 16u);
    // The seven path tokens carry the start span, the brace group and its literal the end span, so
    // an error on the invocation covers the range from 5 to 7.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(out[i].span(), Span{5}) << i;
    // Indexes 0 and 3 start a `::`; they must be joint with the colon that follows, or the pair
    // would not be read as a path separator.
    for (std::size_t i : {0u, 3u}) EXPECT_EQ(out[i].spacing(), Spacing::Joint) << i;
    for (std::size_t i : {1u, 4u}) EXPECT_EQ(out[i].spacing(), Spacing::Alone) << i;
    const TokenTree& braces = out[7];
    ASSERT_TRUE(braces.is_group(Delimiter::Brace));
    EXPECT_EQ(braces.span(), Span{7});
    EXPECT_EQ(braces.span_open(), Span{7});
    EXPECT_EQ(braces.span_close(), Span{7});
    ASSERT_EQ(braces.stream().size(), 1u);
    EXPECT_EQ(braces.stream()[0].span(), Span{7});
    EXPECT_EQ(string_value(braces.stream()[0]), "bad \"thing\" here");
    // The second message was built from a single span, which serves as start and end, so its eight
    // tokens, 8 to 15, share Span 9.
    for (std::size_t i = 8; i < 15; ++i) EXPECT_EQ(out[i].span(), Span{9}) << i;
    EXPECT_EQ(out[15].span(), Span{9});
    EXPECT_EQ(out[15].stream()[0].span(), Span{9});
}

// The range runs from the first token to the last, here the enum's brace group. An empty token
// list has neither and falls back to the call site.
TEST(CompileErrors, SpannedOnTokens) {
    const Source source("enum E { A(u8) }");
    const Tokens all = source.tokens();
    const CompileError whole = CompileError::spanned(all, "m");
    EXPECT_EQ(whole.messages()[0].start, source.span_of("enum"));
    EXPECT_EQ(whole.messages()[0].end, source.group_of('{'));
    const CompileError none = CompileError::spanned(Tokens(), "m");
    EXPECT_EQ(none.messages()[0].start, Span::call_site());
    EXPECT_EQ(none.messages()[0].end, Span::call_site());
}

TEST(CompileErrors, SharedConstructors) {
    // The repeat is reported first, at the second argument's span, 8; the earlier occurrence at 3
    // follows as a message of its own.
    const CompileError twice =
        occurrence_error(Keyword{kw::use_phf, Span{3}}, Keyword{kw::use_phf, Span{8}}, "use_phf");
    ASSERT_EQ(twice.messages().size(), 2u);
    EXPECT_EQ(twice.messages()[0].text, "Found multiple occurrences of varic(use_phf)");
    EXPECT_EQ(twice.messages()[0].start, Span{8});
    EXPECT_EQ(twice.messages()[0].end, Span{8});
    EXPECT_EQ(twice.messages()[1].text, "first one here");
    EXPECT_EQ(twice.messages()[1].start, Span{3});
    EXPECT_EQ(twice.messages()[1].end, Span{3});
    EXPECT_EQ(token_text(render(twice)),
              normalize(R"x(::core::compile_error! { "Found multiple occurrences of varic(use_phf)" }
                           ::core::compile_error! { "first one here" })x"));

    // The third argument goes into the text as given: `Crate` is printed although the keyword is
    // `crate`.
    const CompileError crate = occurrence_error(Keyword{kw::crate, Span{1}}, Keyword{kw::crate, Span{2}}, "Crate");
    EXPECT_EQ(crate.messages()[0].text, "Found multiple occurrences of varic(Crate)");

    const CompileError non_enum = non_enum_error();
    ASSERT_EQ(non_enum.messages().size(), 1u);
    EXPECT_EQ(non_enum.messages()[0].text, "This macro only supports enums.");
    EXPECT_EQ(non_enum.messages()[0].start, Span::call_site());
    EXPECT_EQ(token_text(render(non_enum)),
              normalize(R"(::core::compile_error! { "This macro only supports enums." })"));

    const CompileError non_unit = non_unit_variant_error();
    EXPECT_EQ(non_unit.messages()[0].text,
              "This macro only supports enums of strictly unit variants. Consider using it in conjunction with "
              "[`EnumDiscriminants`]");
    EXPECT_EQ(non_unit.messages()[0].end, Span::call_site());

    // Located at the item as a whole: its first token only.
    const Source source("#[serde(rename = \"x\")] enum E {}");
    // These are two tokens, `#` and the bracket group. The error ends at `#` too, whereas
    // `CompileError::spanned` would end it at the brackets.
    const Tokens attribute = Tokens(source.tokens()).subspan(0, 2);
    const CompileError passthrough = varic_discriminants_passthrough_error(attribute);
    ASSERT_EQ(passthrough.messages().size(), 1u);
    EXPECT_EQ(passthrough.messages()[0].text,
              "expected a pass-through attribute, e.g. #[varic_discriminants(serde(rename = \"var0\"))]");
    EXPECT_EQ(passthrough.messages()[0].start, source.span_of("#"));
    EXPECT_EQ(passthrough.messages()[0].end, source.span_of("#"));
    const CompileError nowhere = varic_discriminants_passthrough_error(Tokens());
    EXPECT_EQ(nowhere.messages()[0].start, Span::call_site());
}

}  // namespace
}  // namespace varic
