// The first-occurrence slot of a once-only attribute item.
#ifndef VARIC_HELPERS_ONCE_H
#define VARIC_HELPERS_ONCE_H

#include <optional>
#include <string_view>

#include "../syntax/result.h"
#include "errors.h"
#include "keyword.h"

namespace varic {

class Once {
public:
    // `name` is what the duplicate error calls the item.
    explicit Once(std::string_view name) : name_(name) {}

    // Fills the slot, or fails with the duplicate error when it is full.
    Status take(const Keyword& keyword) {
        if (first_) return occurrence_error(*first_, keyword, name_);
        first_ = keyword;
        return ok_status();
    }

    const std::optional<Keyword>& first() const { return first_; }

private:
    std::string_view name_;
    std::optional<Keyword> first_;
};

}  // namespace varic

#endif
