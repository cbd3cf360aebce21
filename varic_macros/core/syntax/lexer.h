// Rust source text to token trees, every token at the call-site span.
#ifndef VARIC_SYNTAX_LEXER_H
#define VARIC_SYNTAX_LEXER_H

#include <string_view>

#include "result.h"
#include "token.h"

namespace varic {

// Tokens of `source`, or why it is not Rust token text (one message at the
// call site). Doc comments become `#[doc = "..."]` attributes.
Result<TokenStream> lex(std::string_view source);

}  // namespace varic

#endif
