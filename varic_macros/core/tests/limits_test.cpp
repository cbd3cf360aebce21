// The engine's bounds: input nested or sized past a limit is answered with a
// compile error at the token where the limit is crossed, however far past
// it the input goes; a malformed buffer is still refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abi.h"
#include "fuzz/support/records.h"
#include "lib.h"
#include "support.h"
#include "syntax/lexer.h"
#include "syntax/limits.h"
#include "syntax/literal.h"

namespace varic {
namespace {

// Input token records as the bridge writes them, each token with a fresh
// span id (from 2; a group takes three), except in repeat()'s copies.
class Records {
public:
    std::uint32_t ident(std::string_view text) {
        bytes_.push_back(0);
        const std::uint32_t span = token();
        this->text(text);
        return span;
    }
    std::uint32_t punct(char ch) {
        bytes_.push_back(1);
        const std::uint32_t span = token();
        bytes_.push_back(static_cast<std::uint8_t>(ch));
        bytes_.push_back(0);
        return span;
    }
    std::uint32_t literal(std::string_view text) {
        bytes_.push_back(2);
        const std::uint32_t span = token();
        this->text(text);
        return span;
    }
    // Returns the span of the opening delimiter.
    std::uint32_t open(Delimiter delimiter) {
        bytes_.push_back(3);
        bytes_.push_back(static_cast<std::uint8_t>(delimiter));
        token();
        const std::uint32_t open = u32(next_++);
        u32(next_++);
        return open;
    }
    void close() { bytes_.push_back(4); }
    void raw(std::uint8_t byte) { bytes_.push_back(byte); }

    // Writes what `write` writes, `times` over. The copies repeat the span
    // ids of the first: a huge input is built at the cost of copying bytes.
    template <typename Write>
    void repeat(std::size_t times, Write write) {
        const std::size_t start = bytes_.size(), tokens = count_;
        write(*this);
        const std::size_t size = bytes_.size() - start;
        bytes_.resize(start + size * times);
        for (std::size_t k = 1; k < times; ++k) std::copy_n(&bytes_[start], size, &bytes_[start + k * size]);
        count_ += (count_ - tokens) * (times - 1);
    }

