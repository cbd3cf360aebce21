// EnumString through rustc: what the generated `FromStr` and `TryFrom<&str>`
// accept, what they build, and what they fall back to.
#![allow(dead_code)]

use std::convert::TryFrom;
use std::marker::PhantomData;
use std::str::FromStr;

use varic::{EnumString, ParseError};

const NOT_FOUND: ParseError = ParseError::VariantNotFound;

mod matched {
    use varic::EnumString;

    #[derive(Debug, PartialEq, EnumString)]
    #[varic(serialize_all = "camelCase")]
    pub enum Level {
        #[varic(serialize = "l", serialize = "low")]
        Low,
        #[varic(to_string = "mid")]
        Middle,
        #[varic(disabled)]
        Legacy,
        #[varic(ascii_case_insensitive)]
        VeryHigh,
        #[varic(default)]
        Custom(String),
    }
}

mod hashed {
    use varic::EnumString;

    #[derive(Debug, Clone, PartialEq, EnumString)]
    #[varic(serialize_all = "camelCase", use_phf)]
    pub enum Level {
        #[varic(serialize = "l", serialize = "low")]
        Low,
        #[varic(to_string = "mid")]
        Middle,
        #[varic(disabled)]
        Legacy,
        #[varic(ascii_case_insensitive)]
        VeryHigh,
        #[varic(default)]
        Custom(String),
    }
}

// One check per line of the worked example, for both forms of the parser.
macro_rules! check_level {
    ($Level:path) => {{
        use $Level as Level;
        assert_eq!(Level::from_str("low"), Ok(Level::Low));
        assert_eq!(Level::from_str("VERYhigh"), Ok(Level::VeryHigh));
        assert_eq!(
            Level::from_str("LOW"),
            Ok(Level::Custom(String::from("LOW")))
        );
        assert_eq!(
            Level::from_str("Legacy"),
            Ok(Level::Custom(String::from("Legacy")))
        );
        assert_eq!(Level::from_str("l"), Ok(Level::Low));
        assert_eq!(Level::from_str("mid"), Ok(Level::Middle));
        assert_eq!(Level::from_str("veryHigh"), Ok(Level::VeryHigh));
        assert_eq!(
            Level::from_str("Middle"),
            Ok(Level::Custom(String::from("Middle")))
        );
        assert_eq!(Level::from_str(""), Ok(Level::Custom(String::new())));
        assert_eq!("mid".parse::<Level>(), Ok(Level::Middle));
        assert_eq!(Level::try_from("VeryHigh"), Ok(Level::VeryHigh));
        assert_eq!(
            Level::try_from("other"),
            Ok(Level::Custom(String::from("other")))
        );
    }};
}

#[test]
fn worked_example_with_a_match() {
    check_level!(crate::matched::Level);
}

#[test]
fn worked_example_with_a_perfect_hash_map() {
    check_level!(crate::hashed::Level);
}

