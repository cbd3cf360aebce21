// Display through rustc: plain, formatting and default arms, the caller's
// formatting flags, and the panic of a disabled variant.
#![allow(dead_code)]

use std::panic;

use varic::Display;

#[derive(Display)]
#[varic(serialize_all = "snake_case")]
enum Color {
    #[varic(to_string = "saturation is {sat:>3}")]
    Red {
        sat: usize,
        alpha: u8,
    },
    #[varic(to_string = "hue is {1}, saturation is {0}")]
    Blue(usize, usize),
    DarkGreen {
        range: usize,
    },
    Yellow,
    #[varic(default)]
    Other(String),
    #[varic(disabled)]
    Hidden,
}

#[test]
fn shows_each_variant_of_the_color_example() {
    assert_eq!(
        Color::Red { sat: 7, alpha: 0 }.to_string(),
        "saturation is   7"
    );
    assert_eq!(
        Color::Blue(10, 20).to_string(),
        "hue is 20, saturation is 10"
    );
    assert_eq!(Color::DarkGreen { range: 3 }.to_string(), "dark_green");
    assert_eq!(Color::Yellow.to_string(), "yellow");
    assert_eq!(Color::Other("teal".into()).to_string(), "teal");
    assert_eq!(format!("<{}>", Color::Yellow), "<yellow>");
}

#[test]
fn a_disabled_variant_panics() {
    let panic = panic::catch_unwind(|| Color::Hidden.to_string()).unwrap_err();
    assert_eq!(
        panic.downcast_ref::<&str>(),
        Some(&"fmt() called on disabled variant.")
    );
}

