// script/events/StayAlertEvent: one character of the room keeps popping up at spots around it,
// calling for the doctor: he walks to a spot, shows an exclamation mark and acts out his alert
// for a while, then walks home and waits before the next. A click during the alert sends the
// doctor over; she plays her success, he walks home and the success counts. The event is won at
// the character's `requiredGoal`; an alert nobody answers is lost for good.
#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/events/CharacterTasks.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::cancelTasks;
using script::fill;
using script::isText;
using script::levelOf;
using script::events::callTask;
using script::events::eventOf;
using script::events::queuedActor;
using script::events::waitTask;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "StayAlertEvent";
constexpr const char* kObjectClass = "StayAlertLunetObject";
constexpr const char* kLinkError =
    "ERROR! Cannot link with the StayAlertEvent object in the scene! The StayAlertEvent won't "
    "work properly.";
// Limit on redraws in chooseAlertPosition(), so a list whose entries all equal the last spot
// cannot loop forever.
constexpr int kMaxDraws = 100;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a stay-alert event");
}

Table* objArg(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a stay-alert character");
}

Table* point(State& S, double x, double y) {
    return vm::tableOf(S, {{"x", x}, {"y", y}});
}

bool inState(Table* self, const char* state) {
    return isText(self->get("currentState"_key), state);
}

// The state drives both classes. An unanswered alert goes walkingToAlert, doingAlert,
// leavingScene, waitingForNextAppearance; a click turns doingAlert into waitingHero, then
// playingSuccess, then leavingScene. objectClick(), objectTick() and the event's onTick() compare
// these strings, so a changed name must be changed there too.
void setState(State& S, Table* self, const char* state) {
    self->set("currentState"_key, S.str(state));
}

// May be null when the global is not a table, so callers test it.
Table* heroOf(State& S) {
    return S.global("hero"_key).table();
}

// Queues a call of one of the character's own steps.
void queueStep(State& S, Table* self, const char* name, vm::Native f) {
    self->call("addTask"_key, Value(callTask(S, name, std::move(f))));
}

void queueWalk(State& S, Table* self, Value target) {
    Table* walk = vm::tableOf(S, {{"class", "WalkToTask"}, {"playDefaultOnFinish", true}});
    walk->set("target"_key, target);
    self->call("addTask"_key, Value(walk));
}

// An animation task that lasts until the animation has played.
Table* playedTask(State& S, Value name, Value cycles, Value frameTime) {
    Table* t = script::events::animationTask(S, name, cycles, frameTime);
    t->set("wait"_key, Value(true));
    return t;
}

// ---- the character ----

Values objectInit(State& S, Args a) {
    Table* self = objArg(S, a, "init");
    script::superInit(S, kObjectClass, a);
    self->call("GatherEditorParameters"_key);
    self->call("SetupObject"_key);
    return {};
}

Values gatherEditorParameters(State& S, Args a) {
    Table* self = objArg(S, a, "GatherEditorParameters");
    // Read once as the common default for the alert, click and success animations. Later steps
    // overwrite baseAnimation, so this has to happen before the first alert.
    Value base = self->get("baseAnimation"_key);
    fill(self, "name", S.str(""));
    fill(self, "requiredGoal", Value(5));
    fill(self, "firstAppearanceDelay", Value(3000));
    fill(self, "appearanceDelay", Value(5000));
    fill(self, "alertDuration", Value(5000));
    // Used twice by playSuccessAnimation(): for the doctor's animation and for the character's
    // wait.
    fill(self, "successDuration", Value(2000));
    // With this set, the number of appearances is limited to requiredGoal. Both answered and
    // missed alerts count, so with a goal of 5 a single miss leaves at most 4 successes.
    fill(self, "exactAlertsNumber", Value(true));
    fill(self, "actorAlertPositions", Value(S.newTable()));
    fill(self, "enableHeroLeavePosition", Value(true));
    fill(self, "heroLeavePosition", Value(point(S, 0, 0)));
    fill(self, "actorAlertAnimation", base);
    fill(self, "actorAlertAnimationCycles", Value(-1));
    fill(self, "actorAlertAnimationFrameTime", Value(-1));
    fill(self, "actorOnClickAnimation", base);
    fill(self, "actorOnClickAnimationCycles", Value(-1));
    fill(self, "actorOnClickAnimationFrameTime", Value(-1));
    fill(self, "successAnimationResource", base);
    fill(self, "successAnimationCycles", Value(-1));
    fill(self, "successAnimationFrameTime", Value(-1));
    fill(self, "localWorkPosition", Value(point(S, 0, 0)));
    fill(self, "localWorkDirection", S.str(""));
    fill(self, "stepScore", Value(100));
    fill(self, "totalScore", Value(500));
    fill(self, "alertSoundName", S.str(""));
    fill(self, "alertSoundRepDelay", Value(2000));
    fill(self, "alertSoundVolume", Value(1.0));
    fill(self, "showExclamation", Value(true));
    return {};
}

