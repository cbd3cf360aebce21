/*
 * Parses the item under a derive by descending through its tokens with a cursor, and splits its
 * generics for an impl header. The steps run in source order, each leaving the cursor just after
 * what it read, and the first one to fail ends the parse with its error. The contents of a
 * bracketed group are read with a cursor of their own, which ends at the closing delimiter. Types,
 * bounds and expressions are not analysed: they are kept as token runs, cut at the comma or other
 * token that ends them.
 */
#include "derive_input.h"

#include <algorithm>

#include "angle_brackets.h"
#include "cursor.h"
#include "parse.h"

namespace varic {

bool Generics::has_lifetimes() const {
    for (const auto& p : params)
        if (p.kind == GenericParam::Kind::Lifetime) return true;
    return false;
}

// Writes the parameters twice: in full for declaring them after `impl`, and by name alone for
// applying them to the type. `<'a, T: Ord = u8, const N: usize>` gives `<'a, T: Ord, const N:
// usize>` and `<'a, T, N>`. Defaults are left out because Rust does not allow them in an impl
// header. Without parameters both streams stay empty, with no `<>`.
SplitGenerics split_for_impl(const Generics& generics) {
    SplitGenerics split;
    split.where_clause = generics.where_clause;
    if (generics.params.empty()) return split;

    auto comma = [] { return TokenTree::punct(','); };
    split.impl_params.push_back(TokenTree::punct('<'));
    split.type_args.push_back(TokenTree::punct('<'));
    // Shared by both loops below, so the comma between the last lifetime and the first other
    // parameter is written too.
    bool first = true;
    auto emit = [&](const GenericParam& p) {
        if (!first) {
            split.impl_params.push_back(comma());
            split.type_args.push_back(comma());
        }
        first = false;
        extend(split.impl_params, p.attrs);
        if (p.kind == GenericParam::Kind::Const) {
            split.impl_params.push_back(TokenTree::ident("const"));
            extend(split.impl_params, p.name);
            split.impl_params.push_back(TokenTree::punct(':'));
            extend(split.impl_params, p.const_type);
        } else {
            extend(split.impl_params, p.name);
            if (!p.bounds.empty()) {
                split.impl_params.push_back(TokenTree::punct(':'));
                extend(split.impl_params, p.bounds);
            }
        }
        extend(split.type_args, p.name);
    };
    // Rust wants lifetimes before other parameters, hence two passes. impl_params_with_lifetime
    // relies on this: it appends its lifetime at the end of the list and still gets it in front of
    // the types and consts.
    for (const auto& p : generics.params)
        if (p.kind == GenericParam::Kind::Lifetime) emit(p);
    for (const auto& p : generics.params)
        if (p.kind != GenericParam::Kind::Lifetime) emit(p);
    split.impl_params.push_back(TokenTree::punct('>'));
    split.type_args.push_back(TokenTree::punct('>'));
    return split;
}

TokenStream impl_params_with_lifetime(const Generics& generics, std::string_view name) {
    // Works on a copy, so the caller's generics keep their own parameters. Only the impl
    // parameters are returned: the type arguments of this split would name the extra lifetime,
    // which the enum itself does not have. For an enum without parameters the result is just
    // `<'name>`.
    Generics with_lifetime = generics;
    with_lifetime.params.push_back(
        GenericParam{GenericParam::Kind::Lifetime,
                     {},
                     {TokenTree::punct('\'', Spacing::Joint), TokenTree::ident(std::string(name))},
                     {},
                     {},
                     {}});
    return split_for_impl(with_lifetime).impl_params;
}

namespace {

// One segment of an attribute's path: any identifier, keywords included
// (`#[unsafe(no_mangle)]`).
Status parse_attribute_segment(Cursor& input) {
    const TokenTree* t = input.peek();
    if (!t || !t->is_ident()) return input.error("expected identifier");
    input.advance();
    return ok_status();
}

// An attribute's path: identifiers separated by `::`, after an optional
// leading `::`.
Result<TokenStream> parse_attribute_path(Cursor& input) { return parse_path_segments(input, parse_attribute_segment); }

}  // namespace

// Reads attributes for as long as a `#` comes next. With none, it returns an empty vector and
// leaves the cursor where it was.
Result<std::vector<Attribute>> parse_outer_attributes(Cursor& input) {
    std::vector<Attribute> attrs;
    while (input.peek_punct('#')) {
        const TokenTree* brackets = input.peek(1);
        if (!brackets || !brackets->is_group(Delimiter::Bracket)) {
            // Steps over the `#` so that the error points at what stands in place of the brackets.
            input.advance();
            return input.error("expected square brackets");
        }
        // A braced initializer evaluates its elements from left to right, so the first advance
        // yields the `#` and the second the bracket group. Arguments in an ordinary function call
        // would not have that guarantee.
        Attribute attr{input.advance(), input.advance(), {}, Attribute::Style::Path, {}, {}, {}};
        // `#[$meta]` in a `macro_rules!` macro hands the attribute's contents
        // over in an invisible group; its path and arguments are read inside.
        const Tokens written = attr.brackets.stream();
        // Looks at the tokens directly inside the brackets, not at those nested in a further
        // group.
        const bool fragment =
            std::any_of(written.begin(), written.end(), [](const TokenTree& t) { return t.is_group(Delimiter::None); });
        // Owns the unwrapped tokens that `inner` walks, so it has to live as long as that cursor
        // does.
        const TokenStream contents = fragment ? without_invisible_groups(written) : TokenStream{};
        Cursor inner = fragment ? Cursor(contents, attr.brackets.span_close()) : Cursor::inside(attr.brackets);
        VARIC_TRY_ASSIGN(attr.path, parse_attribute_path(inner));
        if (inner.at_end()) {
            attr.style = Attribute::Style::Path;
        } else if (inner.peek()->is_group() && inner.peek()->delimiter() != Delimiter::None) {
            attr.style = Attribute::Style::List;
            attr.list = inner.advance();
            // The group must be the last thing in the brackets: `#[a(b) c]` fails at `c`.
            if (!inner.at_end()) return inner.error("unexpected token");
        } else if (inner.peek_punct('=')) {
            attr.style = Attribute::Style::NameValue;
            attr.eq = inner.advance();
            if (inner.at_end()) return inner.error("expected an expression");
            const Tokens value = inner.rest();
            // Copied into the attribute, because `value` may view `contents`, which ends with this
            // round of the loop.
            attr.value.assign(value.begin(), value.end());
        } else {
            return inner.error("expected one of: `(`, `[`, `{`, `=`");
        }
        attrs.push_back(std::move(attr));
    }
    return attrs;
}

namespace {

// A `$lifetime` fragment of a `macro_rules!` macro: an invisible group
// holding `'` and the name.
std::optional<TokenStream> lifetime_fragment(const TokenTree* t) {
    if (!t || !t->is_group(Delimiter::None)) return std::nullopt;
    TokenStream inside = without_invisible_groups(t->stream());
    // Exactly two tokens are accepted, so a fragment holding a type such as `T` is not taken for a
    // lifetime.
    if (inside.size() != 2 || !inside[0].is_punct('\'') || !inside[1].is_ident()) return std::nullopt;
    return inside;
}

// Appends both tokens of the lifetime to `out` and returns its identifier alone. Nothing is
// consumed or appended when it fails.
Result<TokenTree> parse_lifetime_name(Cursor& input, TokenStream& out) {
    if (std::optional<TokenStream> fragment = lifetime_fragment(input.peek())) {
        input.advance();
        extend(out, *fragment);
        return (*fragment)[1];
    }
    const TokenTree* quote = input.peek();
    const TokenTree* name = input.peek(1);
    if (!quote || !quote->is_punct('\'') || !name || !name->is_ident()) return input.error("expected lifetime");
    out.push_back(input.advance());
    out.push_back(input.advance());
    // `name` points into the token sequence, not at the cursor's position, so it still refers to
    // the identifier after both tokens are stepped over.
    return *name;
}

// Without a `<` the generics are empty and nothing is consumed. The loop tests for `>` before each
// parameter, so both `<>` and a trailing comma, as in `<T,>`, are accepted.
Result<Generics> parse_generic_params(Cursor& input) {
    Generics generics;
    if (!input.peek_punct('<')) return generics;
    input.advance();
    while (!input.peek_punct('>')) {
        if (input.at_end()) return input.error("expected `>`");
        GenericParam param;
        VARIC_TRY_ASSIGN(const std::vector<Attribute> attrs, parse_outer_attributes(input));
        for (const auto& a : attrs) extend(param.attrs, a.tokens());
        if (input.peek_punct('\'') || lifetime_fragment(input.peek())) {
            param.kind = GenericParam::Kind::Lifetime;
            VARIC_TRY(parse_lifetime_name(input, param.name));
            if (input.peek_punct(':')) {
                input.advance();
                param.bounds = take_until_comma(input);
            }
        } else if (input.peek_ident("const")) {
            param.kind = GenericParam::Kind::Const;
            input.advance();
            VARIC_TRY_ASSIGN(TokenTree name, parse_ident(input));
            param.name.push_back(std::move(name));
            VARIC_TRY(expect_punct(input, ':'));
            // The flag is passed where a `=` with a default may come next, which the check further
            // down looks for.
            param.const_type = take_until_comma(input, true);
            if (param.const_type.empty()) return input.error("expected type");
            if (input.peek_punct('=')) {
                input.advance();
                param.default_value = take_until_comma(input);
            }
        } else {
            param.kind = GenericParam::Kind::Type;
            VARIC_TRY_ASSIGN(TokenTree name, parse_ident(input));
            param.name.push_back(std::move(name));
            if (input.peek_punct(':')) {
                input.advance();
                param.bounds = take_until_comma(input, true);
            }
            if (input.peek_punct('=')) {
                input.advance();
                param.default_value = take_until_comma(input);
                if (param.default_value.empty()) return input.error("expected type");
            }
        }
        generics.params.push_back(std::move(param));
        if (input.peek_punct(',')) {
            input.advance();
        } else if (!input.peek_punct('>')) {
            // `<T U>` ends up here, with the error at `U`.
            return input.error("expected `,` or `>`");
        }
    }
    input.advance();
    return generics;
}

// A where-clause reads only the `>` of `->` as an arrow, and passes over a
// `>` that closes nothing.
constexpr AngleRules kWhereClauseBrackets{AngleRules::Arrows::Thin, AngleRules::Opens::Always,
                                          AngleRules::Unopened::IsPassedOver};

// `where` and its predicates, up to the item's body or `;`.
TokenStream parse_where_clause(Cursor& input) {
    TokenStream clause;
    if (!input.peek_ident("where")) return clause;
    AngleScanner scan(input.rest(), kWhereClauseBrackets);
    // A brace ends the clause only outside angle brackets. In `where T: Tr<{ N }> {` the first
    // brace group is met with one bracket open and is stepped over; the second is met with none
    // open and is the body. The result of step() can be ignored, since these rules pass over an
    // unopened `>` and so it does not return false.
    while (!scan.at_end() && !(scan.outside() && (scan.peek().is_group(Delimiter::Brace) || scan.peek().is_punct(';'))))
        scan.step();
    // The scanner counts over its own view of the tokens, so the cursor has to be moved by the
    // same distance.
    const Tokens taken = input.take(scan.position());
    clause.assign(taken.begin(), taken.end());
    if (clause.size() == 1) clause.clear();  // `where` without predicates says nothing
    return clause;
}

// Reads the contents of a parenthesised or braced group. An empty group gives no fields, and a
// trailing comma is allowed, because the loop tests for the end again after each comma.
Result<std::vector<Field>> parse_fields(const TokenTree& group, bool named) {
    std::vector<Field> fields;
    Cursor input = Cursor::inside(group);
    while (!input.at_end()) {
        Field field;
        VARIC_TRY_ASSIGN(field.attrs, parse_outer_attributes(input));
        VARIC_TRY_ASSIGN(field.vis, parse_visibility(input));
        if (named) {
            const TokenTree* t = input.peek();
            // An ordinary identifier is taken directly; whatever else stands here is left to
            // parse_ident, which also supplies the error.
            if (t && t->is_ident() && !is_reserved_word(t->text())) {
                field.ident = input.advance();
            } else {
                VARIC_TRY_ASSIGN(field.ident, parse_ident(input));
            }
            VARIC_TRY(expect_punct(input, ':'));
        }
        field.ty = take_until_comma(input, named);
        if (field.ty.empty()) return input.error("expected type");
        if (named && input.peek_punct('=')) {
            // A default field value: not part of the type.
            input.advance();
            take_until_comma(input);
        }
        fields.push_back(std::move(field));
        if (input.at_end()) break;
        VARIC_TRY(expect_punct(input, ','));
    }
    return fields;
}

// When neither group comes next, nothing is consumed and the style stays Unit. Empty groups still
// count as written: `V()` is Unnamed and `V {}` is Named, both without fields.
Result<Fields> parse_fields_of(Cursor& input) {
    Fields fields;
    const TokenTree* t = input.peek();
    if (t && t->is_group(Delimiter::Parenthesis)) {
        fields.style = Fields::Style::Unnamed;
        fields.group = input.advance();
        VARIC_TRY_ASSIGN(fields.fields, parse_fields(*fields.group, false));
    } else if (t && t->is_group(Delimiter::Brace)) {
        fields.style = Fields::Style::Named;
        fields.group = input.advance();
        VARIC_TRY_ASSIGN(fields.fields, parse_fields(*fields.group, true));
    }
    return fields;
}

// An expression opens brackets only where an operand begins (elsewhere `<`
// compares), reads the `>` of both arrows as no bracket and passes over a
// `>` that compares.
constexpr AngleRules kExpressionBrackets{AngleRules::Arrows::ThinAndFat, AngleRules::Opens::WhereAnOperandBegins,
                                         AngleRules::Unopened::IsPassedOver};

// A discriminant expression: everything up to the next `,` that is not
// inside angle brackets (of a turbofish or a qualified path).
TokenStream take_expression(Cursor& input) {
    // In `A = F::<u8, 3>::X, B` the `<` follows `::` and opens a bracket, so the comma after `u8`
    // is stepped over and the one after `X` ends the expression. In `A = X < Y, B` the `<` follows
    // an identifier and only compares, so the first comma ends it.
    AngleScanner scan(input.rest(), kExpressionBrackets);
    while (!scan.at_end() && !(scan.outside() && scan.peek().is_punct(','))) scan.step();
    const Tokens taken = input.take(scan.position());
    return TokenStream(taken.begin(), taken.end());
}

Result<std::vector<Variant>> parse_variants(const TokenTree& body) {
    std::vector<Variant> variants;
    Cursor input = Cursor::inside(body);
    while (!input.at_end()) {
        // Noted before the attributes are read, so that the variant's span can begin at the first
        // of them.
        const std::size_t start = input.position();
        VARIC_TRY_ASSIGN(std::vector<Attribute> attrs, parse_outer_attributes(input));
        // A visibility is read and dropped: Rust's grammar accepts one before a variant, even
        // though the compiler rejects it later.
        VARIC_TRY(parse_visibility(input));
        VARIC_TRY_ASSIGN(TokenTree ident, parse_ident(input));
        Variant variant{std::move(attrs), std::move(ident), {}, {}, {}, {}};
        VARIC_TRY_ASSIGN(variant.fields, parse_fields_of(input));
        if (input.peek_punct('=')) {
            input.advance();
            variant.discriminant = take_expression(input);
            if (variant.discriminant->empty()) return input.error("expected an expression");
        }
        // Holds at least the identifier by now, so front() and back() have a token to read. The
        // comma after the variant is not yet consumed and stays out of the span.
        const Tokens taken = input.since(start);
        variant.first_span = taken.front().span();
        variant.last_span = taken.back().span();
        variants.push_back(std::move(variant));
        if (input.at_end()) break;
        VARIC_TRY(expect_punct(input, ','));
    }
    return variants;
}

// `struct`, `enum` or `union`.
Result<DeriveInput::Kind> parse_item_kind(Cursor& input) {
    DeriveInput::Kind kind;
    if (input.peek_ident("struct"))
        kind = DeriveInput::Kind::Struct;
    else if (input.peek_ident("enum"))
        kind = DeriveInput::Kind::Enum;
    else if (input.peek_ident("union"))
        kind = DeriveInput::Kind::Union;
    else
        return input.error("expected one of: `struct`, `enum`, `union`");
    // The keyword is consumed only once it has matched, so the error above points at the token
    // actually found.
    input.advance();
    return kind;
}

// What follows a struct's generics: its where-clause and `;` (a unit
// struct), its parenthesised fields with the where-clause after them and
// `;`, or its where-clause and braced fields. The fields are checked, not
// kept: no derive reads them.
Status parse_struct_rest(Cursor& input, Generics& generics) {
    // For a tuple struct such as `struct S<T>(T) where T: Tr;` this finds no `where` and leaves
    // the clause empty. The clause is then read after the parentheses.
    generics.where_clause = parse_where_clause(input);
    const TokenTree* t = input.peek();
    if (t && t->is_group(Delimiter::Parenthesis)) {
        VARIC_TRY(parse_fields(input.advance(), false));
        if (!generics.where_clause.empty()) return input.error("unexpected token");
        generics.where_clause = parse_where_clause(input);
        VARIC_TRY(expect_punct(input, ';'));
    } else if (t && t->is_group(Delimiter::Brace)) {
        VARIC_TRY(parse_fields(input.advance(), true));
    } else {
        VARIC_TRY(expect_punct(input, ';'));
    }
    return ok_status();
}

// What follows an enum's or a union's generics: its where-clause and its
// braced body, an enum's variants or a union's fields (checked, not kept).
Status parse_braced_rest(Cursor& input, DeriveInput& item) {
    // The clause has to be read first, as it stands between the generics and the body.
    item.generics.where_clause = parse_where_clause(input);
    const TokenTree* t = input.peek();
    if (!t || !t->is_group(Delimiter::Brace)) return input.error("expected curly braces");
    // The group is stored in the item and parsed from there, so it remains available for errors
    // about the whole list.
    item.body = input.advance();
    if (item.kind == DeriveInput::Kind::Enum) {
        VARIC_TRY_ASSIGN(item.variants, parse_variants(*item.body));
    } else {
        VARIC_TRY(parse_fields(*item.body, true));
    }
    return ok_status();
}

}  // namespace

Result<DeriveInput> parse_derive_input(Tokens tokens) {
    // No delimiter encloses the whole item, so an error at the end of the input is placed at the
    // call site.
    Cursor input(tokens, Span::call_site());
    DeriveInput item;
    VARIC_TRY_ASSIGN(item.attrs, parse_outer_attributes(input));
    VARIC_TRY_ASSIGN(item.vis, parse_visibility(input));
    VARIC_TRY_ASSIGN(item.kind, parse_item_kind(input));
    VARIC_TRY_ASSIGN(item.ident, parse_ident(input));
    VARIC_TRY_ASSIGN(item.generics, parse_generic_params(input));
    // The kind and the generics must be set by now: the kind selects the branch, and both branches
    // store the where-clause in `item.generics`, which a later assignment of the parsed parameters
    // would overwrite.
    if (item.kind == DeriveInput::Kind::Struct) {
        VARIC_TRY(parse_struct_rest(input, item.generics));
    } else {
        VARIC_TRY(parse_braced_rest(input, item));
    }
    // The item must use up all the tokens; the first one left over is reported.
    if (!input.at_end()) return input.error("unexpected token");
    return item;
}

}  // namespace varic
