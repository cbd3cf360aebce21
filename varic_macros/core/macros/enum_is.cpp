#include "enum_is.h"

#include <map>
#include <string>

#include "../helpers/case_style.h"
#include "../helpers/errors.h"
#include "../helpers/variant_props.h"
#include "../syntax/literal.h"
#include "../syntax/quote.h"

namespace varic {

Result<TokenStream> enum_is_inner(const DeriveInput& input) {
    if (!input.is_enum()) return non_enum_error();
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
    // Method name -> the variant that took it. Two variants that snakify
    // alike would give the impl two methods of one name; the compiler's own
    // error would point at the derive, so the clash is reported here, at the
    // variant that brings the second one.
    std::map<std::string, std::string> taken;
    for (const Variant& variant : input.variants) {
        // A variant whose attributes do not parse just gets no method.
        const Result<VaricVariantProperties> props = get_variant_properties(variant);
        if (!props || props->disabled) continue;

        const std::string& ident_text = variant.ident.text();
        const TokenTree is_name = TokenTree::ident("is_" + snakify(ident_text));
        const auto [previous, inserted] = taken.emplace(is_name.text(), ident_text);
        if (!inserted)
            return CompileError(variant.ident.span(), "`EnumIs`: variants `" + previous->second + "` and `" +
                                                          ident_text + "` both give the method name `" +
                                                          is_name.text() + "`");

        const TokenTree doc =
            string_literal("Returns [true] if the enum is [" + name_text + "::" + ident_text + "] otherwise [false]");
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
