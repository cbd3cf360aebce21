// The answer of a derive whose generator this version does not have yet.
#ifndef VARIC_MACROS_NOT_BUILT_YET_H
#define VARIC_MACROS_NOT_BUILT_YET_H

#include <string>
#include <string_view>

#include "../syntax/compile_error.h"

namespace varic {

inline CompileError not_built_yet(std::string_view derive) {
    return CompileError(Span::call_site(),
                        "`" + std::string(derive) + "` is not available in this version of varic yet");
}

}  // namespace varic

#endif
