// The map is a `static`, which cannot name the enum's type or const
// parameters.
use varic::EnumString;

#[derive(EnumString)]
#[varic(use_phf)]
enum TypeParameter<'a, T> {
    A,
    B(&'a T),
}

#[derive(EnumString)]
#[varic(use_phf)]
enum ConstParameter<const N: usize> {
    A,
    #[varic(disabled)]
    B([u8; N]),
}

fn main() {}
