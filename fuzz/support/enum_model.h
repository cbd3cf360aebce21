// An enum as pieces of source text, so that a mutation can change one piece
// (an attribute, a variant's shape, a discriminant) and the whole still
// reads like an enum a user wrote.
#ifndef VARIC_FUZZ_ENUM_MODEL_H
#define VARIC_FUZZ_ENUM_MODEL_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varic::fuzz {

struct FieldModel {
    std::vector<std::string> attrs;
    std::string vis;
    std::string name;  // empty in a tuple variant
    std::string ty;
};

struct VariantModel {
    enum class Shape { Unit, Tuple, Named };
    std::vector<std::string> attrs;  // each a whole attribute or doc comment
    std::string name;
    Shape shape = Shape::Unit;
    std::vector<FieldModel> fields;
    std::string discriminant;  // the expression after `=`, or empty
};

struct EnumModel {
    std::string keyword = "enum";
    std::vector<std::string> attrs;
    std::string vis;
    std::string name = "E";
    std::vector<std::string> generics;  // each parameter as written
    std::vector<std::string> where;     // each predicate as written
    std::vector<VariantModel> variants;

    // The model of an enum's source text; nothing when it is not an enum.
    static std::optional<EnumModel> from_source(std::string_view source);
    std::string render() const;
};

}  // namespace varic::fuzz

#endif
