// The remaining rows of the enum-level attribute errors, each at its token.
// `varic_discriminants` needs `EnumDiscriminants` on the item to be accepted
// at all; both derives read it and report the same error, which rustc prints
// once.
use varic::{EnumDiscriminants, VariantArray};

#[derive(VariantArray)]
#[varic(crate)]
enum CrateWithoutValue { A }

#[derive(VariantArray)]
#[varic(crate = 3)]
enum CrateNotAString { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(derive)]
enum DeriveWithoutList { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(derive = Hash)]
enum DeriveWithValue { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(derive(3))]
enum DeriveNotAPath { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(name(3))]
enum NameNotAnIdentifier { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants("serde"(x))]
enum PassThroughNotAPath { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(serde[x])]
enum PassThroughInBrackets { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(vis(pub x))]
enum VisWithLeftovers { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants]
enum DiscriminantsPathForm { A }

fn main() {}
