/*
 * Records which variant first took each generated name and reports a second claim as an error.
 */
#include "name_claims.h"

namespace varic {

Status NameClaims::claim(const std::string& name, const TokenTree& variant) {
    // `emplace` leaves an existing entry untouched, so `previous` still names the first claimant.
    const auto [previous, inserted] = taken_.emplace(name, variant.text());
    if (inserted) return ok_status();
    return CompileError(variant.span(), "`" + std::string(derive_) + "`: variants `" + previous->second + "` and `" +
                                            variant.text() + "` both give the " + std::string(item_) + " name `" +
                                            name + "`");
}

}  // namespace varic
