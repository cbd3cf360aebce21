// EnumIter through rustc: the values yielded from either end, the exact
// length after any mix of calls, and the traits of the iterator type.
#![deny(warnings)]
#![allow(dead_code, non_camel_case_types)]

use std::fmt::Debug;
use std::iter::FusedIterator;

use varic::{EnumCount, EnumIter, IntoEnumIterator};

#[derive(Debug, PartialEq, EnumIter, EnumCount)]
pub enum Color<T>
where
    T: Default,
{
    Red,
    #[varic(disabled)]
    Yellow,
    Blue(T, u8),
}

#[derive(Debug, PartialEq, EnumIter, EnumCount)]
#[repr(u8)]
enum Shape {
    Point,
    Pair(u8, bool, char),
    Empty(),
    #[varic(disabled)]
    Hidden(std::convert::Infallible),
    Rect {
        width: u32,
        label: String,
    },
    Nothing {},
    Coded = 40,
}

#[derive(Debug, PartialEq, EnumIter, EnumCount)]
enum Never {}

#[derive(Debug, PartialEq, EnumIter, EnumCount)]
enum AllDisabled {
    #[varic(disabled)]
    A,
    #[varic(disabled)]
    B(u8),
}

#[derive(Debug, Clone, Copy, PartialEq, Eq, EnumIter, EnumCount)]
enum Digit {
    Zero,
    One,
    Two,
    Three,
    Four,
    Five,
    Six,
}

#[derive(Debug, PartialEq, EnumIter, EnumCount)]
enum Solo {
    Only,
}

fn all<E: IntoEnumIterator>() -> Vec<E> {
    E::iter().collect()
}

#[test]
fn yields_the_enabled_variants_in_declaration_order_with_default_fields() {
    assert_eq!(
        all::<Color<String>>(),
        [Color::Red, Color::Blue(String::new(), 0)]
    );
    assert_eq!(
        all::<Shape>(),
        [
            Shape::Point,
            Shape::Pair(0, false, '\0'),
            Shape::Empty(),
            Shape::Rect {
                width: 0,
                label: String::new()
            },
            Shape::Nothing {},
            Shape::Coded,
        ]
    );
    assert_eq!(all::<Never>(), []);
    assert_eq!(all::<AllDisabled>(), []);
    assert_eq!(all::<Solo>(), [Solo::Only]);
    use Digit::*;
    assert_eq!(all::<Digit>(), [Zero, One, Two, Three, Four, Five, Six]);
}

#[test]
fn backward_and_mixed_iteration_meet_in_the_middle() {
    let digits: Vec<Digit> = Digit::iter().collect();
    assert_eq!(
        Digit::iter().rev().collect::<Vec<_>>(),
        digits.iter().rev().copied().collect::<Vec<_>>()
    );

    // Alternating ends: every value exactly once, whichever end reaches the
    // middle.
    for first_from_back in [false, true] {
        let mut it = Digit::iter();
        let (mut front, mut back) = (Vec::new(), Vec::new());
        let mut from_back = first_from_back;
        loop {
            let item = if from_back { it.next_back() } else { it.next() };
            match item {
                Some(d) if from_back => back.push(d),
                Some(d) => front.push(d),
                None => break,
            }
            from_back = !from_back;
        }
        back.reverse();
        front.extend(back);
        assert_eq!(front, digits);
        assert_eq!((it.next(), it.next_back(), it.len()), (None, None, 0));
    }

    // Three items: back, front, front, then nothing.
    let mut it = Pos3::iter();
    assert_eq!(it.next_back(), Some(Pos3::C));
    assert_eq!(it.next(), Some(Pos3::A));
    assert_eq!(it.next(), Some(Pos3::B));
    assert_eq!(it.next(), None);
    assert_eq!(it.next_back(), None);
    assert_eq!(it.len(), 0);
}

#[derive(Debug, PartialEq, EnumIter)]
enum Pos3 {
    A,
    B,
    C,
}

