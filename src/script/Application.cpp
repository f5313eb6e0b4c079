// script/Application: the engine runs this module once at start-up and creates its components
// from the list it returns. The build flag is the global `isDevBuild`: only the boolean true
// makes a development build, so a stray value never brings in the debug components.
#include "script/Application.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Modules.h"
#include "vm/Build.h"

namespace script {

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::tableOf;
using vm::Value;
using vm::Values;

// Describes the engine's start-up configuration and works out how a screen shows the room.
// applicationModule first publishes the room measurements as a global table, then returns the
// component list for the current build flag. Separately, windowSettings finds the GameWindow entry
// in such a list and checks its numbers, and fitScreen turns them, a room width and a screen shape
// into the visible area. The window limits therefore have one source, the list entry.
constexpr double kLowMemoryBoundary = 996147200;  // 950 MiB
// The analytics upload endpoint is a setting of the build; this one goes nowhere.
constexpr const char* kDatagatherUrl = "https://analytics.example.invalid/api/v1/log";

// The dev_only field is what componentList filters on; entries that stay in a development build
// still carry it.
Table* devOnly(State& S, const char* name) {
    return tableOf(S, {{"name", name}, {"dev_only", true}});
}

}  // namespace

Table* componentList(State& S, bool devBuild) {
    auto plain = [&S](const char* name) { return tableOf(S, {{"name", name}}); };
    // The order of this array is the order of the returned list, so a new entry belongs at the
    // place where it should come in that sequence.
    Table* entries[] = {
        tableOf(S, {{"name", "Log"}, {"priority", "info"}, {"output", "all"}}),
        tableOf(S, {{"name", "ArchiveManager"},
                    {"archives", S.newTable()},
                    {"lowMemoryBoundary", kLowMemoryBoundary},
                    {"configuration", "script/CompiledArchives"},
                    {"highConfiguration", "script/CompiledArchives_high"},
                    {"lowConfiguration", "script/CompiledArchives_medium"}}),
        tableOf(S, {{"name", "Application"},
                    {"gameId", "Vellamore1"},
                    {"suppressAssert", true},
                    {"gameVersion", "1"}}),
        plain("CheckInstance"),
        tableOf(S, {{"name", "Script"}, {"files", S.newTable()}}),
        plain("DownloadManager"),
        devOnly(S, "DebugMenu"),
        plain("AnimTree"),
        plain("GameTree"),
        plain("Random"),
        plain("SettingsManager"),
        tableOf(S, {{"name", "GameWindow"},
                    {"width", 1024},
                    {"height", 768},
                    {"builtForWidth", 0},
                    {"builtForHeight", 1536},
                    {"unitWidth", 0},
                    {"unitHeight", 1536},
                    {"minAspectRatio", kMinAspectRatio},
                    {"maxAspectRatio", kMaxAspectRatio}}),
        tableOf(S, {{"name", "Renderer"}, {"restrictTextureSize", false}, {"vertices", 65535}}),
        plain("InputHandler"),
        plain("SoundManager"),
        plain("SceneManager"),
        tableOf(S, {{"name", "ResourceManager"},
                    {"lowMemoryBoundary", kLowMemoryBoundary},
                    {"gameResources", "script/Resources"},
                    {"editorResources", "script/EditorResources"},
                    {"compiledFile", "script/CompiledResources"},
                    {"localizedCompiledFile", "script/LocalizedCompiledResources"},
                    {"highCompiledFile", "script/CompiledResources_high"},
                    {"lowCompiledFile", "script/CompiledResources_medium"}}),
        plain("ParticleManager"),
        tableOf(S, {{"name", "TaskManager"}, {"frameByFrame", true}}),
        devOnly(S, "ComponentMover"),
        devOnly(S, "CheatManager"),
        plain("RunScripts"),
        tableOf(S, {{"name", "PlayerManager"}, {"version", "1.5"}, {"betaVersion", "1"}}),
        tableOf(
            S,
            {{"name", "DataGatherer"}, {"uploadInterval", 300}, {"datagatherUrl", kDatagatherUrl}}),
    };
    Table* list = S.newTable();
    for (Table* e : entries) {
        // Every entry has been built by now; a release build merely leaves the marked ones out,
        // and the rest close up without gaps.
        if (!devBuild && e->rawget("dev_only").truthy()) continue;
        list->append(Value(e));
    }
    return list;
}

