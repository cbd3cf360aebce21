// Placeholders a variant's shape does not allow, reported at the string.
use varic::Display;

#[derive(Display)]
enum PositionalInStruct {
    #[varic(to_string = "value {0}")]
    A { a: u8 },
}

#[derive(Display)]
enum KeywordInStruct {
    #[varic(to_string = "{type}")]
    A { r#type: u8 },
}

#[derive(Display)]
enum PathInStruct {
    #[varic(to_string = "{a.b}")]
    A { a: u8 },
}

#[derive(Display)]
enum EmptyInTuple {
    #[varic(to_string = "{0} {}")]
    A(u8, u8),
}

#[derive(Display)]
enum DebugWithoutIndex {
    #[varic(to_string = "{:?}")]
    A(u8),
}

#[derive(Display)]
enum InUnit {
    #[varic(to_string = "{x}")]
    A,
}

#[derive(Display)]
#[varic(serialize_all = "snake_case")]
enum RawString {
    B,
    #[varic(to_string = r#"unit "{}""#)]
    A,
}

fn main() {}
