use varic::EnumIs;

#[derive(EnumIs)]
struct Point {
    x: i32,
}

#[derive(EnumIs)]
union Bits {
    a: u8,
}

fn main() {}