Values setupObject(State& S, Args a) {
    Table* self = objArg(S, a, "SetupObject");
    setState(S, self, "init");
    // Home is wherever the character stands at set-up; leaveScene() walks back to this point after
    // each alert.
    self->set("startLocation"_key,
              Value(point(S, self->get("x"_key).numberOr(0), self->get("y"_key).numberOr(0))));
    self->set("defaultObjectSection"_key, self->get("defaultSection"_key));
    // Kept aside because doAlert() and waitForHeroToCome() replace baseAnimation; the step after a
    // success puts this one back.
    self->set("defaultObjectAnimation"_key, self->get("baseAnimation"_key));
    self->set("currentAlertPosition"_key, Value(point(S, 0, 0)));
    self->set("numAlerts"_key, Value(0));
    // Starts at the full delay and not at 0, so the first sound comes with the first tick of an
    // alert instead of one delay later.
    self->set("alertSoundTimer"_key, self->get("alertSoundRepDelay"_key));
    Table* sound = S.newTable();
    sound->set("sound"_key, self->get("alertSoundName"_key));
    sound->set("volume"_key, self->get("alertSoundVolume"_key));
    self->set("alertSound"_key, Value(sound));
    self->set("isEventCompleted"_key, Value(false));
    return {};
}

// Runs the engine's own tick first, then does two jobs: it notices the doctor's arrival and
// repeats the alert sound.
Values objectTick(State& S, Args a) {
    Table* self = objArg(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    platform::engineTick(S, self, ms);
    Table* hero = heroOf(S);
    Table* work = self->get("workPos"_key).table();
    // Arrival means the doctor's coordinates equal workPos exactly; being close is not enough.
    // PlaySuccessAnimation changes the state at once, so the next tick does not start the success
    // again.
    if (inState(self, "waitingHero") && !self->get("isEventCompleted"_key).truthy() && hero &&
        work && hero->get("x"_key) == work->get("x"_key) &&
        hero->get("y"_key) == work->get("y"_key))
        self->call("PlaySuccessAnimation"_key);
    Value sound = self->get("alertSoundName"_key);
    if (self->get("clickable"_key).truthy() && script::named(sound)) {
        double timer = self->get("alertSoundTimer"_key).numberOr(0);
        // With a delay of 2000 and ticks of 100 ms, a sound resets the timer, the next 20 ticks
        // bring it to 2000 and the 21st plays again. The timer rests while the character is not
        // clickable.
        if (timer >= self->get("alertSoundRepDelay"_key).numberOr(0)) {
            Table* rec = self->get("alertSound"_key).table();
            self->call("playSample"_key, rec ? rec->get("sound"_key) : sound,
                       rec ? rec->get("volume"_key) : Value());
            self->set("alertSoundTimer"_key, Value(0));
        } else {
            self->set("alertSoundTimer"_key, Value(timer + ms.numberOr(0)));
        }
    }
    return {};
}

// Called once by the event when play begins. The first cycle is queued behind the delay, so
// nothing else has to watch the clock.
Values startLogic(State& S, Args a) {
    Table* self = objArg(S, a, "StartLogic");
    self->call("addTask"_key, Value(waitTask(S, self->get("firstAppearanceDelay"_key))));
    queueStep(S, self, "StayAlertLunetObject.firstCycle", [](State& S, Args a) {
        queuedActor(S, a)->call("StartAlertCycle"_key);
        return Values();
    });
    return {};
}

// Starts one round of appearance, or none when the exact number of alerts has been used up. In
// that case nothing is queued and the character simply stays where he is.
Values startAlertCycle(State& S, Args a) {
    Table* self = objArg(S, a, "StartAlertCycle");
    self->set("clickable"_key, Value(false));
    if (self->get("exactAlertsNumber"_key).truthy() &&
        self->get("numAlerts"_key).numberOr(0) >= self->get("requiredGoal"_key).numberOr(0))
        return {};
    queueStep(S, self, "StayAlertLunetObject.cycle", [](State& S, Args a) {
        Table* obj = queuedActor(S, a);
        // All five steps are called in one go, and those with lasting actions put them in the
        // queue. The position must be chosen first, because the walk reads it when called, and the
        // rest must keep the order in which the tasks should play.
        for (vm::Key step : {"ChooseAlertPosition"_key, "WalkToAlertPosition"_key, "DoAlert"_key,
                             "LeaveScene"_key, "WaitForNextAppearance"_key})
            obj->call(step);
        return Values();
    });
    return {};
}

// Another spot than the last when there are several to choose from.
Values chooseAlertPosition(State& S, Args a) {
    Table* self = objArg(S, a, "ChooseAlertPosition");
    Table* spots = self->get("actorAlertPositions"_key).table();
    size_t n = spots ? spots->length() : 0;
    // A single spot is used each time without a draw. With no spots at all the position remains
    // what it was, at first the (0, 0) from setupObject().
    if (n == 1) {
        self->set("currentAlertPosition"_key, spots->rawgeti(1));
    } else if (n > 1) {
        Value previous = self->get("currentAlertPosition"_key);
        self->set("previousAlertPosition"_key, previous);
        Value drawn;
        // With two spots and the first used last, it draws until the second comes up. Should all
        // 100 draws give the same spot, that spot is used again.
        for (int i = 0; i < kMaxDraws; ++i) {
            auto pick = static_cast<int64_t>(engine::random(S, static_cast<double>(n)));
            drawn = spots->rawgeti(pick);
            if (drawn != previous) break;
        }
        self->set("currentAlertPosition"_key, drawn);
    }
    return {};
}

Values walkToAlertPosition(State& S, Args a) {
    Table* self = objArg(S, a, "WalkToAlertPosition");
    setState(S, self, "walkingToAlert");
    // The target is read now, so a position chosen later does not affect this walk.
    queueWalk(S, self, self->get("currentAlertPosition"_key));
    return {};
}

Values doAlert(State& S, Args a) {
    Table* self = objArg(S, a, "DoAlert");
    // The state, the clickable flag and the exclamation mark are queued so that they change on
    // arrival. Set directly, they would open the alert to clicks while the character is still
    // walking.
    queueStep(S, self, "StayAlertLunetObject.alert", [](State& S, Args a) {
        Table* obj = queuedActor(S, a);
        setState(S, obj, "doingAlert");
        obj->set("clickable"_key, Value(true));
        if (obj->get("showExclamation"_key).truthy())
            obj->call("createOverhead"_key, S.str("exclamation:gamescene"));
        return Values();
    });
    self->set("baseAnimation"_key, self->get("actorAlertAnimation"_key));
    self->call("addTask"_key, Value(playedTask(S, self->get("actorAlertAnimation"_key),
                                               self->get("actorAlertAnimationCycles"_key),
                                               self->get("actorAlertAnimationFrameTime"_key))));
    // The alert stays open through the animation and this wait; the leaving step queued next
    // closes it. A click in between cancels both.
    self->call("addTask"_key, Value(waitTask(S, self->get("alertDuration"_key))));
    return {};
}

// Ends an appearance, whether it was answered or missed: both ways go through here, so numAlerts
// counts appearances and not successes. Everything but the walk home is in a queued step, which
// keeps it behind the alert or the success.
Values leaveScene(State& S, Args a) {
    Table* self = objArg(S, a, "LeaveScene");
    queueStep(S, self, "StayAlertLunetObject.leave", [](State& S, Args a) {
        Table* obj = queuedActor(S, a);
        setState(S, obj, "leavingScene");
        obj->set("clickable"_key, Value(false));
        obj->set("numAlerts"_key, Value(obj->get("numAlerts"_key).numberOr(0) + 1));
        if (obj->get("showExclamation"_key).truthy()) obj->call("removeOverhead"_key, Value(true));
        Table* level = levelOf(S);
        Table* ev = eventOf(S);
        // An alert that ends after the shift, with the goal unmet, is the last chance gone.
        if (level && ev && level->get("hasShiftFinished"_key).truthy() &&
            ev->get("numSteps"_key).numberOr(0) < obj->get("requiredGoal"_key).numberOr(0) &&
            !ev->get("completed"_key).truthy())
            ev->call("eventLost"_key);
        return Values();
    });
    queueWalk(S, self, self->get("startLocation"_key));
    return {};
}

// Closes the loop: wait for appearanceDelay, then start the next cycle. Once the event is complete
// it clears the queue instead and adds nothing, so no new alert follows.
Values waitForNextAppearance(State& S, Args a) {
    Table* self = objArg(S, a, "WaitForNextAppearance");
    if (self->get("isEventCompleted"_key).truthy()) {
        cancelTasks(S, self);
        return {};
    }
    queueStep(S, self, "StayAlertLunetObject.waiting", [](State& S, Args a) {
        setState(S, queuedActor(S, a), "waitingForNextAppearance");
        return Values();
    });
    self->call("addTask"_key, Value(waitTask(S, self->get("appearanceDelay"_key))));
    queueStep(S, self, "StayAlertLunetObject.nextCycle", [](State& S, Args a) {
        queuedActor(S, a)->call("StartAlertCycle"_key);
        return Values();
    });
    return {};
}

// Accepts a click just while the alert is on; in the other states it does nothing and returns no
// value. It then turns the running alert into a wait for the doctor.
Values objectClick(State& S, Args a) {
    Table* self = objArg(S, a, "onClick");
    if (!inState(self, "doingAlert")) return {};
    Table* local = self->get("localWorkPosition"_key).table();
    // The work position is an offset from where the character stands now: at (400, 300) with an
    // offset of (-40, 10) the doctor is expected at (360, 310). Without an offset table it is the
    // character's own position.
    double x = self->get("x"_key).numberOr(0) + (local ? local->get("x"_key).numberOr(0) : 0);
    double y = self->get("y"_key).numberOr(0) + (local ? local->get("y"_key).numberOr(0) : 0);
    self->set("workPos"_key, Value(point(S, x, y)));
    self->set("workDirection"_key, self->get("localWorkDirection"_key));
    // The position and direction are set before the base class handles the click, so they are in
    // place for it. objectTick() later compares the doctor with the same point.
    Values r = script::baseCall(S, "PimCharacter", "onClick", a);
    // Drops the rest of the alert, including the leaving step and the next cycle. Without this,
    // the character would walk home before the doctor arrives. The success queues its own leaving
    // steps.
    cancelTasks(S, self);
    if (self->get("showExclamation"_key).truthy()) self->call("removeOverhead"_key, Value(true));
    self->call("WaitForHeroToCome"_key);
    return r;
}

Values waitForHeroToCome(State& S, Args a) {
    Table* self = objArg(S, a, "WaitForHeroToCome");
    // Set directly, since the queue has just been emptied and there is nothing to wait for. This
    // state has no time limit of its own; it ends when objectTick() finds the doctor at workPos.
    setState(S, self, "waitingHero");
    self->set("baseAnimation"_key, self->get("actorOnClickAnimation"_key));
    self->call("addTask"_key, Value(playedTask(S, self->get("actorOnClickAnimation"_key),
                                               self->get("actorOnClickAnimationCycles"_key),
                                               self->get("actorOnClickAnimationFrameTime"_key))));
    return {};
}

// Plays the success on the doctor while the character waits unseen: the event's onTick() hides him
// for as long as this state lasts and shows him again when he leaves.
Values playSuccessAnimation(State& S, Args a) {
    Table* self = objArg(S, a, "PlaySuccessAnimation");
    setState(S, self, "playingSuccess");
    if (Table* hero = heroOf(S)) {
        // Must be saved before the next line overwrites it. The event's onTick() gives it back to
        // the doctor when the success is over.
        self->set("previousHeroAnimation"_key, hero->get("baseAnimation"_key));
        hero->set("baseAnimation"_key, self->get("successAnimationResource"_key));
        Table* t = playedTask(S, self->get("successAnimationResource"_key),
                              self->get("successAnimationCycles"_key),
                              self->get("successAnimationFrameTime"_key));
        t->set("playbackType"_key, S.str("Ping pong"));
        // The same length as the character's wait below, 2000 by default, so the doctor's
        // animation and his reappearance are timed alike.
        t->set("duration"_key, self->get("successDuration"_key));
        // Placed ahead of whatever the doctor still has queued, so the success begins at the spot
        // and before her next errand.
        hero->call("addTaskAtFront"_key, Value(t));
    }
    self->call("addTask"_key, Value(waitTask(S, self->get("successDuration"_key))));
    queueStep(S, self, "StayAlertLunetObject.afterSuccess", [](State& S, Args a) {
        Table* obj = queuedActor(S, a);
        // Undoes the alert and click animations before the character is seen again, so he walks
        // home with his ordinary look.
        obj->set("defaultSection"_key, obj->get("defaultObjectSection"_key));
        obj->set("baseAnimation"_key, obj->get("defaultObjectAnimation"_key));
        obj->call("addTask"_key,
                  Value(script::events::animationTask(S, obj->get("defaultObjectAnimation"_key),
                                                      obj->get("defaultCycles"_key),
                                                      obj->get("defaultFrameTime"_key))));
        for (vm::Key step : {"LeaveScene"_key, "WaitForNextAppearance"_key, "StartAlertCycle"_key})
            obj->call(step);
        return Values();
    });
    return {};
}

// ---- the event ----

Table* characterOf(Table* self) {
    Value obj = self->get("eventObject"_key);
    return script::events::isObject(obj) ? obj.table() : nullptr;
}

// The goal belongs to the character, not to the event; without a character it is 0.
double goalOf(Table* self) {
    Table* obj = characterOf(self);
    return obj ? obj->get("requiredGoal"_key).numberOr(0) : 0;
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    // The character is linked while the event is built; the engine's own call later links the
    // same one again.
    self->call("onInitialized"_key);
    // Play has not begun while the event is being built. onTick() raises this flag through
    // SetupEvent.
    self->set("eventStarted"_key, Value(false));
    return {};
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    script::baseCall(S, "Event", "onInitialized", a);
    self->call("SetupDefaultEventObject"_key);
    // Each run puts the count back to 0, so this has to be over before the first success is
    // counted.
    self->set("numSteps"_key, Value(0));
    return {};
}

Values setupDefaultEventObject(State& S, Args a) {
    Table* self = selfOf(S, a, "SetupDefaultEventObject");
    // configObjectName takes precedence, and eventObjectName is the fallback when it is nil. If
    // neither leads to an object, the assertion reports it and eventObject is cleared.
    Value name = self->get("configObjectName"_key);
    if (name.isNil()) name = self->get("eventObjectName"_key);
    Table* obj = script::objectNamed(S, name);
    script::wmAssert(S, obj != nullptr, kLinkError);
    self->set("eventObject"_key, obj ? Value(obj) : Value());
    return {};
}

Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    if (!characterOf(self)) return {};
    // A goal of 0 or less is raised to 1 for the challenge.
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key, Value(std::max(1.0, goalOf(self))), Value(true));
    return {};
}

