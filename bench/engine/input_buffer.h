// Token trees as the bridge hands them to the engine: the input records of
// abi.h, in pre-order, every token (and a group's whole, open and close
// span) with a fresh span id from 2 up.
#ifndef VARIC_BENCH_INPUT_BUFFER_H
#define VARIC_BENCH_INPUT_BUFFER_H

#include <cstdint>
#include <string>
#include <vector>

#include "syntax/token.h"

namespace varic::bench {

std::vector<std::uint8_t> input_buffer(Tokens tokens);

// What an output buffer holds, read from its records.
struct OutputSummary {
    std::size_t tokens = 0;
    // It carries a `compile_error!`: the derive refused the input, for the
    // reason in `message`.
    bool refused = false;
    std::string message;
};
OutputSummary summarize_output(const std::uint8_t* data, std::size_t size);

}  // namespace varic::bench

#endif
