#include "vm/Evaluator.h"

namespace vm {

Function* compileChunk(State&, std::string_view, std::string* error) {
    if (error) *error = "the evaluator is not built yet";
    return nullptr;
}

}  // namespace vm
