// What the two tell-story events share: the listener they find and dress, and the story queued
// on the listener's work character.
#pragma once

#include "engine/ClassSystem.h"
#include "script/Support.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace script::events {

// The listener by `targetCharacter` (an actor) or else `targetObject` (a level object's name),
// kept in `targetObject`; its click becomes the event's handler, and the blink of a cutscene's
// DisableBlinkTask reaches it through its `disableBlink` hook.
inline vm::Table* findStoryTarget(vm::State& S, vm::Table* self) {
    vm::Table* level = levelOf(S);
    vm::Value byActor = self->get("targetCharacter"_key), byName = self->get("targetObject"_key);
    vm::Value target;
    if (level && byActor.isString())
        target = level->call("resolveActor"_key, byActor).first();
    else if (level && byName.isString())
        target = level->call("getObject"_key, byName).first();
    wmAssert(S, isObject(target), "Problem fetching target object");
    vm::Table* t = target.table();
    self->set("targetObject"_key, target);
    t->set("onClick"_key, self->get("targetCharacter_onClick"_key));
    t->set("isEventCharacter"_key, vm::Value(true));
    t->set("disableBlink"_key, S.fn("disableBlink", [](vm::State&, vm::Args a) {
        if (vm::Table* who = vm::arg(a, 0).table())
            who->set("blinkLikeProduct"_key, vm::Value(false));
        return vm::Values();
    }));
    return t;
}

inline vm::Table* storyTargetOf(vm::Table* self) {
    vm::Value t = self->get("targetObject"_key);
    return isObject(t) ? t.table() : nullptr;
}

// The story waits in the work character's queue ("Queued"), then is told ("Telling").
inline void queueStory(vm::State& S, vm::Table* self, vm::Table* target) {
    self->set("eventState"_key, S.str("Queued"));
    vm::Table* worker = target->call("getWorkCharacter"_key).first().table();
    vm::Table* tell = vm::tableOf(S, {{"class", "CallTask"}});
    tell->set("func"_key, S.fn("tellStory", [self](vm::State& S, vm::Args) {
        self->set("eventState"_key, S.str("Telling"));
        self->call("onStartTelling"_key);
        return vm::Values();
    }));
    if (worker)
        worker->call("addTask"_key, vm::Value(tell));
    else
        tell->get("func"_key).function()->call({});
}

// Plays the story cutscene `id` when the level has it, and rests again at its end (at once
// without it).
inline void tellStory(vm::State& S, vm::Table* self, const std::string& id, vm::Value params) {
    vm::Table* ts = S.global("taskSystem").table();
    bool known = ts && ts->hook("getAnimationDesc"_key, S.str(id)).first().isTable();
    vm::Value root =
        known ? ts->hook("createAnimation"_key, S.str(id), params).first() : vm::Value();
    if (!root.isTable() || !has(root.table(), "atEnd")) {
        self->call("onTellingDone"_key);
        return;
    }
    vm::Table* done = vm::tableOf(S, {{"class", "CallTask"}});
    done->set("func"_key, S.fn("storyTold", [self](vm::State&, vm::Args) {
        self->call("onTellingDone"_key);
        return vm::Values();
    }));
    root.table()->call("atEnd"_key, vm::Value(done));
}

// Where the story's floater stands: the listener's floater position, half its width left.
inline vm::Values storyFloaterPosition(vm::State& S, vm::Table* self, vm::Args a) {
    vm::Table* target = storyTargetOf(self);
    vm::Table* fp = target ? target->get("floaterPosition"_key).table() : nullptr;
    if (!fp) return baseCall(S, "Event", "getFloaterPosition", a);
    double x = fp->get("x"_key).numberOr(0) - target->get("width"_key).numberOr(0) / 2;
    return vm::Values(vm::Value(vm::tableOf(S, {{"x", x}, {"y", fp->get("y"_key).numberOr(0)}})));
}

}  // namespace script::events
