//! Carries one derive call across the C ABI of `core/abi.h`.
//!
//! The input `TokenStream` is flattened once into pre-order token records;
//! every span goes into a table whose index is the span id that the engine
//! sees (id 0 is the call site, id 1 the mixed site; every input token, and a group's whole, open
//! and close spans, get fresh ids). Input literals are kept as well, so that
//! an output literal that names one is that very literal, its written form
//! (raw, escaped, suffixed) unchanged. The engine's answer is rebuilt into a
//! `TokenStream` with a stack of open groups.
//!
//! An engine that fails, or answers with malformed records, is a fault of
//! varic, not of the user's code: the bridge panics, and the compiler reports
//! the derive as failed with the message.
//!
//! Cost: this crate is compiled without optimisation in every debug build
//! of its users, and everything here runs once per token, so the code does
//! the least per token: one buffer append per record, no formatting
//! machinery, literals built on this side of the compiler's bridge where
//! `proc_macro` can (`Literal::string`, `Literal::usize_suffixed`, ...)
//! rather than by a parse that the compiler does in a round trip, and no
//! round trip to drop a group (see `Encoder::encode`).

use std::mem::ManuallyDrop;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use crate::records::{self, Record, Records};

#[repr(C)]
#[derive(Clone, Copy)]
struct VaricBytes {
    ptr: *mut u8,
    len: usize,
}

const VARIC_OK: i32 = 0;
const VARIC_FAILED: i32 = 1;

extern "C" {
    fn varic_expand(
        derive: *const u8,
        derive_len: usize,
        input: *const u8,
        input_len: usize,
        out: *mut VaricBytes,
    ) -> i32;
    fn varic_free(bytes: VaricBytes);
}

/// Runs the derive declared as `derive` on `input`.
pub(crate) fn expand(derive: &str, input: TokenStream) -> TokenStream {
    let mut encoder = Encoder::new();
    encoder.encode(input);
    let reply = EngineReply::call(derive, &encoder.buffer);
    match reply.status {
        VARIC_OK => {
            let rebuilder = Rebuilder {
                spans: &encoder.spans,
                literals: &encoder.literals,
            };
            rebuilder.rebuild(reply.bytes())
        }
        VARIC_FAILED => panic!("varic: {}", String::from_utf8_lossy(reply.bytes())),
        other => panic!("varic: the engine answered with the unknown status {other}"),
    }
}

/// The engine's answer; its buffer goes back to the engine when dropped, also
/// when rebuilding the output panics.
struct EngineReply {
    status: i32,
    out: VaricBytes,
}

impl EngineReply {
    fn call(derive: &str, input: &[u8]) -> Self {
        let mut out = VaricBytes {
            ptr: std::ptr::null_mut(),
            len: 0,
        };
        // SAFETY: `derive` and `input` are valid for their lengths for the
        // whole call, and `out` is a valid place for the engine to write its
        // buffer to.
        let status = unsafe {
            varic_expand(
                derive.as_ptr(),
                derive.len(),
                input.as_ptr(),
                input.len(),
                &mut out,
            )
        };
        EngineReply { status, out }
    }

    fn bytes(&self) -> &[u8] {
        if self.out.ptr.is_null() || self.out.len == 0 {
            return &[];
        }
        // SAFETY: the engine hands over `len` initialised bytes at `ptr`, which
        // stay valid and unchanged until `varic_free` in `drop`.
        unsafe { std::slice::from_raw_parts(self.out.ptr, self.out.len) }
    }
}

impl Drop for EngineReply {
    fn drop(&mut self) {
        // SAFETY: `out` is the buffer the engine wrote, released only here.
        unsafe { varic_free(self.out) }
    }
}

struct Encoder {
    buffer: Vec<u8>,
    spans: Vec<Span>,
    /// Input literals with their span ids, in increasing id order.
    literals: Vec<(u32, Literal)>,
}

/// `v` as the four little-endian bytes of the buffer format.
fn le(v: u32) -> [u8; 4] {
    [v as u8, (v >> 8) as u8, (v >> 16) as u8, (v >> 24) as u8]
}

