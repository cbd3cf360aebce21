// A table needs at least one field: reported at the first token of the
// variant list, or at the derive when there is none.
use varic::EnumTable;

#[derive(EnumTable)]
enum Never {}

#[derive(EnumTable)]
enum AllDisabled {
    #[varic(disabled)]
    A,
    #[varic(disabled)]
    B(u8),
}

#[derive(EnumTable)]
enum Documented {
    /// Gone.
    #[varic(disabled)]
    A,
}

fn main() {}
