// A repeated key is not an error of the derive: the first value wins, and
// the compiler's lint points at the key that can never match.
#![deny(unreachable_patterns)]

use varic::EnumProperty;

#[derive(EnumProperty)]
enum Repeated {
    #[varic(props(key = "first", other = "o"))]
    #[varic(props(key = "second"))]
    A,
}

fn main() {
    assert_eq!(Repeated::A.get_str("key"), Some("first"));
}
