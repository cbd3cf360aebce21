// Compile errors: what a derive returns instead of code when the user's
// input is wrong. Rendered as `::core::compile_error! { "..." }` invocations
// so the compiler reports each message at the user's tokens.
#ifndef VARIC_SYNTAX_COMPILE_ERROR_H
#define VARIC_SYNTAX_COMPILE_ERROR_H

#include <string>
#include <vector>

#include "token.h"

namespace varic {

struct ErrorMessage {
    std::string text;
    Span start;
    Span end;
};

class CompileError {
public:
    // One message at one span.
    CompileError(Span span, std::string text);
    // One message from `start` to `end` (a whole variant, say).
    CompileError(Span start, Span end, std::string text);
    // One message from the first to the last token of `tokens`; the call
    // site when `tokens` is empty.
    static CompileError spanned(Tokens tokens, std::string text);

    // Appends the messages of `other` after this error's own.
    CompileError& combine(CompileError other);

    const std::vector<ErrorMessage>& messages() const { return messages_; }

private:
    std::vector<ErrorMessage> messages_;
};

// Each message as `::core::compile_error! { "text" }`: the path and `!` at the
// message's start, the braces and the literal at its end.
TokenStream render(const CompileError& error);

}  // namespace varic

#endif
