// The values after the path of a variant that generated code builds:
// `(a, b)` after a tuple variant, `{ x: a, y: b }` after a struct-like one
// (also when it has no fields), nothing after a unit variant.
#ifndef VARIC_MACROS_FIELD_VALUES_H
#define VARIC_MACROS_FIELD_VALUES_H

#include <span>

#include "../syntax/derive_input.h"
#include "../syntax/quote.h"

namespace varic {

// Built once per derive, used per variant.
class FieldValues {
public:
    // Every field given `value`.
    TokenStream operator()(const Fields& fields, Tokens value) const;
    // Field i given `values[i]`; one value for each field.
    TokenStream operator()(const Fields& fields, std::span<const TokenStream> values) const;

private:
    template <typename Value>
    TokenStream build(const Fields& fields, Value value) const;

    const Template tuple_{"(#values)"};
    const Template braces_{"{ #values }"};
    const Template named_{"#field: #value"};
};

}  // namespace varic

#endif
