// script/objects/StepOver: a table beside which a separate sprite shows the treatment of the
// seated patient. When the treatment starts the sprite plays the animation the level description
// assigns to the delivered product, stretched over the eating time; while the patient sits and
// waits, the patient's pointer highlight follows the table's.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/nodes/Sprites.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::gone;
using script::hasMethod;
using script::isText;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a step-over table");
}

// The table's own step of an override.
Values tableStep(State& S, const char* name, Args a) {
    return script::baseCall(S, "Table", name, a);
}

// `stepOverAnimations` of the level description (the level keeps a copy of its keys).
Table* animationsOf(State& S) {
    if (Table* desc = S.global("levelDesc").table()) {
        if (Table* t = desc->get("stepOverAnimations"_key).table()) return t;
    }
    Table* level = levelOf(S);
    return level ? level->get("stepOverAnimations"_key).table() : nullptr;
}

// Before onLevelInitialized has run the field still holds the name from the level, so table()
// finds nothing and callers treat the table as one without a sprite.
Table* spriteOf(Table* self) {
    Table* sprite = self->get("animationSprite"_key).table();
    return gone(sprite) ? nullptr : sprite;
}

// Walks the 1-based customers list; a group without one is left alone. The alpha is written only
// while overwriting, so on release the nil passed by onTick never reaches the customers.
void setHighlight(Table* group, bool overwrite, Value alpha) {
    Table* customers = group->get("customers"_key).table();
    for (size_t i = 1; customers && i <= customers->length(); ++i) {
        Table* c = customers->rawgeti(static_cast<int64_t>(i)).table();
        if (gone(c)) continue;
        c->set("overwriteHighlightOnGameplay"_key, Value(overwrite));
        if (overwrite) c->set("highlightCurrentAlpha"_key, alpha);
    }
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    tableStep(S, "init", a);
    self->set("overwriteCustomerHighlight"_key, Value(false));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Table* level = levelOf(S);
    // The field changes its meaning here: it comes in as a sprite name and is replaced below by
    // the sprite itself, which spriteOf relies on.
    Value name = self->get("animationSprite"_key);
    Table* sprite = nullptr;
    if (name.isString() && hasMethod(level, "getSpriteExt"))
        sprite = level->call("getSpriteExt"_key, name).first().table();
    if (gone(sprite)) sprite = nullptr;
    self->set("animationSprite"_key, Value(sprite));
    if (!sprite) return {};
    // Hidden until onStartEating shows it; onTableStateChanged hides it again.
    sprite->set("visible"_key, Value(false));
    if (Table* anims = animationsOf(S)) {
        Value section = anims->get("section"_key);
        if (!section.isNil()) sprite->set("defaultSection"_key, section);
    }
    return {};
}

Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    // Ends the highlight mirroring: the next onTick takes its release branch and gives the
    // customers of oldGroup their own highlight back.
    self->set("overwriteCustomerHighlight"_key, Value(false));
    Table* sprite = spriteOf(self);
    if (!sprite) return {};
    // Shown before the product is looked up, so a missing animation entry leaves the sprite
    // visible with the look it already had.
    sprite->set("visible"_key, Value(true));
    Table* group = self->get("group"_key).table();
    Table* order = group ? group->get("order"_key).table() : nullptr;
    Table* names = order ? order->get("allDeliveredProductNames"_key).table() : nullptr;
    // Only the first delivered product chooses the animation, however many the order holds.
    Value first = names ? names->rawgeti(1) : Value();
    Table* anims = animationsOf(S);
    if (!first.isString() || first.str().empty() || !anims) return {};
    // The key is the name without its first character: "#s1-4" looks up "s1-4". Empty text had to
    // return above, because substr(1) on it would throw.
    Value anim = anims->get(first.str().substr(1));
    if (!anim.isString()) return {};
    sprite->set("baseAnimation"_key, anim);
    // The group cannot be null here: a first product was found, and that was read through the
    // group's order.
    Table* timer = group->get("stateTimer"_key).table();
    double eating = timer ? timer->get("duration"_key).numberOr(0) : 0;
    // The frame count turns the eating time into a time per frame: 6 over 12 frames gives 0.5
    // each.
    int frames = platform::frameCountOf(S, sprite, anim.str());
    // One cycle that lasts exactly the eating time; without a time the sprite's own frame time.
    double frameTime = eating > 0 ? eating / frames : -1;
    sprite->call("playAnimation"_key, anim, Value(1), Value(frameTime));
    return {};
}

Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    // Read after the table's own step, so a plate state changed by that step is the one acted on.
    Value plate = self->get("plateState"_key);
    if (isText(plate, "empty") || isText(plate, "dirty")) {
        if (Table* sprite = spriteOf(self)) sprite->set("visible"_key, Value(false));
    } else if (isText(plate, "occupied")) {
        self->set("overwriteCustomerHighlight"_key, Value(true));
        // Kept apart from `group` so that the highlight can still be released when the table has
        // already let go of its group.
        self->set("oldGroup"_key, self->get("group"_key));
    }
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    platform::engineTick(S, self, vm::arg(a, 1));
    Table* group = self->get("group"_key).table();
    if (!gone(group) && self->get("overwriteCustomerHighlight"_key).truthy()) {
        // Repeated on every tick while the flag is set, so the customers follow each change of the
        // table's alpha.
        setHighlight(group, true, self->get("highlightCurrentAlpha"_key));
        return {};
    }
    // Also reached when the group has gone with the flag still set. Clearing it keeps the next
    // group from being mirrored before its plate becomes "occupied".
    self->set("overwriteCustomerHighlight"_key, Value(false));
    if (Table* old = self->get("oldGroup"_key).table()) {
        setHighlight(old, false, Value());
        // Forgetting the group makes the release happen once instead of on every later tick.
        self->set("oldGroup"_key, Value());
    }
    return {};
}

Values stepOverModule(State& S, Args) {
    // The base class must exist before StepOver can be derived from it, so a wrong load order
    // stops here with a clear message.
    check(S, engine::getClass(S, "Table"_key) != nullptr, "The engine has no Table class");
    Table* cls = engine::deriveScriptClass(S, "StepOver", "Table");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onStartEating", onStartEating);
    defineMethod(cls, "onTableStateChanged", onTableStateChanged);
    defineMethod(cls, "onTick", onTick);
    return {};
}

// A namespace-scope object, so the module is registered under its name during static
// initialization and its body runs only when the module is loaded.
engine::CodeModule registration("script/objects/StepOver", stepOverModule);

}  // namespace
