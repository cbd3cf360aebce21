use varic::VariantArray;

#[derive(VariantArray)]
struct Point {
    x: i32,
}

// The enum check comes first, so a faulty attribute on a struct goes unread.
#[derive(VariantArray)]
#[varic(serialize_all = 3)]
union Bits {
    a: u8,
}

fn main() {}
