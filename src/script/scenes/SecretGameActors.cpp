// The runner's two actors: Grumbo, who runs on the spot while the course scrolls under him, and
// Lunet on his back, who can leap off for a higher jump of her own. Their nodes, looks, state
// and controls, and the curve every jump follows.
#include <cmath>
#include <string>

#include "script/scenes/SceneData.h"
#include "script/scenes/SecretGame.h"

namespace script::scenes::runner {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Lunet rides half a hay-bale unit above Grumbo's base.
constexpr double kRideHeight = 100;
// The slide animations run by themselves; the scene steps only the run animations.
constexpr double kSlideFrameTime = 60;

// One sprite under Grumbo's node. The key is what grumboLook assembles from the state flags and
// what the "anims" table is indexed by; name and image only go into the node's descriptor.
struct Anim {
    const char* key;
    const char* name;
    const char* image;
};
// The key is the action, then "lunetless" while Lunet is off his back, then "dirty".
constexpr Anim kGrumboAnims[] = {
    {"run", "_run", "grumbo_run_lunet_v2_c:grumbo"},
    {"runlunetless", "_run-lunetless", "grumbo_run_v2_c:grumbo"},
    {"rundirty", "_run-dirty", "grumbo_run_lunet_v2_d:grumbo"},
    {"runlunetlessdirty", "_run-lunetless-dirty", "grumbo_run_v2_d:grumbo"},
    {"jump", "_jump", "grumbo_jump_lunet_c_r2:grumbo"},
    {"jumplunetless", "_jump-lunetless", "grumbo_jump_c_r2:grumbo"},
    {"jumpdirty", "_jump-dirty", "grumbo_jump_lunet_d_r2:grumbo"},
    {"jumplunetlessdirty", "_jump-lunetless-dirty", "grumbo_jump_d_r2:grumbo"},
    {"slide", "_slide", "grumbo_slide_lunet:grumbo"},
    {"slidelunetless", "_slide-lunetless", "grumbo_slide:grumbo"},
    {"slidedirty", "_slide-dirty", "grumbo_dirty_slide_lunet:grumbo_dirty"},
    {"slidelunetlessdirty", "_slide-lunetless-dirty", "grumbo_dirty_slide:grumbo_dirty"},
};
// The run looks that grumboSetFrame steps together. They must stay the same keys as in
// kGrumboAnims, since a key with no sprite is silently skipped.
constexpr const char* kRunKeys[] = {"run", "rundirty", "runlunetless", "runlunetlessdirty"};

double num(const Table* t, const vm::Key& k) {
    return t->getNumber(k);
}

// Takes a null actor and gives null back, so callers can chain it onto nodeField and test once. It
// also gives null until setUpActors has put the state on the node.
Table* stateOf(Table* actor) {
    return actor ? actor->get("state"_key).table() : nullptr;
}

// Looks up a sprite by its key, not by its node name. Null covers a missing actor, no "anims"
// table, an unknown key and a sprite that is gone, so each caller tests the result.
Table* anim(Table* actor, std::string_view key) {
    Table* anims = actor ? actor->get("anims"_key).table() : nullptr;
    return anims ? alive(anims->get(key)) : nullptr;
}

void setNum(Table* t, const vm::Key& k, double v) {
    t->set(k, Value(v));
}

// Measured on the plain "run" sprite whichever look is showing, so the point where Lunet leaves
// and rejoins Grumbo does not shift with his look. It is 0 when that sprite is gone.
double runHeight(Table* grumbo) {
    Table* run = anim(grumbo, "run");
    return run ? run->getNumber("height"_key) : 0;
}

// Asks the scene's own jumpEase for the eased progress. An answer that is not a number counts as
// 0, which leaves the jumper at the take-off point.
double ease(State& S, Table* scene, double t) {
    return scene->call("jumpEase"_key, Value(t)).first().numberOr(0);
}

// The base of Grumbo's node on the running line.
double groundY(Table* scene) {
    // y grows downwards, so a positive offset puts his base below the floor line. buildActorNodes,
    // each step of a jump and the landing all use this sum, so he comes down exactly where he
    // started.
    return num(scene, "floorPosition"_key) + py(scene, "grumboOffset"_key);
}

// ---- Grumbo's look ----

Values grumboLook(State& S, Table* scene) {
    // Turns the state flags into one sprite key and shows that sprite alone. The flags change
    // nothing on screen until this runs.
    Table* grumbo = nodeField(scene, "grumbo"_key);
    Table* st = stateOf(grumbo);
    if (!st) return {};
    // Jumping wins over sliding, so a slide flag that is still set during a leap does not show.
    // Jumping, sliding and dirty together give "jumpdirty".
    std::string key = st->getBool("jumping"_key)   ? "jump"
                      : st->getBool("sliding"_key) ? "slide"
                                                   : "run";
    // The suffixes must be added in this order to match the table: "runlunetlessdirty" exists,
    // "rundirtylunetless" does not, and an unmatched key would hide every sprite.
    if (st->getBool("lunetless"_key)) key += "lunetless";
    if (st->getBool("dirty"_key)) key += "dirty";
    for (const Anim& a : kGrumboAnims) {
        // Every sprite is set on each call, hidden or shown, so the previous look needs no
        // remembering.
        if (Table* n = anim(grumbo, a.key)) n->set("visible"_key, Value(key == a.key));
    }
    if (st->getBool("jumping"_key)) {
        // A jump shows its rising frame, then its falling one.
        if (Table* shown = anim(grumbo, key))
            shown->set("currentFrame"_key, Value(num(st, "jumpRatio"_key) < 0.5 ? 2 : 3));
    }
    (void)S;
    return {};
}

// Gives all the run looks the same frame, hidden ones included, so that getting dirty, being
// washed or losing Lunet in mid-stride goes on from the same step.
Values grumboSetFrame(Table* scene, Value frame) {
    Table* grumbo = nodeField(scene, "grumbo"_key);
    for (const char* k : kRunKeys) {
        if (Table* n = anim(grumbo, k)) n->set("currentFrame"_key, frame);
    }
    return {};
}

// ---- Grumbo's controls ----

bool touchingGround(Table* scene) {
    // A tolerant test, not an exact one: with a vertical offset of 0 he still counts as touching
    // until his base is more than 100 above the floor line. The jumping flag is not consulted.
    Table* grumbo = nodeField(scene, "grumbo"_key);
    if (!grumbo) return false;
    return std::floor(num(grumbo, "y"_key) + kRideHeight) >=
           std::floor(num(scene, "floorPosition"_key) - py(scene, "grumboOffset"_key));
}

Values grumboJump(State& S, Table* scene) {
    // Starts a leap by recording its height and start time; grumboUpdate does the moving. A call
    // during a leap is ignored, so it neither restarts the clock nor replays the sound.
    Table* st = stateOf(nodeField(scene, "grumbo"_key));
    if (!st || st->getBool("jumping"_key)) return {};
    // The height is settled at the take-off: a wash in the air does not raise it.
    double units =
        tweak(S, st->getBool("dirty"_key) ? "DirtyJumpHeightUnits"_key : "JumpHeightUnits"_key);
    // The tuning is in units of 200, so 1.5 units make a leap of 300.
    setNum(scene, "grumboJumpHeight"_key, 200 * units);
    st->set("jumping"_key, Value(true));
    setNum(st, "jumpStart"_key, num(scene, "gameTime"_key));
    setNum(st, "jumpRatio"_key, 0);
    scene->call("playSound"_key, S.str("Jump"));
    return {};
}

// Scale and alpha share one value, so the shadow shrinks and fades together; 1 is the look on the
// ground.
void setShadow(Table* scene, double v) {
    if (Table* shadow = nodeField(scene, "grumboShadow"_key)) {
        shadow->set("scale"_key, Value(v));
        shadow->set("alpha"_key, Value(v));
    }
}

// Moves Grumbo along his leap, or shows the splashes while he slides. The position is worked out
// afresh from the game time on each call, so uneven steps do not add up to an error.
Values grumboUpdate(State& S, Table* scene) {
    Table* grumbo = nodeField(scene, "grumbo"_key);
    Table* st = stateOf(grumbo);
    if (!st) return {};
    Table* splashes = nodeField(scene, "splashes"_key);
    if (st->getBool("jumping"_key)) {
        double t = (num(scene, "gameTime"_key) - num(st, "jumpStart"_key)) /
                   num(scene, "grumboJumpDuration"_key);
        double e = ease(S, scene, t);
        // The curve reaches 1 when the full duration has passed and goes beyond it on a late step.
        // Snapping to the running line here keeps that overshoot from pushing him below it.
        if (e >= 1) {
            setNum(grumbo, "y"_key, groundY(scene));
            st->set("jumping"_key, Value(false));
            scene->call("playSound"_key, S.str("DoubleJumpEnd"));
            setShadow(scene, 1);
            if (Table* run = anim(grumbo, "run")) scene->hook("dustAt"_key, Value(run), Value(3));
        } else {
            setNum(st, "jumpRatio"_key, e);
            // Folds the progress into a height that rises from 0 to 1 at the half and falls back
            // to 0. A quarter of the way through the time the progress is 0.46875, so he is
            // already at 0.9375 of the full height.
            double h = e < 0.5 ? 2 * e : 2 - 2 * e;
            setNum(grumbo, "y"_key, groundY(scene) - h * num(scene, "grumboJumpHeight"_key));
            // At the top of the leap the shadow is down to 0.3 of its size and opacity.
            setShadow(scene, 1 - 0.7 * h);
        }
        Table* water = nodeField(scene, "grumboWaterSplash"_key);
        // After a leap out of a slide the splashes stay up until the water one gets to frame 6, so
        // they are not cut off at the take-off.
        if (water && splashes && water->getNumber("currentFrame"_key) == 6)
            splashes->set("visible"_key, Value(false));
    } else if (st->getBool("sliding"_key)) {
        // This shows only the parent node. Each splash under it has its own visible flag, which
        // starts out false and is cleared again by grumboUnslide.
        if (splashes) splashes->set("visible"_key, Value(true));
    }
    return {};
}

// Ends a slide and hides both splashes, whichever was showing. Without a slide in progress it
// leaves them alone.
Values grumboUnslide(Table* scene) {
    Table* st = stateOf(nodeField(scene, "grumbo"_key));
    if (!st || !st->getBool("sliding"_key)) return {};
    st->set("sliding"_key, Value(false));
    for (const vm::Key* k : {&"grumboWaterSplash"_key, &"grumboMudSplash"_key}) {
        if (Table* s = nodeField(scene, *k)) s->set("visible"_key, Value(false));
    }
    return {};
}

// Changes the state only; the sprite follows at the next grumboLook. Without a Grumbo or his state
// it does nothing.
Values setFlag(Table* scene, const vm::Key& flag, bool on) {
    if (Table* st = stateOf(nodeField(scene, "grumbo"_key))) st->set(flag, Value(on));
    return {};
}

// ---- Lunet ----

Values lunetLook(Table* scene) {
    // Lunet has a sprite of her own only while leaping. When she rides she is part of Grumbo's
    // images, so hers must be hidden or she would appear twice.
    Table* lunet = nodeField(scene, "lunet"_key);
    Table* st = stateOf(lunet);
    Table* jump = anim(lunet, "jump");
    if (!st || !jump) return {};
    if (!st->getBool("jumping"_key)) {
        jump->set("visible"_key, Value(false));
        return {};
    }
    double ratio = num(st, "jumpRatio"_key);
    jump->set("visible"_key, Value(true));
    // On the way up the frame follows the progress through 0, 1 and 2: a ratio of 0.4 gives 2.4,
    // so frame 2. The whole way down holds frame 4.
    jump->set("currentFrame"_key, Value(ratio < 0.5 ? std::floor(6 * ratio) : 4));
    return {};
}

Values lunetJump(State& S, Table* scene) {
    Table* lunet = nodeField(scene, "lunet"_key);
    Table* grumbo = nodeField(scene, "grumbo"_key);
    Table* st = stateOf(lunet);
    if (!st || !grumbo || st->getBool("jumping"_key)) return {};
    st->set("jumping"_key, Value(true));
    setNum(st, "jumpStart"_key, num(scene, "gameTime"_key));
    setNum(st, "jumpRatio"_key, 0);
    // She leaves from the middle of Grumbo's height at his present position, so a leap begun while
    // he is in the air starts from up there and goes higher.
    setNum(st, "jumpStartOffset"_key, num(grumbo, "y"_key) - runHeight(grumbo) / 2);
    setNum(st, "jumpFallOffset"_key, 0);
    scene->call("playSound"_key, S.str("DoubleJump"));
    setFlag(scene, "lunetless"_key, true);
    return {};
}

// Keeps Lunet on Grumbo's back, or moves her along her own leap until she meets him again. It
// reads his current y, so his update should come first in a step or she trails by one.
Values lunetUpdate(State& S, Table* scene) {
    Table* lunet = nodeField(scene, "lunet"_key);
    Table* grumbo = nodeField(scene, "grumbo"_key);
    Table* st = stateOf(lunet);
    if (!st || !grumbo) return {};
    double riding = num(grumbo, "y"_key) - kRideHeight;
    if (!st->getBool("jumping"_key)) {
        setNum(lunet, "y"_key, riding);
        return {};
    }
    double t = (num(scene, "gameTime"_key) - num(st, "jumpStart"_key)) /
               num(scene, "lunetJumpDuration"_key);
    double e = ease(S, scene, t);
    if (e < 1) {
        setNum(st, "jumpRatio"_key, e);
        if (e < 0.5) {
            double y = num(st, "jumpStartOffset"_key) - 2 * e * num(scene, "lunetJumpHeight"_key);
            setNum(lunet, "y"_key, y);
            // Remembers the last rising position as the start of the fall. The steps may miss the
            // exact top, and falling from the point really reached avoids a jerk.
            setNum(st, "jumpFallOffset"_key, y);
        } else {
            // Down from her highest point to the floor line along the eased progress.
            setNum(lunet, "y"_key,
                   (2 * e - 1) * num(scene, "floorPosition"_key) +
                       (2 - 2 * e) * num(st, "jumpFallOffset"_key));
        }
    }
    // She is caught when she drops past the middle of Grumbo's height, usually before her time is
    // up. With his base at 600 and a height of 200 that is below 500. Testing only after the half
    // keeps the take-off, which starts at that same line, from ending at once.
    bool below = e > 0.5 && num(lunet, "y"_key) > num(grumbo, "y"_key) - runHeight(grumbo) / 2;
    if (e >= 1 || below) {
        // Clearing the flag gives Grumbo the sprites with Lunet back, in the same step that ends
        // her leap, so neither look is left without her.
        setFlag(scene, "lunetless"_key, false);
        st->set("jumping"_key, Value(false));
        setNum(lunet, "y"_key, riding);
        scene->call("playSound"_key, S.str("DoubleJumpEnd"));
    }
    return {};
}

// A function kept on a node; it acts on the scene whatever it is called with.
template <class F>
Value control(State& S, const char* name, F f) {
    return S.fn(name, [f](State& S, Args) { return f(S); });
}

// Describes a hidden sprite at frame 0. It gets no frame time, so a caller adds one for a sprite
// that should run by itself.
Table* spriteExt(State& S, const char* name, const char* image, const char* anchor, double x,
                 double y) {
    return node(S, {{"class", "SpriteExt"},
                    {"name", name},
                    {"image", image},
                    {"anchor", anchor},
                    {"x", x},
                    {"y", y},
                    {"visible", false},
                    {"frame", 0}});
}

// The jump curve over the linear progress t: a quartic ease-out up to its half, a quadratic
// ease-in after it.
Values jumpEase(State& S, Args a) {
    // Argument 0 is the scene the method is called on. Both branches give 0.5 at the half, so the
    // curve has no step there; it runs from 0 at 0 to 1 at 1 and keeps growing past that.
    double t = vm::arg(a, 1).numberOr(0);
    (void)S;
    if (t < 0.5) return Values(Value(0.5 * (1 - std::pow(2 * t - 1, 4))));
    return Values(Value(0.5 + 0.5 * std::pow(2 * t - 1, 2)));
}

}  // namespace

