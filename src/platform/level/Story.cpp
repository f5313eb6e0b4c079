/*
 * Keeps one native story state for each level that needs it and runs story mode from it. Starting
 * and ending a story slide the bars, flip the active flag and keep the engine's count of active
 * stories in step; ending also hides the controls and puts registered properties back. The story's
 * nodes are built on first need through nodesOf, while plain queries and hide calls read the state
 * without creating it, and click filtering relies on the same flag. The view functions stand apart
 * from that state: they shift the room's layers and convert positions between node spaces by way
 * of the screen.
 */
#include "platform/level/Story.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kBarHeight = 110;
constexpr double kDefaultBarsDuration = 900;
constexpr double kStoryFloor = 2000;  // above the room and what flies over it
const vm::Key& kStoryKey = "__story"_key;

// A property of a level sprite to put back when the story ends: a property name, or a setter
// called with the sprite and the value.
struct ResetElement {
    Value name, property, value;
};

// `barsUp` is separate from `active` because a story can start without bars, and the end must then
// leave them alone. The node pointers stay null until nodesOf builds them, since a state may exist
// just to hold reset elements or a task name; the hide helpers test for that.
struct StoryState : vm::NativeObject {
    bool active = false;
    bool barsUp = false;
    std::string animName;
    Table* layer = nullptr;
    Table* barTop = nullptr;
    Table* barBottom = nullptr;
    Table* skipButton = nullptr;
    Table* prompt = nullptr;
    std::vector<ResetElement> resets;
};

Table* runningLevel(State& S) {
    return S.global("level"_key).table();
}

// The state belongs to a holder table stored on the level, so the returned pointer is only
// borrowed. With `create` false a level that never had a story gives null and is left unchanged;
// with it true, null comes back only for a null level.
StoryState* storyOf(State& S, Table* level, bool create) {
    if (!level) return nullptr;
    if (Table* holder = level->rawget(kStoryKey).table()) return holder->nativeAs<StoryState>();
    if (!create) return nullptr;
    Table* holder = S.newTable();
    auto st = std::make_unique<StoryState>();
    StoryState* out = st.get();
    holder->setNative(std::move(st));
    level->rawset(kStoryKey, Value(holder));
    return out;
}

// Callers use the result without a null test, because anything that is not an engine node raises a
// script error here.
Table* levelArg(State& S, Args a, const char* op) {
    Table* level = vm::arg(a, 0).table();
    if (!nodeOf(level)) S.error(std::string(op) + " must be called on a level");
    return level;
}

// The screen's size in design units, as the engine reports it.
double unitSize(State& S, const char* query, double dflt) {
    // `dflt` stands in both when the query is not callable and when its result is not a number.
    Value f = engine::wm(S)->rawget(query);
    if (!engine::isCallable(f)) return dflt;
    return S.call(f, {}).first().numberOr(dflt);
}

Table* makeNode(Engine& e, Table* parent, const char* cls, const char* name, double x, double y,
                double w, double h) {
    State& S = e.state;
    Table* node = e.create(vm::tableOf(S, {{"class", cls}, {"name", name}}), parent);
    Node* n = nodeOf(node);
    n->x = x;
    n->y = y;
    n->width = w;
    n->height = h;
    // Nodes start hidden; the bars, the prompt and the skip button are each shown by their own
    // operation later.
    n->visible = false;
    return node;
}

// Declared early because the button handler made in nodesOf calls it.
void skipStory(Engine& e);

// The layer of the story's own nodes, made when the level first needs it.
StoryState& nodesOf(Engine& e, Table* level) {
    State& S = e.state;
    StoryState& st = *storyOf(S, level, true);
    // A removed layer counts as missing, and the whole set of nodes is then built again. The other
    // fields, such as the active flag and the pending resets, carry over.
    if (st.layer && !nodeOf(st.layer)->removed) return st;
    double w = unitSize(S, "getUnitWidth", 2048), h = unitSize(S, "getUnitHeight", 1152);
    st.layer = e.create(vm::tableOf(S, {{"class", "GameNode"}, {"name", "storyLayer"}}), level);
    setFloor(st.layer, kStoryFloor);
    // Both bars start just outside the screen. With a height of 110 and a screen height of 1152,
    // the top one stands at y -55 and the bottom one at 1207.
    st.barTop =
        makeNode(e, st.layer, "Sprite", "storyBarTop", w / 2, -kBarHeight / 2, w, kBarHeight);
    st.barBottom =
        makeNode(e, st.layer, "Sprite", "storyBarBottom", w / 2, h + kBarHeight / 2, w, kBarHeight);
    // Placed at the height of the raised bottom bar, y 1097 on a screen 1152 high, so the prompt
    // and the skip button lie over that bar.
    st.prompt =
        makeNode(e, st.layer, "Sprite", "clickToContinue", w / 2, h - kBarHeight / 2, 400, 60);
    st.skipButton =
        makeNode(e, st.layer, "Button", "storySkipButton", w - 130, h - kBarHeight / 2, 200, 80);
    st.skipButton->rawset("onClick"_key, S.fn("storySkipButton.onClick", [](State& S, Args) {
        skipStory(engineOf(S));
        return Values(Value(true));
    }));
    return st;
}

