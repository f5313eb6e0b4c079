// script/scenes/SecretGameRun: the runner's run loop: frame ticks turned into fixed 30 ms steps,
// the scroll that speeds up, the run frames and their dust, the riders' step, the collision pass
// with its pickups and hay bales, the camera and the parallax strips, the press that starts a
// run and jumps, the score label, the way back to the map and the teardown of a run's nodes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "script/Support.h"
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

// The simulation advances in steps of this many ms, whatever the frame rate.
constexpr double kStep = 30;
// Share of Grumbo's height above his resting place that the level moves down: 200 px up moves it
// 50.
constexpr double kCameraFollow = 0.25;
constexpr double kHayBaleShadowHeight = 70;
// Types below kFirstSolidType are left out of the collision pass; the hay bale shares the value 10
// and is the first type in it.
constexpr double kFruitType = 20, kTruffleType = 21, kHayBaleType = 10, kFirstSolidType = 10;
// Indexed by layer, midLayer0 to midLayer3, and multiplied with the level's place. With the level
// at x -1000 the layers stand at -50, -200, -400 and -2000, so the foreground passes faster than
// the course.
constexpr double kParallax[] = {0.05, 0.2, 0.4, 2};
constexpr const char* kParticles = "effects:particles";

double num(Table* t, const vm::Key& key, double dflt = 0) {
    return t ? t->get(key).numberOr(dflt) : dflt;
}

Table* stateOf(Table* actor) {
    return actor ? actor->get("state"_key).table() : nullptr;
}

// An actor that is missing or has no state table counts as having the flag off.
bool stateFlag(Table* actor, const vm::Key& key) {
    Table* st = stateOf(actor);
    return st && st->get(key).truthy();
}

// One of a rider's control functions, which take no arguments.
void control(State& S, Table* actor, const vm::Key& op) {
    Table* c = actor ? actor->get("control"_key).table() : nullptr;
    if (c && callable(c->get(op))) callWith(S, c->get(op), {});
}

// Null when the actor, its table or the animation is gone; num() then reads 0 from it, so callers
// may measure the result unchecked.
Table* animOf(Table* actor, const vm::Key& key) {
    Table* anims = actor ? actor->get("anims"_key).table() : nullptr;
    return anims ? alive(anims->get(key)) : nullptr;
}

void sound(State& S, Table* self, const char* key) {
    self->call("playSound"_key, S.str(key));
}

// ---- steps ----

