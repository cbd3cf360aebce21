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

// HasInnerVariantProperties
Result<VaricInnerVariantProperties> get_variant_inner_properties(const Field& field);

}  // namespace varic

#endif
