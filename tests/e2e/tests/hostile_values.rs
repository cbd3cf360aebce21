// Hostile text in attribute values, through rustc: quotes, backslashes,
// controls, NUL, line and paragraph separators, text-direction controls,
// characters outside the BMP, format braces and text that looks like code.
// Each value here comes back exactly from every derive that reads it, whether
// the derive reuses the user's literal or builds a new one (a prefixed name,
// a documentation line, a lowered key); the values that must be refused are
// the compile-fail cases of ui/hostile_values/.
// Warnings from generated code fail the build, and rustc denies an unescaped
// text-direction control in a literal by default: a missing escape fails here.
#![deny(warnings)]
// The deeply nested discriminant's parentheses are the point, also where the
// derives copy it.
#![allow(dead_code, non_camel_case_types, unused_parens)]

use std::fmt::Debug;
use std::str::FromStr;

use varic::{
    AsRefStr, Display, EnumMessage, EnumProperty, EnumString, IntoStaticStr, ParseError,
    VariantNames,
};

/// Runs `check` on the value of every row, the row's enum in hand.
macro_rules! table {
    ($check:ident: $($row:ident => $value:tt,)*) => {
        #[test]
        fn $check() {
            $(
                let value: &str = $value;
                rows::$check::<$row::E>(stringify!($row), value, $row::E::Value);
            )*
        }
    };
}

// The same hostile values in every table; a table adds what it needs.
macro_rules! hostile_values {
    ($callback:ident!($($args:tt)*)) => {
        $callback! { $($args)*
            quote => "quote\"inside\"",
            raw_string => r#"raw "quoted" \n is no escape"#,
            backslash => "back\\slash\\",
            escape_lookalike => "\\x41 \\n \\0 \\\\ \\",
            nul => "nul\0byte\0",
            controls => "\x01\x07bell\x1b[31m\x7f",
            whitespace_controls => "tab\tnewline\ncr\rcrlf\r\n",
            c1_control => "\u{85}next line\u{9f}",
            line_separators => "line\u{2028}paragraph\u{2029}",
            bidi_override => "\u{202e}evil\u{202c}",
            bidi_embedding => "\u{202a}\u{202b}\u{202d}x",
            bidi_isolate => "\u{2066}\u{2067}\u{2068}iso\u{2069}",
            invisible => "zero\u{200b}width\u{200e}\u{200f}\u{2060}\u{feff}",
            non_bmp => "clef \u{1d11e} grin 😀 max \u{10ffff}",
            combining => "e\u{301} and é",
            case_oddities => "ß İ Σ ǅ ﬁ",
            empty => "",
            continued => "line one \
                          continued",
            code_lookalike => "\"; ::core::panic!(); \"",
            comment_lookalike => "*/ /* // #[doc]",
            padded => "  padded  ",
        }
    };
}

mod rows {
    use super::*;

