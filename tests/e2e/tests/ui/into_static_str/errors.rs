// The errors of the shared arm builder, through IntoStaticStr.
use varic::IntoStaticStr;

#[derive(IntoStaticStr)]
struct NotAnEnum(u8);

#[derive(IntoStaticStr)]
#[varic(serialize_all = "snake_case", serialize_all = "kebab-case")]
enum DuplicateCaseStyle<'a> {
    A(&'a str),
}

#[derive(IntoStaticStr)]
enum InDisabledVariant<T> {
    A(T),
    #[varic(disabled, message = "m", message = "n")]
    B,
}

fn main() {}
