// Token trees as text, for the debug print and for tests.
#ifndef VARIC_SYNTAX_PRINTER_H
#define VARIC_SYNTAX_PRINTER_H

#include <string>

#include "token.h"

namespace varic {

// Tokens separated by single blanks, except after a joint punctuation
// character, with groups in their delimiters.
std::string to_string(Tokens tokens);

}  // namespace varic

#endif
