use varic::Display;

#[derive(Display)]
#[varic(serialize_all = "snake_case")]
enum Color {
    #[varic(to_string = "saturation is {sat:>3}")]
    Red {
        sat: usize,
        alpha: u8,
    },
    #[varic(to_string = "hue is {1}, saturation is {0}")]
    Blue(usize, usize),
    DarkGreen {
        range: usize,
    },
    Yellow,
    #[varic(default)]
    Other(String),
}

pub fn show() {
    crate::section("Display");
    let colors = [
        Color::Red { sat: 7, alpha: 0 },
        Color::Blue(10, 20),
        Color::DarkGreen { range: 3 },
        Color::Yellow,
        Color::Other("teal".into()),
    ];
    for color in &colors {
        println!("{color}");
    }
    println!(
        "[{:>10}] [{:.3}]",
        Color::Yellow,
        Color::Other("turquoise".into())
    );
}