#[test]
fn nth_jumps_and_exhausts() {
    let mut it = Pos3::iter();
    assert_eq!(it.nth(1), Some(Pos3::B));
    assert_eq!(it.len(), 1);
    assert_eq!(it.nth(5), None);
    assert_eq!(it.next_back(), None);
    assert_eq!(it.len(), 0);

    // An `n` at or near the largest usize reaches past the end like any
    // other too-large `n`, without overflowing (tests build with overflow
    // checks on).
    for n in [
        usize::MAX,
        usize::MAX - 1,
        usize::MAX - 2,
        usize::MAX / 2 + 1,
    ] {
        let mut it = Digit::iter();
        it.next();
        it.next_back();
        assert_eq!(it.nth(n), None, "nth({n})");
        assert_eq!(it.size_hint(), (0, Some(0)));
        assert_eq!((it.next(), it.next_back()), (None, None));
        assert_eq!(Never::iter().nth(n), None);
    }
    // The same `n` still finds the last item when it fits exactly.
    let mut it = Digit::iter();
    assert_eq!(it.nth(6), Some(Digit::Six));
    assert_eq!(it.next_back(), None);
}

// `nth(0)` is the generated `nth` at its edge, not a spelling of `next`.
#[allow(clippy::iter_nth_zero)]
#[test]
fn empty_iterators() {
    let mut it = Never::iter();
    assert_eq!((it.len(), it.size_hint()), (0, (0, Some(0))));
    assert_eq!((it.next(), it.next_back(), it.nth(0)), (None, None, None));
    let mut it = AllDisabled::iter();
    assert_eq!((it.len(), it.next_back(), it.next()), (0, None, None));
}

#[test]
fn count_matches_the_number_yielded() {
    fn check<E: IntoEnumIterator + EnumCount>()
    where
        E::Iterator: DoubleEndedIterator + ExactSizeIterator,
    {
        assert_eq!(E::iter().count(), E::COUNT);
        assert_eq!(E::iter().len(), E::COUNT);
        assert_eq!(E::iter().rev().count(), E::COUNT);
    }
    check::<Color<u8>>();
    check::<Shape>();
    check::<Never>();
    check::<AllDisabled>();
    check::<Digit>();
    check::<Solo>();
    check::<Generic<u8, 4>>();
}

// `nth(0)` is the generated `nth` at its edge, not a spelling of `next`.
#[allow(clippy::iter_nth_zero)]
#[test]
fn fused_clonable_and_debug() {
    fn fused<I: FusedIterator + ExactSizeIterator + DoubleEndedIterator + Clone + Debug>(_: &I) {}

    let mut it = Shape::iter();
    fused(&it);
    assert_eq!(format!("{it:?}"), "ShapeIter { len: 6 }");
    it.next();
    let mut copy = it.clone();
    assert_eq!(copy.next_back(), Some(Shape::Coded));
    assert_eq!(copy.next(), Some(Shape::Pair(0, false, '\0')));
    assert_eq!(format!("{copy:?}"), "ShapeIter { len: 3 }");
    // The original went on unaffected.
    assert_eq!(format!("{it:?}"), "ShapeIter { len: 5 }");
    assert_eq!(it.next(), Some(Shape::Pair(0, false, '\0')));

    for _ in 0..10 {
        it.next();
    }
    for _ in 0..3 {
        assert_eq!(
            (it.next(), it.next_back(), it.nth(0), it.len()),
            (None, None, None, 0)
        );
    }
    assert_eq!(format!("{:?}", Never::iter()), "NeverIter { len: 0 }");
}

// Neither Clone nor Debug on the type parameter is needed for the iterator's.
#[derive(Default, PartialEq)]
struct Opaque;

#[derive(PartialEq, EnumIter)]
enum Holder<T: Default> {
    Empty,
    Full(T),
}

