#include "vm/Literal.h"

namespace vm {

ReadResult readAssignments(State&, std::string_view, const ReadLimits&) {
    return {false, {}, "line 1: the literal reader is not built yet", 1};
}

std::optional<Value> readLiteral(State&, std::string_view, std::string* error, const ReadLimits&) {
    if (error) *error = "the literal reader is not built yet";
    return std::nullopt;
}

}  // namespace vm
