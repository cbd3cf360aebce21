//! Traits and types for working with enums, and the derives that implement them.
//!
//! The derives live in the `varic_macros` crate; with the `derive` feature this
//! crate re-exports them, so that one `use` brings a trait and its derive alike:
//!
//! ```
//! use varic::EnumCount;
//! ```
//!
//! Generated code names the items of this crate through `::varic` (or the
//! path given with `#[varic(crate = "...")]`), so a crate that derives from
//! varic depends on this crate, not on `varic_macros`.
//!
//! # Features
//!
//! - `derive`: re-exports every derive macro.
//! - `phf`: the perfect-hash map that `#[varic(use_phf)]` builds its string
//!   lookup with.
//!
//! # `no_std`
//!
//! This crate is `#![no_std]`, and the code the derives generate names
//! `::core` alone, except for these forms, which need `alloc` or `std` in the
//! crate that derives:
//!
//! - `Display` of a variant whose `to_string` interpolates its fields: the
//!   generated code formats the text with `format!`, written bare, so `alloc`'s
//!   `format!` must be in scope where the enum is derived
//!   (`extern crate alloc; use alloc::format;`).
//! - `ToString`: it implements `::std::string::ToString` and builds
//!   `::std::string::String`s, so it needs `std`; in a `no_std` crate derive
//!   `Display` instead, which gives `to_string()` wherever `alloc` is linked.
//! - `EnumString` with a `#[varic(default)]` variant: the unmatched input is
//!   converted into the variant's field with `Into`, which for the usual
//!   `String` field allocates.
//!
//! Every other derive, and `Display` without interpolated fields, works in a
//! crate without `alloc`. `#[varic(use_phf)]` does too: the map is built at
//! compile time.

#![no_std]
#![warn(missing_docs)]

use core::fmt;

// The derives beside the traits they implement. The line above a re-export
// links the derive to this crate's items on the derive's page here, where both
// are in scope: the derive's own documentation, written in `varic_macros`,
// cannot name them.
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::{
    AsRefStr, Display, EnumDiscriminants, EnumIs, EnumTable, EnumTryAs, FromRepr, IntoStaticStr,
    ToString,
};

/// Derives [`AsStaticRef<str>`](AsStaticRef).
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::AsStaticStr;

/// Derives [`EnumCount`](trait@EnumCount).
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::EnumCount;

/// Derives [`IntoEnumIterator`].
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::EnumIter;

/// Derives [`EnumMessage`](trait@EnumMessage).
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::EnumMessage;

/// Derives [`EnumProperty`](trait@EnumProperty).
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::EnumProperty;

/// Derives `FromStr` and `TryFrom<&str>`, failing with [`ParseError`].
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::EnumString;

/// Derives [`VariantNames`](trait@VariantNames), under its former name.
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::EnumVariantNames;

/// Derives [`VariantArray`](trait@VariantArray).
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::VariantArray;

/// Derives [`VariantNames`](trait@VariantNames).
///
#[cfg(feature = "derive")]
#[doc(inline)]
pub use varic_macros::VariantNames;

/// The error of parsing a string into an enum that has no variant of that name.
///
/// ```
/// use varic::ParseError;
///
/// let error = ParseError::VariantNotFound;
/// assert_eq!(error.to_string(), "Matching variant not found");
/// ```
///
/// The enum is `#[non_exhaustive]`: a `match` on it needs a wildcard arm, so
/// that later kinds of failure can be added without breaking it.
#[cfg_attr(
    feature = "derive",
    doc = "",
    doc = "[`EnumString`](derive@EnumString) parses with it as the error."
)]
#[derive(Debug, Clone, Copy, Eq, PartialEq, Hash)]
#[non_exhaustive]
pub enum ParseError {
    /// The string names no variant of the enum.
    VariantNotFound,
}

impl fmt::Display for ParseError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            ParseError::VariantNotFound => f.write_str("Matching variant not found"),
        }
    }
}

impl core::error::Error for ParseError {}

