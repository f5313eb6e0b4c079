// script/tasks/MessageTasks: a speech balloon over the actor that stays until the player clicks,
// for a set time, or open for later rows, and the task that closes a balloon left open.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/tasks/TaskBase.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::hasMethod;
using script::isText;
using script::levelOf;
using script::tasks::baseUpdate;
using script::tasks::liveActor;
using script::tasks::taskOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr double kClickPromptDelay = 1500;
// Used for labelWidth when the script global defaultMessageBalloonWidth holds no number.
constexpr double kDefaultBalloonWidth = 550;

// Types that wait for an answer. The default type "message" is not among them, so a plain message
// never goes through requireUserInput.
bool isInputType(Value type) {
    for (const char* t : {"ok", "yesno", "optionList", "option", "input"})
        if (isText(type, t)) return true;
    return false;
}

// ---- MessageTask ----

Values requireUserInput(State& S, Args a) {
    // Turns the task into a question: messageUpdate ignores the elapsed time while needsUserInput
    // is set, and skippable = false keeps messageStart from dropping the balloon during a cutscene
    // skip.
    Table* task = taskOf(S, a);
    task->set("needsUserInput"_key, Value(true));
    task->set("skippable"_key, Value(false));
    task->set("duration"_key, Value(-1));
    return {};
}

// Settles the task's fields so that the other methods can read them without handling nil. The
// order matters at the end: requireUserInput must come after needsUserInput and duration have been
// given their plain values, or those would overwrite its own, and keepOpen comes last because it
// turns skippable back on even for a question.
Values messageInit(State& S, Args a) {
    script::superInit(S, "MessageTask", a);
    Table* task = taskOf(S, a);
    fill(task, "msgType", S.str("message"));
    // Only an explicit false turns the click off; nil becomes true. keepOpen works the other way
    // round, with nil becoming false.
    task->set("needsClick"_key, Value(!task->get("needsClick"_key).isFalse()));
    task->set("keepOpen"_key, Value(task->get("keepOpen"_key).truthy()));
    fill(task, "duration", Value(0));
    fill(task, "tipType", S.str("point"));
    fill(task, "tipSide", S.str("center"));
    fill(task, "maxLineCount", Value(4));
    fill(task, "labelWidth",
         Value(S.global("defaultMessageBalloonWidth").numberOr(kDefaultBalloonWidth)));
    fill(task, "portraitSection", S.str(""));
    fill(task, "portraitAnimation", S.str(""));
    task->set("task"_key, Value(task));
    task->set("skipped"_key, Value(false));
    task->set("needsUserInput"_key, Value(false));
    if (isInputType(task->get("msgType"_key))) task->call("requireUserInput"_key);
    // A balloon left open never holds a skip.
    if (task->get("keepOpen"_key).truthy()) task->set("skippable"_key, Value(true));
    return {};
}

// The click-to-continue prompt belongs to the balloon that asked for it: a balloon that closes as
// the next one opens (an answered question starting the following scene) leaves the new one's
// prompt alone.
void showClickPrompt(State& S, Table* task) {
    // The level remembers one owner at a time. If balloon A shows the prompt and then B does, the
    // owner is B, and a later hide on behalf of A does nothing.
    Table* level = levelOf(S);
    if (!level) return;
    level->rawset("__clickPromptTask"_key, Value(task));
    script::hook(S, level, "showClickToContinue", {Value(kClickPromptDelay)});
}

void hideClickPrompt(State& S, Table* task) {
    Table* level = levelOf(S);
    // Also returns when no owner is recorded, so messageUpdate can call this on every pass and the
    // hook still runs once per prompt.
    if (!level || level->rawget("__clickPromptTask"_key).table() != task) return;
    level->rawset("__clickPromptTask"_key, Value());
    script::hook(S, level, "hideClickToContinue", {});
}

// Returns false when no balloon is shown, true for a balloon left open, and nothing for one that
// messageUpdate has to follow until it closes.
Values messageStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    if (!actor) return Values(Value(false));
    // For the skip test below, a message must have needsClick set to false explicitly to be
    // dropped, since messageInit turns a missing value into true. A missing skippable counts as
    // skippable.
    bool keepOpen = task->get("keepOpen"_key).truthy(),
         needsClick = task->get("needsClick"_key).truthy();
    // While a cutscene is skipped, a message that would close by itself is not shown at all.
    if (!keepOpen && !needsClick && !task->get("skippable"_key).isFalse() &&
        script::tasks::skipping(S))
        return Values(Value(false));
    Value type = task->get("msgType"_key);
    // "option" and "optionList" have no opener of their own and share showMessageDialog with plain
    // messages.
    const char* open = isText(type, "ok")      ? "showOkMessage"
                       : isText(type, "yesno") ? "showYesNoMessage"
                       : isText(type, "input") ? "showInputMessage"
                                               : "showMessageDialog";
    // The returned balloon is kept because the later find, hide and remove calls identify it by
    // this table. If the actor gives back no table, balloonKey falls back to textId.
    task->set("dlg"_key, actor->call(open, Value(task)).first());
    if (needsClick) showClickPrompt(S, task);
    if (keepOpen) return Values(Value(true));
    return {};
}

// The balloon as the actor knows it: the one opened, else the one registered under `textId`.
Value balloonKey(Table* task) {
    Value dlg = task->get("dlg"_key);
    return dlg.isTable() ? dlg : task->get("textId"_key);
}

