// The pattern that matches a variant whatever its fields hold.
#ifndef VARIC_MACROS_FIELD_WILDCARD_H
#define VARIC_MACROS_FIELD_WILDCARD_H

#include "../syntax/derive_input.h"
#include "../syntax/quote.h"

namespace varic {

// `(..)` after a tuple variant, `{ .. }` after a struct-like one (also when
// its field list is empty), nothing after a unit variant. Built once per
// derive, borrowed per variant.
class FieldWildcard {
public:
    FieldWildcard() : tuple_(quote("(..)")), braces_(quote("{ .. }")) {}

    Tokens operator()(const Fields& fields) const {
        if (fields.is_named()) return braces_;
        if (fields.is_unnamed()) return tuple_;
        return {};
    }

private:
    TokenStream tuple_;
    TokenStream braces_;
};

}  // namespace varic

#endif
