// Without the `phf` feature, `use_phf` fails with one error that names the
// feature.
use varic::EnumString;

#[derive(Clone, EnumString)]
#[varic(use_phf)]
enum Color {
    Red,
    #[varic(ascii_case_insensitive)]
    Green,
}

fn main() {}
