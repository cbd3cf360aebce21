// A lifetime parameter is reported before the input is found not to be an
// enum.
use varic::EnumTable;

#[derive(EnumTable)]
enum Borrowed<'a> {
    A,
    B(&'a str),
}

#[derive(EnumTable)]
struct Holder<'a> {
    a: &'a u8,
}

#[derive(EnumTable)]
union Bits<'a> {
    a: &'a u8,
}

#[derive(EnumTable)]
struct Plain {
    a: u8,
}

fn main() {}