// Sets the flag before starting the character, so onTick() begins the logic once, even if there is
// no character to start.
Values setupEvent(State& S, Args a) {
    Table* self = selfOf(S, a, "SetupEvent");
    self->set("eventStarted"_key, Value(true));
    if (Table* obj = characterOf(self)) obj->call("StartLogic"_key);
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    if (self->get("eventDone"_key).truthy()) return {};
    Table* level = levelOf(S);
    // The start is put off until the level is really being played, so the first appearance delay
    // does not run out before that.
    if (!self->get("eventStarted"_key).truthy() && level &&
        level->call("isPlaying"_key).first().truthy())
        self->call("SetupEvent"_key);
    Table* obj = characterOf(self);
    if (!obj) return {};
    // The character's visibility doubles as a memory between ticks: hidden means a success has
    // been under way. The first tick in playingSuccess hides him, and the first tick after it
    // finds him hidden and finishes the success.
    bool visible = obj->get("visible"_key).truthy();
    if (inState(obj, "playingSuccess")) {
        if (visible) {
            obj->set("visible"_key, Value(false));
            obj->set("doHighlight"_key, Value(false));
        }
    } else if (!visible) {
        // Seen again once his leaving call has run: the success is over.
        if (Table* hero = heroOf(S))
            hero->set("baseAnimation"_key, obj->get("previousHeroAnimation"_key));
        // Showing him again is also what keeps the success from being counted twice, as the next
        // tick finds him visible and skips this branch.
        obj->set("visible"_key, Value(true));
        self->call("StepDone"_key);
        obj->set("doHighlight"_key, Value(true));
        Table* hero = heroOf(S);
        // Queued after StepDone, and this tick runs to its end even when the event has just been
        // won, so the doctor also steps aside after the last success.
        if (hero && obj->get("enableHeroLeavePosition"_key).truthy()) {
            Table* walk = vm::tableOf(S, {{"class", "WalkToTask"}});
            walk->set("target"_key, obj->get("heroLeavePosition"_key));
            hero->call("addTask"_key, Value(walk));
        }
    }
    return {};
}

