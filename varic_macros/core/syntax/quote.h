// The template builder: generated code written as Rust text with `#name`
// placeholders, lexed once and expanded with token streams.
//
//     const Template arm("#name::#ident #params => #output");
//     arm.expand_into(arms, {{"name", name}, {"ident", ident}, ...});
//
// `#[` is an attribute in the generated code, not a placeholder. Tokens the
// template writes carry the call-site span; spliced tokens keep their own.
#ifndef VARIC_SYNTAX_QUOTE_H
#define VARIC_SYNTAX_QUOTE_H

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "token.h"

namespace varic {

struct Binding {
    Binding(std::string_view name, Tokens tokens) : name(name), tokens(tokens) {}
    Binding(std::string_view name, const TokenStream& tokens) : name(name), tokens(tokens) {}
    Binding(std::string_view name, const TokenTree& token) : name(name), tokens(&token, 1) {}
    std::string_view name;
    Tokens tokens;
};

class Template {
public:
    // A template that does not lex, or an expansion that leaves one of its
    // placeholders unbound, is a fault of the engine: it throws Fault
    // (fault.h), which the entry reports as a failed expansion.
    explicit Template(std::string_view source);

    void expand_into(TokenStream& out, std::initializer_list<Binding> bindings) const;
    TokenStream expand(std::initializer_list<Binding> bindings) const;

private:
    struct Node {
        TokenTree token;        // a fixed token, or a group without placeholders
        int slot = -1;          // >= 0: a placeholder
        bool is_group = false;  // a group holding placeholders: `children`
        std::vector<Node> children;
        std::size_t fixed = 0;  // of the children, those that are not placeholders
    };

    static std::vector<Node> compile(Tokens tokens, std::vector<std::string>& names);
    static void expand_nodes(TokenStream& out, const std::vector<Node>& nodes, const Tokens* slots);

    std::vector<std::string> names_;
    std::vector<Node> nodes_;
};

// The separator of a comma-separated repetition: a comma unless `out` is
// still empty.
inline void separate(TokenStream& out) {
    if (!out.empty()) out.push_back(TokenTree::punct(','));
}

// Lexes and expands a template used once.
TokenStream quote(std::string_view source, std::initializer_list<Binding> bindings = {});

}  // namespace varic

#endif
