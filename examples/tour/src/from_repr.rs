use varic::FromRepr;

#[derive(Debug, FromRepr)]
#[repr(u8)]
enum Opcode {
    Nop = 0x00,
    Load = 0x10,
    Store,
    #[varic(disabled)]
    Reserved,
    Halt = 0xff,
}

// Unit variants only: the lookup runs at compile time here.
const HALT: Option<Opcode> = Opcode::from_repr(0xff);

pub fn show() {
    crate::section("FromRepr");
    for byte in [0x00u8, 0x10, 0x11, 0x12, 0x42] {
        println!(
            "Opcode::from_repr({byte:#04x}) = {:?}",
            Opcode::from_repr(byte)
        );
    }
    println!("HALT = {HALT:?} (a constant)");
    println!(
        "Opcode::Reserved as u8 = {:#04x}, yet disabled",
        Opcode::Reserved as u8
    );
}
