/*
 * Rebuilds a token tree from a flat buffer of records in one forward pass, with a stack of open
 * groups in place of recursion. A kind byte selects the fields to read; leaf tokens join the
 * innermost open group, and a close record folds that group into its parent. The first malformed
 * record ends the read with an error and no tokens. Crossing an input limit only stops tokens from
 * being kept, so the remaining records are still checked.
 */
#include "records.h"

#include <optional>
#include <string_view>
#include <vector>

#include "punctuation.h"
#include "syntax/limits.h"
#include "syntax/unicode.h"

namespace varic::fuzz {
namespace {

class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool done() const { return pos_ == bytes_.size(); }
    std::optional<std::uint8_t> u8() {
        if (pos_ == bytes_.size()) return std::nullopt;
        return bytes_[pos_++];
    }
    // Least significant byte first: 01 02 00 00 reads as 0x0201, which is 513.
    std::optional<std::uint32_t> u32() {
        if (bytes_.size() - pos_ < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= std::uint32_t{bytes_[pos_++]} << (8 * k);
        return v;
    }
    std::optional<std::string> text() {
        const auto len = u32();
        // Compared by subtraction because pos_ never exceeds the size, while pos_ plus a huge
        // length could wrap where size_t is 32 bits.
        if (!len || bytes_.size() - pos_ < *len) return std::nullopt;
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), *len);
        pos_ += *len;
        return s;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

struct Open {
    Delimiter delimiter;
    Span span, open, close;
    TokenStream tokens;
};

}  // namespace

ReadRecords read_records(std::span<const std::uint8_t> bytes, RecordFormat format) {
    const bool input = format == RecordFormat::Input;
    ReadRecords result;
    Bytes in(bytes);
    // The bottom entry gathers the top-level tokens and is never popped, as a close at depth 0 is
    // refused.
    std::vector<Open> stack(1);
    // Kept apart from the stack size, which stops following the nesting once a limit is crossed.
    std::size_t depth = 0;
    std::size_t count = 0;
    auto bad = [&](std::string why) {
        result.tokens.clear();
        result.error = std::move(why);
        return std::move(result);
    };
    // Appends `token` to the innermost group unless past a limit.
    auto add = [&](TokenTree token) {
        result.spans.insert(token.span().id);
        if (input && ++count > kMaxTokens) result.over_limit = true;
        if (!result.over_limit) stack.back().tokens.push_back(std::move(token));
    };
    while (!in.done()) {
        const std::uint8_t kind = *in.u8();
        switch (kind) {
        case 0: {
            const auto span = in.u32();
            // A missing field leaves the ones after it empty too, so testing the last covers them
            // all.
            const auto text = span ? in.text() : std::nullopt;
            if (!text) return bad("truncated identifier");
            if (text->empty() || !unicode::is_valid_utf8(*text)) return bad("identifier text");
            add(TokenTree::ident(*text, Span{*span}));
            break;
        }
        case 1: {
            const auto span = in.u32();
            const auto ch = span ? in.u8() : std::nullopt;
            const auto spacing = ch ? in.u8() : std::nullopt;
            if (!spacing) return bad("truncated punctuation");
            if (!is_punctuation(static_cast<char>(*ch))) return bad("punctuation character " + std::to_string(*ch));
            if (*spacing > 1) return bad("spacing");
            add(TokenTree::punct(static_cast<char>(*ch), static_cast<Spacing>(*spacing), Span{*span}));
            break;
        }
        case 2: {
            const auto span = in.u32();
            // An input literal has one span that doubles as its origin; an output literal stores
            // the origin separately.
            const auto origin = input ? span : (span ? in.u32() : std::nullopt);
            const auto text = origin ? in.text() : std::nullopt;
            if (!text) return bad("truncated literal");
            if (text->empty() || !unicode::is_valid_utf8(*text)) return bad("literal text");
            add(TokenTree::literal(*text, Span{*span}, Span{*origin}));
            break;
        }
        case 3: {
            const auto delimiter = in.u8();
            const auto span = delimiter ? in.u32() : std::nullopt;
            // Output groups store a single span, reused for both delimiters.
            const auto open = !span ? std::nullopt : input ? in.u32() : span;
            const auto close = !open ? std::nullopt : input ? in.u32() : span;
            if (!close) return bad("truncated group");
            if (*delimiter > 3) return bad("delimiter");
            result.spans.insert({*span, *open, *close});
            // A group counts once, at its opening: an identifier inside one pair of parentheses
            // makes two tokens.
            if (input && ++count > kMaxTokens) result.over_limit = true;
            if (input && ++depth > kMaxNesting) result.over_limit = true;
            if (!input) ++depth;
            if (result.over_limit) {
                stack.resize(1);
                stack[0].tokens.clear();
            } else {
                stack.push_back({static_cast<Delimiter>(*delimiter), Span{*span}, Span{*open}, Span{*close}, {}});
            }
            break;
        }
        case 4: {
            if (depth == 0) return bad("close without open");
            --depth;
            // The stack may hold only its bottom entry by now, so popping here could empty it;
            // depth alone still pairs opens with closes.
            if (result.over_limit) break;
            // Moved out first, because the pop destroys the entry and the parent then becomes the
            // top.
            Open group = std::move(stack.back());
            stack.pop_back();
            stack.back().tokens.push_back(
                TokenTree::group(group.delimiter, std::move(group.tokens), group.span, group.open, group.close));
            break;
        }
        default:
            return bad("record kind " + std::to_string(kind));
        }
    }
    if (depth != 0) return bad("unclosed group");
    if (!result.over_limit) result.tokens = std::move(stack[0].tokens);
    return result;
}

}  // namespace varic::fuzz
