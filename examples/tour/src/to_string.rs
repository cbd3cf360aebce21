// The ToString derive is deprecated in favour of Display.
#![allow(deprecated)]
// Implementing ToString itself, not Display, is what this derive does.
#![allow(clippy::to_string_trait_impl)]

use varic::ToString;

#[allow(dead_code)]
#[derive(ToString)]
#[varic(serialize_all = "kebab-case")]
enum Level {
    WarnOnce,
    #[varic(to_string = "failed with {code}")]
    Notice {
        code: u16,
    },
    #[varic(default)]
    Custom(String),
}

pub fn show() {
    crate::section("ToString (deprecated)");
    println!("{:?}", Level::WarnOnce.to_string());
    // Never interpolated: the braces stay.
    println!("{:?}", Level::Notice { code: 3 }.to_string());
    println!(
        "{:?}",
        Level::Custom(String::from("a field, copied")).to_string()
    );
}