Table* publishResolutionData(State& S) {
    Table* rd = S.global("resolutionData").table();
    // An existing table is filled again rather than replaced, so script code that already holds it
    // sees the new values, and fields not set here stay.
    if (!rd) {
        rd = S.newTable();
        S.setGlobal("resolutionData", Value(rd));
    }
    rd->rawset("unitWidth", Value(kRoomWidth));
    rd->rawset("unitHeight", Value(kRoomHeight));
    rd->rawset("panoramicResolution", Value(16.0 / 9));
    rd->rawset("extraResolution", Value(17.0 / 9));
    // The room width lost on each side of a 4:3 screen: 1536 * 4 / 3 = 2048, and (2427 - 2048) / 2
    // = 189.5.
    rd->rawset("lateralCutoff", Value((kRoomWidth - kRoomHeight * 4 / 3) / 2));
    rd->rawset("allowedCutoffTop", Value(104));
    rd->rawset("extraAllowedCutoffTop", Value(65));
    return rd;
}

Table* findComponent(Table* list, std::string_view name) {
    if (!list) return nullptr;
    // List positions start at 1. Entries that are not tables or have no text as their name are
    // skipped, and the first match wins if a name occurs twice.
    for (size_t i = 1; i <= list->length(); ++i) {
        Table* e = list->rawgeti(static_cast<int64_t>(i)).table();
        if (e && e->rawget("name").isString() && e->rawget("name").str() == name) return e;
    }
    return nullptr;
}

WindowSettings windowSettings(State& S, Table* list) {
    Table* e = findComponent(list, "GameWindow");
    if (!e) S.error("The component list has no GameWindow entry");
    auto read = [&](const char* key) {
        Value v = e->rawget(key);
        // The finite test also turns away NaN and infinity, which count as numbers but would spoil
        // the ratios in fitScreen.
        if (!v.isNumber() || !std::isfinite(v.number()))
            S.error(std::string("GameWindow setting '") + key + "' is not a number");
        return v.number();
    };
    WindowSettings w;
    w.width = read("width");
    w.height = read("height");
    w.builtForWidth = read("builtForWidth");
    w.builtForHeight = read("builtForHeight");
    w.unitWidth = read("unitWidth");
    w.unitHeight = read("unitHeight");
    w.minAspectRatio = read("minAspectRatio");
    w.maxAspectRatio = read("maxAspectRatio");
    return w;
}

// For the module's own window, a 4:3 screen gives a unit width of 1536 * 4 / 3 = 2048 and, with a
// room of 2427, a loss of 189.5 per side. A 16:9 screen gives about 2730.7 units, wider than the
// room, so nothing is lost.
ScreenFit fitScreen(State& S, const WindowSettings& w, double roomWidth, double screenAspect) {
    if (!std::isfinite(screenAspect) || screenAspect <= 0)
        S.error("A screen shape must be a positive number");
    // std::clamp below requires a minimum no greater than its maximum, and the height is a
    // divisor. Writing the tests as !(x > 0) makes NaN fail them too.
    if (!(w.unitHeight > 0) || !(w.minAspectRatio > 0) || w.maxAspectRatio < w.minAspectRatio)
        S.error("The window's unit height and aspect-ratio limits do not fit together");
    ScreenFit fit;
    fit.unitHeight = w.unitHeight;
    // A fixed unit width decides the shape alone; the screen's shape and the ratio limits then
    // play no part in it.
    if (w.unitWidth > 0) {
        fit.unitWidth = w.unitWidth;
        fit.aspectRatio = w.unitWidth / w.unitHeight;
    } else {
        fit.aspectRatio = std::clamp(screenAspect, w.minAspectRatio, w.maxAspectRatio);
        fit.unitWidth = w.unitHeight * fit.aspectRatio;
    }
    // Exact comparison works here because clamp hands back a value within the limits unchanged. A
    // 2.4 screen is held at about 2.13 and so counts as letterboxed; with a fixed unit width, any
    // other screen shape does.
    fit.letterboxed = screenAspect != fit.aspectRatio;
    // A window wider than the room would give a negative loss, so the result stops at 0.
    fit.roomLossPerSide = std::max(0.0, (roomWidth - fit.unitWidth) / 2);
    return fit;
}

namespace {

Values applicationModule(State& S, Args) {
    publishResolutionData(S);
    // The flag is read once, when the module runs; changing the global afterwards does not alter a
    // list already returned.
    bool devBuild = S.global("isDevBuild").boolean();
    return Values(Value(componentList(S, devBuild)));
}

engine::CodeModule registration("script/Application", applicationModule,
                                engine::ModuleKind::Configuration);

}  // namespace

}  // namespace script
