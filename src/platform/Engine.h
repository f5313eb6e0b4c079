// The engine stand-in bound to one script state: clock, scene tree, animations and the record.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/nodes/SceneTree.h"
#include "platform/services/Images.h"
#include "platform/services/Platform.h"
#include "platform/tasks/Tasks.h"
#include "vm/State.h"

namespace platform {

// One thing the engine would have shown or played, at a time on the simulated clock.
struct Record {
    int64_t time;
    std::string kind;
    std::string text;
};

struct EngineOptions {
    uint64_t seed = 0;
    bool beta = false;
    bool echoLog = false;      // also print log lines to stderr
    PlatformFlags platform{};  // set as globals before any module loads
    ScreenOptions screen{};
};

class Engine {
  public:
    explicit Engine(vm::State& S, const EngineOptions& opts = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    vm::State& state;
    int64_t now = 0;  // ms since start
    Animator animator;
    Scheduler scheduler{*this};
    std::vector<Record> records;
    EngineOptions options;
    Table* nativeClassNames = nullptr;  // set of the engine's class names
    Table* gameNodeClass = nullptr;     // the engine's `GameNode`, read by every node's tick
    // Class ticks the engine runs as its own code (`tickNatively`), with that code.
    std::vector<std::pair<Value, NativeTick>> nativeTicks;
    std::vector<Table*> ringingPhones;  // phones counting down their ring
    int activeStories = 0;              // levels whose story runs: with none, no frame asks a level
    // The sprites that animate or wait to show an icon, and the particle effects, kept between
    // frames; and the frame's own lists, reused so a frame allocates nothing.
    ActiveNodes animating{kAnimating}, emitting{kEmitting};
    std::vector<Node*> frameSprites;
    std::vector<Table*> frameIcons, frameEffects;
    ImageSizes images;
    // Where the pointer was last seen (screen), and a report the next cursor poll gives instead
    // (a touch device's far-off position on the last frame of a touch).
    double cursorX = 0, cursorY = 0;
    int64_t lastInput = 0;  // when the player last pressed, for the level's inactivity
    bool cursorOnce = false;
    // The shown partner a click reached its controller through, while that click is handled.
    vm::Table* clickedThrough = nullptr;
    double cursorOnceX = 0, cursorOnceY = 0;
    Table* scene = nullptr;  // the scene on screen (newScene), under the root
    std::string textFolder;  // the language folder the registry `texts` was last filled from
    // The level's cutscene file ("script/animations/room1_1_animations"), "" without one: a
    // cutscene row that fails names it.
    std::string cutsceneFile;

    void record(std::string kind, std::string text);
    void log(const std::string& text);

    // The root of the scene tree; every built node hangs below it unless given another parent.
    Table* root() const { return root_; }

    // Builds an object from a descriptor: the class its `class` field names, its native part,
    // its initialiser (which copies the descriptor), then attaches it under `parent`.
    Table* create(Table* desc, Table* parent);
    // Takes a node and its subtree out of the scene tree, ends their animations and marks them
    // `__deleted`; the companions of those nodes (Node::companions) go with them.
    void removeNode(Table* node);

    // Hands a node to the end of the tick, when `removeObsolete` removes it.
    void markObsolete(Table* node);
    // Removes the nodes marked obsolete that still are; the harness calls it at the end of every
    // tick, after the level and the scene.
    void removeObsolete();

    // A node by name: the level's `resolveSprite` while a level runs, else the scene tree.
    Value resolveSprite(Value name);

    // Advances the clock by `ms` and runs what is due.
    void tick(double ms);

  private:
    Table* root_ = nullptr;
    std::vector<Table*> obsolete_;
};

// The engine that owns a script state.
Engine& engineOf(vm::State& S);

// Registers the engine classes in `classes` and the engine functions in `WM`.
void registerEngineClasses(Engine& e);
// Registers one engine class (over `base`, null for a root class) and sets it up.
Table* registerEngineClass(Engine& e, const char* name, const char* base);
// The task classes, animation roots and the task system; makes the global `taskSystem`.
void registerTaskClasses(Engine& e);

// Counts down the ring of ringing phones; a ring that runs out is missed.
void tickPhones(Engine& e, double ms);

}  // namespace platform
