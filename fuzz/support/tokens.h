// Token trees as the bridge hands them to the engine.
#ifndef VARIC_FUZZ_TOKENS_H
#define VARIC_FUZZ_TOKENS_H

#include <cstdint>
#include <vector>

#include "syntax/token.h"

namespace varic::fuzz {

// `tokens` with fresh span ids in pre-order from 2 (a group takes three:
// whole, open, close) and every literal naming itself as its origin, as the
// bridge numbers the input of a derive.
TokenStream with_fresh_spans(Tokens tokens);

// The input token records of `tokens` (the buffer format of abi.h).
std::vector<std::uint8_t> input_records(Tokens tokens);

}  // namespace varic::fuzz

#endif
