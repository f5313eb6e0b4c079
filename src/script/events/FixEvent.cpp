// script/events/FixEvent: broken objects mended by the hero's work. A click on a fixable object
// sends her to it; while she works the item's progress grows by the ticks' milliseconds, its
// bar fills and its look moves from broken to mended; another task queued for her interrupts
// the work, and a later click resumes it with the time that is left. While the event owns an
// object it runs the event's fix hooks in place of the object's own; they run with the object
// as receiver and reach the event through the global `event`.
#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::callable;
using script::fill;
using script::has;
using script::hook;
using script::levelOf;
using script::named;
using script::events::eachItem;
using script::events::eventOf;
using script::events::isObject;
using script::events::levelObjectHook;
using script::events::objOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "FixEvent";

// The operations the event puts on each object it owns, under the object's names.
constexpr std::pair<const char*, const char*> kInstalled[] = {
    {"onClick", "fixObject_onClick"},
    {"onWorkStart", "fixObject_onWorkStart"},
    {"onWorkUpdate", "fixObject_onWorkUpdate"},
    {"onWorkFinish", "fixObject_onWorkFinish"},
    {"onWorkCancel", "fixObject_onWorkCancel"},
    {"shouldTaskEnd", "fixObject_shouldTaskEnd"},
    {"onWorkEnd", "fixObject_onWorkEnd"},
    {"onWorkEndRestoreActor", "fixObject_onWorkEndRestoreActor"},
    {"updateFixAppearance", "fixObject_updateFixAppearance"},
};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a fix event");
}

Table* objArg(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a fixable object");
}

// The event's record for the object, holding progress and amounts. The hooks check it for null
// before using it.
Table* itemOf(Table* obj) {
    return obj->get("item"_key).table();
}

// Reads a missing table, a missing field or a value that isn't a number as 0, so progress sums and
// comparisons need no checks of their own.
double num(Table* t, vm::Key k) {
    return t ? t->get(k).numberOr(0) : 0;
}

// ---- the event ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    // The work one step needs, in the same milliseconds that `fixOnWorkUpdate` adds up.
    // `onInitialized` settles the amount for each item.
    fill(self, "fixAmount", Value(10000));
    fill(self, "addExclamationMarks", Value(false));
    fill(self, "resetProgressOnCancel", Value(false));
    fill(self, "allowCancel", Value(true));
    fill(self, "doProgressBars", Value(true));
    fill(self, "fixEventObjectsRelationWithObjectsToBeShown", Value(S.newTable()));
    self->set("matchingItemType"_key, S.str("FixableObject"));
    self->set("totalFixAmount"_key, Value(0));
    return {};
}

// Settles how much work each item needs and sums it for the whole event, then links each object to
// those that appear once it is mended. `setupChallenge` relies on the sum made here.
Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    script::baseCall(S, "Event", "onInitialized", a);
    Table* level = levelOf(S);
    Value linked = self->get("linkedObjectForFrameIncrease"_key);
    if (level && linked.isString())
        self->set("linkedObject"_key, level->call("getObject"_key, linked).first());
    Table* relations = self->get("fixEventObjectsRelationWithObjectsToBeShown"_key).table();
    double total = 0;
    eachItem(self, [&](Table* item) {
        Table* obj = objOf(item);
        Value amount = script::events::itemSetting(self, item, obj, "fixAmount");
        item->set("fixAmount"_key, amount);
        // The whole amount comes from the object's `numSteps` if that is a number, then from the
        // item's own `totalFixAmount`, and else equals a single step. With 3 steps of 10000 it is
        // 30000, while `fixAmount` stays 10000 for each step.
        Value whole;
        if (obj && obj->get("numSteps"_key).isNumber())
            whole = Value(amount.numberOr(0) * obj->get("numSteps"_key).number());
        else if (item->get("totalFixAmount"_key).isNumber())
            whole = item->get("totalFixAmount"_key);
        else
            whole = amount;
        item->set("totalFixAmount"_key, whole);
        total += whole.numberOr(0);
        // An item without an object has already been added to the total by this point; only the
        // linking below is skipped for it.
        if (!obj) return;
        Table* shown = S.newTable();
        Value name = obj->get("name"_key);
        for (size_t i = 1; relations && i <= relations->length(); ++i) {
            Table* rel = relations->rawgeti(static_cast<int64_t>(i)).table();
            // Matching is by name, and the loop doesn't stop at a hit, so several relations for
            // the same object add their lists together.
            if (!rel || !name.isString() || rel->get("fixEventObject"_key) != name) continue;
            Table* names = rel->get("objectsToShow"_key).table();
            for (size_t j = 1; names && level && j <= names->length(); ++j) {
                Value found =
                    level->call("getObject"_key, names->rawgeti(static_cast<int64_t>(j)))
                        .first();
                // Names the level can't resolve to an object are dropped here, so the list holds
                // tables only.
                if (found.isTable()) shown->append(found);
            }
        }
        obj->set("toBeShown"_key, Value(shown));
    });
    self->set("totalFixAmount"_key, Value(total));
    return {};
}

Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    // The challenge is sized by the summed work, such as 30000 for three single-step objects of
    // 10000. The lower bound of 1 keeps an event without work from passing 0.
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key,
                 Value(std::max(1.0, self->get("totalFixAmount"_key).numberOr(0))), Value(false));
    return {};
}

