// EnumCount on enum source text: the count of enabled variants and the
// errors in their order.
#include <gtest/gtest.h>

#include <string_view>

#include "macros/enum_count.h"
#include "support.h"

namespace varic {
namespace {

// Runs the count generator over small enum sources and compares either the generated impl or the
// error. A disabled variant is left out of the count while its neighbours of any shape stay in: of
// `A`, disabled `B`, `C(u8)` and `D { x: u8 }`, three remain.
TEST(EnumCount, Outputs) {
    // An expected text starting with `error: ` means the generator must fail. The last three rows
    // fix the order of checks: a struct is refused before its bad attribute is noticed, and a
    // duplicate `disabled` on a variant hides the enum's own `bad`, which is reported only once
    // the variants read cleanly.
    const test::OutputCase cases[] = {
        {"enum Week { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday }",
         "impl ::varic::EnumCount for Week { const COUNT: usize = 7usize; }"},
        {"enum E { A, #[varic(disabled)] B, C(u8), D { x: u8 } }",
         "impl ::varic::EnumCount for E { const COUNT: usize = 3usize; }"},
        {"enum E {}", "impl ::varic::EnumCount for E { const COUNT: usize = 0usize; }"},
        {"#[varic(crate = \"crate::rt\")] enum E { A }",
         "impl crate::rt::EnumCount for E { const COUNT: usize = 1usize; }"},
        {"enum MyEnum<'a, T: Clone> where T: Copy { A(&'a T), B }",
         "impl<'a, T: Clone> ::varic::EnumCount for MyEnum<'a, T> where T: Copy { const COUNT: usize = 2usize; }"},
        {"#[varic(bad)] struct S;", "error: This macro only supports enums."},
        // Variants are read before the enum's own attributes.
        {"#[varic(bad)] enum E { A, #[varic(disabled, disabled)] B }",
         "error: Found multiple occurrences of varic(disabled) | first one here"},
        {"#[varic(bad)] enum E { A }",
         "error: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, `prefix`"},
    };
    test::expect_outputs(enum_count_inner, cases);
}

}  // namespace
}  // namespace varic
