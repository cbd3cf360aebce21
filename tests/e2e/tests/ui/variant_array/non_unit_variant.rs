use varic::VariantArray;

#[derive(VariantArray)]
enum Color {
    Red,
    Green(u8),
    Blue(u8, u8),
}

#[derive(VariantArray)]
enum EmptyTuple {
    Red,
    Green(),
}

#[derive(VariantArray)]
enum EmptyBraces {
    Red,
    Green {},
}

fn main() {}
