use varic::EnumTryAs;

#[derive(EnumTryAs)]
struct Pair(u8, u8);

// The enum's own attributes are never read, not even to fail.
#[derive(EnumTryAs)]
#[varic(serialize_all = 3)]
union Bits {
    a: u8,
}

fn main() {}
