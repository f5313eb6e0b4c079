// script/objects/ToolIngredient: the product source worked with a tool product in hand. A
// final-product source takes the tool into its product (which goes onto the tray named without
// the tool); worked without the tool it burns the hero's hands, which lengthens the work. A
// source that is not final puts a tool in hand down.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/objects/IngredientButton.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::actorOf;
using script::fill;
using script::trayOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Extends the plain product source with a check of what the worker holds. onLevelInitialized
// resolves the tool's name to its product, onWorkStart compares that with the tray and may arm a
// burn, onTick sets the burn off when the normal work time is over, and onWorkFinish reports it
// and commits the product. burnPending means a burn is armed, burnedHands that it has happened.
// Work settings are saved in init and restored at each work start, so a longer duration does not
// carry over.
constexpr const char* kClass = "IngredientButtonWithTool";
// The settings saved by init and restored by onWorkStart. A setting that a single work may change
// belongs in this list, or the change lasts into the next work.
constexpr const char* kBuiltKeys[] = {"workDuration", "workAnimation", "workFrameTime",
                                      "workDirection"};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a tool source");
}

Values plain(State& S, const char* name, Table* self, std::initializer_list<Value> args) {
    return script::baseCall(S, "IngredientButton", name, self, args);
}

Table* builtOf(Table* self) {
    return self->rawget("builtWorkSettings"_key).table();
}

double builtDuration(Table* self) {
    Table* built = builtOf(self);
    return built ? built->rawget("workDuration"_key).numberOr(0) : 0;
}

// Every occurrence of `part` taken out of `text`, read as plain text.
std::string withoutText(std::string text, std::string_view part) {
    // An empty part would be found at the same place again and again with nothing erased, and the
    // loop would never end.
    if (part.empty()) return text;
    // The search goes on from the cut, where the following text now begins: taking "ab" out of
    // "xabyab" gives "xy".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// ---- hooks ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    // The plain init comes first, so the settings saved below are those it leaves behind.
    plain(S, "init", self, {vm::arg(a, 1)});
    fill(self, "isFinalProduct", Value(false));
    fill(self, "burnFrameTime", Value(150));
    fill(self, "burnDuration", Value(2000));
    // The burn lengthens one work only, so each work starts from the settings as built.
    Table* built = S.newTable();
    for (const char* key : kBuiltKeys)
        built->rawset(key, self->get(key));
    self->rawset("builtWorkSettings"_key, Value(built));
    self->set("totalTime"_key, Value(0));
    self->set("burnPending"_key, Value(false));
    self->set("burnedHands"_key, Value(false));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    plain(S, "onLevelInitialized", self, {});
    Table* level = script::levelOf(S);
    Value toolName = self->get("tool"_key);
    Table* tool = level && !toolName.isNil()
                      ? level->call("getObject"_key, toolName).first().table()
                      : nullptr;
    // A missing tool is reported here with both names, before the pointer is used below.
    check(S, tool != nullptr,
          "The tool source '" + S.toString(self->get("name"_key)) + "' finds no tool '" +
              S.toString(toolName) + "' in the room");
    self->set("toolButton"_key, Value(tool));
    // The comparison in onWorkStart is with the product the tool gives, not with the tool's object
    // name. Until this hook has run, toolProduct may be nil and no tool counts as being in hand.
    self->set("toolProduct"_key, tool->get("ingredientName"_key));
    self->set("burnedHands"_key, Value(false));
    return {};
}

