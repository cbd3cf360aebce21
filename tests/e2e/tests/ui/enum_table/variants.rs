// Variant errors, in declaration order: the first one ends the derive, and a
// variant's attribute error comes before its fields are looked at.
use varic::EnumTable;

// A variant with fields is reported at its first token.
#[derive(EnumTable)]
enum Tuple {
    A,
    B(u8),
    C { x: u8 },
}

#[derive(EnumTable)]
enum EmptyParens {
    A,
    B(),
}

#[derive(EnumTable)]
enum EmptyBraces {
    A,
    B {},
}

// With attributes, the first token is the `#` of the first one.
#[derive(EnumTable)]
enum Attributed {
    A,
    #[allow(unused)]
    #[doc(hidden)]
    B(u8),
}

#[derive(EnumTable)]
enum Documented {
    A,
    /// A doc comment is an attribute too.
    B { x: u8 },
}

#[derive(EnumTable)]
enum RepeatedItem {
    A,
    #[varic(disabled)]
    #[varic(disabled)]
    B(u8),
    C(u8),
}

// Disabled by a valid item, yet the invalid one still stops the derive.
#[derive(EnumTable)]
enum UnknownItem {
    A,
    #[varic(disabled, colour = "red")]
    B,
}

#[derive(EnumTable)]
enum FieldsFirst {
    A(u8),
    #[varic(bogus)]
    B,
}

fn main() {}
