// A `crate` value is lexed and must be exactly one path: code after it,
// characters that are no token, and control text are all refused.
use varic::EnumIter;

#[derive(EnumIter)]
#[varic(crate = "varic; fn evil() {}")]
enum CodeAfterThePath {
    A,
}

#[derive(EnumIter)]
#[varic(crate = "\u{202e}varic")]
enum DirectionOverride {
    A,
}

#[derive(EnumIter)]
#[varic(crate = "varic\0")]
enum Nul {
    A,
}

#[derive(EnumIter)]
#[varic(crate = "::varic::")]
enum TrailingSeparator {
    A,
}

#[derive(EnumIter)]
#[varic(crate = "varic /* open")]
enum OpenComment {
    A,
}

#[derive(EnumIter)]
#[varic(crate = "\"varic\"")]
enum ALiteral {
    A,
}

fn main() {}
