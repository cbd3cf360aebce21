// One call of `varic_expand`, its buffer released on destruction.
#ifndef VARIC_FUZZ_REPLY_H
#define VARIC_FUZZ_REPLY_H

#include <cstdint>
#include <span>
#include <string_view>

#include "abi.h"

namespace varic::fuzz {

class Reply {
public:
    // Passes &out_ to the call while status_ is being initialised, which relies on out_ being
    // declared, and so zeroed, before status_.
    Reply(std::string_view derive, const std::uint8_t* data, std::size_t size)
        : status_(varic_expand(derive.data(), derive.size(), data, size, &out_)) {}
    ~Reply() { varic_free(out_); }
    // A copy would release the same buffer twice.
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;

    std::int32_t status() const { return status_; }
    // Both views point into the buffer and must not outlive this object.
    std::span<const std::uint8_t> bytes() const { return {out_.ptr, out_.len}; }
    std::string_view text() const { return {reinterpret_cast<const char*>(out_.ptr), out_.len}; }

private:
    varic_bytes out_{};
    std::int32_t status_;
};

}  // namespace varic::fuzz

#endif
