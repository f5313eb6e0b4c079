// script/events/Event: the level event's behaviour over the engine's `Event` class. The engine
// builds the event from the level's `eventDesc`, publishes it as `event`, and calls init,
// onInitialized, setupChallenge, onShiftStart, the pointer hooks, onShiftFinishStart and (from
// the post-shift chain) onShiftFinish. The event owns its items' objects while they are shown:
// it saves their hooks and flags and gives them back when the item is restored.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/EventOrders.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::callable;
using script::callWith;
using script::fill;
using script::has;
using script::hook;
using script::levelOf;
using script::wmAssert;
using script::events::challengeManager;
using script::events::createCutscene;
using script::events::eachItem;
using script::events::isObject;
using script::events::objOf;
using script::events::playEventSound;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Supplies the default behaviour of a level event and keeps its items in step with the level
// objects they stand for. The startEvent trigger plays the opening cutscene and then onStart,
// which shows the items; showing one saves the object's hooks and flags and copies the item's
// fields onto it. Progress enters through stepDone or itemDone, which score, restore the object,
// and end in onItemDone, where the event is won or a thank-you cutscene follows. Steps go through
// self->call, so derived events can replace single ones. The flags started, won and completed and
// the itemsDone count hold the event's state.
constexpr const char* kClass = "Event";
// preserveItem saves these under old_ names on the item and restoreItem writes them back; a field
// that the event changes on an object must be in one of the three lists to be restored.
constexpr const char* kHooks[] = {"onWorkStart", "onWorkUpdate", "onWorkFinish", "onWorkCancel",
                                  "onClick"};
constexpr const char* kSettings[] = {"workAnimation", "workDuration", "workPos",
                                     "getWorkCharacter"};
// Kept apart from the settings because they are saved through preserveBool, which keeps only real
// booleans.
constexpr const char* kFlags[] = {"clickable", "doHighlight", "stationaryActive"};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "an event");
}

Table* itemsOf(Table* self) {
    return self->get("items"_key).table();
}

Table* taskSystem(State& S) {
    return S.global("taskSystem"_key).table();
}

// For notifications to the level that it may or may not handle, called by name with the given
// arguments.
void levelHook(State& S, const char* name, std::initializer_list<Value> args) {
    hook(S, levelOf(S), name, args);
}

// The common test before a fade: the node must be an engine object, have an animate method and not
// be gone. Otherwise the callers leave the animation out.
bool canAnimate(Table* t) {
    return isObject(Value(t)) && has(t, "animate") && !script::gone(t);
}

// Passes the steps as separate arguments of one animate call, with the node itself in front as the
// method's receiver, so the steps form one sequence such as fade, then remove.
void animate(State& S, Table* node, std::initializer_list<Table*> steps) {
    std::vector<Value> args{Value(node)};
    for (Table* s : steps)
        args.push_back(Value(s));
    vm::callValue(S, node->get("animate"_key), Args(args.data(), args.size()));
}

// ---- configuration and the engine's calls ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    fill(self, "autoStart", Value(false));
    fill(self, "initObjectsHidden", Value(false));
    fill(self, "showHintOnStart", Value(true));
    fill(self, "showItemsOnStart", Value(true));
    fill(self, "hideItemsAtEnd", Value(false));
    fill(self, "hideItemsOnWin", Value(false));
    fill(self, "hideItemsOnLose", Value(false));
    fill(self, "hideItemOnDone", Value(false));
    fill(self, "showFadeInDuration", Value(1000));
    fill(self, "foundFadeOutDuration", Value(200));
    fill(self, "barFadeDuration", Value(600));
    fill(self, "floatersFromHero", Value(false));
    fill(self, "blinkStartFraction", Value(0.16));
    fill(self, "items", Value(S.newTable()));
    // The run state is reset outright: DeliverEvent and onShiftFinishStart read started, completed
    // and won as they stand here until the event moves on.
    self->set("started"_key, Value(false));
    self->set("completed"_key, Value(false));
    self->set("won"_key, Value(false));
    self->set("itemsDone"_key, Value(0));
    self->set("lastItemDone"_key, Value());
    return {};
}

// An item's obj can be the node itself or still its name, as names are resolved later in
// onInitialized. Both forms are recognised so that a node named in the level's list does not get a
// second item.
bool designates(Table* item, Table* node) {
    Value o = item->get("obj"_key);
    if (o.isTable()) return o.table() == node;
    Value name = node->get("name"_key);
    return o.isString() && name.isString() && o.str() == name.str();
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    Table* level = levelOf(S);
    Table* items = itemsOf(self);
    if (!items) {
        items = S.newTable();
        self->set("items"_key, Value(items));
    }
    // Items are first completed from the level: every sprite of matchingItemType that no item
    // designates gets a new item holding just the object.
    Value type = self->get("matchingItemType"_key);
    if (type.isString() && level) {
        Table* nodes = level->call("getSpritesByExactType"_key, type).first().table();
        for (size_t i = 1; nodes && i <= nodes->length(); ++i) {
            Table* node = nodes->rawgeti(static_cast<int64_t>(i)).table();
            bool known = false;
            // Asked again for each node, so nodes appended earlier in this loop are covered too.
            eachItem(self, [&](Table* item) { known = known || designates(item, node); });
            if (!known) items->append(Value(vm::tableOf(S, {{"obj", Value(node)}})));
        }
    }
    eachItem(self, [&](Table* item) {
        Value o = item->get("obj"_key);
        if (o.isString() && level) {
            Value found = level->call("getChild"_key, o).first();
            // A name that is not found stays a string and gets a second chance in onStart, where a
            // failure is an error.
            if (found.isTable()) item->set("obj"_key, found);
        } else if (o.isTable() && !isObject(o) && o.table()->get("traits"_key).isString() &&
                   level) {
            item->set("obj"_key, level->call("createCharacter"_key, o).first());
        }
        if (Table* obj = objOf(item); obj && self->get("initObjectsHidden"_key).truthy())
            obj->set("visible"_key, Value(false));
    });
    // Worked out after the items are resolved, since getNumStepsTodo adds up the numSteps of their
    // objects. By default progress is tracked for an event of exactly one step.
    if (self->get("trackProgress"_key).isNil()) {
        double n = self->call("getNumStepsTodo"_key).first().numberOr(0);
        self->set("trackProgress"_key, Value(n == 1));
    }
    return {};
}

Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    double n = self->call("getNumStepsTodo"_key).first().numberOr(0);
    if (Table* cm = challengeManager(S))
        cm->call("setupEventChallenge"_key, Value(n > 1 ? n : 1), Value(true));
    return {};
}

