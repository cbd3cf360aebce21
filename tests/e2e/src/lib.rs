//! End-to-end tests of varic: every derive compiled by rustc and run, in
//! `tests/`, and compile-fail cases with their expected messages in
//! `tests/ui/`.
