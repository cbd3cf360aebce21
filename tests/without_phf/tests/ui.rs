// Each case must fail with exactly the diagnostics of its .stderr snapshot.
#[test]
fn ui() {
    trybuild::TestCases::new().compile_fail("tests/ui/*.rs");
}