double barsDuration(State& S) {
    // A global that is missing, not a number, zero or negative falls back to 900.
    double d = S.global("storyBarsDuration"_key).numberOr(kDefaultBarsDuration);
    return d > 0 ? d : kDefaultBarsDuration;
}

// Moves a bar to `y`, over the bars' time when animated; `hide` hides it once there.
void moveBar(Engine& e, Table* bar, double y, bool animated, bool hide) {
    // An older slide has to go first. If a story starts while the bars are still leaving, the old
    // animation's last step would otherwise hide a bar that has just been brought back.
    e.animator.cancelAllOf(bar);
    Node* n = nodeOf(bar);
    if (!animated) {
        n->y = y;
        n->visible = !hide;
        return;
    }
    // Shown before the slide begins, so that a bar coming in from outside is seen moving.
    n->visible = true;
    Animation* an = animationOf(Value(e.animator.begin(e.state, bar, "storyBars")));
    StepSpec step;
    step.duration = barsDuration(e.state);
    step.y = y;
    an->addStep(step);
    if (hide) {
        StepSpec off;
        off.visible = false;
        an->addStep(off);
    }
}

void restoreResets(Engine& e, StoryState& st) {
    State& S = e.state;
    std::vector<ResetElement> resets;
    // The list is emptied before any setter runs. A setter that registers a new element therefore
    // cannot disturb this loop, and ending the story twice does not restore the same values again.
    resets.swap(st.resets);
    // Latest first, so a property changed twice ends on the value it had before the story.
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) {
        // The name is resolved now rather than at registration, so a sprite deleted during the
        // story is skipped instead of being written to.
        Table* sprite = e.resolveSprite(it->name).table();
        if (!nodeOf(sprite) || sprite->rawget("__deleted"_key).truthy()) continue;
        if (engine::isCallable(it->property)) {
            S.call(it->property, {Value(sprite), it->value});
            e.record("story", "reset " + S.toString(it->name) + " by setter");
        } else if (it->property.isString()) {
            sprite->set(it->property.str(), it->value);
            e.record("story", "reset " + S.toString(it->name) + " " + S.toString(it->property) +
                                  "=" + S.toString(it->value));
        }
    }
}

void showPrompt(Engine& e, StoryState& st) {
    Node* n = nodeOf(st.prompt);
    // Returning early keeps a repeated request from recording "shown" twice.
    if (n->visible) return;
    n->visible = true;
    e.record("prompt", "shown");
}

void hidePrompt(Engine& e, StoryState* st) {
    if (!st || !st->prompt) return;
    // Cancelled before the visibility test: a prompt still waiting out its delay is invisible, and
    // returning first would let it appear after it was meant to be gone.
    e.animator.cancelAllOf(st->prompt);
    Node* n = nodeOf(st->prompt);
    if (!n->visible) return;
    n->visible = false;
    e.record("prompt", "hidden");
}

void hideSkipButton(Engine& e, StoryState* st) {
    if (!st || !st->skipButton || !nodeOf(st->skipButton)->visible) return;
    nodeOf(st->skipButton)->visible = false;
    e.record("story", "skip button hidden");
}

std::string rootName(State& S, Table* root) {
    Value name = root->get("name"_key);
    // A root with a missing or empty name is recorded under its `id`.
    if (!name.isString() || name.str().empty()) name = root->get("id"_key);
    return S.toString(name);
}

// The skip button: every story root running now is skipped through the scheduler, except the
// ones whose `animSkippable` is false.
void skipStory(Engine& e) {
    State& S = e.state;
    for (Table* root : e.scheduler.runningRoots()) {
        // Only an explicit false protects a root; one that never sets `animSkippable` is skipped.
        if (root->get("animSkippable"_key).isFalse()) {
            e.record("story", "not skippable " + rootName(S, root));
            continue;
        }
        e.record("story", "skip " + rootName(S, root));
        e.scheduler.skip(root);
    }
}

