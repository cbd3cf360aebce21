// The derive carries a deprecation notice.
#![deny(deprecated)]
use varic::AsStaticStr;

#[derive(AsStaticStr)]
enum Color {
    Red,
}

fn main() {}
