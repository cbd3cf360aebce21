// Two rules of the matches that generated code makes over the enum's
// variants, for every derive that writes one.
#ifndef VARIC_MACROS_MATCH_ARMS_H
#define VARIC_MACROS_MATCH_ARMS_H

#include <cstddef>
#include <string_view>
#include <vector>

#include "../syntax/derive_input.h"

namespace varic {

// A match with one arm per variant it covers ends with a catch-all exactly
// when it leaves a variant out: after all of them it would be unreachable.
// `covered` is the number of variants that `arms` (comma-separated) match.
void close_with_catch_all(TokenStream& arms, std::size_t covered, const DeriveInput& input, Tokens catch_all);
// The same for a list of separate arms.
void close_with_catch_all(std::vector<TokenStream>& arms, const DeriveInput& input, Tokens catch_all);

// What a match over `reference` (a reference to the enum) reads: the place
// behind it, `*reference`, for an enum without variants, since the compiler
// takes a reference to an empty enum as inhabited and would not count an
// empty match over it as exhaustive; `reference` itself otherwise.
TokenStream scrutinee_of(const DeriveInput& input, std::string_view reference);

}  // namespace varic

#endif
