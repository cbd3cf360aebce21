//! A walk through varic's derives: each section derives one on a small enum
//! and prints what the generated code does.

fn main() {
    println!("varic tour: what each derive gives an enum");
}
