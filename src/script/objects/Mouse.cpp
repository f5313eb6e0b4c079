// script/objects/Mouse: the hidden mouse of a room. The engine's `mouseTick` counts down to each
// show and starts it through `doShow`; the mouse pops up, stays a while and hides again. A click
// while it is up finds it: a hit, a score floater, the count for the challenge or the profile,
// and a flash of the interface's mouse icon.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::has;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

Table* mouseOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a mouse");
}

// Also false for a level that does not offer the method, so such rooms use the plain values.
bool metadifficulty(State& S) {
    Table* level = levelOf(S);
    return has(level, "isMetadifficultyActivated") &&
           level->call("isMetadifficultyActivated"_key).first().truthy();
}

// Call only after metadifficulty() has answered true: the level is used here without a null check.
// An answer that is not a number gives 1, which leaves the scaled value as it was.
double metadifficultyFactor(State& S, const char* name) {
    return levelOf(S)
        ->call("calcValueWithMetadifficultyLevel"_key, S.str(name))
        .first()
        .numberOr(1);
}

Values mouseInit(State& S, Args a) {
    Table* self = mouseOf(S, a, "init");
    // The base reads the section, so it goes into the descriptor first.
    if (Table* desc = vm::arg(a, 1).table(); desc && desc->get("defaultSection"_key).isNil())
        desc->set("defaultSection"_key, S.str("gamescene"));
    script::baseCall(S, "Object", "init", a);
    fill(self, "defaultSection", S.str("gamescene"));
    fill(self, "baseAnimation", S.str("mouse"));
    fill(self, "moveType", S.str("pop_up"));
    fill(self, "hitType", S.str("hit"));
    fill(self, "mouseShowTime", Value(5000));
    fill(self, "minShowDelay", Value(25000));
    fill(self, "maxShowDelay", Value(60000));
    fill(self, "delayMultiplier", Value(1.0));
    // A script can set the score for all mice through this global; 100 applies when it holds no
    // number.
    Value score = S.global("globalMouseScore");
    fill(self, "scoreWhenFound", score.isNumber() ? score : Value(100));
    fill(self, "showMouseSound", S.str("mouse_squeak"));
    fill(self, "findMouseSound", S.str("mouse"));
    self->set("visible"_key, Value(false));
    // Stays true even while the mouse is hidden; mouseClick tests `visible` as well, so a hidden
    // mouse cannot be found.
    self->set("clickable"_key, Value(true));
    self->set("isInsidePriority"_key, Value(99999));
    self->set("useLargeClickArea"_key, Value(true));
    self->set("shadowResource"_key, S.str(""));
    self->set("showing"_key, Value(false));
    self->set("showTimes"_key, Value(0));
    // Has to follow the delay bounds and the multiplier above, which it reads. The call goes
    // through the object, so a derived class can supply its own version.
    self->call("pickNewShowDelay"_key);
    self->call("hideMouse"_key);
    if (Value target = self->get("targetPos"_key); target.isTable())
        self->set("location"_key, target);
    // The countdown is borrowed from the level class and stored on this one mouse. If the class or
    // the method is missing, no onTick is set here.
    Table* pim = engine::getClass(S, "PimLevel"_key);
    if (Value tick = pim ? pim->get("mouseTick"_key) : Value(); script::callable(tick))
        self->rawset("onTick"_key, tick);
    if (metadifficulty(S)) {
        // Scaled once, on the stored field: 5000 with a factor of 0.8 becomes 4000. Repeating this
        // step would apply the factor again.
        double t = self->get("mouseShowTime"_key).numberOr(5000);
        self->set("mouseShowTime"_key,
                  Value(t * metadifficultyFactor(S, "metadifficultyMouseShowingTime")));
    }
    return {};
}

// The delay runs from the start of one show to the start of the next; under meta-difficulty its
// own factor takes the place of the shop's.
Values pickNewShowDelay(State& S, Args a) {
    Table* self = mouseOf(S, a, "pickNewShowDelay");
    // One draw between the two bounds, scaled below: a draw of 40000 with a factor of 1.5 gives a
    // showDelay of 60000.
    double delay = engine::random(S, self->get("minShowDelay"_key).numberOr(25000),
                                  self->get("maxShowDelay"_key).numberOr(60000));
    if (metadifficulty(S)) {
        delay *= metadifficultyFactor(S, "metadifficultyMouseShowingRateTime");
    } else {
        // Goes through calcValue rather than the raw field, so what the engine works out for the
        // multiplier counts. An answer that is not a number leaves the draw unscaled.
        delay *= self->call("calcValue"_key, S.str("delayMultiplier")).first().numberOr(1);
    }
    self->set("showDelay"_key, Value(delay));
    return {};
}

