#include "case_style.h"

#include <array>
#include <vector>

#include "../syntax/literal.h"
#include "../syntax/parse.h"
#include "../syntax/unicode.h"

namespace varic {
namespace {

using Word = std::u32string_view;

// Words of `text`: pieces between characters that are neither alphabetic nor
// numeric, each split where the case changes. A lower-case letter followed by
// an upper-case one ends a word ("rebecca|Purple"); within a run of capitals,
// the last capital before a lower-case letter starts a new word
// ("XML|Server"). Digits and uncased letters keep the current mode: the
// lower-case mode of "Version2" still ends a word before "Beta", and "TCP2IP"
// stays one word.
std::vector<Word> split_words(std::u32string_view text) {
    enum class Mode { Boundary, Lower, Upper };
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto is_separator = [&](std::size_t k) {
            return !unicode::is_alphabetic(text[k]) && !unicode::is_numeric(text[k]);
        };
        if (is_separator(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !is_separator(end)) ++end;

        Mode mode = Mode::Boundary;
        std::size_t word_start = i;
        for (std::size_t k = i; k + 1 < end; ++k) {
            const char32_t c = text[k];
            const char32_t n = text[k + 1];
            const bool c_lower = unicode::is_lowercase(c);
            const bool c_upper = unicode::is_uppercase(c);
            const Mode next = c_lower ? Mode::Lower : c_upper ? Mode::Upper : mode;
            if (next == Mode::Lower && unicode::is_uppercase(n)) {
                words.push_back(text.substr(word_start, k + 1 - word_start));
                word_start = k + 1;
                mode = Mode::Boundary;
            } else if (mode == Mode::Upper && c_upper && unicode::is_lowercase(n)) {
                words.push_back(text.substr(word_start, k - word_start));
                word_start = k;
                mode = Mode::Boundary;
            } else {
                mode = next;
            }
        }
        words.push_back(text.substr(word_start, end - word_start));
        i = end;
    }
    return words;
}

// Lower-case mapping of each character; a capital sigma ending the word
// becomes the final small sigma.
void write_lower(std::string& out, Word word) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (word[k] == U'\u03A3' && k + 1 == word.size())
            unicode::append_utf8(out, U'\u03C2');
        else
            unicode::append_lower(out, word[k]);
    }
}

void write_upper(std::string& out, Word word) {
    for (char32_t c : word) unicode::append_upper(out, c);
}

// Upper-case (not title-case) mapping of the first character, the rest lower.
void write_capitalised(std::string& out, Word word) {
    if (word.empty()) return;
    unicode::append_upper(out, word.front());
    write_lower(out, word.substr(1));
}

using Writer = void (*)(std::string&, Word);

std::string join_words(std::string_view text, Writer first_writer, Writer writer, std::string_view separator) {
    const std::u32string chars = unicode::decode(text);
    const std::vector<Word> words = split_words(chars);
    std::string out;
    out.reserve(text.size() + words.size());
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0) out += separator;
        (k == 0 ? first_writer : writer)(out, words[k]);
    }
    return out;
}

std::string snake_form(std::string_view text) { return join_words(text, write_lower, write_lower, "_"); }
std::string kebab_form(std::string_view text) { return join_words(text, write_lower, write_lower, "-"); }
std::string upper_camel_form(std::string_view text) {
    return join_words(text, write_capitalised, write_capitalised, "");
}

