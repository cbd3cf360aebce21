// The engine's bounds: input nested or sized past a limit is answered with a
// compile error at the token where the limit is crossed, however far past
// it the input goes; a malformed buffer is still refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abi.h"
#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/limits.h"
#include "syntax/literal.h"

namespace varic {
namespace {

constexpr std::uint32_t kEnumCount = 17;

// Input token records as the bridge writes them, each token with a fresh
// span id (from 2; a group takes three).
class Records {
public:
    std::uint32_t ident(std::string_view text) {
        bytes_.push_back(0);
        const std::uint32_t span = u32(next_++);
        this->text(text);
        return span;
    }
    std::uint32_t punct(char ch) {
        bytes_.push_back(1);
        const std::uint32_t span = u32(next_++);
        bytes_.push_back(static_cast<std::uint8_t>(ch));
        bytes_.push_back(0);
        return span;
    }
    std::uint32_t literal(std::string_view text) {
        bytes_.push_back(2);
        const std::uint32_t span = u32(next_++);
        this->text(text);
        return span;
    }
    // Returns the span of the opening delimiter.
    std::uint32_t open(Delimiter delimiter) {
        bytes_.push_back(3);
        bytes_.push_back(static_cast<std::uint8_t>(delimiter));
        u32(next_++);
        const std::uint32_t open = u32(next_++);
        u32(next_++);
        return open;
    }
    void close() { bytes_.push_back(4); }
    void raw(std::uint8_t byte) { bytes_.push_back(byte); }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::uint32_t u32(std::uint32_t v) {
        for (int k = 0; k < 4; ++k) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
        return v;
    }
    void text(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }

