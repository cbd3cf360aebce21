// The enum's attributes are read before any variant; then the first variant
// whose attributes fail is reported, disabled or not.
use varic::EnumMessage;

#[derive(EnumMessage)]
#[varic(serialize_all = "Snake")]
enum EnumFirst {
    #[varic(nonsense)]
    A,
}

#[derive(EnumMessage)]
enum DisabledVariantCounts {
    A,
    #[varic(disabled, message = "a", message = "b")]
    B,
    #[varic(nonsense)]
    C,
}

#[derive(EnumMessage)]
enum DetailedTwice {
    #[varic(detailed_message = "a")]
    #[varic(detailed_message = "b")]
    A,
}

#[derive(EnumMessage)]
enum MissingEq {
    #[varic(message)]
    A,
}

#[derive(EnumMessage)]
enum NotAString {
    #[varic(message = b"bytes")]
    A,
}

#[derive(EnumMessage)]
enum NothingAfterEq {
    #[varic(detailed_message =)]
    A,
}

#[derive(EnumMessage)]
enum UnknownItem {
    #[varic(messages = "x")]
    A,
}

fn main() {}
