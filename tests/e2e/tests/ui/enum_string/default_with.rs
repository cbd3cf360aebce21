// A `default_with` value names one function: anything else is refused at the
// literal, field by field, before the next variant is looked at. On a tuple
// variant it fills the one field, so other field counts are refused too.
use varic::EnumString;

#[derive(EnumString)]
enum Path {
    #[varic(default_with = "std::default::Default::default")]
    A(u8),
}

#[derive(EnumString)]
enum Space {
    #[varic(default_with = "make one")]
    A(u8),
}

#[derive(EnumString)]
enum Empty {
    #[varic(default_with = "")]
    A(u8),
}

#[derive(EnumString)]
enum Keyword {
    #[varic(default_with = "self")]
    A(u8),
}

#[derive(EnumString)]
enum RawCrate {
    #[varic(default_with = "r#crate")]
    A(u8),
}

#[derive(EnumString)]
enum Code {
    #[varic(default_with = r#"f() }; panic!("#)]
    A(u8),
}

#[derive(EnumString)]
enum OnAField {
    A {
        x: u8,
        #[varic(default_with = "1st")]
        y: u8,
    },
}

// The first field is read completely before the second.
#[derive(EnumString)]
enum FieldByField {
    A {
        #[varic(default_with = "a-b")]
        x: u8,
        #[varic(nonsense)]
        y: u8,
    },
}

#[derive(EnumString)]
enum TwoFields {
    #[varic(default_with = "zero")]
    A(u8, u8),
}

#[derive(EnumString)]
enum NoField {
    #[varic(default_with = "zero")]
    A(),
}

fn main() {}
