// An independent reader of the token records of abi.h, for checking the
// engine against: which input buffers it must accept, and whether its output
// is what the bridge can rebuild.
#ifndef VARIC_FUZZ_RECORDS_H
#define VARIC_FUZZ_RECORDS_H

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>

#include "syntax/token.h"

namespace varic::fuzz {

enum class RecordFormat { Input, Output };

struct ReadRecords {
    // The tokens; empty once the records cross a limit of limits.h (deeper
    // than kMaxNesting, more than kMaxTokens), where reading goes on only to
    // check that the records are well-formed.
    TokenStream tokens;
    bool over_limit = false;
    // Every span id the records name, also past a limit.
    std::unordered_set<std::uint32_t> spans;
    // Why the records are not well-formed; empty when they are.
    std::string error;
};

ReadRecords read_records(std::span<const std::uint8_t> bytes, RecordFormat format);

}  // namespace varic::fuzz

#endif
