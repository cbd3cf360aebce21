/*
 * Collects the varic options of one field into a record, stopping at the first error.
 */
#include "inner_variant_props.h"

#include "metadata.h"
#include "once.h"

namespace varic {

Result<VaricInnerVariantProperties> get_variant_inner_properties(const Field& field) {
    VaricInnerVariantProperties props;
    Once default_with(kw::default_with);
    VARIC_TRY_ASSIGN(const std::vector<InnerVariantMeta> items, get_named_metadata(field));
    for (const InnerVariantMeta& item : items) {
        // Taken before the value is stored, so a repeat fails instead of overwriting.
        VARIC_TRY(default_with.take(item.keyword));
        props.default_with = item.literal;
    }
    return props;
}

}  // namespace varic
