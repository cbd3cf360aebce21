// EnumMessage through rustc: messages, detailed messages, documentation and
// serializations, read back at run time.
// Warnings from generated code fail the build; fields the tests never read
// are no such warning.
#![deny(warnings)]
#![allow(dead_code)]

use varic::EnumMessage;

#[derive(EnumMessage)]
#[varic(serialize_all = "snake_case")]
enum Pet<T> {
    #[varic(message = "A cat", detailed_message = "A small feline")]
    Cat,
    /// Barks.
    #[varic(message = "A dog", serialize = "dog", to_string = "Doggo")]
    Dog(T),
    /// First line.
    /// Second line.
    Bird { wings: u8 },
    #[varic(disabled, message = "Unseen")]
    /// Documented, but disabled.
    Ghost,
    #[varic(detailed_message = "Only details")]
    Fish(u8, u8),
}

fn pets() -> [Pet<&'static str>; 5] {
    [
        Pet::Cat,
        Pet::Dog("rex"),
        Pet::Bird { wings: 2 },
        Pet::Ghost,
        Pet::Fish(1, 2),
    ]
}

#[test]
fn messages_fall_back_from_detailed_to_plain() {
    let messages: Vec<_> = pets().iter().map(|p| p.get_message()).collect();
    assert_eq!(messages, [Some("A cat"), Some("A dog"), None, None, None]);

    let detailed: Vec<_> = pets().iter().map(|p| p.get_detailed_message()).collect();
    assert_eq!(
        detailed,
        [
            Some("A small feline"),
            Some("A dog"),
            None,
            None,
            Some("Only details")
        ]
    );
}

#[test]
fn documentation_drops_one_leading_space_per_line() {
    let docs: Vec<_> = pets().iter().map(|p| p.get_documentation()).collect();
    assert_eq!(
        docs,
        [
            None,
            Some("Barks."),
            Some("First line.\nSecond line.\n"),
            None,
            None
        ]
    );
}

#[test]
fn serializations_are_listed_for_every_variant_disabled_ones_included() {
    let names: Vec<_> = pets().iter().map(|p| p.get_serializations()).collect();
    assert_eq!(
        names,
        [
            &["cat"][..],
            &["dog", "Doggo"],
            &["bird"],
            &["ghost"],
            &["fish"]
        ]
    );
}

#[derive(EnumMessage)]
enum Docs {
    /// One line.
    OneLine,
    /// First.
    ///
    ///   Indented by three.
    ///Flush.
    Lines,
    /** Inline block */
    InlineBlock,
    /**
     * Block line one.
     * Block line two.
     */
    Block,
    /// Line, then a block.
    /** block */
    Mixed,
    #[doc = "  two spaces keep one"]
    TwoSpaces,
    // A doc line that is only the space a doc comment drops.
    #[allow(clippy::empty_docs)]
    #[doc = " "]
    OneSpace,
    #[doc = "\ttab stays"]
    Tab,
    #[doc = r#" raw "quoted""#]
    RawWithSpace,
    #[doc = r#"raw "flush""#]
    RawFlush,
    #[doc = "escaped \u{2603} \"q\"\n"]
    Escaped,
    #[doc = concat!(" not a literal")]
    NotALiteral,
    #[doc(hidden)]
    Hidden,
    #[doc = " before"]
    #[varic(message = "between")]
    #[doc = " after"]
    AroundAttribute,
}

#[test]
fn documentation_lines_are_kept_or_joined() {
    let cases = [
        (Docs::OneLine, Some("One line.")),
        (
            Docs::Lines,
            Some("First.\n\n  Indented by three.\nFlush.\n"),
        ),
        (Docs::InlineBlock, Some("Inline block ")),
        (
            Docs::Block,
            Some("\n     * Block line one.\n     * Block line two.\n     "),
        ),
        (Docs::Mixed, Some("Line, then a block.\nblock \n")),
        (Docs::TwoSpaces, Some(" two spaces keep one")),
        (Docs::OneSpace, Some("")),
        (Docs::Tab, Some("\ttab stays")),
        (Docs::RawWithSpace, Some("raw \"quoted\"")),
        (Docs::RawFlush, Some("raw \"flush\"")),
        (Docs::Escaped, Some("escaped \u{2603} \"q\"\n")),
        (Docs::NotALiteral, None),
        (Docs::Hidden, None),
        (Docs::AroundAttribute, Some("before\nafter\n")),
    ];
    for (variant, expected) in cases {
        assert_eq!(
            variant.get_documentation(),
            expected,
            "{:?}",
            variant.get_serializations()
        );
    }
    assert_eq!(Docs::AroundAttribute.get_message(), Some("between"));
    assert_eq!(Docs::OneLine.get_message(), None);
}

