// The enums the benchmarks expand, as the token trees the bridge would hand
// over. bench/rustc/run writes the same enums as Rust source.
#ifndef VARIC_BENCH_ENUM_SOURCE_H
#define VARIC_BENCH_ENUM_SOURCE_H

#include <cstddef>
#include <string>
#include <string_view>

#include "syntax/token.h"

namespace varic::bench {

enum class Shape {
    // `Variant0, Variant1, ...` and nothing else.
    Unit,
    // A cycle of four variants: a unit variant with serializations and a
    // doc comment, a tuple variant with props, a message and a doc comment,
    // a struct variant whose `to_string` interpolates its fields, and a
    // one-field tuple variant interpolating it; under `serialize_all`.
    Mixed,
};

std::string_view shape_name(Shape shape);

// The source of variant `i`, its trailing comma included.
std::string variant_source(Shape shape, std::size_t i);

// `pub enum Big { ... }` with `variants` variants. Each variant is lexed on
// its own: the lexer bounds the size of one text, not of a token tree.
TokenStream enum_tokens(Shape shape, std::size_t variants);

}  // namespace varic::bench

#endif
