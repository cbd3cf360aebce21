// Attribute errors come before any check of the strings, and a disabled
// variant's attributes are read like the others.
use varic::Display;

#[derive(Display)]
#[varic(serialize_all = "Snake")]
enum UnknownCaseStyle {
    #[varic(to_string = "}")]
    A,
}

#[derive(Display)]
enum DuplicateOnDisabled {
    #[varic(disabled, disabled)]
    B,
    #[varic(to_string = "{x}")]
    A,
}

#[derive(Display)]
enum UnknownVariantItem {
    #[varic(to_string = "a", shown)]
    A,
}

fn main() {}
