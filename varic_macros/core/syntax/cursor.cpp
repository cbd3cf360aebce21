/*
 * Builds the parser's error at the cursor, testing for the end before reading a token.
 */
#include "cursor.h"

namespace varic {

CompileError Cursor::error(const std::string& message) const {
    if (at_end()) return CompileError(end_, "unexpected end of input, " + message);
    return CompileError(locate(tokens_[pos_]), message);
}

}  // namespace varic
