//! Safe access to the engine's Unicode layer (`varic_macros/core/syntax/unicode.*`),
//! compiled by build.rs, so that its tables can be compared with Rust's own
//! `char` and `str` methods.

use std::os::raw::c_char;

mod ffi {
    use std::os::raw::{c_char, c_int};

    extern "C" {
        pub fn unicode_check_version(out: *mut u32);
        pub fn unicode_check_is_assigned(c: u32) -> c_int;
        pub fn unicode_check_properties(c: u32) -> u32;
        pub fn unicode_check_lower_mapping(c: u32, out: *mut u32) -> usize;
        pub fn unicode_check_upper_mapping(c: u32, out: *mut u32) -> usize;
        pub fn unicode_check_to_lower(
            text: *const c_char,
            length: usize,
            out: *mut c_char,
            capacity: usize,
        ) -> usize;
        pub fn unicode_check_to_upper(
            text: *const c_char,
            length: usize,
            out: *mut c_char,
            capacity: usize,
        ) -> usize;
    }
}

/// The Unicode version the engine's tables were generated from.
pub fn table_version() -> (u32, u32, u32) {
    let mut out = [0u32; 3];
    unsafe { ffi::unicode_check_version(out.as_mut_ptr()) };
    (out[0], out[1], out[2])
}

/// Whether `c` has a general category other than Cn in the tables' version.
pub fn is_assigned(c: char) -> bool {
    unsafe { ffi::unicode_check_is_assigned(c as u32) != 0 }
}

#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct Properties {
    pub alphabetic: bool,
    pub numeric: bool,
    pub lowercase: bool,
    pub uppercase: bool,
    pub white_space: bool,
}

impl Properties {
    /// The properties as Rust's `char` methods report them.
    pub fn of_rust_char(c: char) -> Properties {
        Properties {
            alphabetic: c.is_alphabetic(),
            numeric: c.is_numeric(),
            lowercase: c.is_lowercase(),
            uppercase: c.is_uppercase(),
            white_space: c.is_whitespace(),
        }
    }
}

/// The properties as the engine's tables give them.
pub fn properties(c: char) -> Properties {
    let bits = unsafe { ffi::unicode_check_properties(c as u32) };
    Properties {
        alphabetic: bits & 1 != 0,
        numeric: bits & 2 != 0,
        lowercase: bits & 4 != 0,
        uppercase: bits & 8 != 0,
        white_space: bits & 16 != 0,
    }
}

fn mapping(c: char, f: unsafe extern "C" fn(u32, *mut u32) -> usize) -> Vec<char> {
    let mut out = [0u32; 3];
    let n = unsafe { f(c as u32, out.as_mut_ptr()) };
    out[..n]
        .iter()
        .map(|&u| char::from_u32(u).expect("a mapping yields scalar values"))
        .collect()
}

pub fn lower_mapping(c: char) -> Vec<char> {
    mapping(c, ffi::unicode_check_lower_mapping)
}

pub fn upper_mapping(c: char) -> Vec<char> {
    mapping(c, ffi::unicode_check_upper_mapping)
}

fn convert(
    text: &str,
    f: unsafe extern "C" fn(*const c_char, usize, *mut c_char, usize) -> usize,
) -> String {
    let mut out = vec![0u8; text.len() * 3 + 16];
    let mut n = unsafe {
        f(
            text.as_ptr().cast(),
            text.len(),
            out.as_mut_ptr().cast(),
            out.len(),
        )
    };
    if n > out.len() {
        out.resize(n, 0);
        n = unsafe {
            f(
                text.as_ptr().cast(),
                text.len(),
                out.as_mut_ptr().cast(),
                out.len(),
            )
        };
    }
    out.truncate(n);
    String::from_utf8(out).expect("the engine writes UTF-8")
}

/// The engine's whole-string lower-casing.
pub fn to_lower(text: &str) -> String {
    convert(text, ffi::unicode_check_to_lower)
}

/// The engine's whole-string upper-casing.
pub fn to_upper(text: &str) -> String {
    convert(text, ffi::unicode_check_to_upper)
}
