// Braces are format syntax where Display reads a name as a format string:
// a unit variant's name, its prefix included, may not interpolate.
use varic::Display;

#[derive(Display)]
#[varic(prefix = "{}")]
enum PrefixPlaceholder {
    A,
}

#[derive(Display)]
#[varic(prefix = "}{")]
enum PrefixUnbalanced {
    A,
}

#[derive(Display)]
enum UnitPlaceholder {
    #[varic(to_string = "{0}")]
    A,
}

fn main() {}
