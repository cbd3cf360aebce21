// Values that must be string literals: other literals are refused at the
// literal, and a `props` key must be an identifier.
use varic::{AsRefStr, EnumMessage, EnumProperty};

#[derive(AsRefStr)]
enum ByteString {
    #[varic(serialize = b"bytes")]
    A,
}

#[derive(EnumMessage)]
enum Character {
    #[varic(message = 'c')]
    A,
}

#[derive(AsRefStr)]
#[varic(prefix = c"c string")]
enum CString {
    A,
}

#[derive(EnumProperty)]
enum StringKey {
    #[varic(props("a b" = "x"))]
    A,
}

#[derive(EnumProperty)]
enum PathKey {
    #[varic(props(a::b = "x"))]
    A,
}

fn main() {}