// The scene's offsets, screen centre and floor position must be set before this, because the
// places are worked out once here and a missing point reads as 0. The order of the components is
// their drawing order, with Lunet last and so in front.
void buildActorNodes(State& S, Table* self) {
    double gx = px(self, "screenCenter"_key) + px(self, "grumboOffset"_key);
    double gy = groundY(self);
    double floorY = num(self, "floorPosition"_key);
    Table* grumbo = newComponent(self, node(S, {{"class", "GameNode"},
                                                {"name", "grumbo"},
                                                {"anchor", "bottom"},
                                                {"x", gx},
                                                {"y", gy}}));
    Table* anims = S.newTable();
    for (const Anim& a : kGrumboAnims) {
        bool jump = std::string_view(a.key).rfind("jump", 0) == 0;
        bool slide = std::string_view(a.key).rfind("slide", 0) == 0;
        // The jump sprites sit at a fixed 72 below the node's base, while run and slide sprites
        // share the tuned offset.
        Table* desc = spriteExt(S, a.name, a.image, "bottom", px(self, "grumboAnimOffset"_key),
                                jump ? 72 : py(self, "grumboAnimOffset"_key));
        // Has to go into the descriptor before newChild builds the node from it.
        if (slide) desc->rawset("frameTime"_key, Value(kSlideFrameTime));
        anims->rawset(a.key, Value(newChild(grumbo, desc)));
    }
    grumbo->set("anims"_key, Value(anims));
    self->set("grumbo"_key, Value(grumbo));

    self->set("grumboShadow"_key,
              Value(newComponent(self, node(S, {{"class", "SpriteExt"},
                                                {"name", "shadow"},
                                                {"image", "large_shadow:characters"},
                                                {"anchor", "center"},
                                                {"x", gx - 10},
                                                {"y", floorY}}))));

    Table* splashes = newComponent(self, node(S, {{"class", "GameNode"},
                                                  {"name", "splashes"},
                                                  {"anchor", "bottom"},
                                                  {"x", gx},
                                                  {"y", floorY + 30}}));
    for (auto [field, name, image] :
         {std::tuple{&"grumboWaterSplash"_key, "water_splash", "water_splash:minigame"},
          std::tuple{&"grumboMudSplash"_key, "mud_splash", "mud_splash:minigame"}}) {
        // Both splashes hang from their bottom right corner at the parent's origin, so they spread
        // up and to the left of Grumbo's x.
        Table* desc = spriteExt(S, name, image, "bottomRight", 0, 0);
        desc->rawset("frameTime"_key, Value(50));
        self->set(*field, Value(newChild(splashes, desc)));
    }
    self->set("splashes"_key, Value(splashes));

    Table* lunet = newComponent(self, node(S, {{"class", "GameNode"},
                                               {"name", "lunet"},
                                               {"anchor", "bottom"},
                                               {"x", gx + px(self, "lunetOffset"_key)},
                                               {"y", gy - kRideHeight}}));
    double lx = px(self, "lunetAnimOffset"_key), ly = py(self, "lunetAnimOffset"_key);
    Table* lunetAnims = S.newTable();
    lunetAnims->rawset(
        "jump"_key,
        Value(newChild(lunet, spriteExt(S, "_jump", "lunet_jump:lunet", "bottom", lx, ly))));
    // Carried, never shown: she rides a dirty Grumbo in the same leap.
    newChild(lunet, spriteExt(S, "_jump-dirty", "lunet_jump_dirty:grumbo_dirty", "bottom", lx, ly));
    lunet->set("anims"_key, Value(lunetAnims));
    self->set("lunet"_key, Value(lunet));
}

