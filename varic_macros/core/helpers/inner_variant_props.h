// A named field's options.
#ifndef VARIC_HELPERS_INNER_VARIANT_PROPS_H
#define VARIC_HELPERS_INNER_VARIANT_PROPS_H

#include <optional>

#include "../syntax/derive_input.h"
#include "../syntax/literal.h"
#include "../syntax/result.h"

namespace varic {

struct VaricInnerVariantProperties {
    std::optional<StringLiteral> default_with;
};

// The named field's record, or the first error: of its `varic` items, then
// a repeated `default_with`.
Result<VaricInnerVariantProperties> get_variant_inner_properties(const Field& field);

}  // namespace varic

#endif
