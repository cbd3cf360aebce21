// The C ABI between the Rust proc-macro bridge and the C++ engine.
//
// Only data crosses this boundary. The bridge flattens the derive's input
// `proc_macro::TokenStream` into a byte buffer; the engine answers with a
// buffer of the same shape that the bridge turns back into a TokenStream.
//
// Buffer format: a sequence of token records in pre-order, no header. All
// integers are little-endian; `u32` is 4 bytes. Span ids index a table that
// the bridge keeps; id 0 is always `Span::call_site()` and id 1
// `Span::mixed_site()`, input spans start at 2.
//
//   kind (u8)   record body
//   0 Ident     u32 span, u32 len, len bytes of UTF-8 text (as `Ident`
//               prints it, so a raw identifier keeps its `r#`)
//   1 Punct     u32 span, u8 ASCII character, u8 spacing (0 alone, 1 joint)
//   2 Literal   input:  u32 span, u32 len, len bytes (the literal as written)
//               output: u32 span, u32 origin, u32 len, len bytes; origin is
//               the span id of an input literal to reuse unchanged (its
//               written form kept exactly), or 0 to build the literal from
//               the text
//   3 Open      input:  u8 delimiter, u32 span, u32 span_open, u32 span_close
//               output: u8 delimiter, u32 span (the span the group gets)
//               delimiter: 0 parenthesis, 1 brace, 2 bracket, 3 none
//   4 Close     no body; ends the innermost open group
//
// Every input token receives fresh span ids, so an input literal's span id
// also names that literal.
#ifndef VARIC_ABI_H
#define VARIC_ABI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct varic_bytes {
    uint8_t* ptr;
    size_t len;
} varic_bytes;

// Status codes of varic_expand.
enum {
    // `out` holds the output token records.
    VARIC_OK = 0,
    // `out` holds a UTF-8 message: the engine could not expand at all, by a
    // fault of varic and never of the user's code (an unknown derive name, a
    // malformed input buffer, an internal fault). The bridge panics with it,
    // which the compiler reports as a failed derive. Errors in the user's
    // code are answered with VARIC_OK and `::core::compile_error!`
    // invocations in the output.
    VARIC_FAILED = 1,
};

// Runs the derive named `derive` on the input token records: `derive_len`
// bytes (no terminating NUL needed) holding the name the derive is declared
// with, such as "EnumString". Never throws, never aborts. The caller
// releases `out` with varic_free.
int32_t varic_expand(const char* derive, size_t derive_len, const uint8_t* input, size_t input_len, varic_bytes* out);

void varic_free(varic_bytes bytes);

#ifdef __cplusplus
}
#endif

#endif
