use varic::FromRepr;

#[derive(FromRepr)]
struct Point {
    x: i32,
}

#[derive(FromRepr)]
#[varic(nonsense)]
union Bits {
    a: u8,
}

fn main() {}
