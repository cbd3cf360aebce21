// The engine's one error channel: a value, or the compile error that
// prevented it.
//
// Every step that can fail on the user's input returns a Result (a Status
// when it has no value of its own), and its caller passes a failure on with
// VARIC_TRY or VARIC_TRY_ASSIGN, below. The error is always a CompileError:
// a user error, reported at the user's tokens.
//
// Faults of varic itself (a malformed buffer from the bridge, a template of
// the engine that does not lex) are not user errors and never travel here:
// they throw Fault (fault.h) and end as VARIC_FAILED at the C ABI.
#ifndef VARIC_SYNTAX_RESULT_H
#define VARIC_SYNTAX_RESULT_H

#include <cassert>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "compile_error.h"

namespace varic {

// A tagged union rather than std::variant: every translation unit of the
// engine instantiates it, and this form costs the compiler little.
template <typename T>
class [[nodiscard]] Result {
    // The assignments destroy the old state before moving the new one in.
    static_assert(std::is_nothrow_move_constructible_v<T>, "a Result's value moves without throwing");

public:
    // By reference rather than by value: a value returned as a Result is
    // moved once, not twice, and records such as a variant's properties are
    // large.
    Result(const T& value) : ok_(true) { ::new (static_cast<void*>(&value_)) T(value); }
    Result(T&& value) : ok_(true) { ::new (static_cast<void*>(&value_)) T(std::move(value)); }
    Result(CompileError error) : ok_(false) { ::new (static_cast<void*>(&error_)) CompileError(std::move(error)); }

    Result(const Result& other) : ok_(other.ok_) { construct_from(other); }
    Result(Result&& other) noexcept : ok_(other.ok_) { construct_from(std::move(other)); }
    Result& operator=(const Result& other) {
        if (this != &other) *this = Result(other);
        return *this;
    }
    Result& operator=(Result&& other) noexcept {
        if (this != &other) {
            destroy();
            ok_ = other.ok_;
            construct_from(std::move(other));
        }
        return *this;
    }
    ~Result() { destroy(); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }

    T& value() & {
        assert(ok_ && "value() of a failed Result");
        return value_;
    }
    const T& value() const& {
        assert(ok_ && "value() of a failed Result");
        return value_;
    }
    T&& value() && {
        assert(ok_ && "value() of a failed Result");
        return std::move(value_);
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    CompileError& error() & {
        assert(!ok_ && "error() of a successful Result");
        return error_;
    }
    const CompileError& error() const& {
        assert(!ok_ && "error() of a successful Result");
        return error_;
    }
    CompileError&& error() && {
        assert(!ok_ && "error() of a successful Result");
        return std::move(error_);
    }

private:
    // Builds the member `ok_` names from `other`'s.
    template <typename Other>
    void construct_from(Other&& other) {
        if (ok_)
            ::new (static_cast<void*>(&value_)) T(std::forward<Other>(other).value_);
        else
            ::new (static_cast<void*>(&error_)) CompileError(std::forward<Other>(other).error_);
    }
    void destroy() {
        if (ok_)
            value_.~T();
        else
            error_.~CompileError();
    }

    union {
        T value_;
        CompileError error_;
    };
    bool ok_;
};

// Success without a value.
struct Unit {};
using Status = Result<Unit>;
inline Status ok_status() { return Unit{}; }

// The value, or nothing when the step failed: for the few places that
// ignore an error on purpose, so that they say so.
template <typename T>
std::optional<T> errors_ignored(Result<T> result) {
    if (!result) return std::nullopt;
    return std::move(result).value();
}

}  // namespace varic

// Early returns in plain C++. Each evaluates `expr` (a Result) once and, when
// it failed, returns its error from the enclosing function, which returns a
// Result or Status itself.
//
//     VARIC_TRY(expect_punct(input, '='));                   // value unused
//     VARIC_TRY_ASSIGN(const TokenTree name, parse_ident(input));
//     VARIC_TRY_ASSIGN(item.vis, parse_visibility(input));   // assigns
//
// VARIC_TRY_ASSIGN declares or assigns `lhs` in the enclosing scope, so it
// is a statement of its own: never the unbraced body of an `if` or a loop,
// and never inside an initialiser or an argument list (build the value
// first). At most one per line.
#define VARIC_TRY(expr)                                                           \
    do {                                                                          \
        auto varic_try_result_ = (expr);                                          \
        if (!varic_try_result_.ok()) return std::move(varic_try_result_).error(); \
    } while (false)

#define VARIC_TRY_ASSIGN(lhs, expr) VARIC_TRY_ASSIGN_AT_(VARIC_TRY_NAME_(varic_try_, __LINE__), lhs, expr)

#define VARIC_TRY_NAME_(prefix, line) VARIC_TRY_NAME_JOIN_(prefix, line)
#define VARIC_TRY_NAME_JOIN_(prefix, line) prefix##line
#define VARIC_TRY_ASSIGN_AT_(result, lhs, expr)         \
    auto result = (expr);                               \
    if (!result.ok()) return std::move(result).error(); \
    lhs = std::move(result).value()

#endif
