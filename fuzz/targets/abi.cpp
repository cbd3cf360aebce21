// Arbitrary bytes as the input buffer of `varic_expand`, for every derive.
// A buffer that is not well-formed token records must be refused with a
// message; a well-formed one must be answered with output records the bridge
// can rebuild (a compile error when it crosses a limit), never a failure.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "../support/check.h"
#include "../support/records.h"
#include "../support/reply.h"
#include "abi.h"
#include "lib.h"
#include "syntax/printer.h"

namespace {

using namespace varic;

std::string hex(std::span<const std::uint8_t> bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes.first(std::min<std::size_t>(bytes.size(), 256))) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const fuzz::ReadRecords input = fuzz::read_records(bytes, fuzz::RecordFormat::Input);
    fuzz::InputFacts facts = fuzz::InputFacts::of(input.tokens);
    // Past a limit the tokens are not kept, but the error may be at any of them.
    facts.spans.insert(input.spans.begin(), input.spans.end());
    for (std::uint32_t derive = 0; derive < kDeriveCount; ++derive) {
        const std::string name(derive_entry(derive).name);
        const fuzz::Reply reply(name, data, size);
        if (!input.error.empty()) {
            if (reply.status() != VARIC_FAILED || !reply.text().starts_with("malformed token buffer"))
                fuzz::fault(name + ": a malformed buffer (" + input.error + ") was not refused", hex(bytes));
            // One refusal is like the next: the derive is not looked at.
            break;
        }
        if (reply.status() != VARIC_OK) fuzz::fault(name + ": failed on well-formed records", reply.text());
        const fuzz::ReadRecords output = fuzz::read_records(reply.bytes(), fuzz::RecordFormat::Output);
        if (!output.error.empty()) fuzz::fault(name + ": malformed output records: " + output.error, hex(bytes));
        if (input.over_limit && !fuzz::is_single_compile_error(output.tokens))
            fuzz::fault(name + ": input past a limit not answered with one compile error", to_string(output.tokens));
        if (std::string problem = fuzz::check_output(output.tokens, facts); !problem.empty())
            fuzz::fault(name + ": " + problem, to_string(output.tokens));
    }
    for (std::string_view unknown : {"", "enumstring", "EnumStringX"}) {
        const fuzz::Reply reply(unknown, data, size);
        if (reply.status() != VARIC_FAILED || reply.text().empty())
            fuzz::fault("an unknown derive was not refused", std::string(unknown));
    }
    return 0;
}
