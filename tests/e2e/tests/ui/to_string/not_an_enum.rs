#![allow(deprecated)]
use varic::ToString;

#[derive(ToString)]
struct Point {
    x: i32,
}

// The enum check comes first, so a faulty attribute on a union goes unread.
#[derive(ToString)]
#[varic(nonsense)]
union Bits {
    a: u8,
}

fn main() {}