#[derive(EnumMessage)]
#[varic(serialize_all = "kebab-case", prefix = "/")]
enum Literals {
    #[varic(
        message = r#"He said "hi""#,
        detailed_message = "tab\there \u{2603}",
        serialize = r"raw\n",
        serialize = "esc\\n",
        serialize = "esc\\n",
        to_string = "To String"
    )]
    Written,
    NamedByStyle {
        x: u8,
    },
    #[varic(message = "")]
    EmptyMessage(),
    #[varic(detailed_message = r##"a "#" b"##)]
    RawDetailed {},
}

#[test]
fn literals_are_used_as_written_raw_or_escaped() {
    assert_eq!(Literals::Written.get_message(), Some("He said \"hi\""));
    assert_eq!(
        Literals::Written.get_detailed_message(),
        Some("tab\there \u{2603}")
    );
    // Explicit names as written, duplicates kept, no case style and no prefix.
    assert_eq!(
        Literals::Written.get_serializations(),
        ["raw\\n", "esc\\n", "esc\\n", "To String"]
    );
    assert_eq!(
        Literals::NamedByStyle { x: 1 }.get_serializations(),
        ["named-by-style"]
    );
    assert_eq!(Literals::EmptyMessage().get_message(), Some(""));
    assert_eq!(Literals::EmptyMessage().get_detailed_message(), Some(""));
    assert_eq!(
        Literals::EmptyMessage().get_serializations(),
        ["empty-message"]
    );
    assert_eq!(Literals::RawDetailed {}.get_message(), None);
    assert_eq!(
        Literals::RawDetailed {}.get_detailed_message(),
        Some("a \"#\" b")
    );
}

// Every variant has every item: no catch-all arm is generated, and none is
// needed.
#[derive(EnumMessage)]
enum Complete {
    /// A.
    #[varic(message = "a")]
    A,
    /// B.
    #[varic(message = "b", detailed_message = "bb")]
    B(u8),
}

#[derive(EnumMessage)]
enum AllDisabled {
    /// Hidden.
    #[varic(disabled, message = "x", detailed_message = "y")]
    A,
    #[varic(disabled, serialize = "b")]
    B(u8),
}

#[test]
fn complete_and_all_disabled_enums() {
    assert_eq!(Complete::A.get_message(), Some("a"));
    assert_eq!(Complete::A.get_detailed_message(), Some("a"));
    assert_eq!(Complete::B(0).get_detailed_message(), Some("bb"));
    assert_eq!(Complete::B(0).get_documentation(), Some("B."));

    for value in [AllDisabled::A, AllDisabled::B(3)] {
        assert_eq!(value.get_message(), None);
        assert_eq!(value.get_detailed_message(), None);
        assert_eq!(value.get_documentation(), None);
    }
    assert_eq!(AllDisabled::A.get_serializations(), ["A"]);
    assert_eq!(AllDisabled::B(0).get_serializations(), ["b"]);
}

#[derive(EnumMessage)]
enum Holder<'a, 'b: 'a, T: Clone, const N: usize>
where
    T: core::fmt::Debug,
{
    #[varic(message = "borrowed")]
    Borrowed(&'a T),
    /// An array.
    Array { items: [T; N], more: &'b str },
    #[varic(disabled)]
    Nothing,
}

#[test]
fn generic_enums_with_lifetimes_types_and_consts() {
    let value = 5u8;
    let borrowed: Holder<'_, '_, u8, 2> = Holder::Borrowed(&value);
    let array: Holder<'_, '_, u8, 2> = Holder::Array {
        items: [1, 2],
        more: "x",
    };
    let nothing: Holder<'_, '_, u8, 2> = Holder::Nothing;
    assert_eq!(borrowed.get_message(), Some("borrowed"));
    assert_eq!(array.get_message(), None);
    assert_eq!(array.get_documentation(), Some("An array."));
    assert_eq!(nothing.get_serializations(), ["Nothing"]);
}

#[allow(non_camel_case_types)]
#[derive(EnumMessage)]
enum r#Raw {
    #[varic(message = "a keyword")]
    r#type,
    r#match(u8),
}

#[test]
fn raw_identifiers() {
    assert_eq!(Raw::r#type.get_message(), Some("a keyword"));
    assert_eq!(Raw::r#type.get_serializations(), ["r#type"]);
    assert_eq!(Raw::r#match(0).get_serializations(), ["r#match"]);
}

mod runtime {
    // A re-export of the runtime crate under another path.
    pub use varic as rt;
}

#[derive(EnumMessage)]
#[varic(crate = "crate::runtime::rt")]
enum Renamed {
    #[varic(message = "found through the re-export")]
    Only,
}

#[derive(EnumMessage)]
enum Never {}

fn messages_of<T: EnumMessage>(value: &T) -> Option<&'static str> {
    value.get_message()
}

#[test]
fn crate_path_and_empty_enum() {
    assert_eq!(
        messages_of(&Renamed::Only),
        Some("found through the re-export")
    );
    // An enum without variants has nothing to call the methods on, but the
    // impl exists.
    let _: fn(&Never) -> Option<&'static str> = messages_of::<Never>;
    let _: fn(&Never) -> &'static [&'static str] = <Never as EnumMessage>::get_serializations;
}
