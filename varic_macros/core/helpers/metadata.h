// The items of the `varic` and `varic_discriminants` attributes: collection
// from the attributes of the enum, its variants and fields, and the four item
// grammars.
#ifndef VARIC_HELPERS_METADATA_H
#define VARIC_HELPERS_METADATA_H

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "../syntax/derive_input.h"
#include "../syntax/literal.h"
#include "../syntax/result.h"
#include "case_style.h"
#include "keyword.h"

namespace varic {

// One item of an enum-level `#[varic(...)]`.
struct EnumMeta {
    enum class Kind { SerializeAll, AsciiCaseInsensitive, Crate, UsePhf, Prefix };
    Kind kind;
    Keyword keyword;
    std::optional<CaseStyle> case_style;  // SerializeAll
    TokenStream crate_path;               // Crate
    std::optional<StringLiteral> prefix;  // Prefix

    static Result<EnumMeta> parse(Cursor& input);
};

// One item of an enum-level `#[varic_discriminants(...)]`.
struct EnumDiscriminantsMeta {
    enum class Kind { Derive, Name, Vis, PassThrough };
    Kind kind;
    Keyword keyword;                 // Derive, Name, Vis
    std::vector<TokenStream> paths;  // Derive
    std::optional<TokenTree> name;   // Name
    TokenStream vis;                 // Vis (may be empty: private)
    TokenStream path;                // PassThrough
    TokenStream tokens;              // PassThrough: inside its parentheses
    // Name, Vis: where the first token left unread inside the item's
    // parentheses is; the list reports it once every item has parsed.
    std::optional<Span> unread;

    static Result<EnumDiscriminantsMeta> parse(Cursor& input);
};

// One item of a variant's `#[varic(...)]`, or one of its documentation
// attributes.
struct VariantMeta {
    enum class Kind {
        Message,
        DetailedMessage,
        Serialize,
        Documentation,
        ToString,
        Disabled,
        Default,
        DefaultWith,
        AsciiCaseInsensitive,
        Props
    };
    Kind kind;
    Keyword keyword;                       // every kind but Documentation
    std::optional<StringLiteral> literal;  // the kinds written `= "..."`
    // Documentation: the literal as written. Its value is read only where it
    // is shown (EnumMessage), which keeps a line that does not decode as it is.
    std::optional<TokenTree> documentation;
    bool flag = true;  // AsciiCaseInsensitive
    // Props: (key as a string literal at the key's span, value literal).
    std::vector<std::pair<TokenTree, TokenTree>> props;

    static Result<VariantMeta> parse(Cursor& input);
};

// One key/value pair inside `props(...)`, as written.
struct Prop {
    TokenTree key;
    TokenTree value;

    static Result<Prop> parse(Cursor& input);
};

// One item of a named field's `#[varic(...)]`.
struct InnerVariantMeta {
    enum class Kind { DefaultWith };
    Kind kind;
    Keyword keyword;
    StringLiteral literal;

    static Result<InnerVariantMeta> parse(Cursor& input);
};

// The items of the enum's own `varic` attributes, and of its
// `varic_discriminants` attributes.
Result<std::vector<EnumMeta>> get_metadata(const DeriveInput& input);
Result<std::vector<EnumDiscriminantsMeta>> get_discriminants_metadata(const DeriveInput& input);
// A variant's `varic` items, then one Documentation item per doc attribute
// whose value is a string literal.
Result<std::vector<VariantMeta>> get_metadata(const Variant& variant);
// A named field's `varic` items.
Result<std::vector<InnerVariantMeta>> get_named_metadata(const Field& field);

}  // namespace varic

#endif
