#include "field_values.h"

namespace varic {

template <typename Value>
TokenStream FieldValues::build(const Fields& fields, Value value) const {
    if (fields.is_unit()) return {};
    TokenStream values;
    for (std::size_t i = 0; i < fields.fields.size(); ++i) {
        separate(values);
        if (fields.is_named())
            named_.expand_into(values, {{"field", *fields.fields[i].ident}, {"value", value(i)}});
        else
            extend(values, value(i));
    }
    return (fields.is_named() ? braces_ : tuple_).expand({{"values", values}});
}

TokenStream FieldValues::operator()(const Fields& fields, Tokens value) const {
    return build(fields, [&](std::size_t) { return value; });
}

TokenStream FieldValues::operator()(const Fields& fields, std::span<const TokenStream> values) const {
    return build(fields, [&](std::size_t i) { return Tokens(values[i]); });
}

}  // namespace varic
