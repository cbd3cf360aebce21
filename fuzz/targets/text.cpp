// Arbitrary text through the lexer, the derive-input parser and all eighteen
// derives. Every output must be tokens the bridge can rebuild; every string
// the engine escapes must read back as itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/check.h"
#include "../support/tokens.h"
#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/literal.h"
#include "syntax/printer.h"
#include "syntax/unicode.h"

namespace {

using namespace varic;

void check_escape_round_trip(std::string_view text) {
    if (!unicode::is_valid_utf8(text)) return;
    const std::string literal = escape_string(text);
    const std::optional<std::string> value = string_value(literal);
    if (!value || *value != text) fuzz::fault("escape_string does not read back", literal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_escape_round_trip(text);
    auto lexed = lex(text);
    const auto* tokens = lexed ? &*lexed : nullptr;
    if (!tokens) return 0;
    const TokenStream input = fuzz::with_fresh_spans(*tokens);
    const fuzz::InputFacts facts = fuzz::InputFacts::of(input);
    for (std::size_t derive = 0; derive < kDeriveCount; ++derive) {
        const TokenStream output = expand(derive, input);
        if (std::string problem = fuzz::check_output(output, facts); !problem.empty())
            fuzz::fault(std::string(derive_entry(derive).name) + ": " + problem, to_string(output));
    }
    return 0;
}
