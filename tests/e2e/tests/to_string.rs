// ToString through rustc: `to_string()` gives the preferred name as a new
// String, never interpolated; a `default` newtype variant gives its field.
#![deny(warnings)]
#![allow(dead_code, non_camel_case_types)]
// The derive is deprecated; the warning is reported at `#[derive(...)]`,
// where only an allow around the item (here, the crate) reaches it.
#![allow(deprecated)]
// Implementing ToString itself, not Display, is what this derive does.
#![allow(clippy::to_string_trait_impl)]

use varic::ToString;

#[derive(ToString)]
#[varic(serialize_all = "kebab-case")]
enum Level {
    Info,
    #[varic(to_string = "failed with {code}")]
    Notice {
        code: u16,
    },
    #[varic(serialize = "e", serialize = "err")]
    Error(u8),
    #[varic(default)]
    Custom(String),
    #[varic(disabled)]
    Hidden,
}

#[test]
fn preferred_names_and_the_default_field() {
    assert_eq!(Level::Info.to_string(), "info");
    assert_eq!(Level::Notice { code: 3 }.to_string(), "failed with {code}");
    assert_eq!(Level::Error(1).to_string(), "err");
    assert_eq!(
        Level::Custom(String::from("anything {0}")).to_string(),
        "anything {0}"
    );
}

#[test]
#[should_panic(expected = "to_string() called on disabled variant.")]
fn a_disabled_variant_panics() {
    let _ = Level::Hidden.to_string();
}

#[derive(ToString)]
#[varic(serialize_all = "SCREAMING_SNAKE_CASE", prefix = "lvl:")]
enum Prefixed {
    WarnOnce,
    #[varic(serialize = "abc", serialize = "éé")]
    Longest(u8, u8),
    // With a `to_string`, `default` gives way to the name.
    #[varic(to_string = "{0}, {}", default)]
    Told(String),
    #[varic(to_string = r"raw\n")]
    Raw {},
    Empty(),
}

#[test]
fn prefix_case_style_and_literals_as_written() {
    assert_eq!(Prefixed::WarnOnce.to_string(), "lvl:WARN_ONCE");
    assert_eq!(Prefixed::Longest(1, 2).to_string(), "lvl:éé");
    assert_eq!(Prefixed::Told(String::from("x")).to_string(), "lvl:{0}, {}");
    assert_eq!(Prefixed::Raw {}.to_string(), "lvl:raw\\n");
    assert_eq!(Prefixed::Empty().to_string(), "lvl:EMPTY");
}

#[derive(ToString)]
enum Generic<'a, T: Clone, const N: usize>
where
    T: Default,
{
    Borrowed(&'a str),
    Items([T; N]),
    #[varic(default)]
    Owned(String),
    #[varic(default)]
    Also(String),
}

#[test]
fn generic_enums_and_several_default_variants() {
    let text = String::from("t");
    assert_eq!(Generic::<u8, 2>::Borrowed(&text).to_string(), "Borrowed");
    assert_eq!(Generic::<'_, u8, 2>::Items([1, 2]).to_string(), "Items");
    assert_eq!(
        Generic::<u8, 0>::Owned(String::from("one")).to_string(),
        "one"
    );
    assert_eq!(
        Generic::<u8, 0>::Also(String::from("two")).to_string(),
        "two"
    );
}

#[derive(ToString)]
enum r#Keywords {
    r#type,
    r#match { r#in: u8 },
}

#[derive(ToString)]
enum Never {}

fn never_name(value: &Never) -> String {
    value.to_string()
}

#[test]
fn raw_identifiers() {
    assert_eq!(Keywords::r#type.to_string(), "r#type");
    assert_eq!(Keywords::r#match { r#in: 0 }.to_string(), "r#match");
}
