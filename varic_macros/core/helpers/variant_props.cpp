#include "variant_props.h"

#include "../syntax/literal.h"
#include "metadata.h"
#include "once.h"

namespace varic {

StringLiteral VaricVariantProperties::ident_as_str(const std::optional<CaseStyle>& case_style) const {
    return StringLiteral::from_value(convert_case(ident->text(), case_style), ident->span());
}

StringLiteral VaricVariantProperties::get_preferred_name(const std::optional<CaseStyle>& case_style,
                                                         const std::optional<StringLiteral>& prefix) const {
    const StringLiteral* written = to_string ? &*to_string : nullptr;
    if (!written && !serialize.empty()) {
        written = &serialize.front();
        for (const StringLiteral& s : serialize)
            if (s.value.size() >= written->value.size()) written = &s;
    }
    if (!written) {
        StringLiteral converted = ident_as_str(case_style);
        if (!prefix) return converted;
        return StringLiteral::from_value(prefix->value + converted.value, converted.token.span());
    }
    if (!prefix) return *written;
    return StringLiteral::from_value(prefix->value + written->value, written->token.span());
}

std::vector<StringLiteral> VaricVariantProperties::get_serializations(
    const std::optional<CaseStyle>& case_style) const {
    std::vector<StringLiteral> names = serialize;
    if (to_string) names.push_back(*to_string);
    if (names.empty()) names.push_back(ident_as_str(case_style));
    return names;
}

Result<VaricVariantProperties> get_variant_properties(const Variant& variant) {
    VaricVariantProperties props;
    props.ident = variant.ident;
    Once message(kw::message), detailed_message(kw::detailed_message), to_string(kw::to_string), disabled(kw::disabled),
        default_(kw::default_), default_with(kw::default_with), ascii_case_insensitive(kw::ascii_case_insensitive);

    VARIC_TRY_ASSIGN(std::vector<VariantMeta> items, get_metadata(variant));
    for (VariantMeta& item : items) {
        switch (item.kind) {
        case VariantMeta::Kind::Message:
            VARIC_TRY(message.take(item.keyword));
            props.message = std::move(item.literal);
            break;
        case VariantMeta::Kind::DetailedMessage:
            VARIC_TRY(detailed_message.take(item.keyword));
            props.detailed_message = std::move(item.literal);
            break;
        case VariantMeta::Kind::Serialize:
            props.serialize.push_back(std::move(*item.literal));
            break;
        case VariantMeta::Kind::Documentation:
            props.documentation.push_back(std::move(*item.documentation));
            break;
        case VariantMeta::Kind::ToString:
            VARIC_TRY(to_string.take(item.keyword));
            props.to_string = std::move(item.literal);
            break;
        case VariantMeta::Kind::Disabled:
            VARIC_TRY(disabled.take(item.keyword));
            props.disabled = item.keyword;
            break;
        case VariantMeta::Kind::Default:
            VARIC_TRY(default_.take(item.keyword));
            props.default_ = item.keyword;
            break;
        case VariantMeta::Kind::DefaultWith:
            VARIC_TRY(default_with.take(item.keyword));
            props.default_with = std::move(item.literal);
            break;
        case VariantMeta::Kind::AsciiCaseInsensitive:
            VARIC_TRY(ascii_case_insensitive.take(item.keyword));
            props.ascii_case_insensitive = item.flag;
            break;
        case VariantMeta::Kind::Props:
            for (auto& pair : item.props) props.string_props.push_back(std::move(pair));
            break;
        }
    }
    return props;
}

Result<std::vector<VariantWithProperties>> get_each_variant_properties(const DeriveInput& input) {
    std::vector<VariantWithProperties> variants;
    variants.reserve(input.variants.size());
    for (const Variant& variant : input.variants) {
        VARIC_TRY_ASSIGN(VaricVariantProperties props, get_variant_properties(variant));
        variants.emplace_back(variant, std::move(props));
    }
    return variants;
}

std::vector<const Variant*> enabled_variants_errors_ignored(const DeriveInput& input) {
    std::vector<const Variant*> enabled;
    for (const Variant& variant : input.variants) {
        const Result<VaricVariantProperties> props = get_variant_properties(variant);  // its error ignored
        if (props.ok() && !props->disabled) enabled.push_back(&variant);
    }
    return enabled;
}

}  // namespace varic