impl Encoder {
    fn new() -> Self {
        Encoder {
            buffer: Vec::new(),
            // Ids 0 and 1 are fixed: the call site and the mixed site.
            spans: vec![Span::call_site(), Span::mixed_site()],
            literals: Vec::new(),
        }
    }

    fn encode(&mut self, input: TokenStream) {
        // An explicit stack: the nesting depth of the input is the user's.
        let mut stack = vec![input.into_iter()];
        while let Some(level) = stack.last_mut() {
            let Some(tree) = level.next() else {
                stack.pop();
                if !stack.is_empty() {
                    self.buffer.push(records::CLOSE);
                }
                continue;
            };
            match tree {
                TokenTree::Ident(ident) => {
                    let id = self.fresh(ident.span());
                    let text = ident.to_string();
                    self.text_record(records::IDENT, id, &text);
                }
                TokenTree::Punct(punct) => {
                    let id = self.fresh(punct.span());
                    let ch = punct.as_char();
                    assert!(ch.is_ascii(), "punctuation is ASCII");
                    let spacing = match punct.spacing() {
                        Spacing::Alone => 0,
                        Spacing::Joint => 1,
                    };
                    let [a, b, c, d] = le(id);
                    self.buffer
                        .extend_from_slice(&[records::PUNCT, a, b, c, d, ch as u8, spacing]);
                }
                TokenTree::Literal(literal) => {
                    let id = self.fresh(literal.span());
                    let text = literal.to_string();
                    self.text_record(records::LITERAL, id, &text);
                    self.literals.push((id, literal));
                }
                TokenTree::Group(group) => {
                    let delimiter = match group.delimiter() {
                        Delimiter::Parenthesis => records::PARENTHESIS,
                        Delimiter::Brace => records::BRACE,
                        Delimiter::Bracket => records::BRACKET,
                        Delimiter::None => records::NONE,
                    };
                    let [a, b, c, d] = le(self.fresh(group.span()));
                    let [e, f, g, h] = le(self.fresh(group.span_open()));
                    let [i, j, k, l] = le(self.fresh(group.span_close()));
                    self.buffer.extend_from_slice(&[
                        records::OPEN,
                        delimiter,
                        a,
                        b,
                        c,
                        d,
                        e,
                        f,
                        g,
                        h,
                        i,
                        j,
                        k,
                        l,
                    ]);
                    stack.push(group.stream().into_iter());
                    // Dropping the group would cost a round trip to the
                    // compiler to release its handle on the group's tokens,
                    // which `stream()` has already copied; the compiler
                    // releases every handle of this call when the derive
                    // returns anyway.
                    let _ = ManuallyDrop::new(group);
                }
            }
        }
        assert!(
            u32::try_from(self.spans.len()).is_ok(),
            "fewer than 2^32 spans"
        );
    }

    /// Gives `span` a fresh id.
    fn fresh(&mut self, span: Span) -> u32 {
        let id = self.spans.len() as u32;
        self.spans.push(span);
        id
    }

    /// A record of `kind`, span `id` and a length-prefixed `text`.
    fn text_record(&mut self, kind: u8, id: u32, text: &str) {
        let [a, b, c, d] = le(id);
        let [e, f, g, h] = le(u32::try_from(text.len()).expect("token text under 4 GiB"));
        self.buffer
            .extend_from_slice(&[kind, a, b, c, d, e, f, g, h]);
        self.buffer.extend_from_slice(text.as_bytes());
    }
}

struct Rebuilder<'a> {
    spans: &'a [Span],
    literals: &'a [(u32, Literal)],
}

struct OpenGroup {
    delimiter: Delimiter,
    span: Span,
    trees: Vec<TokenTree>,
}