// Hiding only begins the closing; the balloon may still be found for a while afterwards.
// messageSkip uses removeMessageDialog instead.
void hideBalloon(State& S, Table* actor, Table* task) {
    if (hasMethod(actor, "hideMessageDialog"))
        actor->call("hideMessageDialog"_key, balloonKey(task));
}

// Ends the task when the balloon can no longer be found, not when its time is up. With needsClick
// false and the time elapsed, this pass asks the balloon to hide and still returns false; a later
// pass that finds no balloon returns true.
Values messageUpdate(State& S, Args a) {
    bool timeUp = baseUpdate(S, a);
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    // Read once, before any hiding below, so a balloon hidden in this pass still counts as open. A
    // lost actor or a balloon that was never opened counts as closed and ends the task.
    bool open = actor && hasMethod(actor, "findMessageDialog") &&
                actor->call("findMessageDialog"_key, balloonKey(task)).first().isTable();
    bool keepOpen = task->get("keepOpen"_key).truthy();
    // A message waiting for a click or an answer never closes by time, whatever its duration.
    if (task->get("needsClick"_key).truthy() || task->get("needsUserInput"_key).truthy())
        timeUp = false;
    if (open && task->get("skipped"_key).truthy()) hideBalloon(S, actor, task);
    bool hiddenByTime = open && timeUp && !keepOpen;
    if (hiddenByTime) hideBalloon(S, actor, task);
    // A balloon left open ends its task at once and stays on screen, to be closed by a
    // RemoveMessageTask with the same textId.
    bool ended = !open || keepOpen;
    // The prompt goes as soon as closing begins, without waiting for the balloon to disappear.
    if (ended || hiddenByTime) hideClickPrompt(S, task);
    return Values(Value(ended));
}

// Returns false only when the balloon's onTaskSkip handler answers false. With no balloon, no
// handler or no answer, the value stays nil and the result is true.
Values messageSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->set("skipped"_key, Value(true));
    Table* dlg = task->get("dlg"_key).table();
    Value answer;
    // The handler must run before removeMessageDialog below, while the balloon it receives still
    // exists.
    if (dlg && !script::gone(dlg)) {
        // An ok balloon presses "ok" and a yes/no balloon "no".
        Value onSkip = dlg->get("onTaskSkip"_key);
        if (script::callable(onSkip)) answer = script::callWith(S, onSkip, {Value(dlg)}).first();
    }
    Table* actor = liveActor(task);
    if (hasMethod(actor, "removeMessageDialog"))
        actor->call("removeMessageDialog"_key, balloonKey(task));
    hideClickPrompt(S, task);
    return Values(Value(!answer.isFalse()));
}

// A click-to-continue message takes the click and starts closing; other messages let it pass.
Values messageClick(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->get("needsClick"_key).truthy()) return Values(Value(false));
    // The hook runs before the hide call, so the level hears of the click while the balloon is
    // still up. The task itself ends later, in messageUpdate.
    script::hook(S, levelOf(S), "BM_onMessageDialogClicked", {task->get("dlg"_key)});
    Table* actor = liveActor(task);
    if (hasMethod(actor, "hideMessageDialog"))
        actor->call("hideMessageDialog"_key, task->get("textId"_key));
    return Values(Value(true));
}

// ---- RemoveMessageTask ----

Values removeMessageStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value id = task->get("textId"_key);
    check(S, id.isString(), "A RemoveMessageTask needs a text ID to remove that message");
    Table* actor = liveActor(task);
    if (hasMethod(actor, "hideMessageDialog")) actor->call("hideMessageDialog"_key, id);
    // Only a missing wait returns false here; any other value leaves the ending to
    // removeMessageUpdate.
    if (task->get("wait"_key).isNil()) return Values(Value(false));
    return {};
}

// Repeats the hide request on each pass until the actor no longer finds the balloon. Without a
// text ID or a way to look balloons up there is nothing to wait for, so it ends at once.
Values removeMessageUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value id = task->get("textId"_key);
    Table* actor = liveActor(task);
    if (!id.isString() || !hasMethod(actor, "findMessageDialog")) return Values(Value(true));
    if (hasMethod(actor, "hideMessageDialog")) actor->call("hideMessageDialog"_key, id);
    return Values(Value(!actor->call("findMessageDialog"_key, id).first().isTable()));
}

// A skip takes the balloon away directly instead of letting it close.
Values removeMessageSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    if (hasMethod(actor, "removeMessageDialog"))
        actor->call("removeMessageDialog"_key, task->get("textId"_key));
    return {};
}

Values messageTasksModule(State& S, Args) {
    // Both classes derive from ScriptTask, so the module that registers it has to run first.
    check(S, engine::getClass(S, "ScriptTask"_key) != nullptr,
          "The engine class ScriptTask is not registered");
    // The name must match the one messageInit passes to superInit.
    Table* message = engine::deriveScriptClass(S, "MessageTask", "ScriptTask");
    defineMethod(message, "init", messageInit);
    defineMethod(message, "requireUserInput", requireUserInput);
    defineMethod(message, "start", messageStart);
    defineMethod(message, "update", messageUpdate);
    defineMethod(message, "skip", messageSkip);
    defineMethod(message, "click", messageClick);

    Table* remove = engine::deriveScriptClass(S, "RemoveMessageTask", "ScriptTask");
    defineMethod(remove, "start", removeMessageStart);
    defineMethod(remove, "update", removeMessageUpdate);
    defineMethod(remove, "skip", removeMessageSkip);
    return {};
}

engine::CodeModule registration("script/tasks/MessageTasks", messageTasksModule);

}  // namespace