// Counts one success and ends the event when the count equals the goal: with 5 required, the fifth
// call wins. The equality means a later count does not win again. isEventCompleted then tells the
// character to stop his rounds.
Values stepDone(State& S, Args a) {
    Table* self = selfOf(S, a, "StepDone");
    Table* obj = characterOf(self);
    if (script::events::countStep(S, self, "numSteps"_key, Value(S.newTable()), obj) ==
        goalOf(self)) {
        self->call("eventWon"_key);
        self->set("eventDone"_key, Value(true));
        if (obj) obj->set("isEventCompleted"_key, Value(true));
    }
    return {};
}

Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    // Two successes of 5 give 0.4. A goal of 0 fails the comparison and gives 1, which also avoids
    // dividing by zero.
    double steps = self->get("numSteps"_key).numberOr(0), goal = goalOf(self);
    return Values(Value(steps < goal ? steps / goal : 1.0));
}

Values eventWon(State& S, Args a) {
    Table* self = selfOf(S, a, "eventWon");
    if (Table* obj = characterOf(self)) {
        // The scores are set on the character, so they are copied to the event before the base
        // class handles the win.
        self->set("scoreAllDone"_key, obj->get("totalScore"_key));
        self->set("scoreOneDone"_key, obj->get("stepScore"_key));
    }
    return script::baseCall(S, "Event", "eventWon", a);
}

