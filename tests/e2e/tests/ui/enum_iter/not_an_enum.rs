// Structs and unions are refused, unless their attributes fail first.
use varic::EnumIter;

#[derive(EnumIter)]
struct Point {
    x: i32,
}

#[derive(EnumIter)]
union Bits {
    a: u8,
}

#[derive(EnumIter)]
#[varic(serialize_all = 3)]
struct BadAttribute;

#[derive(EnumIter)]
#[varic(nonsense)]
struct BadAttributeAndLifetime<'a>(&'a u8);

fn main() {}
