#include "engine/Runtime.h"

namespace engine {

void openMathLib(vm::State&) {}

}  // namespace engine
