// EnumTryAs through rustc: for each enabled tuple variant, its fields by
// value, by shared reference and by mutable reference, or `None` for any
// other variant.
#![deny(warnings)]
#![allow(dead_code, non_camel_case_types)]

use varic::EnumTryAs;

#[derive(Debug, Clone, PartialEq, EnumTryAs)]
enum Value {
    Empty(),
    Int(i64),
    Text(String),
    Point3(i32, i32, i32),
    BigInt(
        /// Digits, least significant first.
        Vec<u8>,
    ),
    Unit,
    Rect {
        w: f64,
        h: f64,
    },
    #[varic(disabled)]
    Hidden(u8),
    #[varic(message = "a", message = "b")]
    Broken(u8),
}

#[test]
fn by_value() {
    assert_eq!(Value::Int(7).try_as_int(), Some(7));
    assert_eq!(
        Value::Text("hi".into()).try_as_text(),
        Some(String::from("hi"))
    );
    assert_eq!(Value::Point3(1, 2, 3).try_as_point_3(), Some((1, 2, 3)));
    assert_eq!(Value::BigInt(vec![4, 2]).try_as_big_int(), Some(vec![4, 2]));
    assert_eq!(Value::Empty().try_as_empty(), Some(()));
    // Every other variant, whatever its shape, gives `None`.
    for other in [
        Value::Unit,
        Value::Rect { w: 1.0, h: 2.0 },
        Value::Hidden(1),
        Value::Broken(2),
        Value::Empty(),
    ] {
        assert_eq!(other.clone().try_as_int(), None);
        assert_eq!(other.clone().try_as_point_3(), None);
    }
    assert_eq!(Value::Int(1).try_as_empty(), None);
}

#[test]
fn by_shared_reference() {
    let text = Value::Text("hi".into());
    let borrowed: Option<&String> = text.try_as_text_ref();
    assert_eq!(borrowed.map(String::as_str), Some("hi"));
    let point = Value::Point3(1, 2, 3);
    let (x, y, z): (&i32, &i32, &i32) = point.try_as_point_3_ref().unwrap();
    assert_eq!((*x, *y, *z), (1, 2, 3));
    assert_eq!(Value::Empty().try_as_empty_ref(), Some(()));
    assert_eq!(text.try_as_int_ref(), None);
}

#[test]
fn by_mutable_reference() {
    let mut point = Value::Point3(1, 2, 3);
    if let Some((x, _, z)) = point.try_as_point_3_mut() {
        *x += 10;
        std::mem::swap(x, z);
    }
    assert_eq!(point, Value::Point3(3, 2, 11));
    let mut text = Value::Text("a".into());
    let field: &mut String = text.try_as_text_mut().unwrap();
    field.push('b');
    assert_eq!(text, Value::Text("ab".into()));
    assert_eq!(text.try_as_point_3_mut(), None);
    assert_eq!(Value::Empty().try_as_empty_mut(), Some(()));
}

const FROZEN: Value = Value::Int(42);
const FROZEN_INT: Option<&i64> = FROZEN.try_as_int_ref();
const FROZEN_TEXT: Option<&String> = FROZEN.try_as_text_ref();

#[test]
fn shared_accessor_runs_in_constant_evaluation() {
    assert_eq!(FROZEN_INT, Some(&42));
    assert_eq!(FROZEN_TEXT, None);
}

#[derive(Debug, PartialEq, EnumTryAs)]
#[varic(serialize_all = "no such style", crate = "not::used")]
enum Borrowed<'a, T: Clone, const N: usize>
where
    T: Default,
{
    Slice(&'a [T; N], Option<T>),
    Five(u8, u16, u32, u64, &'a str),
    Owned { items: [T; N] },
}

#[test]
fn generic_enums_and_fields_that_name_the_parameters() {
    let items = [1u8, 2];
    let slice: Borrowed<'_, u8, 2> = Borrowed::Slice(&items, Some(9));
    let (got, extra): (&&[u8; 2], &Option<u8>) = slice.try_as_slice_ref().unwrap();
    assert_eq!((**got, *extra), ([1, 2], Some(9)));
    assert_eq!(slice.try_as_slice(), Some((&items, Some(9))));
    let five: Borrowed<'_, u8, 2> = Borrowed::Five(1, 2, 3, 4, "five");
    assert_eq!(five.try_as_five(), Some((1, 2, 3, 4, "five")));
}

#[derive(Debug, PartialEq, EnumTryAs)]
enum Names {
    XMLServer_v2(u8),
    IPv4(u8),
    r#type(u8),
    r#Loop(u8),
}

#[test]
fn method_names_follow_the_snake_form_with_digits_split_off() {
    assert_eq!(Names::XMLServer_v2(1).try_as_xml_server_v_2(), Some(1));
    assert_eq!(Names::XMLServer_v2(1).try_as_xml_server_v_2_ref(), Some(&1));
    assert_eq!(Names::IPv4(2).try_as_i_pv_4_mut(), Some(&mut 2));
    assert_eq!(Names::r#type(3).try_as_r_type(), Some(3));
    assert_eq!(Names::r#Loop(4).try_as_r_loop_ref(), Some(&4));
}

mod private {
    #[derive(varic::EnumTryAs)]
    pub(super) enum Secret {
        Code(u32),
    }
}

#[test]
fn methods_are_public_whatever_the_enum() {
    assert_eq!(private::Secret::Code(5).try_as_code(), Some(5));
}

#[derive(EnumTryAs)]
enum Never {}
