// script/objects/SpecialStationDragMobile: a drag whose completion plays a night sky over its
// station. At the goal a night background, stars and the mobile's glow fade in; the stars twinkle
// through the last phase; at its end the night fades out while the mobile shows and rises, its
// glow with it. The next start brings the mobile back down and hides the glow.
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::alive;
using script::fill;
using script::gone;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "SpecialStationDragMobile";
// The same name is used to derive the class and to reach the base version of each overridden
// method, so the two uses cannot drift apart.
constexpr const char* kBase = "SpecialStationDrag";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a night-sky drag");
}

// A field that holds no number reads as `dflt`, so arithmetic on an unset field carries on with 0
// instead of failing.
template <class K>
double number(Table* t, const K& key, double dflt = 0) {
    return t->get(key).numberOr(dflt);
}

// Callers pass the result of `alive` straight in, so a null node simply means no animation. The
// field's name is known only at run time, which is why it is added to the step after the table is
// built.
void animateTo(State& S, Table* node, const char* field, double value, double ms) {
    if (!node) return;
    Table* step = vm::tableOf(S, {{"duration", ms}});
    step->rawset(field, Value(value));
    node->call("animate"_key, Value(step));
}

// Visible from transparent, then up to `alpha`.
void fadeInFromNothing(State& S, Table* node, double alpha, double ms) {
    if (!node) return;
    node->set("visible"_key, Value(true));
    // The zero has to go in before the animation starts: an earlier round may have left the node
    // opaque or half faded, and the fade would then begin from there.
    node->set("alpha"_key, Value(0));
    animateTo(S, node, "alpha", alpha, ms);
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::baseCall(S, kBase, "init", a);
    fill(self, "nightBackground", S.str("ss_blue_night"));
    fill(self, "nightStars", S.str("ss_blue_stars"));
    fill(self, "mobileGlow", S.str("ss_blue_mobile1_glow"));
    fill(self, "glowAlpha", Value(1));
    fill(self, "hideDuration", Value(1000));
    fill(self, "mobileYDisplacement", Value(500));
    fill(self, "maxAlpha", Value(1));
    fill(self, "minAlpha", Value(0.3));
    fill(self, "fadingSpeed", Value(0.002));
    // Worked out once here: with the defaults 1 - 0.3 = 0.7. Changing `maxAlpha` or `minAlpha`
    // after init does not change this swing, although the twinkle reads `maxAlpha` afresh each
    // time.
    self->set("fadeAmplitude"_key,
              Value(number(self, "maxAlpha"_key) - number(self, "minAlpha"_key)));
    self->set("fadeTime"_key, Value(0));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    script::baseCall(S, kBase, "onLevelInitialized", a);
    Table* player = S.global("player"_key).table();
    // Without a player the station counts as not upgraded, so the default background becomes
    // "ss_blue_night_regular".
    bool upgraded =
        player && player->call("hasUpgrade"_key, S.str("shop_room2_moodcribs")).first().truthy();
    std::string night =
        S.concatText(self->get("nightBackground"_key)) + (upgraded ? "_upgrade" : "_regular");
    self->set("nightBackgroundObject"_key, Value(script::spriteNamed(S, S.str(night))));
    self->set("nightStarsObject"_key, Value(script::spriteNamed(S, self->get("nightStars"_key))));
    Table* glow = script::spriteNamed(S, self->get("mobileGlow"_key));
    self->set("mobileGlowObject"_key, Value(glow));
    // The resting heights are noted here, before any finale has moved the two, because `start`
    // needs them to undo the rise.
    if (glow) self->set("originalGlowY"_key, glow->get("y"_key));
    if (Table* mobile = alive(self->get("targetObject"_key)))
        self->set("originalTargetY"_key, mobile->get("y"_key));
    return {};
}

