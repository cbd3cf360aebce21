use varic::EnumProperty;

#[derive(EnumProperty)]
struct Point {
    x: i32,
}

// The enum check comes first, so a faulty attribute on a union goes unread.
#[derive(EnumProperty)]
#[varic(crate = 3)]
union Bits {
    a: u8,
}

fn main() {}
