use varic::EnumTable;

#[derive(Debug, Clone, Copy, EnumTable)]
#[allow(dead_code)]
enum Weekday {
    Monday,
    Tuesday,
    Wednesday,
    #[varic(disabled)]
    Holiday,
}

pub fn show() {
    crate::section("EnumTable");
    let mut hours = WeekdayTable::filled(8);
    hours[Weekday::Wednesday] = 4;
    println!("hours = {hours:?}");
    let labels = hours.transform(|day, h| format!("{day:?}: {h}h"));
    println!("Tuesday -> {:?}", labels[Weekday::Tuesday]);
    let parsed = WeekdayTable::new("8".parse::<u8>(), "7".parse::<u8>(), "x".parse::<u8>());
    println!(
        "all_ok of (\"8\", \"7\", \"x\") parsed = {:?}",
        parsed.all_ok().map(|_| ())
    );
    // Catch the panic quietly and show its message.
    let hook = std::panic::take_hook();
    std::panic::set_hook(Box::new(|_| {}));
    let caught = std::panic::catch_unwind(|| hours[Weekday::Holiday]);
    std::panic::set_hook(hook);
    let message = caught
        .err()
        .and_then(|payload| payload.downcast_ref::<&str>().copied());
    println!("hours[Weekday::Holiday] panics: {message:?}");
}