// The night background and the stars are left as the last finale left them.
Values start(State& S, Args a) {
    Table* self = selfOf(S, a, "start");
    script::baseCall(S, kBase, "start", a);
    // `lastComplete` measures its rise from the current height, so a round begun at the raised
    // place would add a second displacement to the first.
    if (Table* mobile = alive(self->get("targetObject"_key)))
        mobile->set("y"_key, self->get("originalTargetY"_key));
    if (Table* glow = alive(self->get("mobileGlowObject"_key))) {
        glow->set("alpha"_key, Value(0));
        glow->set("y"_key, self->get("originalGlowY"_key));
    }
    self->set("fadeTime"_key, Value(0));
    return {};
}

Values completeGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "completeGraphicAnimation");
    script::baseCall(S, kBase, "completeGraphicAnimation", a);
    double hide = number(self, "hideDuration"_key);
    fadeInFromNothing(S, alive(self->get("nightBackgroundObject"_key)), 1, hide);
    // The stars take `completeDuration`, which this class gives no default of its own, while the
    // night and the glow take `hideDuration`; the two times can be tuned apart.
    fadeInFromNothing(S, alive(self->get("nightStarsObject"_key)), 1,
                      number(self, "completeDuration"_key));
    fadeInFromNothing(S, alive(self->get("mobileGlowObject"_key)), number(self, "glowAlpha"_key),
                      hide);
    return {};
}

Values lastAnimationState(State& S, Args a) {
    Table* self = selfOf(S, a, "lastAnimationState");
    script::baseCall(S, kBase, "lastAnimationState", a);
    // The twinkle has its own clock, fed by the elapsed milliseconds in argument 1 and zeroed by
    // `start`, so each round begins with the stars at `maxAlpha`.
    double t = number(self, "fadeTime"_key) + vm::arg(a, 1).numberOr(0);
    self->set("fadeTime"_key, Value(t));
    if (Table* stars = alive(self->get("nightStarsObject"_key))) {
        // With the defaults alpha is 1 at 0 ms, about 0.3 at 785 ms (0.002 * 785 = 1.57, sine near
        // 1) and 1 again near 1571 ms. The absolute value keeps the result between `minAlpha` and
        // `maxAlpha`; a negative sine would push it above the maximum.
        double alpha =
            number(self, "maxAlpha"_key) - std::abs(std::sin(number(self, "fadingSpeed"_key) * t)) *
                                               number(self, "fadeAmplitude"_key);
        stars->set("alpha"_key, Value(alpha));
    }
    return {};
}

// The mobile rises into the picture; its glow goes to where the mobile ends.
Values lastComplete(State& S, Args a) {
    Table* self = selfOf(S, a, "lastComplete");
    script::baseCall(S, kBase, "lastComplete", a);
    double hide = number(self, "hideDuration"_key);
    animateTo(S, alive(self->get("nightBackgroundObject"_key)), "alpha", 0, hide);
    animateTo(S, alive(self->get("nightStarsObject"_key)), "alpha", 0, hide);
    Table* mobile = alive(self->get("targetObject"_key));
    if (!mobile) return {};
    // Read once, before the mobile starts to move, and used for both animations, so mobile and
    // glow end at the same y whatever height the glow had.
    double top = number(mobile, "y"_key) - number(self, "mobileYDisplacement"_key);
    // Set after the base call, so the mobile is seen rising whatever the base's ending did to its
    // visibility.
    mobile->set("visible"_key, Value(true));
    animateTo(S, mobile, "y", top, hide);
    animateTo(S, alive(self->get("mobileGlowObject"_key)), "y", top, hide);
    return {};
}

Values mobileModule(State& S, Args) {
    // The base's module has to run first, since deriving needs its class to exist already.
    engine::runModule(S, "script/objects/SpecialStationDrag");
    Table* cls = engine::deriveScriptClass(S, kClass, kBase);
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "start", start);
    defineMethod(cls, "completeGraphicAnimation", completeGraphicAnimation);
    defineMethod(cls, "lastAnimationState", lastAnimationState);
    defineMethod(cls, "lastComplete", lastComplete);
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationDragMobile", mobileModule);

}  // namespace