Values stayAlertModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    Table* obj = engine::deriveScriptClass(S, kObjectClass, "PimCharacter");
    // The steps call each other by these names through the object, not as C++ functions, so a name
    // here must match the keys used in the calls above.
    const std::pair<const char*, vm::Values (*)(State&, Args)> objectMethods[] = {
        {"init", objectInit},
        {"onTick", objectTick},
        {"GatherEditorParameters", gatherEditorParameters},
        {"SetupObject", setupObject},
        {"StartLogic", startLogic},
        {"StartAlertCycle", startAlertCycle},
        {"ChooseAlertPosition", chooseAlertPosition},
        {"WalkToAlertPosition", walkToAlertPosition},
        {"DoAlert", doAlert},
        {"LeaveScene", leaveScene},
        {"WaitForNextAppearance", waitForNextAppearance},
        {"onClick", objectClick},
        {"WaitForHeroToCome", waitForHeroToCome},
        {"PlaySuccessAnimation", playSuccessAnimation},
    };
    for (const auto& [name, fn] : objectMethods)
        defineMethod(obj, name, fn);
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    const std::pair<const char*, vm::Values (*)(State&, Args)> eventMethods[] = {
        {"init", init},
        {"onInitialized", onInitialized},
        {"setupChallenge", setupChallenge},
        {"onTick", onTick},
        {"SetupDefaultEventObject", setupDefaultEventObject},
        {"SetupEvent", setupEvent},
        {"StepDone", stepDone},
        {"getProgress", getProgress},
        {"eventWon", eventWon},
    };
    for (const auto& [name, fn] : eventMethods)
        defineMethod(cls, name, fn);
    return {};
}

// Constructed at program start; it ties the script path to the function that builds both classes.
engine::CodeModule registration("script/events/StayAlertEvent", stayAlertModule);

}  // namespace
