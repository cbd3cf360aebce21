#include "enum_try_as.h"

#include <cstddef>
#include <string>
#include <vector>

#include "../helpers/case_style.h"
#include "../helpers/errors.h"
#include "../helpers/variant_props.h"
#include "../syntax/quote.h"
#include "name_claims.h"

namespace varic {
namespace {

// A tuple variant that gets accessors, with their names.
struct AccessedVariant {
    const Variant& variant;
    TokenTree try_as_name, try_as_ref_name, try_as_mut_name;
};

// Variant by variant: one whose attributes fail is left out, its errors
// ignored, and so are a disabled one and any but a tuple variant; every
// other one gets three methods, whose names must be their own. Two variants
// that snakify alike (or `Foo` and `FooRef`, whose names meet in
// `try_as_foo_ref`) would give the impl two methods of one name.
Result<std::vector<AccessedVariant>> check_variants(const DeriveInput& input) {
    std::vector<AccessedVariant> accessed;
    NameClaims method_names("EnumTryAs", "method");
    for (const Variant* variant : enabled_variants_errors_ignored(input)) {
        if (!variant->fields.is_unnamed()) continue;

        const std::string snake = snakify(variant->ident.text());
        AccessedVariant names{*variant, TokenTree::ident("try_as_" + snake),
                              TokenTree::ident("try_as_" + snake + "_ref"),
                              TokenTree::ident("try_as_" + snake + "_mut")};
        for (const TokenTree* method_name : {&names.try_as_name, &names.try_as_ref_name, &names.try_as_mut_name})
            VARIC_TRY(method_names.claim(method_name->text(), variant->ident));
        accessed.push_back(std::move(names));
    }
    return accessed;
}

// The parts of a tuple variant's accessors: its field types as each
// accessor returns them (by value, `&`, `&mut`), and the bindings `x`, `xx`,
// ... that its patterns give the fields.
struct AccessorParts {
    TokenStream types, ref_types, mut_types, bindings;
};

// `ref_type` and `mut_type` write one field's type behind `&` and `&mut`.
AccessorParts accessor_parts(const Variant& variant, const Template& ref_type, const Template& mut_type) {
    AccessorParts parts;
    std::string binding;
    for (const Field& field : variant.fields.fields) {
        separate(parts.types);
        extend(parts.types, field.ty);
        separate(parts.ref_types);
        ref_type.expand_into(parts.ref_types, {{"ty", field.ty}});
        separate(parts.mut_types);
        mut_type.expand_into(parts.mut_types, {{"ty", field.ty}});
        binding += 'x';
        separate(parts.bindings);
        parts.bindings.push_back(TokenTree::ident(binding));
    }
    return parts;
}

// Each accessed variant's three methods: by value, by reference, by mutable
// reference.
TokenStream accessor_methods(const DeriveInput& input, const std::vector<AccessedVariant>& accessed) {
    const Template by_value(
        "#[must_use]"
        "#[inline]"
        "pub fn #try_as_name(self) -> ::core::option::Option<(#types)> {"
        "    match self {"
        "        #name::#ident(#bindings) => Some((#bindings)),"
        "        _ => None"
        "    }"
        "}");
    const Template by_ref(
        "#[must_use]"
        "#[inline]"
        "pub const fn #try_as_ref_name(&self) -> ::core::option::Option<(#ref_types)> {"
        "    match self {"
        "        #name::#ident(#bindings) => Some((#bindings)),"
        "        _ => None"
        "    }"
        "}");
    const Template by_mut(
        "#[must_use]"
        "#[inline]"
        "pub fn #try_as_mut_name(&mut self) -> ::core::option::Option<(#mut_types)> {"
        "    match self {"
        "        #name::#ident(#bindings) => Some((#bindings)),"
        "        _ => None"
        "    }"
        "}");
    const Template ref_type("&#ty");
    const Template mut_type("&mut #ty");

    TokenStream methods;
    for (const auto& [variant, try_as_name, try_as_ref_name, try_as_mut_name] : accessed) {
        const AccessorParts parts = accessor_parts(variant, ref_type, mut_type);
        by_value.expand_into(methods, {{"try_as_name", try_as_name},
                                       {"types", parts.types},
                                       {"name", input.ident},
                                       {"ident", variant.ident},
                                       {"bindings", parts.bindings}});
        by_ref.expand_into(methods, {{"try_as_ref_name", try_as_ref_name},
                                     {"ref_types", parts.ref_types},
                                     {"name", input.ident},
                                     {"ident", variant.ident},
                                     {"bindings", parts.bindings}});
        by_mut.expand_into(methods, {{"try_as_mut_name", try_as_mut_name},
                                     {"mut_types", parts.mut_types},
                                     {"name", input.ident},
                                     {"ident", variant.ident},
                                     {"bindings", parts.bindings}});
    }
    return methods;
}

}  // namespace

Result<TokenStream> enum_try_as_inner(const DeriveInput& input) {
    // The checks, in order: an enum; the variants'. The enum's attributes are
    // never read.
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const std::vector<AccessedVariant> accessed, check_variants(input));
    const SplitGenerics g = split_for_impl(input.generics);

    return quote("impl #ig #name #tg #wc { #methods }", {{"ig", g.impl_params},
                                                         {"name", input.ident},
                                                         {"tg", g.type_args},
                                                         {"wc", g.where_clause},
                                                         {"methods", accessor_methods(input, accessed)}});
}

}  // namespace varic
