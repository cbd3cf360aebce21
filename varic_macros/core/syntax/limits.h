// Bounds that keep the engine's work finite whatever the input. Crossing one
// is the user's compile error at the token where it happens, never a crash.
#ifndef VARIC_SYNTAX_LIMITS_H
#define VARIC_SYNTAX_LIMITS_H

#include <cstddef>

namespace varic {

// Deepest group nesting the engine accepts. Every walk over token trees
// either is iterative or stays within this depth, so deep input is an
// error, never a stack overflow.
inline constexpr std::size_t kMaxNesting = 256;

// Most tokens an item may hold, counting the tokens inside groups and each
// group itself: 200,000 variants of twenty tokens each fit. Every derive's
// output grows linearly with its input (EnumTryAs the most, about seven
// output tokens per input token), so this bounds the engine's memory too.
inline constexpr std::size_t kMaxTokens = std::size_t{1} << 22;

// Most bytes of output token records a derive may answer with (see abi.h):
// a safety net above any output that kMaxTokens allows short of enormous
// literals, and far below the 4 GiB a record's text length can express.
inline constexpr std::size_t kMaxOutputBytes = std::size_t{1} << 30;

}  // namespace varic

#endif
