/*
 * Converts between UTF-8 and code points, and answers character properties and case mappings from
 * generated tables. Malformed text does not stop decoding: each bad sequence becomes
 * `replacement_character`, and a caller that must reject it checks `valid` or `is_valid_utf8`.
 * Property lookups add up run lengths from the nearest checkpoint; case lookups try the
 * multi-character expansions first, then the ranges. Converting a whole string decodes it, maps
 * each character and encodes the result, and lowercasing capital sigma also looks at the
 * characters around it.
 */
#include "unicode.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

namespace varic::unicode {
namespace {

constexpr char32_t max_code_point = 0x10FFFF;

bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// ---- Table records (the generated data follows their layout) ----

// Where the run that starts at `first` begins in the run bytes.
struct Checkpoint {
    char32_t first;
    std::uint16_t offset;
};

// A set of code points as alternating absent/present runs from U+0000, one
// byte per run length, 0 escaping a length in the next three bytes
// (big-endian). Checkpoints sit at the start of absent runs.
struct PropertyTable {
    std::span<const std::uint8_t> runs;
    std::span<const Checkpoint> checkpoints;

    // With runs 65, 26 from U+0000, 'B' (66) lies past the first run, so `position` becomes 65 and
    // `present` true; 66 - 65 = 1 is below 26, so the answer is true. A code point past the last
    // run is absent.
    bool contains(char32_t c) const {
        if (c > max_code_point) return false;
        // The search needs checkpoints sorted by `first`. It leads to the last one at or before
        // `c`, so `c - position` below cannot wrap around.
        auto after = std::upper_bound(checkpoints.begin(), checkpoints.end(), c,
                                      [](char32_t value, const Checkpoint& cp) { return value < cp.first; });
        // The first checkpoint is at U+0000, so `after` is never the first.
        const Checkpoint& from = *std::prev(after);
        char32_t position = from.first;
        bool present = false;
        for (std::size_t i = from.offset; i < runs.size(); present = !present) {
            char32_t length = runs[i++];
            // The bytes 0, 1, 0, 0 give a run of 65536, too long for a single byte.
            if (length == 0 && i + 3 <= runs.size()) {
                length = (char32_t{runs[i]} << 16) | (char32_t{runs[i + 1]} << 8) | char32_t{runs[i + 2]};
                i += 3;
            }
            if (c - position < length) return present;
            position += length;
        }
        return false;
    }
};

// Every `stride`-th code point from `first` to `last` maps to itself plus
// `delta`.
struct CaseRange {
    char32_t first;
    char32_t last;
    std::uint8_t stride;
    std::int32_t delta;
};

// A mapping to two or three code points (a third of 0 is absent).
struct CaseExpansion {
    char32_t code_point;
    std::array<char32_t, 3> mapping;
};

#include "unicode_tables.inc"

// Both tables must be sorted for the binary searches. An expansion takes precedence over a range,
// and a character found in neither maps to itself.
CaseMapping map_case(char32_t c, std::span<const CaseExpansion> expansions, std::span<const CaseRange> ranges) {
    CaseMapping result;
    auto expansion = std::lower_bound(expansions.begin(), expansions.end(), c,
                                      [](const CaseExpansion& e, char32_t value) { return e.code_point < value; });
    if (expansion != expansions.end() && expansion->code_point == c) {
        // A mapping of {0x53, 0x53, 0} gives two code points and `size` 2.
        for (char32_t part : expansion->mapping)
            if (part != 0) result.code_points[result.size++] = part;
        return result;
    }
    result.size = 1;
    result.code_points[0] = c;
    auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                  [](char32_t value, const CaseRange& r) { return value < r.first; });
    // Only the last range that starts at or before `c` is consulted, so a range that overlapped or
    // interleaved with a later one would be partly hidden.
    if (after == ranges.begin()) return result;
    const CaseRange& range = *std::prev(after);
    // For a range from 0x100 with stride 2 and delta 1, 0x100 becomes 0x101, while 0x101 is off
    // the stride and stays. The sum is signed because `delta` can be negative.
    if (c <= range.last && (c - range.first) % range.stride == 0)
        result.code_points[0] = static_cast<char32_t>(static_cast<std::int64_t>(c) + range.delta);
    return result;
}

void append_mapping(std::string& out, const CaseMapping& mapping) {
    for (char32_t part : mapping) append_utf8(out, part);
}

// Whether, skipping case-ignorable characters, the first other character of
// [it, end) is cased.
template <typename Iterator>
bool case_ignorable_then_cased(Iterator it, Iterator end) {
    it = std::find_if_not(it, end, is_case_ignorable);
    return it != end && is_cased(*it);
}

}  // namespace

UnicodeVersion table_version() { return {ucd_version[0], ucd_version[1], ucd_version[2]}; }

// ---- UTF-8 ----

