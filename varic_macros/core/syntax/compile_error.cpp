/*
 * Collects error messages with their spans and turns them into tokens that make the compiler
 * report them. Each constructor stores one message, combine appends more, and render writes one
 * macro call per message in that order.
 */
#include "compile_error.h"

#include "literal.h"

namespace varic {

CompileError::CompileError(Span span, std::string text) { messages_.push_back({std::move(text), span, span}); }

CompileError::CompileError(Span start, Span end, std::string text) {
    messages_.push_back({std::move(text), start, end});
}

CompileError CompileError::spanned(Tokens tokens, std::string text) {
    CompileError error(Span::call_site(), std::move(text));
    // An empty sequence has no first or last token to ask, so the call site set above stays.
    if (!tokens.empty()) {
        error.messages_[0].start = tokens.front().span();
        error.messages_[0].end = tokens.back().span();
    }
    return error;
}

CompileError& CompileError::combine(CompileError other) {
    for (auto& message : other.messages_) messages_.push_back(std::move(message));
    return *this;
}

TokenStream render(const CompileError& error) {
    TokenStream out;
    for (const auto& message : error.messages()) {
        // The compiler underlines from a call's first token to its last, so two spans mark a whole
        // range.
        const Span start = message.start;
        out.push_back(TokenTree::punct(':', Spacing::Joint, start));
        out.push_back(TokenTree::punct(':', Spacing::Alone, start));
        out.push_back(TokenTree::ident("core", start));
        out.push_back(TokenTree::punct(':', Spacing::Joint, start));
        out.push_back(TokenTree::punct(':', Spacing::Alone, start));
        out.push_back(TokenTree::ident("compile_error", start));
        out.push_back(TokenTree::punct('!', Spacing::Alone, start));
        // With braces the call stands as an item without a `;` after it.
        TokenStream body{string_literal(message.text, message.end)};
        out.push_back(TokenTree::group(Delimiter::Brace, std::move(body), message.end, message.end, message.end));
    }
    return out;
}

}  // namespace varic
