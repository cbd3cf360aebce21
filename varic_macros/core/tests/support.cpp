/*
 * Turns enum source text into tokens with distinct span ids and checks what a generator gives back
 * against what a test expects. A Source lexes and renumbers its text once, and its lookups then
 * walk the stored tokens to find the span that a test names by text or by delimiter. An At keeps
 * such a name apart from the source, and expect_messages resolves it against the source that was
 * parsed. Expected Rust text passes through the same lexer and printer as real output, so its
 * layout does not count. Failed lexing, parsing and lookups throw, while differing messages are
 * reported through gtest and let the test go on.
 */
#include "support.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "lib.h"
#include "syntax/lexer.h"

namespace varic::test {
namespace {

// The counter is shared by reference through the recursion, so ids stay distinct across nesting
// levels. Starting from 2, `A (b)` gives A the id 2, the group 3, 4 and 5, and b the id 6.
TokenStream renumber(Tokens tokens, std::uint32_t& next) {
    TokenStream out;
    for (const TokenTree& t : tokens) {
        if (t.is_group()) {
            // The group takes its three ids before the recursion hands out those of its contents,
            // which is what makes the numbering pre-order.
            const Span whole{next++}, open{next++}, close{next++};
            TokenStream inner = renumber(t.stream(), next);
            out.push_back(TokenTree::group(t.delimiter(), std::move(inner), whole, open, close));
        } else if (t.is_literal()) {
            // Both span arguments get the same id, so a literal uses up one number.
            const Span s{next++};
            out.push_back(TokenTree::literal(t.text(), s, s));
        } else {
            out.push_back(t.with_span(Span{next++}));
        }
    }
    return out;
}

TokenStream lex_or_fail(std::string_view source) {
    Result<TokenStream> lexed = lex(source);
    if (!lexed) throw std::runtime_error("test source does not lex: " + lexed.error().messages()[0].text);
    return std::move(lexed).value();
}

char open_char(Delimiter d) {
    switch (d) {
    case Delimiter::Parenthesis:
        return '(';
    case Delimiter::Brace:
        return '{';
    case Delimiter::Bracket:
        return '[';
    case Delimiter::None:
        // A group without delimiters answers to a blank, so it cannot be mistaken for one of the
        // bracket kinds.
        return ' ';
    }
    return ' ';
}

// Searches depth first and counts matches down in `occurrence`, which the nested calls share, so
// the count runs on through groups. Starting from 1, the first match lowers it to 0 and the second
// is returned. The result points into the searched tokens, not to a copy.
const TokenTree* find(Tokens tokens, const std::function<bool(const TokenTree&)>& match, int& occurrence) {
    for (const TokenTree& t : tokens) {
        // The group itself is tested before its contents, so an outer group is counted ahead of
        // those inside it. The counter moves on matches alone, because && skips the decrement
        // otherwise.
        if (match(t) && occurrence-- == 0) return &t;
        if (t.is_group())
            if (const TokenTree* inner = find(t.stream(), match, occurrence)) return inner;
    }
    return nullptr;
}

}  // namespace

Source::Source(std::string_view source) {
    std::uint32_t next = 2;  // 0 and 1 are the call site and the mixed site
    // The lexed temporary lives until the end of this statement, long enough for renumber to read
    // it while building a new stream.
    tokens_ = renumber(lex_or_fail(source), next);
}

DeriveInput Source::parse() const {
    Result<DeriveInput> parsed = parse_derive_input(tokens_);
    if (!parsed) throw std::runtime_error("test source does not parse: " + parsed.error().messages()[0].text);
    return std::move(parsed).value();
}

Span Source::span_of(std::string_view text, int occurrence) const {
    const TokenTree* t = find(
        tokens_, [&](const TokenTree& t) { return !t.is_group() && t.text() == text; }, occurrence);
    if (!t) throw std::runtime_error("no token " + std::string(text));
    return t->span();
}

// Counts groups of one delimiter kind in pre-order, those inside attributes included. In
// `#[varic(default)] B(u8)`, '(' with occurrence 0 is the attribute's list and with occurrence 1
// the field list.
static const TokenTree& group_at(Tokens tokens, char open, int occurrence) {
    const TokenTree* t = find(
        tokens, [&](const TokenTree& t) { return t.is_group() && open_char(t.delimiter()) == open; }, occurrence);
    if (!t) throw std::runtime_error(std::string("no group ") + open);
    return *t;
}

Span Source::open_of(char open, int occurrence) const { return group_at(tokens_, open, occurrence).span_open(); }
Span Source::close_of(char open, int occurrence) const { return group_at(tokens_, open, occurrence).span_close(); }
Span Source::group_of(char open, int occurrence) const { return group_at(tokens_, open, occurrence).span(); }

std::string token_text(Tokens tokens) {
    std::string out;
    auto add = [&](std::string_view s) {
        if (!out.empty()) out.push_back(' ');
        out += s;
    };
    std::function<void(Tokens)> walk = [&](Tokens ts) {
        for (const TokenTree& t : ts) {
            if (t.is_group()) {
                // Both tables are indexed by the delimiter's numeric value, so their order must
                // follow the enumerators'. The pair << >> makes a group without delimiters visible
                // in a comparison.
                static const char* const open[] = {"(", "{", "[", "<<"};
                static const char* const close[] = {")", "}", "]", ">>"};
                const auto d = static_cast<int>(t.delimiter());
                add(open[d]);
                walk(t.stream());
                add(close[d]);
            } else {
                add(t.text());
            }
        }
    };
    walk(tokens);
    return out;
}

std::string normalize(std::string_view source) { return token_text(lex_or_fail(source)); }

std::string expected_output(std::string_view expected) {
    // An error line is prose and must stay as written, since lexing it would change its spacing
    // and it would no longer equal what generate builds.
    return expected.starts_with("error: ") ? std::string(expected) : normalize(expected);
}

TokenStream expand_as(std::string_view derive, Tokens input, Span* item_name) {
    const std::optional<std::size_t> row = find_derive(derive);
    if (!row) throw std::runtime_error("no derive " + std::string(derive));
    return expand(*row, input, item_name);
}

std::vector<TokenTree> literals_of(Tokens tokens) {
    std::vector<TokenTree> out;
    for (const TokenTree& t : tokens) {
        if (t.is_group()) {
            // The vector from the inner call lives as long as the loop, so its elements can be
            // moved out.
            for (TokenTree& inner : literals_of(t.stream())) out.push_back(std::move(inner));
        } else if (t.is_literal()) {
            out.push_back(t);
        }
    }
    return out;
}

// The text is kept as a view, so the characters it names must outlive this object.
At::At(std::string_view text, int occurrence)
    : kind_(text.empty() ? Kind::CallSite : Kind::Token), text_(text), occurrence_(occurrence) {}

Span At::in(const Source& source) const {
    switch (kind_) {
    case Kind::CallSite:
        return Span::call_site();
    case Kind::Token:
        return source.span_of(text_, occurrence_);
    case Kind::Open:
        return source.open_of(delimiter_, occurrence_);
    case Kind::Close:
        return source.close_of(delimiter_, occurrence_);
    case Kind::Group:
        return source.group_of(delimiter_, occurrence_);
    }
    return Span::call_site();
}

void expect_messages(const Source& source, const CompileError& error, std::span<const Expected> expected,
                     std::string_view context) {
    const std::vector<ErrorMessage>& got = error.messages();
    // A wrong count does not end the check: the messages both sides have are still compared, and
    // the loop's bound keeps the indices inside the shorter list.
    EXPECT_EQ(got.size(), expected.size()) << context << "\n  first message: " << (got.empty() ? "" : got[0].text);
    for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(got[i].text, e.text) << context << "\n  message " << i;
        EXPECT_EQ(got[i].start, e.start.in(source)) << context << "\n  start of message " << i << ": " << got[i].text;
        // Without an end of its own, a message must end on the same span it starts on.
        EXPECT_EQ(got[i].end, e.end.value_or(e.start).in(source))
            << context << "\n  end of message " << i << ": " << got[i].text;
    }
}

}  // namespace varic::test
