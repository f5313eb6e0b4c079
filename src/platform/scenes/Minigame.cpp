/*
 * Registers the `Minigame` dialog class with its operations, the `Yoga` class, and on `Level` the
 * prompts for a story's mini-gameplay and the tutorial notes. A game reports through its
 * container: points and tutorial state are kept as fields on the dialog table, and `endGame`
 * writes the result there before it queues the closing animation. The two prompts are child nodes
 * of the level, kept under fixed names in the level's table, so showing and hiding find the same
 * node. A delayed prompt lives in the animator until its time comes, which is why both showing and
 * hiding cancel its animations first.
 */
#include "platform/scenes/Minigame.h"

#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/animation/Animation.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kPromptFloor = 2100;  // over the story's own nodes

// Raises a script error unless the receiver is a node whose class derives from `Minigame`, so the
// operations below use the table they get back without checking it again.
Table* minigameArg(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self) || !engine::derivesFrom(Value(self), "Minigame"_key))
        S.error(std::string(op) + " must be called on a minigame");
    return self;
}

// Checks that the receiver is a node, not which class it has.
Table* levelArg(State& S, Args a, const char* op) {
    Table* level = vm::arg(a, 0).table();
    if (!nodeOf(level)) S.error(std::string(op) + " must be called on a level");
    return level;
}

// Used for the text of the records; a dialog without a `gameDesc` is named "nil" there.
std::string gameName(State& S, Table* self) {
    Table* desc = self->get("gameDesc"_key).table();
    return desc ? S.toString(desc->get("minigameClassName"_key)) : "nil";
}

Values endGame(State& S, Args a) {
    Table* self = minigameArg(S, a, "endGame");
    // The first result stands: a later call, or one on a dialog already deleted, changes nothing
    // and queues no second close.
    if (self->get("finishTask"_key).truthy() || self->rawget("__deleted"_key).truthy()) return {};
    bool won = vm::arg(a, 1).truthy();
    self->set("finishTask"_key, Value(true));
    self->set("won"_key, Value(won));
    Engine& e = engineOf(S);
    e.record("minigame", gameName(S, self) + (won ? " won" : " lost"));
    Table* desc = self->get("gameDesc"_key).table();
    // A missing description or delay gives 0. With `closeDelayWon` 1500, `endGame(true)` makes a
    // first step of 1500 ms, and the removal follows it.
    double delay = desc ? desc->get(won ? "closeDelayWon" : "closeDelayLost").numberOr(0) : 0;
    Animation* an = animationOf(Value(e.animator.begin(S, self, "minigameClose")));
    StepSpec wait;
    wait.duration = delay;
    an->addStep(wait);
    StepSpec close;
    // The removal is a step of its own behind the wait, so the dialog stays up with `finishTask`
    // and `won` readable until the delay has run.
    close.remove = true;
    an->addStep(close);
    return {};
}

// The operations a game calls on its container: the tutorial ends (state 0), points are added
// to the game's `score`, the resident says a line.
Values tutorialFinished(State& S, Args a) {
    Table* self = minigameArg(S, a, "onTutorialFinished");
    self->set("tutorialState"_key, Value(0));
    engineOf(S).record("minigame", gameName(S, self) + " tutorial finished");
    return {};
}

Values incScore(State& S, Args a) {
    Table* self = minigameArg(S, a, "incMinigameScore");
    // An unset score counts as 0, and so do missing points: adding 5 and then -2 to a new game
    // gives 5, then 3.
    self->set("score"_key, Value(self->get("score"_key).numberOr(0) + vm::arg(a, 1).numberOr(0)));
    return {};
}

Values residentMessage(State& S, Args a) {
    Table* self = minigameArg(S, a, "showResidentMessage");
    engineOf(S).record("minigame",
                       gameName(S, self) + " resident says " + S.toString(vm::arg(a, 1)));
    return {};
}

// The prompts of a story's mini-gameplay: nodes of the level made when first shown.
Table* promptNode(Engine& e, Table* level, const char* name, const char* cls) {
    // Answers the level's prompt of that name, making it when there is none or when the kept one
    // has been removed from the tree. The raw read looks only at what the level itself holds.
    State& S = e.state;
    Table* node = level->rawget(name).table();
    if (nodeOf(node) && !nodeOf(node)->removed) return node;
    node = e.create(vm::tableOf(S, {{"class", cls}, {"name", name}}), level);
    setFloor(node, kPromptFloor);
    // Starts hidden, so that the first `showNode` sees a change and records it.
    nodeOf(node)->visible = false;
    level->rawset(name, Value(node));
    return node;
}

void showNode(Engine& e, Table* node, const std::string& what) {
    Node* n = nodeOf(node);
    // Only a change from hidden to shown is recorded, so repeated calls leave one record.
    if (n->visible) return;
    n->visible = true;
    e.record("prompt", what + " shown");
}

void hideNode(Engine& e, Table* level, const char* name, const std::string& what) {
    // Looks the prompt up without making it: hiding one that was never shown does nothing.
    Table* node = level->rawget(name).table();
    Node* n = nodeOf(node);
    if (!n || n->removed) return;
    // Comes before the visibility test because a prompt still waiting for its delay is invisible;
    // returning first would leave the wait running, and the prompt would appear after it was
    // hidden.
    e.animator.cancelAllOf(node);
    if (!n->visible) return;
    n->visible = false;
    e.record("prompt", what + " hidden");
}

