//! The derive macros of varic. Use them through the `varic` crate with its
//! `derive` feature, which also brings the traits they implement.
//!
//! The C++ engine under `core/` parses the input and builds the output; this
//! crate declares the derives and carries the tokens across (see `bridge`).
//! Each entry point passes its row in the declaration order below to the
//! engine.

#![warn(missing_docs)]

extern crate proc_macro;

mod bridge;
mod records;

use proc_macro::TokenStream;

/// Parses the enum from a string: implements `FromStr` and `TryFrom<&str>` with
/// `varic::ParseError` as the error.
#[proc_macro_derive(EnumString, attributes(varic))]
pub fn from_string(input: TokenStream) -> TokenStream {
    bridge::expand(0, input)
}

/// Implements `AsRef<str>`, giving the name each variant is shown as.
#[proc_macro_derive(AsRefStr, attributes(varic))]
pub fn as_ref_str(input: TokenStream) -> TokenStream {
    bridge::expand(1, input)
}

/// Implements `varic::VariantNames`, listing the names of the variants.
#[proc_macro_derive(VariantNames, attributes(varic))]
pub fn variant_names(input: TokenStream) -> TokenStream {
    bridge::expand(2, input)
}

/// The former name of [`VariantNames`](derive@VariantNames), with the same
/// output.
#[deprecated(
    since = "0.26.0",
    note = "please use `#[derive(VariantNames)]` instead"
)]
#[proc_macro_derive(EnumVariantNames, attributes(varic))]
pub fn variant_names_deprecated(input: TokenStream) -> TokenStream {
    bridge::expand(3, input)
}

/// Implements `varic::VariantArray`, listing the variants as values.
#[proc_macro_derive(VariantArray, attributes(varic))]
pub fn static_variants_array(input: TokenStream) -> TokenStream {
    bridge::expand(4, input)
}

/// Implements `varic::AsStaticRef<str>`, giving the name each variant is shown
/// as.
#[deprecated(
    since = "0.22.0",
    note = "please use `#[derive(IntoStaticStr)]` instead"
)]
#[proc_macro_derive(AsStaticStr, attributes(varic))]
pub fn as_static_str(input: TokenStream) -> TokenStream {
    bridge::expand(5, input)
}

/// Converts the enum into the `&'static str` each variant is shown as.
#[proc_macro_derive(IntoStaticStr, attributes(varic))]
pub fn into_static_str(input: TokenStream) -> TokenStream {
    bridge::expand(6, input)
}

/// Implements `ToString`, giving the name each variant is shown as.
#[deprecated(
    since = "0.22.0",
    note = "please use `#[derive(Display)]` instead. See issue https://github.com/varic-rs/varic/issues/1"
)]
#[proc_macro_derive(ToString, attributes(varic))]
pub fn to_string(input: TokenStream) -> TokenStream {
    bridge::expand(7, input)
}

/// Implements `Display`, writing the name each variant is shown as.
#[proc_macro_derive(Display, attributes(varic))]
pub fn display(input: TokenStream) -> TokenStream {
    bridge::expand(8, input)
}

/// Implements `varic::IntoEnumIterator`, iterating over the variants in
/// declaration order.
#[proc_macro_derive(EnumIter, attributes(varic))]
pub fn enum_iter(input: TokenStream) -> TokenStream {
    bridge::expand(9, input)
}

/// Adds a method per variant that tells whether the value is that variant.
#[proc_macro_derive(EnumIs, attributes(varic))]
pub fn enum_is(input: TokenStream) -> TokenStream {
    bridge::expand(10, input)
}

/// Adds a method per variant that returns its fields when the value is that
/// variant.
#[proc_macro_derive(EnumTryAs, attributes(varic))]
pub fn enum_try_as(input: TokenStream) -> TokenStream {
    bridge::expand(11, input)
}

/// Generates a table type that holds one value per variant, indexed by the
/// enum.
#[proc_macro_derive(EnumTable, attributes(varic))]
pub fn enum_table(input: TokenStream) -> TokenStream {
    bridge::expand(12, input)
}

/// Adds a function that finds the variant with a given discriminant value.
#[proc_macro_derive(FromRepr, attributes(varic))]
pub fn from_repr(input: TokenStream) -> TokenStream {
    bridge::expand(13, input)
}

/// Implements `varic::EnumMessage`: each variant's message, detailed message,
/// documentation and serializations.
#[proc_macro_derive(EnumMessage, attributes(varic))]
pub fn enum_messages(input: TokenStream) -> TokenStream {
    bridge::expand(14, input)
}

/// Implements `varic::EnumProperty`: string properties attached to each variant
/// under a key.
#[proc_macro_derive(EnumProperty, attributes(varic))]
pub fn enum_properties(input: TokenStream) -> TokenStream {
    bridge::expand(15, input)
}

/// Generates an enum of the same variants without their fields, and conversions
/// into it.
#[proc_macro_derive(EnumDiscriminants, attributes(varic, varic_discriminants))]
pub fn enum_discriminants(input: TokenStream) -> TokenStream {
    bridge::expand(16, input)
}

/// Implements `varic::EnumCount`: the number of variants as a constant.
#[proc_macro_derive(EnumCount, attributes(varic))]
pub fn enum_count(input: TokenStream) -> TokenStream {
    bridge::expand(17, input)
}