    std::vector<std::uint8_t> bytes_;
    std::uint32_t next_ = 2;
};

struct Answer {
    int32_t status;
    std::string bytes;
};

Answer call(std::uint32_t derive, const Records& records) {
    const std::string_view name = derive_entry(derive).name;
    varic_bytes out{};
    const int32_t status = varic_expand(name.data(), name.size(), records.bytes().data(), records.bytes().size(), &out);
    Answer answer{status, std::string(reinterpret_cast<const char*>(out.ptr), out.len)};
    varic_free(out);
    return answer;
}

// The message and the span of an output that is exactly one
// `::core::compile_error! { "..." }` whose tokens all share one span;
// nothing for any other output.
struct SingleError {
    std::string message;
    std::uint32_t span;
    bool operator==(const SingleError&) const = default;
};

std::optional<SingleError> single_error(const std::string& out) {
    std::size_t at = 0;
    auto u32 = [&]() -> std::optional<std::uint32_t> {
        if (out.size() - at < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= std::uint32_t{static_cast<std::uint8_t>(out[at++])} << (8 * k);
        return v;
    };
    std::optional<std::uint32_t> span;
    auto same_span = [&](std::optional<std::uint32_t> s) {
        if (!s || (span && *span != *s)) return false;
        span = s;
        return true;
    };
    // `::core::compile_error!`: puncts and identifiers.
    for (std::string_view expected : {":", ":", "core", ":", ":", "compile_error", "!"}) {
        if (at >= out.size()) return std::nullopt;
        const char kind = out[at++];
        if (!same_span(u32())) return std::nullopt;
        if (kind == 1) {
            if (out.size() - at < 2 || expected != std::string_view(&out[at], 1)) return std::nullopt;
            at += 2;
        } else {
            const auto len = u32();
            if (kind != 0 || !len || out.size() - at < *len || expected != std::string_view(&out[at], *len))
                return std::nullopt;
            at += *len;
        }
    }
    // `{ "message" }`
    if (at + 2 > out.size() || out[at] != 3 || out[at + 1] != 1) return std::nullopt;
    at += 2;
    if (!same_span(u32()) || at >= out.size() || out[at++] != 2 || !same_span(u32()) || !u32()) return std::nullopt;
    const auto len = u32();
    if (!len || out.size() - at < *len + 1) return std::nullopt;
    const std::optional<std::string> message = string_value(std::string_view(&out[at], *len));
    at += *len;
    if (!message || out[at++] != 4 || at != out.size()) return std::nullopt;
    return SingleError{*message, *span};
}

const std::string kTooDeep =
    "the item nests delimiters more deeply than varic supports (" + std::to_string(kMaxNesting) + " levels)";
const std::string kTooMany = "the item has more tokens than varic supports (" + std::to_string(kMaxTokens) + ")";

// `enum E { A = ((...(0)...)) }` with `parens` parentheses, and the span of
// the opening parenthesis at `mark` (from 1), if any.
Records nested_discriminant(std::size_t parens, std::size_t mark, std::uint32_t* marked) {
    Records r;
    r.ident("enum");
    r.ident("E");
    r.open(Delimiter::Brace);
    r.ident("A");
    r.punct('=');
    for (std::size_t k = 1; k <= parens; ++k) {
        const std::uint32_t open = r.open(Delimiter::Parenthesis);
        if (k == mark) *marked = open;
    }
    r.literal("0");
    for (std::size_t k = 0; k < parens; ++k) r.close();
    r.close();
    return r;
}

TEST(Limits, AHundredThousandDeepItemIsACompileErrorAtTheFirstGroupTooDeep) {
    // The enum's braces are the first level, so the parenthesis at
    // kMaxNesting is the first past the limit.
    std::uint32_t too_deep = 0;
    const Records records = nested_discriminant(100000, kMaxNesting, &too_deep);
    for (std::uint32_t derive = 0; derive < kDeriveCount; ++derive) {
        const Answer answer = call(derive, records);
        ASSERT_EQ(answer.status, VARIC_OK) << derive_entry(derive).name << ": " << answer.bytes;
        EXPECT_EQ(single_error(answer.bytes), (SingleError{kTooDeep, too_deep})) << derive_entry(derive).name;
    }
}

TEST(Limits, NestingUpToTheLimitExpands) {
    std::uint32_t unused = 0;
    for (std::uint32_t derive = 0; derive < kDeriveCount; ++derive) {
        const Answer answer = call(derive, nested_discriminant(kMaxNesting - 1, 0, &unused));
        ASSERT_EQ(answer.status, VARIC_OK) << derive_entry(derive).name;
        const std::optional<SingleError> error = single_error(answer.bytes);
        EXPECT_TRUE(!error || error->message != kTooDeep) << derive_entry(derive).name;
    }
    const Answer count = call(kEnumCount, nested_discriminant(kMaxNesting - 1, 0, &unused));
    EXPECT_EQ(single_error(count.bytes), std::nullopt);
}

// `enum E { A = 0 + 0 + ... + 0 }` with `tokens` tokens in all (an even
// number), then `, B` when `one_more` is set; the span of the `,`.
Records long_discriminant(std::size_t tokens, bool one_more, std::uint32_t* comma) {
    Records r;
    r.ident("enum");
    r.ident("E");
    r.open(Delimiter::Brace);
    r.ident("A");
    r.punct('=');
    r.literal("0");
    for (std::size_t n = 6; n < tokens; n += 2) {
        r.punct('+');
        r.literal("0");
    }
    if (one_more) {
        *comma = r.punct(',');
        r.ident("B");
    }
    r.close();
    return r;
}

TEST(Limits, TooManyTokensIsACompileErrorAtTheFirstTokenPastTheLimit) {
    std::uint32_t comma = 0;
    const Answer within = call(kEnumCount, long_discriminant(kMaxTokens, false, &comma));
    ASSERT_EQ(within.status, VARIC_OK);
    EXPECT_EQ(single_error(within.bytes), std::nullopt);

    const Answer past = call(kEnumCount, long_discriminant(kMaxTokens, true, &comma));
    ASSERT_EQ(past.status, VARIC_OK);
    EXPECT_EQ(single_error(past.bytes), (SingleError{kTooMany, comma}));
}

TEST(Limits, PastALimitAMalformedBufferIsStillRefused) {
    std::uint32_t unused = 0;
    const Records deep = nested_discriminant(1000, 0, &unused);
    const std::vector<std::uint8_t>& good = deep.bytes();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"unclosed", {good.begin(), good.end() - 1}},
        {"truncated in the middle", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
        {"unknown record after", good},
        {"close too many", good},
        {"punctuation not ASCII", good},
        {"identifier not UTF-8", good},
    };
    cases[2].bytes.push_back(9);
    cases[3].bytes.push_back(4);
    cases[4].bytes.insert(cases[4].bytes.end(), {1, 0, 0, 0, 0, 0xC3, 0});
    cases[5].bytes.insert(cases[5].bytes.end(), {0, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF});
    for (const Case& c : cases) {
        varic_bytes out{};
        const std::string_view name = derive_entry(kEnumCount).name;
        EXPECT_EQ(varic_expand(name.data(), name.size(), c.bytes.data(), c.bytes.size(), &out), VARIC_FAILED) << c.name;
        const std::string_view message(reinterpret_cast<const char*>(out.ptr), out.len);
        EXPECT_TRUE(message.starts_with("malformed token buffer")) << c.name << ": " << message;
        varic_free(out);
    }
}

std::string lex_error(std::string_view source) {
    const Result<TokenStream> lexed = lex(source);
    return lexed ? "" : lexed.error().messages()[0].text;
}

TEST(Limits, TheLexerBoundsTokensAsTheDecoderDoes) {
    std::string words;
    for (std::size_t k = 0; k < kMaxTokens; ++k) words += "a ";
    EXPECT_EQ(lex_error(words), "");
    EXPECT_EQ(lex_error(words + "b"), "more tokens than varic supports");
    // A doc comment is five tokens: `#`, the brackets, and `doc = "..."`.
    std::string docs;
    for (std::size_t k = 0; k < kMaxTokens / 2; ++k) docs += "///\n";
    EXPECT_EQ(lex_error(docs), "more tokens than varic supports");

    const std::string deepest = std::string(kMaxNesting, '(') + std::string(kMaxNesting, ')');
    EXPECT_EQ(lex_error(deepest), "");
    EXPECT_EQ(lex_error("(" + deepest + ")"), "delimiters nested too deeply");
}

}  // namespace
}  // namespace varic
