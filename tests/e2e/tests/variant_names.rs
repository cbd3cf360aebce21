// VariantNames and EnumVariantNames through rustc: the preferred name of
// every variant, in declaration order.
#![allow(dead_code, deprecated)]

use varic::VariantNames;

#[derive(VariantNames)]
#[varic(serialize_all = "kebab-case")]
enum Color {
    Red,
    #[varic(serialize = "b", serialize = "blue")]
    Blue,
    RebeccaPurple,
    #[varic(disabled)]
    Yellow,
    #[varic(serialize = "ab", serialize = "cd")]
    Green,
    #[varic(serialize = "abc", serialize = "\u{e9}\u{e9}")]
    Purple,
    #[varic(serialize = "y", to_string = "Yellow!")]
    Amber(u8),
    #[varic(to_string = r"raw\n")]
    Raw {
        x: u8,
    },
}

#[derive(VariantNames)]
#[varic(serialize_all = "kebab-case", prefix = "/")]
enum Route {
    Red,
    #[varic(serialize = "blue")]
    Blue,
    #[varic(to_string = "Q\"uote")]
    Quote,
}

#[derive(varic::EnumVariantNames)]
#[varic(serialize_all = "kebab-case", prefix = "/")]
enum OldRoute {
    Red,
    #[varic(serialize = "blue")]
    Blue,
    #[varic(to_string = "Q\"uote")]
    Quote,
}

#[derive(VariantNames)]
enum Empty {}

#[derive(VariantNames)]
enum Generic<'a, T: Clone, const N: usize>
where
    T: Copy,
{
    First(&'a [T; N]),
    // A raw keyword for a name is the case under test.
    #[allow(non_camel_case_types)]
    r#type,
}

#[test]
fn preferred_names_in_declaration_order() {
    assert_eq!(
        Color::VARIANTS,
        &[
            "red",
            "blue",
            "rebecca-purple",
            "yellow",
            "cd",
            "\u{e9}\u{e9}",
            "Yellow!",
            "raw\\n"
        ]
    );
    assert_eq!(Route::VARIANTS, &["/red", "/blue", "/Q\"uote"]);
    assert!(Empty::VARIANTS.is_empty());
    assert_eq!(Generic::<u8, 2>::VARIANTS, &["First", "r#type"]);
}

#[test]
fn the_former_name_gives_the_same_list() {
    assert_eq!(OldRoute::VARIANTS, Route::VARIANTS);
}

#[test]
fn every_case_style() {
    macro_rules! styled {
        ($style:literal, $name:ident) => {{
            #[derive(VariantNames)]
            #[varic(serialize_all = $style)]
            enum $name {
                RebeccaPurple,
                XMLServer_v2,
            }
            $name::VARIANTS
        }};
    }
    #[allow(non_camel_case_types)]
    let cases: [(&[&str], [&str; 2]); 11] = [
        (styled!("camelCase", A), ["rebeccaPurple", "xmlServerV2"]),
        (styled!("PascalCase", B), ["RebeccaPurple", "XmlServerV2"]),
        (
            styled!("kebab-case", C),
            ["rebecca-purple", "xml-server-v2"],
        ),
        (
            styled!("snake_case", D),
            ["rebecca_purple", "xml_server_v2"],
        ),
        (
            styled!("SCREAMING_SNAKE_CASE", E),
            ["REBECCA_PURPLE", "XML_SERVER_V2"],
        ),
        (
            styled!("SCREAMING-KEBAB-CASE", F),
            ["REBECCA-PURPLE", "XML-SERVER-V2"],
        ),
        (styled!("lowercase", G), ["rebeccapurple", "xmlserver_v2"]),
        (styled!("UPPERCASE", H), ["REBECCAPURPLE", "XMLSERVER_V2"]),
        (
            styled!("title_case", I),
            ["Rebecca Purple", "Xml Server V2"],
        ),
        (styled!("mixed_case", J), ["rebeccaPurple", "xmlServerV2"]),
        (
            styled!("Train-Case", K),
            ["Rebecca-Purple", "Xml-Server-V2"],
        ),
    ];
    for (got, want) in cases {
        assert_eq!(got, want);
    }
}
