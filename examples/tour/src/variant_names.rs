use varic::VariantNames;

#[derive(VariantNames)]
#[varic(serialize_all = "kebab-case")]
#[allow(dead_code)]
enum Color {
    Red,
    RebeccaPurple,
    #[varic(serialize = "b", serialize = "blue")]
    Blue,
}

pub fn show() {
    crate::section("VariantNames");
    println!("Color::VARIANTS = {:?}", Color::VARIANTS);
}
