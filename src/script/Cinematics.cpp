// script/Cinematics: the cinematics the engine's cinematic window plays, as data on their
// classes. The intro cinematic opens the crime-scene story: its background, its music and the
// police band sliding in above the top edge.
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "vm/Build.h"

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Defines a cinematic purely as data: a class derived from CinematicWindow receives its settings,
// a skip control and a list of steps. The steps form a chain by id, each naming its successor in
// nextTask: task1 creates the background, task1_1a plays the music and task1_1 creates the police
// band. The helpers only build tables, and cinematicsModule puts them together when it runs.
// Renaming a step means changing the nextTask that points to it as well.
Table* skipControl(State& S) {
    Table* label = vm::tableOf(S, {{"class", "Label"},
                                   {"name", "skipLabel"},
                                   {"x", 0},
                                   {"y", 0},
                                   {"style", "outline"},
                                   {"anchor", "center"},
                                   {"textSize", 70},
                                   {"color1", 0xff0000},
                                   {"textId", "SKIP"}});
    Table* button = vm::tableOf(S, {{"class", "Button"},
                                    {"name", "skipButton"},
                                    {"y", -30},
                                    {"anchor", "center"},
                                    {"alpha", 1},
                                    {"style", "btn"},
                                    {"matchSizeToLabel", true},
                                    {"children", vm::listOf(S, {Value(label)})}});
    // The control is nested from the inside out: the label is a child of the button, and the
    // button a child of this object, so each has to exist before its parent is built.
    return vm::tableOf(S, {{"class", "CinematicObject"},
                           {"name", "skipObject"},
                           {"anchor", "topRight"},
                           {"width", 100},
                           {"height", 50},
                           {"x", 2630},
                           {"y", 1236},
                           {"floor", 50000},
                           {"children", vm::listOf(S, {Value(button)})}});
}

// Builds a step that creates one object. Position and size go on the step, while the animation and
// floor go on the object inside it. Both scenes share x 0 and a width of 3170, so only the
// vertical placement is passed in.
Table* createStep(State& S, const char* id, const char* next, const char* name, const char* frames,
                  double y, double height, double floor) {
    Table* object = vm::tableOf(S, {{"class", "CinematicObject"},
                                    {"name", name},
                                    {"baseAnimation", frames},
                                    {"anchor", "topLeft"},
                                    {"floor", floor}});
    Table* step = vm::tableOf(S, {{"id", id},
                                  {"type", "create"},
                                  {"duration", 0},
                                  {"waitToFinish", false},
                                  {"clearOnEnd", false},
                                  {"x", 0},
                                  {"y", y},
                                  {"width", 3170},
                                  {"height", height},
                                  {"object", object}});
    // A null `next` leaves the field out altogether, and that is how the last step of a chain is
    // marked.
    if (next) step->rawset("nextTask", S.str(next));
    return step;
}

Values cinematicsModule(State& S, Args) {
    // The parent class has to exist before a class can be derived from it, so a missing one is
    // reported here by name.
    engine::check(S, engine::getClass(S, "CinematicWindow") != nullptr,
                  "The engine class CinematicWindow is not registered");
    Table* intro = engine::deriveScriptClass(S, "Cinematic3", "CinematicWindow");
    // These values are set on the derived class itself, so CinematicWindow and other classes made
    // from it are not affected.
    intro->rawset("cinematicName", S.str("csi_intro"));
    intro->rawset("unlockEgg", S.str("cinematic3"));
    intro->rawset("canSkip", Value(true));
    intro->rawset("skipButton", Value(skipControl(S)));
    // The music sits between the two scenes: the background step leads to this id, and its own
    // nextTask leads on to the band. The band's y of -522 and height of 522 put its lower edge
    // exactly at 0.
    Table* music = vm::tableOf(S, {{"id", "task1_1a"},
                                   {"type", "playSound"},
                                   {"audio", "csi_intro:music"},
                                   {"volume", 1},
                                   {"isStream", true},
                                   {"playType", ""},
                                   {"nextTask", "task1_1"}});
    // The band is the last scene given; the chain ends with it.
    intro->rawset(
        "animTask",
        Value(vm::listOf(
            S, {Value(createStep(S, "task1", "task1_1a", "bg1",
                                 "csi_intro_01_background:cinematic3", 0, 1784, -32000)),
                Value(music),
                Value(createStep(S, "task1_1", nullptr, "police_band",
                                 "csi_intro_01_police_band_bg:cinematic3", -522, 522, -1000))})));
    return {};
}

engine::CodeModule registration("script/Cinematics", cinematicsModule);

}  // namespace
