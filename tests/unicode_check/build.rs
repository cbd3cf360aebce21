// Compiles the engine's Unicode layer and the C shim the test calls.
use std::path::PathBuf;

fn main() {
    let manifest_dir =
        PathBuf::from(std::env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let syntax = manifest_dir.join("../../varic_macros/core/syntax");
    for file in ["unicode.cpp", "unicode.h", "unicode_tables.inc"] {
        println!("cargo:rerun-if-changed={}", syntax.join(file).display());
    }
    println!("cargo:rerun-if-changed=shim.cpp");
    cc::Build::new()
        .cpp(true)
        .flag("-std=c++20")
        .include(&syntax)
        .file(syntax.join("unicode.cpp"))
        .file(manifest_dir.join("shim.cpp"))
        .compile("unicode_check_shim");
}
