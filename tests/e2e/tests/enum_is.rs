// EnumIs through rustc: one `is_...` method per enabled variant, named by the
// snake form with digit runs split off, true exactly for its own variant.
#![deny(warnings)]
#![allow(dead_code, non_camel_case_types)]

use varic::EnumIs;

#[derive(EnumIs)]
enum Shape<T> {
    Circle(T),
    Square {
        side: T,
    },
    Empty,
    Nothing(),
    Braces {},
    #[varic(disabled)]
    Hidden,
}

#[test]
fn each_method_tells_its_own_variant() {
    let values = [
        Shape::Circle(1.5),
        Shape::Square { side: 2.0 },
        Shape::Empty,
        Shape::Nothing(),
        Shape::Braces {},
        Shape::Hidden,
    ];
    let table: Vec<[bool; 5]> = values
        .iter()
        .map(|v| {
            [
                v.is_circle(),
                v.is_square(),
                v.is_empty(),
                v.is_nothing(),
                v.is_braces(),
            ]
        })
        .collect();
    assert_eq!(
        table,
        [
            [true, false, false, false, false],
            [false, true, false, false, false],
            [false, false, true, false, false],
            [false, false, false, true, false],
            [false, false, false, false, true],
            // A disabled variant has no method and no other says yes to it.
            [false, false, false, false, false],
        ]
    );
}

#[derive(EnumIs)]
enum Names {
    DarkBlue,
    Rgb2,
    XMLServer_v2,
    Version2Beta,
    IPv4,
    TCP2IP,
    r#type,
    r#Loop(u8),
    __,
}

#[test]
fn method_names_follow_the_snake_form_with_digits_split_off() {
    assert!(Names::DarkBlue.is_dark_blue());
    assert!(Names::Rgb2.is_rgb_2());
    assert!(Names::XMLServer_v2.is_xml_server_v_2());
    assert!(Names::Version2Beta.is_version_2_beta());
    assert!(Names::IPv4.is_i_pv_4());
    assert!(Names::TCP2IP.is_tcp_2ip());
    assert!(Names::r#type.is_r_type());
    assert!(Names::r#Loop(0).is_r_loop());
    assert!(Names::__.is_());
    assert!(!Names::__.is_dark_blue());
}

#[derive(EnumIs)]
#[varic(serialize_all = "no such style", crate = "not::used")]
enum Marked<'a, T: Clone, const N: usize>
where
    T: Default,
{
    Borrowed(&'a [T; N]),
    Owned {
        items: [T; N],
    },
    #[varic(message = "a", message = "b")]
    Broken(T),
    #[varic(to_string = 3)]
    Unparsed,
}

#[test]
fn generic_enums_and_variants_whose_attributes_fail() {
    let items = [1u8, 2, 3];
    let borrowed: Marked<'_, u8, 3> = Marked::Borrowed(&items);
    assert!(borrowed.is_borrowed());
    assert!(!borrowed.is_owned());
    let owned: Marked<'_, u8, 3> = Marked::Owned { items };
    assert!(owned.is_owned());
    // `Broken` and `Unparsed` get no method; the others do not match them.
    let broken: Marked<'_, u8, 3> = Marked::Broken(0);
    assert!(!broken.is_borrowed() && !broken.is_owned());
    assert!(!Marked::<u8, 3>::Unparsed.is_owned());
}

// The methods are `const fn`: the compiler evaluates and checks these.
const _: () = assert!(Shape::<u8>::Empty.is_empty());
const _: () = assert!(!Shape::Circle(1u8).is_empty());

mod private {
    #[derive(varic::EnumIs)]
    pub(super) enum Secret {
        Open,
        Closed(u8),
    }
}

#[test]
fn methods_are_public_whatever_the_enum() {
    assert!(private::Secret::Open.is_open());
    assert!(private::Secret::Closed(1).is_closed());
}

#[derive(EnumIs)]
enum Never {}