#[derive(Debug, PartialEq, EnumString)]
#[varic(serialize_all = "snake_case")]
enum Shape {
    Point,
    Pair(u8, String),
    #[varic(default_with = "unit_weight")]
    Weight(u32),
    Empty(),
    Range {
        low: u8,
        #[varic(default_with = "top")]
        high: u8,
    },
    Nothing {},
    // A tuple field's attributes are not read, even ones the field grammar
    // would refuse.
    Ignored(#[varic(nonsense, default_with = "not a name")] u8),
    #[varic(default_with = "not a name either")]
    UnitIgnoresIt,
}

fn unit_weight() -> u32 {
    1000
}

fn top() -> u8 {
    255
}

#[test]
fn builds_each_shape_of_variant() {
    assert_eq!(Shape::from_str("point"), Ok(Shape::Point));
    assert_eq!(Shape::from_str("pair"), Ok(Shape::Pair(0, String::new())));
    assert_eq!(Shape::from_str("weight"), Ok(Shape::Weight(1000)));
    assert_eq!(Shape::from_str("empty"), Ok(Shape::Empty()));
    assert_eq!(
        Shape::from_str("range"),
        Ok(Shape::Range { low: 0, high: 255 })
    );
    assert_eq!(Shape::from_str("nothing"), Ok(Shape::Nothing {}));
    assert_eq!(Shape::from_str("ignored"), Ok(Shape::Ignored(0)));
    assert_eq!(Shape::from_str("unit_ignores_it"), Ok(Shape::UnitIgnoresIt));
    assert_eq!(Shape::from_str("Point"), Err(NOT_FOUND));
    assert_eq!(Shape::try_from("range"), Shape::from_str("range"));
    assert_eq!(Shape::try_from("nope"), Err(NOT_FOUND));
}

#[derive(Debug, PartialEq, EnumString)]
#[varic(ascii_case_insensitive)]
enum Answer {
    Yes,
    #[varic(ascii_case_insensitive = false)]
    No,
    #[varic(serialize = "maybe", serialize = "PERHAPS")]
    Maybe,
}

#[derive(Debug, PartialEq, EnumString)]
enum Switch {
    Off,
    #[varic(ascii_case_insensitive)]
    On,
}

#[test]
fn case_insensitivity_per_enum_and_per_variant() {
    for yes in ["Yes", "yes", "YES", "yEs"] {
        assert_eq!(Answer::from_str(yes), Ok(Answer::Yes), "{yes}");
    }
    assert_eq!(Answer::from_str("No"), Ok(Answer::No));
    assert_eq!(Answer::from_str("no"), Err(NOT_FOUND));
    assert_eq!(Answer::from_str("Perhaps"), Ok(Answer::Maybe));
    assert_eq!(Answer::from_str("MAYBE"), Ok(Answer::Maybe));
    // Only ASCII letters fold.
    assert_eq!(Answer::from_str("YÉS"), Err(NOT_FOUND));

    assert_eq!(Switch::from_str("oN"), Ok(Switch::On));
    assert_eq!(Switch::from_str("off"), Err(NOT_FOUND));
}

// Without the map the arms are tried in declaration order, so an earlier
// name wins, a guard arm included. A name repeated as an exact arm can never
// be reached, which the compiler points out at the later literal.
mod ordered {
    #![allow(unreachable_patterns)]
    use varic::EnumString;

