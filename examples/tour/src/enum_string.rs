use std::str::FromStr;

use varic::EnumString;

#[derive(Debug, PartialEq, EnumString)]
#[varic(serialize_all = "snake_case")]
enum Weather {
    Sunny,
    #[varic(serialize = "rain", serialize = "drizzle")]
    Rainy,
    #[varic(ascii_case_insensitive)]
    HeavySnow,
    #[varic(default)]
    Unknown(String),
}

#[derive(Debug, Clone, PartialEq, EnumString)]
#[varic(use_phf, serialize_all = "lowercase")]
enum Planet {
    Mercury,
    Venus,
    Earth,
}

pub fn show() {
    crate::section("EnumString");
    for input in ["sunny", "drizzle", "HEAVY_snow", "fog"] {
        println!(
            "Weather::from_str({input:?}) = {:?}",
            Weather::from_str(input)
        );
    }
    for input in ["venus", "Venus"] {
        println!(
            "Planet::try_from({input:?}) = {:?}",
            Planet::try_from(input)
        );
    }
}
