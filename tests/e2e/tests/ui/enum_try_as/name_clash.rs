// Two variants that give one method name are reported at the second.
use varic::EnumTryAs;

#[derive(EnumTryAs)]
enum Acronyms {
    AB(u8),
    Ab(u16),
}

// `Foo`'s borrowing accessor is `try_as_foo_ref`, `FooRef`'s by-value one too.
#[derive(EnumTryAs)]
enum Suffixes {
    Foo(u8),
    /// Documented.
    FooRef(u8),
}

// Variants without methods clash with nothing.
#[derive(EnumTryAs)]
enum Fine {
    Foo(u8),
    FooRef,
    FooMut { x: u8 },
}

fn main() {}
