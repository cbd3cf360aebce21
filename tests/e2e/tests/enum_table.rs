//! EnumTable through rustc: the table type holds one value per enabled
//! variant; it is built, indexed, mapped and converted as a whole, and
//! indexing with a disabled variant panics.
#![deny(warnings, missing_docs)]
#![allow(dead_code, non_camel_case_types)]

use varic::EnumTable;

/// A public enum: its table and the table's functions are public and
/// documented.
#[derive(Debug, Clone, Copy, PartialEq, Eq, EnumTable)]
pub enum Color {
    /// Red.
    Red,
    /// Dark blue.
    DarkBlue,
    /// Green.
    Green = 7,
    /// Not in the table.
    #[varic(disabled)]
    Other,
}

#[test]
fn constructors() {
    let table = ColorTable::new(1, 2, 3);
    assert_eq!(
        (
            table[Color::Red],
            table[Color::DarkBlue],
            table[Color::Green]
        ),
        (1, 2, 3)
    );

    let filled = ColorTable::filled(String::from("x"));
    assert_eq!(filled[Color::DarkBlue], "x");
    assert_eq!(filled, ColorTable::new("x".into(), "x".into(), "x".into()));

    let closure = ColorTable::from_closure(|c| format!("{c:?}"));
    assert_eq!(
        closure,
        ColorTable::new("Red".into(), "DarkBlue".into(), "Green".into())
    );

    assert_eq!(ColorTable::<u8>::default(), ColorTable::filled(0));
}

#[test]
fn from_closure_and_transform_visit_in_declaration_order() {
    let order = std::cell::RefCell::new(Vec::new());
    let table = ColorTable::from_closure(|c| {
        order.borrow_mut().push(c);
        order.borrow().len()
    });
    assert_eq!(*order.borrow(), [Color::Red, Color::DarkBlue, Color::Green]);

    order.borrow_mut().clear();
    let described: ColorTable<String> = table.transform(|c, n| {
        order.borrow_mut().push(c);
        format!("{c:?}={n}")
    });
    assert_eq!(*order.borrow(), [Color::Red, Color::DarkBlue, Color::Green]);
    assert_eq!(described[Color::Green], "Green=3");
    // `transform` borrows: the source table is still there.
    assert_eq!(table[Color::Red], 1);
}

#[test]
fn index_mut_writes_the_variants_own_field() {
    let mut table = ColorTable::filled(0);
    table[Color::DarkBlue] += 5;
    table[Color::Green] = 9;
    assert_eq!(table, ColorTable::new(0, 5, 9));
}

#[test]
fn all_and_all_ok_convert_the_whole_table() {
    assert_eq!(
        ColorTable::new(Some(1), Some(2), Some(3)).all(),
        Some(ColorTable::new(1, 2, 3))
    );
    assert_eq!(ColorTable::new(Some(1), None, Some(3)).all(), None);

    let ok: ColorTable<Result<u8, String>> = ColorTable::new(Ok(1), Ok(2), Ok(3));
    assert_eq!(ok.all_ok(), Ok(ColorTable::new(1, 2, 3)));
    // The first error in declaration order wins.
    let failed: ColorTable<Result<u8, &str>> =
        ColorTable::new(Ok(1), Err("dark blue"), Err("green"));
    assert_eq!(failed.all_ok(), Err("dark blue"));
}

#[test]
fn the_table_derives_the_usual_traits() {
    use std::collections::HashSet;
    let table = ColorTable::new(1, 2, 3);
    assert_eq!(
        format!("{table:?}"),
        "ColorTable { _red: 1, _dark_blue: 2, _green: 3 }"
    );
    let set: HashSet<ColorTable<i32>> = [table.clone(), table].into_iter().collect();
    assert_eq!(set.len(), 1);
}

#[test]
#[should_panic(
    expected = "Can't use `Other` with `ColorTable` - variant is disabled for Varic features"
)]
fn indexing_with_a_disabled_variant_panics() {
    let table = ColorTable::filled(0);
    let _ = table[Color::Other];
}

#[test]
#[should_panic(
    expected = "Can't use `Other` with `ColorTable` - variant is disabled for Varic features"
)]
fn index_mut_with_a_disabled_variant_panics() {
    let mut table = ColorTable::filled(0);
    table[Color::Other] = 1;
}

// Disabled variants may carry fields; they get no field of their own.
#[derive(Debug, Clone, PartialEq, EnumTable)]
#[varic(serialize_all = "no such style", crate = "not::used")]
enum Command {
    Start,
    #[varic(disabled)]
    Custom(String),
    Stop,
    #[varic(disabled)]
    Scripted {
        lines: Vec<String>,
    },
}

#[test]
fn disabled_variants_with_fields() {
    let mut table = CommandTable::new("go", "halt");
    table[Command::Stop] = "stop";
    assert_eq!(table, CommandTable::new("go", "stop"));
    let caught =
        std::panic::catch_unwind(|| CommandTable::filled(0)[Command::Scripted { lines: vec![] }]);
    let message = caught.unwrap_err();
    assert_eq!(
        message.downcast_ref::<&str>(),
        Some(&"Can't use `Scripted` with `CommandTable` - variant is disabled for Varic features")
    );
}

// Field names follow the snake form with digit runs split off; a raw enum
// name loses its `r#` in the table's name.
#[derive(Debug, Clone, Copy, PartialEq, EnumTable)]
enum r#Names {
    Rgb2,
    XMLServer_v2,
    r#type,
    IPv4,
}

#[test]
fn names_with_digits_acronyms_and_raw_identifiers() {
    let table = NamesTable::new(1, 2, 3, 4);
    assert_eq!(
        format!("{table:?}"),
        "NamesTable { _rgb_2: 1, _xml_server_v_2: 2, _r_type: 3, _i_pv_4: 4 }"
    );
    assert_eq!(table[Names::r#type], 3);
    assert_eq!(table[r#Names::IPv4], 4);
}

mod private {
    #[derive(Clone, Copy, varic::EnumTable)]
    pub(super) enum Side {
        Left,
        Right,
    }
}

#[test]
fn the_table_and_its_functions_take_the_enums_visibility() {
    let table = private::SideTable::new('l', 'r');
    assert_eq!(table[private::Side::Right], 'r');
    assert_eq!(
        private::SideTable::filled(1).transform(|_, n| n + 1),
        private::SideTable::new(2, 2)
    );
}

// Type and const parameters are not carried into the table: an enum whose
// parameters all have defaults is named by its defaults.
#[derive(Debug, Clone, Copy, PartialEq, EnumTable)]
enum Defaulted<const N: usize = 2> {
    First,
    Second,
}

#[test]
fn parameters_with_defaults_name_the_default_enum() {
    let table = DefaultedTable::new(1, 2);
    assert_eq!(table[Defaulted::First], 1);
    assert_eq!(table[Defaulted::<2>::Second], 2);
}
