// fuzz_seed_records <text-dir> <records-dir>: writes each enum text of
// <text-dir> that lexes as the input records the bridge would send for it,
// under the same file name, for the ABI target's seed corpus.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/tokens.h"
#include "syntax/lexer.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <text-dir> <records-dir>\n", argv[0]);
        return 2;
    }
    fs::create_directories(argv[2]);
    int written = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[1])) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto lexed = varic::lex(text);
        const auto* tokens = lexed ? &*lexed : nullptr;
        if (!tokens) continue;
        const auto records = varic::fuzz::input_records(varic::fuzz::with_fresh_spans(*tokens));
        std::ofstream out(fs::path(argv[2]) / entry.path().filename(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(records.data()), static_cast<std::streamsize>(records.size()));
        ++written;
    }
    std::printf("%d seed buffers in %s\n", written, argv[2]);
    return 0;
}
