// Variant-level errors, disabled variants included; the first failing
// variant decides.
use varic::AsRefStr;

#[derive(AsRefStr)]
enum DuplicateToString {
    A,
    #[varic(to_string = "b", to_string = "c")]
    B,
}

#[derive(AsRefStr)]
enum InDisabledVariant {
    A,
    #[varic(disabled)]
    #[varic(serialize = 1)]
    B,
}

#[derive(AsRefStr)]
enum FirstFailureWins {
    #[varic(disabled)]
    #[varic(disabled)]
    A,
    #[varic(nonsense)]
    B,
}

fn main() {}
