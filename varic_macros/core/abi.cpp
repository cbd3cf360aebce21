#include "abi.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib.h"
#include "syntax/limits.h"

namespace varic {
namespace {

enum RecordKind : std::uint8_t { kIdent = 0, kPunct = 1, kLiteral = 2, kOpen = 3, kClose = 4 };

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
        for (int k = 3; k >= 0; --k) v = (v << 8) | data_[pos_ + static_cast<std::size_t>(k)];
        pos_ += 4;
        return v;
    }
    std::optional<std::string> text() {
        auto len = u32();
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

struct OpenGroup {
    Delimiter delimiter;
    Span span, open, close;
    TokenStream tokens;
};

// The input records as token trees; an error message for a malformed buffer.
std::optional<TokenStream> decode(const std::uint8_t* data, std::size_t size, std::string& error) {
    Reader in(data, size);
    std::vector<OpenGroup> stack;
    stack.push_back({Delimiter::None, {}, {}, {}, {}});
    auto fail = [&](const char* why) {
        error = std::string("malformed token buffer: ") + why;
        return std::nullopt;
    };
    while (!in.done()) {
        const std::uint8_t kind = *in.byte();
        TokenStream& out = stack.back().tokens;
        switch (kind) {
        case kIdent: {
            auto span = in.u32();
            auto text = span ? in.text() : std::nullopt;
            if (!text || text->empty()) return fail("identifier");
            out.push_back(TokenTree::ident(std::move(*text), Span{*span}));
            break;
        }
        case kPunct: {
            auto span = in.u32();
            auto ch = span ? in.byte() : std::nullopt;
            auto spacing = ch ? in.byte() : std::nullopt;
            if (!spacing || *spacing > 1 || *ch == 0 || *ch >= 0x80) return fail("punctuation");
            out.push_back(TokenTree::punct(static_cast<char>(*ch), static_cast<Spacing>(*spacing), Span{*span}));
            break;
        }
        case kLiteral: {
            auto span = in.u32();
            auto text = span ? in.text() : std::nullopt;
            if (!text || text->empty()) return fail("literal");
            out.push_back(TokenTree::literal(std::move(*text), Span{*span}, Span{*span}));
            break;
        }
        case kOpen: {
            auto delimiter = in.byte();
            auto span = delimiter ? in.u32() : std::nullopt;
            auto open = span ? in.u32() : std::nullopt;
            auto close = open ? in.u32() : std::nullopt;
            if (!close || *delimiter > 3) return fail("group");
            if (stack.size() > kMaxNesting) {
                error = "the item nests delimiters more deeply than varic supports (" +
                        std::to_string(kMaxNesting) + " levels)";
                return std::nullopt;
            }
            stack.push_back({static_cast<Delimiter>(*delimiter), Span{*span}, Span{*open}, Span{*close}, {}});
            break;
        }
        case kClose: {
            if (stack.size() == 1) return fail("unbalanced group");
            OpenGroup group = std::move(stack.back());
            stack.pop_back();
            stack.back().tokens.push_back(
                TokenTree::group(group.delimiter, std::move(group.tokens), group.span, group.open, group.close));
            break;
        }
        default:
            return fail("unknown record");
        }
    }
    if (stack.size() != 1) return fail("unclosed group");
    return std::move(stack.back().tokens);
}

class Writer {
public:
    void byte(std::uint8_t b) { out_.push_back(b); }
    void u32(std::uint32_t v) {
        for (int k = 0; k < 4; ++k) out_.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    }
    void text(const std::string& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    std::vector<std::uint8_t>& bytes() { return out_; }

private:
    std::vector<std::uint8_t> out_;
};

void encode(Writer& out, Tokens tokens) {
    for (const TokenTree& t : tokens) {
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

varic_bytes hand_over(const void* data, std::size_t size) {
    varic_bytes bytes{nullptr, 0};
    if (size == 0) return bytes;
    bytes.ptr = static_cast<std::uint8_t*>(std::malloc(size));
    if (!bytes.ptr) return bytes;
    std::memcpy(bytes.ptr, data, size);
    bytes.len = size;
    return bytes;
}

int32_t failed(varic_bytes* out, std::string_view message) noexcept {
    *out = hand_over(message.data(), message.size());
    return VARIC_FAILED;
}

}  // namespace
}  // namespace varic

extern "C" int32_t varic_expand(uint32_t derive, const uint8_t* input, size_t input_len, varic_bytes* out) {
    using namespace varic;
    if (!out) return VARIC_FAILED;
    *out = varic_bytes{nullptr, 0};
    try {
        if (derive >= kDeriveCount) return failed(out, "unknown derive " + std::to_string(derive));
        if (!input && input_len != 0) return failed(out, "malformed token buffer: no data");
        std::string error;
        std::optional<TokenStream> tokens = decode(input, input_len, error);
        if (!tokens) return failed(out, error);
        const TokenStream output = expand(derive, *tokens);
        Writer writer;
        encode(writer, output);
        *out = hand_over(writer.bytes().data(), writer.bytes().size());
        if (!writer.bytes().empty() && !out->ptr) return VARIC_FAILED;
        return VARIC_OK;
    } catch (const std::bad_alloc&) {
        return failed(out, "varic ran out of memory while expanding the derive");
    } catch (const std::exception& e) {
        try {
            return failed(out, std::string("varic failed to expand the derive: ") + e.what());
        } catch (...) {
            return failed(out, "varic failed to expand the derive");
        }
    } catch (...) {
        return failed(out, "varic failed to expand the derive");
    }
}

extern "C" void varic_free(varic_bytes bytes) { std::free(bytes.ptr); }
