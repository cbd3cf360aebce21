// The item a derive is attached to, parsed from its tokens.
#ifndef VARIC_SYNTAX_DERIVE_INPUT_H
#define VARIC_SYNTAX_DERIVE_INPUT_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"
#include "token.h"

namespace varic {

// An outer attribute `#[...]`.
struct Attribute {
    enum class Style { Path, List, NameValue };

    TokenTree pound;
    TokenTree brackets;
    TokenStream path;
    Style style = Style::Path;
    // List form: the delimited group after the path.
    std::optional<TokenTree> list;
    // Name-value form: the `=` and the value's tokens.
    std::optional<TokenTree> eq;
    TokenStream value;

    // Whether the path is exactly the single identifier `name`.
    bool is(std::string_view name) const { return path.size() == 1 && path[0].is_ident(name); }
    // `#` and the bracket group: the attribute as written.
    TokenStream tokens() const { return {pound, brackets}; }
};

struct Field {
    std::vector<Attribute> attrs;
    TokenStream vis;
    std::optional<TokenTree> ident;
    TokenStream ty;
};

struct Fields {
    enum class Style { Unit, Unnamed, Named };
    Style style = Style::Unit;
    std::vector<Field> fields;
    std::optional<TokenTree> group;

    bool is_unit() const { return style == Style::Unit; }
    bool is_unnamed() const { return style == Style::Unnamed; }
    bool is_named() const { return style == Style::Named; }
};

struct Variant {
    std::vector<Attribute> attrs;
    TokenTree ident;
    Fields fields;
    std::optional<TokenStream> discriminant;
    // The variant's first token (its first attribute's `#` when it has one)
    // and its last token.
    Span first_span;
    Span last_span;
};

struct GenericParam {
    enum class Kind { Lifetime, Type, Const };
    Kind kind = Kind::Type;
    TokenStream attrs;
    // The lifetime (`'` and its identifier) or the parameter's identifier.
    TokenStream name;
    // Lifetime and type parameters: the bounds after `:`.
    TokenStream bounds;
    // Const parameters: the type after `:`.
    TokenStream const_type;
    TokenStream default_value;
};

struct Generics {
    std::vector<GenericParam> params;
    // `where` and its predicates, as written; empty without a where-clause.
    TokenStream where_clause;

    bool has_lifetimes() const;
};

// The generics split for an impl header: `impl #impl_params Trait for
// Type #type_args #where_clause`.
struct SplitGenerics {
    TokenStream impl_params;
    TokenStream type_args;
    TokenStream where_clause;
};
SplitGenerics split_for_impl(const Generics& generics);
// The impl parameters of `generics` and one more lifetime, `'name`, which
// the split writes after the enum's own lifetimes: for an impl over a
// reference to the enum.
TokenStream impl_params_with_lifetime(const Generics& generics, std::string_view name);

struct DeriveInput {
    enum class Kind { Struct, Enum, Union };

    std::vector<Attribute> attrs;
    TokenStream vis;
    Kind kind = Kind::Struct;
    TokenTree ident = TokenTree::ident("");
    Generics generics;
    std::vector<Variant> variants;
    // An enum's brace group (for errors located at the variant list).
    std::optional<TokenTree> body;

    bool is_enum() const { return kind == Kind::Enum; }
};

// Parses the whole token stream as a struct, enum or union.
Result<DeriveInput> parse_derive_input(Tokens tokens);

// Outer attributes at the cursor's position.
class Cursor;
Result<std::vector<Attribute>> parse_outer_attributes(Cursor& input);

}  // namespace varic

#endif
