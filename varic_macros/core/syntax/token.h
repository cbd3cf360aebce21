// Rust token trees as the engine sees them.
//
// A token keeps the span id the bridge gave it (0 is the call site), so that
// tokens copied from the input point at the user's source and tokens a
// template writes point at the derive. Group contents are shared and
// immutable: copying a token stream copies handles, not trees.
//
// Token trees are copied all the time (a template writes copies of its own
// tokens, a generator copies the input's), so a copy is kept cheap: the
// shared contents of a group are counted without atomics, which is why token
// trees must not be shared between threads (each expansion has its own).
#ifndef VARIC_SYNTAX_TOKEN_H
#define VARIC_SYNTAX_TOKEN_H

#include <cstdint>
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
    static TokenTree group(Delimiter delimiter, TokenStream stream, Span span = {}, Span open = {}, Span close = {});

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
    Tokens stream() const;

    // The token's span; for a group, its whole span.
    Span span() const { return span_; }
    Span span_open() const { return kind_ == Kind::Group ? first_ : Span{}; }
    Span span_close() const { return kind_ == Kind::Group ? second_ : Span{}; }
    Span origin() const { return kind_ == Kind::Literal ? first_ : Span{}; }

    TokenTree with_span(Span span) const;

    TokenTree(const TokenTree& other);
    TokenTree(TokenTree&& other) noexcept;
    TokenTree& operator=(const TokenTree& other);
    TokenTree& operator=(TokenTree&& other) noexcept;
    ~TokenTree();

private:
    // A group's tokens and the number of token trees sharing them.
    struct Contents;

    TokenTree() = default;
    void release() noexcept;

    Kind kind_ = Kind::Punct;
    Spacing spacing_ = Spacing::Alone;
    Delimiter delimiter_ = Delimiter::None;
    Span span_;
    // A group's open and close spans; a literal's origin.
    Span first_, second_;
    std::string text_;
    Contents* contents_ = nullptr;
};

struct TokenTree::Contents {
    TokenStream tokens;
    std::uint32_t shared_by = 1;
};

inline TokenTree::TokenTree(const TokenTree& other)
    : kind_(other.kind_),
      spacing_(other.spacing_),
      delimiter_(other.delimiter_),
      span_(other.span_),
      first_(other.first_),
      second_(other.second_),
      text_(other.text_),
      contents_(other.contents_) {
    if (contents_) ++contents_->shared_by;
}

inline TokenTree::TokenTree(TokenTree&& other) noexcept
    : kind_(other.kind_),
      spacing_(other.spacing_),
      delimiter_(other.delimiter_),
      span_(other.span_),
      first_(other.first_),
      second_(other.second_),
      text_(std::move(other.text_)),
      contents_(other.contents_) {
    other.contents_ = nullptr;
}

inline TokenTree& TokenTree::operator=(const TokenTree& other) {
    if (this != &other) *this = TokenTree(other);
    return *this;
}

inline TokenTree& TokenTree::operator=(TokenTree&& other) noexcept {
    if (this == &other) return *this;
    release();
    kind_ = other.kind_;
    spacing_ = other.spacing_;
    delimiter_ = other.delimiter_;
    span_ = other.span_;
    first_ = other.first_;
    second_ = other.second_;
    text_ = std::move(other.text_);
    contents_ = other.contents_;
    other.contents_ = nullptr;
    return *this;
}

inline TokenTree::~TokenTree() { release(); }

inline void TokenTree::release() noexcept {
    if (contents_ && --contents_->shared_by == 0) delete contents_;
    contents_ = nullptr;
}

inline Tokens TokenTree::stream() const { return contents_ ? Tokens(contents_->tokens) : Tokens(); }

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