#[test]
fn no_bounds_on_clone_and_debug() {
    let mut it = Holder::<Opaque>::iter();
    let copy = it.clone();
    assert_eq!(format!("{copy:?}"), "HolderIter { len: 2 }");
    assert!(it.next_back() == Some(Holder::Full(Opaque)));
}

#[derive(Debug, PartialEq, EnumIter, EnumCount)]
enum Generic<T: Default + Copy = u16, const N: usize = 3>
where
    [u8; N]: Sized,
{
    Arrays(Vec<[u8; N]>),
    Value {
        value: T,
    },
    #[varic(disabled)]
    Skipped(T),
    Unit,
}

#[derive(Debug, PartialEq, EnumIter)]
enum Pair<T, U: Default>
where
    T: Default + Clone,
{
    Left(T),
    Right { right: U },
}

#[derive(Debug, PartialEq, EnumIter)]
enum WithBound<F: Fn(&u8) -> bool>
where
    F: 'static,
{
    Never(std::marker::PhantomData<F>),
}

#[test]
fn generic_enums() {
    assert_eq!(
        all::<Generic<u8, 2>>(),
        [
            Generic::Arrays(Vec::new()),
            Generic::Value { value: 0 },
            Generic::Unit
        ]
    );
    assert_eq!(
        all::<Generic>(),
        [
            Generic::Arrays(Vec::<[u8; 3]>::new()),
            Generic::Value { value: 0u16 },
            Generic::Unit
        ]
    );
    assert_eq!(GenericIter::<u8, 5>::len(&Generic::iter()), 3);
    assert_eq!(
        all::<Pair<String, u8>>(),
        [Pair::Left(String::new()), Pair::Right { right: 0 }]
    );
    assert_eq!(WithBound::<fn(&u8) -> bool>::iter().count(), 1);
}

#[derive(Debug, PartialEq, EnumIter)]
enum r#Raw {
    r#type,
    r#fn(u8),
    Plain,
}

#[test]
fn raw_identifiers() {
    assert_eq!(all::<Raw>(), [Raw::r#type, Raw::r#fn(0), Raw::Plain]);
    let it: RawIter = Raw::iter();
    // The Debug name keeps the prefix as written.
    assert_eq!(format!("{it:?}"), "r#RawIter { len: 3 }");
}

mod runtime {
    // A re-export of the runtime crate under another path.
    pub use varic as rt;
}

#[derive(Debug, PartialEq, EnumIter)]
#[varic(
    crate = "crate::runtime::rt",
    serialize_all = "snake_case",
    prefix = "p"
)]
enum Renamed {
    #[varic(serialize = "a", to_string = "b", props(k = "v"))]
    One,
    #[varic(message = "m")]
    Two,
}

#[test]
fn crate_path_and_other_items() {
    assert_eq!(all::<Renamed>(), [Renamed::One, Renamed::Two]);
}

mod visible {
    use varic::EnumIter;

    #[derive(Debug, PartialEq, EnumIter)]
    pub enum Public {
        A,
        B,
    }

    #[derive(Debug, PartialEq, EnumIter)]
    pub(crate) enum CrateOnly {
        C,
    }
}

#[test]
fn the_iterator_has_the_enum_visibility() {
    let it: visible::PublicIter = visible::Public::iter();
    assert_eq!(
        it.collect::<Vec<_>>(),
        [visible::Public::A, visible::Public::B]
    );
    let it: visible::CrateOnlyIter = visible::CrateOnly::iter();
    assert_eq!(it.len(), 1);
}

// Names the user has in scope do not capture what the generated code writes
// as full paths (`Some` in `size_hint` is written bare, like the iterator
// traits and `Clone`).
mod shadowing {
    #![allow(unused_imports)]
    use varic::{EnumIter, IntoEnumIterator};

    struct Option;
    struct None;
    struct PhantomData;
    mod core {}
    trait Default {}

    #[derive(Debug, PartialEq, EnumIter)]
    pub enum Shadowed {
        A(u8),
        B,
    }

