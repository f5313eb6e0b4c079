// script/LevelScripts: what the level scripts of the tutorial and the story mini-gameplays build
// on, once for all of them: `string.trim`, passing a trigger on to the level class, the input
// lock (`disableAllObjects`, `restoreAllObjects`), arrow requests and the base hint arrow. The
// level methods sit on `Level`; a level script that adds rules of its own defines the method in
// `levelDesc` and calls the class's first (`self.class.disableAllObjects(self)`).
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"

namespace {

using script::callable;
using script::callWith;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr std::string_view kBlanks = " \t\n\r\v\f";

std::string_view trimmed(std::string_view s) {
    size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

Values trim(State& S, Args a) {
    Value v = vm::arg(a, 0);
    if (v.isNumber()) v = S.str(S.toString(v));
    if (!v.isString()) S.error(std::string("trim needs a text, not a ") + v.typeName());
    return Values(S.str(trimmed(v.str())));
}

Table* levelArg(State& S, Args a, std::string_view op) {
    return script::selfArg(S, a, op, "the level");
}

// The level's trigger handler before the script's: the one the script kept in
// `old_handleTrigger`, else its class's. Its answer is the hook's answer.
Values passTriggerOn(State& S, Args a) {
    Table* self = levelArg(S, a, "passTriggerOn");
    Value old = self->get("old_handleTrigger"_key);
    if (callable(old)) return vm::callValue(S, old, a);
    Table* cls = self->get("class"_key).table();
    Value base = cls ? cls->get("handleTrigger"_key) : Value();
    if (!callable(base)) S.error("the level's class has no handleTrigger");
    return vm::callValue(S, base, a);
}

// Every object of the level in its list order, then the protagonist's tray when she has one.
std::vector<Table*> lockables(State& S, Table* level) {
    std::vector<Table*> out;
    if (Table* objects = level->call("getObjects"_key).first().table()) {
        for (size_t i = 1; i <= objects->length(); ++i)
            if (Table* o = objects->rawgeti(static_cast<int64_t>(i)).table()) out.push_back(o);
    }
    Value hero = S.global("hero");
    if (hero.isTable()) {
        if (Table* tray = level->call("getTray"_key, hero).first().table()) out.push_back(tray);
    }
    return out;
}

// Each object remembers its clickability once, so a second lock keeps what the first saw.
Values disableAllObjects(State& S, Args a) {
    Table* self = levelArg(S, a, "disableAllObjects");
    for (Table* o : lockables(S, self)) {
        if (o->get("rememberedClickable"_key).isNil()) {
            bool on = o->get("clickable"_key).truthy() || o->get("additionalClick1"_key).truthy();
            o->set("rememberedClickable"_key, Value(on));
        }
        o->set("clickable"_key, Value(false));
    }
    return {};
}

Values restoreAllObjects(State& S, Args a) {
    Table* self = levelArg(S, a, "restoreAllObjects");
    for (Table* o : lockables(S, self))
        o->set("clickable"_key, Value(o->get("rememberedClickable"_key).truthy()));
    return {};
}

Values findHintArrowTarget(State& S, Args a) {
    Table* self = levelArg(S, a, "findHintArrowTarget");
    return Values(self->call("getSpriteExt"_key, vm::arg(a, 1)).first());
}

// The trigger "doHintArrow": its `params` name the target, or list several names of which the
// first is the target. The level's global `doHintArrow` places the arrow.
Values requestHintArrow(State& S, Args a) {
    Table* self = levelArg(S, a, "requestHintArrow");
    Table* meta = vm::arg(a, 1).table();
    Value params = meta ? meta->get("params"_key) : Value();
    std::string given = params.isNil() ? "" : S.toString(params);
    std::string text(trimmed(given));
    std::vector<std::string> parts = engine::split(text, "%s*,%s*", &S);
    std::string target = text;
    if (parts.size() >= 2) {
        Table* names = S.newTable();
        Table* player = S.global("player").table();
        for (const std::string& p : parts) {
            names->append(S.str(p));
            if (player) player->call("removeNeverShowHint"_key, S.str(p));
        }
        self->set("tutorialHintArrowObjects"_key, Value(names));
        self->set("tutorialHintArrowIdx"_key, Value(1));
        target = parts.front();
    }
    Value obj = self->call("findHintArrowTarget"_key, S.str(target)).first();
    engine::check(S, obj.isTable(), "Item not found: \"" + target + "\"");
    Value place = S.global("doHintArrow");
    if (callable(place)) {
        callWith(S, place, {obj});
    } else {
        self->call("placeStoryHintArrow"_key, obj, S.global("onArrowObjectClick"));
    }
    return Values(obj);
}

// The base hint arrow of a story gameplay: the object keeps its click handler in `old_onClick`
// and takes `handler`, gets the hint arrow, and stays the one clickable object. A third argument
// goes to the level's lock (the spot level's keeps its spots clickable when given false).
Values placeStoryHintArrow(State& S, Args a) {
    Table* self = levelArg(S, a, "placeStoryHintArrow");
    Table* obj = vm::arg(a, 1).table();
    if (!obj) S.error("placeStoryHintArrow needs an object");
    Value current = obj->rawget("onClick"_key);
    if (!callable(current)) current = obj->get("old_onClick"_key);
    if (!callable(current)) current = S.fn("doNothing", [](State&, Args) { return Values(); });
    obj->set("old_onClick"_key, current);
    Value handler = vm::arg(a, 2);
    if (callable(handler)) obj->set("onClick"_key, handler);
    self->call("placeHintArrow"_key, Value(obj));
    if (a.size() > 3) {
        self->call("disableAllObjects"_key, vm::arg(a, 3));
    } else {
        self->call("disableAllObjects"_key);
    }
    obj->set("clickable"_key, Value(true));
    return {};
}

Values levelScriptsModule(State& S, Args) {
    if (Table* string = S.global("string").table()) string->rawset("trim"_key, S.fn("trim", trim));
    Table* lv = engine::getClass(S, "Level"_key);
    engine::defineMethod(lv, "passTriggerOn", passTriggerOn);
    engine::defineMethod(lv, "disableAllObjects", disableAllObjects);
    engine::defineMethod(lv, "restoreAllObjects", restoreAllObjects);
    engine::defineMethod(lv, "findHintArrowTarget", findHintArrowTarget);
    engine::defineMethod(lv, "requestHintArrow", requestHintArrow);
    engine::defineMethod(lv, "placeStoryHintArrow", placeStoryHintArrow);
    return {};
}

engine::CodeModule registration("script/LevelScripts", levelScriptsModule);

}  // namespace
