// EnumProperty through rustc: `get_str` for present, absent and repeated
// keys.
// Warnings from generated code fail the build; fields the tests never read
// are no such warning.
#![deny(warnings)]
#![allow(dead_code)]

use varic::EnumProperty;

#[derive(EnumProperty)]
enum Fruit {
    #[varic(props(Taste = "sweet", Colour = "yellow"))]
    Banana,
    #[varic(props(Taste = "sour"))]
    Lemon(u8),
    Apple {
        weight: u16,
    },
    #[varic(disabled, props(Taste = "bitter"))]
    Olive,
}

#[test]
fn present_and_absent_keys() {
    assert_eq!(Fruit::Banana.get_str("Taste"), Some("sweet"));
    assert_eq!(Fruit::Banana.get_str("Colour"), Some("yellow"));
    assert_eq!(Fruit::Lemon(1).get_str("Taste"), Some("sour"));
    // Another variant's key, a variant without props, a disabled variant.
    assert_eq!(Fruit::Lemon(1).get_str("Colour"), None);
    assert_eq!(Fruit::Apple { weight: 3 }.get_str("Taste"), None);
    assert_eq!(Fruit::Olive.get_str("Taste"), None);
    // Keys are compared exactly.
    for key in ["taste", "TASTE", "Taste ", " Taste", "", "Tast"] {
        assert_eq!(Fruit::Banana.get_str(key), None, "{key:?}");
    }
}

mod repeated {
    // The inner match tries the keys in the order written, so the compiler
    // points at a repeated key as an unreachable pattern.
    #![allow(unreachable_patterns)]

    use varic::EnumProperty;

    #[derive(EnumProperty)]
    pub enum Repeated {
        #[varic(props(key = "first", other = "o"), props(key = "second"))]
        #[varic(props(key = "third", late = "l",))]
        Many,
        #[varic(props())]
        EmptyList(),
        #[varic(props(a = "1"))]
        #[varic(props(a = "2"))]
        AcrossAttributes {},
    }
}

#[test]
fn a_repeated_key_gives_its_first_value() {
    use repeated::Repeated;
    assert_eq!(Repeated::Many.get_str("key"), Some("first"));
    assert_eq!(Repeated::Many.get_str("other"), Some("o"));
    assert_eq!(Repeated::Many.get_str("late"), Some("l"));
    assert_eq!(Repeated::EmptyList().get_str("key"), None);
    assert_eq!(Repeated::AcrossAttributes {}.get_str("a"), Some("1"));
}

#[derive(EnumProperty)]
enum Literals {
    #[varic(props(
        raw = r#"say "hi""#,
        escaped = "tab\t\u{2603}\\",
        empty = "",
        r#type = "raw key",
        match = "reserved word key",
        message = "keyword key"
    ))]
    Only,
}

#[test]
fn values_as_written_and_keys_as_spelled() {
    assert_eq!(Literals::Only.get_str("raw"), Some("say \"hi\""));
    assert_eq!(Literals::Only.get_str("escaped"), Some("tab\t\u{2603}\\"));
    assert_eq!(Literals::Only.get_str("empty"), Some(""));
    // A raw key keeps its `r#`.
    assert_eq!(Literals::Only.get_str("r#type"), Some("raw key"));
    assert_eq!(Literals::Only.get_str("type"), None);
    assert_eq!(Literals::Only.get_str("match"), Some("reserved word key"));
    assert_eq!(Literals::Only.get_str("message"), Some("keyword key"));
}

// Other variant items neither add keys nor disturb the props.
#[derive(EnumProperty)]
enum OtherItems {
    /// Documented.
    #[varic(message = "m", serialize = "s", to_string = "t", props(k = "v"))]
    A,
}

#[test]
fn other_variant_items_have_no_effect() {
    assert_eq!(OtherItems::A.get_str("k"), Some("v"));
    for key in ["message", "serialize", "to_string", "doc"] {
        assert_eq!(OtherItems::A.get_str(key), None);
    }
}

#[derive(EnumProperty)]
enum AllDisabled {
    #[varic(disabled, props(a = "1"))]
    A,
    #[varic(disabled)]
    B(u8),
}

#[test]
fn an_enum_of_disabled_variants_has_no_properties() {
    assert_eq!(AllDisabled::A.get_str("a"), None);
    assert_eq!(AllDisabled::B(0).get_str("a"), None);
}

#[derive(EnumProperty)]
enum Wrap<'a, 'b: 'a, T: Clone, const N: usize>
where
    T: core::fmt::Debug,
{
    #[varic(props(kind = "borrowed"))]
    Borrowed(&'a T),
    #[varic(props(kind = "array"))]
    Array { items: [T; N], more: &'b str },
    #[varic(disabled, props(kind = "none"))]
    Nothing,
}

#[test]
fn generic_enums_with_lifetimes_types_and_consts() {
    let value = 5u8;
    let borrowed: Wrap<'_, '_, u8, 2> = Wrap::Borrowed(&value);
    let array: Wrap<'_, '_, u8, 2> = Wrap::Array {
        items: [1, 2],
        more: "x",
    };
    let nothing: Wrap<'_, '_, u8, 2> = Wrap::Nothing;
    assert_eq!(borrowed.get_str("kind"), Some("borrowed"));
    assert_eq!(array.get_str("kind"), Some("array"));
    assert_eq!(nothing.get_str("kind"), None);
}

#[allow(non_camel_case_types)]
#[derive(EnumProperty)]
enum r#Raw {
    #[varic(props(k = "type"))]
    r#type,
    r#match(u8),
}

#[test]
fn raw_identifiers() {
    assert_eq!(Raw::r#type.get_str("k"), Some("type"));
    assert_eq!(Raw::r#match(0).get_str("k"), None);
}

mod runtime {
    // A re-export of the runtime crate under another path.
    pub use varic as rt;
}

#[derive(EnumProperty)]
#[varic(crate = "crate::runtime::rt")]
enum Renamed {
    #[varic(props(via = "re-export"))]
    Only,
}

#[derive(EnumProperty)]
enum Never {}

fn property_of<T: EnumProperty>(value: &T, key: &str) -> Option<&'static str> {
    value.get_str(key)
}

#[test]
fn crate_path_and_empty_enum() {
    assert_eq!(property_of(&Renamed::Only, "via"), Some("re-export"));
    // An enum without variants has nothing to call the method on, but the
    // impl exists.
    let _: fn(&Never, &str) -> Option<&'static str> = property_of::<Never>;
}
