use varic::{EnumIter, IntoEnumIterator};

#[derive(Debug, EnumIter)]
#[allow(dead_code)]
enum Direction {
    North,
    East,
    South,
    West,
    #[varic(disabled)]
    Nowhere,
    Towards {
        degrees: u16,
    },
}

pub fn show() {
    crate::section("EnumIter");
    println!(
        "Direction::iter() = {:?}",
        Direction::iter().collect::<Vec<_>>()
    );
    println!(
        "reversed          = {:?}",
        Direction::iter().rev().collect::<Vec<_>>()
    );
    let mut it = Direction::iter();
    let first = it.next();
    let last = it.next_back();
    println!("next() = {first:?}, next_back() = {last:?}, then {it:?}");
    println!("nth(1) = {:?}, then {it:?}", it.nth(1));
}
