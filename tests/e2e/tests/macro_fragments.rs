// Enums written by `macro_rules!` macros: rustc hands fragments such as
// `$name:literal`, `$vis:vis`, `$doc:expr` and `$ty:ty` to the derive inside
// invisible groups, which the derives read through.
#![allow(dead_code)]

use varic::{EnumMessage, EnumString, VariantNames};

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
