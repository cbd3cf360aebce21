// Rust token trees as the engine sees them.
//
// A token keeps the span id the bridge gave it (0 is the call site), so that
// tokens copied from the input point at the user's source and tokens a
// template writes point at the derive. Group contents are shared and
// immutable: copying a token stream copies handles, not trees.
#ifndef VARIC_SYNTAX_TOKEN_H
#define VARIC_SYNTAX_TOKEN_H

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varic {

struct Span {
    std::uint32_t id = 0;
    static Span call_site() { return Span{}; }
    // Resolves names like a `macro_rules!` macro: a binding made at this span
    // cannot clash with the user's names.
    static Span mixed_site() { return Span{1}; }
    bool operator==(const Span&) const = default;
};

enum class Delimiter : std::uint8_t { Parenthesis = 0, Brace = 1, Bracket = 2, None = 3 };
enum class Spacing : std::uint8_t { Alone = 0, Joint = 1 };

class TokenTree;
using TokenStream = std::vector<TokenTree>;
using Tokens = std::span<const TokenTree>;

class TokenTree {
public:
    enum class Kind : std::uint8_t { Ident, Punct, Literal, Group };

    static TokenTree ident(std::string text, Span span = {});
    static TokenTree punct(char ch, Spacing spacing = Spacing::Alone, Span span = {});
    // A literal written as `text` (already in source form, quotes and
    // escapes included). `origin` names an input literal to reuse as written.
    static TokenTree literal(std::string text, Span span = {}, Span origin = {});
    static TokenTree group(Delimiter delimiter, TokenStream stream, Span span = {},
                           Span open = {}, Span close = {});

    Kind kind() const { return kind_; }
    bool is_ident() const { return kind_ == Kind::Ident; }
    bool is_punct() const { return kind_ == Kind::Punct; }
    bool is_literal() const { return kind_ == Kind::Literal; }
    bool is_group() const { return kind_ == Kind::Group; }

    bool is_ident(std::string_view text) const { return is_ident() && text_ == text; }
    bool is_punct(char ch) const { return is_punct() && text_[0] == ch; }
    bool is_group(Delimiter d) const { return is_group() && delimiter_ == d; }

    // Ident: its text (`r#` kept); Punct: the character; Literal: source form.
    const std::string& text() const { return text_; }
    char punct_char() const { return text_[0]; }
    Spacing spacing() const { return spacing_; }
    Delimiter delimiter() const { return delimiter_; }
    Tokens stream() const { return stream_ ? Tokens(*stream_) : Tokens(); }

    // The token's span; for a group, its whole span.
    Span span() const { return span_; }
    Span span_open() const { return open_; }
    Span span_close() const { return close_; }
    Span origin() const { return origin_; }

    TokenTree with_span(Span span) const;
    TokenTree with_spacing(Spacing spacing) const;

private:
    TokenTree() = default;

    Kind kind_ = Kind::Punct;
    Spacing spacing_ = Spacing::Alone;
    Delimiter delimiter_ = Delimiter::None;
    std::string text_;
    Span span_, open_, close_, origin_;
    std::shared_ptr<const TokenStream> stream_;
};

// Appends copies of `tokens` to `out`.
inline void extend(TokenStream& out, Tokens tokens) { out.insert(out.end(), tokens.begin(), tokens.end()); }

// `tokens` with every invisible group (the `Delimiter::None` groups in which
// a `macro_rules!` macro hands over a fragment such as `$name:literal`)
// replaced by its contents, at every depth.
TokenStream without_invisible_groups(Tokens tokens);

// The span a message points at when it is located at this token: a group's
// opening delimiter, any other token's own span.
Span locate(const TokenTree& token);

}  // namespace varic

#endif