    #[derive(Debug, PartialEq, EnumString)]
    pub enum Ordered {
        #[varic(ascii_case_insensitive, serialize = "abc")]
        Loose,
        #[varic(serialize = "ABC", serialize = "x")]
        Exact,
        #[varic(serialize = "x")]
        Later,
    }
}
use ordered::Ordered;

// With the map, every exact name and every folded copy is looked up before
// any guard arm; a string named twice keeps its first variant, and a folded
// copy equal to its own name is no second key.
#[derive(Debug, Clone, PartialEq, EnumString)]
#[varic(use_phf)]
enum Hashed {
    #[varic(serialize = "low", ascii_case_insensitive)]
    Low,
    #[varic(serialize = "HIGH", ascii_case_insensitive)]
    High,
    #[varic(serialize = "42", ascii_case_insensitive)]
    Number,
    #[varic(serialize = "ab", ascii_case_insensitive)]
    Folded,
    #[varic(serialize = "AB")]
    Exact,
    #[varic(serialize = "x", serialize = "x")]
    First,
    #[varic(to_string = r"x")]
    Second,
    #[varic(serialize = "low")]
    Shadowed,
}

#[test]
fn earlier_names_win() {
    assert_eq!(Ordered::from_str("ABC"), Ok(Ordered::Loose));
    assert_eq!(Ordered::from_str("x"), Ok(Ordered::Exact));

    assert_eq!(Hashed::from_str("low"), Ok(Hashed::Low));
    assert_eq!(Hashed::from_str("LOW"), Ok(Hashed::Low));
    assert_eq!(Hashed::from_str("lOw"), Ok(Hashed::Low));
    assert_eq!(Hashed::from_str("high"), Ok(Hashed::High));
    assert_eq!(Hashed::from_str("HiGh"), Ok(Hashed::High));
    assert_eq!(Hashed::from_str("42"), Ok(Hashed::Number));
    // "AB" is the raised copy of an earlier name, so the map has it first;
    // "aB" only the guard arm takes.
    assert_eq!(Hashed::from_str("AB"), Ok(Hashed::Folded));
    assert_eq!(Hashed::from_str("aB"), Ok(Hashed::Folded));
    assert_eq!(Hashed::from_str("x"), Ok(Hashed::First));
    assert_eq!(Hashed::from_str("X"), Err(NOT_FOUND));
}

#[derive(Debug, PartialEq, EnumString)]
enum Never {}

#[derive(Debug, PartialEq, EnumString)]
#[varic(use_phf)]
enum NeverHashed {}

#[derive(Debug, PartialEq, EnumString)]
#[varic(use_phf, ascii_case_insensitive)]
enum AllDisabled {
    #[varic(disabled)]
    A,
    #[varic(disabled, default)]
    B(String),
}

#[derive(Debug, PartialEq, EnumString)]
enum OnlyDefault {
    #[varic(default, serialize = "named", to_string = "shown")]
    Anything(String),
}

#[derive(Debug, PartialEq, EnumString)]
enum DefaultAfterDisabledDefault {
    #[varic(disabled, default)]
    Old(String),
    Known,
    #[varic(default)]
    New(String),
}

#[test]
fn fall_backs() {
    assert_eq!(Never::from_str("anything"), Err(NOT_FOUND));
    assert_eq!(NeverHashed::from_str(""), Err(NOT_FOUND));
    assert_eq!(Never::try_from("x"), Err(NOT_FOUND));
    assert_eq!(AllDisabled::from_str("A"), Err(NOT_FOUND));
    assert_eq!(AllDisabled::from_str("a"), Err(NOT_FOUND));
    assert_eq!(AllDisabled::from_str("B"), Err(NOT_FOUND));

    assert_eq!(
        OnlyDefault::from_str("named"),
        Ok(OnlyDefault::Anything("named".into()))
    );
    assert_eq!(
        OnlyDefault::from_str("shown"),
        Ok(OnlyDefault::Anything("shown".into()))
    );
    assert_eq!(
        OnlyDefault::from_str("Anything"),
        Ok(OnlyDefault::Anything("Anything".into()))
    );

    assert_eq!(
        DefaultAfterDisabledDefault::from_str("Known"),
        Ok(DefaultAfterDisabledDefault::Known)
    );
    assert_eq!(
        DefaultAfterDisabledDefault::from_str("Old"),
        Ok(DefaultAfterDisabledDefault::New("Old".into()))
    );
}

// The default variant's field takes any type that a `&str` converts into.
#[derive(Debug, PartialEq, EnumString)]
enum Boxed {
    Plain,
    #[varic(default)]
    Other(Box<str>),
}

#[test]
fn the_default_field_is_built_with_into() {
    assert_eq!(Boxed::from_str("else"), Ok(Boxed::Other("else".into())));
}

#[derive(Debug, PartialEq, EnumString)]
enum Generic<'a, T: Default, const N: usize>
where
    T: Clone,
{
    Word(&'a str),
    Value {
        inner: T,
    },
    Array(PhantomData<[u8; N]>),
    #[varic(default)]
    Other(String),
}

#[test]
fn generic_enums_parse() {
    type G = Generic<'static, Vec<u8>, 3>;
    assert_eq!(G::from_str("Word"), Ok(Generic::Word("")));
    assert_eq!(
        G::from_str("Value"),
        Ok(Generic::Value { inner: Vec::new() })
    );
    assert_eq!(G::from_str("Array"), Ok(Generic::Array(PhantomData)));
    assert_eq!(G::try_from("value"), Ok(Generic::Other("value".into())));
}

// The map is a `static`, where the enum's lifetimes become `'static`; a
// lifetime-only enum therefore works with it. (Its values must be constant,
// so variants with fields stay out of it.)
#[derive(Debug, Clone, PartialEq, EnumString)]
#[varic(use_phf)]
enum Borrowed<'a> {
    Unit,
    #[varic(ascii_case_insensitive)]
    Folded,
    #[varic(disabled)]
    Holds(&'a str),
    #[varic(default)]
    Other(String),
}

fn parse_borrowed<'a>(s: &str) -> Result<Borrowed<'a>, ParseError> {
    s.parse()
}

#[test]
fn lifetime_only_enums_take_the_map() {
    assert_eq!(parse_borrowed("Unit"), Ok(Borrowed::Unit));
    assert_eq!(parse_borrowed("fOLDED"), Ok(Borrowed::Folded));
    assert_eq!(parse_borrowed("unit"), Ok(Borrowed::Other("unit".into())));
}

#[derive(Debug, PartialEq, EnumString)]
#[varic(prefix = "level_", serialize_all = "kebab-case")]
enum Prefixed {
    VeryLow,
}

#[test]
fn the_prefix_is_not_parsed() {
    assert_eq!(Prefixed::from_str("very-low"), Ok(Prefixed::VeryLow));
    assert_eq!(Prefixed::from_str("level_very-low"), Err(NOT_FOUND));
}

#[derive(Debug, PartialEq, EnumString)]
#[allow(non_camel_case_types)]
enum r#Raw {
    r#type,
    #[varic(serialize = r"fn\n", serialize = r#"say "hi""#)]
    r#fn,
    #[varic(default_with = "r#match")]
    Value(u8),
}

fn r#match() -> u8 {
    7
}

