// VARIC_DEBUG through rustc: the derive's output (compile errors included)
// and a newline on standard output when the variable is "1" or the enum's
// name, nothing otherwise.
use std::path::PathBuf;
use std::process::Command;

const SOURCE: &str = r#"
#[derive(varic_macros::VariantArray)]
pub enum Color { Red, Green }

#[derive(varic_macros::VariantArray)]
pub enum Shape { Circle(u8) }

#[derive(varic_macros::VariantArray)]
pub enum r#Raw { A }
"#;

// The proc-macro library this test was built against: the newest one in the
// directory of the test binary.
fn proc_macro_library() -> PathBuf {
    let deps = std::env::current_exe()
        .unwrap()
        .parent()
        .unwrap()
        .to_path_buf();
    std::fs::read_dir(&deps)
        .unwrap()
        .filter_map(|entry| entry.ok().map(|e| e.path()))
        .filter(|path| {
            let name = path.file_name().unwrap().to_string_lossy();
            name.starts_with("libvaric_macros-") && name.ends_with(std::env::consts::DLL_SUFFIX)
        })
        .max_by_key(|path| path.metadata().unwrap().modified().unwrap())
        .expect("the varic_macros library next to the test binary")
}

// What rustc writes to standard output while expanding SOURCE.
fn printed_with(debug: Option<&str>) -> String {
    let dir = tempdir();
    let source = dir.join("lib.rs");
    std::fs::write(&source, SOURCE).unwrap();
    let mut rustc = Command::new(std::env::var("RUSTC").unwrap_or_else(|_| "rustc".into()));
    rustc
        .args([
            "--crate-type=lib",
            "--edition=2021",
            "--emit=metadata",
            "--crate-name=debug_print_fixture",
        ])
        .arg("--extern")
        .arg(format!("varic_macros={}", proc_macro_library().display()))
        .arg("--out-dir")
        .arg(&dir)
        .arg(&source);
    rustc.env_remove("VARIC_DEBUG");
    if let Some(value) = debug {
        rustc.env("VARIC_DEBUG", value);
    }
    // The expansion refers to the runtime crate, which is not linked here:
    // rustc fails after expanding, which is all this test needs.
    let output = rustc.output().unwrap();
    String::from_utf8(output.stdout).unwrap()
}

fn tempdir() -> PathBuf {
    use std::sync::atomic::{AtomicUsize, Ordering};
    static NEXT: AtomicUsize = AtomicUsize::new(0);
    let dir = std::env::temp_dir().join(format!(
        "varic-debug-print-{}-{}",
        std::process::id(),
        NEXT.fetch_add(1, Ordering::SeqCst)
    ));
    std::fs::create_dir_all(&dir).unwrap();
    dir
}

fn lines(text: &str) -> Vec<&str> {
    text.lines().collect()
}

const COLOR: &str = "impl :: varic :: VariantArray for Color";
const SHAPE_ERROR: &str = "\"This macro only supports enums of strictly unit variants.";

#[test]
fn one_prints_every_output_once_with_a_newline() {
    let printed = printed_with(Some("1"));
    assert!(printed.ends_with('\n'), "{printed:?}");
    let lines = lines(&printed);
    assert_eq!(lines.len(), 3, "{printed}");
    assert!(lines[0].starts_with(COLOR), "{printed}");
    assert!(
        lines[1].starts_with(":: core :: compile_error !") && lines[1].contains(SHAPE_ERROR),
        "{printed}"
    );
    assert!(lines[2].contains("for r#Raw"), "{printed}");
}

#[test]
fn the_enum_name_prints_that_enum_only() {
    let printed = printed_with(Some("Color"));
    assert_eq!(lines(&printed).len(), 1, "{printed}");
    assert!(printed.starts_with(COLOR), "{printed}");
    // A raw identifier compares with its prefix.
    assert_eq!(lines(&printed_with(Some("r#Raw"))).len(), 1);
    assert_eq!(printed_with(Some("Raw")), "");
}

#[test]
fn anything_else_prints_nothing() {
    for value in [
        None,
        Some(""),
        Some(" 1"),
        Some("1 "),
        Some("0"),
        Some("true"),
        Some("color"),
    ] {
        assert_eq!(printed_with(value), "", "VARIC_DEBUG={value:?}");
    }
}
