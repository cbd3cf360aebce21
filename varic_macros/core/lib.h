// The derive table and the steps every derive runs.
#ifndef VARIC_LIB_H
#define VARIC_LIB_H

#include <cstddef>
#include <optional>
#include <string_view>

#include "syntax/derive_input.h"
#include "syntax/result.h"
#include "syntax/token.h"

namespace varic {

using Generator = Result<TokenStream> (*)(const DeriveInput&);

struct DeriveEntry {
    std::string_view name;
    Generator generate;
};

// The eighteen derives, one row each.
inline constexpr std::size_t kDeriveCount = 18;
const DeriveEntry& derive_entry(std::size_t index);
// The row of the derive declared as `name` (such as "EnumString").
std::optional<std::size_t> find_derive(std::string_view name);

// Parses the item, runs the derive's generator, renders an error as
// compile-error tokens and hands the output to the debug print. A parse
// failure is answered with the parser's error alone. `item_name`, when
// given, receives the span of the item's name (the call site when the item
// does not parse): where an error about the output as a whole points.
TokenStream expand(std::size_t derive, Tokens input, Span* item_name = nullptr);

// Writes the output and a newline to standard output, in one write, when
// VARIC_DEBUG is "1" or the item's name.
void debug_print_generated(const DeriveInput& input, Tokens output);

}  // namespace varic

#endif