Values onShiftStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onShiftStart");
    // An automatic start takes the same way as a scripted one, through the level's startEvent
    // trigger.
    if (self->get("autoStart"_key).truthy())
        if (Table* level = levelOf(S)) level->call("fireTrigger"_key, S.str("startEvent"));
    return {};
}

// The pointer as last reported to the event; event objects read it.
Values onMouseDown(State& S, Args) {
    S.setGlobal("MouseDown"_key, Value(true));
    S.setGlobal("MouseUp"_key, Value(false));
    return {};
}

Values onMouseUp(State& S, Args) {
    S.setGlobal("MouseDown"_key, Value(false));
    S.setGlobal("MouseUp"_key, Value(true));
    return {};
}

Values onInactivity(State& S, Args a) {
    Table* self = selfOf(S, a, "onInactivity");
    Value target = self->get("inactivityHintObject"_key);
    // Without an inactivityHintObject no arrow is placed; the answer is true in either case.
    if (!target.isNil())
        if (Table* level = levelOf(S)) level->call("placeHintArrow"_key, target);
    return Values(Value(true));
}

// A fresh empty list per call, so a caller may add to it without touching the event.
Values getProductNames(State& S, Args) {
    return Values(Value(S.newTable()));
}

// Keeps the names it is registered under callable: eventWon and eventLost call eventEnd without
// checking that a derived event has defined it.
Values nothing(State&, Args) {
    return {};
}

// ---- start, triggers, win and loss ----

Values startEvent(State& S, Table* self, Value meta) {
    Value params = self->get("eventStartParams"_key);
    // The event's own eventStartParams take precedence over what came with the trigger.
    if (params.isNil()) params = meta;
    Value root = createCutscene(S, "eventStart", params);
    // If eventStart gives nothing that later work can be attached to, an animation on the scene
    // with an empty name is tried as the root instead.
    if (!root.isTable() || !has(root.table(), "atEnd")) {
        Table* anim = engine::wm(S)->get("anim"_key).table();
        Value f = anim ? anim->get("animation"_key) : Value();
        if (callable(f)) root = callWith(S, f, {S.global("scene"_key), S.str("")}).first();
    }
    // Without any root there is no end to wait for, so the event starts at once.
    if (!root.isTable()) {
        self->call("onStart"_key, root);
        return {};
    }
    // onStart waits for the end of the cutscene, which means started stays false while it plays.
    Value go = S.fn("Event.onStart", [self, root](State&, Args) {
        self->call("onStart"_key, root);
        return Values();
    });
    Table* task = vm::tableOf(S, {{"class", "CallTask"}});
    task->rawset("func"_key, go);
    root.table()->call("atEnd"_key, Value(task));
    return {};
}

// Turns the event live: remaining item names are resolved, started is set, and then items, hint
// and start animation follow as configured. The items are shown before the hint, so the arrow
// finds them already visible.
Values onStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onStart");
    Table* level = levelOf(S);
    eachItem(self, [&](Table* item) {
        Value o = item->get("obj"_key);
        if (!o.isString()) return;
        Value found = level ? level->call("getChild"_key, o).first() : Value();
        // The last chance for a name: characters that an opening cutscene has added are found
        // here, while a name still unknown is reported with its text.
        wmAssert(S, found.isTable(), "Could not find event item: '" + std::string(o.str()) + "'");
        item->set("obj"_key, found);
    });
    self->set("started"_key, Value(true));
    if (self->get("showItemsOnStart"_key).truthy()) self->call("showItems"_key);
    if (self->get("showHintOnStart"_key).truthy()) self->call("showHint"_key);
    if (self->get("playStartAnimation"_key).truthy()) self->call("doStartAnimation"_key);
    levelHook(S, "updateTableGroupSize", {});
    return {};
}

Values doStartAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "doStartAnimation");
    Value anim = self->get("startAnimation"_key);
    // Without a startAnimation there is nothing to play, even if playStartAnimation is set.
    if (anim.isNil()) return {};
    eachItem(self, [&](Table* item) {
        if (Table* obj = objOf(item))
            hook(S, obj, "playAnimation",
                 {anim, self->get("startAnimationCycles"_key),
                  self->get("startAnimationFrameTime"_key),
                  self->get("startAnimationWhenFinished"_key)});
    });
    return {};
}

// What the "showHint" trigger points at: the object its meta names (as an item or a level
// object), else the event's own hint object.
Value hintTargetOf(State& S, Table* self, Value meta) {
    Table* m = meta.table();
    if (!m) return {};
    Table* level = levelOf(S);
    // The keys are tried in this order and the first that leads to an object wins. Each value is
    // tested as an item of the event, then as an object, then as the name of a level object.
    for (const char* key : {"name", "params", "obj"}) {
        Value v = m->get(key);
        if (v.isNil()) continue;
        if (Table* item = self->call("determineItem"_key, v).first().table())
            if (Table* obj = objOf(item)) return Value(obj);
        if (isObject(v)) return v;
        if (v.isString() && level) {
            Value found = level->call("getObject"_key, v).first();
            if (found.isTable()) return found;
        }
    }
    // An empty result makes handleTrigger call showHint without a target, which points at the
    // stored hintObject.
    return {};
}