// Builds one run of an animation that stays on its last frame, so the mouse does not jump between
// steps. `frameTime` is per frame, not for the whole run. The same move serves both ways: forward
// to come up, reversed to go down.
Table* animationStep(State& S, Value name, double frameTime, bool reversed) {
    Table* t = vm::tableOf(S, {{"class", "PlayAnimationTask"},
                               {"cycles", 1},
                               {"frameTime", frameTime},
                               {"whenFinished", "stay"},
                               {"wait", true}});
    t->rawset("animation"_key, name);
    if (reversed) t->rawset("reversed"_key, Value(true));
    return t;
}

// Put last in a task list, so the mouse is hidden only after its way down. The text is run by the
// task with the mouse as its actor.
Table* hideStep(State& S) {
    return vm::tableOf(S, {{"class", "CallTask"}, {"func", "actor:hideMouse()"}});
}

// `key` names the field, not the sound: "showMouseSound" holding "mouse_squeak" gives
// "mouse_squeak:sound".
Value soundOf(State& S, Table* self, const char* key) {
    return S.str(S.toString(self->get(key)) + ":sound");
}

Values doShow(State& S, Args a) {
    Table* self = mouseOf(S, a, "doShow");
    // Raises a script error if the last show has not ended. The full run, both moves and the stay,
    // must therefore fit into the delay; the defaults leave room, with a stay of 5000 against a
    // least delay of 25000.
    check(S, !self->get("visible"_key).truthy() && !self->get("showing"_key).truthy(),
          "The mouse was already showing, the show delay is lower than the hide delay.");
    // Set at once, while `visible` waits for the first task, so a second doShow in between is
    // already caught by the check above.
    self->set("showing"_key, Value(true));
    // A find in an earlier show turned this off; without the reset the mouse could be found only
    // once.
    self->set("clickable"_key, Value(true));
    self->call("pickNewShowDelay"_key);
    self->set("showTimes"_key, Value(self->get("showTimes"_key).numberOr(0) + 1));
    Value move = self->get("moveType"_key);
    // Applied by the first task, so the mouse becomes visible as the list starts. `showing` is
    // included so both flags agree.
    Table* shown = vm::tableOf(S, {{"visible", true}, {"showing", true}});
    Table* stay = vm::tableOf(S, {{"class", "Task"}});
    // Asked anew for each show, so changes to the value between shows take effect.
    stay->rawset("duration"_key, self->call("calcValue"_key, S.str("mouseShowTime")).first());
    Table* sound = vm::tableOf(S, {{"class", "PlaySoundTask"}});
    sound->rawset("sound"_key, soundOf(S, self, "showMouseSound"));
    Table* set = vm::tableOf(S, {{"class", "SetTask"}});
    set->rawset("values"_key, Value(shown));
    // The order is the show itself: visible, squeak, up, stay, down, hidden. A click during it
    // cancels the list and puts a shorter one in its place.
    self->call(
        "addTasks"_key,
        Value(vm::listOf(
            S, {Value(set), Value(sound), Value(animationStep(S, move, 100, false)), Value(stay),
                Value(animationStep(S, move, 100, true)), Value(hideStep(S))})));
    return {};
}

// Clears both flags that doShow checks, so the next show may start. It is called by init and by
// the last step of both task lists.
Values hideMouse(State& S, Args a) {
    Table* self = mouseOf(S, a, "hideMouse");
    self->set("showing"_key, Value(false));
    self->set("visible"_key, Value(false));
    return {};
}