// An omitted argument counts as on, so `startStory` called with just the level gives animated bars
// and the sound.
bool flagOn(Value v) {
    return !v.isFalse();
}

Values startStory(State& S, Args a) {
    Table* level = levelArg(S, a, "startStory");
    Engine& e = engineOf(S);
    bool animated = flagOn(vm::arg(a, 1)), bars = flagOn(vm::arg(a, 2)),
         sound = flagOn(vm::arg(a, 3));
    StoryState& st = nodesOf(e, level);
    // Counted only on the change to active, so starting a running story again does not raise the
    // count twice. `endStory` lowers it under the matching test, and storyRunning uses a count of
    // zero as its quick way out.
    if (!st.active) ++e.activeStories;
    st.active = true;
    if (bars) {
        // Raised, the bars are centred at y 55 and, on a screen 1152 high, at y 1097, each wholly
        // on the screen.
        moveBar(e, st.barTop, kBarHeight / 2, animated, false);
        moveBar(e, st.barBottom, unitSize(S, "getUnitHeight", 1152) - kBarHeight / 2, animated,
                false);
        st.barsUp = true;
    }
    e.record("story", std::string("start") + (bars ? (animated ? " bars animated" : " bars") : "") +
                          (sound ? " sound" : ""));
    if (sound) e.record("sound", "story_start:sound " + recordName(Value(level)));
    return {};
}

Values endStory(State& S, Args a) {
    Table* level = levelArg(S, a, "endStory");
    Engine& e = engineOf(S);
    // Either flag being false makes the bars jump out instead of sliding.
    bool animated = flagOn(vm::arg(a, 1)) && flagOn(vm::arg(a, 2));
    StoryState& st = nodesOf(e, level);
    // Taken from the state, not from the arguments, and copied because `barsUp` is cleared before
    // the record below is written.
    bool bars = st.barsUp;
    if (bars) {
        moveBar(e, st.barTop, -kBarHeight / 2, animated, true);
        moveBar(e, st.barBottom, unitSize(S, "getUnitHeight", 1152) + kBarHeight / 2, animated,
                true);
        st.barsUp = false;
    }
    if (st.active) --e.activeStories;
    st.active = false;
    e.record("story", std::string("end") + (bars ? (animated ? " bars animated" : " bars") : ""));
    hideSkipButton(e, &st);
    hidePrompt(e, &st);
    // Runs last, so a setter that asks for story mode already finds it off. It also runs when no
    // story was active, which clears elements registered outside one.
    restoreResets(e, st);
    return {};
}

Values addResetElement(State& S, Args a) {
    Table* level = levelArg(S, a, "addResetElement");
    // Needs no running story and builds no nodes; the element waits for the next `endStory`. The
    // arguments are the sprite's name, the property or setter, and the value to put back.
    storyOf(S, level, true)->resets.push_back({vm::arg(a, 1), vm::arg(a, 2), vm::arg(a, 3)});
    return {};
}

Values showClickToContinue(State& S, Args a) {
    Table* level = levelArg(S, a, "showClickToContinue");
    Engine& e = engineOf(S);
    StoryState& st = nodesOf(e, level);
    // Drops a wait left by an earlier call, so the newest delay counts. A prompt already on the
    // screen stays there.
    e.animator.cancelAllOf(st.prompt);
    double delay = vm::arg(a, 1).numberOr(0);
    if (delay <= 0) {
        showPrompt(e, st);
        return {};
    }
    Animation* an = animationOf(Value(e.animator.begin(S, st.prompt, "clickToContinue")));
    StepSpec wait;
    wait.duration = delay;
    an->addStep(wait);
    StepSpec show;
    // The callback borrows the state through a plain pointer, so it depends on the level's holder
    // table staying in place while this animation can still run.
    StoryState* held = &st;
    show.call = S.fn("clickToContinue.show", [held](State& S, Args) {
        showPrompt(engineOf(S), *held);
        return Values();
    });
    an->addStep(show);
    return {};
}

// ---- the view ----

Table* gameLayerOf(State& S) {
    Table* level = runningLevel(S);
    Table* layer = level ? level->get("gameLayer"_key).table() : nullptr;
    return nodeOf(layer) ? layer : nullptr;
}

