use varic::VariantArray;

#[derive(Debug, Clone, Copy, VariantArray)]
enum Planet {
    Mercury,
    Venus,
    Earth,
}

pub fn show() {
    crate::section("VariantArray");
    println!("Planet::VARIANTS = {:?}", Planet::VARIANTS);
}
