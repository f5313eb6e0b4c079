/*
 * Runs a game on a script state and an engine and advances both by simulated time. Each tick goes
 * through the engine, then the loaded level, then the scene, and input by node name is turned into
 * a screen point for the pointer. A level load first tears down the state of the level before,
 * then runs the script modules in a fixed order and builds the level from the global `levelDesc`
 * they leave. The pointer refers to the engine and the engine to the state, so they are made in
 * the order state, engine, pointer and dropped in reverse.
 */
#include "platform/Game.h"

#include <algorithm>

#include "engine/Modules.h"
#include "platform/level/Description.h"
#include "platform/level/ProductSources.h"
#include "platform/level/Progression.h"
#include "platform/profile/Player.h"
#include "platform/scenes/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Texts.h"

namespace platform {

Game::Game(const EngineOptions& opts)
    : state_(std::make_unique<vm::State>(opts.seed)),
      engine_(std::make_unique<Engine>(*state_, opts)) {}

// The last tick is cut to what remains: 40 ms in ticks of 16 run as 16, 16 and 8. `tickMs` must be
// above zero, since a step of 0 would never use up `ms`. A zero or negative `ms` does nothing.
void Game::advance(int64_t ms, int64_t tickMs) {
    while (ms > 0) {
        int64_t dt = std::min(ms, tickMs);
        engine_->tick(static_cast<double>(dt));
        if (level_) tickLevel(*engine_, level_, static_cast<double>(dt));
        tickScene(*engine_, static_cast<double>(dt));
        engine_->removeObsolete();
        ms -= dt;
    }
}

void Game::resizeScreen(double unitWidth, double unitHeight) {
    // The size is kept in the engine's options, which leaveLevel copies into the next engine, so
    // it outlasts a change of level.
    engine_->options.screen.unitWidth = unitWidth;
    engine_->options.screen.unitHeight = unitHeight;
    registerScreenServices(*state_, engine_->options.screen);
    if (engine_->scene) layoutTree(*engine_, engine_->scene);
}

std::pair<double, double> Game::pointOn(std::string_view name) {
    double x = 0, y = 0;
    // An unknown name reaches centreOf as the null that find gives, and its false answer becomes
    // the error.
    if (!centreOf(find(name), x, y)) state_->error("No node named '" + std::string(name) + "'");
    return {x, y};
}

void Game::pressOn(std::string_view name) {
    auto [x, y] = pointOn(name);
    press(x, y);
}

void Game::releaseOn(std::string_view name) {
    auto [x, y] = pointOn(name);
    release(x, y);
}

void Game::clickOn(std::string_view name) {
    auto [x, y] = pointOn(name);
    click(x, y);
}

void Game::clickOnTrayProduct(std::string_view carrier, size_t index) {
    Table* who = find(carrier);
    // A tray that fails a test is passed over, not reported, so the error comes only after each
    // tray has been tried.
    for (Table* tray : levelTrays(level_)) {
        Table* products = tray->get("products"_key).table();
        double x = 0, y = 0;
        // `index` counts from 1 and trayProductPoint from 0, so product 3 of 3 is asked for as 2.
        // The test for 0 must come before the subtraction, because an unsigned 0 - 1 wraps to a
        // huge number.
        if (nodeOf(tray)->parent != who || !products || index < 1 || index > products->length() ||
            !trayProductPoint(tray, static_cast<double>(index - 1), x, y))
            continue;
        click(x, y);
        return;
    }
    state_->error("'" + std::string(carrier) + "' carries no product " + std::to_string(index));
}

std::vector<std::string> Game::recordLines(const std::set<std::string, std::less<>>& kinds) const {
    std::vector<std::string> out;
    for (const Record& r : engine_->records) {
        // A record of kind "progression" with the text "bar hidden" reads "progression: bar
        // hidden".
        if (kinds.count(r.kind)) out.push_back(r.kind + ": " + r.text);
    }
    return out;
}

std::vector<std::string> Game::recordsOf(std::string_view kind) const {
    std::vector<std::string> out;
    for (const Record& r : engine_->records) {
        if (r.kind == kind) out.push_back(r.text);
    }
    return out;
}

namespace {

constexpr std::string_view kLevelFolder = "script/levels/";

// The descriptions of `animationsDesc`, in its order. The editor's comments on the groups of a
// tree are read by nobody and go.
Table* listOfDescriptions(vm::State& S) {
    Table* list = S.newTable();
    if (Table* all = S.global("animationsDesc"_key).table()) {
        all->forEach([&](Value, Value v) {
            if (!v.isTable()) return;
            // The list holds the same tables as `animationsDesc`, not copies, so the key
            // disappears from both.
            v.table()->rawset("treeComments"_key, Value());
            list->append(v);
        });
    }
    return list;
}

}  // namespace

void Game::loadGameLayer() {
    vm::State& S = *state_;
    for (const std::string& path : engine::gameLayerModules())
        engine::runModule(S, path);
    for (const char* data : {"script/Floaters", "script/Hints"})
        engine::runModule(S, data);
}

void Game::leaveLevel() {
    if (!level_) return;
    vm::State& S = *state_;
    // Everything that reads the old state is taken before it goes.
    KeptProfile profile = keepProfile(S);
    KeptTexts texts = keepTexts(S);
    vm::Random random = S.random();
    Engine& old = *engine_;
    EngineOptions options = old.options;
    int64_t now = old.now, lastInput = old.lastInput;
    double cursorX = old.cursorX, cursorY = old.cursorY;
    // The records are moved out, not copied, as the old engine is about to be destroyed.
    std::vector<Record> records = std::move(old.records);
    std::string textFolder = old.textFolder;
    // The level's table belongs to the state that renew clears, so the pointer to it must not
    // survive. From the engine's reset on, `old` refers to nothing and only the copies taken above
    // may be used.
    level_ = nullptr;
    pointer_.reset();
    engine_.reset();
    S.renew();
    engine_ = std::make_unique<Engine>(S, options);
    pointer_ = std::make_unique<Pointer>(*engine_);
    // Set after the engine is built, so that random numbers drawn while building it do not shift
    // the stream.
    S.random() = random;
    restoreProfile(S, profile);
    restoreTexts(S, texts);
    engine_->now = now;
    engine_->lastInput = lastInput;
    engine_->cursorX = cursorX;
    engine_->cursorY = cursorY;
    // Records the new engine made at its start come after those of the level before.
    records.insert(records.end(), engine_->records.begin(), engine_->records.end());
    engine_->records = std::move(records);
    engine_->textFolder = std::move(textFolder);
}

Table* Game::loadLevel(const LevelSetup& setup) {
    leaveLevel();
    vm::State& S = *state_;
    if (setup.gameLayer) loadGameLayer();
    // A level loads into a record its room files create, and its cutscenes into an empty
    // registry, so nothing of an earlier level carries over.
    S.setGlobal("levelDesc", Value());
    S.setGlobal("animationsDesc", Value());
    engine::runModule(S, setup.script);
    Table* desc = S.global("levelDesc"_key).table();
    if (!desc) S.error("The level script " + setup.script + " left no levelDesc table");
    // Checked as the level's own files left it, before the tuning reads it.
    checkLevelDescription(S, desc, setup.script + ".lua");
    if (setup.tuning) engine::runModule(S, "script/Tuning");
    // Read again because the tuning module may have put another table in `levelDesc` or cleared
    // it.
    desc = S.global("levelDesc"_key).table();
    if (!desc) S.error("The level script " + setup.script + " left no levelDesc table");
    // The level's cutscene file: the one the setup names, else the level's own
    // "script/animations/<level>_animations" where there is one.
    if (!setup.cutscenes.empty()) {
        engine::runModule(S, setup.cutscenes);
        engine_->cutsceneFile = setup.cutscenes;
    } else if (setup.script.starts_with(kLevelFolder)) {
        // "script/levels/a1" gives "script/animations/a1_animations". A script outside the level
        // folder gets no cutscene file unless the setup names one.
        std::string own =
            "script/animations/" + setup.script.substr(kLevelFolder.size()) + "_animations";
        Value run = engine::loadModule(S, S.str(own), Value(false));
        // Without such a file there is no function to run, and the level loads with an empty
        // cutscene list.
        if (run.isFunction()) {
            S.call(run, {});
            engine_->cutsceneFile = own;
        }
    }
    if (setup.episode > 0 || setup.asItsShift) {
        // A given episode wins over the look-up by script. With neither, the player's episode and
        // shift stay as the modules left them.
        auto [episode, shift] = setup.episode > 0 ? std::pair(setup.episode, setup.shift)
                                                  : shiftOfLevel(S, setup.script);
        if (Table* player = S.global("player"_key).table()) {
            player->set("episode", Value(episode));
            player->set("shift", Value(shift));
        }
    }
    // Must follow the cutscene module, which fills `animationsDesc`.
    S.setGlobal("animationsList", Value(listOfDescriptions(S)));

    // The level plays in a scene of its own: the one before leaves with its level and dialogs,
    // so names find the new level's objects.
    level_ = buildLevel(*engine_, desc);
    // `level_` is already set here, so level() answers the new level while its start hooks run.
    startLevel(*engine_, level_);
    return level_;
}

Table* Game::loadLevel(std::string script, std::string cutscenes) {
    // The other settings keep their defaults: the game layer is loaded, there is no tuning and the
    // player is not placed at a shift.
    LevelSetup setup;
    setup.script = std::move(script);
    setup.cutscenes = std::move(cutscenes);
    return loadLevel(setup);
}

Table* Game::runCutscene(std::string_view id, Table* params) {
    vm::State& S = *state_;
    Table* ts = S.global("taskSystem"_key).table();
    if (!ts || !ts->get("createAnimation").isFunction())
        S.error("runCutscene needs the task system's createAnimation");
    // A first result that is not a table comes back as null, not as an error.
    return ts->call("createAnimation", S.str(id), Value(params)).first().table();
}

Value Game::fireTrigger(std::string_view name, Table* meta) {
    vm::State& S = *state_;
    if (!level_) S.error("fireTrigger needs a loaded level");
    if (meta) return level_->call("fireTrigger", S.str(name), Value(meta)).first();
    // The argument is left out altogether here, not passed as nil.
    return level_->call("fireTrigger", S.str(name)).first();
}

}  // namespace platform
