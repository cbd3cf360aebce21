/*
 * Turns generated source text into the token tree of one large enum. The header text and each
 * variant are lexed separately, the variants' tokens are gathered in order, and the result goes
 * into one brace group behind the header. Text that does not lex ends the process, so a returned
 * stream is complete.
 */
#include "enum_source.h"

#include <cstdio>
#include <cstdlib>

#include "syntax/lexer.h"

namespace varic::bench {
namespace {

TokenStream lexed(const std::string& source) {
    Result<TokenStream> tokens = lex(source);
    if (!tokens) {
        std::fprintf(stderr, "engine_bench: `%s` does not lex: %s\n", source.c_str(),
                     tokens.error().messages()[0].text.c_str());
        std::exit(1);
    }
    return std::move(tokens).value();
}

}  // namespace

std::string_view shape_name(Shape shape) { return shape == Shape::Unit ? "unit" : "mixed"; }

std::string variant_source(Shape shape, std::size_t i) {
    const std::string n = std::to_string(i);
    const std::string name = "Variant" + n;
    if (shape == Shape::Unit) return name + ",";
    // The remainder cycles through four forms: i = 6 gives 6 % 4 = 2, the struct variant `Variant6
    // { a: u8, b: bool },`.
    switch (i % 4) {
    case 0:
        return "/// The unit variant number " + n + ".\n#[varic(serialize = \"v" + n + "\", serialize = \"unit-" + n +
               "\", to_string = \"unit " + n + "\")] " + name + ",";
    case 1:
        return "/// A tuple variant.\n#[varic(props(key = \"value " + n + "\", index = \"" + n +
               "\"), message = \"tuple " + n + "\")] " + name + "(u32, String),";
    case 2:
        return "#[varic(to_string = \"struct " + n + " {a} {b}\", detailed_message = \"the struct " + n + "\")] " +
               name + " { a: u8, b: bool },";
    default:
        return "#[varic(to_string = \"tuple " + n + " {0}\")] " + name + "(i64),";
    }
}

TokenStream enum_tokens(Shape shape, std::size_t variants) {
    TokenStream out =
        lexed(shape == Shape::Mixed ? "#[varic(serialize_all = \"kebab-case\")] pub enum Big" : "pub enum Big");
    TokenStream body;
    for (std::size_t i = 0; i < variants; ++i) extend(body, lexed(variant_source(shape, i)));
    // The brace group is one token tree, so the variants add a single element to `out` however
    // many there are.
    out.push_back(TokenTree::group(Delimiter::Brace, std::move(body)));
    return out;
}

}  // namespace varic::bench