/// An enum whose variants can be walked in declaration order.
///
/// ```
/// use varic::IntoEnumIterator;
///
/// #[derive(Debug, Clone, Copy, PartialEq)]
/// enum Light {
///     Red,
///     Green,
/// }
///
/// impl IntoEnumIterator for Light {
///     type Iterator = std::array::IntoIter<Light, 2>;
///
///     fn iter() -> Self::Iterator {
///         [Light::Red, Light::Green].into_iter()
///     }
/// }
///
/// assert_eq!(Light::iter().collect::<Vec<_>>(), [Light::Red, Light::Green]);
/// ```
#[cfg_attr(
    feature = "derive",
    doc = "",
    doc = "[`EnumIter`](derive@EnumIter) derives it."
)]
pub trait IntoEnumIterator: Sized {
    /// The iterator over the variants.
    type Iterator: Iterator<Item = Self>;

    /// Returns an iterator over the variants.
    fn iter() -> Self::Iterator;
}

/// An enum that knows how many variants it has.
///
/// ```
/// use varic::EnumCount;
///
/// enum Suit {
///     Clubs,
///     Diamonds,
///     Hearts,
///     Spades,
/// }
///
/// impl EnumCount for Suit {
///     const COUNT: usize = 4;
/// }
///
/// let seen = [0u32; Suit::COUNT];
/// assert_eq!(seen.len(), 4);
/// ```
#[cfg_attr(
    feature = "derive",
    doc = "",
    doc = "[`EnumCount`](derive@EnumCount) derives it."
)]
pub trait EnumCount {
    /// The number of variants.
    const COUNT: usize;
}

/// An enum that lists the names of its variants.
///
/// ```
/// use varic::VariantNames;
///
/// enum Shape {
///     Circle,
///     Square,
/// }
///
/// impl VariantNames for Shape {
///     const VARIANTS: &'static [&'static str] = &["Circle", "Square"];
/// }
///
/// assert_eq!(Shape::VARIANTS, ["Circle", "Square"]);
/// ```
#[cfg_attr(
    feature = "derive",
    doc = "",
    doc = "[`VariantNames`](derive@VariantNames) derives it."
)]
pub trait VariantNames {
    /// The names of the variants, in declaration order.
    const VARIANTS: &'static [&'static str];
}

/// An enum that lists its variants as values.
///
/// ```
/// use varic::VariantArray;
///
/// #[derive(Debug, PartialEq)]
/// enum Coin {
///     Heads,
///     Tails,
/// }
///
/// impl VariantArray for Coin {
///     const VARIANTS: &'static [Self] = &[Coin::Heads, Coin::Tails];
/// }
///
/// assert_eq!(Coin::VARIANTS.last(), Some(&Coin::Tails));
/// ```
#[cfg_attr(
    feature = "derive",
    doc = "",
    doc = "[`VariantArray`](derive@VariantArray) derives it."
)]
pub trait VariantArray: Sized + 'static {
    /// The variants, in declaration order.
    const VARIANTS: &'static [Self];
}

/// Text attached to each variant: a message, a detailed message, its
/// documentation and the strings it is parsed from.
///
/// ```
/// use varic::EnumMessage;
///
/// enum Status {
///     Ok,
///     Failed,
/// }
///
/// impl EnumMessage for Status {
///     fn get_message(&self) -> Option<&'static str> {
///         match self {
///             Status::Ok => Some("all good"),
///             Status::Failed => Some("it broke"),
///         }
///     }
///
///     fn get_detailed_message(&self) -> Option<&'static str> {
///         None
///     }
///
///     fn get_documentation(&self) -> Option<&'static str> {
///         None
///     }
///
///     fn get_serializations(&self) -> &'static [&'static str] {
///         match self {
///             Status::Ok => &["ok"],
///             Status::Failed => &["failed", "error"],
///         }
///     }
/// }
///
/// assert_eq!(Status::Failed.get_message(), Some("it broke"));
/// assert_eq!(Status::Failed.get_serializations(), ["failed", "error"]);
/// ```
#[cfg_attr(
    feature = "derive",
    doc = "",
    doc = "[`EnumMessage`](derive@EnumMessage) derives it."
)]
pub trait EnumMessage {
    /// The variant's message, if it has one.
    fn get_message(&self) -> Option<&'static str>;

