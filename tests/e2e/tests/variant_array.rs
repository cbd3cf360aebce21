// VariantArray through rustc: the values, in declaration order.
#![allow(dead_code)]

use varic::VariantArray;

#[derive(Debug, PartialEq, VariantArray)]
enum Color {
    Red,
    Green,
    #[varic(disabled)]
    Blue,
    Black = 10,
}

#[derive(Debug, PartialEq, VariantArray)]
enum Never {}

mod runtime {
    // A re-export of the runtime crate under another path.
    pub use varic as rt;
}

#[derive(Debug, PartialEq, VariantArray)]
#[varic(crate = "crate::runtime::rt")]
enum Renamed {
    Only,
}

#[derive(Debug, PartialEq, VariantArray)]
enum r#Raw {
    // A raw keyword for a name is the case under test.
    #[allow(non_camel_case_types)]
    r#type,
    Plain,
}

#[test]
fn lists_every_variant_in_declaration_order() {
    assert_eq!(
        Color::VARIANTS,
        &[Color::Red, Color::Green, Color::Blue, Color::Black]
    );
    assert!(Never::VARIANTS.is_empty());
    assert_eq!(Renamed::VARIANTS, &[Renamed::Only]);
    assert_eq!(Raw::VARIANTS, &[Raw::r#type, Raw::Plain]);
}

// Only const parameters can go unused in an enum without fields.
#[derive(Debug, PartialEq, VariantArray)]
enum Sized_<const N: usize>
where
    [u8; N]: Sized,
{
    First,
    Second = 9,
}

#[test]
fn generic_enums_carry_their_generics() {
    assert_eq!(Sized_::<3>::VARIANTS, &[Sized_::First, Sized_::Second]);
}
