/*
 * Prepares a token tree as engine input in two steps: one walk rebuilds the tree with new span
 * ids, a second flattens it into bytes. Both recurse into groups in source order, the first
 * sharing one counter and the second one output buffer. The byte layout has to match what
 * `read_records` accepts in its input format.
 */
#include "tokens.h"

namespace varic::fuzz {
namespace {

// `next` is shared by reference through the recursion, so ids stay unique across nesting levels:
// from 2, `a (b) c` gives a 2, the group 3, 4 and 5, b 6 and c 7.
TokenStream renumber(Tokens tokens, std::uint32_t& next) {
    TokenStream out;
    out.reserve(tokens.size());
    for (const TokenTree& t : tokens) {
        if (t.is_group()) {
            // Taken before the contents are renumbered, which keeps a group's ids below those of
            // its tokens.
            const Span whole{next++}, open{next++}, close{next++};
            out.push_back(TokenTree::group(t.delimiter(), renumber(t.stream(), next), whole, open, close));
        } else if (t.is_literal()) {
            const Span span{next++};
            out.push_back(TokenTree::literal(t.text(), span, span));
        } else {
            out.push_back(t.with_span(Span{next++}));
        }
    }
    return out;
}

void u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void text(std::vector<std::uint8_t>& out, const std::string& s) {
    u32(out, static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

void write(std::vector<std::uint8_t>& out, Tokens tokens) {
    for (const TokenTree& t : tokens) {
        switch (t.kind()) {
        case TokenTree::Kind::Ident:
            out.push_back(0);
            u32(out, t.span().id);
            text(out, t.text());
            break;
        case TokenTree::Kind::Punct:
            out.push_back(1);
            u32(out, t.span().id);
            out.push_back(static_cast<std::uint8_t>(t.punct_char()));
            out.push_back(static_cast<std::uint8_t>(t.spacing()));
            break;
        case TokenTree::Kind::Literal:
            out.push_back(2);
            u32(out, t.span().id);
            text(out, t.text());
            break;
        case TokenTree::Kind::Group:
            out.push_back(3);
            out.push_back(static_cast<std::uint8_t>(t.delimiter()));
            u32(out, t.span().id);
            u32(out, t.span_open().id);
            u32(out, t.span_close().id);
            // The contents sit between the group header and the closing 4, so no length is stored
            // and an empty group is just the header and the 4.
            write(out, t.stream());
            out.push_back(4);
            break;
        }
    }
}

}  // namespace

TokenStream with_fresh_spans(Tokens tokens) {
    std::uint32_t next = 2;  // 0 and 1: the call site and the mixed site
    return renumber(tokens, next);
}

std::vector<std::uint8_t> input_records(Tokens tokens) {
    std::vector<std::uint8_t> out;
    write(out, tokens);
    return out;
}

}  // namespace varic::fuzz