    // Derives that reuse the user's literal: the value is read back as is.
    pub fn as_written<E>(row: &str, value: &str, v: E)
    where
        E: VariantNames
            + AsRef<str>
            + std::fmt::Display
            + FromStr<Err = ParseError>
            + EnumMessage
            + EnumProperty,
        E: Debug + PartialEq + Copy,
        &'static str: From<E>,
    {
        assert_eq!(E::VARIANTS, [value], "{row}: VariantNames");
        assert_eq!(v.as_ref(), value, "{row}: AsRefStr");
        assert_eq!(<&'static str>::from(v), value, "{row}: IntoStaticStr");
        assert_eq!(v.to_string(), value, "{row}: Display");
        assert_eq!(value.parse::<E>(), Ok(v), "{row}: EnumString");
        assert_eq!(v.get_message(), Some(value), "{row}: message");
        assert_eq!(
            v.get_detailed_message(),
            Some(value),
            "{row}: detailed message"
        );
        assert_eq!(v.get_serializations(), [value], "{row}: serializations");
        assert_eq!(v.get_str("key"), Some(value), "{row}: EnumProperty");
        // A documentation line loses one leading space, else it is kept.
        let doc = value.strip_prefix(' ').unwrap_or(value);
        assert_eq!(v.get_documentation(), Some(doc), "{row}: documentation");
    }

    // The prefix is joined to the variant's name in a new literal.
    pub fn prefixed<E>(row: &str, value: &str, v: E)
    where
        E: VariantNames + AsRef<str> + std::fmt::Display + Copy,
        &'static str: From<E>,
    {
        let name = format!("{value}Value");
        assert_eq!(E::VARIANTS, [name.as_str()], "{row}: VariantNames");
        assert_eq!(v.as_ref(), name, "{row}: AsRefStr");
        assert_eq!(<&'static str>::from(v), name, "{row}: IntoStaticStr");
        assert_eq!(v.to_string(), name, "{row}: Display");
    }

    // A documentation line with its leading space is a new literal.
    pub fn documented<E: EnumMessage>(row: &str, value: &str, v: E) {
        assert_eq!(
            v.get_documentation(),
            Some(&value[1..]),
            "{row}: documentation"
        );
    }

    // Case-insensitive keys of the perfect-hash map are lowered copies.
    pub fn case_insensitive<E>(row: &str, value: &str, v: E)
    where
        E: FromStr<Err = ParseError> + Debug + PartialEq + Copy,
    {
        assert_eq!(value.parse::<E>(), Ok(v), "{row}: as written");
        assert_eq!(
            value.to_ascii_uppercase().parse::<E>(),
            Ok(v),
            "{row}: upper case"
        );
        assert_eq!(
            value.to_ascii_lowercase().parse::<E>(),
            Ok(v),
            "{row}: lower case"
        );
        assert_eq!(
            format!("{value}?").parse::<E>(),
            Err(ParseError::VariantNotFound),
            "{row}: longer"
        );
    }
}

macro_rules! as_written_enums {
    ($($row:ident => $value:tt,)*) => {$(
        mod $row {
            use super::*;
            #[derive(Debug, PartialEq, Clone, Copy)]
            #[derive(VariantNames, AsRefStr, IntoStaticStr, Display, EnumString, EnumMessage, EnumProperty)]
            pub enum E {
                // The empty value is as hostile as the others.
                #[allow(clippy::empty_docs)]
                #[doc = $value]
                #[varic(serialize = $value, message = $value, detailed_message = $value, props(key = $value))]
                Value,
            }
        }
    )*};
}

macro_rules! prefixed_enums {
    ($($row:ident => $value:tt,)*) => {$(
        mod $row {
            use super::*;
            #[derive(Clone, Copy, VariantNames, AsRefStr, IntoStaticStr, Display)]
            #[varic(prefix = $value)]
            pub enum E {
                Value,
            }
        }
    )*};
}

macro_rules! case_insensitive_enums {
    ($($row:ident => $value:tt,)*) => {$(
        mod $row {
            use super::*;
            #[derive(Debug, PartialEq, Clone, Copy, EnumString)]
            #[varic(ascii_case_insensitive, use_phf)]
            pub enum E {
                #[varic(serialize = $value)]
                Value,
                Other,
            }
        }
    )*};
}

mod as_written {
    use super::*;
    hostile_values!(as_written_enums!());
    hostile_values!(table!(as_written:));
}

mod prefixed {
    use super::*;
    hostile_values!(prefixed_enums!());
    hostile_values!(table!(prefixed:));
}

mod documented {
    use super::*;
    macro_rules! documented_enums {
        ($($row:ident => $value:tt,)*) => {$(
            mod $row {
                use super::*;
                #[derive(Clone, Copy, EnumMessage)]
                pub enum E {
                    // The blank value is as hostile as the others.
                    #[allow(clippy::empty_docs)]
                    #[doc = $value]
                    Value,
                }
            }
        )*};
    }
    // The values of the other tables, each after the one space that a doc
    // line drops (a doc attribute takes a literal only, not `concat!`).
    macro_rules! spaced_values {
        ($callback:ident!($($args:tt)*)) => {
            $callback! { $($args)*
                quote => " quote\"inside\"",
                raw_string => r#" raw "quoted" \n is no escape"#,
                backslash => " back\\slash\\",
                nul => " nul\0byte\0",
                controls => " \x01\x07bell\x1b[31m\x7f",
                whitespace_controls => " tab\tnewline\ncr\rcrlf\r\n",
                c1_control => " \u{85}next line\u{9f}",
                line_separators => " line\u{2028}paragraph\u{2029}",
                bidi_override => " \u{202e}evil\u{202c}",
                bidi_isolate => " \u{2066}\u{2067}\u{2068}iso\u{2069}",
                invisible => " zero\u{200b}width\u{200e}\u{200f}\u{2060}\u{feff}",
                non_bmp => " clef \u{1d11e} grin 😀 max \u{10ffff}",
                empty => " ",
                padded => "   padded  ",
            }
        };
    }
    spaced_values!(documented_enums!());
    spaced_values!(table!(documented:));
}

mod case_insensitive {
    use super::*;
    hostile_values!(case_insensitive_enums!());
    hostile_values!(table!(case_insensitive:));
}

// Format braces: text for every derive but Display, whose format strings
// they are (ui/hostile_values/ holds what Display makes of them).
mod braces {
    use super::*;

    #[derive(
        Debug, PartialEq, Clone, Copy, VariantNames, AsRefStr, EnumString, EnumMessage, EnumProperty,
    )]
    enum Braces {
        #[varic(
            serialize = "{}",
            message = "{0}",
            detailed_message = "{{x}}",
            props(key = "}{")
        )]
        Value,
    }

    #[test]
    fn braces_are_text() {
        assert_eq!(Braces::VARIANTS, ["{}"]);
        assert_eq!(Braces::Value.as_ref(), "{}");
        assert_eq!("{}".parse::<Braces>(), Ok(Braces::Value));
        assert_eq!(Braces::Value.get_message(), Some("{0}"));
        assert_eq!(Braces::Value.get_detailed_message(), Some("{{x}}"));
        assert_eq!(Braces::Value.get_str("key"), Some("}{"));
    }

    // Doubled braces in a formatting arm are the format string's escapes.
    #[derive(Display)]
    enum Formatted {
        #[varic(to_string = "{{{0}}} \u{202e}{0:?}\u{202c} \"{1}\"")]
        Pair(u8, &'static str),
    }

    #[test]
    fn format_strings_keep_their_escapes() {
        assert_eq!(
            Formatted::Pair(7, "x\"").to_string(),
            "{7} \u{202e}7\u{202c} \"x\"\""
        );
    }
}

// Keys of `props` are identifiers: raw ones keep their prefix, others any
// identifier text.
#[derive(EnumProperty)]
enum Keys {
    #[varic(props(
        r#type = "raw",
        ключ = "cyrillic",
        _x = "underscore",
        r#match = "keyword"
    ))]
    Value,
}

#[test]
fn property_keys_are_identifier_text() {
    assert_eq!(Keys::Value.get_str("r#type"), Some("raw"));
    assert_eq!(Keys::Value.get_str("type"), None);
    assert_eq!(Keys::Value.get_str("ключ"), Some("cyrillic"));
    assert_eq!(Keys::Value.get_str("_x"), Some("underscore"));
    assert_eq!(Keys::Value.get_str("r#match"), Some("keyword"));
}

// Nested one level below the engine's limit: the enum's braces and 255
// parentheses make 256 levels, all accepted.
#[derive(Debug, PartialEq, varic::FromRepr, varic::EnumCount)]
#[repr(u8)]
enum Deep {
    Value = (7),
}

#[test]
fn nesting_up_to_the_limit_compiles() {
    assert_eq!(Deep::from_repr(7), Some(Deep::Value));
    assert_eq!(<Deep as varic::EnumCount>::COUNT, 1);
}
