// Arbitrary bytes for the literal reader: it must read them or refuse them with a line, never
// crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vm/Literal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vm::State S;
    vm::ReadResult r = vm::readAssignments(S, text);
    if (r.ok) {
        for (const vm::Assignment& a : r.statements) {
            if (a.target.empty() || !a.target.front().isString() || a.line < 1) __builtin_trap();
            bool needsSource = a.kind != vm::Assignment::Kind::Value;
            if (needsSource == a.source.empty()) __builtin_trap();
        }
    } else if (!r.statements.empty() || r.error.rfind("line ", 0) != 0) {
        __builtin_trap();
    }
    std::string error;
    std::optional<vm::Value> v = vm::readLiteral(S, text, &error);
    if (!v && error.rfind("line ", 0) != 0) __builtin_trap();
    return 0;
}