// Maps the names of level triggers to the event's methods. Names it does not know and names that
// are no strings are ignored.
Values handleTrigger(State& S, Args a) {
    Table* self = selfOf(S, a, "handleTrigger");
    Value name = vm::arg(a, 1), meta = vm::arg(a, 2);
    if (!name.isString()) return {};
    std::string_view n = name.str();
    if (n == "startEvent") {
        startEvent(S, self, meta);
    } else if (n == "eventStep") {
        hook(S, self, "onStep", {meta});
    } else if (n == "endEvent") {
        // Runs the closing part only; won and completed are left as they are.
        self->call("onShiftFinish"_key);
    } else if (n == "showEventItems") {
        self->call("showItems"_key);
    } else if (n == "showEventItem") {
        Table* item = self->call("determineItem"_key, meta).first().table();
        if (!item) return {};
        Table* m = meta.table();
        // These three marks block showItem, preserveItem and itemDone from running twice, so they
        // are cleared together to let the item be shown and finished again. The saved hooks stay,
        // and preserveItem does not overwrite them.
        if (m && m->get("resetShowForEvent"_key).truthy()) {
            item->set("shownForEvent"_key, Value());
            item->set("preserved"_key, Value());
            item->set("done"_key, Value());
        }
        self->call("showItem"_key, Value(item));
        // Read after showItem, which replaces a swapObj given as a name by the object itself. The
        // hero's queued work on the swapped-out object can then be aborted.
        Value swap = item->get("swapObj"_key);
        if (isObject(swap) && m && m->get("cancelTasks"_key).truthy())
            if (Table* ts = taskSystem(S))
                ts->hook("abortWorkTasksFor"_key, S.global("hero"_key), swap);
    } else if (n == "showHint") {
        Value target = hintTargetOf(S, self, meta);
        if (target.isNil())
            self->call("showHint"_key);
        else
            self->call("showHint"_key, target);
    }
    return {};
}

// Ends the event as won and returns the closing cutscene. The flags are set before the items are
// restored, so hooks that run from then on already see a completed event.
Values eventWon(State& S, Args a) {
    Table* self = selfOf(S, a, "eventWon");
    double all = self->get("scoreAllDone"_key).numberOr(0);
    if (all > 0) {
        self->call("scoreAllItemsDone"_key);
        // The report for scoreAllDone is made here, as scoreAllItemsDone just shows the floater;
        // reporting in both would count the score twice.
        levelHook(S, "BM_eventScore", {Value(all)});
    }
    self->call("eventEnd"_key);
    self->call("hideHintArrow"_key);
    self->set("won"_key, Value(true));
    self->set("completed"_key, Value(true));
    self->call("restoreItems"_key);
    if (Table* cm = challengeManager(S)) cm->call("onEventCompleted"_key);
    // Hiding follows restoring because hideItem makes the object unclickable, and restoreItem
    // would bring the saved flag back.
    if (self->get("hideItemsOnWin"_key).truthy() || self->get("hideItemsAtEnd"_key).truthy())
        self->call("hideItems"_key);
    playEventSound(S, "event_complete");
    levelHook(S, "updateTableGroupSize", {});
    return Values(createCutscene(S, "eventWon", Value()));
}

// Mirrors eventWon without scores and without the completion sound, and with the challenge told of
// a failure.
Values eventLost(State& S, Args a) {
    Table* self = selfOf(S, a, "eventLost");
    self->call("eventEnd"_key);
    self->call("hideHintArrow"_key);
    self->set("won"_key, Value(false));
    self->set("completed"_key, Value(true));
    self->call("restoreItems"_key);
    if (Table* cm = challengeManager(S)) cm->call("onEventFailed"_key);
    if (self->get("hideItemsOnLose"_key).truthy() || self->get("hideItemsAtEnd"_key).truthy())
        self->call("hideItems"_key);
    levelHook(S, "updateTableGroupSize", {});
    return Values(createCutscene(S, "eventLost", Value()));
}

Values onShiftFinishStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onShiftFinishStart");
    // An event that was won or lost during the shift is not ended a second time. One still open is
    // decided by won, which init and eventLost leave false, so it normally counts as lost.
    if (self->get("completed"_key).truthy()) return {};
    self->call(self->get("won"_key).truthy() ? "eventWon" : "eventLost");
    return {};
}

Values onShiftFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onShiftFinish");
    self->call("hideHintArrow"_key);
    // Restoring again is harmless for the saved values, which stay on the item, but changes made
    // to those fields since the event ended are overwritten.
    self->call("restoreItems"_key);
    Table* player = S.global("player"_key).table();
    // Players who skip all story get no closing cutscene; the arrow and the items have been dealt
    // with by then.
    if (player && player->get("skipAllStory"_key).truthy()) return {};
    const char* id = self->get("won"_key).truthy() ? "eventWonAtEnd" : "eventLostAtEnd";
    Value root = createCutscene(S, id, Value());
    // Emotions are cleared for this cutscene's id, and only when there is a cutscene to play.
    if (root.isTable()) levelHook(S, "removeSpecialEmotions", {S.str(id)});
    return Values(root);
}

// ---- counting and finding ----

Values getNumItemsTodoTotal(State& S, Args a) {
    Table* items = itemsOf(selfOf(S, a, "getNumItemsTodoTotal"));
    return Values(Value(static_cast<double>(items ? items->length() : 0)));
}

// A number in numItemsTodo decides by itself. Otherwise the objects' numSteps are added up, so 3
// and 2 give 5; when that gives 0, each item counts as one step.
Values getNumStepsTodo(State& S, Args a) {
    Table* self = selfOf(S, a, "getNumStepsTodo");
    Value todo = self->get("numItemsTodo"_key);
    if (todo.isNumber()) return Values(todo);
    double sum = 0;
    eachItem(self, [&](Table* item) {
        if (Table* obj = objOf(item)) sum += obj->get("numSteps"_key).numberOr(0);
    });
    // Asked through self->call, so an event that counts something else, as DeliverEvent does with
    // products, gives its own number.
    if (sum == 0) return self->call("getNumItemsTodoTotal"_key);
    return Values(Value(sum));
}