    /// The variant's detailed message, if it has one.
    fn get_detailed_message(&self) -> Option<&'static str>;

    /// The variant's documentation comment, if it has one.
    fn get_documentation(&self) -> Option<&'static str>;

    /// Every string the variant is parsed from.
    fn get_serializations(&self) -> &'static [&'static str];
}

/// String properties attached to each variant under a key.
///
/// ```
/// use varic::EnumProperty;
///
/// enum Planet {
///     Mars,
///     Venus,
/// }
///
/// impl EnumProperty for Planet {
///     fn get_str(&self, prop: &str) -> Option<&'static str> {
///         match (self, prop) {
///             (Planet::Mars, "colour") => Some("red"),
///             _ => None,
///         }
///     }
/// }
///
/// assert_eq!(Planet::Mars.get_str("colour"), Some("red"));
/// assert_eq!(Planet::Venus.get_str("colour"), None);
/// ```
#[cfg_attr(
    feature = "derive",
    doc = "",
    doc = "[`EnumProperty`](derive@EnumProperty) derives it."
)]
pub trait EnumProperty {
    /// The value of the property `prop` of this variant, if it has one.
    fn get_str(&self, prop: &str) -> Option<&'static str>;
}

/// A value that can be seen as a `&'static T`, such as a variant's name as a
/// `&'static str`.
///
/// ```
/// use varic::AsStaticRef;
///
/// enum Weekday {
///     Monday,
///     Tuesday,
/// }
///
/// impl AsStaticRef<str> for Weekday {
///     fn as_static(&self) -> &'static str {
///         match self {
///             Weekday::Monday => "Monday",
///             Weekday::Tuesday => "Tuesday",
///         }
///     }
/// }
///
/// assert_eq!(Weekday::Tuesday.as_static(), "Tuesday");
/// ```
#[cfg_attr(
    feature = "derive",
    doc = "",
    doc = "[`AsStaticStr`](derive@AsStaticStr) derives it."
)]
pub trait AsStaticRef<T: ?Sized> {
    /// Returns the static value.
    fn as_static(&self) -> &'static T;
}

/// The perfect-hash map library that code generated for
/// `#[varic(use_phf)]` builds its string lookup with.
///
/// Generated code imports this module as `phf` and names `phf::Map` and
/// `phf::phf_map!` through it, so the user's crate needs no dependency of its
/// own on the map library. Not meant for direct use.
#[cfg(feature = "phf")]
#[doc(hidden)]
pub mod _private_phf_reexport_for_macro_if_phf_feature {
    pub use phf::*;
}

/// Stands in for the map library when the `phf` feature is off, so that
/// code generated for `#[varic(use_phf)]` fails with one error that names
/// the feature rather than with an unresolved import: `phf_map!` expands to
/// that error, and `Map` has just what the generated code uses of the real
/// one, so that nothing else fails beside it.
#[cfg(not(feature = "phf"))]
#[doc(hidden)]
pub mod _private_phf_reexport_for_macro_if_phf_feature {
    use core::marker::PhantomData;

    pub use crate::__varic_use_phf_needs_the_phf_feature as phf_map;

    pub struct Map<K, V>(PhantomData<fn() -> (K, V)>);

    impl<K, V> Map<K, V> {
        pub fn get(&self, _key: &str) -> Option<&V> {
            None
        }
    }
}

#[cfg(not(feature = "phf"))]
#[doc(hidden)]
#[macro_export]
macro_rules! __varic_use_phf_needs_the_phf_feature {
    ($($entries:tt)*) => {
        ::core::compile_error!(
            "`#[varic(use_phf)]` needs the `phf` feature of varic: add it to the features of the \
             `varic` dependency, e.g. `varic = { version = \"0.1\", features = [\"derive\", \"phf\"] }`"
        )
    };
}
