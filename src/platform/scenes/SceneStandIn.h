// The current scene as the game layer sees it while a level runs: the global `scene`, whose
// engine command handler records the commands it gets.
#pragma once

#include "vm/State.h"

namespace platform {

class Engine;

// Makes the global `scene` (class "GameScene") when there is none and answers it. Its
// `native_handleCommand(command, from)` records "scene" "command <command> from <from>".
vm::Table* ensureScene(Engine& e);

}  // namespace platform