#[test]
fn raw_identifiers_and_raw_strings() {
    assert_eq!(Raw::from_str("r#type"), Ok(Raw::r#type));
    assert_eq!(Raw::from_str("type"), Err(NOT_FOUND));
    assert_eq!(Raw::from_str("fn\\n"), Ok(Raw::r#fn));
    assert_eq!(Raw::from_str("say \"hi\""), Ok(Raw::r#fn));
    assert_eq!(Raw::from_str("Value"), Ok(Raw::Value(7)));
}

#[derive(Debug, Clone, PartialEq, EnumString)]
#[varic(use_phf)]
enum RawHashed {
    #[varic(serialize = r"a\b", ascii_case_insensitive)]
    Slash,
}

// Map values are constants: fields are filled by `const fn`s.
#[derive(Debug, Clone, PartialEq, EnumString)]
#[varic(use_phf)]
enum ConstBuilt {
    #[varic(default_with = "ten")]
    Tuple(u8),
    Named {
        #[varic(default_with = "ten")]
        value: u8,
    },
}

const fn ten() -> u8 {
    10
}

#[test]
fn map_values_built_by_const_functions() {
    assert_eq!(ConstBuilt::from_str("Tuple"), Ok(ConstBuilt::Tuple(10)));
    assert_eq!(
        ConstBuilt::from_str("Named"),
        Ok(ConstBuilt::Named { value: 10 })
    );
}

#[test]
fn raw_strings_in_the_map_and_their_folded_copies() {
    assert_eq!(RawHashed::from_str("a\\b"), Ok(RawHashed::Slash));
    assert_eq!(RawHashed::from_str("A\\B"), Ok(RawHashed::Slash));
    assert_eq!(RawHashed::from_str("A\\b"), Ok(RawHashed::Slash));
    assert_eq!(RawHashed::from_str("ab"), Err(NOT_FOUND));
}

mod runtime {
    // A re-export of the runtime crate under another path.
    pub use varic as rt;
}

#[derive(Debug, Clone, PartialEq, EnumString)]
#[varic(crate = "crate::runtime::rt", use_phf)]
enum Renamed {
    Only,
}

#[test]
fn the_runtime_crate_under_another_path() {
    assert_eq!(Renamed::from_str("Only"), Ok(Renamed::Only));
    assert_eq!(
        Renamed::try_from("only"),
        Err(runtime::rt::ParseError::VariantNotFound)
    );
}

// The generated code names everything it needs by full path or through `s`,
// so local items with the names it writes do not disturb it.
mod shadowing {
    #![allow(non_camel_case_types, non_snake_case, clippy::upper_case_acronyms)]
    use varic::EnumString;

    struct Result;
    struct Ok;
    struct Err;
    struct phf;
    struct PHF;
    mod core {}

    #[derive(Debug, Clone, PartialEq, EnumString)]
    #[varic(use_phf)]
    pub enum Hashed {
        #[varic(ascii_case_insensitive)]
        A,
        B,
        #[varic(default)]
        C(String),
    }

    #[derive(Debug, PartialEq, EnumString)]
    pub enum Matched {
        A,
        #[varic(ascii_case_insensitive)]
        B,
    }
}

#[test]
fn local_names_do_not_disturb_the_generated_code() {
    use shadowing::{Hashed, Matched};
    assert_eq!(Hashed::from_str("a"), Ok(Hashed::A));
    assert_eq!(Hashed::from_str("B"), Ok(Hashed::B));
    assert_eq!(Hashed::from_str("b"), Ok(Hashed::C("b".into())));
    assert_eq!(Matched::from_str("b"), Ok(Matched::B));
    assert_eq!(Matched::from_str("a"), Err(NOT_FOUND));
}
