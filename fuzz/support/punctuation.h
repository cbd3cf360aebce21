// The characters a punctuation token can be made of, as the fuzz checker
// knows them: written out here rather than taken from the engine's own
// table on purpose, so that the checker stays independent of what it checks.
#ifndef VARIC_FUZZ_PUNCTUATION_H
#define VARIC_FUZZ_PUNCTUATION_H

#include <string_view>

namespace varic::fuzz {

inline constexpr std::string_view kPunctuation = "=<>!~+-*/%^&|@.,;:#$?'";

inline bool is_punctuation(char ch) { return kPunctuation.find(ch) != std::string_view::npos; }

}  // namespace varic::fuzz

#endif
