// The default name cannot be formed from a raw identifier; `name(...)`
// gives one, and then the enum derives.
use varic::EnumDiscriminants;

#[derive(EnumDiscriminants)]
enum r#Shape {
    Point,
}

#[derive(EnumDiscriminants)]
#[varic_discriminants(name(ShapeKind))]
enum r#Named {
    Point,
}

fn main() {
    let _ = ShapeKind::from(r#Named::Point);
}
