/*
 * Takes an enum's source text apart into strings and puts such strings back together as source.
 * Parsing goes through the lexer and the derive-input parser and then prints the tokens of each
 * piece, so the spacing is the printer's and not the user's. Rendering concatenates the pieces
 * without validating them, so a changed model can produce text that no longer parses.
 */
#include "enum_model.h"

#include "syntax/derive_input.h"
#include "syntax/lexer.h"
#include "syntax/printer.h"

namespace varic::fuzz {
namespace {

std::vector<std::string> attrs_of(const std::vector<Attribute>& attrs) {
    std::vector<std::string> out;
    for (const Attribute& attr : attrs) out.push_back(to_string(attr.tokens()));
    return out;
}

std::string param_of(const GenericParam& p) {
    std::string out = to_string(p.attrs);
    if (!out.empty()) out += ' ';
    // A const parameter carries its type where a type parameter carries bounds: `const N: usize =
    // 3` against `T: Clone = u8`.
    if (p.kind == GenericParam::Kind::Const) {
        out += "const " + to_string(p.name) + ": " + to_string(p.const_type);
    } else {
        out += to_string(p.name);
        if (!p.bounds.empty()) out += ": " + to_string(p.bounds);
    }
    if (!p.default_value.empty()) out += " = " + to_string(p.default_value);
    return out;
}

void join(std::string& out, const std::vector<std::string>& items, std::string_view separator) {
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k) out += separator;
        out += items[k];
    }
}

void render_attrs(std::string& out, const std::vector<std::string>& attrs) {
    for (const std::string& attr : attrs) {
        // The newline also ends a `///` comment, which would otherwise swallow the code behind it.
        out += attr;
        out += '\n';
    }
}

}  // namespace

std::optional<EnumModel> EnumModel::from_source(std::string_view source) {
    auto lexed = lex(source);
    const auto* tokens = lexed ? &*lexed : nullptr;
    if (!tokens) return std::nullopt;
    Result<DeriveInput> parsed = parse_derive_input(*tokens);
    // Structs and unions leave here, so `keyword` can keep its default of `enum`.
    if (!parsed || !parsed->is_enum()) return std::nullopt;
    const DeriveInput& input = *parsed;
    EnumModel model;
    model.attrs = attrs_of(input.attrs);
    model.vis = to_string(input.vis);
    model.name = input.ident.text();
    for (const GenericParam& p : input.generics.params) model.generics.push_back(param_of(p));
    if (!input.generics.where_clause.empty()) {
        // `where` and its predicates as one piece.
        const Tokens predicates = Tokens(input.generics.where_clause).subspan(1);
        // The leading `where` is cut off because render writes it. `where T: A, U: B` gives one
        // entry that holds both predicates.
        model.where.push_back(to_string(predicates));
    }
    for (const Variant& v : input.variants) {
        VariantModel variant;
        variant.attrs = attrs_of(v.attrs);
        variant.name = v.ident.text();
        variant.shape = v.fields.is_unit()      ? VariantModel::Shape::Unit
                        : v.fields.is_unnamed() ? VariantModel::Shape::Tuple
                                                : VariantModel::Shape::Named;
        for (const Field& f : v.fields.fields)
            variant.fields.push_back(
                {attrs_of(f.attrs), to_string(f.vis), f.ident ? f.ident->text() : "", to_string(f.ty)});
        if (v.discriminant) variant.discriminant = to_string(*v.discriminant);
        model.variants.push_back(std::move(variant));
    }
    return model;
}

std::string EnumModel::render() const {
    std::string out;
    render_attrs(out, attrs);
    if (!vis.empty()) out += vis + ' ';
    out += keyword + ' ' + name;
    if (!generics.empty()) {
        out += '<';
        join(out, generics, ", ");
        out += '>';
    }
    // Returns before the where clause and the variants, which stay in the model and show again if
    // `keyword` changes back.
    if (keyword == "struct") {
        // A struct's derive input: every derive refuses it.
        out += "(u8);\n";
        return out;
    }
    if (!where.empty()) {
        out += " where ";
        join(out, where, ", ");
    }
    out += " {\n";
    for (const VariantModel& v : variants) {
        render_attrs(out, v.attrs);
        out += v.name;
        // Also entered with no fields, so an empty tuple variant keeps its `()` and an empty named
        // one its braces.
        if (v.shape != VariantModel::Shape::Unit) {
            const bool named = v.shape == VariantModel::Shape::Named;
            out += named ? " { " : "(";
            for (std::size_t k = 0; k < v.fields.size(); ++k) {
                const FieldModel& f = v.fields[k];
                if (k) out += ", ";
                // Attributes share the field's line, so each must be a form that ends by itself: a
                // `///` comment would swallow the type.
                for (const std::string& attr : f.attrs) out += attr + ' ';
                if (!f.vis.empty()) out += f.vis + ' ';
                if (named) out += f.name + ": ";
                out += f.ty;
            }
            out += named ? " }" : ")";
        }
        if (!v.discriminant.empty()) out += " = " + v.discriminant;
        // The last variant gets a comma too, which Rust accepts.
        out += ",\n";
    }
    out += "}\n";
    return out;
}

}  // namespace varic::fuzz
