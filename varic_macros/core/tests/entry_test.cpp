// The entry steps, the debug print and the C ABI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "abi.h"
#include "fuzz/support/records.h"
#include "fuzz/support/reply.h"
#include "lib.h"
#include "macros/enum_variant_names.h"
#include "macros/strings/as_ref_str.h"
#include "support.h"
#include "syntax/printer.h"

namespace varic {
namespace {

class DebugVariable {
public:
    explicit DebugVariable(const char* value) {
        if (value)
            setenv("VARIC_DEBUG", value, 1);
        else
            unsetenv("VARIC_DEBUG");
    }
    ~DebugVariable() { unsetenv("VARIC_DEBUG"); }
};

std::string printed_by_expand(const char* debug, std::string_view source) {
    DebugVariable variable(debug);
    testing::internal::CaptureStdout();
    const TokenStream out = test::expand_as("VariantArray", test::Source(source).tokens());
    return testing::internal::GetCapturedStdout();
}

TEST(Entry, DebugPrintFollowsTheVariable) {
    const std::string_view source = "enum Color { Red }";
    const TokenStream out = test::expand_as("VariantArray", test::Source(source).tokens());
    const std::string text = to_string(out) + "\n";
    EXPECT_EQ(printed_by_expand("1", source), text);
    EXPECT_EQ(printed_by_expand("Color", source), text);
    for (const char* quiet : {static_cast<const char*>(nullptr), "", " 1", "1 ", "color", "Colour", "\xff"})
        EXPECT_EQ(printed_by_expand(quiet, source), "") << (quiet ? quiet : "(unset)");
    // A raw identifier is compared as written.
    const std::string_view raw = "enum r#Color { Red }";
    EXPECT_EQ(printed_by_expand("r#Color", raw),
              to_string(test::expand_as("VariantArray", test::Source(raw).tokens())) + "\n");
    EXPECT_EQ(printed_by_expand("Color", "enum r#Color { Red }"), "");
}

// Expansions running in parallel (rustc's parallel front end) each print
// whole lines: none split, joined to another or left blank.
TEST(Entry, DebugPrintKeepsLinesWholeAcrossThreads) {
    DebugVariable variable("1");
    const DeriveInput input = test::Source("enum Color { Red }").parse();
    TokenStream output;
    for (int k = 0; k < 100; ++k) output.push_back(TokenTree::ident("Shade" + std::to_string(k)));
    constexpr std::size_t kThreads = 8, kLines = 300;
    testing::internal::CaptureStdout();
    {
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                for (std::size_t k = 0; k < kLines; ++k) debug_print_generated(input, output);
            });
        for (std::thread& thread : threads) thread.join();
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string line = to_string(output);
    std::size_t whole = 0, bad = 0;
    for (std::size_t at = 0; at < printed.size();) {
        std::size_t end = printed.find('\n', at);
        if (end == std::string::npos) end = printed.size();
        ++(printed.compare(at, end - at, line) == 0 ? whole : bad);
        at = end + 1;
    }
    EXPECT_EQ(bad, 0u);
    EXPECT_EQ(whole, kThreads * kLines);
    EXPECT_EQ(printed.back(), '\n');
}

TEST(Entry, CompileErrorsArePrintedParseFailuresAreNot) {
    const std::string printed = printed_by_expand("1", "struct S;");
    DebugVariable quiet(nullptr);
    const TokenStream error = test::expand_as("VariantArray", test::Source("struct S;").tokens());
    EXPECT_EQ(test::token_text(error),
              test::normalize("::core::compile_error! { \"This macro only supports enums.\" }"));
    EXPECT_EQ(printed, to_string(error) + "\n");
    // Not an item at all: the parser's error is the whole output, nothing is printed.
    EXPECT_EQ(printed_by_expand("1", "fn main() {}"), "");
    const TokenStream out = test::expand_as("VariantArray", test::Source("fn main() {}").tokens());
    EXPECT_EQ(test::token_text(out),
              test::normalize("::core::compile_error! { \"expected one of: `struct`, `enum`, `union`\" }"));
}

// Where an error about the output as a whole (its size) points.
TEST(Entry, ExpandTellsWhereTheItemIsNamed) {
    DebugVariable quiet(nullptr);
    const test::Source item("#[derive(VariantArray)] pub enum Color { Red }");
    Span name{99};
    (void)test::expand_as("VariantArray", item.tokens(), &name);
    EXPECT_EQ(name, item.span_of("Color"));
    // Also when the derive answers with an error of its own.
    const test::Source structure("struct Color;");
    (void)test::expand_as("VariantArray", structure.tokens(), &name);
    EXPECT_EQ(name, structure.span_of("Color"));
    (void)test::expand_as("VariantArray", test::Source("fn main() {}").tokens(), &name);
    EXPECT_EQ(name, Span::call_site());
}

// The names the proc-macro crate's entry points hand to the engine
// (varic_macros/src/lib.rs): each finds a row of its own under that name;
// any other name finds none.
TEST(Entry, FindsEachDeriveTheBridgeDeclares) {
    const std::string_view declared[] = {"EnumString",        "AsRefStr",    "VariantNames",  "EnumVariantNames",
                                         "VariantArray",      "AsStaticStr", "IntoStaticStr", "ToString",
                                         "Display",           "EnumIter",    "EnumIs",        "EnumTryAs",
                                         "EnumTable",         "FromRepr",    "EnumMessage",   "EnumProperty",
                                         "EnumDiscriminants", "EnumCount"};
    static_assert(std::size(declared) == kDeriveCount);
    std::set<std::size_t> rows;
    for (std::string_view name : declared) {
        const std::optional<std::size_t> row = find_derive(name);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(derive_entry(*row).name, name);
        EXPECT_TRUE(rows.insert(*row).second) << name << " shares row " << *row;
    }
    for (std::string_view unknown : {"", "enumstring", "EnumStrings", "Enum", " EnumString", "varic::EnumString"})
        EXPECT_EQ(find_derive(unknown), std::nullopt) << unknown;
}

// The two pairs that share a generator: the names pair gives the same tokens,
// the static-string pair differs by its selector.
TEST(Entry, SharedGenerators) {
    DebugVariable quiet(nullptr);
    const std::string_view text =
        "#[varic(serialize_all = \"kebab-case\")] enum Color { RebeccaPurple, #[varic(disabled)] Gray }";
    auto output = [&](std::string_view derive) {
        return test::token_text(test::expand_as(derive, test::Source(text).tokens()));
    };
    auto static_str = [&](StaticStrTraitKind kind) {
        return test::generate([kind](const DeriveInput& input) { return as_static_str_inner(input, kind); }, text);
    };
    EXPECT_EQ(output("VariantNames"), test::generate(enum_variant_names_inner, text));
    EXPECT_EQ(output("EnumVariantNames"), output("VariantNames"));
    EXPECT_EQ(output("AsStaticStr"), static_str(StaticStrTraitKind::AsStaticStr));
    EXPECT_EQ(output("IntoStaticStr"), static_str(StaticStrTraitKind::IntoStaticStr));
    EXPECT_NE(output("AsStaticStr"), output("IntoStaticStr"));
}

// Input records for `enum E { A }`.
std::vector<std::uint8_t> small_input() {
    std::vector<std::uint8_t> b;
    auto u32 = [&](std::uint32_t v) {
        // Lowest byte first, so 258 is written as 2, 1, 0, 0.
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    // An identifier record: tag 0, the span, the length in bytes, then the text without a
    // terminator.
    auto ident = [&](const char* text, std::uint32_t span) {
        b.push_back(0);
        u32(span);
        u32(static_cast<std::uint32_t>(std::strlen(text)));
        b.insert(b.end(), text, text + std::strlen(text));
    };
    ident("enum", 2);
    ident("E", 3);
    // Tag 3 opens a group, followed by the delimiter, here a brace, and three spans. The closing
    // record is the single byte 4.
    b.push_back(3);
    b.push_back(1);
    u32(4), u32(5), u32(6);
    ident("A", 7);
    b.push_back(4);
    return b;
}

// VariantArray's output for small_input().
constexpr std::string_view kVariantArrayOfE =
    "impl ::varic::VariantArray for E { const VARIANTS: &'static [Self] = &[E::A]; }";

// The output records hold the derive's tokens: the input's identifiers at
// their span ids (`E` 3, `A` 7), everything the template writes at the call
// site.
TEST(Abi, ExpandsAWellFormedBuffer) {
    const auto input = small_input();
    const fuzz::Reply reply("VariantArray", input.data(), input.size());
    ASSERT_EQ(reply.status(), VARIC_OK) << reply.text();
    const fuzz::ReadRecords output = fuzz::read_records(reply.bytes(), fuzz::RecordFormat::Output);
    ASSERT_EQ(output.error, "");
    EXPECT_EQ(test::token_text(output.tokens), test::normalize(kVariantArrayOfE));
    std::function<void(Tokens)> expect_spans = [&](Tokens tokens) {
        for (const TokenTree& t : tokens) {
            const std::uint32_t span = t.is_ident("E") ? 3 : t.is_ident("A") ? 7 : 0;
            EXPECT_EQ(t.span(), Span{span}) << t.text();
            if (t.is_group()) expect_spans(t.stream());
        }
    };
    expect_spans(output.tokens);
}

// Every truncation of small_input(), and records malformed outright. A cut
// between two records leaves well-formed records: an item that does not
// parse, answered with the parser's error, or a group left open; any other
// buffer is refused with what is wrong with it.
TEST(Abi, RefusesMalformedBuffersSayingWhy) {
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        int32_t status;
        std::string answer;  // the refusal, or the output as token text
    };
    auto refused = [](std::string why) { return "malformed token buffer: " + why; };
    auto parse_error = [](std::string message) {
        return test::normalize("::core::compile_error! { \"unexpected end of input, expected " + message + "\" }");
    };
    const auto good = small_input();
    // Record boundaries: `enum` ends at 13, `E` at 23, `{` at 37, `A` at 47.
    std::vector<Case> cases;
    for (std::size_t cut = 1; cut < good.size(); ++cut) {
        Case c{"the first " + std::to_string(cut) + " bytes", {good.begin(), good.begin() + cut}, VARIC_FAILED, ""};
        if (cut == 13 || cut == 23) {
            c.status = VARIC_OK;
            c.answer = parse_error(cut == 13 ? "identifier" : "curly braces");
        } else if (cut == 37 || cut == 47) {
            c.answer = refused("unclosed group");
        } else {
            c.answer = refused(cut > 23 && cut < 37 ? "group" : "identifier");
        }
        cases.push_back(c);
    }
    std::vector<std::uint8_t> deep;
    for (int k = 0; k < 100000; ++k) deep.insert(deep.end(), {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    cases.push_back({"unknown record", {9}, VARIC_FAILED, refused("unknown record")});
    cases.push_back({"close without open", {4}, VARIC_FAILED, refused("unbalanced group")});
    cases.push_back(
        {"text longer than the buffer", {0, 1, 0, 0, 0, 255, 255, 255, 255}, VARIC_FAILED, refused("identifier")});
    cases.push_back({"punctuation that is not ASCII", {1, 1, 0, 0, 0, 200, 0}, VARIC_FAILED, refused("punctuation")});
    cases.push_back(
        {"unknown delimiter", {3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, VARIC_FAILED, refused("group")});
    cases.push_back({"groups never closed, far past the nesting limit", deep, VARIC_FAILED, refused("unclosed group")});
    for (const Case& c : cases) {
        const fuzz::Reply reply("VariantArray", c.bytes.data(), c.bytes.size());
        ASSERT_EQ(reply.status(), c.status) << c.name << ": " << reply.text();
        if (c.status == VARIC_FAILED) {
            EXPECT_EQ(reply.text(), c.answer) << c.name;
            continue;
        }
        const fuzz::ReadRecords output = fuzz::read_records(reply.bytes(), fuzz::RecordFormat::Output);
        EXPECT_EQ(output.error, "") << c.name;
        EXPECT_EQ(test::token_text(output.tokens), c.answer) << c.name;
    }
}

TEST(Abi, ChoosesTheDeriveByItsDeclaredName) {
    const auto input = small_input();
    struct Case {
        const char* name;
        std::size_t len;
        int32_t status;
    };
    const Case cases[] = {
        {"VariantArray", 12, VARIC_OK},
        // The length counts, not a terminating NUL.
        {"VariantArrayX", 12, VARIC_OK},
        {"VariantArray", 7, VARIC_FAILED},
        {"variantarray", 12, VARIC_FAILED},
        {"", 0, VARIC_FAILED},
        {nullptr, 0, VARIC_FAILED},
    };
    for (const Case& c : cases) {
        varic_bytes out{};
        EXPECT_EQ(varic_expand(c.name, c.len, input.data(), input.size(), &out), c.status)
            << (c.name ? c.name : "null");
        const std::string answer(reinterpret_cast<const char*>(out.ptr), out.len);
        if (c.status == VARIC_OK)
            EXPECT_EQ(test::token_text(fuzz::read_records({out.ptr, out.len}, fuzz::RecordFormat::Output).tokens),
                      test::normalize(kVariantArrayOfE));
        else
            EXPECT_EQ(answer, "unknown derive `" + std::string(c.name ? c.name : "", c.len) + "`");
        varic_free(out);
    }
}

}  // namespace
}  // namespace varic
