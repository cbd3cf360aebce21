// A lifetime parameter is refused at the derive, before any variant is read;
// a lifetime inside a bound or the where-clause is no parameter.
use varic::EnumIter;

#[derive(EnumIter)]
enum Borrowed<'a> {
    A(&'a str),
}

#[derive(EnumIter)]
enum Mixed<'a, T: 'a, const N: usize> {
    A(&'a [T; N]),
}

#[derive(EnumIter)]
enum BadVariantToo<'a> {
    #[varic(disabled, disabled)]
    A(&'a u8),
}

#[derive(EnumIter)]
struct NotAnEnumEither<'a>(&'a u8);

#[derive(EnumIter)]
enum OnlyInBounds<F: for<'a> Fn(&'a u8)>
where
    F: 'static,
{
    A(std::marker::PhantomData<F>),
}

fn main() {}