// The worker's turn back after the object is given up: facing the room, at rest, and none of
// her work left queued on it.
Value restoreHook(State& S) {
    return S.fn("FixEvent.onRestoreItem", [](State& S, Args a) {
        // This hook takes the item as argument 0, not an object as the other hooks do. It does
        // nothing when the item has no object or no work character is found.
        Table* obj = objOf(vm::arg(a, 0).table());
        if (!obj) return Values();
        Table* worker = obj->call("getWorkCharacter"_key).first().table();
        if (!worker) return Values();
        worker->set("direction"_key, S.str("down"));
        worker->call("playDefaultAnimation"_key);
        if (Table* ts = S.global("taskSystem"_key).table())
            ts->call("abortWorkTasksFor"_key, Value(worker), Value(obj));
        return Values();
    });
}

// Prepares one item as its object comes into play: first look, work settings, zeroed progress and
// the event's hooks. The hooks depend on the fields set here, so this has to happen before the
// object can be worked on.
Values showItem(State& S, Args a) {
    Table* self = selfOf(S, a, "showItem");
    script::baseCall(S, "Event", "showItem", a);
    Table* item = vm::arg(a, 1).table();
    Table* obj = objOf(item);
    if (!obj) return {};
    // The first base animation is the broken look; `onItemDone` puts on the last one. With three
    // entries that means entry 1 now and entry 3 at the end.
    if (Table* looks = item->get("base_animations"_key).table(); looks && looks->length() > 0)
        obj->set("baseAnimation"_key, looks->rawgeti(1));
    // Each setting is taken from the object, else from the event, else from the default, and
    // stored on the item. The key may differ between them: the frame time is `workFrameTime` on
    // the object but `workAnimationFrameTime` on the event and the item.
    auto settle = [&](const char* key, const char* objKey, const char* eventKey, Value dflt) {
        Value v = obj->get(objKey);
        if (v.isNil()) v = self->get(eventKey);
        if (v.isNil()) v = dflt;
        item->set(key, v);
    };
    settle("workAnimation", "workAnimation", "workAnimation", S.str("work"));
    settle("workAnimationFrameTime", "workFrameTime", "workAnimationFrameTime", Value(200));
    settle("workDirection", "workDirection", "workDirection", S.str("up"));
    script::events::dressShownItem(S, self, item, obj);
    // `progress` covers the current step and is set back between steps, while `totalProgress`
    // keeps growing over all of them. Both start at 0 each time the item is shown.
    item->set("progress"_key, Value(0));
    item->set("totalProgress"_key, Value(0));
    item->set("name"_key, obj->get("name"_key));
    // Copies the event's operations onto the object under the plain names the object is called by,
    // replacing what stood there. They are read from the event, so an event with its own version
    // of an operation installs that one.
    for (auto [field, op] : kInstalled)
        obj->set(field, self->get(op));
    // A restore hook the item already carries is kept.
    if (item->get("onRestoreItem"_key).isNil())
        item->set("onRestoreItem"_key, restoreHook(S));
    // Only an explicit false turns the bars off; an unset value counts as on. `fixOnWorkStart`
    // tests it the same way.
    if (!self->get("doProgressBars"_key).isFalse())
        self->call("createProgressBar"_key, Value(item));
    if (!self->get("showHintOnStart"_key).truthy())
        if (Table* level = levelOf(S)) level->call("placeHintArrow"_key, Value(obj));
    return {};
}

