#include "engine/Runtime.h"

namespace engine {

void openStringLib(vm::State&) {}

}  // namespace engine
