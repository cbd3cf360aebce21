// Code generated for `#[varic(use_phf)]` reaches the map library only through
// varic's re-export, imported as `phf`; this crate has no `phf` dependency of
// its own, so these maps prove that the map type and the map-building macro
// both resolve that way.

use varic::_private_phf_reexport_for_macro_if_phf_feature as phf;

static COLOURS: phf::Map<&'static str, u8> = phf::phf_map! {
    "red" => 1,
    "green" => 2,
    "blue" => 3,
};

#[test]
fn finds_every_key_and_nothing_else() {
    for (key, value) in [("red", 1), ("green", 2), ("blue", 3)] {
        assert_eq!(COLOURS.get(key).cloned(), Some(value), "{key}");
    }
    for missing in ["", "Red", "re", "redd", "yellow"] {
        assert_eq!(COLOURS.get(missing).cloned(), None, "{missing}");
    }
    assert_eq!(COLOURS.len(), 3);
}

#[test]
fn builds_inside_a_function_with_a_local_import() {
    #[derive(Clone, Debug, PartialEq)]
    enum Level {
        Low,
        High,
    }

    fn parse(s: &str) -> Option<Level> {
        use varic::_private_phf_reexport_for_macro_if_phf_feature as phf;
        static LEVELS: phf::Map<&'static str, Level> = phf::phf_map! {
            "low" => Level::Low,
            "LOW" => Level::Low,
            "high" => Level::High,
            "HIGH" => Level::High,
        };
        LEVELS.get(s).cloned()
    }

    assert_eq!(parse("low"), Some(Level::Low));
    assert_eq!(parse("HIGH"), Some(Level::High));
    assert_eq!(parse("High"), None);
}
