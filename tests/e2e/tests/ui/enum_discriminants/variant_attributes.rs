// A variant's `varic_discriminants` attribute must hold one attribute to pass
// through; the first faulty one of an enum is reported.
use varic::EnumDiscriminants;

#[derive(EnumDiscriminants)]
enum PathForm {
    A,
    #[varic_discriminants]
    B,
}

#[derive(EnumDiscriminants)]
enum NameValueForm {
    #[varic_discriminants = "doc(hidden)"]
    A,
}

#[derive(EnumDiscriminants)]
enum EmptyParentheses {
    #[doc(hidden)]
    #[varic_discriminants()]
    A(u8),
    #[varic_discriminants]
    B,
}

#[derive(EnumDiscriminants)]
enum EmptyBrackets {
    #[varic_discriminants[doc(hidden)]]
    A,
    #[varic_discriminants[]]
    B { x: u8 },
}

#[derive(EnumDiscriminants)]
enum EmptyBraces {
    #[varic_discriminants{}]
    A,
}

// Attributes that are dropped or copied are never inspected, a broken
// `varic` one included.
#[derive(EnumDiscriminants)]
enum OthersUnread {
    #[varic(disabled, disabled)]
    A,
    #[varic_discriminants(doc(hidden))]
    #[varic_discriminants()]
    B,
}

fn main() {}
