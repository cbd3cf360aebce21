// The characters a Rust punctuation token can be made of: one list for the
// lexer, the input decoder and the bridge (punct_chars.inc).
#ifndef VARIC_SYNTAX_PUNCTUATION_H
#define VARIC_SYNTAX_PUNCTUATION_H

#include <string_view>

namespace varic {

inline constexpr std::string_view kPunctChars =
#include "punct_chars.inc"
    ;

// kPunctChars as a table: the lexer asks once per character.
struct PunctTable {
    bool member[256] = {};
    constexpr PunctTable() {
        for (const char c : kPunctChars) member[static_cast<unsigned char>(c)] = true;
    }
};
inline constexpr PunctTable kPunctTable{};

inline bool is_punct_char(char c) { return kPunctTable.member[static_cast<unsigned char>(c)]; }

}  // namespace varic

#endif