Values areAllItemsDone(State& S, Args a) {
    Table* self = selfOf(S, a, "areAllItemsDone");
    double total = self->call("getNumItemsTodoTotal"_key).first().numberOr(0);
    // Compares finished items and not steps; an event without items counts as done.
    return Values(Value(self->get("itemsDone"_key).numberOr(0) >= total));
}

Values getItemForObject(State& S, Args a) {
    Table* self = selfOf(S, a, "getItemForObject");
    Value obj = vm::arg(a, 1);
    Table* found = nullptr;
    eachItem(self, [&](Table* item) {
        // Compares identity, so an item whose obj is still a name is not found. Of several items
        // with the same object the first is returned.
        if (!found && obj.isTable() && item->get("obj"_key) == obj) found = item;
    });
    return found ? Values(Value(found)) : Values();
}

// Accepts the forms in which a trigger can name an item: position, name, item, object, or a table
// that wraps one of these. The depth limit ends the search if wrapped tables refer back to each
// other.
Table* determine(State& S, Table* self, Value v, int depth) {
    Table* items = itemsOf(self);
    if (!items || depth > 8) return nullptr;
    if (v.isNumber()) {
        double n = v.number();
        // Positions count from 1 and must be whole: with 3 items, 3 is accepted while 0, 4 and 2.5
        // are not. The range is tested first, so the cast to an integer cannot overflow.
        if (n < 1 || n > static_cast<double>(items->length()) || n != static_cast<int64_t>(n))
            return nullptr;
        return items->rawgeti(static_cast<int64_t>(n)).table();
    }
    Table* found = nullptr;
    if (v.isString()) {
        eachItem(self, [&](Table* item) {
            if (found) return;
            Table* obj = objOf(item);
            // The item's own name and its object's name are equally good. An item whose obj is not
            // resolved can be found by its own name.
            if (script::isText(item->get("name"_key), v.str()) ||
                (obj && script::isText(obj->get("name"_key), v.str())))
                found = item;
        });
        if (found) return found;
        Table* level = levelOf(S);
        // No item carries the name, so the level is asked for the sprite and the item is found by
        // identity. This covers names that the level resolves to a node in its own way.
        Value node = level ? level->call("getSpriteExt"_key, v).first() : Value();
        if (!node.isTable()) return nullptr;
        eachItem(self, [&](Table* item) {
            if (!found && item->get("obj"_key) == node) found = item;
        });
        return found;
    }
    if (!v.isTable()) return nullptr;
    eachItem(self, [&](Table* item) {
        if (!found && (item == v.table() || item->get("obj"_key) == v)) found = item;
    });
    if (found) return found;
    // The table itself is neither item nor object, so it is taken as a wrapper and searched
    // inside, params before meta before name.
    for (const char* key : {"params", "meta", "name"}) {
        Value inner = v.table()->get(key);
        if (inner.isNil()) continue;
        if (Table* item = determine(S, self, inner, depth + 1)) return item;
    }
    return nullptr;
}

Values determineItem(State& S, Args a) {
    Table* self = selfOf(S, a, "determineItem");
    Table* item = determine(S, self, vm::arg(a, 1), 0);
    return item ? Values(Value(item)) : Values();
}

// ---- items: preserving, showing, hiding, restoring ----

Values preserveBool(State& S, Args a) {
    selfOf(S, a, "preserveBool");
    Table* item = vm::arg(a, 1).table();
    Value flag = vm::arg(a, 2);
    Table* obj = objOf(item);
    if (!obj || !flag.isString()) return {};
    Value v = obj->get(flag.str());
    // Anything but a boolean is saved as nil, so restoreItem clears the flag on the object instead
    // of leaving the event's value there.
    item->set("old_" + std::string(flag.str()), v.isBool() ? v : Value());
    return {};
}

// Saves what the event is about to change on the object, then lays the item's fields over it.
// Saving has to come first, or the item's own hooks would be kept as the object's originals.
Values preserveItem(State& S, Args a) {
    Table* self = selfOf(S, a, "preserveItem");
    Table* item = vm::arg(a, 1).table();
    Table* obj = objOf(item);
    // Runs once per item: a second pass would save settings and flags that the event itself has
    // put on the object.
    if (!obj || item->get("preserved"_key).truthy()) return {};
    item->set("preserved"_key, Value(true));
    item->set("done"_key, Value(false));
    // The way back from object to item, which work hooks use to find the item they belong to.
    obj->set("item"_key, Value(item));
    // An object that says nothing about steps is finished with one. stepDone relies on numSteps
    // being set here.
    if (obj->get("numSteps"_key).isNil()) obj->set("numSteps"_key, Value(1));
    if (obj->get("stepsDone"_key).isNil()) obj->set("stepsDone"_key, Value(0));
    for (const char* h : kHooks) {
        std::string key = std::string("old_") + h;
        // A hook that is already saved is kept. After resetShowForEvent the object may carry the
        // item's hooks, and saving those would lose its originals.
        if (item->get(key).isNil()) item->set(key, obj->get(h));
    }
    for (const char* s : kSettings)
        item->set(std::string("old_") + s, obj->get(s));
    for (const char* f : kFlags)
        self->call("preserveBool"_key, Value(item), S.str(f));
    item->forEach([&](Value k, Value v) {
        // The item's name is the item's: copied, it would rename the object under the level.
        if (script::isText(k, "obj") || script::isText(k, "name")) return;
        // Plain tables are copied in depth so that object and item do not change each other's
        // data; engine objects such as a swapObj are passed on as they are.
        bool record = v.isTable() && !isObject(v);
        obj->setIndex(k, record ? Value(engine::copy(S, v, engine::kAllLevels)) : v);
    });
    return {};
}

