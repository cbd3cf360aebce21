use varic::{EnumCount, EnumDiscriminants};

// Every derive declares `varic`; only EnumDiscriminants also declares
// `varic_discriminants`.
#[derive(EnumCount)]
#[varic_discriminants(derive(Hash))]
enum Alone {
    A,
}

#[derive(EnumCount, EnumDiscriminants)]
#[varic_discriminants(derive(Hash))]
enum Together {
    #[varic(disabled)]
    A,
}

// A repeated `name(...)` fails every derive that reads the enum's options,
// not only EnumDiscriminants (rustc shows the identical errors once).
#[derive(EnumCount, EnumDiscriminants)]
#[varic_discriminants(name(Kind), name(Kind))]
enum Repeated {
    A,
}

fn main() {}
