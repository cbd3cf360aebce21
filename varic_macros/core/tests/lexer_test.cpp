/*
 * Feeds source text to lex() and compares the token trees with a compact one-line notation, so one
 * string checks kind, spacing, text and nesting together. lexed() maps both outcomes of lex() to a
 * string, either the notation from describe() or the first error message, and so accepted and
 * rejected inputs share one kind of comparison. The Literal tests cover the step between a
 * literal's text and its value: string_value() decodes, string_literal() encodes, and a round trip
 * ties both to the lexer.
 */
#include "syntax/lexer.h"

#include <gtest/gtest.h>

#include "syntax/literal.h"

namespace varic {
namespace {

// Each token as kind and text: `i:` identifier, `p:` punctuation alone,
// `j:` punctuation joint with the next, `l:` literal, groups in delimiters.
std::string describe(Tokens tokens) {
    std::string out;
    for (const TokenTree& t : tokens) {
        // The blank goes before each token but the first. A nested call starts with its own empty
        // string, so nothing separates a delimiter from its contents: `(a, b)` becomes `(i:a p:,
        // i:b)`.
        if (!out.empty()) out.push_back(' ');
        switch (t.kind()) {
        case TokenTree::Kind::Ident:
            out += "i:" + t.text();
            break;
        case TokenTree::Kind::Punct:
            out += (t.spacing() == Spacing::Joint ? "j:" : "p:") + t.text();
            break;
        case TokenTree::Kind::Literal:
            out += "l:" + t.text();
            break;
        case TokenTree::Kind::Group: {
            static const char* const open[] = {"(", "{", "[", "?"};
            static const char* const close[] = {")", "}", "]", "?"};
            // The enumerator's number indexes both tables, so their order has to follow that of
            // Delimiter: parenthesis, brace, bracket, then a fourth kind shown as `?`.
            const auto d = static_cast<int>(t.delimiter());
            out += open[d] + describe(t.stream()) + close[d];
            break;
        }
        }
    }
    return out;
}

// No description can begin with "error: ", because each token starts with a one-letter tag and a
// colon or with a delimiter.
std::string lexed(std::string_view source) {
    const Result<TokenStream> result = lex(source);
    if (!result) return "error: " + result.error().messages()[0].text;
    return describe(*result);
}

TEST(Lexer, EveryTokenForm) {
    // Spacing depends on what follows directly: `a+=b` has a joint `+`, while the blank in `& 'a`
    // leaves `&` alone. The quote of a lifetime is joint although an identifier follows it. A dot
    // belongs to the number in `3.` but not in `1..2` or `1.foo`, and `x.0.1` ends in the float
    // `0.1`.
    const std::pair<std::string_view, std::string_view> cases[] = {
        // identifiers, raw identifiers, keywords, Unicode identifiers
        {"foo _bar r#type crate Self", "i:foo i:_bar i:r#type i:crate i:Self"},
        {"\xc3\xa9t\xc3\xa9 \xce\xa3\xcf\x89", "i:\xc3\xa9t\xc3\xa9 i:\xce\xa3\xcf\x89"},
        {"_", "i:_"},
        // lifetimes against character literals
        {"'a 'static 'r#fn", "j:' i:a j:' i:static j:' i:r#fn"},
        {"'a' '\\n' '\\'' '\\u{1F600}' b'x' '\xc3\xa9'", "l:'a' l:'\\n' l:'\\'' l:'\\u{1F600}' l:b'x' l:'\xc3\xa9'"},
        // punctuation and its spacing
        {":: -> => <= a+=b", "j:: p:: j:- p:> j:= p:> j:< p:= i:a j:+ p:= i:b"},
        {"& 'a", "p:& j:' i:a"},
        {"#[x] #![y]", "p:# [i:x] j:# p:! [i:y]"},
        // integers, floats, suffixes
        {"1 1_000u32 0xFFusize 0o17 0b1010i8 2usize", "l:1 l:1_000u32 l:0xFFusize l:0o17 l:0b1010i8 l:2usize"},
        {"1.5 1e10 2.5E-3f64 1f32 3.", "l:1.5 l:1e10 l:2.5E-3f64 l:1f32 l:3."},
        {"1..2 x.0.1 1.foo", "l:1 j:. p:. l:2 i:x p:. l:0.1 l:1 p:. i:foo"},
        // strings of every kind
        {"\"a\\\"b\" r\"raw\" r#\"q\"uote\"# b\"bytes\" br#\"x\"# c\"c\" cr\"c\"",
         "l:\"a\\\"b\" l:r\"raw\" l:r#\"q\"uote\"# l:b\"bytes\" l:br#\"x\"# l:c\"c\" l:cr\"c\""},
        {"\"suffixed\"sfx", "l:\"suffixed\"sfx"},
        // groups
        {"f(a, [b; 2], { c })", "i:f (i:a p:, [i:b p:; l:2] p:, {i:c})"},
        // comments and doc comments
        {"a // line\n b /* block /* nested */ */ c", "i:a i:b i:c"},
        // Rust's blanks beyond ASCII: NEL, the direction marks, the line and
        // paragraph separators
        {"a\xc2\x85"
         "b\xe2\x80\x8e"
         "c\xe2\x80\x8f"
         "d\xe2\x80\xa8"
         "e\xe2\x80\xa9"
         "f",
         "i:a i:b i:c i:d i:e i:f"},
        {"/// outer\n//! inner\n//// not doc\n/** block */ /*! inner block */ /**/ x",
         "p:# [i:doc p:= l:\" outer\"] j:# p:! [i:doc p:= l:\" inner\"] p:# [i:doc p:= l:\" block \"] "
         "j:# p:! [i:doc p:= l:\" inner block \"] i:x"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(lexed(source), expected) << source;
}

// Each with its message.
TEST(Lexer, RejectsWhatIsNotRustTokenText) {
    struct Case {
        std::string_view source;
        std::string_view message;
    };
    constexpr std::string_view unexpected = "unexpected character";
    // A closer of the wrong kind, as in `(]`, is reported as unexpected and not as an unclosed
    // group. A well-formed character that starts no token and a byte that is not UTF-8 share one
    // message.
    const Case cases[] = {
        {"\"unterminated", "unterminated string literal"},
        {"r#\"unterminated\"", "unterminated raw string"},
        {"/* open", "unterminated block comment"},
        {"(a", "unclosed delimiter"},
        {"a)", "unexpected closing delimiter"},
        {"(]", "unexpected closing delimiter"},
        {"\\", unexpected},
        {"\xe2\x82\xac", unexpected},
        {"'", unexpected},
        {"\xff", unexpected},
        // Unicode White_Space that Rust does not count as a blank: no-break
        // space, ideographic space
        {"a\xc2\xa0"
         "b",
         unexpected},
        {"a\xe3\x80\x80"
         "b",
         unexpected},
    };
    for (const Case& c : cases) EXPECT_EQ(lexed(c.source), "error: " + std::string(c.message)) << c.source;
}

TEST(Lexer, BoundsNesting) {
    // The delimiters balance, so depth is the only ground for refusal.
    const std::string deep = std::string(100000, '(') + std::string(100000, ')');
    EXPECT_EQ(lexed(deep), "error: delimiters nested too deeply");
}

TEST(Literal, StringValues) {
    // The explicit length 7 keeps the final NUL, which a view made from the plain C string would
    // drop. A backslash before a line break removes the break and the blanks after it, but not the
    // space before the backslash.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\"plain\"", "plain"},
        {"\"a\\nb\\t\\\\\\\"\\0\"", std::string_view("a\nb\t\\\"\0", 7)},
        {"\"\\x41\\u{e9}\\u{1F600}\"", "A\xc3\xa9\xf0\x9f\x98\x80"},
        {"\"line \\\n     continued\"", "line continued"},
        {"r\"no \\n escapes\"", "no \\n escapes"},
        {"r##\"a \"# b\"##", "a \"# b"},
        {"\"suffix\"abc", "suffix"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(string_value(text), std::string(value)) << text;
    // No value comes back for other literal kinds, an unknown escape, `\x80` (above the ASCII
    // range of `\x`) or a surrogate code point.
    for (std::string_view bad : {"b\"bytes\"", "'c'", "\"\\q\"", "\"\\x80\"", "\"\\u{D800}\"", "1"})
        EXPECT_FALSE(string_value(bad).has_value()) << bad;
}

TEST(Literal, NewLiteralsRoundTrip) {
    const std::string_view values[] = {"",
                                       "plain",
                                       "quote \" and \\ backslash",
                                       "line\nfeed\r\t",
                                       std::string_view("nul\0", 4),
                                       "\x01\x7f",
                                       "\xc3\xa9\xf0\x9f\x98\x80"};
    for (std::string_view value : values) {
        const TokenTree literal = string_literal(value);
        EXPECT_EQ(string_value(literal), std::string(value));
        // Lexing the new text must give exactly one literal; a quote left unescaped would end it
        // early and yield further tokens or an error.
        EXPECT_EQ(lexed(literal.text()), "l:" + literal.text());
    }
}

}  // namespace
}  // namespace varic
