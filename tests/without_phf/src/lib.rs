//! Compile-fail cases, in `tests/ui/`, of a crate that uses varic without
//! its `phf` feature.
