//! The floor against which bench/rustc/run measures varic's expansion time.
//!
//! `Floor` answers with the very tokens a varic derive answered with for the
//! same enum, saved from `VARIC_DEBUG` into the file that
//! `VARIC_FLOOR_TOKENS` names when this crate is built. It does nothing but
//! hand the compiler that text through its cheapest path, one parse of a
//! string compiled into the macro, so a varic derive's expansion time minus
//! this one's is varic's own cost: reading the input, the engine, and
//! building the output tokens across the proc-macro bridge.

use proc_macro::TokenStream;

const OUTPUT: &str = include_str!(env!("VARIC_FLOOR_TOKENS"));

#[proc_macro_derive(Floor, attributes(varic, varic_discriminants))]
pub fn floor(_input: TokenStream) -> TokenStream {
    OUTPUT.parse().expect("the saved output is Rust tokens")
}
