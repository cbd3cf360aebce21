// Counting angle brackets. `<` and `>` delimit generic arguments, but they
// are also operators, and `>` is the second half of the arrows `->` and
// `=>`, so a token stream does not group them as it groups parentheses. The
// grammars that need to know what lies inside them (a path, a type up to its
// comma, a where-clause, a discriminant expression, FromRepr's reading of a
// `repr` path) count them with this scanner, each with the rules that suit
// its position in the language.
#ifndef VARIC_SYNTAX_ANGLE_BRACKETS_H
#define VARIC_SYNTAX_ANGLE_BRACKETS_H

#include <cstddef>

#include "token.h"

namespace varic {

struct AngleRules {
    // The arrows whose `>` closes no bracket: none, `->`, or `->` and `=>`.
    enum class Arrows { None, Thin, ThinAndFat };
    // Where a `<` opens a bracket: everywhere (types and paths), or in an
    // expression only where an operand begins (elsewhere it compares).
    enum class Opens { Always, WhereAnOperandBegins };
    // A `>` while no bracket is open: it ends the scan (it closes a bracket
    // opened before the scanned tokens), it is passed over, or it takes the
    // count below zero.
    enum class Unopened { Ends, IsPassedOver, CountsBelowZero };

    Arrows arrows;
    Opens opens;
    Unopened unopened;
};

// Walks a token sequence from its start, one token at a time, keeping the
// count of the brackets open before the next token.
class AngleScanner {
public:
    AngleScanner(Tokens tokens, AngleRules rules) : tokens_(tokens), rules_(rules) {}

    bool at_end() const { return pos_ >= tokens_.size(); }
    std::size_t position() const { return pos_; }
    const TokenTree& peek() const { return tokens_[pos_]; }
    // Whether the count is zero before the next token: it stands outside
    // every bracket.
    bool outside() const { return depth_ == 0; }

    // Steps over the next token, counting the bracket it opens or closes.
    // Returns false, without stepping, at a `>` that the rules let end the
    // scan.
    bool step();

private:
    bool opens() const;
    bool closes() const;

    Tokens tokens_;
    AngleRules rules_;
    std::size_t pos_ = 0;
    long depth_ = 0;
    bool after_closing_ = false;  // the token before closed a bracket
};

}  // namespace varic

#endif