Values onTick(State& S, Args a) {
    Table* self = sceneArg(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    baseCall(S, "PimScene", "tick", self, {Value(ms)});
    double pending = num(self, "cummTime"_key) + ms;
    // The comparison is strict, so exactly 30 ms waits for the next tick. With 10 ms left over and
    // a frame of 55 ms, 65 ms are pending: two steps run and 5 ms are kept.
    while (pending > kStep) {
        pending -= kStep;
        // Stored before the step so that onUpdate sees the time already taken off. The loop counts
        // on in its local copy, so whatever a step writes to this field is overwritten.
        self->set("cummTime"_key, Value(pending));
        self->call("onUpdate"_key, Value(kStep));
    }
    self->set("cummTime"_key, Value(pending));
    return {};
}

Values onUpdate(State& S, Args a) {
    Table* self = sceneArg(S, a, "onUpdate");
    double t = vm::arg(a, 1).numberOr(kStep);
    self->set("gameTime"_key, Value(num(self, "gameTime"_key) + t));
    self->call("updateLabels"_key);
    // Once died is set the level stands still, while the game time and the label go on.
    if (!self->get("died"_key).truthy()) self->call("updateLevel"_key, Value(t));
    return {};
}

// The run frame moves on with the distance scrolled; on the ground its footfalls raise dust.
void stepRunFrame(State& S, Table* self, Table* grumbo, double d) {
    // Without the field a frame lasts 400 / 12, about 33.3 px.
    double perFrame = num(self, "pixelsMovedPerFrame"_key, 400.0 / 12);
    double since = num(self, "positionSinceLastFrameChange_Run"_key) + d;
    // At most one frame per step; the surplus is carried over. With 30 px saved and 9 px scrolled,
    // 39 passes 33.3, the frame changes and about 5.7 px remain.
    if (since > perFrame) {
        since -= perFrame;
        Table* run = animOf(grumbo, "run"_key);
        double frames = num(self, "moveCycleFrameCount"_key, 12);
        // Wraps at the cycle length: with 12 frames, 11 is followed by 0.
        double next = std::fmod(num(run, "currentFrame"_key) + 1, frames);
        if (grumbo) grumbo->call("setCurrentFrame"_key, Value(next));
        bool grounded = !stateFlag(grumbo, "jumping"_key) && !stateFlag(grumbo, "sliding"_key);
        if (run && grounded) {
            // Frame 1 raises dust only when the draw gives 1, frame 5 does so each time and with
            // larger puffs.
            if (next == 1 && randomWhole(S, 1, 2) == 1)
                self->call("dustAt"_key, Value(run), Value(engine::random(S, 1.3, 1.8)));
            else if (next == 5)
                self->call("dustAt"_key, Value(run), Value(engine::random(S, 1.8, 2.8)));
        }
    }
    self->set("positionSinceLastFrameChange_Run"_key, Value(since));
}

Values updateLevel(State& S, Args a) {
    Table* self = sceneArg(S, a, "updateLevel");
    double t = vm::arg(a, 1).numberOr(kStep);
    Table* level = nodeField(self, "level"_key);
    if (!level) return {};
    bool playing = self->get("playing"_key).truthy();
    double speed = num(self, "levelSpeed"_key), acc = num(self, "acceleration"_key);
    // Distance under constant acceleration, in px with t in ms. At speed 0.3 and no acceleration a
    // step of 30 ms scrolls 9 px.
    double d = 0.5 * acc * t * t + speed * t;
    double x = num(level, "x"_key) - d;
    level->set("x"_key, Value(x));
    // This is the level's whole offset, not a sum of steps, and it is written only during play.
    if (playing) self->set("pixelsRan"_key, Value(std::abs(x)));
    Table* grumbo = nodeField(self, "grumbo"_key);
    Table* lunet = nodeField(self, "lunet"_key);
    stepRunFrame(S, self, grumbo, d);
    self->call("updateSchedule"_key);
    self->call("calculateJumpDurations"_key);
    control(S, grumbo, "update"_key);
    control(S, lunet, "update"_key);
    if (grumbo) grumbo->call("setAnimationBasedOnState"_key);
    if (lunet) lunet->call("setAnimationBasedOnState"_key);
    // The riders' controls have run by now, so their new places and jump states are tested. The
    // level's x is this step's, but its y is still the one the previous updateBackground set, as
    // the camera moves only afterwards.
    self->call("updateCollisions"_key);
    self->call("updateBackground"_key);
    self->call("generateFloor"_key);
    // Read again rather than taken from the local, since the calls above can change it. The new
    // speed counts from the next step on. The clamp lifts a slower level to SpeedStart at once and
    // needs SpeedStart to be no greater than SpeedMax.
    if (self->get("playing"_key).truthy()) {
        double low = tweak(S, "SpeedStart"_key), high = tweak(S, "SpeedMax"_key);
        double now = num(self, "levelSpeed"_key) + num(self, "acceleration"_key) * t;
        self->set("levelSpeed"_key, Value(std::clamp(now, low, high)));
    }
    return {};
}

// ---- collisions ----

struct Box {
    // In Grumbo's test x is the middle of the box and y its lower edge, so the centre lies half of
    // h above y.
    double x, y, w, h;
};

// The sprite stays in the floor list and keeps isUsed, so the pool can't hand it out yet. Clearing
// active is what stops a second catch, also by the other rider in the same pass.
void catchPickup(State& S, Table* self, Table* sprite) {
    self->call("blingAt"_key, Value(sprite));
    sprite->set("visible"_key, Value(false));
    sprite->set("active"_key, Value(false));
    bool big = num(sprite, "type"_key) == kTruffleType;
    double points =
        big ? num(self, "truffleCatchPoints"_key, 5) : num(self, "fruitCatchPoints"_key, 2);
    self->set("gamePoints"_key, Value(num(self, "gamePoints"_key) + points));
    sound(S, self, big ? "HitBigPickup" : "HitSmallPickup");
}

bool catchable(Table* sprite) {
    double type = num(sprite, "type"_key);
    return (type == kFruitType || type == kTruffleType) && sprite->get("active"_key).truthy();
}

void hitHayBale(State& S, Table* self, Table* bale) {
    // Passed as a number, so all eight particles of this hit share one scale.
    double scale = randomWhole(S, 4, 6);
    self->call("particlesAt"_key, Value(bale), Value(scale), self->get("dustParticleEmitter"_key),
               Value(8), Value(point(S, 500, 500)));
    // Two bales can be touched in one pass. Each throws particles and sounds, but the game over
    // animation starts once.
    if (!self->get("died"_key).truthy()) {
        self->set("died"_key, Value(true));
        // While this is set, onMouseLeftDown won't start a new run even after playing is turned
        // off.
        self->set("gameStarting"_key, Value(true));
        self->call("createGameOverAnimation"_key);
    }
    sound(S, self, "HitHaybale");
}

Values updateCollisions(State& S, Args a) {
    Table* self = sceneArg(S, a, "updateCollisions");
    Table* level = nodeField(self, "level"_key);
    Table* floors = self->get("floors"_key).table();
    Table* grumbo = nodeField(self, "grumbo"_key);
    Table* lunet = nodeField(self, "lunet"_key);
    if (!level || !floors || !grumbo || !lunet) return {};
    // The riders are placed on the screen and the sprites in the level, so the level's offset is
    // taken off the riders below. Grumbo at x 300 with the level at -1000 is at 1300 on the
    // course.
    double lx = num(level, "x"_key), ly = num(level, "y"_key);
    double haybale = num(self, "haybaleUnit"_key, 200);
    bool jumping = stateFlag(grumbo, "jumping"_key);
    // The jump has its own animation, so the size of Grumbo's box depends on his state.
    Table* body = animOf(grumbo, jumping ? "jumplunetless"_key : "run"_key);
    double gw = num(body, "width"_key), gh = num(body, "height"_key);
    // The pass walks a copy, so a handler that changes the floor list doesn't disturb it.
    std::vector<Table*> sprites;
    for (size_t i = 1; i <= floors->length(); ++i)
        if (Table* s = floors->rawgeti(static_cast<int64_t>(i)).table()) sprites.push_back(s);
    for (Table* sprite : sprites) {
        double type = num(sprite, "type"_key);
        if (type < kFirstSolidType) continue;
        Box b{num(sprite, "x"_key), num(sprite, "y"_key), num(sprite, "width"_key),
              num(sprite, "height"_key)};
        // A bale's box comes from haybaleUnit instead of its image: with 200 it is 200 wide and
        // 150 high, moved 43 right and 70 up to leave out the shadow.
        if (type == kHayBaleType)
            b = {b.x + 43, b.y - kHayBaleShadowHeight, haybale, 0.75 * haybale};
        // Lunet only catches pickups and runs through bales. Her own size doesn't count: her place
        // must be within half a haybaleUnit of the sprite's, 100 px by default, on both axes.
        double ldx = std::abs((num(lunet, "x"_key) - lx) - b.x);
        double ldy = std::abs((num(lunet, "y"_key) - ly) - b.y);
        if (ldx < haybale / 2 && ldy < haybale / 2 && catchable(sprite))
            catchPickup(S, self, sprite);
        double gdx = std::abs((num(grumbo, "x"_key) - lx) - b.x);
        // Grumbo's y is at his feet, so both centres are found by going up half a height.
        double gdy = std::abs((num(grumbo, "y"_key) - gh * 0.5 - ly) - (b.y - b.h * 0.5));
        // In the air he reaches 20 px further up and down, for pickups and bales alike.
        if (jumping) gdy -= 20;
        // Half the box's size plus a quarter of his width or 0.4 of his height; boxes that just
        // touch don't count. For a body 200 wide and a bale 200 wide, the centres must be less
        // than 150 px apart across.
        if (gdx >= gw * 0.25 + b.w * 0.5 || gdy >= gh * 0.4 + b.h * 0.5) continue;
        if (type == kHayBaleType)
            hitHayBale(S, self, sprite);
        else if (catchable(sprite))
            catchPickup(S, self, sprite);
    }
    return {};
}

// ---- particles ----

// Where an object is in the level: a node of the level by its own place, anything on the screen
// shifted by the distance scrolled.
std::pair<double, double> levelPlace(Table* self, Table* object) {
    Table* level = nodeField(self, "level"_key);
    double x = num(object, "x"_key), y = num(object, "y"_key);
    // A bare point, such as the one dustAt makes, has no parent and so counts as a place on the
    // screen. Only x is shifted; y is used as it is.
    bool inLevel = level && object->get("parent"_key).table() == level;
    if (!inLevel) x += std::abs(num(level, "x"_key));
    return {x, y};
}

Values particlesAt(State& S, Args a) {
    Table* self = sceneArg(S, a, "particlesAt");
    Table* object = vm::arg(a, 1).table();
    Table* level = nodeField(self, "level"_key);
    if (!object || !level) return {};
    Value scale = vm::arg(a, 2), emitter = vm::arg(a, 3);
    double count = vm::arg(a, 4).numberOr(2);
    Table* offset = vm::arg(a, 5).table();
    auto [x, y] = levelPlace(self, object);
    x += num(offset, "x"_key);
    y += num(offset, "y"_key);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // A number is used for every particle; anything else gives each one a size of its own.
        double s = scale.isNumber() ? scale.number() : engine::random(S, 1.2, 2.5);
        // The particles are children of the level, so they scroll away with the course.
        level->call("addChild"_key, Value(vm::tableOf(S, {{"class", "ParticleEffect"},
                                                          {"library", kParticles},
                                                          {"emitter", emitter},
                                                          {"play", true},
                                                          {"scale", s},
                                                          {"x", x},
                                                          {"y", y}})));
    }
    return {};
}

