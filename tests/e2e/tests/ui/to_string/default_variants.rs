// `default` without `to_string` needs a tuple variant with exactly one field;
// the error covers the whole variant, its attributes included.
#![allow(deprecated)]
use varic::ToString;

#[derive(ToString)]
enum Unit {
    A,
    #[varic(default)]
    Fallback,
}

#[derive(ToString)]
enum TwoFields {
    /// Documented.
    #[varic(default)]
    Pair(String, String),
}

#[derive(ToString)]
enum NoFields {
    #[varic(default)] Empty(),
}

#[derive(ToString)]
enum Named {
    #[varic(serialize = "n")]
    #[varic(default)]
    Named { s: String },
    // Never reached: the first failing variant decides.
    #[varic(default)]
    Later,
}

// A disabled variant is skipped before the check.
#[derive(ToString)]
enum DisabledIsFine {
    #[varic(disabled, default)]
    Named { s: String },
    #[varic(default)]
    Wrong {},
}

fn main() {}
