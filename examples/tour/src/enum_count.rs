use varic::EnumCount;

#[derive(EnumCount)]
#[allow(dead_code)]
enum Suit {
    Hearts,
    Diamonds,
    Clubs,
    Spades,
    #[varic(disabled)]
    Joker,
}

pub fn show() {
    crate::section("EnumCount");
    println!(
        "Suit::COUNT = {} (the disabled Joker is not counted)",
        Suit::COUNT
    );
}