Values showItem(State& S, Args a) {
    Table* self = selfOf(S, a, "showItem");
    Table* item = vm::arg(a, 1).table();
    // Showing twice would start the fade and onEventShow again. Hiding does not clear the mark, so
    // a hidden item comes back only after resetShowForEvent.
    if (!item || item->get("shownForEvent"_key).truthy()) return {};
    item->set("shownForEvent"_key, Value(true));
    self->call("preserveItem"_key, Value(item));
    Table* obj = objOf(item);
    if (!obj) return {};
    // Set after preserveItem, which has stored the object's earlier clickable and doHighlight for
    // the restore.
    obj->set("clickable"_key, Value(true));
    obj->set("doHighlight"_key, Value(true));
    if (item->get("swapObj"_key).isNil()) item->set("swapObj"_key, obj->get("swapObj"_key));
    Value swap = item->get("swapObj"_key);
    if (swap.isString())
        if (Table* level = levelOf(S)) swap = level->call("getChild"_key, swap).first();
    if (isObject(swap)) {
        item->set("swapObj"_key, swap);
        swap.table()->set("visible"_key, Value(false));
        obj->set("visible"_key, Value(true));
    }
    // An invisible object starts from alpha 0, so that making it visible does not let it flash up
    // before the fade.
    if (!obj->get("visible"_key).truthy()) {
        obj->set("alpha"_key, Value(0));
        obj->set("visible"_key, Value(true));
    }
    // Also fades in an object that was visible but partly transparent. An object at full alpha is
    // left alone.
    if (obj->get("alpha"_key).numberOr(1) < 1 && canAnimate(obj)) {
        animate(
            S, obj,
            {vm::tableOf(S, {{"alpha", 1}, {"duration", self->get("showFadeInDuration"_key)}})});
    }
    hook(S, obj, "onEventShow", {});
    return {};
}

Values showItems(State& S, Args a) {
    Table* self = selfOf(S, a, "showItems");
    eachItem(self, [&](Table* item) {
        // Items without an object, such as purely counted ones, are passed over.
        if (!item->get("obj"_key).isNil()) self->call("showItem"_key, Value(item));
    });
    return {};
}

Values hideItem(State& S, Args a) {
    Table* self = selfOf(S, a, "hideItem");
    Table* item = vm::arg(a, 1).table();
    Table* obj = objOf(item);
    if (!obj) return {};
    obj->set("clickable"_key, Value(false));
    Value swap = item->get("swapObj"_key);
    if (isObject(swap)) {
        obj->set("visible"_key, Value(false));
        swap.table()->set("visible"_key, Value(true));
        hook(S, swap.table(), "onEventItemHidden", {Value(item)});
    } else if (canAnimate(obj)) {
        // Visibility is switched off as a second step after the fade; switched off at once, the
        // fade would not be seen.
        animate(
            S, obj,
            {vm::tableOf(S, {{"alpha", 0}, {"duration", self->get("foundFadeOutDuration"_key)}}),
             vm::tableOf(S, {{"visible", false}})});
    }
    hook(S, obj, "onEventHide", {});
    return {};
}

Values hideItems(State& S, Args a) {
    Table* self = selfOf(S, a, "hideItems");
    eachItem(self, [&](Table* item) {
        if (!item->get("obj"_key).isNil()) self->call("hideItem"_key, Value(item));
    });
    return {};
}

Values restoreItem(State& S, Args a) {
    selfOf(S, a, "restoreItem");
    Table* item = vm::arg(a, 1).table();
    if (!item) return {};
    // Told to the item even if nothing was saved for it, so its hook must cope with an item that
    // was not shown.
    hook(S, item, "onRestoreItem", {});
    Table* obj = objOf(item);
    // Without a saved onWorkStart the object is left untouched, which covers items that have not
    // been preserved.
    if (!obj || item->get("old_onWorkStart"_key).isNil()) return {};
    // The old_ values are not cleared, so the restore can be repeated: itemDone, eventWon and
    // onShiftFinish can each reach the same item.
    for (const char* h : kHooks)
        obj->set(h, item->get(std::string("old_") + h));
    for (const char* f : kFlags)
        obj->set(f, item->get(std::string("old_") + f));
    for (const char* s : kSettings)
        obj->set(s, item->get(std::string("old_") + s));
    return {};
}

Values restoreItems(State& S, Args a) {
    Table* self = selfOf(S, a, "restoreItems");
    eachItem(self, [&](Table* item) {
        self->call("restoreItem"_key, Value(item));
        // Takes the progress bar away along with the hooks, so no bar outlives the event.
        self->call("removeDecals"_key, Value(item));
    });
    return {};
}

// ---- steps and items done ----

Values stepDone(State& S, Args a) {
    Table* self = selfOf(S, a, "stepDone");
    Table* item = vm::arg(a, 1).table();
    Table* obj = objOf(item);
    // An item passed here needs an object with numSteps, which preserveItem supplies; a call
    // without an item passes the check and does nothing.
    wmAssert(S, !item || (obj && !obj->get("numSteps"_key).isNil()));
    if (!item || item->get("done"_key).truthy()) return {};
    double steps = obj->get("stepsDone"_key).numberOr(0) + 1;
    // Stored before the branches, because getProgress adds up stepsDone and onStepDone puts it
    // into the cutscene's name.
    obj->set("stepsDone"_key, Value(steps));
    if (steps >= obj->get("numSteps"_key).numberOr(1))
        return self->call("itemDone"_key, Value(item));
    self->call("scoreItemDone"_key, Value(item));
    self->call("onProgress"_key);
    playEventSound(S, "event_item_complete");
    return self->call("onStepDone"_key, Value(item));
}

// The count has its own method so that a derived event can count differently while the rest of
// itemDone stays.
Values incItemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "incItemDone");
    self->set("itemsDone"_key, Value(self->get("itemsDone"_key).numberOr(0) + 1));
    return {};
}