// Dust under Grumbo's feet: the animation's place on the screen, at its foot, moved by the dust
// offset.
Values dustAt(State& S, Args a) {
    Table* self = sceneArg(S, a, "dustAt");
    Table* anim = vm::arg(a, 1).table();
    Table* grumbo = nodeField(self, "grumbo"_key);
    if (!anim || !grumbo) return {};
    Table* at = point(S, num(anim, "x"_key) + num(grumbo, "x"_key),
                      num(anim, "y"_key) + num(grumbo, "y"_key) + num(anim, "height"_key));
    self->call("particlesAt"_key, Value(at), vm::arg(a, 2), self->get("dustParticleEmitter"_key),
               Value(2), self->get("dustParticleOffset"_key));
    return {};
}

Values blingAt(State& S, Args a) {
    Table* self = sceneArg(S, a, "blingAt");
    // The empty scale makes particlesAt draw a size for each of the four.
    self->call("particlesAt"_key, vm::arg(a, 1), Value(), self->get("blingParticleEmitter"_key),
               Value(4));
    return {};
}

// ---- camera and parallax ----

Table* layerOf(Table* self, int n) {
    // n must be 0 to 3; it isn't checked.
    static const vm::Key* const layers[] = {&"midLayer0"_key, &"midLayer1"_key, &"midLayer2"_key,
                                            &"midLayer3"_key};
    return nodeField(self, *layers[n]);
}

