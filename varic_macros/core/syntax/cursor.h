// A position in a token stream, with the parser's error conventions:
// a message points at the token that does not fit (a group: its opening
// delimiter), or, when the tokens have run out, at the closing delimiter of
// the enclosing group with "unexpected end of input, " in front.
#ifndef VARIC_SYNTAX_CURSOR_H
#define VARIC_SYNTAX_CURSOR_H

#include <string>

#include "compile_error.h"
#include "token.h"

namespace varic {

class Cursor {
public:
    // `end` is the span of the delimiter that closes `tokens`.
    Cursor(Tokens tokens, Span end) : tokens_(tokens), end_(end) {}
    // The contents of `group`, ending at its closing delimiter.
    static Cursor inside(const TokenTree& group) { return Cursor(group.stream(), group.span_close()); }

    bool at_end() const { return pos_ >= tokens_.size(); }
    const TokenTree* peek(std::size_t ahead = 0) const {
        return pos_ + ahead < tokens_.size() ? &tokens_[pos_ + ahead] : nullptr;
    }
    const TokenTree& advance() { return tokens_[pos_++]; }
    // The next `count` tokens, stepped over.
    Tokens take(std::size_t count) {
        const Tokens taken = tokens_.subspan(pos_, count);
        pos_ += count;
        return taken;
    }
    Tokens rest() const { return tokens_.subspan(pos_); }
    std::size_t position() const { return pos_; }
    Tokens since(std::size_t start) const { return tokens_.subspan(start, pos_ - start); }

    bool peek_ident(std::string_view text) const {
        const TokenTree* t = peek();
        return t && t->is_ident(text);
    }
    bool peek_punct(char ch, std::size_t ahead = 0) const {
        const TokenTree* t = peek(ahead);
        return t && t->is_punct(ch);
    }
    // Two punctuation characters written together, such as `::` or `->`.
    bool peek_joint(char first, char second) const {
        const TokenTree* a = peek();
        const TokenTree* b = peek(1);
        return a && b && a->is_punct(first) && a->spacing() == Spacing::Joint && b->is_punct(second);
    }
    // Steps over `::` when it is next; whether it was.
    bool skip_path_separator();

    // The span of the next token, or of the closing delimiter at the end.
    Span next_span() const { return at_end() ? end_ : locate(tokens_[pos_]); }

    // "expected ..." at the next token; at the end, spanned on the closing
    // delimiter and prefixed with "unexpected end of input, ".
    CompileError error(const std::string& message) const;
    // The message as it stands, at the next token or the closing delimiter.
    CompileError error_plain(const std::string& message) const { return CompileError(next_span(), message); }

private:
    Tokens tokens_;
    Span end_;
    std::size_t pos_ = 0;
};

}  // namespace varic

#endif
