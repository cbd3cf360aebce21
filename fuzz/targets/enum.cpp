// Real enums, mutated: the input is an enum's source text, a NUL byte, and
// the bytes that drive the mutations (attributes of every grammar, generics,
// variant shapes, fields, discriminants, hostile strings). Without a NUL,
// or when the text is not an enum, the mutations start from an empty enum.
// The result goes through the whole C ABI, as the bridge sends it, for all
// eighteen derives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "../support/check.h"
#include "../support/enum_model.h"
#include "../support/grammar.h"
#include "../support/records.h"
#include "../support/reply.h"
#include "../support/tokens.h"
#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/printer.h"
#include "syntax/unicode.h"

namespace {

using namespace varic;

// With VARIC_FUZZ_STATS set, how often each derive generated code rather
// than a compile error: the mutations are meant to reach the generators.
struct Stats {
    std::size_t generated[kDeriveCount] = {};
    std::size_t refused[kDeriveCount] = {};
    static void print();
} stats;

void Stats::print() {
    for (std::size_t d = 0; d < kDeriveCount; ++d)
        std::fprintf(stderr, "%-18s generated %8zu  compile error %8zu\n", std::string(derive_entry(d).name).c_str(),
                     stats.generated[d], stats.refused[d]);
}

std::string valid_utf8(std::string_view bytes) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size();) {
        const unicode::DecodedChar c = unicode::decode_at(bytes, at);
        unicode::append_utf8(out, c.code_point);
        at += c.length;
    }
    return out;
}

bool starts_with_compile_error(Tokens output) {
    return output.size() >= 6 && output[2].is_ident("core") && output[5].is_ident("compile_error");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::getenv("VARIC_FUZZ_STATS")) std::atexit(Stats::print);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t text_size = nul ? static_cast<std::size_t>(nul - data) : size;
    // rustc hands over UTF-8 only: anything else becomes U+FFFD.
    const std::string text = valid_utf8({reinterpret_cast<const char*>(data), text_size});
    fuzz::EnumModel model = fuzz::EnumModel::from_source(text).value_or(fuzz::EnumModel{});
    if (nul) {
        FuzzedDataProvider bytes(nul + 1, size - text_size - 1);
        fuzz::mutate(model, bytes);
    }
    const std::string source = model.render();
    auto lexed = lex(source);
    const auto* lexed_tokens = lexed ? &*lexed : nullptr;
    if (!lexed_tokens) return 0;
    const TokenStream tokens = fuzz::with_fresh_spans(*lexed_tokens);
    const std::vector<std::uint8_t> records = fuzz::input_records(tokens);
    const fuzz::InputFacts facts = fuzz::InputFacts::of(tokens);
    for (std::uint32_t derive = 0; derive < kDeriveCount; ++derive) {
        const std::string name(derive_entry(derive).name);
        const fuzz::Reply reply(name, records.data(), records.size());
        if (reply.status() != VARIC_OK) fuzz::fault(name + ": failed: " + std::string(reply.text()), source);
        const fuzz::ReadRecords output = fuzz::read_records(reply.bytes(), fuzz::RecordFormat::Output);
        if (!output.error.empty()) fuzz::fault(name + ": malformed output records: " + output.error, source);
        if (std::string problem = fuzz::check_output(output.tokens, facts); !problem.empty())
            fuzz::fault(name + ": " + problem, source + "\n---- output:\n" + to_string(output.tokens));
        ++(starts_with_compile_error(output.tokens) ? stats.refused : stats.generated)[derive];
    }
    return 0;
}
