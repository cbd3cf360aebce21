// Every once-only variant item, written twice: both messages, at the
// repeated keyword and then at the first one.
use varic::VariantNames;

#[derive(VariantNames)]
enum Message {
    #[varic(message = "a", message = "b")]
    A,
}

#[derive(VariantNames)]
enum DetailedMessage {
    #[varic(detailed_message = "a")]
    #[varic(detailed_message = "b")]
    A,
}

#[derive(VariantNames)]
enum ToString {
    #[varic(to_string = "a", to_string = "b")]
    A,
}

#[derive(VariantNames)]
enum Disabled {
    #[varic(disabled)]
    #[varic(disabled)]
    A,
}

#[derive(VariantNames)]
enum Default {
    #[varic(default, default)]
    A(String),
}

#[derive(VariantNames)]
enum DefaultWith {
    #[varic(default_with = "f", default_with = "g")]
    A(u8),
}

#[derive(VariantNames)]
enum AsciiCaseInsensitive {
    #[varic(ascii_case_insensitive, ascii_case_insensitive = false)]
    A,
}

// The third occurrence is never examined.
#[derive(VariantNames)]
enum Three {
    #[varic(to_string = "a", to_string = "b", to_string = "c")]
    A,
}

fn main() {}
