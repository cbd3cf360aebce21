// The error channel: Result's own lifetime handling (run under the
// sanitizers, a wrong destructor or a lost move shows as a leak or a double
// free) and the early-return statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/result.h"

namespace varic {
namespace {

using Strings = std::vector<std::string>;

CompileError error_at(std::uint32_t span, std::string text) { return CompileError(Span{span}, std::move(text)); }

std::string first_message(const CompileError& error) { return error.messages().at(0).text; }

TEST(Result, KeepsAValueOrAnErrorThroughCopiesMovesAndAssignments) {
    const Result<Strings> value(Strings{"a long string that does not fit in place", "b"});
    const Result<Strings> error(error_at(3, "failed"));

    Result<Strings> copy = value;
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(*copy, value.value());
    Result<Strings> moved = std::move(copy);
    EXPECT_EQ(moved->size(), 2u);

    // Every change of state, by copy and by move.
    moved = error;
    ASSERT_FALSE(moved);
    EXPECT_EQ(first_message(moved.error()), "failed");
    moved = value;
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->front(), "a long string that does not fit in place");
    moved = Result<Strings>(error_at(4, "again"));
    EXPECT_EQ(moved.error().messages().at(0).start.id, 4u);
    moved = Result<Strings>(Strings{"c"});
    EXPECT_EQ(std::move(moved).value(), Strings{"c"});

    Result<Strings> self = value;
    const Result<Strings>& same = self;
    self = same;
    EXPECT_EQ(*self, *value);
}

#ifndef NDEBUG
TEST(ResultDeathTest, MisuseAssertsInDebugBuilds) {
    const Result<int> value(1);
    const Result<int> error(error_at(2, "failed"));
    EXPECT_DEATH((void)error.value(), "value\\(\\) of a failed Result");
    EXPECT_DEATH((void)value.error(), "error\\(\\) of a successful Result");
}
#endif

// A step that records that it ran and fails when told to.
struct Steps {
    std::vector<std::string> ran;

    Result<int> number(std::string name, int value, bool fail) {
        ran.push_back(name);
        if (fail) return error_at(0, name + " failed");
        return value;
    }
    Status check(std::string name, bool fail) {
        ran.push_back(name);
        if (fail) return error_at(0, name + " failed");
        return ok_status();
    }
};

// The sum of three steps, the second of which may be a check alone.
Result<int> sum(Steps& steps, bool fail_first, bool fail_check, bool fail_last) {
    VARIC_TRY_ASSIGN(const int first, steps.number("first", 1, fail_first));
    VARIC_TRY(steps.check("check", fail_check));
    int last = 0;
    VARIC_TRY_ASSIGN(last, steps.number("last", 2, fail_last));
    return first + last;
}

TEST(Result, EarlyReturnsStopAtTheFirstFailureAndEvaluateEachStepOnce) {
    struct Case {
        bool fail_first, fail_check, fail_last;
        std::string outcome;
        Strings ran;
    };
    const Case cases[] = {
        {false, false, false, "3", {"first", "check", "last"}},
        {true, true, true, "first failed", {"first"}},
        {false, true, true, "check failed", {"first", "check"}},
        {false, false, true, "last failed", {"first", "check", "last"}},
    };
    for (const Case& c : cases) {
        Steps steps;
        const Result<int> result = sum(steps, c.fail_first, c.fail_check, c.fail_last);
        EXPECT_EQ(result ? std::to_string(*result) : first_message(result.error()), c.outcome) << c.outcome;
        EXPECT_EQ(steps.ran, c.ran) << c.outcome;
    }
}

}  // namespace
}  // namespace varic
