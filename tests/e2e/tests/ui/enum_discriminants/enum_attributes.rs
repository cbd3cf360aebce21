// A malformed enum-level `varic_discriminants` attribute fails every derive
// that reads the enum's attributes, VariantArray as well as
// EnumDiscriminants. rustc shows the two derives' identical messages once;
// that VariantArray failed as well shows in `main`, where its impl is
// missing.
use varic::{EnumDiscriminants, VariantArray};

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(name(type))]
enum ReservedName { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(name())]
enum EmptyName { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(name(A B))]
enum TwoNames { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(serde)]
enum PassThroughWithoutList { A }

#[derive(VariantArray, EnumDiscriminants)]
#[varic_discriminants(vis(pub), vis(pub(crate)))]
enum DuplicateVis { A }

// Enum-level errors come before any variant is read.
#[derive(EnumDiscriminants)]
#[varic_discriminants(name(Kind), name(Kind))]
enum DuplicateName {
    #[varic_discriminants()]
    A,
}

fn main() {
    let _ = <ReservedName as VariantArray>::VARIANTS;
    let _ = <EmptyName as VariantArray>::VARIANTS;
    let _ = <TwoNames as VariantArray>::VARIANTS;
    let _ = <PassThroughWithoutList as VariantArray>::VARIANTS;
    let _ = <DuplicateVis as VariantArray>::VARIANTS;
}
