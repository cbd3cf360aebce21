// AsStaticStr is deprecated in favour of IntoStaticStr.
#![allow(deprecated)]

use varic::{AsStaticRef, AsStaticStr};

#[allow(dead_code)]
#[derive(AsStaticStr)]
#[varic(serialize_all = "UPPERCASE")]
enum Method {
    Get,
    Post {
        body: String,
    },
    #[varic(to_string = "DELETE!")]
    Delete(u32),
}

pub fn show() {
    crate::section("AsStaticStr (deprecated)");
    let methods = [
        Method::Get,
        Method::Post {
            body: String::from("{}"),
        },
        Method::Delete(1),
    ];
    let names: Vec<&'static str> = methods.iter().map(AsStaticRef::as_static).collect();
    println!("as_static() = {names:?}");
}
