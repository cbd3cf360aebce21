// `default` without `to_string` needs a tuple variant with exactly one
// field; the error spans the whole variant, its attributes included.
use varic::Display;

#[derive(Display)]
enum TwoFields {
    Fine(String),
    #[varic(default)]
    Pair(String, u8),
}

#[derive(Display)]
enum Unit {
    /// Shown as the field.
    #[varic(default)]
    Missing,
}

#[derive(Display)]
enum StructLike {
    #[varic(default)] Named { s: String },
}

#[derive(Display)]
enum NoFields {
    #[varic(default)] Empty(),
}

// The variants are checked in order: the first failing one decides.
#[derive(Display)]
enum FirstFailureWins {
    #[varic(default)]
    Bad { s: String },
    #[varic(to_string = "}")]
    Later,
}

fn main() {}
