// Tables the compiler could not accept are reported before it sees them:
// two variants that give one field name, and a variant name that gives none.
#![allow(non_camel_case_types)]

use varic::EnumTable;

#[derive(EnumTable)]
enum Clash {
    FooBar,
    Foo_Bar,
}

#[derive(EnumTable)]
enum Underscores {
    A,
    __,
}

// A disabled variant gets no field, so it clashes with nothing.
#[derive(Clone, Copy, EnumTable)]
enum Fine {
    FooBar,
    #[varic(disabled)]
    Foo_Bar,
}

fn main() {}
