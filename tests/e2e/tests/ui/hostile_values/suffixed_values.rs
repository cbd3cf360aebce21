// A string whose value the engine reads takes no suffix, which would be
// dropped unseen: it is refused at the literal, as any other literal that is
// not a plain string.
use varic::{AsRefStr, EnumString};

#[derive(AsRefStr)]
#[varic(serialize_all = "snake_case"suf)]
enum SerializeAll {
    A,
}

#[derive(AsRefStr)]
#[varic(prefix = r"p_"suf)]
enum Prefix {
    A,
}

#[derive(EnumString)]
#[varic(crate = "varic"suf)]
enum Crate {
    A,
}

fn main() {}
