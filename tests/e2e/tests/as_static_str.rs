// AsStaticStr through rustc: `as_static()` gives the preferred name as
// `&'static str`, through `::varic` or the path of a `crate` item.
#![deny(warnings)]
#![allow(dead_code, non_camel_case_types)]
// The derive is deprecated. The warning is reported at `#[derive(...)]`,
// before the item's own attributes count, so only an allow around the item
// (here, the crate) silences it.
#![allow(deprecated)]

use varic::{AsStaticRef, AsStaticStr};

#[derive(AsStaticStr)]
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
    StartOfInput {
        at: usize,
    },
    #[varic(disabled)]
    Hidden {
        code: u8,
    },
}

fn static_name(text: String) -> &'static str {
    let token: Token<'_, u8> = Token::Word(&text);
    token.as_static()
}

#[test]
fn as_static_gives_the_preferred_name() {
    assert_eq!(static_name(String::from("hello")), "word");
    let tokens: [Token<'_, u8>; 3] = [
        Token::Number(1),
        Token::EndOfInput,
        Token::StartOfInput { at: 0 },
    ];
    let names: Vec<&'static str> = tokens.iter().map(AsStaticRef::as_static).collect();
    assert_eq!(names, ["number", "end of input", "start_of_input"]);
}

#[test]
#[should_panic(
    expected = "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant."
)]
fn a_disabled_variant_panics() {
    let hidden: Token<'_, u8> = Token::Hidden { code: 1 };
    let _ = hidden.as_static();
}

mod runtime {
    // The runtime crate under another path.
    pub use varic as rt;
}

#[derive(AsStaticStr)]
#[varic(crate = "crate::runtime::rt", prefix = "#")]
enum Renamed<const N: usize> {
    Only,
    #[varic(to_string = "{N}")]
    Sized([u8; N]),
}

#[derive(AsStaticStr)]
enum r#Keywords {
    r#type,
}

#[derive(AsStaticStr)]
enum Never {}

fn never_name(value: &Never) -> &'static str {
    value.as_static()
}

#[test]
fn crate_item_prefix_and_raw_identifiers() {
    assert_eq!(Renamed::<2>::Only.as_static(), "#Only");
    assert_eq!(Renamed::Sized([0; 2]).as_static(), "#{N}");
    assert_eq!(Keywords::r#type.as_static(), "r#type");
}
