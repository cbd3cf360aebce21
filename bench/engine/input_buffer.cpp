/*
 * Writes token trees as flat byte records for the engine and reads the records it returns. The
 * writer walks a tree recursively and emits kind bytes, span ids and text, ending each group with
 * a record of its own. The reader goes through an output buffer front to back, counting tokens and
 * catching a refusal message, and builds no tree. The two layouts differ: an output literal also
 * carries an origin, and an output group has one span instead of three.
 */
#include "input_buffer.h"

#include <cstring>
#include <string_view>

namespace varic::bench {
namespace {

class InputWriter {
public:
    std::vector<std::uint8_t> bytes;

    void write(Tokens tokens) {
        for (const TokenTree& t : tokens) {
            switch (t.kind()) {
            case TokenTree::Kind::Ident:
                bytes.push_back(0);
                fresh_span();
                text(t.text());
                break;
            case TokenTree::Kind::Punct:
                bytes.push_back(1);
                fresh_span();
                bytes.push_back(static_cast<std::uint8_t>(t.punct_char()));
                bytes.push_back(static_cast<std::uint8_t>(t.spacing()));
                break;
            case TokenTree::Kind::Literal:
                bytes.push_back(2);
                fresh_span();
                text(t.text());
                break;
            case TokenTree::Kind::Group:
                bytes.push_back(3);
                bytes.push_back(static_cast<std::uint8_t>(t.delimiter()));
                fresh_span();
                fresh_span();
                fresh_span();
                write(t.stream());
                // The close record is the bare kind byte; nesting alone tells which group it ends.
                bytes.push_back(4);
                break;
            }
        }
    }

private:
    std::uint32_t next_span_ = 2;

    void u32(std::uint32_t v) {
        // Lowest byte first: 258 is written as 2, 1, 0, 0.
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    }
    void fresh_span() { u32(next_span_++); }
    void text(const std::string& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

}  // namespace

std::vector<std::uint8_t> input_buffer(Tokens tokens) {
    InputWriter writer;
    writer.write(tokens);
    return std::move(writer.bytes);
}

OutputSummary summarize_output(const std::uint8_t* data, std::size_t size) {
    OutputSummary summary;
    std::size_t at = 0;
    // Each call moves `at` past the four bytes it read, so the calls below must stand in the
    // record's field order, even where the value is dropped.
    auto u32 = [&] {
        std::uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = (v << 8) | data[at + static_cast<std::size_t>(k)];
        at += 4;
        return v;
    };
    while (at < size) {
        const std::uint8_t kind = data[at++];
        switch (kind) {
        case 0: {  // ident: span, text
            u32();
            const std::uint32_t len = u32();
            if (std::string_view(reinterpret_cast<const char*>(data + at), len) == "compile_error")
                summary.refused = true;
            at += len;
            ++summary.tokens;
            break;
        }
        case 1:
            // Four bytes of span, then one each for character and spacing.
            at += 6, ++summary.tokens;
            break;  // punct: span, char, spacing
        case 2: {   // literal: span, origin, text
            u32();
            u32();
            const std::uint32_t len = u32();
            // The first non-empty literal after the `compile_error` ident becomes the message;
            // later ones leave it alone.
            if (summary.refused && summary.message.empty())
                summary.message.assign(reinterpret_cast<const char*>(data + at), len);
            at += len;
            ++summary.tokens;
            break;
        }
        case 3:
            at += 5, ++summary.tokens;
            break;  // open: delimiter, span
        default:
            break;  // close
        }
    }
    return summary;
}

}  // namespace varic::bench
