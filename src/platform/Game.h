// The harness: a script state with the engine stand-in, driven by ticks and read by its record.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/level/Level.h"
#include "vm/Build.h"

namespace platform {

// What a level load runs, in this order: the game layer (unless the test is of the engine
// alone), the level script (it runs the room files and leaves `levelDesc`), the tuning module
// when asked, then the cutscene data module, which fills `animationsDesc`.
struct LevelSetup {
    std::string script;
    // "" for the level's own file, "script/animations/<level>_animations", where it has one
    std::string cutscenes;
    bool tuning = false;    // run "script/Tuning" after the level script
    bool gameLayer = true;  // false: the engine's own behaviour, without the game layer
    // Play the level as the shift of the episode list that plays it, as the map would: the
    // player stands at that shift. A level no shift plays is played outside the episodes
    // (episode and shift 0): it keeps its own one-star score and has no level challenge.
    bool asItsShift = false;
    // The shift the progression plays the level in (from 1; 0: none given): the player stands
    // at it, whatever shift of the episode list plays the level's file.
    int episode = 0;
    int shift = 0;
};

class Game {
  public:
    explicit Game(const EngineOptions& opts = {});

    vm::State& state() { return *state_; }
    Engine& engine() { return *engine_; }

    // Builds an object from a descriptor, under `parent` or the scene root.
    Table* build(Table* desc, Table* parent = nullptr) { return engine_->create(desc, parent); }
    // The first node of that name in the scene tree, or null.
    Table* find(std::string_view name) const { return findByName(engine_->root(), name); }

    // The screen turns to a new size in layout units (a window resized, a device turned): the
    // engine answers it from now on and lays the scene on screen out again.
    void resizeScreen(double unitWidth, double unitHeight);

    // Advances the simulated clock by `ms`, in ticks of at most `tickMs`.
    void advance(int64_t ms, int64_t tickMs = 16);
    int64_t now() const { return engine_->now; }

    // Runs the game layer as the game does at a level load: every game-layer code module
    // (engine::gameLayerModules, so a descriptor may name any class of the game layer), then the
    // data modules script/Floaters and script/Hints.
    void loadGameLayer();
    // Loads and builds a level, runs its hooks up to the shift start and answers the level. A
    // level already loaded is left first (leaveLevel), so each level plays in a state of its own.
    Table* loadLevel(const LevelSetup& setup);
    Table* loadLevel(std::string script, std::string cutscenes = "");
    // The level of the last load, or null.
    Table* level() const { return level_; }
    // The level leaves with the script state it played in: the state is renewed and the engine
    // starts afresh in it, as at the game's start, so nothing of the level outlives it (its
    // tables, functions and texts are freed). What the engine keeps carries over: the player
    // profile (its data), the data and saved-data folders, the clock, the random stream, the
    // record, the screen, the pointer's last position and the chosen language's registry `texts`
    // (platform::keepTexts, with the folder it came from). Nothing happens without a level. A
    // caller that prepares the state for the next load (globals, folders) leaves first.
    void leaveLevel();
    // The cutscene `id` through the task system's createAnimation: its root, or null.
    Table* runCutscene(std::string_view id, Table* params = nullptr);
    // The level's trigger chain; without a meta every handler gets an empty one.
    Value fireTrigger(std::string_view name, Table* meta = nullptr);

    // Pointer input at a screen point, or at the centre of a named node (an error when no node
    // has that name). See Pointer for the order of the handlers.
    void press(double x, double y) { pointer_->press(x, y); }
    void move(double x, double y) { pointer_->move(x, y); }
    void release(double x, double y) { pointer_->release(x, y); }
    void click(double x, double y) { pointer_->click(x, y); }
    void pressOn(std::string_view name);
    void releaseOn(std::string_view name);
    void clickOn(std::string_view name);
    // A click on the product at `index` (from 1) of the tray the named character carries, where
    // the tray shows it (an error when it carries no such product).
    void clickOnTrayProduct(std::string_view carrier, size_t index);
    // The next cursor poll (`WM.getMouseCursorPos`) answers this position, once.
    void reportCursorOnce(double x, double y) {
        engine_->cursorOnce = true;
        engine_->cursorOnceX = x;
        engine_->cursorOnceY = y;
    }
    // The node that a click at the point would reach, or null.
    Table* hitAt(double x, double y) { return hitTest(*engine_, x, y); }

    const std::vector<Record>& records() const { return engine_->records; }
    // Forgets the records so far (a played shift drops those it has shown).
    void dropRecords() { engine_->records.clear(); }
    // The texts of every record of one kind, in order.
    std::vector<std::string> recordsOf(std::string_view kind) const;
    // Every record of the given kinds, in order, as "<kind>: <text>".
    std::vector<std::string> recordLines(const std::set<std::string, std::less<>>& kinds) const;

  private:
    std::unique_ptr<vm::State> state_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Pointer> pointer_ = std::make_unique<Pointer>(*engine_);
    Table* level_ = nullptr;

    std::pair<double, double> pointOn(std::string_view name);
};

}  // namespace platform
