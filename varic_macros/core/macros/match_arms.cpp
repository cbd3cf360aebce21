/*
 * Decides from the count of variants already matched whether a match needs its catch-all arm, and
 * which expression the match reads.
 */
#include "match_arms.h"

#include <string>

#include "../syntax/quote.h"

namespace varic {

void close_with_catch_all(TokenStream& arms, std::size_t covered, const DeriveInput& input, Tokens catch_all) {
    if (covered >= input.variants.size()) return;
    separate(arms);
    extend(arms, catch_all);
}

void close_with_catch_all(std::vector<TokenStream>& arms, const DeriveInput& input, Tokens catch_all) {
    // An enum without variants gets no arm here, since 0 < 0 is false.
    if (arms.size() < input.variants.size()) arms.emplace_back(catch_all.begin(), catch_all.end());
}

TokenStream scrutinee_of(const DeriveInput& input, std::string_view reference) {
    if (input.variants.empty()) return quote("*" + std::string(reference));
    return quote(reference);
}

}  // namespace varic
