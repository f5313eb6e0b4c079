// script/objects/SpecialStationWait: a station where the player only waits. It can stand among
// gesture objects that a driver arms, so it answers the arming calls and shows nothing.
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"

namespace {

using engine::check;
using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Gives the engine's wait station its script side: init and level setup pass through to their
// bases, the tick only advances the engine, and the calls that would show or reset a gesture do
// nothing.
Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a wait station");
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, "SpecialStationWait", a);
    script::fill(self, "statusObjects", Value(S.newTable()));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    // The engine's own setup runs before the Object step, which is called by class name.
    self->call("native_onLevelInitialized"_key);
    script::baseCall(S, "Object", "onLevelInitialized", a);
    return {};
}

Values onTick(State& S, Args a) {
    platform::engineTick(S, selfOf(S, a, "onTick"), vm::arg(a, 1));
    return {};
}

// Serves as both showGraphic and reset, so a driver can call them here as on a gesture; it reads
// no arguments and answers no value.
Values nothing(State&, Args) {
    return {};
}

Values waitModule(State& S, Args) {
    engine::runModule(S, "script/objects/Object");
    // The class has to exist in the engine already, so it is fetched and checked, not derived as
    // the tap classes are.
    Table* cls = engine::getClass(S, "SpecialStationWait"_key);
    check(S, cls != nullptr, "The engine has no SpecialStationWait class");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "showGraphic", nothing);
    defineMethod(cls, "reset", nothing);
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationWait", waitModule);

}  // namespace
