//! Reads the token records that the engine writes (the output side of the
//! buffer format in `core/abi.h`) and checks them as it goes: a malformed
//! record is an engine fault, reported as an error text.

pub(crate) const IDENT: u8 = 0;
pub(crate) const PUNCT: u8 = 1;
pub(crate) const LITERAL: u8 = 2;
pub(crate) const OPEN: u8 = 3;
pub(crate) const CLOSE: u8 = 4;

pub(crate) const PARENTHESIS: u8 = 0;
pub(crate) const BRACE: u8 = 1;
pub(crate) const BRACKET: u8 = 2;
pub(crate) const NONE: u8 = 3;

/// The characters a Rust punctuation token can be made of: the engine's own
/// list, from the file its lexer and input decoder read.
const PUNCT_CHARS: &str = include!("../core/syntax/punct_chars.inc");

/// `PUNCT_CHARS` as a table: one lookup per output token.
const IS_PUNCT: [bool; 256] = {
    let chars = PUNCT_CHARS.as_bytes();
    let mut table = [false; 256];
    let mut i = 0;
    while i < chars.len() {
        table[chars[i] as usize] = true;
        i += 1;
    }
    table
};

fn is_punct_char(ch: u8) -> bool {
    IS_PUNCT[ch as usize]
}

#[derive(Debug, PartialEq, Eq)]
pub(crate) enum Record<'a> {
    Ident {
        span: u32,
        text: &'a str,
    },
    Punct {
        span: u32,
        ch: char,
        joint: bool,
    },
    Literal {
        span: u32,
        origin: u32,
        text: &'a str,
    },
    Open {
        delimiter: u8,
        span: u32,
    },
    Close,
}

/// The records of a buffer, one at a time.
///
/// The proc-macro crate is built without optimisation in a user's debug
/// build, and this runs once per output token: each record is read with
/// plain indexing in one function, and the error texts are only built for a
/// buffer that is malformed.
pub(crate) struct Records<'a> {
    bytes: &'a [u8],
    pos: usize,
    depth: usize,
}

impl<'a> Records<'a> {
    pub(crate) fn new(bytes: &'a [u8]) -> Self {
        Records {
            bytes,
            pos: 0,
            depth: 0,
        }
    }

    /// The next record, `None` at the end of a well-formed buffer.
    pub(crate) fn next_record(&mut self) -> Result<Option<Record<'a>>, String> {
        let bytes = self.bytes;
        let at = self.pos;
        if at == bytes.len() {
            return if self.depth == 0 {
                Ok(None)
            } else {
                Err(format!("{} group(s) left open at the end", self.depth))
            };
        }
        let left = bytes.len() - at;
        let record = match bytes[at] {
            IDENT => {
                if left < 9 {
                    return Err(truncated(at, 9, left));
                }
                let span = le32(bytes, at + 1);
                let text = text(bytes, at, at + 5)?;
                if text.is_empty() || text == "r#" {
                    return Err(malformed(at, "empty identifier".to_owned()));
                }
                self.pos = at + 9 + text.len();
                Record::Ident { span, text }
            }
            PUNCT => {
                if left < 7 {
                    return Err(truncated(at, 7, left));
                }
                let span = le32(bytes, at + 1);
                let ch = bytes[at + 5];
                if !is_punct_char(ch) {
                    return Err(malformed(
                        at,
                        format!("{ch:#04x} is not a punctuation character"),
                    ));
                }
                let joint = match bytes[at + 6] {
                    0 => false,
                    1 => true,
                    other => return Err(malformed(at, format!("unknown spacing {other}"))),
                };
                self.pos = at + 7;
                Record::Punct {
                    span,
                    ch: ch as char,
                    joint,
                }
            }
            LITERAL => {
                if left < 13 {
                    return Err(truncated(at, 13, left));
                }
                let span = le32(bytes, at + 1);
                let origin = le32(bytes, at + 5);
                let text = text(bytes, at, at + 9)?;
                self.pos = at + 13 + text.len();
                Record::Literal { span, origin, text }
            }
            OPEN => {
                if left < 6 {
                    return Err(truncated(at, 6, left));
                }
                let delimiter = bytes[at + 1];
                if delimiter > NONE {
                    return Err(malformed(at, format!("unknown delimiter {delimiter}")));
                }
                let span = le32(bytes, at + 2);
                self.depth += 1;
                self.pos = at + 6;
                Record::Open { delimiter, span }
            }
            CLOSE => {
                if self.depth == 0 {
                    return Err(malformed(
                        at,
                        "a group close without an open group".to_owned(),
                    ));
                }
                self.depth -= 1;
                self.pos = at + 1;
                Record::Close
            }
            other => return Err(malformed(at, format!("unknown token kind {other}"))),
        };
        Ok(Some(record))
    }
}

fn le32(bytes: &[u8], at: usize) -> u32 {
    (bytes[at] as u32)
        | (bytes[at + 1] as u32) << 8
        | (bytes[at + 2] as u32) << 16
        | (bytes[at + 3] as u32) << 24
}

