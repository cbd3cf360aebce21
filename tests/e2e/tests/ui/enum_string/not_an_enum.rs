// Only enums derive EnumString; the attributes of anything else are not read.
use varic::EnumString;

#[derive(EnumString)]
#[varic(nonsense)]
struct Struct {
    #[varic(default)]
    field: String,
}

#[derive(EnumString)]
union Union {
    a: u8,
}

fn main() {}
