// What the level event and its event types share: items and their objects, the challenge
// manager, the event's sounds and the per-object level hooks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/ClassSystem.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/State.h"

namespace script::events {

// An engine object (a node of the level), as against a plain record.
inline bool isObject(vm::Value v) {
    return v.isTable() && v.table()->native() != nullptr;
}

inline vm::Table* objOf(vm::Table* item) {
    vm::Value o = item ? item->get("obj"_key) : vm::Value();
    return isObject(o) ? o.table() : nullptr;
}

template <typename F>
void eachItem(vm::Table* self, F f) {
    vm::Table* items = self->get("items"_key).table();
    if (!items) return;
    for (size_t i = 1; i <= items->length(); ++i)
        if (vm::Table* item = items->rawgeti(static_cast<int64_t>(i)).table()) f(item);
}

// A list the event keeps in a field, made empty on first use.
inline vm::Table* listField(vm::State& S, vm::Table* self, const vm::Key& key) {
    vm::Table* t = self->get(key).table();
    if (!t) {
        t = S.newTable();
        self->set(key, vm::Value(t));
    }
    return t;
}

// The running event (hooks an event installs on an object reach it through the global).
inline vm::Table* eventOf(vm::State& S) {
    return S.global("event"_key).table();
}

inline vm::Table* challengeManager(vm::State& S) {
    vm::Table* level = levelOf(S);
    return level ? level->get("challengeManager"_key).table() : nullptr;
}

// Creates (and so plays) a cutscene of the level; an id the level lacks gives nothing.
inline vm::Value createCutscene(vm::State& S, std::string_view id, vm::Value params = {}) {
    vm::Table* ts = S.global("taskSystem"_key).table();
    vm::Value root = ts ? ts->hook("createAnimation"_key, S.str(id), params).first() : vm::Value();
    return root.isTable() ? root : vm::Value();
}

// A sound of the event itself, played on no sprite.
inline void playEventSound(vm::State& S, std::string_view id) {
    if (vm::Table* se = engine::getClass(S, "SpriteExt"_key))
        if (callable(se->get("playSample"_key)))
            callWith(S, se->get("playSample"_key), {vm::Value(), S.str(id)});
}

// The floater of one step of an event type that scores its own steps: `score` points rising from
// where `at` stands.
inline void stepFloater(vm::State& S, vm::Table* at, vm::Value score) {
    vm::Table* level = levelOf(S);
    if (!level || !at) return;
    vm::Table* req = vm::tableOf(S, {{"id", "eventDone"}, {"textId", "EVENT_SCORE_ONE_DONE"}});
    req->rawset("x"_key, at->get("x"_key));
    req->rawset("y"_key, at->get("y"_key));
    req->rawset("bonusScore"_key, score);
    req->rawset("bonus"_key, vm::Value(vm::tableOf(S, {{"textId", "EVENT_SCORE_ONE_DONE_FMT"}})));
    level->call("createFloater"_key, vm::Value(req));
}

// One step of an event type that counts its own steps: the count under `countKey` goes up, the
// step scores, a step floater rises from `at` when `at` has a step score of its own, the level
// hears of the step, the bar moves and the step's sound plays. Answers the new count.
inline double countStep(vm::State& S, vm::Table* self, const vm::Key& countKey, vm::Value item,
                        vm::Table* at = nullptr) {
    double count = self->get(countKey).numberOr(0) + 1;
    self->set(countKey, vm::Value(count));
    self->call("scoreItemDone"_key, item);
    if (at && at->get("stepScore"_key).numberOr(0) > 0)
        stepFloater(S, at, at->get("stepScore"_key));
    hook(S, levelOf(S), "onEventStepDone"_key, {vm::Value(self), item});
    self->call("onProgress"_key);
    playEventSound(S, "event_item_complete");
    return count;
}

// The level's optional hook about an object; `answered` tells whether it gave a value (false
// counts), which then stands for the caller's own answer.
inline vm::Values levelObjectHook(vm::State& S, std::string_view name, vm::Table* obj,
                                  std::initializer_list<vm::Value> more, bool& answered) {
    vm::Table* level = levelOf(S);
    vm::Values r;
    answered = false;
    if (!level || !callable(level->get(name))) return r;
    std::vector<vm::Value> args{vm::Value(level), vm::Value(obj)};
    args.insert(args.end(), more.begin(), more.end());
    r = vm::callValue(S, level->get(name), vm::Args(args.data(), args.size()));
    answered = !r.first().isNil();
    return r;
}

// The work time or rub amount an item's look follows: done over needed, at most 1.
inline double fractionOf(double done, double needed) {
    return needed > 0 ? std::min(1.0, done / needed) : 1.0;
}

// The look of an object at a fraction of its work: the base animation from a list of looks,
// else a frame of its strip (a real frame, not rounded); a linked object shows the same frame.
// The item's bar follows the fraction.
void updateLook(vm::State& S, vm::Table* event, vm::Table* obj, vm::Table* item, double fraction);

// The settings an event type's item takes from the item, else its object, else the event.
inline vm::Value itemSetting(vm::Table* event, vm::Table* item, vm::Table* obj,
                             std::string_view key) {
    vm::Value v = item->get(key);
    if (v.isNil() && obj) v = obj->get(key);
    if (v.isNil()) v = event->get(key);
    return v;
}

// What the fix and rub events do for an item on every show: its bar's blueprint name, the
// mark over the object and the floater that announces it.
void dressShownItem(vm::State& S, vm::Table* event, vm::Table* item, vm::Table* obj);

// The continuous progress of the fix and rub events: the mean share of the first n items'
// work (`progress` over the item's `needKey`), n being the steps to do (at most the items).
double meanItemProgress(vm::Table* event, std::string_view needKey);

}  // namespace script::events
