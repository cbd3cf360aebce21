use varic::EnumCount;

// A struct is rejected before its attributes are read.
#[derive(EnumCount)]
#[varic(nonsense)]
struct Point;

// The variants are read before the enum's own attributes.
#[derive(EnumCount)]
#[varic(nonsense)]
enum VariantFirst {
    A,
    #[varic(disabled, disabled)]
    B,
}

#[derive(EnumCount)]
#[varic(serialize_all = "snake")]
enum EnumLevel {
    A,
}

fn main() {}
