// Enums written by `macro_rules!` macros: rustc hands fragments such as
// `$name:literal`, `$vis:vis`, `$doc:expr` and `$ty:ty` to the derive inside
// invisible groups, which the derives read through.
#![allow(dead_code)]

use varic::{Display, EnumCount, EnumMessage, EnumString, VariantNames};

macro_rules! named_enum {
    ($vis:vis enum $name:ident { $($variant:ident = $text:literal, $doc:expr, $ty:ty;)* }) => {
        #[derive(Debug, PartialEq, VariantNames, EnumString, EnumMessage)]
        #[varic(prefix = "")]
        $vis enum $name {
            $(
                #[doc = $doc]
                #[varic(serialize = $text)]
                $variant($ty),
            )*
        }
    };
}

named_enum! {
    pub enum Shape {
        Circle = "circle", " A round one.", f64;
        Square = "square", "Four sides.", Option<(u8, u16)>;
    }
}

named_enum! {
    enum Private {
        Only = "only", "x", u8;
    }
}

#[test]
fn literals_visibility_docs_and_types_from_fragments() {
    assert_eq!(Shape::VARIANTS, &["circle", "square"]);
    assert_eq!("square".parse::<Shape>(), Ok(Shape::Square(None)));
    assert_eq!(Shape::Circle(1.0).get_documentation(), Some("A round one."));
    assert_eq!(Shape::Square(None).get_documentation(), Some("Four sides."));
    assert_eq!(Private::VARIANTS, &["only"]);
}

// `#[$meta]` hands the whole attribute over in an invisible group, on the
// enum and on its variants alike.
macro_rules! with_attributes {
    ($(#[$meta:meta])* $vis:vis enum $name:ident { $($(#[$vmeta:meta])* $variant:ident,)* }) => {
        #[derive(Debug, PartialEq, VariantNames, EnumString)]
        $(#[$meta])*
        $vis enum $name {
            $($(#[$vmeta])* $variant,)*
        }
    };
}

with_attributes! {
    #[varic(serialize_all = "snake_case")]
    #[repr(u8)]
    pub enum Mode {
        #[varic(serialize = "rw")]
        #[doc = "Both ways."]
        ReadWrite,
        ReadOnly,
    }
}

#[test]
fn attributes_from_meta_fragments() {
    assert_eq!(Mode::VARIANTS, &["rw", "read_only"]);
    assert_eq!("rw".parse::<Mode>(), Ok(Mode::ReadWrite));
    assert_eq!("read_only".parse::<Mode>(), Ok(Mode::ReadOnly));
}

// Generics, bounds, types and discriminants from fragments: a `$lifetime`
// parameter arrives in an invisible group too.
macro_rules! generic_enum {
    ($name:ident, $l:lifetime, $t:ident, $bound:path, $ty:ty, $e:expr, $default:block, $text:literal) => {
        #[derive(VariantNames, EnumMessage, Display, EnumCount)]
        #[repr(u8)]
        pub enum $name<$l, $t: $bound + $l, const Z: usize = $default>
        where
            $ty: Copy,
        {
            #[varic(to_string = $text, message = $text)]
            Borrowed(&$l $t, $ty) = $e,
            Plain = 7,
        }
    };
}

generic_enum!(Holder, 'h, T, core::fmt::Debug, [u8; 2], 1 + 1, { 5 }, "held");

#[test]
fn generics_from_fragments() {
    assert_eq!(<Holder<u8> as VariantNames>::VARIANTS, &["held", "Plain"]);
    assert_eq!(Holder::<u8, 3>::COUNT, 2);
    let held: Holder<u8> = Holder::Borrowed(&1, [0; 2]);
    assert_eq!(held.to_string(), "held");
    assert_eq!(held.get_message(), Some("held"));
}