// Gives the mended object its final look, from the last base animation or, when there is none, the
// last frame of the current one. It also takes away the overhead and the highlight, as the object
// no longer asks for work.
Values onItemDone(State& S, Args a) {
    selfOf(S, a, "onItemDone");
    script::baseCall(S, "Event", "onItemDone", a);
    Table* item = vm::arg(a, 1).table();
    Table* obj = objOf(item);
    if (!obj) return {};
    if (Table* looks = item->get("base_animations"_key).table(); looks && looks->length() > 0)
        obj->set("baseAnimation"_key, looks->rawgeti(static_cast<int64_t>(looks->length())));
    else
        obj->call("showLastFrame"_key);
    obj->call("removeOverhead"_key, Value(true));
    obj->set("doHighlight"_key, Value(false));
    return {};
}

// Without `trackProgress` the base event's measure is used; with it, the result is the mean over
// the items measured against `fixAmount`, so partly done work counts as well.
Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    if (!self->get("trackProgress"_key).truthy())
        return script::baseCall(S, "Event", "getProgress", a);
    return Values(Value(script::events::meanItemProgress(self, "fixAmount")));
}

// ---- the hooks on a fixable object (self is the object) ----

Values fixOnClick(State& S, Args a) {
    Table* obj = objArg(S, a, "onClick");
    bool answered = false;
    Values r = levelObjectHook(S, "event_onClick", obj, {}, answered);
    if (answered) return r;
    Table* ev = eventOf(S);
    Value sound = ev ? ev->get("clickSoundId"_key) : Value();
    if (named(sound)) obj->call("playSample"_key, sound);
    Table* item = itemOf(obj);
    if (item && !item->get("done"_key).truthy()) {
        // Without anyone free to send the object stays as it was, to be clicked again.
        if (Table* worker = obj->call("getWorkCharacter"_key).first().table()) {
            // Switched off while the work is pending, so further clicks don't queue the same job
            // again. `fixOnWorkEnd` switches it back on if the object still isn't fully mended.
            obj->set("clickable"_key, Value(false));
            obj->call("addWorkTaskFor"_key, Value(worker));
            obj->call("removeOverhead"_key, Value(true));
        }
    }
    return Values(Value(true));
}

// Runs when the worker begins: turns her to the object, starts her animation and sets how long the
// task lasts. An answering level hook replaces all of it.
Values fixOnWorkStart(State& S, Args a) {
    Table* obj = objArg(S, a, "onWorkStart");
    Table* task = script::taskArg(S, a, 1, "onWorkStart");
    bool answered = false;
    Values r = levelObjectHook(S, "event_onWorkStart", obj, {Value(task)}, answered);
    if (answered) return r;
    Table* ev = eventOf(S);
    if (ev) ev->call("hideHintArrow"_key);
    Table* item = itemOf(obj);
    if (item && !item->get("done"_key).truthy()) {
        if (Table* worker = task->get("actor"_key).table()) {
            worker->set("direction"_key, item->get("workDirection"_key));
            worker->call("playAnimation"_key, item->get("workAnimation"_key), Value(-1),
                         item->get("workAnimationFrameTime"_key));
        }
        // Only the remaining work is asked for, so after an interruption at 4000 of 10000 the
        // resumed task gets 6000.
        task->set("duration"_key,
                  Value(num(item, "fixAmount"_key) - num(item, "progress"_key)));
        if (ev && !ev->get("doProgressBars"_key).isFalse())
            ev->call("showProgressBar"_key, Value(item));
    }
    // The object's own sound goes before the event's. It loops until `fixOnWorkEnd` stops it.
    Value sound = obj->get("workSoundId"_key);
    if (!named(sound) && ev) sound = ev->get("workSoundId"_key);
    if (named(sound)) obj->call("loopSample"_key, sound);
    return Values(Value(true));
}