Values onWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    Table* task = vm::arg(a, 1).table();
    check(S, task != nullptr, "onWorkStart needs the work task");
    Value actor = actorOf(S, task);
    Table* tray = trayOf(S, actor);
    Value current = tray->call("getCurrentIngredients"_key, actor).first();
    // Restored before the burn is worked out and before the plain onWorkStart, so that each work
    // starts from the saved values.
    if (Table* built = builtOf(self)) {
        for (const char* key : kBuiltKeys)
            self->set(key, built->rawget(key));
    }
    Value tool = self->get("toolProduct"_key);
    // Both must be strings, so an empty hand and an unset tool product do not count as a match.
    bool toolInHand = current.isString() && tool.isString() && current == tool;
    bool isFinal = self->get("isFinalProduct"_key).truthy();
    bool burning = false;
    if (toolInHand && !isFinal) {
        // Of the four cases, two need action: a tool at a source that is not final is cleared from
        // the tray, and a final source without the tool burns. The other two go straight on to the
        // plain start.
        tray->call("clearCurrentIngredients"_key, actor);
    } else if (!toolInHand && isFinal) {
        burning = true;
        // With a built duration of 1000 and the default burn of 2000 the work takes 3000 ms.
        // onTick sets the burn off once 1000 have passed, which leaves the last 2000 for the burn.
        self->set("workDuration"_key,
                  Value(builtDuration(self) + self->get("burnDuration"_key).numberOr(0)));
        self->set("totalTime"_key, Value(0));
        self->set("burnPending"_key, Value(true));
        self->set("burnActor"_key, actor);
    }
    // The burn is armed before this call so that the plain start already sees the longer duration.
    Value started = plain(S, "onWorkStart", self, {Value(task)}).first();
    // A work that never started burns nothing.
    if (burning && !started.truthy()) self->set("burnPending"_key, Value(false));
    return Values(started);
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    self->call("tick"_key, Value(ms));
    // Counts on every tick, working or not, which is why onWorkStart resets it when it arms a
    // burn.
    self->set("totalTime"_key, Value(self->get("totalTime"_key).numberOr(0) + ms));
    if (!self->get("burnPending"_key).truthy() ||
        self->get("totalTime"_key).numberOr(0) < builtDuration(self))
        return {};
    // Cleared at once, so the animation, sound and hint start a single time per burn. burnedHands
    // is set before the actor is checked and so counts even without one.
    self->set("burnPending"_key, Value(false));
    self->set("burnedHands"_key, Value(true));
    Table* actor = self->get("burnActor"_key).table();
    if (!actor) return {};
    Value anim = self->get("burnAnimation"_key);
    if (!anim.isNil())
        actor->call("playAnimation"_key, anim, Value(-1), self->get("burnFrameTime"_key));
    Value sound = self->get("burnSound"_key);
    if (!sound.isNil()) self->call("loopSample"_key, sound);
    Value showHint = self->get("showHint"_key);
    if (engine::isCallable(showHint)) {
        Table* hint = vm::tableOf(S, {{"id", "burnAnimation"}});
        hint->rawset("subject"_key, self->get("toolButton"_key));
        // showHint is called as a plain function: the hint is its first argument and the source is
        // not passed.
        Value args[] = {Value(hint)};
        vm::callValue(S, showHint, Args(args, 1));
    }
    return {};
}

Values onWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    Table* task = vm::arg(a, 1).table();
    check(S, task != nullptr, "onWorkFinish needs the work task");
    // Nothing below runs in this case, so the loop sound is not stopped here and burnedHands stays
    // set.
    if (self->get("isDoingWrongAnimation"_key).truthy()) return {};
    self->call("native_onWorkFinish"_key, Value(task));
    self->call("stopLoopSample"_key);
    if (self->get("burnedHands"_key).truthy()) {
        Table* level = script::levelOf(S);
        Table* cm = level ? level->get("challengeManager"_key).table() : nullptr;
        if (cm) cm->hook("onHandsBurned"_key);
        // Cleared even when there is no challenge manager, so one burn is not reported again after
        // a later work.
        self->set("burnedHands"_key, Value(false));
    }
    Values r = self->call("onWorkFinish_doNotify"_key, Value(task));
    // An answer other than nil from the notification takes over: it is returned as it is, and
    // neither the commit nor defaultOnWorkFinish runs.
    if (!r.empty() && !r.first().isNil()) return Values(r.first());
    // The tool is part of the product, not of its name: taken out as plain text, since a name
    // such as "#s4-2" read as a pattern would not even match itself.
    Value tool = self->get("toolProduct"_key);
    // The function given here maps the product name to the one used for the tray; without a string
    // on both sides the name passes unchanged. The result of the commit tells defaultOnWorkFinish
    // whether the work succeeded.
    Value success = script::commitTake(S, self, task, [&S, tool](Value name) {
        if (!name.isString() || !tool.isString()) return name;
        return Value(S.str(withoutText(std::string(name.str()), tool.str())));
    });
    self->call("defaultOnWorkFinish"_key, Value(task), success);
    return {};
}

Values toolIngredientModule(State& S, Args) {
    // Running the base module first makes the parent class available. The class is called
    // IngredientButtonWithTool, although the module is registered as ToolIngredient.
    engine::runModule(S, "script/objects/IngredientButton");
    Table* cls = engine::deriveScriptClass(S, kClass, "IngredientButton");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onWorkStart", onWorkStart);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "onWorkFinish", onWorkFinish);
    return {};
}

engine::CodeModule registration("script/objects/ToolIngredient", toolIngredientModule);

}  // namespace
