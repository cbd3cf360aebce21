// Helpers for the engine's unit tests: enum source text in, token text and
// spans out.
#ifndef VARIC_TESTS_SUPPORT_H
#define VARIC_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "syntax/compile_error.h"
#include "syntax/derive_input.h"
#include "syntax/result.h"
#include "syntax/token.h"

namespace varic::test {

// Tokens of `source`, every token with its own span id, numbered in
// pre-order from 2 (a group takes three: whole, open, close), so that a test
// can tell which token a span points at.
class Source {
public:
    explicit Source(std::string_view source);

    const TokenStream& tokens() const { return tokens_; }
    DeriveInput parse() const;

    // The span of the `occurrence`-th (from 0) token whose text is `text`.
    Span span_of(std::string_view text, int occurrence = 0) const;
    // The spans of the `occurrence`-th group opened by `open` ('(', '[', '{').
    Span open_of(char open, int occurrence = 0) const;
    Span close_of(char open, int occurrence = 0) const;
    Span group_of(char open, int occurrence = 0) const;

private:
    TokenStream tokens_;
};

// The tokens as text, one blank between tokens, whatever their spacing; two
// sequences with equal text are equal token by token.
std::string token_text(Tokens tokens);
// `source` lexed and printed as token_text.
std::string normalize(std::string_view source);

// Runs `generator` on `source` and returns its output as token_text, or the
// error's messages joined by " | ".
template <typename Generator>
std::string generate(Generator generator, std::string_view source) {
    Result<TokenStream> out = generator(Source(source).parse());
    if (!out) {
        std::string text;
        for (const auto& m : out.error().messages()) text += (text.empty() ? "" : " | ") + m.text;
        return "error: " + text;
    }
    return token_text(*out);
}

// A generator's first error on `source`: its message and the one token its
// start and end point at: a token's text, ")" for the closing parenthesis of
// the `occurrence`-th parenthesised group, "" for the call site.
struct ErrorCase {
    std::string_view source;
    std::string_view message;
    std::string_view at;
    int occurrence = 0;
};

template <typename Generator>
void expect_errors(Generator generator, std::span<const ErrorCase> cases) {
    for (const ErrorCase& c : cases) {
        const Source source(c.source);
        Result<TokenStream> out = generator(source.parse());
        ASSERT_FALSE(out.ok()) << c.source;
        const auto& m = out.error().messages();
        EXPECT_EQ(m[0].text, c.message) << c.source;
        const Span at = c.at.empty()  ? Span::call_site()
                        : c.at == ")" ? source.close_of('(', c.occurrence)
                                      : source.span_of(c.at, c.occurrence);
        EXPECT_EQ(m[0].start, at) << c.source;
        EXPECT_EQ(m[0].end, at) << c.source;
    }
}

}  // namespace varic::test

#endif
