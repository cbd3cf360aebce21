// The order of each derive's checks: every derive on inputs that fail in
// one or two places, and the first message each reports, with its span.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lib.h"
#include "support.h"

namespace varic {
namespace {

using test::At;
using test::Expected;

// What a derive answers: its first message, or nothing when it expands.
using Outcome = std::optional<Expected>;

const Outcome kExpands = std::nullopt;
const Outcome kNotAnEnum = Expected{"This macro only supports enums."};
const Outcome kUnbounded =
    Expected{"This macro doesn't support enums with lifetimes. The resulting enums would be unbounded."};
const Outcome kTableLifetime = Expected{"`EnumTable` doesn't support enums with lifetimes."};
const Outcome kNotUnitOnly = Expected{
    "This macro only supports enums of strictly unit variants. Consider using it in conjunction with "
    "[`EnumDiscriminants`]"};
// The bad items of the inputs: `nope` in the enum's `varic` attribute, `1`
// in `name(...)` of its `varic_discriminants` attribute, `wrong` in a
// variant's `varic` attribute, an empty `varic_discriminants()` on a variant
// (where it is reported, the first parentheses of the input).
const Outcome kEnumItem =
    Expected{"expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`", "nope"};
const Outcome kDiscriminantsItem = Expected{"expected identifier", "1"};
const Outcome kVariantItem = Expected{
    "expected one of: `message`, `detailed_message`, `serialize`, `to_string`, `disabled`, `default`, "
    "`default_with`, `ascii_case_insensitive`, `props`",
    "wrong"};
const Outcome kVariantPassThrough = Expected{
    "expected a pass-through attribute, e.g. #[varic_discriminants(serde(rename = \"var0\"))]", At::group('(')};

struct Exception {
    std::vector<std::string_view> derives;
    Outcome outcome;
};

struct Case {
    std::string_view source;
    Outcome most;  // what every derive not named below answers
    std::vector<Exception> others = {};
};

const Case kCases[] = {
    {"struct S;", kNotAnEnum},
    // EnumIter reads the enum-level attributes before it looks at the kind
    // of the item; no other derive does.
    {"#[varic(nope)] struct S;", kNotAnEnum, {{{"EnumIter"}, kEnumItem}}},
    // The lifetime check comes before the enum check.
    {"struct S<'a>(&'a u8);", kNotAnEnum, {{{"EnumIter", "FromRepr"}, kUnbounded}, {{"EnumTable"}, kTableLifetime}}},
    {"#[varic(nope)] struct S<'a>(&'a u8);",
     kNotAnEnum,
     {{{"EnumIter"}, kEnumItem}, {{"FromRepr"}, kUnbounded}, {{"EnumTable"}, kTableLifetime}}},

    // FromRepr ignores the enum's attributes; EnumIs, EnumTryAs and
    // EnumTable never read them.
    {"#[varic(nope)] enum E { A }", kEnumItem, {{{"EnumIs", "EnumTryAs", "EnumTable", "FromRepr"}, kExpands}}},
    {"#[varic_discriminants(name(1))] enum E { A }",
     kDiscriminantsItem,
     {{{"EnumIs", "EnumTryAs", "EnumTable", "FromRepr"}, kExpands}}},
    // The `varic` items are read before the `varic_discriminants` items,
    // whatever the order of the attributes.
    {"#[varic_discriminants(name(1))] #[varic(nope)] enum E { A }",
     kEnumItem,
     {{{"EnumIs", "EnumTryAs", "EnumTable", "FromRepr"}, kExpands}}},

    // EnumIs and EnumTryAs leave a variant whose attributes fail out;
    // VariantArray and EnumDiscriminants never read them.
    {"enum E { #[varic(wrong)] A }",
     kVariantItem,
     {{{"EnumIs", "EnumTryAs", "VariantArray", "EnumDiscriminants"}, kExpands}}},
    // EnumCount reads the variants before the enum's attributes; the
    // derives that read both read the enum's first.
    {"#[varic(nope)] enum E { #[varic(wrong)] A }",
     kEnumItem,
     {{{"EnumCount", "EnumTable", "FromRepr"}, kVariantItem}, {{"EnumIs", "EnumTryAs"}, kExpands}}},
    // EnumDiscriminants reads a variant's `varic_discriminants` attributes,
    // after the enum's attributes, and nothing else of the variant.
    {"enum E { #[varic_discriminants()] #[varic(wrong)] A }",
     kVariantItem,
     {{{"EnumDiscriminants"}, kVariantPassThrough}, {{"EnumIs", "EnumTryAs", "VariantArray"}, kExpands}}},
    {"#[varic(nope)] enum E { #[varic_discriminants()] A }",
     kEnumItem,
     {{{"EnumIs", "EnumTryAs", "EnumTable", "FromRepr"}, kExpands}}},

    // Three derives refuse a lifetime; VariantArray refuses the variant with
    // fields.
    {"enum E<'a> { A, B(&'a str) }",
     kExpands,
     {{{"EnumIter", "FromRepr"}, kUnbounded}, {{"EnumTable"}, kTableLifetime}, {{"VariantArray"}, kNotUnitOnly}}},
    // EnumIter reads the enum's attributes before the lifetime check,
    // VariantArray before its unit-only check.
    {"#[varic_discriminants(name(1))] enum E<'a> { A, B(&'a str) }",
     kDiscriminantsItem,
     {{{"FromRepr"}, kUnbounded}, {{"EnumTable"}, kTableLifetime}, {{"EnumIs", "EnumTryAs"}, kExpands}}},
    // The lifetime check comes before the variants.
    {"enum E<'a> { #[varic(wrong)] A, B(&'a str) }",
     kVariantItem,
     {{{"EnumIter", "FromRepr"}, kUnbounded},
      {{"EnumTable"}, kTableLifetime},
      {{"VariantArray"}, kNotUnitOnly},
      {{"EnumIs", "EnumTryAs", "EnumDiscriminants"}, kExpands}}},
};

TEST(CheckOrder, FirstErrorOfEachDerive) {
    for (const Case& c : kCases) {
        std::vector<Outcome> expected(kDeriveCount, c.most);
        std::set<std::size_t> named;
        for (const Exception& e : c.others)
            for (std::string_view derive : e.derives) {
                const std::optional<std::size_t> row = find_derive(derive);
                ASSERT_TRUE(row) << derive;
                ASSERT_TRUE(named.insert(*row).second) << c.source << ": " << derive << " named twice";
                expected[*row] = e.outcome;
            }
        const test::Source source(c.source);
        for (std::size_t row = 0; row < kDeriveCount; ++row) {
            const DeriveEntry& derive = derive_entry(row);
            const std::string context = std::string(derive.name) + " on " + std::string(c.source);
            const Result<TokenStream> out = derive.generate(source.parse());
            if (!expected[row]) {
                EXPECT_TRUE(out.ok()) << context << "\n  fails: " << out.error().messages()[0].text;
                continue;
            }
            if (out.ok()) {
                ADD_FAILURE() << context << "\n  expands; expected: " << expected[row]->text;
                continue;
            }
            test::expect_messages(source, out.error(), std::span(&*expected[row], 1), context);
        }
    }
}

}  // namespace
}  // namespace varic