/// The length-prefixed text whose length is at `len_at`, in the record that
/// starts at `at`.
fn text(bytes: &[u8], at: usize, len_at: usize) -> Result<&str, String> {
    let len = le32(bytes, len_at) as usize;
    let left = bytes.len() - len_at - 4;
    if len > left {
        return Err(truncated(at, len, left));
    }
    std::str::from_utf8(&bytes[len_at + 4..len_at + 4 + len])
        .map_err(|e| malformed(at, format!("text is not UTF-8: {e}")))
}

fn malformed(at: usize, message: String) -> String {
    format!("record at byte {at}: {message}")
}

fn truncated(at: usize, needed: usize, left: usize) -> String {
    malformed(at, format!("needs {needed} more byte(s), {left} left"))
}

#[cfg(test)]
mod tests {
    use super::*;

    fn u32le(v: u32) -> Vec<u8> {
        v.to_le_bytes().to_vec()
    }

    fn text(s: &str) -> Vec<u8> {
        let mut out = u32le(s.len() as u32);
        out.extend_from_slice(s.as_bytes());
        out
    }

    fn read_all(bytes: &[u8]) -> Result<Vec<Record<'_>>, String> {
        let mut records = Records::new(bytes);
        let mut out = Vec::new();
        while let Some(record) = records.next_record()? {
            out.push(record);
        }
        Ok(out)
    }

    // Every kind once, groups nested in groups, a raw identifier and a
    // literal whose text is not ASCII; all inside one group, so that no
    // proper prefix is a whole buffer.
    fn well_formed() -> Vec<u8> {
        let mut b = vec![OPEN, BRACE];
        b.extend(u32le(0));
        b.push(IDENT);
        b.extend(u32le(0));
        b.extend(text("impl"));
        b.push(IDENT);
        b.extend(u32le(7));
        b.extend(text("r#X"));
        b.push(PUNCT);
        b.extend(u32le(3));
        b.extend([b'\'', 1]);
        b.push(OPEN);
        b.push(NONE);
        b.extend(u32le(2));
        b.push(LITERAL);
        b.extend(u32le(5));
        b.extend(u32le(5));
        b.extend(text("\"é\""));
        b.push(CLOSE);
        b.push(CLOSE);
        b
    }

    #[test]
    fn reads_every_kind_in_order() {
        let bytes = well_formed();
        assert_eq!(
            read_all(&bytes).unwrap(),
            [
                Record::Open {
                    delimiter: BRACE,
                    span: 0
                },
                Record::Ident {
                    span: 0,
                    text: "impl"
                },
                Record::Ident {
                    span: 7,
                    text: "r#X"
                },
                Record::Punct {
                    span: 3,
                    ch: '\'',
                    joint: true
                },
                Record::Open {
                    delimiter: NONE,
                    span: 2
                },
                Record::Literal {
                    span: 5,
                    origin: 5,
                    text: "\"é\""
                },
                Record::Close,
                Record::Close,
            ]
        );
        assert_eq!(read_all(&[]).unwrap(), []);
    }

    #[test]
    fn every_truncation_of_a_good_buffer_is_an_error() {
        let bytes = well_formed();
        for len in 1..bytes.len() {
            assert!(
                read_all(&bytes[..len]).is_err(),
                "prefix of {len} bytes accepted"
            );
        }
    }

    #[test]
    fn rejects_malformed_records() {
        let punct = |ch: u8, spacing: u8| {
            let mut b = vec![PUNCT];
            b.extend(u32le(0));
            b.extend([ch, spacing]);
            b
        };
        let ident = |bytes: &[u8]| {
            let mut b = vec![IDENT];
            b.extend(u32le(0));
            b.extend(u32le(bytes.len() as u32));
            b.extend_from_slice(bytes);
            b
        };
        let cases: Vec<(&str, Vec<u8>, &str)> = vec![
            ("unknown kind", vec![9], "unknown token kind 9"),
            (
                "letter as punct",
                punct(b'a', 0),
                "not a punctuation character",
            ),
            ("spacing 2", punct(b'+', 2), "unknown spacing 2"),
            (
                "delimiter 4",
                [vec![OPEN, 4], u32le(0), vec![CLOSE]].concat(),
                "unknown delimiter 4",
            ),
            ("close at top level", vec![CLOSE], "without an open group"),
            (
                "unclosed group",
                [vec![OPEN, PARENTHESIS], u32le(0)].concat(),
                "left open",
            ),
            ("text not UTF-8", ident(&[0xff, 0xfe]), "not UTF-8"),
            ("empty identifier", ident(b""), "empty identifier"),
            ("bare raw prefix", ident(b"r#"), "empty identifier"),
            (
                "length past the end",
                [vec![IDENT], u32le(0), u32le(100), b"abc".to_vec()].concat(),
                "more byte",
            ),
        ];
        for (name, bytes, expected) in cases {
            match read_all(&bytes) {
                Ok(records) => panic!("{name}: accepted as {records:?}"),
                Err(message) => assert!(message.contains(expected), "{name}: {message}"),
            }
        }
    }

    #[test]
    fn errors_name_the_offset_of_the_bad_record() {
        let mut bytes = vec![IDENT];
        bytes.extend(u32le(0));
        bytes.extend(text("a"));
        let offset = bytes.len();
        bytes.push(7);
        let message = read_all(&bytes).unwrap_err();
        assert!(
            message.starts_with(&format!("record at byte {offset}:")),
            "{message}"
        );
    }
}
