// IntoStaticStr through rustc: owned values and references convert into the
// preferred name as `&'static str`, also on generic enums whose own lifetimes
// are shorter than the result's.
#![deny(warnings)]
#![allow(dead_code, non_camel_case_types)]

use varic::IntoStaticStr;

#[derive(IntoStaticStr)]
#[varic(serialize_all = "snake_case")]
enum Token<'a, T: Clone>
where
    T: Default,
{
    Word(&'a str),
    #[varic(serialize = "num", serialize = "number")]
    Number(T),
    #[varic(to_string = "end of input")]
    EndOfInput,
    Span {
        start: usize,
        text: &'a str,
    },
    #[varic(disabled)]
    Hidden {
        code: u8,
    },
}

// The name outlives the value and whatever the value borrows.
fn name_of_word(text: String) -> &'static str {
    let token: Token<'_, u8> = Token::Word(&text);
    let by_ref: &'static str = (&token).into();
    let by_value: &'static str = token.into();
    assert_eq!(by_ref, by_value);
    by_value
}

#[test]
fn owned_values_and_references_convert() {
    assert_eq!(name_of_word(String::from("hello")), "word");

    let number: Token<'static, String> = Token::Number(String::from("7"));
    assert_eq!(<&'static str>::from(&number), "number");
    // By value: the String inside is moved into the conversion and dropped.
    assert_eq!(<&'static str>::from(number), "number");

    let end: &'static str = Token::<'_, u8>::EndOfInput.into();
    assert_eq!(end, "end of input");
    let span: Token<'_, u8> = Token::Span {
        start: 0,
        text: "x",
    };
    assert_eq!(<&str>::from(&span), "span");
    assert_eq!(<&str>::from(span), "span");
}

fn into_name<T: Into<&'static str>>(value: T) -> &'static str {
    value.into()
}

#[test]
fn usable_through_into_bounds() {
    let tokens = vec![Token::<'_, u8>::Word("a"), Token::EndOfInput];
    let names: Vec<&'static str> = tokens.iter().map(into_name).collect();
    assert_eq!(names, ["word", "end of input"]);
    let names: Vec<&'static str> = tokens.into_iter().map(Into::into).collect();
    assert_eq!(names, ["word", "end of input"]);
}

#[test]
#[should_panic(
    expected = "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant."
)]
fn a_disabled_variant_panics_by_value() {
    let hidden: Token<'_, u8> = Token::Hidden { code: 1 };
    let _: &str = hidden.into();
}

#[test]
#[should_panic(
    expected = "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant."
)]
fn a_disabled_variant_panics_by_reference() {
    let hidden: Token<'_, u8> = Token::Hidden { code: 1 };
    let _: &str = (&hidden).into();
}

// A lifetime, a type and a const parameter: the reference impl's lifetime
// goes between the enum's lifetime and its type parameter.
#[derive(IntoStaticStr)]
#[varic(serialize_all = "kebab-case", prefix = "shape:")]
enum Shape<'a, T, const N: usize>
where
    T: Copy,
{
    UnitSquare,
    Polygon([T; N]),
    Borrowed { points: &'a [T] },
}

#[derive(IntoStaticStr)]
enum Wrapper<T: Clone> {
    #[varic(default)]
    Inner(T),
}

#[test]
fn generic_parameters_of_every_kind() {
    let points = [1u8, 2];
    let shapes: [Shape<'_, u8, 3>; 3] = [
        Shape::UnitSquare,
        Shape::Polygon([1, 2, 3]),
        Shape::Borrowed { points: &points },
    ];
    let names: Vec<&str> = shapes.iter().map(<&str>::from).collect();
    assert_eq!(
        names,
        ["shape:unit-square", "shape:polygon", "shape:borrowed"]
    );

    let inner = Wrapper::Inner(vec![1]);
    assert_eq!(<&str>::from(&inner), "Inner");
    assert_eq!(<&str>::from(inner), "Inner");
}

#[derive(IntoStaticStr)]
enum r#Keywords {
    r#type,
    r#struct { r#fn: u8 },
}

#[test]
fn raw_identifiers() {
    assert_eq!(<&str>::from(Keywords::r#type), "r#type");
    assert_eq!(<&str>::from(&Keywords::r#struct { r#fn: 1 }), "r#struct");
}

// IntoStaticStr does not name the runtime crate.
#[derive(IntoStaticStr)]
#[varic(crate = "crate::not_a_module")]
enum Unnamed {
    A,
}

#[derive(IntoStaticStr)]
enum Never {}

fn never_name(value: Never) -> &'static str {
    value.into()
}

fn never_name_by_reference(value: &Never) -> &'static str {
    value.into()
}

#[test]
fn the_crate_item_is_not_used() {
    assert_eq!(<&str>::from(Unnamed::A), "A");
}
