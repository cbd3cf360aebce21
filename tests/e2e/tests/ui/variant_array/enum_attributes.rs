// Each malformed enum-level item is reported at its token; an attribute error
// is reported before any variant with fields.
use varic::VariantArray;

#[derive(VariantArray)]
#[varic(disabled)]
enum UnknownItem { A }

#[derive(VariantArray)]
#[varic(serialize_all)]
enum MissingEq { A }

#[derive(VariantArray)]
#[varic(prefix = 3)]
enum NotAString { A }

#[derive(VariantArray)]
#[varic(prefix =)]
enum NothingAfterEq { A }

#[derive(VariantArray)]
#[varic(serialize_all = "Snake")]
enum UnknownCaseStyle { A(u8) }

#[derive(VariantArray)]
#[varic(crate = "")]
enum EmptyCrate { A }

#[derive(VariantArray)]
#[varic(crate = "a b")]
enum CrateWithTrailingToken { A }

#[derive(VariantArray)]
#[varic(crate = "\"")]
enum CrateThatDoesNotLex { A }

#[derive(VariantArray)]
#[varic(use_phf = true)]
enum ValueAfterFlag { A }

#[derive(VariantArray)]
#[varic]
enum PathForm { A }

#[derive(VariantArray)]
#[varic = "x"]
enum NameValueForm { A }

#[derive(VariantArray)]
#[varic(serialize_all = "snake_case")]
#[varic(serialize_all = "kebab-case")]
enum Duplicate { A }

#[derive(VariantArray)]
#[varic(crate = "varic", crate = "varic")]
enum DuplicateCrate { A }

fn main() {}
