use varic::{EnumDiscriminants, VariantArray};

#[derive(Debug, EnumDiscriminants)]
#[varic_discriminants(derive(VariantArray), name(EventKind))]
#[allow(dead_code)]
enum Event {
    Click { x: i32, y: i32 },
    Key(char),
    Resize(u32, u32),
    Quit,
}

pub fn show() {
    crate::section("EnumDiscriminants");
    let events = [Event::Click { x: 3, y: 4 }, Event::Key('q'), Event::Quit];
    for event in &events {
        println!("{:?} is a {:?}", event, EventKind::from(event));
    }
    println!("EventKind::VARIANTS = {:?}", EventKind::VARIANTS);
}