// A strip that has scrolled off the left edge goes on at the right end of its list.
void recycleStrips(Table* strips, Table* layer) {
    double layerX = num(layer, "x"_key);
    std::vector<Table*> order;
    for (size_t i = 1; i <= strips->length(); ++i)
        if (Table* s = strips->rawgeti(static_cast<int64_t>(i)).table()) order.push_back(s);
    std::vector<Table*> list = order;
    for (Table* strip : order) {
        // Adding the layer's x gives the right edge on the screen. Three strips 2048 wide, all
        // waiting at -3000 with the layer at 0, are chained in one pass: to -952, 1096 and 3144.
        if (num(strip, "x"_key) + num(strip, "width"_key) + layerX >= 0) continue;
        list.erase(std::find(list.begin(), list.end(), strip));
        // Taken from the list as already reordered, so strips that leave together line up behind
        // one another. A lone strip has nothing to follow and keeps its x.
        Table* last = list.empty() ? nullptr : list.back();
        if (last) strip->set("x"_key, Value(num(last, "x"_key) + num(last, "width"_key)));
        list.push_back(strip);
    }
    for (size_t i = 0; i < list.size(); ++i)
        strips->rawseti(static_cast<int64_t>(i + 1), Value(list[i]));
}

Values updateBackground(State& S, Args a) {
    Table* self = sceneArg(S, a, "updateBackground");
    Table* level = nodeField(self, "level"_key);
    Table* grumbo = nodeField(self, "grumbo"_key);
    if (!level || !grumbo) return {};
    double floorY = num(self, "floorPosition"_key);
    // With the resting height at 900 and Grumbo at 700, the level moves down 50.
    double ly = ((floorY + py(self, "grumboOffset"_key)) - num(grumbo, "y"_key)) * kCameraFollow;
    level->set("y"_key, Value(ly));
    // The shadow gets the camera's shift added by hand to stay level with the floor.
    if (Table* shadow = nodeField(self, "grumboShadow"_key))
        shadow->set("y"_key, Value(floorY + ly));
    double lx = num(level, "x"_key);
    Table* midgrounds = self->get("midgrounds"_key).table();
    for (int n = 0; n < 4; ++n) {
        Table* layer = layerOf(self, n);
        if (!layer) continue;
        layer->set("x"_key, Value(lx * kParallax[n]));
        layer->set("y"_key, Value(ly * kParallax[n]));
        // Script lists count from 1, so layer n finds its strips at n + 1, in the order in which
        // doOnce lists them.
        Table* strips = midgrounds ? midgrounds->rawgeti(n + 1).table() : nullptr;
        if (strips) recycleStrips(strips, layer);
    }
    (void)S;
    return {};
}

