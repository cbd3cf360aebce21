// The enum's attributes are read before any variant; then the first variant
// whose attributes fail is reported, disabled or not.
use varic::EnumProperty;

#[derive(EnumProperty)]
#[varic(crate = "a b")]
enum EnumFirst {
    #[varic(props(a))]
    A,
}

#[derive(EnumProperty)]
enum DisabledVariantCounts {
    A,
    #[varic(disabled, props(a: "1"))]
    B,
    #[varic(props(b))]
    C,
}

#[derive(EnumProperty)]
enum MissingEqAtEnd {
    #[varic(props(a))]
    A,
}

#[derive(EnumProperty)]
enum KeyNotAnIdent {
    #[varic(props("a" = "1"))]
    A,
}

#[derive(EnumProperty)]
enum ValueNotAString {
    #[varic(props(a = 1))]
    A,
}

#[derive(EnumProperty)]
enum ValueMissing {
    #[varic(props(a =))]
    A,
}

#[derive(EnumProperty)]
enum MissingComma {
    #[varic(props(a = "1" b = "2"))]
    A,
}

#[derive(EnumProperty)]
enum BareProps {
    #[varic(props)]
    A,
}

#[derive(EnumProperty)]
enum NameValueProps {
    #[varic(props = "a")]
    A,
}

#[derive(EnumProperty)]
enum UnknownItem {
    #[varic(prop(a = "1"))]
    A,
}

#[derive(EnumProperty)]
enum DisabledTwice {
    #[varic(disabled)]
    #[varic(disabled)]
    A,
}

fn main() {}
