/*
 * Renders token trees as text by recursive descent, with all levels appending to one string.
 * Blanks go between neighbouring tokens unless the earlier one is joint, so `a::b` comes out as `a
 * :: b`.
 */
#include "printer.h"

namespace varic {
namespace {

void print(std::string& out, Tokens tokens) {
    bool joined = true;  // nothing before the first token
    for (const TokenTree& token : tokens) {
        if (!joined) out.push_back(' ');
        joined = false;
        switch (token.kind()) {
        case TokenTree::Kind::Ident:
        case TokenTree::Kind::Literal:
            out += token.text();
            break;
        case TokenTree::Kind::Punct:
            out += token.text();
            joined = token.spacing() == Spacing::Joint;
            break;
        case TokenTree::Kind::Group: {
            // Both tables are indexed by the numeric value of Delimiter, so their order must
            // follow that enum.
            static const char* const open[] = {"(", "{", "[", ""};
            static const char* const close[] = {")", "}", "]", ""};
            const auto d = static_cast<int>(token.delimiter());
            out += open[d];
            if (!token.stream().empty()) {
                // Filled braces get inner blanks, as in `{ a }`; `(a)` and an empty `{}` do not.
                if (token.delimiter() == Delimiter::Brace) out.push_back(' ');
                print(out, token.stream());
                if (token.delimiter() == Delimiter::Brace) out.push_back(' ');
            }
            out += close[d];
            break;
        }
        }
    }
}

}  // namespace

std::string to_string(Tokens tokens) {
    std::string out;
    print(out, tokens);
    return out;
}

}  // namespace varic
