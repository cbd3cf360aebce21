// Unit and struct-like variants, a disabled variant and one whose attributes
// fail get no accessors, while the derive itself succeeds.
use varic::EnumTryAs;

#[derive(EnumTryAs)]
enum Value {
    Int(i64),
    Unit,
    Rect { w: f64, h: f64 },
    #[varic(disabled)]
    Hidden(u8),
    #[varic(message = "a", message = "b")]
    Broken(u8),
}

fn main() {
    let _ = Value::Int(1).try_as_int();
    let _ = Value::Unit.try_as_unit();
    let _ = Value::Unit.try_as_rect_ref();
    let _ = Value::Unit.try_as_hidden_mut();
    let _ = Value::Unit.try_as_broken();
}
