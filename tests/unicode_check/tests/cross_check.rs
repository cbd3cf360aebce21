//! Every code point assigned in the tables' Unicode version, compared with
//! Rust's own `char` and `str` methods.
//!
//! Rust's standard library follows a newer Unicode version than the tables.
//! A difference is accepted only when the newer version explains it: a case
//! mapping to a character the tables' version had not assigned yet, or a
//! property change listed in `LATER_CHANGES`. Every difference is printed
//! (`cargo test -- --nocapture`); any other one fails the test.

use std::collections::HashMap;
use std::fmt::Write as _;

use unicode_check::*;

#[derive(Clone, Copy, Debug, PartialEq, Eq)]
enum Aspect {
    Alphabetic,
    Numeric,
    Lowercase,
    Uppercase,
    WhiteSpace,
    LowerMapping,
    UpperMapping,
    /// Lower-casing a capital sigma next to the character: shows its Cased and
    /// Case_Ignorable properties.
    SigmaContext,
}

/// Code points assigned in Unicode 15.0 whose properties a later version
/// changed: (first, last, what changed, why).
const LATER_CHANGES: &[(u32, u32, &[Aspect], &str)] = &[
    (
        0x0295,
        0x0295,
        &[Aspect::Lowercase, Aspect::SigmaContext],
        "Unicode 16.0: general category Ll became Lo, so it is no longer Lowercase nor Cased",
    ),
    (
        0x0363,
        0x036F,
        &[Aspect::Alphabetic],
        "Unicode 16.0: combining Latin small letters became Other_Alphabetic",
    ),
    (
        0x1DD3,
        0x1DE6,
        &[Aspect::Alphabetic],
        "Unicode 16.0: combining Latin small letters became Other_Alphabetic",
    ),
    (
        0x1171E,
        0x1171E,
        &[Aspect::SigmaContext],
        "Unicode 16.0: general category Mn became Mc, so it is no longer Case_Ignorable",
    ),
];

struct Difference {
    code_point: char,
    aspect: Aspect,
    tables: String,
    rust: String,
    explanation: Option<String>,
}

/// Character names for the report, if the Unicode Character Database is at hand.
fn character_names() -> HashMap<u32, String> {
    let Ok(text) = std::fs::read_to_string("/usr/share/unicode/UnicodeData.txt") else {
        return HashMap::new();
    };
    text.lines()
        .filter_map(|line| {
            let mut fields = line.split(';');
            let code = u32::from_str_radix(fields.next()?, 16).ok()?;
            Some((code, fields.next()?.to_string()))
        })
        .collect()
}

fn sigma_contexts(c: char) -> [String; 3] {
    // Before a sigma, between a cased letter and a sigma, after a final sigma.
    [format!("{c}Σ"), format!("Α{c}Σ"), format!("ΑΣ{c}")]
}

fn compare(c: char, differences: &mut Vec<Difference>) {
    let mut add = |aspect, tables: String, rust: String| {
        if tables != rust {
            differences.push(Difference {
                code_point: c,
                aspect,
                tables,
                rust,
                explanation: None,
            });
        }
    };
    let tables = properties(c);
    let rust = Properties::of_rust_char(c);
    add(
        Aspect::Alphabetic,
        tables.alphabetic.to_string(),
        rust.alphabetic.to_string(),
    );
    add(
        Aspect::Numeric,
        tables.numeric.to_string(),
        rust.numeric.to_string(),
    );
    add(
        Aspect::Lowercase,
        tables.lowercase.to_string(),
        rust.lowercase.to_string(),
    );
    add(
        Aspect::Uppercase,
        tables.uppercase.to_string(),
        rust.uppercase.to_string(),
    );
    add(
        Aspect::WhiteSpace,
        tables.white_space.to_string(),
        rust.white_space.to_string(),
    );
    add(
        Aspect::LowerMapping,
        lower_mapping(c).into_iter().collect(),
        c.to_lowercase().collect(),
    );
    add(
        Aspect::UpperMapping,
        upper_mapping(c).into_iter().collect(),
        c.to_uppercase().collect(),
    );
    for text in sigma_contexts(c) {
        add(Aspect::SigmaContext, to_lower(&text), text.to_lowercase());
    }
}

fn explain(difference: &Difference, same_version: bool) -> Option<String> {
    if same_version {
        return None;
    }
    let code = difference.code_point as u32;
    if matches!(
        difference.aspect,
        Aspect::LowerMapping | Aspect::UpperMapping
    ) {
        if let Some(new) = difference.rust.chars().find(|&m| !is_assigned(m)) {
            return Some(format!(
                "maps to U+{:04X}, which the tables' version had not assigned",
                new as u32
            ));
        }
    }
    LATER_CHANGES
        .iter()
        .find(|(first, last, aspects, _)| {
            (*first..=*last).contains(&code) && aspects.contains(&difference.aspect)
        })
        .map(|(_, _, _, why)| why.to_string())
}

#[test]
fn tables_agree_with_rust_char_methods() {
    let (major, minor, update) = table_version();
    let (rust_major, rust_minor, rust_update) = char::UNICODE_VERSION;
    let same_version =
        (major, minor, update) == (rust_major.into(), rust_minor.into(), rust_update.into());
    let assigned: Vec<char> = (0..=char::MAX as u32)
        .filter_map(char::from_u32)
        .filter(|&c| is_assigned(c))
        .collect();
    assert!(
        assigned.len() > 280_000,
        "only {} assigned code points",
        assigned.len()
    );

    let mut differences = Vec::new();
    for &c in &assigned {
        compare(c, &mut differences);
    }
    for difference in &mut differences {
        difference.explanation = explain(difference, same_version);
    }

    // The whole-string conversions over long text: every assigned character
    // without a difference, with a capital sigma after every fifth one.
    let differing: Vec<char> = differences.iter().map(|d| d.code_point).collect();
    let mut text = String::new();
    for (i, &c) in assigned
        .iter()
        .filter(|c| !differing.contains(c))
        .enumerate()
    {
        text.push(c);
        if i % 5 == 4 {
            text.push('Σ');
        }
    }
    assert!(
        to_lower(&text) == text.to_lowercase(),
        "to_lower differs on the long text"
    );
    assert!(
        to_upper(&text) == text.to_uppercase(),
        "to_upper differs on the long text"
    );

    let names = character_names();
    let mut report = String::new();
    let mut unexplained = 0;
    for d in &differences {
        let code = d.code_point as u32;
        let name = names
            .get(&code)
            .map(String::as_str)
            .unwrap_or("(name unknown)");
        let _ = write!(
            report,
            "U+{code:04X} {name}: {:?} is {:?} in the tables, {:?} in Rust",
            d.aspect, d.tables, d.rust
        );
        match &d.explanation {
            Some(why) => {
                let _ = writeln!(report, "; {why}");
            }
            None => {
                unexplained += 1;
                let _ = writeln!(report, "; NOT EXPLAINED by the Unicode version");
            }
        }
    }
    println!(
        "{} assigned code points compared; tables are Unicode {major}.{minor}.{update}, Rust's char is {:?}; \
         {} differences:\n{report}",
        assigned.len(),
        char::UNICODE_VERSION,
        differences.len()
    );
    assert_eq!(
        unexplained, 0,
        "differences not explained by the Unicode version:\n{report}"
    );
}