Values updateLabels(State& S, Args a) {
    Table* self = sceneArg(S, a, "updateLabels");
    // Shows the points, rounded down, not the distance.
    if (Table* label = nodeField(self, "distanceLabel"_key))
        label->set("text"_key,
                   S.str(State::numberToString(std::floor(num(self, "gamePoints"_key)))));
    return {};
}

// ---- input ----

void startRun(State& S, Table* self) {
    if (Table* gen = self->get("levelGenerateState"_key).table())
        gen->set("currentGroup"_key, S.str("tutorials"));
    self->set("playing"_key, Value(true));
    if (Table* logo = nodeField(self, "gameLogo"_key))
        animate(S, logo,
                {Value(vm::tableOf(S, {{"y", -num(logo, "height"_key)},
                                       {"alpha", 0},
                                       {"duration", 500},
                                       {"style", "easeOut"}}))});
    if (Table* start = nodeField(self, "startGameLabel"_key))
        animate(S, start,
                {Value(vm::tableOf(S, {{"alpha", 0}, {"duration", 500}, {"style", "easeOut"}}))});
    for (const vm::Key* key : {&"distanceTextLabel"_key, &"distanceLabel"_key})
        if (Table* label = nodeField(self, *key)) label->set("visible"_key, Value(true));
    sound(S, self, "GameStart");
}

