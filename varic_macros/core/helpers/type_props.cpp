#include "type_props.h"

#include "metadata.h"
#include "once.h"

namespace varic {

TokenStream VaricTypeProperties::crate_module_path() const {
    if (crate_path) return *crate_path;
    // The first colon is joint so that the pair reads as a single `::`, making the default path
    // absolute.
    return {TokenTree::punct(':', Spacing::Joint), TokenTree::punct(':'), TokenTree::ident("varic")};
}

Result<VaricTypeProperties> get_type_properties(const DeriveInput& input) {
    VaricTypeProperties props;
    // The duplicate error names each item by its keyword, but `crate` as "Crate".
    Once serialize_all(kw::serialize_all), ascii_case_insensitive(kw::ascii_case_insensitive), crate("Crate"),
        use_phf(kw::use_phf), prefix(kw::prefix), name(kw::name), vis(kw::vis);

    VARIC_TRY_ASSIGN(const auto items, get_metadata(input));
    VARIC_TRY_ASSIGN(const auto discriminant_items, get_discriminants_metadata(input));

    for (const EnumMeta& item : items) {
        switch (item.kind) {
        case EnumMeta::Kind::SerializeAll:
            VARIC_TRY(serialize_all.take(item.keyword));
            props.case_style = item.case_style;
            break;
        case EnumMeta::Kind::AsciiCaseInsensitive:
            VARIC_TRY(ascii_case_insensitive.take(item.keyword));
            props.ascii_case_insensitive = true;
            break;
        case EnumMeta::Kind::Crate:
            VARIC_TRY(crate.take(item.keyword));
            props.crate_path = item.crate_path;
            break;
        case EnumMeta::Kind::UsePhf:
            VARIC_TRY(use_phf.take(item.keyword));
            props.use_phf = true;
            break;
        case EnumMeta::Kind::Prefix:
            VARIC_TRY(prefix.take(item.keyword));
            props.prefix = item.prefix;
            break;
        }
    }

    for (const EnumDiscriminantsMeta& item : discriminant_items) {
        switch (item.kind) {
        case EnumDiscriminantsMeta::Kind::Derive:
            props.discriminant_derives.insert(props.discriminant_derives.end(), item.paths.begin(), item.paths.end());
            break;
        case EnumDiscriminantsMeta::Kind::Name:
            VARIC_TRY(name.take(item.keyword));
            props.discriminant_name = item.name;
            break;
        case EnumDiscriminantsMeta::Kind::Vis:
            VARIC_TRY(vis.take(item.keyword));
            props.discriminant_vis = item.vis;
            break;
        case EnumDiscriminantsMeta::Kind::PassThrough: {
            TokenStream passthrough = item.path;
            passthrough.push_back(TokenTree::group(Delimiter::Parenthesis, item.tokens));
            props.discriminant_passthrough.push_back(std::move(passthrough));
            break;
        }
        }
    }

    for (const Attribute& attr : input.attrs) {
        if (attr.is("repr") && attr.style == Attribute::Style::List) {
            const Tokens inside = attr.list->stream();
            props.enum_repr = TokenStream(inside.begin(), inside.end());
        }
    }
    return props;
}

}  // namespace varic
