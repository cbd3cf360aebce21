// Helpers for the engine's unit tests: enum source text in, token text and
// spans out.
#ifndef VARIC_TESTS_SUPPORT_H
#define VARIC_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/compile_error.h"
#include "syntax/derive_input.h"
#include "syntax/result.h"
#include "syntax/token.h"

namespace varic {

// Spans in test failures as their ids.
inline void PrintTo(const Span& span, std::ostream* os) { *os << "span " << span.id; }

}  // namespace varic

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

// What `generate` answers when it is expected to give `expected`: Rust
// text, normalized, or an "error: message" line as it is.
std::string expected_output(std::string_view expected);

// A generator's expected output for `source`, as `expected_output` reads it.
struct OutputCase {
    std::string_view source;
    std::string_view expected;
};

// Runs `generator` on each case's source and compares the output with the
// expected one, token by token.
template <typename Generator>
void expect_outputs(Generator generator, std::span<const OutputCase> cases) {
    for (const OutputCase& c : cases) EXPECT_EQ(generate(generator, c.source), expected_output(c.expected)) << c.source;
}

// Runs the entry step (lib.h's `expand`) as the derive declared as `derive`
// (such as "EnumString"); an unknown name fails the test.
TokenStream expand_as(std::string_view derive, Tokens input, Span* item_name = nullptr);

// The literals of `tokens`, at any depth, in order.
std::vector<TokenTree> literals_of(Tokens tokens);

// Where a message is expected in a test's source: a token by its text (the
// `occurrence`-th such token, from 0), a group by its opening delimiter ('(',
// '[', '{'): its opening or closing delimiter or the group as a whole; or the
// call site, which is also what an empty text names.
class At {
public:
    At() = default;
    At(const char* text, int occurrence = 0) : At(std::string_view(text), occurrence) {}
    At(std::string_view text, int occurrence = 0);
    static At open(char delimiter, int occurrence = 0) { return At(Kind::Open, delimiter, occurrence); }
    static At close(char delimiter, int occurrence = 0) { return At(Kind::Close, delimiter, occurrence); }
    static At group(char delimiter, int occurrence = 0) { return At(Kind::Group, delimiter, occurrence); }

    Span in(const Source& source) const;

private:
    enum class Kind { CallSite, Token, Open, Close, Group };
    At(Kind kind, char delimiter, int occurrence) : kind_(kind), delimiter_(delimiter), occurrence_(occurrence) {}

    Kind kind_ = Kind::CallSite;
    std::string_view text_;
    char delimiter_ = ' ';
    int occurrence_ = 0;
};

// A message as a test expects it: its text, where it starts and where it
// ends (where it starts, unless given).
struct Expected {
    std::string_view text;
    At start = {};
    std::optional<At> end = {};
};

// Checks the messages of `error` against `expected`, one by one, their
// number included; `context` (the source, say) labels a failure.
void expect_messages(const Source& source, const CompileError& error, std::span<const Expected> expected,
                     std::string_view context);

// A source that a generator refuses: its first message and, when it gives
// more, the ones that follow.
struct ErrorCase {
    std::string_view source;
    std::string_view message;
    At at = {};                  // where the message starts
    std::optional<At> end = {};  // where it ends, when not where it starts
    std::vector<Expected> more = {};
};

// What a generator yielded where a test expected an error.
inline std::string shown(const TokenStream& tokens) { return token_text(tokens); }
inline std::string shown(const std::string& text) { return text; }

// Runs `generator` (anything that takes a DeriveInput and returns a Result)
// on each case's source and checks its error.
template <typename Generator>
void expect_errors(Generator generator, std::span<const ErrorCase> cases) {
    for (const ErrorCase& c : cases) {
        const Source source(c.source);
        auto out = generator(source.parse());
        if (out.ok()) {
            ADD_FAILURE() << c.source << "\n  unexpectedly yields: " << shown(*out);
            continue;
        }
        std::vector<Expected> expected = {{c.message, c.at, c.end}};
        expected.insert(expected.end(), c.more.begin(), c.more.end());
        expect_messages(source, out.error(), expected, c.source);
    }
}

}  // namespace varic::test

#endif
