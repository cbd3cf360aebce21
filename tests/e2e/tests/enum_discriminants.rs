// EnumDiscriminants through rustc: the companion enum's name, visibility,
// derives and attributes, and the two conversions into it.
#![allow(dead_code)]

use std::collections::HashSet;

use varic::{EnumCount, EnumDiscriminants, VariantArray};

mod shapes {
    use varic::EnumDiscriminants;

    #[derive(Debug, EnumDiscriminants)]
    #[varic_discriminants(derive(Hash), name(ShapeKind), vis(pub(crate)), allow(dead_code))]
    #[repr(u8)]
    pub enum Shape {
        /// A dot.
        Point = 1,
        #[allow(dead_code)]
        #[varic(disabled)]
        #[varic_discriminants(doc(hidden))]
        Circle {
            r: f32,
        },
        Square(f32),
    }
}

use shapes::{Shape, ShapeKind};

#[test]
fn both_conversions_give_the_same_kind() {
    let shapes = [Shape::Point, Shape::Circle { r: 1.5 }, Shape::Square(2.0)];
    let kinds = [ShapeKind::Point, ShapeKind::Circle, ShapeKind::Square];
    for (shape, kind) in shapes.iter().zip(kinds) {
        assert_eq!(ShapeKind::from(shape), kind);
    }
    for (shape, kind) in shapes.into_iter().zip(kinds) {
        let by_value: ShapeKind = shape.into();
        assert_eq!(by_value, kind);
    }
}

#[test]
fn the_repr_and_the_explicit_discriminants_travel() {
    assert_eq!(std::mem::size_of::<ShapeKind>(), 1);
    assert_eq!(ShapeKind::Point as u8, 1);
    assert_eq!(ShapeKind::Circle as u8, 2);
    assert_eq!(ShapeKind::Square as u8, 3);
}

#[test]
fn fixed_and_extra_derives() {
    // Clone, Copy, Debug, PartialEq, Eq always; Hash from `derive(...)`.
    let kind = ShapeKind::Square;
    let copy = kind;
    assert_eq!(kind.clone(), copy);
    assert_eq!(format!("{:?}", kind), "Square");
    let set: HashSet<ShapeKind> = [ShapeKind::Point, ShapeKind::Point, ShapeKind::Square]
        .into_iter()
        .collect();
    assert_eq!(set.len(), 2);
}

// Without `varic_discriminants` the name is the enum's with `Discriminants`
// and the visibility the enum's own.
mod defaults {
    pub mod inner {
        #[derive(varic::EnumDiscriminants)]
        pub enum Message {
            Quit,
            Move { x: i32, y: i32 },
            Write(String),
            Empty(),
            Nothing {},
        }
    }
}

#[test]
fn default_name_and_visibility() {
    use defaults::inner::{Message, MessageDiscriminants};
    let messages = [
        Message::Quit,
        Message::Move { x: 1, y: 2 },
        Message::Write("hi".to_owned()),
        Message::Empty(),
        Message::Nothing {},
    ];
    let kinds: Vec<MessageDiscriminants> =
        messages.iter().map(MessageDiscriminants::from).collect();
    assert_eq!(
        kinds,
        [
            MessageDiscriminants::Quit,
            MessageDiscriminants::Move,
            MessageDiscriminants::Write,
            MessageDiscriminants::Empty,
            MessageDiscriminants::Nothing
        ]
    );
}

// Derives and attributes for the companion enum reach it: a varic derive by
// path, and per-variant attributes it reads.
#[derive(EnumDiscriminants)]
#[varic_discriminants(derive(varic::VariantArray, EnumCount, PartialOrd, Ord), derive(Hash))]
#[varic_discriminants(name(Token))]
enum Lexeme<'a> {
    Word(&'a str),
    #[varic_discriminants(varic(disabled))]
    Space,
    Number(i64),
}

