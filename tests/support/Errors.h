// The message of the script error a call raises, or "<no error>".
#pragma once

#include <string>

#include "vm/Value.h"

namespace testsupport {

template <class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const vm::ScriptError& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace testsupport
