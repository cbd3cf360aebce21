/*
 * Turns template text into tokens in two stages. Construction lexes the source and compiles it to
 * a tree of nodes in which each distinct `#name` has a slot number. Expansion fills an array of
 * slots from the bindings, then walks the tree, copying fixed tokens and splicing bound ones. Slot
 * numbers index both `names_` and the slot array, so the two must keep the same order.
 */
#include "quote.h"

#include "fault.h"
#include "lexer.h"

namespace varic {

Template::Template(std::string_view source) {
    const Result<TokenStream> lexed = lex(source);
    if (!lexed) throw Fault("template does not lex: " + lexed.error().messages()[0].text + ": " + std::string(source));
    nodes_ = compile(*lexed, names_);
}

std::vector<Template::Node> Template::compile(Tokens tokens, std::vector<std::string>& names) {
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TokenTree& t = tokens[i];
        // `#a + #b * #a` gets slots 0, 1 and 0, with `names` {a, b}. A `#` before anything but an
        // identifier, such as the group in `#[...]`, stays a fixed token.
        if (t.is_punct('#') && i + 1 < tokens.size() && tokens[i + 1].is_ident()) {
            const std::string& name = tokens[i + 1].text();
            int slot = -1;
            for (std::size_t k = 0; k < names.size(); ++k)
                if (names[k] == name) slot = static_cast<int>(k);
            if (slot < 0) {
                slot = static_cast<int>(names.size());
                names.push_back(name);
            }
            nodes.push_back({t, slot, false, {}});
            ++i;
            continue;
        }
        if (t.is_group()) {
            const std::size_t before = names.size();
            // Nested groups add to the same `names`, so a placeholder has one slot at every depth.
            std::vector<Node> children = compile(t.stream(), names);
            bool has_slots = names.size() != before;
            for (const Node& child : children) has_slots = has_slots || child.slot >= 0 || child.is_group;
            // A group without placeholders stays one fixed token: each expansion then copies a
            // handle to its shared contents instead of rebuilding it.
            if (has_slots) {
                std::size_t fixed = 0;
                for (const Node& child : children) fixed += child.slot < 0 ? 1 : 0;
                nodes.push_back({t, -1, true, std::move(children), fixed});
                continue;
            }
        }
        nodes.push_back({t, -1, false, {}});
    }
    return nodes;
}

void Template::expand_nodes(TokenStream& out, const std::vector<Node>& nodes, const Tokens* slots) {
    for (const Node& node : nodes) {
        if (node.slot >= 0) {
            extend(out, slots[node.slot]);
        } else if (node.is_group) {
            // The group's size is known before it is filled: one allocation.
            std::size_t size = node.fixed;
            // A nested group counts as one token in `fixed`: `(#a, [#b])` has 2, and with three
            // tokens bound to `a` it reserves 5.
            for (const Node& child : node.children)
                if (child.slot >= 0) size += slots[child.slot].size();
            TokenStream inner;
            inner.reserve(size);
            expand_nodes(inner, node.children, slots);
            out.push_back(TokenTree::group(node.token.delimiter(), std::move(inner)));
        } else {
            out.push_back(node.token);
        }
    }
}

void Template::expand_into(TokenStream& out, std::initializer_list<Binding> bindings) const {
    // Templates have a handful of placeholders; their bindings stay on the
    // stack, as this runs once per variant and more.
    constexpr std::size_t kOnStack = 16;
    Tokens on_stack[kOnStack];
    unsigned char bound_on_stack[kOnStack] = {};
    std::vector<Tokens> on_heap;
    std::vector<unsigned char> bound_on_heap;
    Tokens* slots = on_stack;
    unsigned char* bound = bound_on_stack;
    if (names_.size() > kOnStack) {
        on_heap.resize(names_.size());
        bound_on_heap.assign(names_.size(), 0);
        slots = on_heap.data();
        bound = bound_on_heap.data();
    }
    for (const Binding& b : bindings) {
        for (std::size_t k = 0; k < names_.size(); ++k) {
            if (names_[k] == b.name) {
                // A binding the template has no placeholder for is ignored, and of two with the
                // same name the later wins. `bound` is separate because an empty token list is a
                // valid binding.
                slots[k] = b.tokens;
                bound[k] = 1;
            }
        }
    }
    // Checked before anything is written, so `out` is unchanged when this throws.
    for (std::size_t k = 0; k < names_.size(); ++k)
        if (!bound[k]) throw Fault("template placeholder #" + names_[k] + " is not bound");
    expand_nodes(out, nodes_, slots);
}

TokenStream Template::expand(std::initializer_list<Binding> bindings) const {
    TokenStream out;
    expand_into(out, bindings);
    return out;
}

TokenStream quote(std::string_view source, std::initializer_list<Binding> bindings) {
    return Template(source).expand(bindings);
}

}  // namespace varic