DecodedChar decode_at(std::string_view text, std::size_t at) {
    // The one case with length 0. Loops that advance by `length` must stop at the end of the text
    // themselves.
    if (at >= text.size()) return {replacement_character, 0, false};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(at);
    if (b0 < 0x80) return {b0, 1, true};

    // Length and the range of the second byte, which excludes overlong
    // forms, surrogates and values above U+10FFFF.
    std::size_t length = 0;
    unsigned char second_min = 0x80;
    unsigned char second_max = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) second_min = 0xA0;
        if (b0 == 0xED) second_max = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) second_min = 0x90;
        if (b0 == 0xF4) second_max = 0x8F;
    } else {
        // Continuation bytes, 0xC0, 0xC1 and everything above 0xF4 cannot start a character. One
        // byte is consumed, so decoding still moves on.
        return {replacement_character, 1, false};
    }

    // The shift leaves the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. E2 82 AC
    // starts as 0x2, becomes 0x82, then 0x20AC.
    char32_t code_point = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char min = k == 1 ? second_min : 0x80;
        const unsigned char max = k == 1 ? second_max : 0xBF;
        // `k` counts the bytes accepted so far, and the offending byte is left for the next call:
        // E2 82 41 yields one replacement of length 2, then 'A'.
        if (at + k >= text.size() || byte(at + k) < min || byte(at + k) > max) return {replacement_character, k, false};
        code_point = (code_point << 6) | (byte(at + k) & 0x3F);
    }
    return {code_point, length, true};
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Token text is nearly all ASCII: one comparison a byte.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const DecodedChar c = decode_at(text, at);
        if (!c.valid) return false;
        at += c.length;
    }
    return true;
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    // Each code point consumes at least one byte, so this is enough even for malformed text.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const DecodedChar decoded = decode_at(text, at);
        out.push_back(decoded.code_point);
        at += decoded.length;
    }
    return out;
}

void append_utf8(std::string& out, char32_t code_point) {
    // Surrogates and values above U+10FFFF have no UTF-8 form; replacing them keeps the output
    // valid.
    if (code_point > max_code_point || is_surrogate(code_point)) code_point = replacement_character;
    const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (code_point < 0x80) {
        put(code_point);
    } else if (code_point < 0x800) {
        put(0xC0 | (code_point >> 6));
        put(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        put(0xE0 | (code_point >> 12));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    } else {
        put(0xF0 | (code_point >> 18));
        put(0x80 | ((code_point >> 12) & 0x3F));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    }
}

std::string encode(std::u32string_view code_points) {
    std::string out;
    out.reserve(code_points.size());
    for (char32_t c : code_points) append_utf8(out, c);
    return out;
}

// ---- Properties ----

bool is_alphabetic(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return alphabetic_table.contains(c);
}

bool is_numeric(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    return numeric_table.contains(c);
}

bool is_lowercase(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    return lowercase_table.contains(c);
}

bool is_uppercase(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return uppercase_table.contains(c);
}

bool is_white_space(char32_t c) { return white_space_table.contains(c); }
bool is_xid_start(char32_t c) { return xid_start_table.contains(c); }
bool is_xid_continue(char32_t c) { return xid_continue_table.contains(c); }
bool is_cased(char32_t c) { return cased_table.contains(c); }
bool is_case_ignorable(char32_t c) { return case_ignorable_table.contains(c); }
// Surrogates count as unassigned whatever the table says about them.
bool is_assigned(char32_t c) { return !is_surrogate(c) && assigned_table.contains(c); }

// ---- Case mappings ----

CaseMapping lower_mapping(char32_t c) {
    // ASCII letters are handled without a table search; the two cases lie 0x20 apart.
    if (c < 0x80) return {{c >= 'A' && c <= 'Z' ? c + 0x20 : c}, 1};
    return map_case(c, lower_expansions, lower_ranges);
}

CaseMapping upper_mapping(char32_t c) {
    if (c < 0x80) return {{c >= 'a' && c <= 'z' ? c - 0x20 : c}, 1};
    return map_case(c, upper_expansions, upper_ranges);
}

void append_lower(std::string& out, char32_t c) { append_mapping(out, lower_mapping(c)); }
void append_upper(std::string& out, char32_t c) { append_mapping(out, upper_mapping(c)); }

std::string to_lower(std::string_view text) {
    const std::u32string chars = decode(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // Capital sigma is the one character whose lowercase depends on its position in the word.
        if (c != U'\u03A3') {
            append_lower(out, c);
            continue;
        }
        // The context is the original text, not what has been written so far.
        const bool word_final =
            case_ignorable_then_cased(chars.rbegin() + static_cast<std::ptrdiff_t>(chars.size() - i), chars.rend()) &&
            !case_ignorable_then_cased(chars.begin() + static_cast<std::ptrdiff_t>(i + 1), chars.end());
        // The backward search starts at the character before `i`, the forward one at the character
        // after. The sigma ending "ΟΔΟΣ" has a cased letter before it and none after, so it
        // becomes U+03C2; a lone "Σ" has none before it and becomes U+03C3.
        append_utf8(out, word_final ? U'\u03C2' : U'\u03C3');
    }
    return out;
}

std::string to_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // No context is needed here, but one character may append several, so the result can outgrow
    // the reserved size.
    for (char32_t c : decode(text)) append_upper(out, c);
    return out;
}

}  // namespace varic::unicode
