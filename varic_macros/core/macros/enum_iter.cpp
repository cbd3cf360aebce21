/*
 * Builds the Rust code for an iterator over an enum's enabled variants. enum_iter_inner runs the
 * checks, has positions number the enabled variants, and emits the iterator struct with its Debug
 * impl, its `get` and the IntoEnumIterator impl; iterator_traits then appends the standard
 * iterator traits. The emitted struct stores no variants: `idx` counts the positions used up from
 * the front, `back_idx` those used up from the back, and `get` builds a variant from its position.
 */
#include "enum_iter.h"

#include <cstddef>
#include <string>

#include "../helpers/errors.h"
#include "../helpers/type_props.h"
#include "../helpers/variant_props.h"
#include "../syntax/literal.h"
#include "../syntax/quote.h"
#include "field_values.h"

namespace varic {
namespace {

// `<( T, U )>`: the marker's argument. A parenthesised list rather than a
// tuple type with a trailing comma, so one parameter gives `<(T)>`.
TokenStream phantom_of(const Generics& generics) {
    TokenStream idents;
    for (const GenericParam& param : generics.params) {
        // The marker is there to use the type parameters, since Rust rejects a struct that
        // declares one and never uses it. Other kinds are skipped: `<T, const N: usize>` gives
        // `<(T)>`, and an enum without type parameters gives `<()>`.
        if (param.kind != GenericParam::Kind::Type) continue;
        separate(idents);
        extend(idents, param.name);
    }
    return {TokenTree::punct('<'), TokenTree::group(Delimiter::Parenthesis, std::move(idents)), TokenTree::punct('>')};
}

// The arms of the iterator's `get`: each enabled variant at its position,
// its fields given their default values, then none past the last.
struct Positions {
    TokenStream arms;
    // The next free position while the arms are built, and the number of enabled variants
    // afterwards.
    std::size_t count = 0;
};

Positions positions(const DeriveInput& input, const std::vector<VariantWithProperties>& variants) {
    const Template arm("#index => ::core::option::Option::Some(#name::#ident #params)");
    const FieldValues field_values;
    const TokenStream default_value = quote("::core::default::Default::default()");
    Positions p;
    for (const auto& [variant, props] : variants) {
        // Skipping before the count moves keeps the positions free of gaps: with A, a disabled B
        // and C, A gets 0, C gets 1 and the count is 2. The fields of a disabled variant need no
        // Default, as no arm builds them.
        if (props.disabled) continue;
        const TokenStream params = field_values(variant.fields, default_value);
        separate(p.arms);
        arm.expand_into(
            p.arms,
            {{"index", usize_literal(p.count)}, {"name", input.ident}, {"ident", variant.ident}, {"params", params}});
        ++p.count;
    }
    separate(p.arms);
    // `idx` is a usize, so the match is exhaustive only with this arm; when no variant is enabled
    // it is the sole arm.
    extend(p.arms, quote("_ => ::core::option::Option::None"));
    return p;
}

// The iterator's traits, over the positions below `count`. `nth` may be
// asked for any `n` up to `usize::MAX`, so its two sums saturate: a
// saturated target lies past the end like any other too-large one.
// Everything else stays below 2 * count + 1, since both counters never
// exceed the count.
TokenStream iterator_traits(const DeriveInput& input, const SplitGenerics& g, const TokenTree& iter_name,
                            std::size_t count) {
    // With a count of 3, `nth(1)` on a fresh iterator sets `idx` to 2 and returns position 1;
    // `next_back` sets `back_idx` to 1 and returns position 2; `next` then finds 3 + 1 > 3, sets
    // `idx` to 3 and returns None. From there `size_hint` has to compare before it subtracts, as 3
    // - 3 - 1 would underflow. The written-out Clone adds no Clone bound on the type parameters,
    // which a derived one would.
    return quote(
        "impl #ig Iterator for #iter_name #tg #wc {"
        "    type Item = #name #tg;"
        "    fn next(&mut self) -> ::core::option::Option<<Self as Iterator>::Item> {"
        "        self.nth(0)"
        "    }"
        "    fn size_hint(&self) -> (usize, ::core::option::Option<usize>) {"
        "        let t = if self.idx + self.back_idx >= #variant_count {"
        "            0"
        "        } else {"
        "            #variant_count - self.idx - self.back_idx"
        "        };"
        "        (t, Some(t))"
        "    }"
        "    fn nth(&mut self, n: usize) -> ::core::option::Option<<Self as Iterator>::Item> {"
        "        let idx = self.idx.saturating_add(n).saturating_add(1);"
        "        if idx.saturating_add(self.back_idx) > #variant_count {"
        "            self.idx = #variant_count;"
        "            ::core::option::Option::None"
        "        } else {"
        "            self.idx = idx;"
        "            #iter_name::get(self, idx - 1)"
        "        }"
        "    }"
        "}"

        "impl #ig ExactSizeIterator for #iter_name #tg #wc {"
        "    fn len(&self) -> usize {"
        "        self.size_hint().0"
        "    }"
        "}"

        "impl #ig DoubleEndedIterator for #iter_name #tg #wc {"
        "    fn next_back(&mut self) -> ::core::option::Option<<Self as Iterator>::Item> {"
        "        let back_idx = self.back_idx + 1;"
        "        if self.idx + back_idx > #variant_count {"
        "            self.back_idx = #variant_count;"
        "            ::core::option::Option::None"
        "        } else {"
        "            self.back_idx = back_idx;"
        "            #iter_name::get(self, #variant_count - self.back_idx)"
        "        }"
        "    }"
        "}"

        "impl #ig ::core::iter::FusedIterator for #iter_name #tg #wc { }"

        "impl #ig Clone for #iter_name #tg #wc {"
        "    fn clone(&self) -> #iter_name #tg {"
        "        #iter_name {"
        "            idx: self.idx,"
        "            back_idx: self.back_idx,"
        "            marker: self.marker.clone(),"
        "        }"
        "    }"
        "}",
        {{"ig", g.impl_params},
         {"iter_name", iter_name},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"name", input.ident},
         {"variant_count", usize_literal(count)}});
}

}  // namespace

