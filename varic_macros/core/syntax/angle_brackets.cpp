#include "angle_brackets.h"

namespace varic {

// In an expression a `<` opens brackets after `::` (a turbofish) or where an
// operand begins (a qualified path, `<T as Tr<A, B>>::C`): at the start,
// after `as`, or after an operator other than the first `<` of `<<`. `?` and
// a `>` that closed brackets end an operand.
bool AngleScanner::opens() const {
    if (!peek().is_punct('<')) return false;
    if (rules_.opens == AngleRules::Opens::Always || depth_ > 0 || pos_ == 0) return true;
    const TokenTree& before = tokens_[pos_ - 1];
    if (before.is_ident("as")) return true;
    if (!before.is_punct()) return false;
    if (before.is_punct(':'))
        return pos_ >= 2 && tokens_[pos_ - 2].is_punct(':') && tokens_[pos_ - 2].spacing() == Spacing::Joint;
    if (before.is_punct('<')) return before.spacing() == Spacing::Alone;
    if (before.is_punct('>')) return !after_closing_;
    return !before.is_punct('?');
}

bool AngleScanner::closes() const {
    if (!peek().is_punct('>')) return false;
    if (pos_ == 0 || rules_.arrows == AngleRules::Arrows::None) return true;
    const TokenTree& before = tokens_[pos_ - 1];
    if (before.spacing() != Spacing::Joint) return true;
    if (before.is_punct('-')) return false;
    return !(rules_.arrows == AngleRules::Arrows::ThinAndFat && before.is_punct('='));
}

bool AngleScanner::step() {
    if (opens()) {
        ++depth_;
        after_closing_ = false;
    } else if (!closes()) {
        after_closing_ = false;
    } else if (depth_ > 0) {
        --depth_;
        after_closing_ = true;
    } else {
        switch (rules_.unopened) {
        case AngleRules::Unopened::Ends:
            return false;
        case AngleRules::Unopened::IsPassedOver:
            break;
        case AngleRules::Unopened::CountsBelowZero:
            --depth_;
            break;
        }
        after_closing_ = false;
    }
    ++pos_;
    return true;
}

}  // namespace varic
