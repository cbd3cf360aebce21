// Declarations as rustc hands them to a derive: every generic form, bound,
// field type, attribute and discriminant expression that rustc accepts must
// reach the generators intact, so the derives compile and behave on them.
#![allow(dead_code, unknown_or_malformed_diagnostic_attributes)]

use varic::{
    AsRefStr, Display, EnumCount, EnumDiscriminants, EnumIs, EnumMessage, EnumTryAs, FromRepr,
    IntoStaticStr, VariantNames,
};

pub trait Tr {
    type X;
    const C: u8;
}
impl Tr for u8 {
    type X = u16;
    const C: u8 = 7;
}
pub trait Pair<A, B> {
    const C: u8;
}
impl Pair<u8, u16> for u8 {
    const C: u8 = 9;
}

macro_rules! id {
    ($e:expr) => {
        $e
    };
}

pub mod outer {
    use super::*;

    #[derive(
        EnumCount, Display, IntoStaticStr, AsRefStr, EnumIs, EnumTryAs, VariantNames, EnumMessage,
    )]
    #[diagnostic::varic_test(a b c)]
    #[diagnostic::varic_test = "value"]
    #[cfg_attr(all(), doc = "expanded by rustc")]
    #[doc(hidden)]
    /// Line doc.
    /** Block doc. */
    #[doc = r#"Raw "doc"."#]
    pub(in crate::outer) enum Tricky<
        'a,
        'b: 'a,
        T: for<'c> Fn(&'c u8) -> &'c u8 + ?Sized + 'a,
        U: Tr<X = u16> + Iterator<Item = <u8 as Tr>::X>,
        const N: usize = { 1 + 2 },
        const M: bool = true,
        V = u8,
    >
    where
        T: 'b,
        for<'x> &'x V: Copy,
        [(); N]: Sized,
        <U as Tr>::X: Copy,
    {
        /// A unit variant.
        #[diagnostic::varic_test(1 2 3)]
        Unit,
        Empty(),
        Braced {},
        Tuple(
            &'a T,
            Box<dyn Fn(u8) -> u8 + Send + 'b>,
            <u8 as Tr>::X,
            [u8; N],
            fn() -> (),
            U,
            V,
        ),
        Struct {
            #[allow(unused)]
            x: &'b mut Vec<<U as Tr>::X>,
            // A complex type is what this field is here for.
            #[allow(clippy::type_complexity)]
            y: Option<fn(&str) -> Result<(), ()>>,
            r#type: core::marker::PhantomData<([u8; N], &'a T)>,
        },
        r#Raw,
    }

    pub struct Items;
    impl Tr for Items {
        type X = u16;
        const C: u8 = 0;
    }
    impl Iterator for Items {
        type Item = u16;
        fn next(&mut self) -> Option<u16> {
            None
        }
    }

    type Simple = Tricky<'static, 'static, fn(&u8) -> &u8, Items>;

    #[test]
    fn generic_enum_with_every_parameter_form() {
        assert_eq!(<Simple as varic::EnumCount>::COUNT, 6);
        assert_eq!(
            <Simple as varic::VariantNames>::VARIANTS,
            &["Unit", "Empty", "Braced", "Tuple", "Struct", "r#Raw"]
        );
        let unit: Simple = Tricky::Unit;
        assert_eq!(unit.to_string(), "Unit");
        assert_eq!(unit.as_ref(), "Unit");
        assert!(unit.is_unit());
        assert_eq!(unit.get_documentation(), Some("A unit variant."));
        let raw: &'static str = (&Tricky::r#Raw as &Simple).into();
        assert_eq!(raw, "r#Raw");
    }
}

#[derive(Debug, PartialEq, FromRepr, EnumDiscriminants, EnumCount)]
#[repr(u8)]
enum Discriminants {
    Macro = id!(1),
    Qualified = <u8 as Tr>::C,
    QualifiedWithArguments = <u8 as Pair<u8, u16>>::C,
    Block = {
        let x = 3;
        x * 5
    },
    Conditional = if 1 < 2 { 20 } else { 21 },
    Shifted = (1 << 5) | 3,
    Compared = (2 > 1) as u8 + 40,
    Next,
}

#[test]
fn discriminant_expressions_end_at_their_comma() {
    assert_eq!(Discriminants::COUNT, 8);
    let expected = [
        (1, Discriminants::Macro),
        (7, Discriminants::Qualified),
        (9, Discriminants::QualifiedWithArguments),
        (15, Discriminants::Block),
        (20, Discriminants::Conditional),
        (35, Discriminants::Shifted),
        (41, Discriminants::Compared),
        (42, Discriminants::Next),
    ];
    for (raw, variant) in expected {
        assert_eq!(Discriminants::from_repr(raw), Some(variant), "{raw}");
    }
    assert_eq!(DiscriminantsDiscriminants::QualifiedWithArguments as u8, 9);
}

// An attribute path may be a keyword.
#[derive(EnumCount, VariantNames)]
#[allow(unused_attributes)]
#[unsafe(no_mangle)]
enum UnsafeAttribute {
    A,
}

#[test]
fn keyword_attribute_paths() {
    assert_eq!(UnsafeAttribute::COUNT, 1);
    assert_eq!(UnsafeAttribute::VARIANTS, &["A"]);
}
