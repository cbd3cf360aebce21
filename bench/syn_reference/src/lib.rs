//! The build-cost reference of bench/rustc/run: the smallest useful derive
//! written the common way, parsing its input with syn (default features) and
//! writing its output with quote. Its clean build is what every such derive
//! crate costs its users before it expands anything.

use proc_macro::TokenStream;
use quote::quote;
use syn::{parse_macro_input, Data, DeriveInput};

/// `impl Enum { pub const VARIANT_COUNT: usize = ...; }`
#[proc_macro_derive(SynCount)]
pub fn syn_count(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let name = &input.ident;
    let (impl_generics, type_generics, where_clause) = input.generics.split_for_impl();
    let count = match &input.data {
        Data::Enum(data) => data.variants.len(),
        _ => {
            return syn::Error::new_spanned(&input.ident, "SynCount only supports enums")
                .to_compile_error()
                .into()
        }
    };
    quote! {
        impl #impl_generics #name #type_generics #where_clause {
            pub const VARIANT_COUNT: usize = #count;
        }
    }
    .into()
}
