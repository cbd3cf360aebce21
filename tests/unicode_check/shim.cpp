// C entry points over varic::unicode for the Rust cross-check.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "unicode.h"

namespace unicode = varic::unicode;

namespace {

// Returns the full length even when nothing was copied, so the caller detects a short buffer by
// comparing the result with `capacity`. The copy is all or nothing, without a terminator: a 3-byte
// result fills a capacity of 3, but with 2 leaves `out` untouched and still returns 3.
std::size_t copy_out(const std::string& text, char* out, std::size_t capacity) {
    if (text.size() <= capacity) std::memcpy(out, text.data(), text.size());
    return text.size();
}

// The loop does not check a bound, so a mapping must hold at most three code points. Slots past
// the returned count keep their old values: the upper-case mapping of U+00DF writes 0x53 twice and
// returns 2.
std::size_t copy_mapping(const unicode::CaseMapping& mapping, std::uint32_t out[3]) {
    std::size_t n = 0;
    for (char32_t c : mapping) out[n++] = c;
    return n;
}

}  // namespace

extern "C" {

void unicode_check_version(std::uint32_t out[3]) {
    const unicode::UnicodeVersion version = unicode::table_version();
    out[0] = version.major;
    out[1] = version.minor;
    out[2] = version.update;
}

int unicode_check_is_assigned(std::uint32_t c) { return unicode::is_assigned(c); }

// Bits: 1 alphabetic, 2 numeric, 4 lowercase, 8 uppercase, 16 white space.
std::uint32_t unicode_check_properties(std::uint32_t c) {
    // Each property has its own bit, so they add up: `a` gives 1 + 4 = 5.
    return (unicode::is_alphabetic(c) ? 1u : 0u) | (unicode::is_numeric(c) ? 2u : 0u) |
           (unicode::is_lowercase(c) ? 4u : 0u) | (unicode::is_uppercase(c) ? 8u : 0u) |
           (unicode::is_white_space(c) ? 16u : 0u);
}

std::size_t unicode_check_lower_mapping(std::uint32_t c, std::uint32_t out[3]) {
    return copy_mapping(unicode::lower_mapping(c), out);
}

std::size_t unicode_check_upper_mapping(std::uint32_t c, std::uint32_t out[3]) {
    return copy_mapping(unicode::upper_mapping(c), out);
}

// Whole-string conversions: the result's length; the bytes are written to
// `out` only if they fit in `capacity`.
std::size_t unicode_check_to_lower(const char* text, std::size_t length, char* out, std::size_t capacity) {
    // The converted temporary lives until the full expression ends, after `copy_out` has read it.
    return copy_out(unicode::to_lower(std::string_view(text, length)), out, capacity);
}

std::size_t unicode_check_to_upper(const char* text, std::size_t length, char* out, std::size_t capacity) {
    return copy_out(unicode::to_upper(std::string_view(text, length)), out, capacity);
}

}  // extern "C"