// The upper-camel form with its first character replaced by all characters
// of that character's lower-case mapping: "ßa" gives "SSa", then "sSa".
std::string camel_form(std::string_view text) {
    const std::string upper_camel = upper_camel_form(text);
    if (upper_camel.empty()) return upper_camel;
    const unicode::DecodedChar first = unicode::decode_at(upper_camel, 0);
    std::string out;
    unicode::append_lower(out, first.code_point);
    out.append(upper_camel, first.length);
    return out;
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The spellings that select each style, the canonical one first. The rows
// stand in the order in which the message for an unknown style lists the
// canonical spellings; no spelling selects two styles, so the order of the
// search does not matter.
struct Spellings {
    CaseStyle::Value style;
    std::array<std::string_view, 3> spellings;  // empty ones stand for none
};
constexpr Spellings kSpellings[] = {
    {CaseStyle::CamelCase, {"camelCase"}},
    {CaseStyle::PascalCase, {"PascalCase", "camel_case"}},
    {CaseStyle::KebabCase, {"kebab-case", "kebab_case"}},
    {CaseStyle::SnakeCase, {"snake_case", "snek_case"}},
    {CaseStyle::ShoutySnakeCase, {"SCREAMING_SNAKE_CASE", "shouty_snake_case", "shouty_snek_case"}},
    {CaseStyle::ScreamingKebabCase, {"SCREAMING-KEBAB-CASE"}},
    {CaseStyle::LowerCase, {"lowercase"}},
    {CaseStyle::UpperCase, {"UPPERCASE"}},
    {CaseStyle::TitleCase, {"title_case"}},
    {CaseStyle::MixedCase, {"mixed_case"}},
    {CaseStyle::TrainCase, {"Train-Case"}},
};

}  // namespace

std::optional<CaseStyle> CaseStyle::from_str(std::string_view text) {
    for (const Spellings& row : kSpellings)
        for (std::string_view spelling : row.spellings)
            if (!spelling.empty() && spelling == text) return CaseStyle{row.style};
    return std::nullopt;
}

Result<CaseStyle> CaseStyle::parse(Cursor& input) {
    VARIC_TRY_ASSIGN(const StringLiteral literal, parse_string_literal(input, Suffix::Refused));
    if (auto style = CaseStyle::from_str(literal.value)) return *style;
    return CompileError::spanned(Tokens(&literal.token, 1), unknown_case_style_message(literal.value));
}

std::string unknown_case_style_message(std::string_view value) {
    std::string message = "Unexpected case style for serialize_all: `";
    message += value;
    message += "`. Valid values are: `[";
    for (const Spellings& row : kSpellings) {
        if (&row != kSpellings) message += ", ";
        message += '"';
        message += row.spellings[0];
        message += '"';
    }
    message += "]`";
    return message;
}

std::string convert_case(std::string_view ident_text, const std::optional<CaseStyle>& style) {
    if (!style) return std::string(ident_text);
    switch (style->value) {
    case CaseStyle::CamelCase:
        return camel_form(ident_text);
    case CaseStyle::KebabCase:
        return kebab_form(ident_text);
    case CaseStyle::MixedCase:
        return join_words(ident_text, write_lower, write_capitalised, "");
    case CaseStyle::ShoutySnakeCase:
        return join_words(ident_text, write_upper, write_upper, "_");
    case CaseStyle::SnakeCase:
        return snake_form(ident_text);
    case CaseStyle::TitleCase:
        return join_words(ident_text, write_capitalised, write_capitalised, " ");
    case CaseStyle::UpperCase:
        return unicode::to_upper(ident_text);
    case CaseStyle::LowerCase:
        return unicode::to_lower(ident_text);
    case CaseStyle::ScreamingKebabCase:
        return unicode::to_upper(kebab_form(ident_text));
    case CaseStyle::PascalCase:
        return upper_camel_form(ident_text);
    case CaseStyle::TrainCase:
        return join_words(ident_text, write_capitalised, write_capitalised, "-");
    }
    return std::string(ident_text);
}

std::string snakify(std::string_view text) {
    const std::string snake = snake_form(text);
    std::string out;
    out.reserve(snake.size() + 4);
    // An ASCII digit is one byte and no byte of a longer character is one, so
    // bytes stand for characters here.
    for (std::size_t k = 0; k < snake.size(); ++k) {
        if (k > 0 && is_ascii_digit(snake[k]) && !is_ascii_digit(snake[k - 1])) out += '_';
        out += snake[k];
    }
    return out;
}

}  // namespace varic