#[derive(Display)]
enum Specs {
    #[varic(to_string = "{0:?} and {1:>4}|{1:<4}|{1:^5}")]
    Debugged(String, u8),
    #[varic(to_string = "{x:05.1} {y:#x} {x:e}")]
    Numbers { x: f64, y: u32 },
    #[varic(to_string = "{0:?}")]
    Nested(Option<&'static str>),
}

#[test]
fn format_specifications_apply_to_their_field() {
    assert_eq!(
        Specs::Debugged("a\"b".into(), 7).to_string(),
        r#""a\"b" and    7|7   |  7  "#
    );
    assert_eq!(
        Specs::Numbers { x: 2.0, y: 255 }.to_string(),
        "002.0 0xff 2e0"
    );
    assert_eq!(Specs::Nested(Some("x")).to_string(), r#"Some("x")"#);
}

#[derive(Display)]
enum Braces {
    #[varic(to_string = "a{{b}}")]
    Plain,
    #[varic(to_string = "{{x}} {0} }}{{")]
    Tuple(u8),
    #[varic(to_string = "{{{v}}}")]
    Struct { v: u8 },
    #[varic(to_string = "{{no placeholder}}")]
    StructWithout { v: u8 },
    #[varic(to_string = "{{0}}")]
    TupleWithout(u8),
}

#[test]
fn doubled_braces_stay_in_plain_arms_and_become_single_in_formatting_arms() {
    assert_eq!(Braces::Plain.to_string(), "a{{b}}");
    assert_eq!(Braces::Tuple(5).to_string(), "{x} 5 }{");
    assert_eq!(Braces::Struct { v: 9 }.to_string(), "{9}");
    assert_eq!(
        Braces::StructWithout { v: 9 }.to_string(),
        "{{no placeholder}}"
    );
    assert_eq!(Braces::TupleWithout(1).to_string(), "{{0}}");
}

#[derive(Display)]
enum Flags {
    Unit,
    #[varic(to_string = "n={0}")]
    Formatted(u8),
    #[varic(default)]
    Text(String),
    #[varic(default)]
    Number(u32),
    #[varic(default)]
    Float(f64),
}

#[test]
fn the_callers_flags_apply_to_the_whole_text() {
    assert_eq!(format!("{:>10}|", Flags::Unit), "      Unit|");
    assert_eq!(format!("{:-<8}|", Flags::Unit), "Unit----|");
    assert_eq!(format!("{:.2}", Flags::Unit), "Un");
    assert_eq!(format!("{:^9.3}|", Flags::Unit), "   Uni   |");
    assert_eq!(format!("{:>6}|", Flags::Formatted(7)), "   n=7|");
    assert_eq!(format!("{:.2}", Flags::Formatted(7)), "n=");
    assert_eq!(format!("{:*^8}", Flags::Formatted(42)), "**n=42**");
}

#[test]
fn the_default_arm_delegates_to_the_field() {
    assert_eq!(Flags::Text("teal".into()).to_string(), "teal");
    assert_eq!(
        format!(
            "{:>6}|{:.2}",
            Flags::Text("teal".into()),
            Flags::Text("teal".into())
        ),
        "  teal|te"
    );
    // The field's own Display decides what the flags mean.
    assert_eq!(format!("{:05}", Flags::Number(42)), "00042");
    assert_eq!(format!("{:+}", Flags::Number(42)), "+42");
    assert_eq!(format!("{:.3}", Flags::Float(1.0)), "1.000");
}

// A field named like the formatter parameter of the generated `fmt`.
#[derive(Display)]
enum Formatter {
    #[varic(to_string = "f is {f}, g is {g:?}")]
    Interpolated {
        f: u8,
        g: &'static str,
    },
    Plain {
        f: u8,
    },
    #[varic(to_string = "{s} {f}")]
    LikeTheDefaultBinding {
        s: u8,
        f: char,
    },
    #[varic(to_string = "{0}")]
    Tuple(u8),
}

#[test]
fn a_field_named_f_does_not_shadow_the_formatter() {
    assert_eq!(
        Formatter::Interpolated { f: 3, g: "x" }.to_string(),
        r#"f is 3, g is "x""#
    );
    assert_eq!(Formatter::Plain { f: 3 }.to_string(), "Plain");
    assert_eq!(format!("{:>7}", Formatter::Plain { f: 3 }), "  Plain");
    assert_eq!(
        Formatter::LikeTheDefaultBinding { s: 1, f: 'c' }.to_string(),
        "1 c"
    );
    assert_eq!(Formatter::Tuple(8).to_string(), "8");
}

#[derive(Display)]
enum Interpolation {
    // A field is passed once however often it appears, and in any order.
    #[varic(to_string = "{b}{a}{b} {a:>2}")]
    Repeated { a: u8, b: u8 },
    #[varic(to_string = "{1}{0}{1}")]
    Reordered(char, char),
    #[varic(to_string = "[{a}]")]
    SomeFields { a: u8, b: u8, c: u8 },
    #[varic(to_string = "empty")]
    Empty {},
    #[varic(to_string = "also empty")]
    EmptyTuple(),
    #[varic(to_string = "√{n} ≈ {n:.1}")]
    NonAscii { n: f32 },
}

#[test]
fn struct_and_tuple_fields_are_interpolated() {
    assert_eq!(Interpolation::Repeated { a: 1, b: 2 }.to_string(), "212  1");
    assert_eq!(Interpolation::Reordered('x', 'y').to_string(), "yxy");
    assert_eq!(
        Interpolation::SomeFields { a: 1, b: 2, c: 3 }.to_string(),
        "[1]"
    );
    assert_eq!(Interpolation::Empty {}.to_string(), "empty");
    assert_eq!(Interpolation::EmptyTuple().to_string(), "also empty");
    assert_eq!(Interpolation::NonAscii { n: 2.0 }.to_string(), "√2 ≈ 2.0");
}

#[derive(Display)]
#[varic(serialize_all = "kebab-case", prefix = "app/")]
enum Prefixed {
    RebeccaPurple,
    #[varic(serialize = "b", serialize = "blue")]
    Blue,
    #[varic(to_string = "user {0}")]
    User(u32),
    #[varic(to_string = r#"say "{word}""#)]
    Raw {
        word: &'static str,
    },
    #[varic(default)]
    Passthrough(&'static str),
}

#[test]
fn names_follow_the_case_style_serialize_and_prefix() {
    assert_eq!(Prefixed::RebeccaPurple.to_string(), "app/rebecca-purple");
    assert_eq!(Prefixed::Blue.to_string(), "app/blue");
    assert_eq!(Prefixed::User(3).to_string(), "app/user 3");
    assert_eq!(Prefixed::Raw { word: "hi" }.to_string(), r#"app/say "hi""#);
    // The default arm shows the field alone, without the prefix.
    assert_eq!(Prefixed::Passthrough("x").to_string(), "x");
}

#[derive(Display)]
enum Generic<'a, T: Clone + std::fmt::Display, U, const N: usize>
where
    U: std::fmt::Debug,
{
    #[varic(to_string = "{0}/{1:?}")]
    Pair(&'a T, U),
    #[varic(to_string = "{items:?}")]
    Array {
        items: [u8; N],
    },
    #[varic(default)]
    Inner(T),
    Nothing,
}

#[test]
fn generic_enums_display_through_their_parameters() {
    type G<'a> = Generic<'a, String, Option<u8>, 2>;
    let s = String::from("s");
    assert_eq!(G::Pair(&s, Some(1)).to_string(), "s/Some(1)");
    assert_eq!(G::Array { items: [1, 2] }.to_string(), "[1, 2]");
    assert_eq!(G::Inner("in".into()).to_string(), "in");
    assert_eq!(G::Nothing.to_string(), "Nothing");
}

#[derive(Display)]
#[allow(non_camel_case_types)]
enum r#Raw {
    r#type,
    #[varic(to_string = "{0}")]
    r#match(u8),
    // A raw field name is compared with its `r#`; `{fn_}` is not one, and
    // the format macro finds the binding itself.
    Struct {
        r#fn_: u8,
    },
    #[varic(to_string = "{fn_}")]
    Captured {
        r#fn_: u8,
    },
}

#[test]
fn raw_identifiers() {
    assert_eq!(Raw::r#type.to_string(), "r#type");
    assert_eq!(Raw::r#match(4).to_string(), "4");
    assert_eq!(Raw::Struct { fn_: 1 }.to_string(), "Struct");
    assert_eq!(Raw::Captured { fn_: 6 }.to_string(), "6");
}

mod runtime {
    #[allow(unused_imports)]
    pub use varic as rt;
}

// Display names no item of the runtime crate; the item is accepted all the same.
#[derive(Display)]
#[varic(crate = "crate::runtime::rt")]
enum Renamed {
    Only,
}

#[derive(Display)]
enum Never {}

// A disabled variant's string is never read as a format string.
#[derive(Display)]
enum DisabledUnbalanced {
    #[varic(disabled, to_string = "{a{b}} }")]
    Off,
    On,
}

#[derive(Display)]
enum AllDisabled {
    #[varic(disabled)]
    A,
    #[varic(disabled)]
    B(u8),
}

#[test]
fn enums_without_arms() {
    assert_eq!(Renamed::Only.to_string(), "Only");
    let panic = panic::catch_unwind(|| AllDisabled::B(1).to_string()).unwrap_err();
    assert_eq!(
        panic.downcast_ref::<&str>(),
        Some(&"fmt() called on disabled variant.")
    );
    let _: fn(&Never) -> String = |never| never.to_string();
    assert_eq!(DisabledUnbalanced::On.to_string(), "On");
}
