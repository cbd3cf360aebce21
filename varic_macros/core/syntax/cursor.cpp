/*
 * Stepping over `::` and building located errors, where running out of tokens changes both the
 * place and the text.
 */
#include "cursor.h"

namespace varic {

bool Cursor::skip_path_separator() {
    if (!peek_joint(':', ':')) return false;
    pos_ += 2;
    return true;
}

CompileError Cursor::error(const std::string& message) const {
    if (at_end()) return CompileError(end_, "unexpected end of input, " + message);
    return CompileError(locate(tokens_[pos_]), message);
}

}  // namespace varic