// Finishes an item: count, score, notifications, restoring the object and removing its bar, then
// onItemDone. Its result is the cutscene that onItemDone has started.
Values itemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "itemDone");
    Table* item = vm::arg(a, 1).table();
    if (!item || item->get("done"_key).truthy()) return {};
    // Set before the score, as getFloaterPosition falls back on the last finished item for the
    // place of the floater.
    self->set("lastItemDone"_key, Value(item));
    // Marked before anything else is called, so a hook that reports the same item again returns at
    // once and the item is not counted twice.
    item->set("done"_key, Value(true));
    self->call("incItemDone"_key);
    if (self->get("hideItemOnDone"_key).truthy()) self->call("hideItem"_key, Value(item));
    Table* obj = objOf(item);
    if (obj) {
        // Switched off only where the object uses the field, so others do not gain one.
        if (!obj->get("useCustomCursor"_key).isNil()) obj->set("useCustomCursor"_key, Value(false));
        hook(S, obj, "onEventItemDone", {});
    }
    if (Table* bar = item->get("bar"_key).table(); has(bar, "finish")) bar->call("finish"_key);
    self->call("scoreItemDone"_key, Value(item));
    hook(S, self, "onEventStepDone", {Value(item)});
    levelHook(S, "onEventStepDone", {Value(self), Value(item)});
    Value doneAnim = self->get("doneAnimation"_key);
    if (obj && self->get("playDoneAnimation"_key).truthy() && !doneAnim.isNil())
        hook(S, obj, "playAnimation",
             {doneAnim, self->get("doneAnimationCycles"_key),
              self->get("doneAnimationFrameTime"_key), self->get("doneAnimationWhenFinished"_key)});
    self->call("hideHintArrow"_key);
    // The restore comes after onEventItemDone and the done animation, so those still find the
    // event's hooks on the object.
    self->call("restoreItem"_key, Value(item));
    self->call("removeDecals"_key, Value(item));
    self->call("onProgress"_key);
    playEventSound(S, "event_item_complete");
    return self->call("onItemDone"_key, Value(item));
}

// The one place where finishing items wins the event; otherwise the item is thanked for like a
// single step.
Values onItemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "onItemDone");
    if (self->call("areAllItemsDone"_key).first().truthy()) return self->call("eventWon"_key);
    return self->call("onStepDone"_key, vm::arg(a, 1));
}

Values onStepDone(State& S, Args a) {
    Table* self = selfOf(S, a, "onStepDone");
    Table* obj = objOf(vm::arg(a, 1).table());
    // Looks for a cutscene made for this moment: with 2 items done and 1 step on the object the id
    // is eventThanks2_1. If the task system does not know it, the general eventThanks is used.
    std::string id = "eventThanks" + State::numberToString(self->get("itemsDone"_key).numberOr(0));
    if (obj && obj->get("stepsDone"_key).isNumber())
        id += "_" + State::numberToString(obj->get("stepsDone"_key).number());
    Table* ts = taskSystem(S);
    if (!ts) return {};
    bool known = ts->hook("getAnimationDesc"_key, S.str(id)).first().isTable();
    Value params = self->get("sequenceThanksParams"_key);
    return Values(createCutscene(S, known ? id.c_str() : "eventThanks", params));
}

// Steps done over steps to do: objects with 2 and 0 steps done out of 5 give 0.4. With nothing to
// do the answer is 1.
Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double n = self->call("getNumStepsTodo"_key).first().numberOr(0);
    double done = 0;
    eachItem(self, [&](Table* item) {
        if (Table* obj = objOf(item)) done += obj->get("stepsDone"_key).numberOr(0);
    });
    // Items finished by a direct itemDone leave stepsDone at 0, so the number of finished items is
    // used in its place.
    if (done == 0) done = self->get("itemsDone"_key).numberOr(0);
    return Values(Value(n > 0 ? done / n : 1));
}

Values onProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "onProgress");
    if (Table* cm = challengeManager(S))
        cm->call("onEventProgress"_key, self->call("getProgress"_key)[0]);
    return {};
}

// ---- score floaters ----

Values getFloaterPosition(State& S, Args a) {
    Table* self = selfOf(S, a, "getFloaterPosition");
    Table* obj = vm::arg(a, 1).table();
    if (obj && obj->get("floaterPosition"_key).isTable())
        return Values(obj->get("floaterPosition"_key));
    if (self->get("floaterPosition"_key).isTable()) return Values(self->get("floaterPosition"_key));
    Table* level = levelOf(S);
    Table* hero = level ? level->get("hero"_key).table() : nullptr;
    if (self->get("floatersFromHero"_key).truthy() && hero) {
        if (Table* fp = hero->get("floaterPosition"_key).table())
            return Values(
                Value(vm::tableOf(S, {{"x", fp->get("x"_key)}, {"y", fp->get("y"_key)}})));
    }
    if (Table* last = objOf(self->get("lastItemDone"_key).table())) {
        if (last->get("floaterPosition"_key).isTable())
            return Values(last->get("floaterPosition"_key));
        // The middle of the object's upper edge: left 100 and width 60 give x = 130.
        double x = last->get("left"_key).numberOr(0) + last->get("width"_key).numberOr(0) / 2;
        return Values(Value(vm::tableOf(S, {{"x", x}, {"y", last->get("top"_key)}})));
    }
    return Values(Value(vm::tableOf(S, {{"x", 512}, {"y", 300}})));
}

Values scoreItemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "scoreItemDone");
    double score = self->get("scoreOneDone"_key).numberOr(0);
    // Without a score per item there is neither a floater nor a report to the level.
    if (score <= 0) return {};
    Table* obj = objOf(vm::arg(a, 1).table());
    Table* pos = self->call("getFloaterPosition"_key, obj ? Value(obj) : Value()).first().table();
    Table* level = levelOf(S);
    if (!level || !pos) return {};
    Table* req = vm::tableOf(S, {{"id", "generic"},
                                 {"textId", "EVENT_SCORE_ONE_DONE"},
                                 {"x", pos->get("x"_key)},
                                 {"y", pos->get("y"_key)},
                                 {"bonusScore", score}});
    req->set("bonus"_key, Value(vm::tableOf(S, {{"textId", "EVENT_SCORE_ONE_DONE_FMT"}})));
    level->call("createFloater"_key, Value(req));
    levelHook(S, "BM_eventScore", {Value(score)});
    return {};
}

