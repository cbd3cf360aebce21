//! A walk through varic's derives: each section derives one on a small enum
//! and prints what the generated code does.

mod as_ref_str;
mod as_static_str;
mod display;
mod enum_count;
mod enum_discriminants;
mod enum_is;
mod enum_iter;
mod enum_message;
mod enum_property;
mod enum_string;
mod enum_table;
mod enum_try_as;
mod from_repr;
mod into_static_str;
mod to_string;
mod variant_array;
mod variant_names;

fn section(title: &str) {
    println!();
    println!("== {title} ==");
}

fn main() {
    println!("varic tour: what each derive gives an enum");
    enum_string::show();
    display::show();
    enum_iter::show();
    enum_count::show();
    variant_names::show();
    variant_array::show();
    as_ref_str::show();
    into_static_str::show();
    as_static_str::show();
    to_string::show();
    enum_discriminants::show();
    from_repr::show();
    enum_message::show();
    enum_property::show();
    enum_is::show();
    enum_try_as::show();
    enum_table::show();
}
