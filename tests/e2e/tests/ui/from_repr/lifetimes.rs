// Lifetime parameters are refused before anything else is looked at; type
// and const parameters are fine.
use varic::FromRepr;

#[derive(FromRepr)]
enum Borrowed<'a> {
    Text(&'a str),
    Nothing,
}

#[derive(FromRepr)]
struct NotAnEnumEither<'a>(&'a str);

#[derive(FromRepr)]
enum Mixed<'a, T: Default, const N: usize> {
    Value(&'a [T; N]),
    #[varic(disabled, disabled)]
    Nothing,
}

fn main() {}
