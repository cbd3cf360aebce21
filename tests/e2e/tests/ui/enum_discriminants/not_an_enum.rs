use varic::EnumDiscriminants;

#[derive(EnumDiscriminants)]
struct Point {
    x: i32,
}

// The enum check comes before any attribute is read.
#[derive(EnumDiscriminants)]
#[varic_discriminants(name(type))]
union Bits {
    a: u8,
}

fn main() {}