impl Rebuilder<'_> {
    fn rebuild(&self, bytes: &[u8]) -> TokenStream {
        let mut records = Records::new(bytes);
        let mut top = Vec::new();
        let mut open: Vec<OpenGroup> = Vec::new();
        loop {
            let record = match records.next_record() {
                Ok(Some(record)) => record,
                Ok(None) => break,
                Err(message) => panic!("varic: malformed engine output: {message}"),
            };
            let tree = match record {
                Record::Ident { span, text } => TokenTree::Ident(ident(text, self.span(span))),
                Record::Punct { span, ch, joint } => {
                    let spacing = if joint {
                        Spacing::Joint
                    } else {
                        Spacing::Alone
                    };
                    let mut punct = Punct::new(ch, spacing);
                    punct.set_span(self.span(span));
                    TokenTree::Punct(punct)
                }
                Record::Literal { span, origin, text } => {
                    let mut literal = self.literal(origin, text);
                    literal.set_span(self.span(span));
                    TokenTree::Literal(literal)
                }
                Record::Open { delimiter, span } => {
                    let delimiter = match delimiter {
                        records::PARENTHESIS => Delimiter::Parenthesis,
                        records::BRACE => Delimiter::Brace,
                        records::BRACKET => Delimiter::Bracket,
                        _ => Delimiter::None,
                    };
                    open.push(OpenGroup {
                        delimiter,
                        span: self.span(span),
                        trees: Vec::new(),
                    });
                    continue;
                }
                Record::Close => {
                    let done = open.pop().expect("records checks that groups balance");
                    let stream = if done.trees.is_empty() {
                        TokenStream::new()
                    } else {
                        done.trees.into_iter().collect()
                    };
                    let mut group = Group::new(done.delimiter, stream);
                    group.set_span(done.span);
                    TokenTree::Group(group)
                }
            };
            match open.last_mut() {
                Some(group) => group.trees.push(tree),
                None => top.push(tree),
            }
        }
        top.into_iter().collect()
    }

    fn span(&self, id: u32) -> Span {
        match self.spans.get(id as usize) {
            Some(span) => *span,
            None => panic!(
                "varic: malformed engine output: span id {id} is unknown (the table holds {} spans)",
                self.spans.len()
            ),
        }
    }

    fn literal(&self, origin: u32, text: &str) -> Literal {
        if origin == 0 {
            if let Some(literal) = built_here(text) {
                return literal;
            }
            return match text.parse::<Literal>() {
                Ok(literal) => literal,
                Err(_) => panic!("varic: malformed engine output: `{text}` is not a literal"),
            };
        }
        match self.literals.binary_search_by_key(&origin, |(id, _)| *id) {
            Ok(index) => self.literals[index].1.clone(),
            Err(_) => {
                panic!("varic: malformed engine output: span id {origin} names no input literal")
            }
        }
    }
}

/// The literal written as `text`, for the forms that `proc_macro` builds
/// without asking the compiler to parse them: a string literal with nothing
/// to escape (`Literal::string` writes it back exactly as it is), and a
/// decimal integer, bare or with the `usize` suffix. `None` for any other
/// form, which is parsed instead.
fn built_here(text: &str) -> Option<Literal> {
    let bytes = text.as_bytes();
    if bytes.len() >= 2 && bytes[0] == b'"' && bytes[bytes.len() - 1] == b'"' {
        let value = &text[1..text.len() - 1];
        for &b in value.as_bytes() {
            if b == b'"' || b == b'\\' || b < 0x20 || b == 0x7f {
                return None;
            }
        }
        return Some(Literal::string(value));
    }
    let (digits, suffixed) = match text.strip_suffix("usize") {
        Some(digits) => (digits, true),
        None => (text, false),
    };
    // Digits alone, without a leading zero: the number prints back the same.
    if digits.is_empty() || digits.len() > 19 || (digits.len() > 1 && digits.as_bytes()[0] == b'0')
    {
        return None;
    }
    let mut value: u64 = 0;
    for &b in digits.as_bytes() {
        if !b.is_ascii_digit() {
            return None;
        }
        value = value * 10 + u64::from(b - b'0');
    }
    let value = usize::try_from(value).ok()?;
    Some(if suffixed {
        Literal::usize_suffixed(value)
    } else {
        Literal::usize_unsuffixed(value)
    })
}

fn ident(text: &str, span: Span) -> Ident {
    match text.strip_prefix("r#") {
        Some(raw) => Ident::new_raw(raw, span),
        None => Ident::new(text, span),
    }
}
