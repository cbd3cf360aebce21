// A value or the compile error that prevented it.
#ifndef VARIC_SYNTAX_RESULT_H
#define VARIC_SYNTAX_RESULT_H

#include <cassert>
#include <utility>
#include <variant>

#include "compile_error.h"

namespace varic {

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(CompileError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(state_));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    CompileError& error() & {
        assert(!ok());
        return std::get<1>(state_);
    }
    CompileError&& error() && {
        assert(!ok());
        return std::get<1>(std::move(state_));
    }

private:
    std::variant<T, CompileError> state_;
};

// Success without a value.
struct Unit {};
using Status = Result<Unit>;
inline Status ok_status() { return Unit{}; }

}  // namespace varic

// Evaluates `expr` (a Result); on failure returns its error from the
// enclosing function, otherwise yields the value.
#define VARIC_TRY(expr)                                                           \
    ({                                                                            \
        auto varic_try_result_ = (expr);                                          \
        if (!varic_try_result_.ok()) return std::move(varic_try_result_).error(); \
        std::move(varic_try_result_).value();                                     \
    })

#endif
