// The errors of the shared arm builder, through AsStaticStr.
#![allow(deprecated)]
use varic::AsStaticStr;

#[derive(AsStaticStr)]
union NotAnEnum {
    a: u8,
}

#[derive(AsStaticStr)]
#[varic(crate = "varic", crate = "varic")]
enum DuplicateCrate {
    A,
}

#[derive(AsStaticStr)]
enum InDisabledVariant {
    #[varic(disabled = true)]
    A,
}

fn main() {}
