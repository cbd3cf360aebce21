// The first faulty variant attribute is reported, disabled variants
// included; a faulty enum-level attribute is not reported at all.
use varic::FromRepr;

#[derive(FromRepr)]
#[varic(nonsense)]
enum Unknown {
    A,
    #[varic(bogus)]
    B,
    #[varic(also_bogus)]
    C,
}

#[derive(FromRepr)]
enum DuplicateOnDisabled {
    A,
    #[varic(disabled)]
    #[varic(disabled)]
    B,
}

fn main() {}
