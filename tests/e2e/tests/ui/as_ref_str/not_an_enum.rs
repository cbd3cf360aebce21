use varic::AsRefStr;

#[derive(AsRefStr)]
struct Point {
    x: i32,
}

// The enum check comes first, so a faulty attribute on a union goes unread.
#[derive(AsRefStr)]
#[varic(serialize_all = 3)]
union Bits {
    a: u8,
}

fn main() {}
