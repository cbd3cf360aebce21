/*
 * Turns a flat buffer of token records into a token tree, runs one derive on it and flattens the
 * result back into records. Decoder pulls bytes through Reader and closes groups from the inside
 * out; encode walks the output tree into a Writer, whose bytes hand_over copies for the caller to
 * release with varic_free. An item or output that crosses a limit becomes a compile error sent as
 * ordinary output, while a malformed buffer throws Fault, which varic_expand turns into a failure
 * status and a message.
 */
#include "abi.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib.h"
#include "syntax/compile_error.h"
#include "syntax/fault.h"
#include "syntax/limits.h"
#include "syntax/punctuation.h"
#include "syntax/unicode.h"

namespace varic {
namespace {

enum RecordKind : std::uint8_t { kIdent = 0, kPunct = 1, kLiteral = 2, kOpen = 3, kClose = 4 };

// Bounds-checked reading position over bytes it does not own. A read that does not fit returns
// nothing, and pos_ never passes size_, so size_ - pos_ cannot wrap.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return pos_ >= size_; }
    std::optional<std::uint8_t> byte() {
        if (pos_ >= size_) return std::nullopt;
        return data_[pos_++];
    }
    std::optional<std::uint32_t> u32() {
        if (size_ - pos_ < 4 || pos_ > size_) return std::nullopt;
        std::uint32_t v = 0;
        // Goes from the last byte down to the first, so 02 01 00 00 reads as 0x102, which is 258,
        // whatever the host's byte order.
        for (int k = 3; k >= 0; --k) v = (v << 8) | data_[pos_ + static_cast<std::size_t>(k)];
        pos_ += 4;
        return v;
    }
    std::optional<std::string> text() {
        auto len = u32();
        // The length is compared with the bytes left before the string is built, so an overlong
        // one fails without allocating.
        if (!len || *len > size_ - pos_) return std::nullopt;
        std::string s(reinterpret_cast<const char*>(data_ + pos_), *len);
        pos_ += *len;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Kept from the open record until its close record, which has no body and so cannot supply the
// delimiter or the spans.
struct OpenGroup {
    Delimiter delimiter;
    Span span, open, close;
    // Where its tokens start in decode's `pending`.
    std::size_t first;
};

// Reads the input records into the item's tokens.
//
// Every record is read, also past a limit, so that a malformed buffer is
// always told apart from a well-formed one that is too large; past a limit
// nothing is built any more, only the group balance is followed. A
// malformed buffer is the bridge's fault, not the user's: it throws Fault.
class Decoder {
public:
    Decoder(const std::uint8_t* data, std::size_t size) : in_(data, size) {
        if (!data && size != 0) malformed("no data");
        stack_.push_back({Delimiter::None, {}, {}, {}, 0});
    }

    // The item's tokens, or the compile error at the token where the first
    // limit was crossed.
    Result<TokenStream> run() && {
        while (!in_.done()) record(*in_.byte());
        // Checked before the limits, so an unclosed group is reported as malformed even when a
        // limit was crossed too.
        if (depth_ != 0) malformed("unclosed group");
        if (!within_limits_) return std::move(within_limits_).error();
        return std::move(pending_);
    }

private:
    [[noreturn]] static void malformed(const char* why) { throw Fault(std::string("malformed token buffer: ") + why); }

    void record(std::uint8_t kind) {
        switch (kind) {
        case kIdent:
            return ident();
        case kPunct:
            return punct();
        case kLiteral:
            return literal();
        case kOpen:
            return open();
        case kClose:
            return close();
        default:
            malformed("unknown record");
        }
    }

    void ident() {
        auto span = in_.u32();
        // An absent field makes the later ones absent as well, so testing the last one covers them
        // all and *span may be read afterwards.
        auto text = span ? in_.text() : std::nullopt;
        if (!text || text->empty() || !unicode::is_valid_utf8(*text)) malformed("identifier");
        count(Span{*span});
        if (building()) pending_.push_back(TokenTree::ident(std::move(*text), Span{*span}));
    }

    void punct() {
        auto span = in_.u32();
        auto ch = span ? in_.byte() : std::nullopt;
        auto spacing = ch ? in_.byte() : std::nullopt;
        if (!spacing || *spacing > 1 || !is_punct_char(static_cast<char>(*ch))) malformed("punctuation");
        count(Span{*span});
        if (building())
            pending_.push_back(TokenTree::punct(static_cast<char>(*ch), static_cast<Spacing>(*spacing), Span{*span}));
    }

    void literal() {
        auto span = in_.u32();
        auto text = span ? in_.text() : std::nullopt;
        if (!text || text->empty() || !unicode::is_valid_utf8(*text)) malformed("literal");
        count(Span{*span});
        // The span doubles as the origin, which encode writes out so that the bridge can match an
        // unchanged literal to its input token.
        if (building()) pending_.push_back(TokenTree::literal(std::move(*text), Span{*span}, Span{*span}));
    }

    void open() {
        auto delimiter = in_.byte();
        auto span = delimiter ? in_.u32() : std::nullopt;
        auto open = span ? in_.u32() : std::nullopt;
        auto close = open ? in_.u32() : std::nullopt;
        if (!close || *delimiter > 3) malformed("group");
        count(Span{*open});
        // At the opening delimiter alone: the group itself may reach to the
        // end of the item.
        if (++depth_ > kMaxNesting && building())
            exceeded(CompileError(Span{*open}, "the item nests delimiters more deeply than varic supports (" +
                                                   std::to_string(kMaxNesting) + " levels)"));
        if (building())
            stack_.push_back(
                {static_cast<Delimiter>(*delimiter), Span{*span}, Span{*open}, Span{*close}, pending_.size()});
    }

    void close() {
        // Tests depth_ and not stack_, because stack_ is emptied once a limit is crossed while
        // depth_ goes on.
        if (depth_ == 0) malformed("unbalanced group");
        --depth_;
        if (!building()) return;
        const OpenGroup group = stack_.back();
        stack_.pop_back();
        // For a ( b c ), pending_ holds a b c and first is 1 at this point; b and c move into the
        // group, and pending_ becomes a followed by that group.
        const auto first = pending_.begin() + static_cast<std::ptrdiff_t>(group.first);
        TokenStream tokens(std::make_move_iterator(first), std::make_move_iterator(pending_.end()));
        pending_.erase(first, pending_.end());
        pending_.push_back(TokenTree::group(group.delimiter, std::move(tokens), group.span, group.open, group.close));
    }

    // Counts one more token; once the item holds more than varic supports,
    // the error is at the first token past the limit.
    void count(Span span) {
        // The test of building() comes first, so later tokens cannot replace the first error. An
        // item of exactly kMaxTokens tokens still passes.
        if (building() && ++count_ > kMaxTokens)
            exceeded(CompileError(span,
                                  "the item has more tokens than varic supports (" + std::to_string(kMaxTokens) + ")"));
    }

    // Ends building for good: nothing resets within_limits_, and close() returns before it would
    // touch the emptied stack_.
    void exceeded(CompileError error) {
        within_limits_ = std::move(error);
        stack_.clear();
    }
    bool building() const { return within_limits_.ok(); }

    Reader in_;
    std::vector<OpenGroup> stack_;
    // The tokens of every open group, innermost last; a group's tokens move
    // out when it closes, so each group's storage is allocated once, at its
    // size.
    TokenStream pending_;
    std::size_t depth_ = 0;
    std::size_t count_ = 0;
    Status within_limits_ = ok_status();
};

class Writer {
public:
    void byte(std::uint8_t b) { out_.push_back(b); }
    // Whole runs of bytes at a time: a byte at a time costs more than the
    // engine's own work on the output.
    void u32(std::uint32_t v) {
        const std::uint8_t le[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                    static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        out_.insert(out_.end(), le, le + 4);
    }
    void text(const std::string& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        const auto* data = reinterpret_cast<const std::uint8_t*>(s.data());
        out_.insert(out_.end(), data, data + s.size());
    }
    std::vector<std::uint8_t>& bytes() { return out_; }
    // Past the output limit: the rest need not be written.
    bool full() const { return out_.size() > kMaxOutputBytes; }

private:
    std::vector<std::uint8_t> out_;
};

// Writes the tokens in pre-order, recursing into groups. Once the writer is full it stops early
// and leaves the records incomplete, so a caller must test full() before using them.
void encode(Writer& out, Tokens tokens) {
    for (const TokenTree& t : tokens) {
        if (out.full()) return;
        switch (t.kind()) {
        case TokenTree::Kind::Ident:
            out.byte(kIdent);
            out.u32(t.span().id);
            out.text(t.text());
            break;
        case TokenTree::Kind::Punct:
            out.byte(kPunct);
            out.u32(t.span().id);
            out.byte(static_cast<std::uint8_t>(t.punct_char()));
            out.byte(static_cast<std::uint8_t>(t.spacing()));
            break;
        case TokenTree::Kind::Literal:
            out.byte(kLiteral);
            out.u32(t.span().id);
            out.u32(t.origin().id);
            out.text(t.text());
            break;
        case TokenTree::Kind::Group:
            out.byte(kOpen);
            out.byte(static_cast<std::uint8_t>(t.delimiter()));
            out.u32(t.span().id);
            encode(out, t.stream());
            out.byte(kClose);
            break;
        }
    }
}

// Copies into malloc memory, which varic_free releases with free. A null pointer comes back for
// size 0 as well as for a failed allocation, so the caller has to tell them apart by the size it
// passed.
varic_bytes hand_over(const void* data, std::size_t size) noexcept {
    varic_bytes bytes{nullptr, 0};
    if (size == 0) return bytes;
    bytes.ptr = static_cast<std::uint8_t*>(std::malloc(size));
    if (!bytes.ptr) return bytes;
    std::memcpy(bytes.ptr, data, size);
    bytes.len = size;
    return bytes;
}

// The message is copied before returning, so it may view a temporary string. If that copy cannot
// be allocated, out stays empty and the status alone reports the failure.
int32_t failed(varic_bytes* out, std::string_view message) noexcept {
    *out = hand_over(message.data(), message.size());
    return VARIC_FAILED;
}

}  // namespace
}  // namespace varic

extern "C" int32_t varic_expand(const char* derive, size_t derive_len, const uint8_t* input, size_t input_len,
                                varic_bytes* out) {
    using namespace varic;
    if (!out) return VARIC_FAILED;
    *out = varic_bytes{nullptr, 0};
    try {
        const std::string_view name = derive ? std::string_view(derive, derive_len) : std::string_view();
        const std::optional<std::size_t> row = find_derive(name);
        if (!row) return failed(out, "unknown derive `" + std::string(name) + "`");
        Result<TokenStream> decoded = Decoder(input, input_len).run();
        Writer writer;
        if (!decoded) {
            // A crossed limit is an error in the user's item, so it travels as output tokens with
            // VARIC_OK.
            encode(writer, render(decoded.error()));
        } else {
            Span item_name;
            const TokenStream output = expand(*row, *decoded, &item_name);
            encode(writer, output);
            if (writer.full()) {
                const CompileError error(item_name, "the derive's output is larger than varic supports (" +
                                                        std::to_string(kMaxOutputBytes >> 20) + " MiB)");
                // A fresh writer is needed: the old one holds cut-off records, and encode returns
                // at once while it is full.
                writer = Writer();
                encode(writer, render(error));
            }
        }
        *out = hand_over(writer.bytes().data(), writer.bytes().size());
        // Empty output has a null pointer too, so only a null for non-empty output means that the
        // allocation failed.
        if (!writer.bytes().empty() && !out->ptr)
            return failed(out, "varic ran out of memory while expanding the derive");
        return VARIC_OK;
    } catch (const Fault& fault) {
        return failed(out, fault.what());
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this handler must precede the general one; its
        // fixed message needs no string to be built.
        return failed(out, "varic ran out of memory while expanding the derive");
    } catch (const std::exception& e) {
        // Building the message allocates, which may fail in turn.
        try {
            return failed(out, std::string("varic failed to expand the derive: ") + e.what());
        } catch (...) {
            return failed(out, "varic failed to expand the derive");
        }
    } catch (...) {
        return failed(out, "varic failed to expand the derive");
    }
}

// Pairs with the malloc in hand_over; free accepts null, so an empty result may be passed as well.
extern "C" void varic_free(varic_bytes bytes) { std::free(bytes.ptr); }