// Shows the floater for the whole event with a particle burst at the same place. The score itself
// is reported by eventWon.
Values scoreAllItemsDone(State& S, Args a) {
    Table* self = selfOf(S, a, "scoreAllItemsDone");
    double score = self->get("scoreAllDone"_key).numberOr(0);
    Table* level = levelOf(S);
    if (score <= 0 || !level) return {};
    Table* pos = self->call("getFloaterPosition"_key).first().table();
    if (!pos) return {};
    Value x = pos->get("x"_key), y = pos->get("y"_key);
    Table* req = vm::tableOf(S, {{"id", "eventDone"},
                                 {"textId", "EVENT_SCORE_ALL_DONE"},
                                 {"x", x},
                                 {"y", y.numberOr(0) + 60},
                                 {"bonusScore", score}});
    // When single items score too, the last of them has just shown its floater, so this one waits
    // 800 ms.
    if (self->get("scoreOneDone"_key).numberOr(0) > 0)
        req->set("delayBeforeFloaterStarts"_key, Value(800));
    req->set("bonus"_key, Value(vm::tableOf(S, {{"textId", "EVENT_SCORE_ALL_DONE_FMT"}})));
    level->call("createFloater"_key, Value(req));
    Table* top = level->get("topLayer"_key).table();
    if (canAnimate(top)) {
        Table* burst = vm::tableOf(S, {{"particle", "effects:particles"},
                                       {"emitter", "event_done_blast"},
                                       {"ex", x},
                                       {"ey", y}});
        // The empty step with a delay comes first, so the burst starts 200 ms later on the top
        // layer.
        animate(S, top, {vm::tableOf(S, {{"delay", 200}}), burst});
    }
    return {};
}

// ---- progress bars ----

bool isBar(Value v) {
    return isObject(v);
}

// Makes an item's bar from a blueprint, invisible and at its starting progress; showProgressBar
// fades it in. Returns the bar, or nothing if the item has one already, wants none or lacks an
// object.
Values createProgressBar(State& S, Args a) {
    Table* self = selfOf(S, a, "createProgressBar");
    Table* item = vm::arg(a, 1).table();
    Table* obj = objOf(item);
    Table* level = levelOf(S);
    if (!item || isBar(item->get("bar"_key)) || !obj || item->get("noProgressBar"_key).truthy() ||
        !level)
        return {};
    Table* blueprints = S.global("blueprints"_key).table();
    Value name = item->get("bar"_key);
    // The blueprint's name is taken from the item, then the event, then the default. An unknown
    // name is reported as an error.
    if (!name.isString()) name = self->get("bar"_key);
    if (!name.isString()) name = S.str("progressbar_default");
    Value bp = blueprints ? blueprints->get(name.str()) : Value();
    engine::check(S, bp.isTable(), "No bar blueprint '" + std::string(name.str()) + "'");
    Table* bar =
        level->call("add"_key, Value(engine::copy(S, bp, engine::kAllLevels))).first().table();
    if (!bar) return {};
    item->set("bar"_key, Value(bar));
    double x, y;
    // absBarPos is used as it stands. Otherwise an offset is added to the object's position, the
    // item's before the object's before the event's: x 300 with an offset of 20 gives 320.
    if (Table* abs = obj->get("absBarPos"_key).table()) {
        x = abs->get("x"_key).numberOr(0);
        y = abs->get("y"_key).numberOr(0);
    } else {
        Table* off = item->get("barPos"_key).table();
        if (!off) off = obj->get("barPos"_key).table();
        if (!off) off = self->get("barPos"_key).table();
        x = obj->get("x"_key).numberOr(0) + (off ? off->get("x"_key).numberOr(0) : 0);
        y = obj->get("y"_key).numberOr(0) + (off ? off->get("y"_key).numberOr(0) : 0);
    }
    bar->set("location"_key, Value(vm::tableOf(S, {{"x", x}, {"y", y}})));
    Value floor = obj->get("barFloor"_key);
    if (!floor.isNumber())
        floor =
            Value(obj->get("worldFloor"_key).numberOr(0) - bar->get("worldY"_key).numberOr(0) + 1);
    bar->set("floor"_key, floor);
    bar->set("alpha"_key, Value(0));
    Value initial = vm::arg(a, 2);
    bar->call("setProgress"_key, Value(initial.isNumber() ? initial.number() : 0));
    return Values(Value(bar));
}

// Shared by showing and hiding. An item without a bar, or with just a blueprint name in the field,
// is left alone.
void fadeBar(State& S, Table* self, Table* item, double alpha) {
    Table* bar = item ? item->get("bar"_key).table() : nullptr;
    if (!canAnimate(bar)) return;
    animate(S, bar,
            {vm::tableOf(S, {{"alpha", alpha}, {"duration", self->get("barFadeDuration"_key)}})});
}

Values showProgressBar(State& S, Args a) {
    fadeBar(S, selfOf(S, a, "showProgressBar"), vm::arg(a, 1).table(), 1);
    return {};
}

Values hideProgressBar(State& S, Args a) {
    fadeBar(S, selfOf(S, a, "hideProgressBar"), vm::arg(a, 1).table(), 0);
    return {};
}

Values stopBlinkBar(State& S, Args a) {
    selfOf(S, a, "stopBlinkBar");
    Table* item = vm::arg(a, 1).table();
    Table* bar = item ? item->get("bar"_key).table() : nullptr;
    // A blink field that is nil means no blinking is under way, so the call can be made freely.
    if (!bar || bar->get("blink"_key).isNil()) return {};
    callWith(S, engine::wm(S)->get("cancelAnimation"_key), {bar->get("blink"_key)});
    bar->set("blink"_key, Value());
    // The animation can be cancelled at any point of a fade, so the front is set back to full
    // alpha.
    if (Table* front = bar->get("front"_key).table()) front->set("alpha"_key, Value(1));
    return {};
}

