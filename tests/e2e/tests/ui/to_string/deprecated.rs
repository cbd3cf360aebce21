// The derive carries a deprecation notice.
#![deny(deprecated)]
use varic::ToString;

#[derive(ToString)]
enum Color {
    Red,
}

fn main() {}
