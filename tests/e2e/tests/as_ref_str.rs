// AsRefStr through rustc: each variant's preferred name as `&str`, on every
// variant shape and on generic enums, and the panic of a disabled variant.
#![deny(warnings)]
#![allow(dead_code, non_camel_case_types)]

use varic::AsRefStr;

#[derive(AsRefStr)]
#[varic(serialize_all = "kebab-case")]
enum Color {
    RebeccaPurple,
    #[varic(serialize = "blue", serialize = "b")]
    Blue(u8),
    #[varic(serialize = "ab", serialize = "cd")]
    Green {
        shade: u8,
    },
    #[varic(serialize = "y", to_string = "Yellow")]
    Yellow,
    #[varic(serialize = "abc", serialize = "éé")]
    Purple(),
    #[varic(to_string = "{r}, {g}, {b}")]
    Rgb {
        r: u8,
        g: u8,
        b: u8,
    },
    #[varic(default)]
    Custom(String),
    #[varic(to_string = r"C:\raw")]
    Raw {},
}

#[test]
fn preferred_names_under_a_case_style() {
    let cases: [(Color, &str); 8] = [
        (Color::RebeccaPurple, "rebecca-purple"),
        (Color::Blue(3), "blue"),
        (Color::Green { shade: 1 }, "cd"),
        (Color::Yellow, "Yellow"),
        (Color::Purple(), "éé"),
        // Never interpolated, whatever the fields.
        (Color::Rgb { r: 1, g: 2, b: 3 }, "{r}, {g}, {b}"),
        // `default` means nothing here: the name, not the field.
        (Color::Custom("mauve".into()), "custom"),
        (Color::Raw {}, "C:\\raw"),
    ];
    for (color, name) in &cases {
        assert_eq!(color.as_ref(), *name);
    }
}

#[derive(AsRefStr)]
#[varic(serialize_all = "SCREAMING_SNAKE_CASE", prefix = "level/")]
enum Level {
    WarnOnce,
    #[varic(serialize = "e", serialize = "err")]
    Error(u16),
    #[varic(to_string = "fatal")]
    Fatal {
        code: u16,
    },
}

#[test]
fn the_prefix_goes_in_front_of_every_name() {
    assert_eq!(Level::WarnOnce.as_ref(), "level/WARN_ONCE");
    assert_eq!(Level::Error(3).as_ref(), "level/err");
    assert_eq!(Level::Fatal { code: 1 }.as_ref(), "level/fatal");
}

#[derive(AsRefStr)]
enum r#Keywords {
    r#type,
    r#match(u8),
    Plain,
}

#[test]
fn raw_identifiers_keep_their_prefix() {
    assert_eq!(Keywords::r#type.as_ref(), "r#type");
    assert_eq!(Keywords::r#match(0).as_ref(), "r#match");
    assert_eq!(Keywords::Plain.as_ref(), "Plain");
}

#[derive(AsRefStr)]
#[varic(serialize_all = "snake_case")]
enum Token<'a, 'b: 'a, T: Clone, const N: usize>
where
    T: Default,
{
    Word(&'a str),
    Pair(&'b [T; N]),
    #[varic(to_string = "end of input")]
    EndOfInput,
}

fn name_of(value: &impl AsRef<str>) -> String {
    value.as_ref().to_owned()
}

#[test]
fn generic_enums() {
    let text = String::from("hello");
    let items = [1u8, 2, 3];
    assert_eq!(Token::<u8, 3>::Word(&text).as_ref(), "word");
    assert_eq!(Token::Pair(&items).as_ref(), "pair");
    assert_eq!(name_of(&Token::<u8, 0>::EndOfInput), "end of input");
}

// AsRefStr does not name the runtime crate: a path that does not exist
// compiles.
#[derive(AsRefStr)]
#[varic(crate = "crate::not_a_module")]
enum Unnamed {
    A,
}

#[test]
fn the_crate_item_is_not_used() {
    assert_eq!(Unnamed::A.as_ref(), "A");
}

#[derive(AsRefStr)]
enum Never {}

fn never_name(value: &Never) -> &str {
    value.as_ref()
}

#[derive(AsRefStr)]
enum Partly {
    Shown,
    #[varic(disabled)]
    Hidden(u8),
    #[varic(disabled, to_string = "never")]
    AlsoHidden {
        a: u8,
    },
}

#[test]
fn enabled_variants_beside_disabled_ones() {
    assert_eq!(Partly::Shown.as_ref(), "Shown");
}

#[test]
#[should_panic(
    expected = "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant."
)]
fn a_disabled_variant_panics() {
    let _ = Partly::Hidden(1).as_ref();
}

#[test]
fn the_panic_message_has_one_blank_where_the_literal_breaks() {
    let payload =
        std::panic::catch_unwind(|| Partly::AlsoHidden { a: 1 }.as_ref().len()).unwrap_err();
    assert_eq!(
        payload.downcast_ref::<&str>(),
        Some(&"AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant.")
    );
}
