// A `default_with` value becomes a function name in the generated code, so
// hostile text in it is refused at the literal, and the message shows the
// text escaped: controls, separators and direction marks as code points.
use varic::EnumString;

#[derive(EnumString)]
enum DirectionOverride {
    #[varic(default_with = "\u{202e}f")]
    A(u8),
}

#[derive(EnumString)]
enum Nul {
    #[varic(default_with = "f\0")]
    A(u8),
}

#[derive(EnumString)]
enum LineSeparator {
    #[varic(default_with = "f\u{2028}g")]
    A(u8),
}

#[derive(EnumString)]
enum ZeroWidth {
    #[varic(default_with = "f\u{200b}")]
    A(u8),
}

#[derive(EnumString)]
enum QuoteAndBackslash {
    #[varic(default_with = "f\"\\")]
    A(u8),
}

#[derive(EnumString)]
enum NewLine {
    #[varic(default_with = "f\ng")]
    A(u8),
}

#[derive(EnumString)]
enum NotInTheBmp {
    #[varic(default_with = "\u{1d11e}")]
    A(u8),
}

#[derive(EnumString)]
enum CodeInAField {
    A {
        #[varic(default_with = "f() } fn g() {")]
        x: u8,
    },
}

fn main() {}
