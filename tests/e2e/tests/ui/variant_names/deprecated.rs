// The former name still works, with a deprecation warning.
#![deny(deprecated)]

#[derive(varic::EnumVariantNames)]
enum Color {
    Red,
}

fn main() {}
