// Compile-fail cases, one directory per derive under tests/ui/: each must
// fail with exactly the diagnostics of its .stderr snapshot, which pins
// messages and spans.
#[test]
fn ui() {
    trybuild::TestCases::new().compile_fail("tests/ui/*/*.rs");
}
