// Without a signed integer `repr` the raw value is a `usize` (or the
// unsigned `repr`), which cannot hold a negative discriminant; a disabled
// variant's value counts too, since the later ones are numbered after it.
use varic::FromRepr;

#[derive(FromRepr)]
enum NoRepr {
    A = -1,
    B,
}

#[derive(FromRepr)]
#[repr(C)]
enum CRepr {
    A,
    #[varic(disabled)]
    B = -5,
}

// Also when a `macro_rules!` fragment or parentheses hold the value.
macro_rules! with_value {
    ($name:ident = $value:expr) => {
        #[derive(FromRepr)]
        enum $name {
            A = $value,
        }
    };
}
with_value!(FromFragment = -3);

#[derive(FromRepr)]
enum Parenthesised {
    A = (-2),
}

// A signed representation takes it.
#[derive(FromRepr)]
#[repr(i16)]
enum Signed {
    A = -1,
}

fn main() {
    let _ = Signed::from_repr(-1);
}
