use varic::EnumProperty;

#[derive(Debug, Clone, Copy, EnumProperty)]
enum Element {
    #[varic(props(symbol = "H", phase = "gas"))]
    Hydrogen,
    #[varic(props(symbol = "Fe", phase = "solid"))]
    Iron,
    #[varic(props(symbol = "Hg"))]
    Mercury,
}

pub fn show() {
    crate::section("EnumProperty");
    for element in [Element::Hydrogen, Element::Iron, Element::Mercury] {
        println!(
            "{element:?}: get_str(\"symbol\") = {:?}, get_str(\"phase\") = {:?}",
            element.get_str("symbol"),
            element.get_str("phase")
        );
    }
}
