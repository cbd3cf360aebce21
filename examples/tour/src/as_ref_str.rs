use varic::AsRefStr;

// The fields are there to show that the name ignores them.
#[allow(dead_code)]
#[derive(AsRefStr)]
#[varic(serialize_all = "kebab-case")]
enum Fruit {
    BloodOrange,
    #[varic(serialize = "fig", serialize = "figs")]
    Fig(u8),
    #[varic(to_string = "{count} apples")]
    Apple {
        count: u8,
    },
}

pub fn show() {
    crate::section("AsRefStr");
    for fruit in [Fruit::BloodOrange, Fruit::Fig(3), Fruit::Apple { count: 2 }] {
        let name: &str = fruit.as_ref();
        println!("as_ref() = {name:?}");
    }
}
