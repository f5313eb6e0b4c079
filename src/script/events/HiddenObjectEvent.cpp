// script/events/HiddenObjectEvent: objects hidden about the room, found by clicking them. Every
// hidden object of the level is an item; a click on one that can be seen finds it at once, with
// the event's floater, progress and sounds. The find hook is put in place before the items are
// shown, so it is also the hook that restoring gives back: a found object keeps it.
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::events::eachItem;
using script::events::objOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "HiddenObjectEvent";
constexpr const char* kObjectClass = "HiddenObject";
// Hidden objects lie over the furniture they hide in, so they win the hit test there.
constexpr double kInsidePriority = 10;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a hidden-object event");
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    self->set("matchingItemType", S.str(kObjectClass));
    return {};
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    script::baseCall(S, "Event", "onInitialized", a);
    eachItem(self, [&](Table* item) {
        Table* obj = objOf(item);
        if (!obj) return;
        obj->set("onClick"_key, self->get("hiddenObject_onClick"));
        obj->set("highlightSound", S.str(""));
        obj->set("drawOutline", Value(false));
        item->set("drawOutline", Value(false));
    });
    return {};
}

// The find hook; self is the hidden object.
Values hiddenOnClick(State& S, Args a) {
    Table* obj = script::selfArg(S, a, "onClick", "a hidden object");
    if (!obj->get("visible"_key).truthy()) return {};
    Table* item = obj->get("item"_key).table();
    Table* ev = script::events::eventOf(S);
    if (item && ev) ev->call("itemDone"_key, Value(item));
    Value sound = obj->get("workSoundId"_key);
    if (sound.isString() && !sound.str().empty()) obj->call("playSample"_key, sound);
    return Values(Value(true));
}

Values objectInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "a hidden object");
    script::superInit(S, kObjectClass, a);
    script::fill(self, "isInsidePriority", Value(kInsidePriority));
    return {};
}

Values hiddenModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onInitialized", onInitialized);
    defineMethod(cls, "hiddenObject_onClick", hiddenOnClick);
    Table* obj = engine::deriveScriptClass(S, kObjectClass, "Object");
    defineMethod(obj, "init", objectInit);
    return {};
}

engine::CodeModule registration("script/events/HiddenObjectEvent", hiddenModule);

}  // namespace
