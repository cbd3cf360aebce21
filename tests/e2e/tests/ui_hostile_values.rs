// Compile-fail cases: each must fail with exactly the diagnostics of its
// .stderr snapshot, which pins messages and spans.
#[test]
fn ui() {
    trybuild::TestCases::new().compile_fail("tests/ui/hostile_values/*.rs");
}
