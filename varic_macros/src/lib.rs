//! The derive macros of varic. Use them through the `varic` crate with its
//! `derive` feature, which also brings the traits they implement.
//!
//! The C++ engine under `core/` parses the input and builds the output; this
//! crate declares the derives and carries the tokens across (see `bridge`).
//! Each entry point names its derive to the engine as it is declared here.

#![warn(missing_docs)]

extern crate proc_macro;

mod bridge;
mod records;

use proc_macro::TokenStream;

#[doc = include_str!("docs/enum_string.md")]
#[proc_macro_derive(EnumString, attributes(varic))]
pub fn from_string(input: TokenStream) -> TokenStream {
    bridge::expand("EnumString", input)
}

#[doc = include_str!("docs/as_ref_str.md")]
#[proc_macro_derive(AsRefStr, attributes(varic))]
pub fn as_ref_str(input: TokenStream) -> TokenStream {
    bridge::expand("AsRefStr", input)
}

#[doc = include_str!("docs/variant_names.md")]
#[proc_macro_derive(VariantNames, attributes(varic))]
pub fn variant_names(input: TokenStream) -> TokenStream {
    bridge::expand("VariantNames", input)
}

#[doc = include_str!("docs/enum_variant_names.md")]
#[deprecated(
    since = "0.26.0",
    note = "please use `#[derive(VariantNames)]` instead"
)]
#[proc_macro_derive(EnumVariantNames, attributes(varic))]
pub fn variant_names_deprecated(input: TokenStream) -> TokenStream {
    bridge::expand("EnumVariantNames", input)
}

#[doc = include_str!("docs/variant_array.md")]
#[proc_macro_derive(VariantArray, attributes(varic))]
pub fn static_variants_array(input: TokenStream) -> TokenStream {
    bridge::expand("VariantArray", input)
}

#[doc = include_str!("docs/as_static_str.md")]
#[deprecated(
    since = "0.22.0",
    note = "please use `#[derive(IntoStaticStr)]` instead"
)]
#[proc_macro_derive(AsStaticStr, attributes(varic))]
pub fn as_static_str(input: TokenStream) -> TokenStream {
    bridge::expand("AsStaticStr", input)
}

#[doc = include_str!("docs/into_static_str.md")]
#[proc_macro_derive(IntoStaticStr, attributes(varic))]
pub fn into_static_str(input: TokenStream) -> TokenStream {
    bridge::expand("IntoStaticStr", input)
}

#[doc = include_str!("docs/to_string.md")]
#[deprecated(
    since = "0.22.0",
    note = "please use `#[derive(Display)]` instead. See issue https://github.com/varic-rs/varic/issues/1"
)]
#[proc_macro_derive(ToString, attributes(varic))]
pub fn to_string(input: TokenStream) -> TokenStream {
    bridge::expand("ToString", input)
}

#[doc = include_str!("docs/display.md")]
#[proc_macro_derive(Display, attributes(varic))]
pub fn display(input: TokenStream) -> TokenStream {
    bridge::expand("Display", input)
}

#[doc = include_str!("docs/enum_iter.md")]
#[proc_macro_derive(EnumIter, attributes(varic))]
pub fn enum_iter(input: TokenStream) -> TokenStream {
    bridge::expand("EnumIter", input)
}

#[doc = include_str!("docs/enum_is.md")]
#[proc_macro_derive(EnumIs, attributes(varic))]
pub fn enum_is(input: TokenStream) -> TokenStream {
    bridge::expand("EnumIs", input)
}

#[doc = include_str!("docs/enum_try_as.md")]
#[proc_macro_derive(EnumTryAs, attributes(varic))]
pub fn enum_try_as(input: TokenStream) -> TokenStream {
    bridge::expand("EnumTryAs", input)
}

#[doc = include_str!("docs/enum_table.md")]
#[proc_macro_derive(EnumTable, attributes(varic))]
pub fn enum_table(input: TokenStream) -> TokenStream {
    bridge::expand("EnumTable", input)
}

#[doc = include_str!("docs/from_repr.md")]
#[proc_macro_derive(FromRepr, attributes(varic))]
pub fn from_repr(input: TokenStream) -> TokenStream {
    bridge::expand("FromRepr", input)
}

#[doc = include_str!("docs/enum_message.md")]
#[proc_macro_derive(EnumMessage, attributes(varic))]
pub fn enum_messages(input: TokenStream) -> TokenStream {
    bridge::expand("EnumMessage", input)
}

#[doc = include_str!("docs/enum_property.md")]
#[proc_macro_derive(EnumProperty, attributes(varic))]
pub fn enum_properties(input: TokenStream) -> TokenStream {
    bridge::expand("EnumProperty", input)
}

#[doc = include_str!("docs/enum_discriminants.md")]
#[proc_macro_derive(EnumDiscriminants, attributes(varic, varic_discriminants))]
pub fn enum_discriminants(input: TokenStream) -> TokenStream {
    bridge::expand("EnumDiscriminants", input)
}

#[doc = include_str!("docs/enum_count.md")]
#[proc_macro_derive(EnumCount, attributes(varic))]
pub fn enum_count(input: TokenStream) -> TokenStream {
    bridge::expand("EnumCount", input)
}
