#include "engine/Runtime.h"

namespace engine {

void openTableLib(vm::State&) {}

}  // namespace engine
