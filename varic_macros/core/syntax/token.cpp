/*
 * Builds token trees and strips invisible groups from them. The factories start from a default
 * token and set the fields their kind uses; `first_` is a literal's origin or a group's opening
 * span, so its meaning depends on `kind_`. Flattening rebuilds just the groups that have an
 * invisible group somewhere inside and shares the rest.
 */
#include "token.h"

namespace varic {

TokenTree TokenTree::ident(std::string text, Span span) {
    TokenTree t;
    t.kind_ = Kind::Ident;
    t.text_ = std::move(text);
    t.span_ = span;
    return t;
}

TokenTree TokenTree::punct(char ch, Spacing spacing, Span span) {
    TokenTree t;
    t.kind_ = Kind::Punct;
    t.text_ = std::string(1, ch);
    t.spacing_ = spacing;
    t.span_ = span;
    return t;
}

TokenTree TokenTree::literal(std::string text, Span span, Span origin) {
    TokenTree t;
    t.kind_ = Kind::Literal;
    t.text_ = std::move(text);
    t.span_ = span;
    t.first_ = origin;
    return t;
}

TokenTree TokenTree::group(Delimiter delimiter, TokenStream stream, Span span, Span open, Span close) {
    TokenTree t;
    t.kind_ = Kind::Group;
    t.delimiter_ = delimiter;
    t.span_ = span;
    t.first_ = open;
    t.second_ = close;
    // An empty group allocates nothing: `contents_` stays null and `stream()` returns an empty
    // view.
    if (!stream.empty()) t.contents_ = new Contents{std::move(stream)};
    return t;
}

TokenTree TokenTree::with_span(Span span) const {
    TokenTree t = *this;
    t.span_ = span;
    // A group's delimiters follow the new span, but the tokens inside keep theirs, as the contents
    // are shared with the original. A literal's `origin` is also kept.
    if (t.kind_ == Kind::Group) t.first_ = t.second_ = span;
    return t;
}

namespace {

bool has_invisible_group(Tokens tokens) {
    for (const TokenTree& t : tokens)
        if (t.is_group() && (t.delimiter() == Delimiter::None || has_invisible_group(t.stream()))) return true;
    return false;
}

void append_without_invisible_groups(TokenStream& out, Tokens tokens) {
    for (const TokenTree& t : tokens) {
        // The one-token view makes the test cover `t` itself as well as its contents.
        if (!t.is_group() || !has_invisible_group(Tokens(&t, 1))) {
            out.push_back(t);
        } else if (t.delimiter() == Delimiter::None) {
            append_without_invisible_groups(out, t.stream());
        } else {
            // Other handles may share these contents, so a new group is built with the old
            // delimiter and spans.
            TokenStream inner;
            append_without_invisible_groups(inner, t.stream());
            out.push_back(TokenTree::group(t.delimiter(), std::move(inner), t.span(), t.span_open(), t.span_close()));
        }
    }
}

}  // namespace

TokenStream without_invisible_groups(Tokens tokens) {
    // Nearly always there is none, and a plain copy is one allocation.
    if (!has_invisible_group(tokens)) return TokenStream(tokens.begin(), tokens.end());
    TokenStream out;
    append_without_invisible_groups(out, tokens);
    return out;
}

Span locate(const TokenTree& token) { return token.is_group() ? token.span_open() : token.span(); }

}  // namespace varic
