// Bounds that keep the engine's work finite whatever the input.
#ifndef VARIC_SYNTAX_LIMITS_H
#define VARIC_SYNTAX_LIMITS_H

#include <cstddef>

namespace varic {

// Deepest group nesting the engine accepts. Every walk over token trees
// either is iterative or stays within this depth, so deep input is an
// error, never a stack overflow.
inline constexpr std::size_t kMaxNesting = 256;

}  // namespace varic

#endif
