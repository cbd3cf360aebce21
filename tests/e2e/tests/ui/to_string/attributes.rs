// Attribute errors: the enum's first, then the variants' in declaration
// order, disabled variants included.
#![allow(deprecated)]
use varic::ToString;

#[derive(ToString)]
#[varic(use_phf = 1)]
enum EnumLevel {
    #[varic(default)]
    A,
}

#[derive(ToString)]
enum DuplicateDefault {
    #[varic(default, default)]
    A(String),
}

#[derive(ToString)]
enum InDisabledVariant {
    A,
    #[varic(disabled)]
    #[varic(to_string = "x", to_string = "y")]
    B,
    #[varic(default)]
    C,
}

fn main() {}