// The view is where the room is looked at: the room's layers sit at the view's opposite.
void setView(State& S, Table* level, double x, double y) {
    // A view at (300, 50) puts both layers at (-300, -50). A layer the level lacks is passed over,
    // and the story layer is not moved, so the bars stay fixed on the screen.
    for (const char* name : {"gameLayer", "topLayer"}) {
        if (Node* n = nodeOf(level->get(name))) {
            n->x = -x;
            n->y = -y;
        }
    }
}

// Named fields come first, and a missing one is filled from list slot 1 or 2. On failure `x` and
// `y` are left untouched, so the caller's starting values survive.
bool pointOf(Value v, double& x, double& y) {
    Table* t = v.table();
    if (!t) return false;
    Value vx = t->get("x"_key), vy = t->get("y"_key);
    if (vx.isNil()) vx = t->rawgeti(1);
    if (vy.isNil()) vy = t->rawgeti(2);
    if (!vx.isNumber() || !vy.isNumber()) return false;
    x = vx.number();
    y = vy.number();
    return true;
}

Values setViewPosition(State& S, Args a) {
    Table* level = levelArg(S, a, "setViewPosition");
    double x = 0, y = 0;
    // Accepts a point or two separate numbers; a coordinate that is not a number becomes 0.
    if (!pointOf(vm::arg(a, 1), x, y)) {
        x = vm::arg(a, 1).numberOr(0);
        y = vm::arg(a, 2).numberOr(0);
    }
    setView(S, level, x, y);
    return {};
}

Table* pointTable(State& S, double x, double y) {
    return vm::tableOf(S, {{"x", x}, {"y", y}});
}

}  // namespace

bool targetToWorld(Engine& e, Value target, double& x, double& y) {
    if (target.isString()) target = e.resolveSprite(target);
    if (Node* n = nodeOf(target)) {
        // A node's x and y are measured in its parent's space, so they go through the screen to
        // reach the game layer's space. A target given as a point skips this, being taken as a
        // world position already.
        auto [sx, sy] = toScreen(n->parent, n->x, n->y);
        std::tie(x, y) = fromScreen(gameLayerOf(e.state), sx, sy);
        return true;
    }
    return pointOf(target, x, y);
}

bool storyRunning(Engine& e) {
    if (e.activeStories == 0) return false;
    // The count may come from a level other than the running one, so the running level's own state
    // has the final say.
    StoryState* st = storyOf(e.state, runningLevel(e.state), false);
    return st && st->active;
}

bool isStoryControl(Engine& e, Table* hit) {
    // A hidden control never claims a click, even though its node still exists.
    if (!hit || !nodeOf(hit) || !nodeOf(hit)->visible) return false;
    Table* level = runningLevel(e.state);
    // A mini-gameplay's skip button skips the tutorial even while one of its balloons waits.
    if (level && hit == level->rawget("minigameSkipButton"_key).table()) return true;
    StoryState* st = storyOf(e.state, level, false);
    return st && hit == st->skipButton;
}

bool clickPassesStory(Engine& e, Table* hit) {
    if (!hit || !storyRunning(e)) return true;
    // storyRunning has just returned true, so neither the level nor its state can be null from
    // here on.
    Table* level = runningLevel(e.state);
    if (level->get("inputAlwaysEnabled"_key).truthy()) return true;
    StoryState* st = storyOf(e.state, level, false);
    // Climbs through the parents so that a button deep inside a dialog passes as the dialog itself
    // would. The skip button and the prompt pass because they hang under the story layer.
    for (Table* t = hit; t; t = nodeOf(t)->parent) {
        if (t == st->layer || engine::derivesFrom(Value(t), "Dialog"_key)) return true;
    }
    e.record("input", "blocked " + recordName(Value(hit)));
    return false;
}