// Needs the nodes from buildActorNodes, and sets up neither actor if one is missing. The functions
// look their nodes up again on each call, so one that is gone later makes them do nothing.
void setUpActors(State& S, Table* self) {
    Table* grumbo = nodeField(self, "grumbo"_key);
    Table* lunet = nodeField(self, "lunet"_key);
    if (!grumbo || !lunet) return;
    grumbo->set("state"_key, Value(vm::tableOf(S, {{"jumping", false},
                                                   {"jumpStart", 0},
                                                   {"jumpRatio", 0},
                                                   {"sliding", false},
                                                   {"lunetless", false},
                                                   {"dirty", false}})));
    // Her remaining fields are filled in by lunetJump at the take-off and read only during a leap,
    // so they need no starting value.
    lunet->set("state"_key, Value(vm::tableOf(S, {{"jumping", false}, {"jumpStart", 0}})));

    grumbo->set("setAnimationBasedOnState"_key,
                control(S, "grumbo.setAnimationBasedOnState",
                        [self](State& S) { return grumboLook(S, self); }));
    // Not made with control, which drops the arguments: the frame is argument 1, after the node it
    // is called on.
    grumbo->set("setCurrentFrame"_key, S.fn("grumbo.setCurrentFrame", [self](State&, Args a) {
        return grumboSetFrame(self, vm::arg(a, 1));
    }));
    Table* gc = S.newTable();
    gc->rawset("isTouchingGround"_key,
               control(S, "grumbo.control.isTouchingGround",
                       [self](State&) { return Values(Value(touchingGround(self))); }));
    gc->rawset("jump"_key,
               control(S, "grumbo.control.jump", [self](State& S) { return grumboJump(S, self); }));
    gc->rawset("update"_key, control(S, "grumbo.control.update",
                                     [self](State& S) { return grumboUpdate(S, self); }));
    gc->rawset("slide"_key, control(S, "grumbo.control.slide",
                                    [self](State&) { return setFlag(self, "sliding"_key, true); }));
    gc->rawset("unslide"_key, control(S, "grumbo.control.unslide",
                                      [self](State&) { return grumboUnslide(self); }));
    // Dirt affects the sprite at the next look and the height of the next leap; a leap under way
    // keeps its height.
    gc->rawset("dirty"_key, control(S, "grumbo.control.dirty",
                                    [self](State&) { return setFlag(self, "dirty"_key, true); }));
    gc->rawset("wash"_key, control(S, "grumbo.control.wash",
                                   [self](State&) { return setFlag(self, "dirty"_key, false); }));
    grumbo->set("control"_key, Value(gc));

    lunet->set("setAnimationBasedOnState"_key, control(S, "lunet.setAnimationBasedOnState",
                                                       [self](State&) { return lunetLook(self); }));
    Table* lc = S.newTable();
    lc->rawset("jump"_key,
               control(S, "lunet.control.jump", [self](State& S) { return lunetJump(S, self); }));
    lc->rawset("update"_key, control(S, "lunet.control.update",
                                     [self](State& S) { return lunetUpdate(S, self); }));
    lunet->set("control"_key, Value(lc));
}

void defineActors(State& S, Table* cls) {
    (void)S;
    // Defined on the class so that ease can reach it through the scene, for both actors' leaps.
    defineMethod(cls, "jumpEase", jumpEase);
}

}  // namespace script::scenes::runner
