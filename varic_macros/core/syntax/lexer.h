// Rust source text to token trees, every token at the call-site span.
#ifndef VARIC_SYNTAX_LEXER_H
#define VARIC_SYNTAX_LEXER_H

#include <string>
#include <string_view>
#include <variant>

#include "token.h"

namespace varic {

struct LexError {
    std::string message;
    std::size_t offset = 0;
};

// Tokens of `source`, or where and why it is not Rust token text.
// Doc comments become `#[doc = "..."]` attributes.
std::variant<TokenStream, LexError> lex(std::string_view source);

}  // namespace varic

#endif
