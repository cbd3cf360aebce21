// Two variants that give one method name are reported at the second.
#![allow(non_camel_case_types)]

use varic::EnumIs;

#[derive(EnumIs)]
enum Words {
    FooBar,
    Foo_Bar(u8),
}

#[derive(EnumIs)]
enum Acronyms {
    HTTPServer,
    #[varic(to_string = "http")]
    HttpServer { port: u16 },
}

// A disabled variant gets no method, so it clashes with nothing.
#[derive(EnumIs)]
enum Fine {
    FooBar,
    #[varic(disabled)]
    Foo_Bar,
}

fn main() {}
