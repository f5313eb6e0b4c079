/*
 * Supplies a minimal global `scene` for game code to send commands to: a plain table with the
 * class "GameScene" as its metatable.
 */
#include "platform/scenes/SceneStandIn.h"

#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"

namespace platform {

vm::Table* ensureScene(Engine& e) {
    vm::State& S = e.state;
    // Whatever table is there already is kept, whatever its class.
    if (vm::Table* existing = S.global("scene").table()) return existing;
    vm::Table* cls = engine::getClass(S, "GameScene");
    // Registered at the first need; a later call finds the class and reuses it.
    if (!cls) {
        cls = registerEngineClass(e, "GameScene", "ScriptObject");
        // The engine's end of the message-click chain: what nobody in the game layer handled.
        engine::defineMethod(cls, "native_handleCommand", [](vm::State& S, vm::Args a) {
            engineOf(S).record("scene", "command " + S.toString(vm::arg(a, 1)) + " from " +
                                            recordName(vm::arg(a, 2)));
            return vm::Values();
        });
    }
    vm::Table* scene = S.newTable();
    scene->setMeta(cls);
    S.setGlobal("scene", vm::Value(scene));
    return scene;
}

}  // namespace platform
