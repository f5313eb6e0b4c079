// Modules: code modules are C++ functions registered by path; data modules are the files
// data/<path>.lua, read with the literal reader. `dofile` and `WM.loadfile` load both.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vm/State.h"

namespace engine {

// Runs a module's body in a state: defines its classes, methods and globals.
using ModuleBody = std::function<vm::Values(vm::State&, vm::Args)>;

// What a code module is. The game layer's modules (under script/) define classes, methods and
// globals, and a level load runs every one of them; a configuration module is read by the
// engine itself when it needs it (the component list, the tuning after a level script).
enum class ModuleKind { GameLayer, Configuration };

// Registers a code module for every state of the process (normally through CodeModule below).
void registerCodeModule(std::string path, ModuleBody body, ModuleKind kind = ModuleKind::GameLayer);
bool hasCodeModule(std::string_view path);
// The game layer's code modules: every one under script/ that is neither configuration nor
// content (the level scripts, rooms and cutscenes of script/levels/, script/rooms/ and
// script/animations/), in path order.
std::vector<std::string> gameLayerModules();

// A static registrar: `static engine::CodeModule m("script/Main", body);` in the module's file.
struct CodeModule {
    CodeModule(std::string path, ModuleBody body, ModuleKind kind = ModuleKind::GameLayer) {
        registerCodeModule(std::move(path), std::move(body), kind);
    }
};

// The folders searched for data modules, first match wins; the shipped data folder is searched
// after them (alone by default), so a set of roots overlays the game's own data.
// Stored in the state as the list `WM.dataRoots`.
void setDataRoots(vm::State& S, const std::vector<std::string>& roots);

// Loads a module by path: a function that runs it, or nil when it is missing and `mandatory` is
// false. A missing module that must exist, or a path that is no module path, raises an error.
vm::Value loadModule(vm::State& S, vm::Value path, vm::Value mandatory);
// Loads and runs a module, giving its first result (the script's `dofile`).
vm::Value runModule(vm::State& S, std::string_view path);

// Applies parsed data statements to the globals; errors name `file` and the line.
void applyDataFile(vm::State& S, std::string_view text, const std::string& file);

}  // namespace engine
