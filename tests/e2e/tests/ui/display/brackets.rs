// Unbalanced braces in a display string, reported at the string.
use varic::Display;

#[derive(Display)]
enum OpenedInStruct {
    #[varic(to_string = "{a{b}")]
    A { a: u8, b: u8 },
}

#[derive(Display)]
enum ClosedInTuple {
    #[varic(to_string = "a}")]
    A(u8),
}

#[derive(Display)]
enum ClosedAfterEscape {
    #[varic(serialize = "{{a}")]
    A,
}

// A string made from the variant's name is reported at the name.
#[derive(Display)]
#[varic(prefix = "}")]
enum FromThePrefix {
    Named,
}

fn main() {}
