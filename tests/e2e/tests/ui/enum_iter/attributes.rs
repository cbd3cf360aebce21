// Attribute errors: the enum's first, then the first faulty variant in
// declaration order, disabled or not.
use varic::EnumIter;

#[derive(EnumIter)]
#[varic(crate = "varic", crate = "varic")]
enum EnumFirst {
    #[varic(nonsense)]
    A,
}

#[derive(EnumIter)]
enum DisabledVariantsAreRead {
    A,
    #[varic(disabled)]
    #[varic(disabled)]
    B,
    #[varic(nonsense)]
    C,
}

#[derive(EnumIter)]
enum FirstFaultyVariantWins {
    A,
    #[varic(serialize)]
    B,
    #[varic(to_string = "c", to_string = "d")]
    C,
}

#[derive(EnumIter)]
enum OtherItemsAreChecked {
    #[varic(props(key = 1))]
    A,
}

fn main() {}
