// Each `tests/ui/*.rs` must fail to compile with exactly the diagnostics of
// the `.stderr` file beside it, which pins the messages and their spans.
#[test]
fn ui() {
    trybuild::TestCases::new().compile_fail("tests/ui/*.rs");
}