Result<TokenStream> enum_iter_inner(const DeriveInput& input) {
    const SplitGenerics g = split_for_impl(input.generics);
    // The checks, in order: the enum's attributes, read whatever the item;
    // no lifetime parameter; an enum; each variant's attributes.
    VARIC_TRY_ASSIGN(const VaricTypeProperties type_properties, get_type_properties(input));
    // A lifetime would stay unused in the iterator struct, whose marker names type parameters
    // alone, and Rust rejects that. As this test precedes the enum check, a struct with a lifetime
    // gets the lifetime error.
    if (input.generics.has_lifetimes()) return unbounded_lifetime_error();
    if (!input.is_enum()) return non_enum_error();
    VARIC_TRY_ASSIGN(const std::vector<VariantWithProperties> variants, get_each_variant_properties(input));

    const TokenStream P = type_properties.crate_module_path();
    const std::string& name_text = input.ident.text();
    const TokenTree doc_text = string_literal("An iterator over the variants of [" + name_text + "]");
    const TokenStream phantom = phantom_of(input.generics);
    const TokenTree iter_name = TokenTree::ident(name_text + "Iter");
    const TokenTree iter_name_str = string_literal(iter_name.text());
    const Positions p = positions(input, variants);

    // `self.len()` in the Debug impl comes from ExactSizeIterator, which iterator_traits supplies,
    // so this half does not compile without the other. Debug thus shows how many variants are
    // left, not the two counters.
    TokenStream out = quote(
        "#[doc = #doc_text]"
        "#[allow(missing_copy_implementations,)]"
        "#vis struct #iter_name #ig {"
        "    idx: usize,"
        "    back_idx: usize,"
        "    marker: ::core::marker::PhantomData #phantom,"
        "}"

        "impl #ig ::core::fmt::Debug for #iter_name #tg #wc {"
        "    fn fmt(&self, f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {"
        "        f.debug_struct(#iter_name_str).field(\"len\", &self.len()).finish()"
        "    }"
        "}"

        "impl #ig #iter_name #tg #wc {"
        "    fn get(&self, idx: usize) -> ::core::option::Option<#name #tg> {"
        "        match idx { #arms }"
        "    }"
        "}"

        "impl #ig #P::IntoEnumIterator for #name #tg #wc {"
        "    type Iterator = #iter_name #tg;"
        "    fn iter() -> #iter_name #tg {"
        "        #iter_name { idx: 0, back_idx: 0, marker: ::core::marker::PhantomData, }"
        "    }"
        "}",
        {{"doc_text", doc_text},
         {"vis", input.vis},
         {"iter_name", iter_name},
         {"ig", g.impl_params},
         {"phantom", phantom},
         {"tg", g.type_args},
         {"wc", g.where_clause},
         {"iter_name_str", iter_name_str},
         {"name", input.ident},
         {"arms", p.arms},
         {"P", P}});
    // The count has to match the arms of `get`: a larger one would let `len` promise items that
    // come back as None, a smaller one would hide the last variants.
    extend(out, iterator_traits(input, g, iter_name, p.count));
    return out;
}

}  // namespace varic