void registerStory(Engine& e, Table* lv) {
    State& S = e.state;
    defineMethod(lv, "startStory", startStory);
    defineMethod(lv, "endStory", endStory);
    // Notes the task's name and records it; entering story mode is left to `startStory`.
    defineMethod(lv, "startStoryTaskStart", [](State& S, Args a) {
        Table* level = levelArg(S, a, "startStoryTaskStart");
        StoryState* st = storyOf(S, level, true);
        st->animName = S.toString(vm::arg(a, 1));
        engineOf(S).record("story", "task start " + st->animName);
        return Values();
    });
    // Writes a record only; the bars, the flag and the resets change in `endStory`.
    defineMethod(lv, "endStoryTaskStart", [](State& S, Args a) {
        levelArg(S, a, "endStoryTaskStart");
        bool complete = flagOn(vm::arg(a, 2));
        engineOf(S).record("story",
                           "task end " + S.toString(vm::arg(a, 1)) + (complete ? " complete" : ""));
        return Values();
    });
    defineMethod(lv, "isInStoryMode", [](State& S, Args a) {
        StoryState* st = storyOf(S, levelArg(S, a, "isInStoryMode"), false);
        return Values(Value(st && st->active));
    });
    defineMethod(lv, "showSkipFromTask", [](State& S, Args a) {
        Engine& e = engineOf(S);
        // Goes through nodesOf because the button may not exist yet, whereas hiding it below never
        // creates anything.
        StoryState& st = nodesOf(e, levelArg(S, a, "showSkipFromTask"));
        if (nodeOf(st.skipButton)->visible) return Values();
        nodeOf(st.skipButton)->visible = true;
        e.record("story", "skip button shown");
        return Values();
    });
    defineMethod(lv, "hideSkipFromTask", [](State& S, Args a) {
        hideSkipButton(engineOf(S), storyOf(S, levelArg(S, a, "hideSkipFromTask"), false));
        return Values();
    });
    defineMethod(lv, "showClickToContinue", showClickToContinue);
    defineMethod(lv, "hideClickToContinue", [](State& S, Args a) {
        hidePrompt(engineOf(S), storyOf(S, levelArg(S, a, "hideClickToContinue"), false));
        return Values();
    });
    defineMethod(lv, "addResetElement", addResetElement);
    // Both names share one handler, since restoreResets tells a property name from a setter by the
    // value's type.
    defineMethod(lv, "addResetElementString", addResetElement);

    defineMethod(lv, "setViewPosition", setViewPosition);
    lv->callStatic(
        "setAccessors", S.str("viewPosition"),
        S.fn("viewPosition.get",
             [](State& S, Args a) {
                 Node* layer = nodeOf(levelArg(S, a, "viewPosition")->get("gameLayer"_key));
                 // The layer's position is negated to undo setView; a level without a game layer
                 // reads as (0, 0).
                 return Values(Value(pointTable(S, layer ? -layer->x : 0, layer ? -layer->y : 0)));
             }),
        S.fn("viewPosition.set", [](State& S, Args a) {
            double x = 0, y = 0;
            if (!pointOf(vm::arg(a, 1), x, y)) S.error("'viewPosition' must be a point");
            setView(S, levelArg(S, a, "viewPosition"), x, y);
            return Values();
        }));
    // A static of the level's class; called on a level, the level is not the target.
    lv->rawset("targetToWorldPos"_key, S.fn("Level.targetToWorldPos", [](State& S, Args a) {
        Value target = vm::arg(a, 0);
        // The first argument is dropped only when another follows, so a level passed alone is
        // itself taken as the target.
        if (a.size() > 1 && engine::derivesFrom(target, "Level"_key)) target = vm::arg(a, 1);
        double x = 0, y = 0;
        // An unresolved target returns no value here, while reading `locationByTarget` gives (0,
        // 0) in that case.
        if (!targetToWorld(engineOf(S), target, x, y)) return Values();
        return Values(Value(pointTable(S, x, y)));
    }));

    // Where the node stands in the level's world; assigning a target puts it exactly there.
    engine::getClass(S, "GameNode")
        ->callStatic(
            "setAccessors", S.str("locationByTarget"),
            S.fn("locationByTarget.get",
                 [](State& S, Args a) {
                     double x = 0, y = 0;
                     targetToWorld(engineOf(S), vm::arg(a, 0), x, y);
                     return Values(Value(pointTable(S, x, y)));
                 }),
            S.fn("locationByTarget.set", [](State& S, Args a) {
                Node* n = nodeOf(vm::arg(a, 0));
                if (!n) S.error("'locationByTarget' must be set on an engine node");
                double wx = 0, wy = 0;
                if (!targetToWorld(engineOf(S), vm::arg(a, 1), wx, wy))
                    S.error("'locationByTarget' needs a point, a node or a sprite name, got " +
                            S.toString(vm::arg(a, 1)));
                // The reverse of the trip in targetToWorld: from the world to the screen, then
                // into this node's own parent space. Writing the world position directly would
                // misplace a node whose parent is not the game layer.
                auto [sx, sy] = toScreen(gameLayerOf(S), wx, wy);
                std::tie(n->x, n->y) = fromScreen(n->parent, sx, sy);
                return Values();
            }));
}

}  // namespace platform
