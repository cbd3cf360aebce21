//! A walk through varic's derives: each section derives one on a small enum
//! and prints what the generated code does.

mod enum_string;
mod display;
mod enum_iter;
mod enum_count;
mod variant_names;
mod variant_array;
mod as_ref_str;
mod into_static_str;
mod as_static_str;
mod to_string;
mod enum_discriminants;
mod from_repr;
mod enum_message;
mod enum_property;
mod enum_is;
mod enum_try_as;
mod enum_table;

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
