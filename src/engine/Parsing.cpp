#include "engine/Runtime.h"

namespace engine {

void openParsing(vm::State&) {}

}  // namespace engine
