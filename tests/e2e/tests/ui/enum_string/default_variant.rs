// One default variant, a tuple variant with one field.
use varic::EnumString;

#[derive(EnumString)]
enum TwoDefaults {
    #[varic(default)]
    A(String),
    B,
    #[varic(default)]
    C(String),
}

// The duplicate is reported before the shape.
#[derive(EnumString)]
enum SecondDefaultOfTheWrongShape {
    #[varic(default)]
    A(String),
    #[varic(default)]
    C,
}

#[derive(EnumString)]
enum DefaultOnUnit {
    A,
    #[varic(default)]
    Other,
}

#[derive(EnumString)]
enum DefaultOnStructLike {
    /// Documented.
    #[varic(default)]
    Other { text: String },
}

#[derive(EnumString)]
enum DefaultOnTwoFields {
    #[varic(default)]
    Other(String, u8),
}

#[derive(EnumString)]
enum DefaultOnNoField {
    #[varic(default)]
    Other(),
}

// A disabled variant is not the first default, and its shape is not checked.
#[derive(EnumString)]
enum DisabledDefaultsDoNotCount {
    #[varic(disabled, default)]
    Old,
    #[varic(default)]
    New(String),
    #[varic(default)]
    Newer(String),
}

fn main() {}
