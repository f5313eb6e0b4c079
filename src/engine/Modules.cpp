#include "engine/Runtime.h"

namespace engine {

void openModules(vm::State&) {}

}  // namespace engine
