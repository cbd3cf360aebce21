// The entry steps, the debug print and the C ABI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "abi.h"
#include "lib.h"
#include "support.h"
#include "syntax/printer.h"

namespace varic {
namespace {

constexpr std::size_t kVariantArray = 4;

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
    const TokenStream out = expand(kVariantArray, test::Source(source).tokens());
    return testing::internal::GetCapturedStdout();
}

TEST(Entry, DebugPrintFollowsTheVariable) {
    const std::string_view source = "enum Color { Red }";
    const TokenStream out = expand(kVariantArray, test::Source(source).tokens());
    const std::string text = to_string(out) + "\n";
    EXPECT_EQ(printed_by_expand("1", source), text);
    EXPECT_EQ(printed_by_expand("Color", source), text);
    for (const char* quiet : {static_cast<const char*>(nullptr), "", " 1", "1 ", "color", "Colour", "\xff"})
        EXPECT_EQ(printed_by_expand(quiet, source), "") << (quiet ? quiet : "(unset)");
    // A raw identifier is compared as written.
    EXPECT_NE(printed_by_expand("r#Color", "enum r#Color { Red }"), "");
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
    const std::string error = printed_by_expand("1", "struct S;");
    EXPECT_NE(error.find("compile_error"), std::string::npos);
    EXPECT_NE(error.find("This macro only supports enums."), std::string::npos);
    // Not an item at all: the parser's error is the whole output, nothing is printed.
    EXPECT_EQ(printed_by_expand("1", "fn main() {}"), "");
    DebugVariable quiet(nullptr);
    const TokenStream out = expand(kVariantArray, test::Source("fn main() {}").tokens());
    EXPECT_EQ(test::token_text(out),
              test::normalize("::core::compile_error! { \"expected one of: `struct`, `enum`, `union`\" }"));
}

// Where an error about the output as a whole (its size) points.
TEST(Entry, ExpandTellsWhereTheItemIsNamed) {
    DebugVariable quiet(nullptr);
    const test::Source item("#[derive(VariantArray)] pub enum Color { Red }");
    Span name{99};
    (void)expand(kVariantArray, item.tokens(), &name);
    EXPECT_EQ(name, item.span_of("Color"));
    // Also when the derive answers with an error of its own.
    const test::Source structure("struct Color;");
    (void)expand(kVariantArray, structure.tokens(), &name);
    EXPECT_EQ(name, structure.span_of("Color"));
    (void)expand(kVariantArray, test::Source("fn main() {}").tokens(), &name);
    EXPECT_EQ(name, Span::call_site());
}

TEST(Entry, DeclarationTableOrder) {
    const std::string_view names[kDeriveCount] = {
        "EnumString",   "AsRefStr",          "VariantNames", "EnumVariantNames", "VariantArray",
        "AsStaticStr",  "IntoStaticStr",     "ToString",     "Display",          "EnumIter",
        "EnumIs",       "EnumTryAs",         "EnumTable",    "FromRepr",         "EnumMessage",
        "EnumProperty", "EnumDiscriminants", "EnumCount"};
    for (std::size_t row = 0; row < kDeriveCount; ++row) EXPECT_EQ(derive_entry(row).name, names[row]) << row;
}

// The two pairs that share a generator: the names pair gives the same tokens,
// the static-string pair differs by its selector.
TEST(Entry, SharedGenerators) {
    DebugVariable quiet(nullptr);
    const test::Source source(
        "#[varic(serialize_all = \"kebab-case\")] enum Color { RebeccaPurple, #[varic(disabled)] Gray }");
    auto output = [&](std::size_t row) { return test::token_text(expand(row, source.tokens())); };
    EXPECT_EQ(output(2), output(3));
    EXPECT_NE(output(2).find("VariantNames"), std::string::npos);
    EXPECT_NE(output(5), output(6));
    EXPECT_NE(output(5).find(test::normalize("::varic::AsStaticRef")), std::string::npos);
    EXPECT_EQ(output(6).find(test::normalize("::varic")), std::string::npos);
    EXPECT_NE(output(6).find(test::normalize("::core::convert::From")), std::string::npos);
}

// Input records for `enum E { A }`.
std::vector<std::uint8_t> small_input() {
    std::vector<std::uint8_t> b;
    auto u32 = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    auto ident = [&](const char* text, std::uint32_t span) {
        b.push_back(0);
        u32(span);
        u32(static_cast<std::uint32_t>(std::strlen(text)));
        b.insert(b.end(), text, text + std::strlen(text));
    };
    ident("enum", 2);
    ident("E", 3);
    b.push_back(3);
    b.push_back(1);
    u32(4), u32(5), u32(6);
    ident("A", 7);
    b.push_back(4);
    return b;
}

TEST(Abi, ExpandsAWellFormedBuffer) {
    const auto input = small_input();
    varic_bytes out{};
    ASSERT_EQ(varic_expand("VariantArray", 12, input.data(), input.size(), &out), VARIC_OK);
    EXPECT_GT(out.len, 0u);
    varic_free(out);
}

TEST(Abi, RejectsMalformedBuffersWithoutCrashing) {
    const auto good = small_input();
    std::vector<std::vector<std::uint8_t>> bad;
    for (std::size_t cut = 1; cut < good.size(); ++cut) bad.emplace_back(good.begin(), good.begin() + cut);
    bad.push_back({9});                                            // unknown record
    bad.push_back({4});                                            // close without open
    bad.push_back({0, 1, 0, 0, 0, 255, 255, 255, 255});            // text longer than the buffer
    bad.push_back({1, 1, 0, 0, 0, 200, 0});                        // punctuation that is not ASCII
    bad.push_back({3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});  // unknown delimiter
    std::vector<std::uint8_t> deep;
    for (int k = 0; k < 100000; ++k) deep.insert(deep.end(), {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    bad.push_back(deep);
    for (const auto& input : bad) {
        varic_bytes out{};
        const int32_t status = varic_expand("VariantArray", 12, input.data(), input.size(), &out);
        // A truncated buffer may still be a well-formed (if meaningless) one.
        if (status == VARIC_FAILED)
            EXPECT_GT(out.len, 0u);
        else
            EXPECT_EQ(status, VARIC_OK);
        varic_free(out);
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
            EXPECT_NE(answer.find("VariantArray"), std::string::npos) << answer;
        else
            EXPECT_EQ(answer, "unknown derive `" + std::string(c.name ? c.name : "", c.len) + "`");
        varic_free(out);
    }
}

}  // namespace
}  // namespace varic
