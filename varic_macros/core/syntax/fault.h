// Faults of varic itself, as opposed to errors in the user's code (those are
// CompileError values, see result.h): a malformed token buffer from the
// bridge, a template of the engine that does not lex or leaves a
// placeholder unbound. There is nothing the user can change about them, so
// they are thrown; varic_expand answers one with VARIC_FAILED and its
// message (abi.h), and no exception crosses the C ABI.
#ifndef VARIC_SYNTAX_FAULT_H
#define VARIC_SYNTAX_FAULT_H

#include <stdexcept>

namespace varic {

class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace varic

#endif
