// A variant's options, and the names it is shown as and parsed from.
#ifndef VARIC_HELPERS_VARIANT_PROPS_H
#define VARIC_HELPERS_VARIANT_PROPS_H

#include <optional>
#include <utility>
#include <vector>

#include "../syntax/derive_input.h"
#include "../syntax/literal.h"
#include "../syntax/result.h"
#include "case_style.h"
#include "keyword.h"

namespace varic {

struct VaricVariantProperties {
    std::optional<Keyword> disabled;
    std::optional<Keyword> default_;
    std::optional<StringLiteral> default_with;
    std::optional<bool> ascii_case_insensitive;
    std::optional<StringLiteral> message;
    std::optional<StringLiteral> detailed_message;
    // As written; only EnumMessage reads their values.
    std::vector<TokenTree> documentation;
    // (key as a string literal at the key's span, value literal as written)
    std::vector<std::pair<TokenTree, TokenTree>> string_props;
    std::vector<StringLiteral> serialize;
    std::optional<StringLiteral> to_string;
    std::optional<TokenTree> ident;

    // The variant's name under the case style, as a new literal at the
    // identifier's span.
    StringLiteral ident_as_str(const std::optional<CaseStyle>& case_style) const;
    // The one string the variant is shown as: `to_string`, else the longest
    // `serialize` (the last of equal length), else the converted name; the
    // prefix goes in front, the span stays the chosen name's.
    StringLiteral get_preferred_name(const std::optional<CaseStyle>& case_style,
                                     const std::optional<StringLiteral>& prefix) const;
    // Every string the variant is parsed from: the `serialize` strings, then
    // `to_string`; the converted name when there is neither.
    std::vector<StringLiteral> get_serializations(const std::optional<CaseStyle>& case_style) const;
    // Whether Display and ToString show the variant as its one field rather
    // than by a name: it is marked `default` and has no `to_string`.
    bool shows_default_field() const { return default_ && !to_string; }
};

// The variant's record, or the first error: of its `varic` items, then a
// repeated once-only item.
Result<VaricVariantProperties> get_variant_properties(const Variant& variant);

// A variant and its properties.
struct VariantWithProperties {
    VariantWithProperties(const Variant& variant, VaricVariantProperties&& props)
        : variant(variant), props(std::move(props)) {}

    const Variant& variant;
    VaricVariantProperties props;
};

// The properties of every variant, in declaration order; the first variant
// whose attributes fail ends it with its error.
Result<std::vector<VariantWithProperties>> get_each_variant_properties(const DeriveInput& input);

// The enabled variants, in declaration order, with errors ignored: a variant
// whose attributes fail is left out like a disabled one.
std::vector<const Variant*> enabled_variants_errors_ignored(const DeriveInput& input);

}  // namespace varic

#endif
