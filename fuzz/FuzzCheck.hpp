#pragma once

// What a fuzz target does when a property of the code under test does not hold: say which, then stop the
// process the way a sanitizer would, so libFuzzer keeps the input and the corpus replay test fails.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz property broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
