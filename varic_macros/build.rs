//! Builds the C++ engine under `core/` (all of it but the unit tests in
//! `core/tests/`) into one static library that the bridge links.
//!
//! The engine runs inside rustc on every derive, so it is optimised whatever
//! the profile. The sources are compiled in parallel with the compiler that
//! the `cc` crate picks and configures, then archived by `cc`. An object is
//! reused while it is newer than its source and every header, and the
//! compiler command has not changed.
//!
//! Build cost: this script runs in every clean build of every user, so the
//! engine is compiled without debug information (which nearly doubles the
//! compile time of a translation unit) and the largest sources start first,
//! so that the slowest unit does not start last and lengthen the build.
//! Compiling the sources in parallel builds faster than a few unity units:
//! with a core per unit, the build takes as long as its slowest unit, and
//! the slowest sources are single files already (README.md, Performance).

use std::env;
use std::ffi::OsString;
use std::fs;
use std::io::Write;
use std::path::{Path, PathBuf};
use std::process::Output;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;
use std::time::SystemTime;

fn main() {
    let manifest_dir =
        PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let core = manifest_dir.join("core");
    let unit_tests = core.join("tests");
    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-changed=core");

    let mut tree = SourceTree::default();
    tree.walk(&core, &unit_tests);
    // Largest first (ties in path order, so the order is stable).
    tree.sources
        .sort_by_key(|source| (std::cmp::Reverse(size(source)), source.clone()));
    if tree.sources.is_empty() {
        panic!("no .cpp file under {}", core.display());
    }

    let mut build = cc::Build::new();
    build
        .cpp(true)
        .flag("-std=c++20")
        .opt_level(2)
        .debug(false)
        .warnings(true)
        .extra_warnings(true)
        .include(&core);
    let compiler = build.get_compiler();

    let object_dir = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR")).join("core");
    fs::create_dir_all(&object_dir).expect("create the object directory");
    let stamp = CommandStamp::new(&object_dir, &compiler);
    let command_changed = !stamp.matches();

    let jobs: Vec<Job> = tree
        .sources
        .iter()
        .map(|source| {
            let relative = source.strip_prefix(&core).expect("source under core/");
            let object = object_dir.join(relative).with_extension("o");
            let fresh = !command_changed && is_fresh(&object, source, tree.newest_header);
            Job {
                source: source.clone(),
                object,
                fresh,
            }
        })
        .collect();

    if command_changed {
        stamp.forget();
    }
    compile_in_parallel(&compiler, &jobs);
    stamp.save();

    for job in &jobs {
        build.object(&job.object);
    }
    build.compile("varic_core");
}

#[derive(Default)]
struct SourceTree {
    sources: Vec<PathBuf>,
    newest_header: Option<SystemTime>,
}

impl SourceTree {
    // Every `.cpp` is a source; every other file may be included by one.
    fn walk(&mut self, dir: &Path, skip: &Path) {
        let entries = fs::read_dir(dir).unwrap_or_else(|e| panic!("read {}: {e}", dir.display()));
        for entry in entries {
            let entry = entry.unwrap_or_else(|e| panic!("read {}: {e}", dir.display()));
            let path = entry.path();
            let kind = entry
                .file_type()
                .unwrap_or_else(|e| panic!("stat {}: {e}", path.display()));
            if kind.is_dir() {
                if path != skip {
                    self.walk(&path, skip);
                }
            } else if path.extension().is_some_and(|ext| ext == "cpp") {
                self.sources.push(path);
            } else {
                let modified = modified(&path);
                self.newest_header = self.newest_header.max(modified);
            }
        }
    }
}

struct Job {
    source: PathBuf,
    object: PathBuf,
    fresh: bool,
}

fn size(path: &Path) -> u64 {
    fs::metadata(path).map(|m| m.len()).unwrap_or(0)
}

fn modified(path: &Path) -> Option<SystemTime> {
    fs::metadata(path).and_then(|m| m.modified()).ok()
}

fn is_fresh(object: &Path, source: &Path, newest_header: Option<SystemTime>) -> bool {
    match (modified(object), modified(source)) {
        (Some(object_time), Some(source_time)) => {
            object_time > source_time && newest_header.map_or(true, |h| object_time > h)
        }
        _ => false,
    }
}

// The compiler command the objects in the object directory were built with;
// it is saved only once all of them compiled.
struct CommandStamp {
    path: PathBuf,
    command: String,
}

impl CommandStamp {
    fn new(object_dir: &Path, compiler: &cc::Tool) -> Self {
        let mut command = OsString::from(compiler.path());
        for arg in compiler.args() {
            command.push("\n");
            command.push(arg);
        }
        CommandStamp {
            path: object_dir.join("command.txt"),
            command: command.to_string_lossy().into_owned(),
        }
    }

    fn matches(&self) -> bool {
        fs::read_to_string(&self.path).is_ok_and(|saved| saved == self.command)
    }

    fn forget(&self) {
        let _ = fs::remove_file(&self.path);
    }

    fn save(&self) {
        fs::write(&self.path, &self.command)
            .unwrap_or_else(|e| panic!("write {}: {e}", self.path.display()));
    }
}

fn compile_in_parallel(compiler: &cc::Tool, jobs: &[Job]) {
    let threads = env::var("NUM_JOBS")
        .ok()
        .and_then(|n| n.parse::<usize>().ok())
        .or_else(|| thread::available_parallelism().ok().map(|n| n.get()))
        .unwrap_or(1)
        .max(1);
    let next = AtomicUsize::new(0);
    let failures = Mutex::new(Vec::new());

    thread::scope(|scope| {
        for _ in 0..threads.min(jobs.len()) {
            scope.spawn(|| loop {
                let index = next.fetch_add(1, Ordering::Relaxed);
                let Some(job) = jobs.get(index) else { break };
                if job.fresh {
                    continue;
                }
                if let Err(message) = compile_one(compiler, job) {
                    failures.lock().unwrap().push(message);
                }
            });
        }
    });

    let failures = failures.into_inner().unwrap();
    if !failures.is_empty() {
        panic!("the engine did not compile:\n{}", failures.join("\n"));
    }
}

fn compile_one(compiler: &cc::Tool, job: &Job) -> Result<(), String> {
    if let Some(parent) = job.object.parent() {
        fs::create_dir_all(parent).map_err(|e| format!("create {}: {e}", parent.display()))?;
    }
    let mut command = compiler.to_command();
    command
        .arg("-c")
        .arg(&job.source)
        .arg("-o")
        .arg(&job.object);
    let output = command
        .output()
        .map_err(|e| format!("run {}: {e}", compiler.path().display()))?;
    report(job, &output);
    if output.status.success() {
        Ok(())
    } else {
        Err(format!("{}: {}", job.source.display(), output.status))
    }
}

// Cargo shows a build script's stderr only when the script fails, so the
// diagnostics of a compile that succeeded are passed on as warnings instead.
fn report(job: &Job, output: &Output) {
    if output.stderr.is_empty() {
        return;
    }
    let text = String::from_utf8_lossy(&output.stderr);
    if output.status.success() {
        let mut stdout = std::io::stdout().lock();
        for line in text.lines() {
            let _ = writeln!(stdout, "cargo:warning={line}");
        }
    } else {
        let mut stderr = std::io::stderr().lock();
        let _ = writeln!(stderr, "--- {}", job.source.display());
        let _ = stderr.write_all(text.as_bytes());
    }
}
