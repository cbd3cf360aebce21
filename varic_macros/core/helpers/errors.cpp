/*
 * Builds the compile errors that the derives share, and checks that a default variant has exactly
 * one unnamed field. Errors about the enum as a whole sit at the call site; the others point at
 * the tokens concerned, where there are any.
 */
#include "errors.h"

#include <string>

namespace varic {

CompileError non_enum_error() { return CompileError(Span::call_site(), "This macro only supports enums."); }

CompileError non_unit_variant_error() {
    return CompileError(Span::call_site(),
                        "This macro only supports enums of strictly unit variants. Consider using it in "
                        "conjunction with [`EnumDiscriminants`]");
}

CompileError unbounded_lifetime_error() {
    return CompileError(Span::call_site(),
                        "This macro doesn't support enums with lifetimes. The resulting enums would be unbounded.");
}

CompileError varic_discriminants_passthrough_error(Tokens item) {
    // front() needs at least one token, so an empty item falls back to the call site.
    const Span at = item.empty() ? Span::call_site() : item.front().span();
    return CompileError(at, "expected a pass-through attribute, e.g. #[varic_discriminants(serde(rename = \"var0\"))]");
}

Status check_default_is_newtype(const Variant& variant) {
    if (variant.fields.is_unnamed() && variant.fields.fields.size() == 1) return ok_status();
    return CompileError(variant.first_span, variant.last_span,
                        "Default only works on newtype structs with a single String field");
}

CompileError occurrence_error(const Keyword& first, const Keyword& second, std::string_view name) {
    // The tokens are named locals because Tokens views them through a pointer, so they must live
    // until the errors are built.
    const TokenTree second_token = second.token();
    const TokenTree first_token = first.token();
    CompileError error = CompileError::spanned(Tokens(&second_token, 1),
                                               "Found multiple occurrences of varic(" + std::string(name) + ")");
    error.combine(CompileError::spanned(Tokens(&first_token, 1), "first one here"));
    return error;
}

}  // namespace varic
