// Enum-level errors, reported at their tokens and before any variant is read.
use varic::AsRefStr;

#[derive(AsRefStr)]
#[varic(to_string = "x")]
enum UnknownItem {
    A,
}

#[derive(AsRefStr)]
#[varic(serialize_all = "Snake")]
enum UnknownCaseStyle {
    #[varic(disabled, disabled)]
    A,
}

#[derive(AsRefStr)]
#[varic(prefix = "a")]
#[varic(prefix = "b")]
enum DuplicatePrefix {
    A,
}

fn main() {}