// Adds the tick to the item, refreshes the look and reports progress, then returns whether the
// task should end. The progress must be added before `shouldTaskEnd` is asked, or the work would
// run one tick too long.
Values fixOnWorkUpdate(State& S, Args a) {
    Table* obj = objArg(S, a, "onWorkUpdate");
    Table* task = script::taskArg(S, a, 1, "onWorkUpdate");
    Value ms = vm::arg(a, 2);
    bool answered = false;
    Values r = levelObjectHook(S, "event_onWorkUpdate", obj, {Value(task), ms}, answered);
    if (answered) return r;
    // The work is measured here, not by the task's own clock, so a resumed work adds on.
    if (Table* item = itemOf(obj)) {
        item->set("progress"_key, Value(num(item, "progress"_key) + ms.numberOr(0)));
        item->set("totalProgress"_key, Value(num(item, "totalProgress"_key) + ms.numberOr(0)));
    }
    obj->call("updateFixAppearance"_key);
    if (Table* ev = eventOf(S)) ev->call("onProgress"_key);
    return Values(obj->call("shouldTaskEnd"_key, Value(task)).first());
}

// Decides on each work tick whether to stop. Reaching `fixAmount` is tested first; the other
// reasons are another task waiting for the worker, a completed event and a finished shift. These
// can stop the work with the step unfinished, and `fixOnWorkEnd` sorts out which case it was.
Values fixShouldTaskEnd(State& S, Args a) {
    Table* obj = objArg(S, a, "shouldTaskEnd");
    Table* task = vm::arg(a, 1).table();
    Table* item = itemOf(obj);
    Table* ev = eventOf(S);
    Table* level = levelOf(S);
    if (item && num(item, "progress"_key) >= num(item, "fixAmount"_key)) return Values(Value(true));
    Table* ts = S.global("taskSystem"_key).table();
    Value worker = task ? task->get("actor"_key) : Value();
    // `allowCancel` has to be exactly true here; any other value keeps her at the work even when
    // something else is queued.
    if (ts && ev && ev->get("allowCancel"_key) == Value(true) &&
        ts->call("hasTaskFor"_key, worker).first().truthy())
        return Values(Value(true));
    if (ev && ev->get("completed"_key).truthy()) return Values(Value(true));
    return Values(Value(level && level->get("hasShiftFinished"_key).truthy()));
}

// Finish and cancel take the same path to `onWorkEnd`, which judges by the progress reached and
// not by how the task ended. A level hook that answers stops the call to `onWorkEnd`, and with it
// the step counting and the silencing of the work sound.
Values workEnded(State& S, Args a, const char* levelHook) {
    Table* obj = objArg(S, a, levelHook);
    Table* task = vm::arg(a, 1).table();
    bool answered = false;
    Values r = levelObjectHook(S, levelHook, obj, {Value(task)}, answered);
    if (answered) return r;
    obj->call("onWorkEnd"_key, Value(task));
    return {};
}

Values fixOnWorkFinish(State& S, Args a) {
    return workEnded(S, a, "event_onWorkFinish");
}

Values fixOnWorkCancel(State& S, Args a) {
    return workEnded(S, a, "event_onWorkCancel");
}

