/*
 * Passes a line to the global `print` as it is at that moment, or to stderr when that is no
 * function.
 */
#include "engine/Print.h"

#include <cstdio>

namespace engine {

void printLine(vm::State& S, std::string_view text) {
    vm::Value print = S.global("print");
    if (print.isFunction()) {
        S.call(print, {S.str(text)});
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

}  // namespace engine
