/*
 * Checks UTF-8 decoding and encoding, character properties and case mapping against tables of
 * expected values. Single characters are decoded with decode_at and whole strings with decode, and
 * the encoders are checked in the other direction. Case mapping is tested on lone code points
 * first and then on strings, where neighbouring characters can change the result. The tests share
 * no state, and their checks do not stop at a failure, so one wrong row does not hide the next.
 * Being included first, the header under test has to compile without help from the others.
 */
#include "../syntax/unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varic::unicode {
namespace {

// Many rows sit on a border: 0x7F and 0x80, 0x7FF and 0x800, 0xD7FF and 0xE000 on either side of
// the surrogates, and 0x10FFFF as the last code point. The bytes EF BF BD spell U+FFFD itself and
// must count as valid, so a caller has to tell bad input by the flag and not by the code point.
TEST(Utf8, DecodesWellFormedCharactersAtTheirLength) {
    struct Case {
        std::string text;
        char32_t code_point;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {"A", U'A', 1},
        {"\x7F", 0x7F, 1},
        {"\xC2\x80", 0x80, 2},
        {"\xC3\x9F", U'\u00DF', 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xED\x9F\xBF", 0xD7FF, 3},
        {"\xEE\x80\x80", 0xE000, 3},
        {"\xEF\xBF\xBD", 0xFFFD, 3},
        {"\xF0\x90\x80\x80", 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    };
    for (const Case& c : cases) {
        // The cast makes the trace show a number, as char32_t is not printed as a character by the
        // standard streams.
        SCOPED_TRACE(static_cast<std::uint32_t>(c.code_point));
        // The extra letter checks that decoding stops at the end of the character and does not
        // take its length from the end of the text.
        const DecodedChar decoded = decode_at(c.text + "z", 0);
        EXPECT_EQ(decoded.code_point, c.code_point);
        EXPECT_EQ(decoded.length, c.length);
        EXPECT_TRUE(decoded.valid);
        // Encoding the code point again must give back the very bytes that were decoded.
        std::string encoded;
        append_utf8(encoded, c.code_point);
        EXPECT_EQ(encoded, c.text);
    }
}

// A replacement covers the longest run of bytes that could still begin a character. E2 82 may
// start a three-byte form, so both bytes go into one replacement. After ED the byte A0 is not
// allowed, so ED stands alone and the bytes after it are replaced separately.
TEST(Utf8, IllFormedSequencesBecomeOneReplacementPerMaximalPrefix) {
    struct Case {
        std::string text;
        std::size_t length;  // bytes the first replacement covers
    };
    const std::vector<Case> cases = {
        {"\x80", 1},      // continuation byte without a lead
        {"\xC0\x80", 1},  // overlong lead
        {"\xC1\xBF", 1},
        {"\xE0\x80\x80", 1},      // overlong three-byte form
        {"\xED\xA0\x80", 1},      // surrogate
        {"\xF0\x80\x80\x80", 1},  // overlong four-byte form
        {"\xF4\x90\x80\x80", 1},  // above U+10FFFF
        {"\xF5\x80\x80\x80", 1},
        {"\xFF", 1},
        {"\xC3", 1},  // truncated at the end
        {"\xE2\x82", 2},
        {"\xF0\x9F\x98", 3},
        {"\xE2\x82z", 2},         // interrupted by an ASCII byte
        {"\xF0\x9F\xC3\x9F", 2},  // interrupted by another lead
    };
    for (const Case& c : cases) {
        // Printed through gtest so that ill-formed bytes show up escaped in the trace.
        SCOPED_TRACE(testing::PrintToString(c.text));
        const DecodedChar decoded = decode_at(c.text, 0);
        EXPECT_EQ(decoded.code_point, replacement_character);
        EXPECT_EQ(decoded.length, c.length);
        EXPECT_FALSE(decoded.valid);
    }
    // The same result as Rust's `String::from_utf8_lossy`.
    EXPECT_EQ(decode("a\xF0\x9F\x98"
                     "b\xED\xA0\x80"
                     "c\xC0\x80"
                     "d\xF4\x90\x80\x80"
                     "e\xE0\x80"
                     "f\x80"),
              U"a\uFFFDb\uFFFD\uFFFD\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFD\uFFFDe\uFFFD\uFFFDf\uFFFD");
    // At the end of the text the length is 0, so a loop that advances by it must test its position
    // or it would stand still.
    EXPECT_EQ(decode_at("ab", 2).length, 0u);
}

TEST(Utf8, EncodesNonScalarValuesAsReplacement) {
    // The first and last surrogate, the first value past U+10FFFF and the largest value the type
    // can hold.
    for (char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        std::string out;
        append_utf8(out, c);
        EXPECT_EQ(out, "\xEF\xBF\xBD");
    }
    // One character of each encoded length, from one byte to four, ten bytes in total.
    EXPECT_EQ(encode(U"a\u00DF\u4E2D\U0001F600"), "a\xC3\x9F\xE4\xB8\xAD\xF0\x9F\x98\x80");
}

// The properties overlap and cannot be worked out from one another: U+216B is alphabetic, numeric
// and uppercase at once, and U+01C5 is alphabetic but neither lowercase nor uppercase.
TEST(Properties, MatchRustCharAtSampleCodePoints) {
    // alphabetic, numeric, lowercase, uppercase, white_space
    struct Case {
        char32_t c;
        bool alphabetic, numeric, lowercase, uppercase, white_space;
    };
    const std::vector<Case> cases = {
        {U'a', true, false, true, false, false},
        {U'Z', true, false, false, true, false},
        {U'5', false, true, false, false, false},
        {U'_', false, false, false, false, false},
        {U' ', false, false, false, false, true},
        {U'\u0085', false, false, false, false, true},   // next line
        {U'\u00A0', false, false, false, false, true},   // no-break space
        {U'\u200B', false, false, false, false, false},  // zero width space is not White_Space
        {U'\u3000', false, false, false, false, true},
        {U'\u00AA', true, false, true, false, false},   // feminine ordinal: Lowercase, not Ll
        {U'\u01C5', true, false, false, false, false},  // title-case digraph: neither
        {U'\u03A3', true, false, false, true, false},
        {U'\u0345', true, false, true, false, false},   // combining ypogegrammeni
        {U'\u0663', false, true, false, false, false},  // Arabic-Indic digit three
        {U'\u00BD', false, true, false, false, false},  // vulgar fraction one half (No)
        {U'\u216B', true, true, false, true, false},    // Roman numeral twelve (Nl)
        {U'\u24B6', true, false, false, true, false},   // circled capital A
        {U'\u4E00', true, false, false, false, false},
        {U'\u9FFF', true, false, false, false, false},
        {U'\U00020000', true, false, false, false, false},
        {U'\U0001D7CE', false, true, false, false, false},  // mathematical bold digit zero
        {U'\U0001F600', false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.c));
        EXPECT_EQ(is_alphabetic(c.c), c.alphabetic);
        EXPECT_EQ(is_numeric(c.c), c.numeric);
        EXPECT_EQ(is_lowercase(c.c), c.lowercase);
        EXPECT_EQ(is_uppercase(c.c), c.uppercase);
        EXPECT_EQ(is_white_space(c.c), c.white_space);
    }
}

TEST(Properties, IdentifierCasingAndAssignment) {
    // The underscore continues an identifier but does not start one under XID, so code that
    // accepts a leading underscore has to test for it separately.
    EXPECT_FALSE(is_xid_start(U'_'));
    EXPECT_TRUE(is_xid_continue(U'_'));
    EXPECT_FALSE(is_xid_start(U'7'));
    EXPECT_TRUE(is_xid_continue(U'7'));
    EXPECT_FALSE(is_xid_start(U'\u00B7'));  // middle dot continues an identifier only
    EXPECT_TRUE(is_xid_continue(U'\u00B7'));
    EXPECT_TRUE(is_xid_start(U'\u00E9'));
    EXPECT_FALSE(is_xid_start(U'\u037A'));  // excluded from XID_Start by normalisation
    EXPECT_TRUE(is_xid_continue(U'\U000E01EF'));
    EXPECT_FALSE(is_xid_continue(U'-'));

    // U+0345 has both properties at once. The final sigma rule depends on this, since a
    // case-ignorable character is skipped there even when it is cased.
    EXPECT_TRUE(is_cased(U'\u0345'));
    EXPECT_TRUE(is_case_ignorable(U'\u0345'));
    EXPECT_TRUE(is_case_ignorable(U'\''));
    EXPECT_FALSE(is_cased(U'1'));

    EXPECT_TRUE(is_assigned(0));
    EXPECT_TRUE(is_assigned(U'\uE000'));  // private use
    EXPECT_FALSE(is_assigned(U'\u0378'));
    EXPECT_FALSE(is_assigned(U'\uFFFF'));  // noncharacter
    EXPECT_TRUE(is_assigned(U'\U0010FFFD'));
    EXPECT_FALSE(is_assigned(U'\U0010FFFF'));
    // Surrogates are code points but not characters, and this function reports them as unassigned.
    EXPECT_FALSE(is_assigned(0xD800));
    // Values past the code space must get a plain false and must not be looked up beyond the end
    // of a table.
    for (char32_t beyond : {char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        EXPECT_FALSE(is_assigned(beyond));
        EXPECT_FALSE(is_alphabetic(beyond));
        EXPECT_FALSE(is_xid_continue(beyond));
    }
    // Ties these expectations to the Unicode version of the tables. Tables made for another major
    // version need this number changed, and code points such as U+0378 checked again.
    EXPECT_EQ(table_version().major, 15u);
}

// Collects the mapping into a string because one character can map to several. The mapping is held
// in a variable so that both iterators refer to the same live object.
std::u32string lower(char32_t c) {
    const CaseMapping m = lower_mapping(c);
    return {m.begin(), m.end()};
}
std::u32string upper(char32_t c) {
    const CaseMapping m = upper_mapping(c);
    return {m.begin(), m.end()};
}

TEST(CaseMapping, FullMappingsOfSingleCharacters) {
    // One character becomes two here, so a result can be longer than its input.
    EXPECT_EQ(upper(U'\u00DF'), U"SS");
    EXPECT_EQ(lower(U'\u00DF'), U"\u00DF");
    EXPECT_EQ(lower(U'\u0130'), U"i\u0307");  // capital I with dot above
    EXPECT_EQ(upper(U'\u0149'), U"\u02BCN");  // n preceded by apostrophe
    EXPECT_EQ(upper(U'\u0390'), U"\u0399\u0308\u0301");
    EXPECT_EQ(upper(U'\uFB03'), U"FFI");
    EXPECT_EQ(upper(U'\u1FB3'), U"\u0391\u0399");  // not the title-case U+1FBC
    EXPECT_EQ(upper(U'\u01C6'), U"\u01C4");        // dž to DŽ, not to Dž
    EXPECT_EQ(lower(U'\u01C5'), U"\u01C6");
    EXPECT_EQ(upper(U'\u01C5'), U"\u01C4");
    EXPECT_EQ(lower(U'\u03A3'), U"\u03C3");  // a lone character has no final form
    EXPECT_EQ(upper(U'\u03C2'), U"\u03A3");
    // Not the reverse of the upper mapping: U+1E9E lowers to U+00DF, but U+00DF uppers to SS.
    EXPECT_EQ(lower(U'\u1E9E'), U"\u00DF");
    EXPECT_EQ(upper(U'\u0101'), U"\u0100");  // alternating pairs
    EXPECT_EQ(upper(U'\u0100'), U"\u0100");
    EXPECT_EQ(lower(U'\u0100'), U"\u0101");
    EXPECT_EQ(lower(U'\U00010400'), U"\U00010428");  // Deseret
    EXPECT_EQ(upper(U'\U0001E922'), U"\U0001E900");  // Adlam
    EXPECT_EQ(lower(U'1'), U"1");
    EXPECT_EQ(upper(U'\u4E00'), U"\u4E00");
    // A value outside Unicode maps to itself. The string is built from a count and a number
    // because no character literal can spell it.
    EXPECT_EQ(upper(0x110000), std::u32string(1, 0x110000));
}

// A capital sigma becomes the final form when a cased letter stands before it and none follows,
// with case-ignorable characters skipped on both sides. In ΣΣ the first has nothing before it and
// gives σ, while the second gives ς. In ΑΣ'Α the apostrophe is skipped, the letter after it is
// found, and the sigma keeps its ordinary form.
TEST(CaseMapping, WholeStringLowerAppliesFinalSigmaInContext) {
    // Expected values are those of Rust's `str::to_lowercase`.
    struct Case {
        const char* text;
        const char* lower;
    };
    const std::vector<Case> cases = {
        {"ΟΔΟΣ", "οδος"},
        {"Σ", "σ"},  // nothing cased before it
        {"1Σ", "1σ"},
        {"ΣΣ", "σς"},
        {"ΑΣΑ", "ασα"},
        {"ΑΣ.", "ας."},
        {"ΑΣ1", "ας1"},    // a digit is not cased
        {"AΣ", "aς"},      // any cased letter counts, Latin too
        {"ΑΣ'Α", "ασ'α"},  // the apostrophe is case-ignorable
        {"Α'Σ", "α'ς"},
        {"ΑΣ\u0301", "ας\u0301"},
        {"Α\u0301Σ\u0301Α", "α\u0301σ\u0301α"},
        {"ΑΣ\u0345", "ας\u0345"},  // cased but case-ignorable: skipped
        {"Σ Α", "σ α"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(to_lower(c.text), c.lower);
    }
}

TEST(CaseMapping, WholeStringConversions) {
    EXPECT_EQ(to_upper("\uFB03 \u00DF"), "FFI SS");
    EXPECT_EQ(to_upper("\u0149"), "\u02BCN");
    EXPECT_EQ(to_upper("r#type"), "R#TYPE");
    // The first letter turns into i and a combining dot, so two bytes of input become three.
    EXPECT_EQ(to_lower("\u0130stanbul"), "i\u0307stanbul");
    EXPECT_EQ(to_lower("Hello_World"), "hello_world");
    EXPECT_EQ(to_lower(""), "");
    // The literal is split because a hex escape would take the b as a further digit. The byte FF
    // is ill-formed and becomes U+FFFD, and the text after it is still converted.
    EXPECT_EQ(to_upper("A\xFF"
                       "b"),
              "A\uFFFDB");
    EXPECT_EQ(to_lower("\xC3"), "\uFFFD");
}

}  // namespace
}  // namespace varic::unicode
