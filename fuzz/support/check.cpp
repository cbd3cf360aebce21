/*
 * Checks derive output against facts gathered from the input that produced it. One recursive walk
 * over the input records its span ids, its literals' ids and whether its texts could have come
 * from rustc; a second walk over the output compares tokens with those facts and stops at the
 * first problem. The facts have to be complete before the second walk starts, since a single odd
 * input text switches off the checks on output texts. Problems come back as text, and an empty
 * string means none was found.
 */
#include "check.h"

#include <cstdio>
#include <cstdlib>

#include "punctuation.h"
#include "syntax/lexer.h"
#include "syntax/literal.h"
#include "syntax/unicode.h"

namespace varic::fuzz {
namespace {

// Empty text and invalid UTF-8 are refused. The first character may be `_` or an XID start, later
// ones need XID continue, so `a1` passes and `1a` does not.
bool is_plain_ident(std::string_view text) {
    if (text.empty()) return false;
    for (std::size_t at = 0; at < text.size();) {
        const unicode::DecodedChar c = unicode::decode_at(text, at);
        if (!c.valid) return false;
        const bool fits = at == 0 ? c.code_point == U'_' || unicode::is_xid_start(c.code_point)
                                  : unicode::is_xid_continue(c.code_point);
        if (!fits) return false;
        at += c.length;
    }
    return true;
}

// Characters rustc refuses to see unescaped in a literal it did not read
// from the user's source: the text-direction controls (its deny-by-default
// lint) and a carriage return (an error outside a CR LF pair).
bool has_hidden_control(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const unicode::DecodedChar c = unicode::decode_at(text, at);
        const char32_t cp = c.code_point;
        if (cp == U'\r' || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) return true;
        // A decoded length of 0 still moves one byte on, or the loop would never end.
        at += c.length ? c.length : 1;
    }
    return false;
}

// One literal as rustc's lexer reads it, or `-` and a number (which
// `Literal::from_str` accepts too).
bool is_one_literal(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        // Needs a digit behind the minus: `-1` goes on to the lexer, `-x` and `--1` do not.
        if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    }
    auto lexed = lex(text);
    const auto* tokens = lexed ? &*lexed : nullptr;
    // Comparing the token's text with the whole input catches what the lexer skips, so a literal
    // with a space in front fails.
    if (!tokens || tokens->size() != 1 || !(*tokens)[0].is_literal() || (*tokens)[0].text() != text) return false;
    if (text[0] == '"' || text[0] == 'r') return string_value(text).has_value();
    return true;
}

// A literal the engine built (origin 0): well-formed and free of characters
// that rustc would reject in it.
std::string check_built_literal(const std::string& text) {
    if (!is_one_literal(text)) return "built literal is not one literal: " + text;
    if (has_hidden_control(text)) return "built literal holds an unescaped control character: " + text;
    return {};
}

std::string check(Tokens output, const InputFacts& facts) {
    for (const TokenTree& t : output) {
        const std::uint32_t span = t.span().id;
        // Ids 0 and 1 pass without being looked up; higher ones must occur in the input.
        if (span > 1 && !facts.spans.contains(span)) return "span id " + std::to_string(span) + " is not an input span";
        switch (t.kind()) {
        case TokenTree::Kind::Ident:
            if (facts.from_rustc && !is_proc_macro_ident(t.text())) return "not an identifier: " + t.text();
            break;
        case TokenTree::Kind::Punct:
            if (!is_punctuation(t.punct_char())) return "not a punctuation character: " + t.text();
            break;
        case TokenTree::Kind::Literal:
            // A nonzero origin names an input literal by its span id, because collect files
            // literals under that id. The text itself is not checked in this case.
            if (t.origin().id != 0) {
                if (!facts.literals.contains(t.origin().id))
                    return "literal origin " + std::to_string(t.origin().id) + " names no input literal";
            } else if (facts.from_rustc) {
                if (std::string problem = check_built_literal(t.text()); !problem.empty()) return problem;
            }
            break;
        case TokenTree::Kind::Group:
            if (std::string problem = check(t.stream(), facts); !problem.empty()) return problem;
            break;
        }
    }
    return {};
}

void collect(Tokens input, InputFacts& facts) {
    for (const TokenTree& t : input) {
        facts.spans.insert(t.span().id);
        if (t.is_group()) {
            facts.spans.insert(t.span_open().id);
            facts.spans.insert(t.span_close().id);
            collect(t.stream(), facts);
        } else if (t.is_literal()) {
            facts.literals.insert(t.span().id);
            // Only ever cleared during the walk, so one such text anywhere in the tree decides for
            // the whole input.
            if (!is_one_literal(t.text())) facts.from_rustc = false;
        } else if (t.is_ident()) {
            if (!is_proc_macro_ident(t.text())) facts.from_rustc = false;
        }
    }
}

}  // namespace

bool is_proc_macro_ident(std::string_view text) {
    if (!text.starts_with("r#")) return is_plain_ident(text);
    const std::string_view name = text.substr(2);
    // Rust does not allow these names as raw identifiers; without `r#` they pass the plain check.
    return is_plain_ident(name) && name != "_" && name != "crate" && name != "self" && name != "super" &&
           name != "Self";
}

InputFacts InputFacts::of(Tokens input) {
    InputFacts facts;
    collect(input, facts);
    return facts;
}

std::string check_output(Tokens output, const InputFacts& facts) { return check(output, facts); }

bool is_single_compile_error(Tokens output) {
    // Two colons, `core`, two colons, `compile_error`, `!` and the group: 2 + 1 + 2 + 1 + 1 + 1 =
    // 8. The size is tested first so that the indexing stays in range.
    return output.size() == 8 && output[0].is_punct(':') && output[1].is_punct(':') && output[2].is_ident("core") &&
           output[3].is_punct(':') && output[4].is_punct(':') && output[5].is_ident("compile_error") &&
           output[6].is_punct('!') && output[7].is_group(Delimiter::Brace) && output[7].stream().size() == 1 &&
           is_string_literal(output[7].stream()[0]);
}

void fault(std::string_view what, std::string_view detail) {
    // A string_view need not end in NUL, so the lengths go in as precisions.
    std::fprintf(stderr, "\n==== varic fuzz fault: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace varic::fuzz
