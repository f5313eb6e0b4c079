#include "engine/Runtime.h"

namespace engine {

void openSaveFile(vm::State&) {}

}  // namespace engine
