// EnumCount through rustc: the number of enabled variants.
#![allow(dead_code)]

use varic::EnumCount;

#[derive(EnumCount)]
enum Week {
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
}

#[derive(EnumCount)]
enum Mixed {
    Unit,
    Tuple(u8, u16),
    Struct {
        x: u8,
    },
    #[varic(disabled)]
    Hidden,
    Empty(),
    Braces {},
}

#[derive(EnumCount)]
enum Never {}

#[derive(EnumCount)]
enum Generic<'a, T: Clone, const N: usize>
where
    T: Copy,
{
    A(&'a [T; N]),
    B,
}

mod runtime {
    pub use varic as rt;
}

#[derive(EnumCount)]
#[varic(crate = "crate::runtime::rt")]
enum Renamed {
    A,
    B,
}

#[test]
fn counts_enabled_variants() {
    assert_eq!(Week::COUNT, 7);
    assert_eq!(Mixed::COUNT, 5);
    assert_eq!(Never::COUNT, 0);
    assert_eq!(<Generic<'static, u8, 3> as EnumCount>::COUNT, 2);
    assert_eq!(Renamed::COUNT, 2);
    const ALSO_IN_CONST: usize = Week::COUNT;
    assert_eq!(ALSO_IN_CONST, 7);
}
