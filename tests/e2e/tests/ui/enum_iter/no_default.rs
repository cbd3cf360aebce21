// Fields of enabled variants must have defaults; a disabled variant's need
// not.
use varic::EnumIter;

struct NoDefault;

#[derive(EnumIter)]
enum Holder {
    #[varic(disabled)]
    Skipped(NoDefault),
    Built { value: NoDefault },
}

fn main() {}
