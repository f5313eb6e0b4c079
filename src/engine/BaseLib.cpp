#include "engine/Runtime.h"

namespace engine {

void openBaseLib(vm::State&) {}

}  // namespace engine
