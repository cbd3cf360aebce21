//! A `#![no_std]` crate without `alloc` that derives every derive whose
//! generated code needs no allocation: it compiles only while that code and
//! the runtime crate name nothing from `std` or `alloc`. The forms that do
//! need `alloc` are derived in `with_alloc`, the way the runtime crate's
//! documentation tells.

#![no_std]
// AsStaticStr and EnumVariantNames are deprecated, and derived all the same.
#![allow(deprecated)]

use varic::{
    AsRefStr, AsStaticStr, Display, EnumCount, EnumDiscriminants, EnumIs, EnumIter, EnumMessage,
    EnumProperty, EnumString, EnumTable, EnumTryAs, EnumVariantNames, FromRepr, IntoStaticStr,
    VariantArray, VariantNames,
};

/// Unit variants: every derive that takes them.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Eq,
    AsRefStr,
    AsStaticStr,
    Display,
    EnumCount,
    EnumIs,
    EnumIter,
    EnumMessage,
    EnumProperty,
    EnumString,
    EnumTable,
    FromRepr,
    IntoStaticStr,
    VariantArray,
    VariantNames,
)]
#[varic(serialize_all = "snake_case", use_phf)]
#[repr(u8)]
pub enum Signal {
    Red = 1,
    #[varic(serialize = "amber", message = "wait", props(go = "no"))]
    Yellow,
    #[varic(ascii_case_insensitive, props(go = "yes"))]
    Green,
    #[varic(disabled)]
    Off,
}

/// The former name of VariantNames, which implements the same trait.
#[derive(EnumVariantNames)]
pub enum Legacy {
    First,
    Second,
}

/// Variants with fields: accessors, discriminants, defaults built from
/// `Default`, and Display of a field through its own `Display`.
#[derive(Debug, Clone, PartialEq, Display, EnumDiscriminants, EnumIs, EnumIter, EnumTryAs)]
#[varic_discriminants(derive(EnumCount))]
pub enum Reading {
    #[varic(to_string = "celsius")]
    Celsius(i16),
    Pair(u8, u8),
    Missing,
    #[varic(default)]
    Raw(u16),
}

/// The forms that need `alloc`: fields interpolated by `Display` (through a
/// bare `format!`) and the `default` variant of `EnumString`.
pub mod with_alloc {
    extern crate alloc;

    use alloc::format;
    use alloc::string::String;

    use varic::{Display, EnumString};

    #[derive(Debug, PartialEq, Display, EnumString)]
    pub enum Shape {
        #[varic(to_string = "circle of {0}")]
        Circle(u32),
        #[varic(default)]
        Other(String),
    }
}

#[cfg(test)]
mod tests {
    use core::fmt::{self, Write};
    use core::str::FromStr;

    use varic::{
        AsStaticRef, EnumCount, EnumMessage, EnumProperty, IntoEnumIterator, VariantArray,
        VariantNames,
    };

    use super::*;

    /// Formats into a fixed buffer: `Display` needs no allocation.
    fn shown(value: &dyn fmt::Display) -> ([u8; 32], usize) {
        struct Buffer([u8; 32], usize);
        impl Write for Buffer {
            fn write_str(&mut self, s: &str) -> fmt::Result {
                let end = self.1 + s.len();
                self.0
                    .get_mut(self.1..end)
                    .ok_or(fmt::Error)?
                    .copy_from_slice(s.as_bytes());
                self.1 = end;
                Ok(())
            }
        }
        let mut buffer = Buffer([0; 32], 0);
        write!(buffer, "{value}").unwrap();
        (buffer.0, buffer.1)
    }

    fn assert_shown(value: &dyn fmt::Display, expected: &str) {
        let (bytes, len) = shown(value);
        assert_eq!(core::str::from_utf8(&bytes[..len]), Ok(expected));
    }

    #[test]
    fn unit_variants() {
        assert_eq!(Signal::COUNT, 3);
        assert!(Signal::iter().eq([Signal::Red, Signal::Yellow, Signal::Green]));
        assert_eq!(
            <Signal as VariantNames>::VARIANTS,
            ["red", "amber", "green", "off"]
        );
        assert_eq!(<Signal as VariantArray>::VARIANTS.len(), 4);
        assert_eq!(Signal::from_str("amber"), Ok(Signal::Yellow));
        assert_eq!(Signal::from_str("GREEN"), Ok(Signal::Green));
        assert!(Signal::from_str("off").is_err());
        assert_eq!(Signal::Yellow.as_ref(), "amber");
        assert_eq!(Signal::Green.as_static(), "green");
        assert_eq!(<&'static str>::from(Signal::Red), "red");
        assert_shown(&Signal::Yellow, "amber");
        assert_eq!(Signal::Yellow.get_message(), Some("wait"));
        assert_eq!(Signal::Green.get_str("go"), Some("yes"));
        assert!(Signal::Red.is_red());
        assert_eq!(Legacy::VARIANTS, ["First", "Second"]);
        assert_eq!(Signal::from_repr(2), Some(Signal::Yellow));
        let mut table = SignalTable::filled(0u8);
        table[Signal::Green] = 7;
        assert_eq!(table[Signal::Green] + table[Signal::Red], 7);
    }

    #[test]
    fn variants_with_fields() {
        assert!(Reading::iter().eq([
            Reading::Celsius(0),
            Reading::Pair(0, 0),
            Reading::Missing,
            Reading::Raw(0),
        ]));
        assert_eq!(Reading::Pair(1, 2).try_as_pair(), Some((1, 2)));
        assert_eq!(Reading::Missing.try_as_celsius_ref(), None);
        assert_eq!(
            ReadingDiscriminants::from(&Reading::Raw(3)),
            ReadingDiscriminants::Raw
        );
        assert_eq!(ReadingDiscriminants::COUNT, 4);
        assert!(Reading::Missing.is_missing());
        assert_shown(&Reading::Celsius(-4), "celsius");
        assert_shown(&Reading::Raw(512), "512");
    }

    #[test]
    fn alloc_forms() {
        use with_alloc::Shape;
        assert_shown(&Shape::Circle(3), "circle of 3");
        assert_eq!(Shape::from_str("square"), Ok(Shape::Other("square".into())));
    }
}