constexpr const char* kSkip = "minigameSkipButton";
constexpr const char* kContinue = "minigameClickToContinue";

Values setSkipButton(State& S, Args a) {
    Table* level = levelArg(S, a, "setSkipButtonMinigame");
    Engine& e = engineOf(S);
    Table* button = promptNode(e, level, kSkip, "Button");
    Value cutscene = vm::arg(a, 1);
    // Written on each call, so calling again while the button is up changes what it plays. The
    // click handler reads this field when pressed instead of holding the value.
    button->rawset("cutscene"_key, cutscene);
    button->rawset("onClick"_key, S.fn("minigameSkipButton.onClick", [](State& S, Args b) {
        Table* self = vm::arg(b, 0).table();
        // The level is looked up at the click, from the global, not captured when the button was
        // set.
        Table* level = S.global("level"_key).table();
        Engine& e = engineOf(S);
        if (level) hideNode(e, level, kSkip, "minigame skip");
        Table* ts = S.global("taskSystem"_key).table();
        Value id = self ? self->rawget("cutscene"_key) : Value();
        // A cutscene that is not a string still lets the click hide the button, but starts
        // nothing.
        if (ts && id.isString()) ts->call("createAnimation"_key, id);
        return Values(Value(true));
    }));
    showNode(e, button, "minigame skip");
    return {};
}

Values showClickToContinue(State& S, Args a) {
    Table* level = levelArg(S, a, "showClickToContinueMinigame");
    Engine& e = engineOf(S);
    Table* prompt = promptNode(e, level, kContinue, "Label");
    // Drops a wait left by an earlier call, so the newest delay is the one that counts.
    e.animator.cancelAllOf(prompt);
    Value text = vm::arg(a, 2);
    // Without a text the prompt keeps the `textId` it had.
    if (text.isString()) prompt->set("textId"_key, text);
    std::string what = "minigame continue " + S.toString(text);
    double delay = vm::arg(a, 1).numberOr(0);
    // A missing, zero or negative delay shows the prompt within this call, with no animation.
    if (delay <= 0) {
        showNode(e, prompt, what);
        return {};
    }
    Animation* an = animationOf(Value(e.animator.begin(S, prompt, "minigameContinue")));
    StepSpec wait;
    wait.duration = delay;
    an->addStep(wait);
    StepSpec show;
    // Runs once the wait is over, and not at all if hiding or a newer call cancelled the animation
    // before that.
    show.call = S.fn("minigameClickToContinue.show", [prompt, what](State& S, Args) {
        showNode(engineOf(S), prompt, what);
        return Values();
    });
    an->addStep(show);
    return {};
}

}  // namespace

void registerMinigame(Engine& e) {
    Table* mg = registerEngineClass(e, "Minigame", "Dialog");
    defineMethod(mg, "endGame", endGame);
    defineMethod(mg, "onTutorialFinished", tutorialFinished);
    defineMethod(mg, "incMinigameScore", incScore);
    defineMethod(mg, "showResidentMessage", residentMessage);
    // The engine's own game classes that the game layer gives data to.
    registerEngineClass(e, "Yoga", "Sprite");

    Table* lv = engine::getClass(e.state, "Level");
    // `Level` is extended here, not created, so its registration has to come first.
    if (!lv) e.state.error("Level must be registered before the minigame prompts");
    defineMethod(lv, "setSkipButtonMinigame", setSkipButton);
    defineMethod(lv, "hideSkipButtonMinigame", [](State& S, Args a) {
        hideNode(engineOf(S), levelArg(S, a, "hideSkipButtonMinigame"), kSkip, "minigame skip");
        return Values();
    });
    defineMethod(lv, "showClickToContinueMinigame", showClickToContinue);
    // What the player made of a level's tutorial; the engine's own bookkeeping only records it.
    defineMethod(lv, "OnTutorialAccepted", [](State& S, Args a) {
        levelArg(S, a, "OnTutorialAccepted");
        Value answer = vm::arg(a, 1);
        // Only nil counts as no answer; false is written out after "accepted".
        engineOf(S).record("tutorial", answer.isNil() ? std::string("accepted")
                                                      : "accepted " + S.toString(answer));
        return Values();
    });
    defineMethod(lv, "OnTutorialComplete", [](State& S, Args a) {
        levelArg(S, a, "OnTutorialComplete");
        engineOf(S).record("tutorial", "complete");
        return Values();
    });
    defineMethod(lv, "hideClickToContinueMinigame", [](State& S, Args a) {
        Table* level = levelArg(S, a, "hideClickToContinueMinigame");
        Table* prompt = level->rawget(kContinue).table();
        // The caller gives no text, so the record's name is built from the `textId` stored on the
        // prompt.
        std::string what = "minigame continue " +
                           (prompt ? S.toString(prompt->get("textId"_key)) : std::string("nil"));
        hideNode(engineOf(S), level, kContinue, what);
        return Values();
    });
}

}  // namespace platform
