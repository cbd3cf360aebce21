#include "enum_table.h"

#include <string>
#include <string_view>
#include <vector>

#include "../helpers/case_style.h"
#include "../helpers/errors.h"
#include "../helpers/variant_props.h"
#include "../syntax/literal.h"
#include "../syntax/quote.h"
#include "name_claims.h"

namespace varic {
namespace {

// A raw prefix is valid just at the start of an identifier and is not needed once a suffix is
// added: `r#type` leads to `typeTable`. The result is a view into the argument, so the text behind
// it must outlive it.
std::string_view without_raw_prefix(std::string_view ident) {
    return ident.starts_with("r#") ? ident.substr(2) : ident;
}

// An enabled variant with the field that stands for it. The pointer refers to an element of the
// input's variant list, so that list must outlive this and stay unchanged.
struct EnabledVariant {
    const Variant* variant;
    TokenTree field;
};

// The variants as the table holds them: a field for each enabled variant, a
// panicking index arm for each disabled one; both in declaration order.
struct TableVariants {
    std::vector<EnabledVariant> enabled;
    std::vector<const Variant*> disabled;
};

// Checks for input that passes the derive's own checks but whose table the
// compiler would reject with an error pointing at the derive: they run after
// those checks, so that every input they accept still meets the same error.
Status check_table_is_nameable(const std::vector<EnabledVariant>& enabled) {
    NameClaims field_names("EnumTable", "field");
    for (const EnabledVariant& e : enabled) {
        if (e.field.text() == "_")
            return CompileError(e.variant->ident.span(), "`EnumTable` can't name a field after the variant `" +
                                                             e.variant->ident.text() +
                                                             "`: its name has no letter or digit");
        VARIC_TRY(field_names.claim(e.field.text(), e.variant->ident));
    }
    return ok_status();
}

// EnumTable's checks, in order: no lifetime parameter; an enum; variant by
// variant, its attributes and, when it is enabled, that it is a unit
// variant; at least one enabled variant; then that the enabled variants
// give the table distinct field names.
Result<TableVariants> check_table(const DeriveInput& input) {
    if (input.generics.has_lifetimes())
        return CompileError(Span::call_site(), "`EnumTable` doesn't support enums with lifetimes.");
    if (!input.is_enum()) return non_enum_error();
    TableVariants variants;
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(const VaricVariantProperties props, get_variant_properties(variant));
        if (props.disabled) {
            variants.disabled.push_back(&variant);
            continue;
        }
        if (!variant.fields.is_unit())
            return CompileError(variant.first_span, "`EnumTable` doesn't support enums with non-unit variants");
        variants.enabled.push_back({&variant, TokenTree::ident("_" + snakify(variant.ident.text()))});
    }
    if (variants.enabled.empty()) {
        const Tokens body = input.body ? input.body->stream() : Tokens();
        return CompileError(body.empty() ? Span::call_site() : body.front().span(),
                            "`EnumTable` requires at least one non-disabled variant");
    }
    VARIC_TRY(check_table_is_nameable(variants.enabled));
    return variants;
}

// The documentation of the table and of its methods.
struct TableDocs {
    TokenTree table, new_, from_closure, transform, filled, all, all_ok;
};

TableDocs table_docs(const std::string& name_text, const std::string& table_text,
                     const std::vector<const Variant*>& disabled) {
    std::string table_doc_text = "A map over the variants of `" + name_text + "`";
    if (!disabled.empty()) {
        table_doc_text +=
            "\n# Panics\nIndexing `" + table_text + "` with any of the following variants will cause a panic:";
        for (const Variant* variant : disabled)
            table_doc_text += "\n\n- `" + name_text + "::" + variant->ident.text() + "`";
    }
    return {
        string_literal(table_doc_text),
        string_literal("Create a new " + table_text + " with a value for each variant of " + name_text),
        string_literal("Create a new " + table_text + " by running a function on each variant of `" + name_text + "`"),
        string_literal("Create a new `" + table_text + "` by running a function on each variant of `" + name_text +
                       "` and the corresponding value in the current `" + table_text + "`"),
        string_literal("Create a new `" + table_text + "` with the same value in each field."),
        string_literal("Converts `" + table_text + "<Option<T>>` into `Option<" + table_text +
                       "<T>>`. Returns `Some` if all fields are `Some`, otherwise returns `None`."),
        string_literal("Converts `" + table_text + "<Result<T, E>>` into `Result<" + table_text +
                       "<T>, E>`. Returns `Ok` if all fields are `Ok`, otherwise returns `Err`."),
    };
}

// The repetitions over the enabled variants' fields, in the order of the
// fields; the index matches end with the disabled variants' panicking arms.
struct TableRepetitions {
    TokenStream index_arms, index_mut_arms, closure_fields, transform_fields, panic_arms;
    TokenStream typed_fields, cloned_fields, shorthand_fields, some_fields, ok_fields;
};

TableRepetitions table_repetitions(const TokenTree& name, const std::string& table_text,
                                   const TableVariants& variants) {
    const Template index_arm("#name::#ident => &self.#field,");
    const Template index_mut_arm("#name::#ident => &mut self.#field,");
    const Template closure_field("#field: func(#name::#ident),");
    const Template transform_field("#field: func(#name::#ident, &self.#field),");
    const Template typed_field("#field: T,");
    const Template cloned_field("#field: value.clone(),");
    const Template shorthand_field("#field,");
    const Template some_field("#field: ::core::option::Option::Some(#field),");
    const Template ok_field("#field: self.#field?,");
    const Template panic_arm("#name::#ident => panic!(#message),");
    // A disabled variant may carry fields, which a bare path cannot match.
    const Template panic_arm_with_fields("#name::#ident { .. } => panic!(#message),");

    TableRepetitions r;
    for (const EnabledVariant& e : variants.enabled) {
        const std::initializer_list<Binding> bindings = {
            {"name", name}, {"ident", e.variant->ident}, {"field", e.field}};
        index_arm.expand_into(r.index_arms, bindings);
        index_mut_arm.expand_into(r.index_mut_arms, bindings);
        closure_field.expand_into(r.closure_fields, bindings);
        transform_field.expand_into(r.transform_fields, bindings);
        typed_field.expand_into(r.typed_fields, {{"field", e.field}});
        cloned_field.expand_into(r.cloned_fields, {{"field", e.field}});
        shorthand_field.expand_into(r.shorthand_fields, {{"field", e.field}});
        some_field.expand_into(r.some_fields, {{"field", e.field}});
        ok_field.expand_into(r.ok_fields, {{"field", e.field}});
    }
    for (const Variant* variant : variants.disabled) {
        const TokenTree message = string_literal("Can't use `" + variant->ident.text() + "` with `" + table_text +
                                                 "` - variant is disabled for Varic features");
        (variant->fields.is_unit() ? panic_arm : panic_arm_with_fields)
            .expand_into(r.panic_arms, {{"name", name}, {"ident", variant->ident}, {"message", message}});
    }
    return r;
}

// The table and the functions that build one.
TokenStream table_and_constructors(const DeriveInput& input, const TokenTree& table, const TableDocs& docs,
                                   const TableRepetitions& r) {
    return quote(
        "#[doc = #table_doc]"
        "#[allow(missing_copy_implementations,)]"
        "#[derive(Debug, Clone, Default, PartialEq, Eq, Hash)]"
        "#vis struct #table<T> { #typed_fields }"

        "impl<T: Clone> #table<T> {"
        "    #[doc = #filled_doc]"
        "    #vis fn filled(value: T) -> #table<T> {"
        "        #table { #cloned_fields }"
        "    }"
        "}"

        "impl<T> #table<T> {"
        "    #[doc = #new_doc]"
        "    #vis fn new(#typed_fields) -> #table<T> {"
        "        #table { #shorthand_fields }"
        "    }"
        "    #[doc = #from_closure_doc]"
        "    #vis fn from_closure<F: Fn(#name) -> T>(func: F) -> #table<T> {"
        "        #table { #closure_fields }"
        "    }"
        "    #[doc = #transform_doc]"
        "    #vis fn transform<U, F: Fn(#name, &T) -> U>(&self, func: F) -> #table<U> {"
        "        #table { #transform_fields }"
        "    }"
        "}",
        {{"table_doc", docs.table},
         {"vis", input.vis},
         {"table", table},
         {"typed_fields", r.typed_fields},
         {"filled_doc", docs.filled},
         {"cloned_fields", r.cloned_fields},
         {"new_doc", docs.new_},
         {"shorthand_fields", r.shorthand_fields},
         {"from_closure_doc", docs.from_closure},
         {"name", input.ident},
         {"closure_fields", r.closure_fields},
         {"transform_doc", docs.transform},
         {"transform_fields", r.transform_fields}});
}

// Indexing the table by a variant, and collecting a table of options or
// results into an option or result of a table.
TokenStream indexing_and_collecting(const DeriveInput& input, const TokenTree& table, const TableDocs& docs,
                                    const TableRepetitions& r) {
    return quote(
        "impl<T> ::core::ops::Index<#name> for #table<T> {"
        "    type Output = T;"
        "    fn index(&self, idx: #name) -> &T {"
        "        match idx { #index_arms #panic_arms }"
        "    }"
        "}"

        "impl<T> ::core::ops::IndexMut<#name> for #table<T> {"
        "    fn index_mut(&mut self, idx: #name) -> &mut T {"
        "        match idx { #index_mut_arms #panic_arms }"
        "    }"
        "}"

        "impl<T> #table<::core::option::Option<T>> {"
        "    #[doc = #all_doc]"
        "    #vis fn all(self) -> ::core::option::Option<#table<T>> {"
        "        if let #table { #some_fields } = self {"
        "            ::core::option::Option::Some(#table { #shorthand_fields })"
        "        } else {"
        "            ::core::option::Option::None"
        "        }"
        "    }"
        "}"

        "impl<T, E> #table<::core::result::Result<T, E>> {"
        "    #[doc = #all_ok_doc]"
        "    #vis fn all_ok(self) -> ::core::result::Result<#table<T>, E> {"
        "        ::core::result::Result::Ok(#table { #ok_fields })"
        "    }"
        "}",
        {{"name", input.ident},
         {"table", table},
         {"index_arms", r.index_arms},
         {"panic_arms", r.panic_arms},
         {"index_mut_arms", r.index_mut_arms},
         {"all_doc", docs.all},
         {"vis", input.vis},
         {"some_fields", r.some_fields},
         {"shorthand_fields", r.shorthand_fields},
         {"all_ok_doc", docs.all_ok},
         {"ok_fields", r.ok_fields}});
}

}  // namespace

Result<TokenStream> enum_table_inner(const DeriveInput& input) {
    VARIC_TRY_ASSIGN(const TableVariants variants, check_table(input));

    const std::string& name_text = input.ident.text();
    const TokenTree table = TokenTree::ident(std::string(without_raw_prefix(name_text)) + "Table", input.ident.span());
    const TableDocs docs = table_docs(name_text, table.text(), variants.disabled);
    const TableRepetitions r = table_repetitions(input.ident, table.text(), variants);

    TokenStream out = table_and_constructors(input, table, docs, r);
    extend(out, indexing_and_collecting(input, table, docs, r));
    return out;
}

}  // namespace varic
