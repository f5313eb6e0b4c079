// script/objects/InstantIngredient: the product source that acts at the click, with no work
// character and no work task: it restocks its notify object, shows its effect and sound, pays
// from its own stock and fires its triggers.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::defineMethod;
using script::gone;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "InstantIngredientButton";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "an instant source");
}

// Gives a real number even when the field is nil or of another type, so the points built below
// have coordinates that can be used in arithmetic.
Value numberOr(Value v, double dflt) {
    return Value(v.numberOr(dflt));
}

// A point field or method of a node ({x, y}), else the node's own position.
Table* pointOf(State& S, Table* node, const char* key) {
    // The key may hold a ready table or a method. A method is called on the node and its first
    // result is used like a field, so scripts can fix the point or compute it at the click.
    Value p = node->get(key);
    if (engine::isCallable(p)) p = node->call(key).first();
    if (Table* t = p.table()) return t;
    // Whatever is not a table falls back to a new {x, y}, so the result is not null and callers
    // read it without a check. A node with x = 40 and no y gives {40, 0}.
    return vm::tableOf(
        S, {{"x", numberOr(node->get("x"_key), 0)}, {"y", numberOr(node->get("y"_key), 0)}});
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    // The base init is looked up and called by hand with self and the descriptor; if the class or
    // its init is missing, the defaults below are still set.
    Table* ib = engine::getClass(S, "IngredientButton"_key);
    Value plainInit = ib ? ib->get("init"_key) : Value();
    if (engine::isCallable(plainInit)) {
        Value args[] = {Value(self), vm::arg(a, 1)};
        vm::callValue(S, plainInit, Args(args, 2));
    }
    // Only nil is replaced, so a value already on the source survives. The offset table is built
    // for this source alone; changing one does not move the particles of another.
    if (self->get("fireToLevel"_key).isNil()) self->set("fireToLevel"_key, Value(false));
    if (self->get("particleOffset"_key).isNil())
        self->set("particleOffset"_key, Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
    return {};
}

// Expects a live notify object, which onClick checks first. The level may be missing: the copy is
// then thrown with nil for its layer, and the floater is skipped.
void restock(State& S, Table* self, Table* notify) {
    Table* level = script::levelOf(S);
    Table* center = pointOf(S, notify, "center");
    Value flight = self->call("throwCopy"_key, center->get("x"_key), center->get("y"_key),
                              level ? level->get("topLayer"_key) : Value())
                       .first();
    // A worth that is not a number counts as 1. The same value goes to the stock and to its
    // display, which keeps the two in step.
    Value worth = self->get("worth"_key);
    if (!worth.isNumber()) worth = Value(1);
    notify->hook("incStock"_key, worth);
    // The display animation is given the `mod` of the thrown copy, or nil when throwCopy answered
    // no table.
    Table* fl = flight.table();
    notify->hook("animateIncDisplayStock"_key, worth, fl ? fl->get("mod"_key) : Value());
    self->set("state"_key, S.str("inactive"));
    Value floater = self->get("floaterId"_key);
    if (!floater.isNil() && level) {
        // The position may be a field or a method of the source; without either, the floater
        // appears at the source's own x and y.
        Table* at = pointOf(S, self, "floaterPosition");
        level->call("createGenericFloater"_key, floater, at->get("x"_key), at->get("y"_key));
    }
}

void showParticles(State& S, Table* self) {
    Value library = self->get("particleEffect"_key), emitter = self->get("emitterName"_key);
    Table* level = script::levelOf(S);
    // Library and emitter are needed together, and the level has to exist to hold the effect;
    // otherwise the click goes on without particles.
    if (library.isNil() || emitter.isNil() || !level) return;
    Table* offset = self->get("particleOffset"_key).table();
    // The offset is relative to the source: x = 200 with an offset of 15 puts the effect at 215. A
    // missing offset or coordinate counts as 0.
    double dx = offset ? offset->get("x"_key).numberOr(0) : 0;
    double dy = offset ? offset->get("y"_key).numberOr(0) : 0;
    Table* desc = vm::tableOf(S, {{"class", "ParticleEffect"},
                                  {"x", self->get("x"_key).numberOr(0) + dx},
                                  {"y", self->get("y"_key).numberOr(0) + dy},
                                  {"removeWhenFinished", true},
                                  {"start", true}});
    desc->rawset("library"_key, library);
    desc->rawset("emitter"_key, emitter);
    // The engine's addChild takes built nodes; a descriptor is built under the level.
    level->call("newChild"_key, Value(desc));
}

void fireTriggers(State& S, Table* self) {
    Value trigger = self->get("trigger"_key);
    Table* level = script::levelOf(S);
    // Without a trigger nothing is fired, not even for the objectToTrigger names.
    if (trigger.isNil() || !level) return;
    Table* meta = S.newTable();
    meta->rawset("triggerObject"_key, Value(self));
    meta->rawset("trigger"_key, trigger);
    Value params = self->get("triggerParams"_key);
    // The parameters are text that a script function turns into a table. If the parse yields
    // something else, the event carries just the source and its trigger.
    if (params.isString()) {
        Value parsed = S.call(S.global("tryParseAsTable"), {params}).first();
        if (parsed.isTable()) engine::copyInto(S, Value(meta), parsed, 1, true);
    }
    // Has to come before the loop: the level's event goes out before the loop writes a target into
    // `name`.
    if (self->get("fireToLevel"_key).truthy()) level->call("fireTrigger"_key, trigger, Value(meta));
    // A gap does not end the search: with objectToTrigger1 and objectToTrigger3 set and 2 nil, two
    // events are fired. Names past 10 are not read.
    for (int n = 1; n <= 10; ++n) {
        Value name = self->get("objectToTrigger" + std::to_string(n));
        if (name.isNil()) continue;
        meta->rawset("name"_key, name);
        level->call("fireTrigger"_key, S.str("object"), Value(meta));
    }
}

// The whole click road: nothing is queued, the source acts at once.
Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    // A failed stock check ends the click before any effect, payment or trigger. The answer is
    // true here as well as after a full run.
    if (!self->call("checkStock"_key).first().truthy()) return Values(Value(true));
    Table* notify = self->call("getNotifyObject"_key).first().table();
    // A missing notify object only skips the restocking; particles, payment and triggers still
    // follow.
    if (!gone(notify)) restock(S, self, notify);
    showParticles(S, self);
    Value sound = self->get("workSoundId"_key);
    if (sound.isString() && !sound.str().empty()) self->call("playSample"_key, sound);
    Value group = self->get("upgradeGroup"_key);
    Table* player = S.global("player").table();
    if (!group.isNil() && player &&
        engine::isCallable(player->get("decUpgradeConsumableCount"_key)))
        player->call("decUpgradeConsumableCount"_key, group);
    // Paid after the restocking and before the triggers, so whatever the triggers start runs with
    // the payment already made.
    if (self->get("usesStock"_key).truthy()) self->call("decStock"_key, Value(1), Value(true));
    fireTriggers(S, self);
    return Values(Value(true));
}

Values instantIngredientModule(State& S, Args) {
    // The base module has to run first, since the derivation below names its class.
    engine::runModule(S, "script/objects/IngredientButton");
    Table* cls = engine::deriveScriptClass(S, kClass, "IngredientButton");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onClick", onClick);
    return {};
}

engine::CodeModule registration("script/objects/InstantIngredient", instantIngredientModule);

}  // namespace
