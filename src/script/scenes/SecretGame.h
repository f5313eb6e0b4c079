// The runner minigame, scene class `SecretGame`, built over several files: the scene with its
// record, screen, restart, sounds and distance scheduler and the map icon (SecretGame.cpp), its
// tuning and level chunks (SecretGameData.cpp), the sprite pool and scenery
// (SecretGamePools.cpp), Grumbo and Lunet (SecretGameActors.cpp), the floor
// (SecretGameFloor.cpp), the run loop (SecretGameRun.cpp) and the game over with its high-score
// file (SecretGameOver.cpp). What those files share.
#pragma once

#include <string>
#include <string_view>

#include "script/Support.h"
#include "vm/Build.h"
#include "vm/State.h"

namespace script::scenes::runner {

inline constexpr const char* kClass = "SecretGame";
// The module that holds the runner's tuning and chunks, and the ground row of a chunk.
inline constexpr const char* kDataModule = "script/scenes/SecretGameData";
inline constexpr int kChunkRows = 11;

// The scene a method was called on.
inline vm::Table* sceneArg(vm::State& S, vm::Args a, std::string_view op) {
    return selfArg(S, a, op, "the runner scene");
}

// The tuning record `Tweakables` (kept on the class) and one of its constants.
vm::Table* tweakables(vm::State& S);
double tweak(vm::State& S, const vm::Key& key);

// A point field {x, y} of a record; a missing one reads as 0.
inline double px(const vm::Table* t, const vm::Key& key) {
    vm::Table* p = t->get(key).table();
    return p ? p->getNumber("x"_key) : 0;
}
inline double py(const vm::Table* t, const vm::Key& key) {
    vm::Table* p = t->get(key).table();
    return p ? p->getNumber("y"_key) : 0;
}

// A node field of the record, or null when it is missing or gone.
inline vm::Table* nodeField(const vm::Table* t, const vm::Key& key) {
    return alive(t->get(key));
}

// A node built from the descriptor under `parent`.
inline vm::Table* newChild(vm::Table* parent, vm::Table* desc) {
    return parent->call("newChild"_key, vm::Value(desc)).first().table();
}
// A component of the scene: drawn in the order added, behind the scene's children.
inline vm::Table* newComponent(vm::Table* scene, vm::Table* desc) {
    return scene->call("addComponent"_key, vm::Value(desc)).first().table();
}

// Draws: a whole number from lo to hi, both included (`Random` of `math`), and a real number
// in [0, 1) (`__old_random` of `math`), both from the state's generator.
double randomWhole(vm::State& S, double lo, double hi);
double randomUnit(vm::State& S);
// A line on the debug output.
void debugPrint(vm::State& S, const std::string& line);

// Reads the data module, checks it and puts `Tweakables` and `levelChunks` on the class; bad
// data raises an error naming the module and the place.
void loadData(vm::State& S, vm::Table* cls);
// The pieces of the class, defined by their files.
void defineScene(vm::State& S, vm::Table* cls);
void definePools(vm::State& S, vm::Table* cls);
void defineActors(vm::State& S, vm::Table* cls);
void defineFloor(vm::State& S, vm::Table* cls);
void defineRunLoop(vm::State& S, vm::Table* cls);
void defineGameOver(vm::State& S, vm::Table* cls);

// What `doOnce` asks of the actors' file, in its order: the nodes of Grumbo, its shadow and
// splashes and Lunet, then (after the foreground layer) their functions and state.
void buildActorNodes(vm::State& S, vm::Table* scene);
void setUpActors(vm::State& S, vm::Table* scene);

}  // namespace script::scenes::runner