// The interface's mouse icon flashes and pops back in.
void flashIcon(State& S, Table* level) {
    // Rooms without the icon, or with one already gone, simply get no flash.
    Table* icon = level->call("getChild"_key, S.str("gui_mouse")).first().table();
    if (script::gone(icon)) return;
    Table* parent = icon->get("parent"_key).table();
    // The effect goes under the icon's own parent so that the icon's coordinates hold for it; the
    // level stands in when there is none.
    if (!parent) parent = level;
    Table* fx = vm::tableOf(S, {{"class", "ParticleEffect"},
                                {"anchor", "center"},
                                {"library", "effects:particles"},
                                {"emitter", "flashing"},
                                {"play", true},
                                {"scale", 2}});
    // Half the width is taken off to the left: an icon at x = 300 with a width of 40 puts the
    // effect at 280.
    fx->rawset("x"_key,
               Value(icon->get("x"_key).numberOr(0) - icon->get("width"_key).numberOr(0) / 2));
    fx->rawset("y"_key, icon->get("y"_key));
    // Behind the icon.
    fx->rawset("floor"_key, Value(icon->get("floor"_key).numberOr(0) - 1));
    parent->call("newChild"_key, Value(fx));
    // The animation below grows the icon to 1 in 200 ms; without starting from 0 there would be no
    // growth to see.
    icon->set("scale"_key, Value(0));
    icon->call("animate"_key,
               Value(vm::tableOf(
                   S, {{"visible", true}, {"scale", 1}, {"style", "over"}, {"duration", 200}})));
}

Values mouseClick(State& S, Args a) {
    Table* self = mouseOf(S, a, "onClick");
    // A click on a hidden or already found mouse does nothing more, yet still answers true.
    if (!self->get("visible"_key).truthy() || !self->get("clickable"_key).truthy())
        return Values(Value(true));
    // Cleared first because the mouse stays visible through its hit animation; further clicks in
    // that time would score again.
    self->set("clickable"_key, Value(false));
    if (Table* hints = S.global("hints").table(); has(hints, "successfulSequence"))
        hints->call("successfulSequence"_key, S.str("mouse"));
    // Must come before the new tasks are added: it drops the rest of the show, whose stay and way
    // down would otherwise still be queued.
    script::cancelTasks(S, self);
    // The hit animation is named after both types: "pop_up" and "hit" give "pop_up_hit", so a new
    // moveType needs a matching hit animation.
    std::string hit =
        S.toString(self->get("moveType"_key)) + "_" + S.toString(self->get("hitType"_key));
    // Ends with its own hide step, since the one from doShow was cancelled along with the rest.
    self->call("addTasks"_key,
               Value(vm::listOf(S, {Value(animationStep(S, S.str(hit), 200, false)),
                                    Value(animationStep(S, self->get("moveType"_key), 100, true)),
                                    Value(hideStep(S))})));
    self->call("playSample"_key, soundOf(S, self, "findMouseSound"));

    Table* level = levelOf(S);
    // Without a level the mouse still reacts and hides, but nothing is scored or counted.
    if (!level) return Values(Value(true));
    double score = self->get("scoreWhenFound"_key).numberOr(0);
    Table* req = vm::tableOf(S, {{"id", "mouse"}, {"textId", "MOUSE_FOUND"}});
    // The floater starts at the middle of the top edge: left = 100 and width = 60 give x = 130.
    req->rawset("x"_key,
                Value(self->get("left"_key).numberOr(0) + self->get("width"_key).numberOr(0) / 2));
    req->rawset("y"_key, self->get("top"_key));
    // With a score of 0 or less the floater shows the found text alone, without a bonus.
    if (score > 0) {
        req->rawset("bonusScore"_key, Value(score));
        req->rawset("bonus"_key, Value(vm::tableOf(S, {{"textId", "MOUSE_FOUND_FMT"}})));
    }
    level->call("createFloater"_key, Value(req));

    Table* player = S.global("player").table();
    Table* cm = level->get("challengeManager"_key).table();
    // The challenge is asked first. If it answers true, the find is not passed to the player as
    // well; without a manager it goes to the player.
    bool taken = cm && cm->call("onMouseFound"_key, Value(self)).first().truthy();
    if (!taken && has(player, "foundMouse")) player->call("foundMouse"_key);
    // Set whether the challenge or the player took the find.
    level->set("foundMouse"_key, Value(true));
    flashIcon(S, level);
    level->hook("BM_mouseScore"_key, Value(score));
    return Values(Value(true));
}

Values mouseModule(State& S, Args) {
    // Object has to be loaded before Mouse can be derived from it.
    engine::runModule(S, "script/objects/Object");
    Table* mouse = engine::deriveScriptClass(S, "Mouse", "Object");
    defineMethod(mouse, "init", mouseInit);
    defineMethod(mouse, "pickNewShowDelay", pickNewShowDelay);
    defineMethod(mouse, "doShow", doShow);
    defineMethod(mouse, "hideMouse", hideMouse);
    defineMethod(mouse, "onClick", mouseClick);
    return {};
}

engine::CodeModule registration("script/objects/Mouse", mouseModule);

}  // namespace
