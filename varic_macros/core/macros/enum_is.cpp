#include "enum_is.h"

#include <string>
#include <vector>

#include "../helpers/case_style.h"
#include "../helpers/errors.h"
#include "../helpers/variant_props.h"
#include "../syntax/literal.h"
#include "../syntax/quote.h"
#include "name_claims.h"

namespace varic {
namespace {

// A variant that gets an `is_` method, with the method's name.
struct TestedVariant {
    const Variant& variant;
    TokenTree is_name;
};

// Variant by variant: one whose attributes fail is left out, its errors
// ignored, and so is a disabled one; every other one gets a method, whose
// name must be its own. Two variants that snakify alike would give the impl
// two methods of one name; the compiler's own error would point at the
// derive, so the clash is reported here, at the variant that brings the
// second one.
Result<std::vector<TestedVariant>> check_variants(const DeriveInput& input) {
    std::vector<TestedVariant> tested;
    NameClaims method_names("EnumIs", "method");
    for (const Variant* variant : enabled_variants_errors_ignored(input)) {
        TokenTree is_name = TokenTree::ident("is_" + snakify(variant->ident.text()));
        VARIC_TRY(method_names.claim(is_name.text(), variant->ident));
        tested.push_back({*variant, std::move(is_name)});
    }
    return tested;
}

}  // namespace

Result<TokenStream> enum_is_inner(const DeriveInput& input) {
    // The checks, in order: an enum; the variants'. The enum's attributes are
    // never read.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const std::vector<TestedVariant> tested, check_variants(input));
    const SplitGenerics g = split_for_impl(input.generics);
    const std::string& name_text = input.ident.text();

    const Template method(
        "#[must_use]"
        "#[inline]"
        "#[doc = #doc]"
        "pub const fn #is_name(&self) -> bool {"
        "    match self {"
        "        &#name::#ident { .. } => true,"
        "        _ => false"
        "    }"
        "}");

    TokenStream methods;
    for (const auto& [variant, is_name] : tested) {
        const TokenTree doc = string_literal("Returns [true] if the enum is [" + name_text +
                                             "::" + variant.ident.text() + "] otherwise [false]");
        method.expand_into(methods,
                           {{"doc", doc}, {"is_name", is_name}, {"name", input.ident}, {"ident", variant.ident}});
    }

    return quote("impl #ig #name #tg #wc { #methods }", {{"ig", g.impl_params},
                                                         {"name", input.ident},
                                                         {"tg", g.type_args},
                                                         {"wc", g.where_clause},
                                                         {"methods", methods}});
}

}  // namespace varic
