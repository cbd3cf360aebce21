// A placeholder that names no field is rustc's error, at the placeholder
// (alone in its file: rustc reports it only once expansion succeeded).
use varic::Display;

#[derive(Display)]
enum UnknownField {
    #[varic(to_string = "{missing}")]
    A { present: u8 },
}

fn main() {}