Values onMouseLeftDown(State& S, Args a) {
    Table* self = sceneArg(S, a, "onMouseLeftDown");
    // The press that starts a run falls through to the code below and also makes Grumbo jump.
    if (!self->get("playing"_key).truthy() && !self->get("gameStarting"_key).truthy())
        startRun(S, self);
    if (!self->get("playing"_key).truthy()) return {};
    Table* grumbo = nodeField(self, "grumbo"_key);
    Table* lunet = nodeField(self, "lunet"_key);
    // A second press while Grumbo is in the air is Lunet's jump; with both in the air a press does
    // nothing.
    if (stateFlag(grumbo, "jumping"_key)) {
        if (!stateFlag(lunet, "jumping"_key)) control(S, lunet, "jump"_key);
    } else {
        control(S, grumbo, "jump"_key);
    }
    return {};
}

Values nothing(State&, Args) {
    return {};
}

Values onCloseButtonClicked(State& S, Args a) {
    sceneArg(S, a, "onCloseButtonClicked");
    Table* W = engine::wm(S);
    Value map = S.call(W->rawget("createScene"), {S.str("map")}).first();
    S.call(W->rawget("setTransition"), {S.str("defaultTransition")});
    S.call(W->rawget("gotoScene"), {map});
    return {};
}

// ---- teardown ----

void removeAll(Value list) {
    Table* t = list.table();
    if (!t) return;
    // The living nodes are gathered before the first is removed, so the walk doesn't depend on
    // what remove does to the list.
    std::vector<Table*> nodes;
    for (size_t i = 1; i <= t->length(); ++i)
        if (Table* n = alive(t->rawgeti(static_cast<int64_t>(i)))) nodes.push_back(n);
    for (Table* n : nodes)
        n->call("remove"_key);
}

Values undoOnce(State& S, Args a) {
    Table* self = sceneArg(S, a, "undoOnce");
    // doOnce sets onceDone last, so nothing is removed unless the build ran to its end.
    if (!self->get("onceDone"_key).truthy()) return {};
    // The pool lists placed sprites as well as free ones, so this clears the course too.
    removeAll(self->get("spritePool"_key));
    removeAll(self->get("background"_key));
    if (Table* midgrounds = self->get("midgrounds"_key).table())
        for (size_t i = 1; i <= midgrounds->length(); ++i)
            removeAll(midgrounds->rawgeti(static_cast<int64_t>(i)));
    for (const vm::Key* key : {&"grumboShadow"_key, &"grumboWaterSplash"_key,
                               &"grumboMudSplash"_key, &"grumbo"_key, &"lunet"_key})
        if (Table* n = nodeField(self, *key)) n->call("remove"_key);
    return {};
}

}  // namespace

// The steps call one another through self by these names, so a name changed here must change at
// its calls as well.
void defineRunLoop(State& S, Table* cls) {
    (void)S;
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "onUpdate", onUpdate);
    defineMethod(cls, "updateLevel", updateLevel);
    defineMethod(cls, "updateCollisions", updateCollisions);
    defineMethod(cls, "updateBackground", updateBackground);
    defineMethod(cls, "updateLabels", updateLabels);
    defineMethod(cls, "particlesAt", particlesAt);
    defineMethod(cls, "dustAt", dustAt);
    defineMethod(cls, "blingAt", blingAt);
    defineMethod(cls, "onMouseLeftDown", onMouseLeftDown);
    defineMethod(cls, "onMouseLeftUp", nothing);
    defineMethod(cls, "onIntroAnimationFinished", nothing);
    defineMethod(cls, "onCloseButtonClicked", onCloseButtonClicked);
    defineMethod(cls, "undoOnce", undoOnce);
}

}  // namespace script::scenes::runner
