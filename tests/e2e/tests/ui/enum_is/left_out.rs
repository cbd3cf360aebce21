// A disabled variant and one whose attributes fail get no method, while the
// derive itself succeeds.
use varic::EnumIs;

#[derive(EnumIs)]
enum Signal {
    Green,
    #[varic(disabled)]
    Hidden,
    #[varic(message = "a", message = "b")]
    Broken,
}

fn main() {
    let signal = Signal::Green;
    let _ = signal.is_green();
    let _ = signal.is_hidden();
    let _ = signal.is_broken();
}
