// FromRepr through rustc: the variant for each discriminant value, the raw
// type under each `repr`, and `const` use.
#![allow(dead_code)]

use varic::FromRepr;

#[derive(Debug, PartialEq, FromRepr)]
#[repr(u8)]
pub enum Level {
    Low = 1,
    Mid,
    #[varic(disabled)]
    Hidden,
    High,
}

// Usable in constants: every enabled variant is a unit variant.
const HIGH: Option<Level> = Level::from_repr(4);
const HIDDEN: Option<Level> = Level::from_repr(3);

#[test]
fn const_context() {
    assert_eq!(HIGH, Some(Level::High));
    assert_eq!(HIDDEN, None);
    const { assert!(matches!(Level::from_repr(1), Some(Level::Low))) };
}

#[test]
fn explicit_implicit_and_disabled_values() {
    let raw: u8 = Level::Mid as u8;
    assert_eq!(Level::from_repr(raw), Some(Level::Mid));
    assert_eq!(Level::from_repr(0), None);
    assert_eq!(Level::from_repr(1), Some(Level::Low));
    assert_eq!(Level::from_repr(2), Some(Level::Mid));
    // The disabled variant keeps its place in the numbering, without an arm.
    assert_eq!(Level::Hidden as u8, 3);
    assert_eq!(Level::from_repr(3), None);
    assert_eq!(Level::from_repr(4), Some(Level::High));
    assert_eq!(Level::from_repr(255), None);
}

// No `repr`: the raw value is a `usize`; explicit values restart the chain.
#[derive(Debug, PartialEq, FromRepr)]
enum Restart {
    A,
    B = 10,
    C,
    D = 3 + 4,
    E,
}

#[test]
fn restarted_chain_without_repr() {
    let expected = [
        (0usize, Restart::A),
        (10, Restart::B),
        (11, Restart::C),
        (7, Restart::D),
        (8, Restart::E),
    ];
    for (raw, variant) in expected {
        assert_eq!(Restart::from_repr(raw), Some(variant));
    }
    for raw in [1usize, 9, 12, usize::MAX] {
        assert_eq!(Restart::from_repr(raw), None);
    }
}

// `repr(i8)` takes negative values.
#[derive(Debug, PartialEq, FromRepr)]
#[repr(i8)]
enum Signed {
    Low = -128,
    Minus = -1,
    Zero,
    High = 127,
}

#[test]
fn signed_repr() {
    let raw: i8 = -1;
    assert_eq!(Signed::from_repr(raw), Some(Signed::Minus));
    assert_eq!(Signed::from_repr(i8::MIN), Some(Signed::Low));
    assert_eq!(Signed::from_repr(0), Some(Signed::Zero));
    assert_eq!(Signed::from_repr(i8::MAX), Some(Signed::High));
    assert_eq!(Signed::from_repr(-2), None);
}

// `repr(C)` and `repr(C, u16)` name no single integer type: `usize`. (The
// language takes `C` with an integer only for enums with fields.)
#[derive(Debug, PartialEq, FromRepr)]
#[repr(C)]
enum CLike {
    A = 5,
    B,
}

#[derive(Debug, PartialEq, FromRepr)]
#[repr(C, u16)]
enum CWithInt {
    A(u8) = 300,
    B,
}

// Only the last list-form `repr` counts.
#[derive(Debug, PartialEq, FromRepr)]
#[repr(C)]
#[repr(u16)]
enum LastRepr {
    A(u8) = 300,
}

#[test]
fn raw_type_under_repr() {
    let raw: usize = 6;
    assert_eq!(CLike::from_repr(raw), Some(CLike::B));
    let raw: usize = 301;
    assert_eq!(CWithInt::from_repr(raw), Some(CWithInt::B));
    let raw: u16 = 300;
    assert_eq!(LastRepr::from_repr(raw), Some(LastRepr::A(0)));
}

// Variants with fields get default values; the function is then not const.
#[derive(Debug, PartialEq, FromRepr)]
enum Packet {
    Ping,
    Data(u32, String),
    Ack {
        id: u16,
        late: bool,
    },
    Empty(),
    Nothing {},
    #[varic(disabled)]
    Reserved(std::num::NonZeroU8),
}

#[test]
fn fields_get_default_values() {
    assert_eq!(Packet::from_repr(0), Some(Packet::Ping));
    assert_eq!(Packet::from_repr(1), Some(Packet::Data(0, String::new())));
    assert_eq!(
        Packet::from_repr(2),
        Some(Packet::Ack { id: 0, late: false })
    );
    assert_eq!(Packet::from_repr(3), Some(Packet::Empty()));
    assert_eq!(Packet::from_repr(4), Some(Packet::Nothing {}));
    // A disabled variant's fields need no default: it is never built.
    assert_eq!(Packet::from_repr(5), None);
}

// A disabled variant with fields does not take `const` away.
#[derive(Debug, PartialEq, FromRepr)]
enum MostlyUnit {
    On,
    #[varic(disabled)]
    Custom(String),
    Off,
}

const OFF: Option<MostlyUnit> = MostlyUnit::from_repr(2);

#[test]
fn disabled_fields_keep_const() {
    assert_eq!(OFF, Some(MostlyUnit::Off));
    assert_eq!(MostlyUnit::from_repr(1), None);
}

// Type and const parameters and where-clauses are carried.
#[derive(Debug, PartialEq, FromRepr)]
#[repr(u32)]
enum Wrap<T, const N: usize>
where
    T: Default,
{
    Value(T),
    Array(Option<[u8; N]>),
    Nothing = 9,
}

#[test]
fn generic_enums() {
    assert_eq!(
        Wrap::<String, 2>::from_repr(0),
        Some(Wrap::Value(String::new()))
    );
    assert_eq!(Wrap::<String, 2>::from_repr(1), Some(Wrap::Array(None)));
    assert_eq!(Wrap::<String, 2>::from_repr(9), Some(Wrap::Nothing));
    assert_eq!(Wrap::<String, 2>::from_repr(2), None);
}

// Raw identifiers give raw constant names.
#[derive(Debug, PartialEq, FromRepr)]
#[allow(non_camel_case_types)]
enum r#Type {
    r#struct,
    r#Plain,
    lower,
}

#[test]
fn raw_identifiers() {
    assert_eq!(r#Type::from_repr(0), Some(r#Type::r#struct));
    assert_eq!(r#Type::from_repr(1), Some(r#Type::Plain));
    assert_eq!(r#Type::from_repr(2), Some(r#Type::lower));
}

// The function has the enum's visibility.
mod private {
    #[derive(Debug, PartialEq, varic::FromRepr)]
    pub enum Public {
        A,
    }
}

#[test]
fn visibility_follows_the_enum() {
    assert_eq!(private::Public::from_repr(0), Some(private::Public::A));
}

// A malformed enum-level attribute is not reported by this derive; the raw
// type is then `usize`, whatever `repr` says.
#[derive(Debug, PartialEq, FromRepr)]
#[varic(nonsense)]
#[repr(u8)]
enum Ignored {
    A,
    B,
}

#[test]
fn enum_attribute_errors_are_ignored() {
    let raw: usize = 1;
    assert_eq!(Ignored::from_repr(raw), Some(Ignored::B));
}

#[derive(Debug, PartialEq, FromRepr)]
enum Never {}

#[test]
fn empty_enum() {
    const NOTHING: Option<Never> = Never::from_repr(0);
    assert!(NOTHING.is_none());
}