    // The tokens written, each group counted once.
    std::size_t count() const { return count_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::uint32_t token() {
        ++count_;
        return u32(next_++);
    }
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
    std::size_t count_ = 0;
};

struct Answer {
    int32_t status;
    std::string bytes;
};

Answer call(std::string_view name, const Records& records) {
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

std::optional<SingleError> single_error(const std::string& bytes) {
    const fuzz::ReadRecords out = fuzz::read_records(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, fuzz::RecordFormat::Output);
    if (!out.error.empty() || out.tokens.size() != 8) return std::nullopt;
    const Tokens invocation = Tokens(out.tokens).first(7);
    const TokenTree& braces = out.tokens[7];
    if (test::token_text(invocation) != test::normalize("::core::compile_error!") ||
        !braces.is_group(Delimiter::Brace) || braces.stream().size() != 1)
        return std::nullopt;
    const std::optional<std::string> message = string_value(braces.stream()[0]);
    if (!message) return std::nullopt;
    const Span span = braces.span();
    for (const TokenTree& t : invocation)
        if (t.span() != span) return std::nullopt;
    if (braces.stream()[0].span() != span) return std::nullopt;
    return SingleError{*message, span.id};
}

const std::string kTooDeep =
    "the item nests delimiters more deeply than varic supports (" + std::to_string(kMaxNesting) + " levels)";
const std::string kTooMany = "the item has more tokens than varic supports (" + std::to_string(kMaxTokens) + ")";

// `enum E { A = ((...(0)...)) }` with `parens` parentheses, and the span of
// the opening parenthesis at `mark` (from 1), if any.
Records nested_discriminant(std::size_t parens, std::size_t mark, std::uint32_t* marked) {
    // With `parens` at 2 this writes `enum E { A = ((0)) }`. A `mark` of 0 matches no parenthesis
    // and leaves `*marked` as it was.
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
    for (std::size_t row = 0; row < kDeriveCount; ++row) {
        const std::string_view derive = derive_entry(row).name;
        const Answer answer = call(derive, records);
        ASSERT_EQ(answer.status, VARIC_OK) << derive << ": " << answer.bytes;
        EXPECT_EQ(single_error(answer.bytes), (SingleError{kTooDeep, too_deep})) << derive;
    }
}

TEST(Limits, NestingUpToTheLimitExpands) {
    std::uint32_t unused = 0;
    for (std::size_t row = 0; row < kDeriveCount; ++row) {
        const std::string_view derive = derive_entry(row).name;
        const Answer answer = call(derive, nested_discriminant(kMaxNesting - 1, 0, &unused));
        ASSERT_EQ(answer.status, VARIC_OK) << derive;
        const std::optional<SingleError> error = single_error(answer.bytes);
        EXPECT_TRUE(!error || error->message != kTooDeep) << derive;
    }
    const Answer count = call("EnumCount", nested_discriminant(kMaxNesting - 1, 0, &unused));
    EXPECT_EQ(single_error(count.bytes), std::nullopt);
}

// `enum E { A = m!(;;;...)` with `tokens` tokens in all, the variant list
// left open. The semicolons come in parenthesised runs, so that no token
// list grows huge, then one at a time.
Records long_variant_list(std::size_t tokens) {
    Records r;
    r.ident("enum");
    r.ident("E");
    r.open(Delimiter::Brace);
    r.ident("A");
    r.punct('=');
    r.ident("m");
    r.punct('!');
    r.open(Delimiter::Parenthesis);
    constexpr std::size_t kRun = 1024;  // a group and its semicolons
    r.repeat((tokens - r.count()) / kRun, [](Records& run) {
        run.open(Delimiter::Parenthesis);
        for (std::size_t k = 1; k < kRun; ++k) run.punct(';');
        run.close();
    });
    while (r.count() < tokens) r.punct(';');
    r.close();
    return r;
}

TEST(Limits, TooManyTokensIsACompileErrorAtTheFirstTokenPastTheLimit) {
    Records within = long_variant_list(kMaxTokens);
    Records past = within;
    within.close();
    const std::uint32_t comma = past.punct(',');
    past.ident("B");
    past.close();
    ASSERT_EQ(within.count(), kMaxTokens);

    const Answer answer = call("EnumCount", within);
    ASSERT_EQ(answer.status, VARIC_OK);
    EXPECT_EQ(single_error(answer.bytes), std::nullopt);

    const Answer refused = call("EnumCount", past);
    ASSERT_EQ(refused.status, VARIC_OK);
    EXPECT_EQ(single_error(refused.bytes), (SingleError{kTooMany, comma}));
}

TEST(Limits, PastALimitAMalformedBufferIsStillRefused) {
    std::uint32_t unused = 0;
    const Records deep = nested_discriminant(1000, 0, &unused);
    const std::vector<std::uint8_t>& good = deep.bytes();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string_view why;
    };
    // The middle of the buffer falls inside the opening records.
    std::vector<Case> cases = {
        {"unclosed", {good.begin(), good.end() - 1}, "unclosed group"},
        {"truncated in the middle",
         {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)},
         "group"},
        {"unknown record after", good, "unknown record"},
        {"close too many", good, "unbalanced group"},
        {"punctuation not ASCII", good, "punctuation"},
        {"identifier not UTF-8", good, "identifier"},
    };
    cases[2].bytes.push_back(9);
    cases[3].bytes.push_back(4);
    cases[4].bytes.insert(cases[4].bytes.end(), {1, 0, 0, 0, 0, 0xC3, 0});
    cases[5].bytes.insert(cases[5].bytes.end(), {0, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF});
    for (const Case& c : cases) {
        varic_bytes out{};
        const std::string_view name = "EnumCount";
        EXPECT_EQ(varic_expand(name.data(), name.size(), c.bytes.data(), c.bytes.size(), &out), VARIC_FAILED) << c.name;
        const std::string_view message(reinterpret_cast<const char*>(out.ptr), out.len);
        EXPECT_EQ(message, "malformed token buffer: " + std::string(c.why)) << c.name;
        varic_free(out);
    }
}

std::string lex_error(std::string_view source) {
    const Result<TokenStream> lexed = lex(source);
    return lexed ? "" : lexed.error().messages()[0].text;
}

// `tokens` tokens of text: semicolons in parenthesised runs, so that no
// token list grows huge, then one at a time.
std::string semicolons(std::size_t tokens) {
    const std::string run = "(" + std::string(1023, ';') + ")";
    std::string text;
    for (; tokens >= 1024; tokens -= 1024) text += run;
    return text + std::string(tokens, ';');
}

TEST(Limits, TheLexerBoundsTokensAsTheDecoderDoes) {
    EXPECT_EQ(lex_error(semicolons(kMaxTokens)), "");
    EXPECT_EQ(lex_error(semicolons(kMaxTokens + 1)), "more tokens than varic supports");
    // A doc comment is five tokens: `#`, the brackets, and `doc = "..."`.
    EXPECT_EQ(lex_error(semicolons(kMaxTokens - 4) + "\n///\n"), "more tokens than varic supports");

    const std::string deepest = std::string(kMaxNesting, '(') + std::string(kMaxNesting, ')');
    EXPECT_EQ(lex_error(deepest), "");
    EXPECT_EQ(lex_error("(" + deepest + ")"), "delimiters nested too deeply");
}

}  // namespace
}  // namespace varic
