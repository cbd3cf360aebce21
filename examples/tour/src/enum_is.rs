use varic::EnumIs;

#[derive(EnumIs)]
#[allow(dead_code)]
enum Connection {
    Idle,
    Http2 {
        streams: u32,
    },
    Tls(u16),
    #[varic(disabled)]
    Internal,
}

pub fn show() {
    crate::section("EnumIs");
    let connections = [
        Connection::Idle,
        Connection::Http2 { streams: 3 },
        Connection::Tls(443),
    ];
    for c in &connections {
        println!(
            "is_idle = {:5}  is_http_2 = {:5}  is_tls = {:5}",
            c.is_idle(),
            c.is_http_2(),
            c.is_tls()
        );
    }
    const IDLE: bool = Connection::Idle.is_idle();
    println!("the methods are const: Connection::Idle.is_idle() in a const is {IDLE}");
}