    #[test]
    fn shadowed_names() {
        assert_eq!(
            Shadowed::iter().next_back(),
            ::core::option::Option::Some(Shadowed::B)
        );
        assert_eq!(Shadowed::iter().len(), 2);
    }
}

// A tiny deterministic generator for the call sequences below.
struct Lcg(u64);

impl Lcg {
    fn next(&mut self) -> u64 {
        self.0 = self
            .0
            .wrapping_mul(6364136223846793005)
            .wrapping_add(1442695040888963407);
        self.0 >> 33
    }
    fn below(&mut self, bound: u64) -> u64 {
        self.next() % bound
    }
}

// Runs random sequences of calls on the iterator and, side by side, on a Vec
// of the positions not yet yielded, and compares every answer.
fn compare_with_model<E>(name: &str, seed: u64)
where
    E: IntoEnumIterator + PartialEq + Debug,
    E::Iterator: DoubleEndedIterator + ExactSizeIterator + Clone + Debug,
{
    let everything: Vec<E> = E::iter().collect();
    let n = everything.len();
    let mut rng = Lcg(seed);
    for round in 0..300 {
        let mut it = E::iter();
        let mut model: Vec<usize> = (0..n).collect();
        let mut trace = Vec::new();
        for _ in 0..rng.below(3 * n as u64 + 4) {
            let (call, got, expected) = match rng.below(5) {
                0 => (
                    "next".to_string(),
                    it.next(),
                    if model.is_empty() {
                        None
                    } else {
                        Some(model.remove(0))
                    },
                ),
                1 => ("next_back".to_string(), it.next_back(), model.pop()),
                2 | 3 => {
                    let k = match rng.below(4) {
                        0 => usize::MAX - rng.below(4) as usize,
                        1 => usize::MAX / 2 + rng.below(3) as usize,
                        _ => rng.below(n as u64 + 3) as usize,
                    };
                    let expected = if k < model.len() {
                        model.drain(..k);
                        Some(model.remove(0))
                    } else {
                        model.clear();
                        None
                    };
                    (format!("nth({k})"), it.nth(k), expected)
                }
                _ => {
                    // A clone runs on alone and leaves the original as it was.
                    let mut copy = it.clone();
                    let rest: Vec<E> = copy.by_ref().rev().collect();
                    assert_eq!((copy.next(), copy.next_back(), copy.len()), (None, None, 0));
                    let expected: Vec<&E> = model.iter().rev().map(|&p| &everything[p]).collect();
                    assert_eq!(
                        rest.iter().collect::<Vec<_>>(),
                        expected,
                        "{name}, round {round}: {trace:?}"
                    );
                    (
                        "clone".to_string(),
                        it.clone().last(),
                        model.last().copied(),
                    )
                }
            };
            trace.push(call);
            assert_eq!(
                got.as_ref(),
                expected.map(|p| &everything[p]),
                "{name}, round {round}: {trace:?}"
            );
            let left = model.len();
            assert_eq!(it.len(), left, "{name}, round {round}: {trace:?}");
            assert_eq!(
                it.size_hint(),
                (left, Some(left)),
                "{name}, round {round}: {trace:?}"
            );
            assert_eq!(format!("{it:?}"), format!("{name}Iter {{ len: {left} }}"));
        }
        // Whatever is left comes out in order from the front.
        let rest: Vec<E> = it.collect();
        assert_eq!(
            rest.iter().collect::<Vec<_>>(),
            model.iter().map(|&p| &everything[p]).collect::<Vec<_>>()
        );
    }
}

#[test]
fn call_sequences_agree_with_a_vec_model() {
    compare_with_model::<Digit>("Digit", 1);
    compare_with_model::<Digit>("Digit", 0x5eed);
    compare_with_model::<Pos3>("Pos3", 2);
    compare_with_model::<Shape>("Shape", 3);
    compare_with_model::<Solo>("Solo", 4);
    compare_with_model::<Never>("Never", 5);
    compare_with_model::<Color<String>>("Color", 6);
}
