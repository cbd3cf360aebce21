// What every derive output must be, whatever the input: tokens the bridge
// can rebuild without panicking, at spans the input gave, with the user's
// text only inside well-formed literals.
#ifndef VARIC_FUZZ_CHECK_H
#define VARIC_FUZZ_CHECK_H

#include <string>
#include <string_view>
#include <unordered_set>

#include "syntax/token.h"

namespace varic::fuzz {

struct InputFacts {
    std::unordered_set<std::uint32_t> spans;
    std::unordered_set<std::uint32_t> literals;
    // Every identifier is one that `proc_macro::Ident::new` accepts and every
    // literal one that rustc's lexer reads as one literal: an input that
    // rustc can hand over. The checks on identifier and literal texts apply
    // only to such inputs (garbage in a crafted buffer may be copied out).
    bool from_rustc = true;

    static InputFacts of(Tokens input);
};

// `text` is what `proc_macro::Ident::new` (or `new_raw`, after `r#`) accepts.
bool is_proc_macro_ident(std::string_view text);

// The first thing wrong with `output`; empty when nothing is.
std::string check_output(Tokens output, const InputFacts& facts);

// Whether `output` is exactly one `::core::compile_error! { "..." }`.
bool is_single_compile_error(Tokens output);

// Reports the fault with the input's text and stops the process, which the
// fuzzer records as a crash.
[[noreturn]] void fault(std::string_view what, std::string_view detail);

}  // namespace varic::fuzz

#endif