// Sorts the end of a work into fully mended, one step mended or interrupted. With 3 steps of
// 10000, the first step ends with a `totalProgress` of 10000 out of 30000, so the object isn't
// fixed yet but the step is counted.
Values fixOnWorkEnd(State& S, Args a) {
    Table* obj = objArg(S, a, "onWorkEnd");
    Value task = vm::arg(a, 1);
    Table* item = itemOf(obj);
    Table* ev = eventOf(S);
    if (!item || !ev) return {};
    bool fixed = num(item, "totalProgress"_key) >= num(item, "totalFixAmount"_key);
    // A fully mended object stays unclickable; any other outcome makes it clickable again, which
    // undoes the lock set in `fixOnClick`.
    obj->set("clickable"_key, Value(!fixed));
    if (fixed) {
        ev->call("stepDone"_key, Value(item));
        hook(S, obj, "stateChange", {});
        Value sound = ev->get("workFinishSound"_key);
        if (named(sound)) {
            Table* play = vm::tableOf(S, {{"class", "PlaySoundTask"}});
            play->rawset("sound"_key, sound);
            obj->call("addTask"_key, Value(play));
        }
        // Shows the objects that `onInitialized` gathered for this one.
        if (Table* shown = obj->get("toBeShown"_key).table())
            for (size_t i = 1; i <= shown->length(); ++i)
                if (Table* o = shown->rawgeti(static_cast<int64_t>(i)).table())
                    o->set("visible"_key, Value(true));
        bool ignored = false;
        // The level hears of the work's end only when the object is fully mended, and its answer
        // changes nothing here.
        levelObjectHook(S, "event_onWorkEnd", obj, {task}, ignored);
    } else if (!item->get("done"_key).truthy() &&
               num(item, "progress"_key) >= num(item, "fixAmount"_key)) {
        // One step of an object of several is mended: the next work begins the next step.
        item->set("progress"_key, Value(0));
        ev->call("stepDone"_key, Value(item));
    } else if (ev->get("resetProgressOnCancel"_key).truthy()) {
        // Reached when the step is unfinished. Without `resetProgressOnCancel` the progress stays,
        // say at 4000 of 10000, and the next work picks up from there.
        item->set("progress"_key, Value(0));
    }
    // Comes after the progress may have been set back to 0, so the look matches the step the
    // object now stands at.
    obj->call("updateFixAppearance"_key);
    obj->call("stopLoopSample"_key);
    if (!obj->get("fixObject_onWorkEndRestoreActor"_key).isNil())
        obj->call("onWorkEndRestoreActor"_key, task);
    return {};
}

Values fixOnWorkEndRestoreActor(State& S, Args a) {
    objArg(S, a, "onWorkEndRestoreActor");
    Table* task = vm::arg(a, 1).table();
    // A missing task or a task without an actor leaves nobody to restore, and the method returns
    // quietly.
    Table* worker = task ? task->get("actor"_key).table() : nullptr;
    if (!worker) return {};
    worker->set("direction"_key, S.str("down"));
    worker->call("playDefaultAnimation"_key);
    return {};
}

Values fixUpdateFixAppearance(State& S, Args a) {
    Table* obj = objArg(S, a, "updateFixAppearance");
    Table* item = itemOf(obj);
    Table* ev = eventOf(S);
    if (!item || !ev) return {};
    // The look follows the current step, not the total: in the second of three steps, 4000 of
    // 10000 is measured as that step's share.
    double fraction =
        script::events::fractionOf(num(item, "progress"_key), num(item, "fixAmount"_key));
    script::events::updateLook(S, ev, obj, item, fraction);
    return {};
}

Values fixModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onInitialized", onInitialized);
    defineMethod(cls, "setupChallenge", setupChallenge);
    defineMethod(cls, "showItem", showItem);
    defineMethod(cls, "onItemDone", onItemDone);
    defineMethod(cls, "getProgress", getProgress);
    defineMethod(cls, "fixObject_onClick", fixOnClick);
    defineMethod(cls, "fixObject_onWorkStart", fixOnWorkStart);
    defineMethod(cls, "fixObject_onWorkUpdate", fixOnWorkUpdate);
    defineMethod(cls, "fixObject_onWorkFinish", fixOnWorkFinish);
    defineMethod(cls, "fixObject_onWorkCancel", fixOnWorkCancel);
    defineMethod(cls, "fixObject_shouldTaskEnd", fixShouldTaskEnd);
    defineMethod(cls, "fixObject_onWorkEnd", fixOnWorkEnd);
    defineMethod(cls, "fixObject_onWorkEndRestoreActor", fixOnWorkEndRestoreActor);
    defineMethod(cls, "fixObject_updateFixAppearance", fixUpdateFixAppearance);
    // Both object types take everything from `EventObject`; what makes them fixable is put on each
    // object in `showItem`.
    engine::deriveScriptClass(S, "FixableObject", "EventObject");
    engine::deriveScriptClass(S, "ClickFixableObject", "EventObject");
    return {};
}

engine::CodeModule registration("script/events/FixEvent", fixModule);

}  // namespace