// Takes the item, the length of one fade in ms (200 if not given) and a force flag. The running
// animation is kept in the bar's blink field, which stopBlinkBar needs to cancel it.
Values blinkBar(State& S, Args a) {
    Table* self = selfOf(S, a, "blinkBar");
    Table* item = vm::arg(a, 1).table();
    Table* bar = item ? item->get("bar"_key).table() : nullptr;
    if (!bar) return {};
    bool force = vm::arg(a, 3).truthy();
    // Callers may ask on every update: a bar that blinks already goes on undisturbed unless force
    // asks for a restart, for example with another speed.
    if (!bar->get("blink"_key).isNil() && !force) return {};
    // Ends an old blink first; otherwise a forced restart would lose the handle of the running one
    // and both would work on the same alpha.
    self->call("stopBlinkBar"_key, Value(item));
    double fade = vm::arg(a, 2).numberOr(200);
    Table* front = bar->get("front"_key).table();
    if (!canAnimate(front)) return {};
    Table* blink =
        vm::tableOf(S, {{"startAlpha", 1}, {"endAlpha", 0.3}, {"fadeIn", fade}, {"fadeOut", fade}});
    Table* step = S.newTable();
    step->set("blink"_key, Value(blink));
    Value anim = front->call("animate"_key, Value(step)).first();
    bar->set("blink"_key, anim);
    return {};
}

Values removeDecals(State& S, Args a) {
    Table* self = selfOf(S, a, "removeDecals");
    Table* item = vm::arg(a, 1).table();
    Table* bar = item ? item->get("bar"_key).table() : nullptr;
    if (!canAnimate(bar)) return {};
    // The blink is cancelled before the bar goes, while its handle can still be reached through
    // the item.
    self->call("stopBlinkBar"_key, Value(item));
    Value fade = vm::arg(a, 2);
    if (!fade.isNumber()) fade = self->get("barFadeDuration"_key);
    animate(
        S, bar,
        {vm::tableOf(S, {{"alpha", 0}, {"duration", fade}}), vm::tableOf(S, {{"remove", true}})});
    // Cleared at once and not after the fade, so the item counts as having no bar and further
    // calls do not animate the one that is leaving.
    item->set("bar"_key, Value());
    return {};
}

// ---- the hint arrow ----

Values showHint(State& S, Args a) {
    Table* self = selfOf(S, a, "showHint");
    Value target = vm::arg(a, 1);
    // A target passed in is remembered, so hideHintArrow later removes the arrow from the same
    // object and a call without a target shows it there again.
    if (isObject(target) || target.isString()) self->set("hintObject"_key, target);
    Value hint = self->get("hintObject"_key);
    if (!hint.isNil())
        if (Table* level = levelOf(S)) level->call("placeHintArrow"_key, hint);
    return {};
}

Values hideHintArrow(State& S, Args a) {
    Table* self = selfOf(S, a, "hideHintArrow");
    Value hint = self->get("hintObject"_key);
    // The hintObject is kept, so the hint can be shown again; removing the arrow repeatedly asks
    // the level for the same object.
    if (!hint.isNil())
        if (Table* level = levelOf(S)) level->call("removeHintArrow"_key, hint);
    return {};
}

// ---- the module ----

Values eventModule(State& S, Args) {
    // The methods are added to the engine's own Event class instead of a derived one, so that
    // class has to be registered before this module runs.
    engine::check(S, engine::getClass(S, kClass) != nullptr,
                  "The engine class Event must be registered");
    Table* cls = engine::getClass(S, kClass);
    struct Entry {
        const char* name;
        vm::Values (*fn)(State&, Args);
    };
    static const Entry kMethods[] = {
        {"init", init},
        {"onInitialized", onInitialized},
        {"setupChallenge", setupChallenge},
        {"onShiftStart", onShiftStart},
        {"onMouseDown", onMouseDown},
        {"onMouseUp", onMouseUp},
        {"onMouseMoved", nothing},
        {"onInactivity", onInactivity},
        {"getProductNames", getProductNames},
        {"onMessageClick", nothing},
        {"handleTrigger", handleTrigger},
        {"onStart", onStart},
        {"doStartAnimation", doStartAnimation},
        {"eventEnd", nothing},
        {"eventWon", eventWon},
        {"eventLost", eventLost},
        {"onShiftFinishStart", onShiftFinishStart},
        {"onShiftFinish", onShiftFinish},
        {"getNumItemsTodoTotal", getNumItemsTodoTotal},
        {"getNumStepsTodo", getNumStepsTodo},
        {"areAllItemsDone", areAllItemsDone},
        {"getItemForObject", getItemForObject},
        {"determineItem", determineItem},
        {"preserveBool", preserveBool},
        {"preserveItem", preserveItem},
        {"showItem", showItem},
        {"showItems", showItems},
        {"hideItem", hideItem},
        {"hideItems", hideItems},
        {"restoreItem", restoreItem},
        {"restoreItems", restoreItems},
        {"stepDone", stepDone},
        {"incItemDone", incItemDone},
        {"itemDone", itemDone},
        {"onItemDone", onItemDone},
        {"onStepDone", onStepDone},
        {"getProgress", getProgress},
        {"onProgress", onProgress},
        {"getFloaterPosition", getFloaterPosition},
        {"scoreItemDone", scoreItemDone},
        {"scoreAllItemsDone", scoreAllItemsDone},
        {"createProgressBar", createProgressBar},
        {"showProgressBar", showProgressBar},
        {"hideProgressBar", hideProgressBar},
        {"blinkBar", blinkBar},
        {"stopBlinkBar", stopBlinkBar},
        {"removeDecals", removeDecals},
        {"showHint", showHint},
        {"hideHintArrow", hideHintArrow},
    };
    for (const Entry& m : kMethods)
        defineMethod(cls, m.name, m.fn);
    // The pointer counts as released until the first report, so event objects that read these
    // globals find a value from the start.
    S.setGlobal("MouseDown", Value(false));
    S.setGlobal("MouseUp", Value(true));
    return {};
}

// DeliverEvent runs this module by the same path before it derives its class, so the two names
// have to stay equal.
engine::CodeModule registration("script/events/Event", eventModule);

}  // namespace
