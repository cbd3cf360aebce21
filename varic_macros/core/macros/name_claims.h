// The names a derive gives the items it generates for the variants, one
// name per variant and item: two variants that give one name would make the
// compiler reject the output with an error that points at the derive as a
// whole, so the second claim is reported here, at its variant's identifier.
#ifndef VARIC_MACROS_NAME_CLAIMS_H
#define VARIC_MACROS_NAME_CLAIMS_H

#include <map>
#include <string>
#include <string_view>

#include "../syntax/result.h"
#include "../syntax/token.h"

namespace varic {

class NameClaims {
public:
    // The message reads "`derive`: variants `A` and `B` both give the item
    // name `name`", the item unquoted: "`EnumIs`: variants `AB` and `Ab` both
    // give the method name `is_ab`".
    NameClaims(std::string_view derive, std::string_view item) : derive_(derive), item_(item) {}

    // Takes `name` for the variant named `variant`, or fails when an earlier
    // variant took it.
    Status claim(const std::string& name, const TokenTree& variant);

private:
    std::string_view derive_;
    std::string_view item_;
    std::map<std::string, std::string> taken_;  // name -> the variant that took it
};

}  // namespace varic

#endif
