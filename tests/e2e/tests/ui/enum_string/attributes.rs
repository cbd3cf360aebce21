// Attribute errors of the enum, of any variant (a disabled one included) and
// of a struct-like variant's fields, each at its token.
use varic::EnumString;

#[derive(EnumString)]
#[varic(serialize_all = "Snake")]
enum UnknownCaseStyle {
    #[varic(nonsense)]
    A,
}

#[derive(EnumString)]
#[varic(use_phf, use_phf)]
enum DuplicateFlag {
    A,
}

#[derive(EnumString)]
enum UnknownVariantItem {
    A,
    #[varic(disabled, nonsense)]
    B,
}

#[derive(EnumString)]
enum DuplicateInDisabledVariant {
    #[varic(disabled)]
    #[varic(to_string = "a", to_string = "b")]
    A,
}

#[derive(EnumString)]
enum ValueNotAString {
    #[varic(default_with = unit)]
    A(u8),
}

#[derive(EnumString)]
enum UnknownFieldItem {
    A {
        #[varic(serialize = "x")]
        x: u8,
    },
}

#[derive(EnumString)]
enum DuplicateFieldItem {
    A {
        x: u8,
        #[varic(default_with = "f")]
        #[varic(default_with = "g")]
        y: u8,
    },
}

fn main() {}