#[test]
fn derives_on_the_companion_enum_see_passed_through_attributes() {
    assert_eq!(Token::VARIANTS, &[Token::Word, Token::Space, Token::Number]);
    // `#[varic(disabled)]` passed through to `Space` is read by EnumCount.
    assert_eq!(Token::COUNT, 2);
    assert!(Token::Word < Token::Number);
    assert_eq!(Token::from(&Lexeme::Word("x")), Token::Word);
    assert_eq!(Token::from(Lexeme::Number(3)), Token::Number);
}

// Generic enums: lifetimes, type and const parameters, where-clauses; the
// companion enum is not generic.
#[derive(EnumDiscriminants)]
enum Tree<'a, T: Clone, const N: usize>
where
    T: PartialEq,
{
    Leaf(T),
    Node { children: &'a [Tree<'a, T, N>; N] },
    Empty,
}

fn kind_of<'a, T: Clone + PartialEq, const N: usize>(tree: &Tree<'a, T, N>) -> TreeDiscriminants {
    tree.into()
}

#[test]
fn generic_enums() {
    let leaves: [Tree<'_, u8, 2>; 2] = [Tree::Leaf(1), Tree::Empty];
    assert_eq!(kind_of(&leaves[0]), TreeDiscriminants::Leaf);
    assert_eq!(kind_of(&leaves[1]), TreeDiscriminants::Empty);
    let node = Tree::Node { children: &leaves };
    assert_eq!(kind_of(&node), TreeDiscriminants::Node);
    assert_eq!(TreeDiscriminants::from(node), TreeDiscriminants::Node);
}

// Raw identifiers: variants are copied as written; a raw enum name needs
// `name(...)`. The companion enum gets the lint level through a pass-through
// item: the enum's own `allow` is not copied.
#[derive(EnumDiscriminants)]
#[varic_discriminants(name(Keyword), allow(non_camel_case_types))]
#[allow(non_camel_case_types)]
enum r#match {
    r#type(u8),
    r#Plain,
}

#[test]
fn raw_identifiers() {
    assert_eq!(Keyword::from(r#match::r#type(1)), Keyword::r#type);
    assert_eq!(Keyword::from(&r#match::Plain), Keyword::Plain);
    assert_eq!(format!("{:?}", Keyword::r#type), "type");
}

// Which variant attributes reach the companion enum: documentation, `cfg`,
// `allow` and `deny` are copied; others are dropped.
#[derive(EnumDiscriminants)]
#[deny(unused)]
enum Annotated {
    /// Documented.
    #[doc(alias = "first")]
    #[cfg(test)]
    #[allow(unused)]
    #[deny(non_camel_case_types)]
    #[varic(disabled)]
    First,
    // Unwrapped into a documentation attribute.
    #[varic_discriminants(doc = "Second.")]
    Second,
}

// `#[varic(disabled)]` would be an unknown attribute on the companion enum,
// which derives nothing of varic: that this compiles shows it was dropped.
#[test]
fn attributes_are_copied_or_dropped() {
    assert_eq!(
        AnnotatedDiscriminants::from(&Annotated::First),
        AnnotatedDiscriminants::First
    );
    assert_eq!(
        AnnotatedDiscriminants::from(Annotated::Second),
        AnnotatedDiscriminants::Second
    );
}

// An enum without variants gives an empty companion enum and conversions
// that compile.
#[derive(EnumDiscriminants)]
enum Never {}

fn never_kind(never: &Never) -> NeverDiscriminants {
    never.into()
}

fn never_kind_by_value(never: Never) -> NeverDiscriminants {
    never.into()
}

#[test]
fn empty_enum() {
    let convert: fn(&Never) -> NeverDiscriminants = never_kind;
    let by_value: fn(Never) -> NeverDiscriminants = never_kind_by_value;
    let _ = (convert, by_value);
    assert_eq!(std::mem::size_of::<NeverDiscriminants>(), 0);
}
