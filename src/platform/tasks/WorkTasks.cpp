/*
 * Moves actors to points and runs timed work on objects, as the methods behind four script task
 * classes. A task's state sits in its Item: `walk` holds the current walk, and `work` holds a
 * phase that goes from Walking to Working to Done for work, while walk and exit tasks only use
 * Done as a mark that they are over. The start methods set up a walk with startWalk, walkStep or
 * workStep moves it on by the frame's time and closes it with stopWalk, and the finish methods act
 * on the phase left behind.
 */
#include "platform/tasks/WorkTasks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/Objects.h"
#include "platform/nodes/Sprites.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kDefaultWalkSpeed = 700;  // design px per second

[[noreturn, gnu::cold, gnu::noinline]] void notOnTask(State& S, const char* op) {
    S.error(std::string(op) + " must be called on a task");
}

// Gives the native state of the task a method was called on. Anything else raises a script error
// naming `op`, so callers can use the reference without a null check.
Item& taskArg(State& S, Args a, const char* op) {
    Item* it = itemOf(vm::arg(a, 0));
    if (!it || it->kind != Item::Kind::Task) [[unlikely]]
        notOnTask(S, op);
    return *it;
}

// A null table counts as deleted, so callers need no separate null check. The raw read looks only
// at the object's own mark, not at an inherited field.
bool deleted(Table* t) {
    return !t || t->rawget("__deleted"_key).truthy();
}

// Play speed is `walkSpeed` through the value lookup (shop upgrades apply); cutscenes walk at
// `animationWalkSpeed`. Each falls back to the other, then to 700.
double speedOf(State& S, Table* actor, bool cutscene) {
    const char* first = cutscene ? "animationWalkSpeed" : "walkSpeed";
    const char* second = cutscene ? "walkSpeed" : "animationWalkSpeed";
    Value v = actor->get(first);
    if (!v.isNumber()) v = actor->get(second);
    double speed = v.numberOr(kDefaultWalkSpeed);
    // The lookup is keyed "walkSpeed" even when the number came from the fallback field or the
    // default, so upgrades apply to those too. An answer that is no number leaves the speed as it
    // was.
    if (!cutscene) speed = calcValue(S, actor, S.str("walkSpeed"), Value(speed)).numberOr(speed);
    return speed;
}

std::string walkAnimationOf(Table* actor) {
    Value v = actor->get("walkAnimation"_key);
    return v.isString() && !v.str().empty() ? std::string(v.str()) : "walk";
}

// A point from a target: a table with x and y, or an object (its work position), or the name of
// one.
bool pointOf(Engine& e, Value target, double& x, double& y) {
    if (target.isString()) target = e.resolveSprite(target);
    Table* t = target.table();
    if (!t) return false;
    // An object is approached at its work position, not at its own x and y, so this test must come
    // before the plain-point reading below.
    if (nodeOf(t)) return workPosOf(t, x, y);
    Value tx = t->get("x"_key), ty = t->get("y"_key);
    if (!tx.isNumber() || !ty.isNumber()) return false;
    x = tx.number();
    y = ty.number();
    return true;
}

// ---- WalkToTask ----

void arrivalActions(Engine& e, Item& it, Table* actor) {
    Table* task = it.self;
    Value dir = task->get("directionOnFinish"_key);
    if (dir.isString()) actor->set("direction"_key, dir);
    if (task->get("playDefaultOnFinish"_key).truthy()) {
        actor->call("playDefaultAnimation"_key);
    } else if (task->get("playPreviousOnFinish"_key).truthy() && !it.walk.before.empty()) {
        // Puts back what startWalk saved before it put the walk animation in its place.
        // `playDefaultOnFinish` wins when both flags are set.
        playFrameAnimation(e, actor, it.walk.before, it.walk.beforeCycles, it.walk.beforeFrameTime,
                           it.walk.beforeWhenFinished);
    }
}

Values walkStart(State& S, Args a) {
    Item& it = taskArg(S, a, "start");
    Engine& e = engineOf(S);
    Table* actor = it.actor;
    double x = 0, y = 0;
    if (!nodeOf(actor) || deleted(actor) || !pointOf(e, it.self->get("target"_key), x, y))
        return Values(Value(false));
    // The actor already stands on the point, so no update will bring it there and the arrival
    // actions are done here.
    if (!startWalk(e, it, actor, x, y, it.root != nullptr)) {
        arrivalActions(e, it, actor);
        return Values(Value(false));
    }
    return {};
}

// A walk's frame: true once it has arrived.
bool walkStep(State& S, Item& it, double ms) {
    if (deleted(it.actor)) return true;
    if (!advanceWalk(engineOf(S), it, it.actor, ms)) return false;
    // advanceWalk reports arrival but leaves the walk marked active; stopWalk clears the mark and
    // halts the animation.
    stopWalk(engineOf(S), it, it.actor, true);
    return true;
}

// The script's way into walkStep, which the scheduler runs directly while `update` is not
// replaced. A missing time counts as 0 ms.
Values walkUpdate(State& S, Args a) {
    Item& it = taskArg(S, a, "update");
    return Values(Value(walkStep(S, it, vm::arg(a, 1).numberOr(0))));
}

Values walkSkip(State& S, Args a) {
    Item& it = taskArg(S, a, "skip");
    if (it.walk.active) stopWalk(engineOf(S), it, it.actor, true);
    return {};
}

// A cancelled walk stops where it is, without its arrival actions.
Values walkCancel(State& S, Args a) {
    Item& it = taskArg(S, a, "cancel");
    if (it.walk.active) stopWalk(engineOf(S), it, it.actor, false);
    // Two guards against arrival actions: without a saved animation there is nothing to restore,
    // and Done makes walkFinish return at once. ExitTask shares this method, so a cancelled exit
    // does not remove the actor in exitFinish either.
    it.walk.before.clear();
    it.work = WorkPhase::Done;
    return {};
}

Values walkFinish(State& S, Args a) {
    Item& it = taskArg(S, a, "finish");
    if (it.work == WorkPhase::Done || deleted(it.actor)) return {};
    it.work = WorkPhase::Done;
    arrivalActions(engineOf(S), it, it.actor);
    return {};
}

// ---- WorkTask and EntertainTask ----

Table* targetOf(Item& it) {
    return it.self->get("target"_key).table();
}

// Resolves a target given by name once, up front, because the later checks compare targets as
// tables. A name that finds nothing stays a string, which targetOf reads as null, and workStart
// then answers false.
Values workInit(State& S, Args a) {
    Item& it = taskArg(S, a, "init");
    Value target = it.self->get("target"_key);
    if (target.isString()) {
        Value found = engineOf(S).resolveSprite(target);
        if (found.isTable()) target = found;
    }
    it.self->set("target"_key, target);
    it.self->set("workObject"_key, target);
    return {};
}

Values workQueued(State& S, Args a) {
    Item& it = taskArg(S, a, "onQueued");
    if (Table* target = targetOf(it)) target->hook("onAddWorkTaskOn"_key, Value(it.self));
    return {};
}

Values workStart(State& S, Args a) {
    Item& it = taskArg(S, a, "start");
    Table* target = targetOf(it);
    if (!nodeOf(it.actor) || deleted(it.actor) || !target || deleted(target))
        return Values(Value(false));
    double x = 0, y = 0;
    // An object working on itself stays where it is.
    if (it.actor != target && pointOf(engineOf(S), Value(target), x, y))
        startWalk(engineOf(S), it, it.actor, x, y, it.root != nullptr);
    // The phase is Walking even when no walk was needed, as for an actor already in place. The
    // first workStep then finds `walk.active` false and goes straight on to begin the work.
    it.work = WorkPhase::Walking;
    return {};
}

// An object's work on itself (the register's, queued with its worker's by one click) begins once
// no worker is still on the way to it, so it begins with the worker in place.
bool workerOnTheWay(State& S, const Item& self) {
    Table* target = self.actor;
    return engineOf(S).scheduler.anyTask([&](const Item& o) {
        if (&o == &self || o.cancelled || o.actor == target || !o.self) return false;
        // Phase None passes this test, so a worker whose task is still queued also holds the
        // object back, not just one already walking.
        if (o.work == WorkPhase::Working || o.work == WorkPhase::Done) return false;
        return o.self->get("target"_key).table() == target;
    });
}

// Tells whether `target` still has a task of its own on itself, queued or running. workStep asks
// this for a worker that has arrived.
bool ownWorkPending(State& S, Table* target) {
    return engineOf(S).scheduler.anyTask([&](const Item& o) {
        return o.actor == target && !o.cancelled && o.work != WorkPhase::Done && o.self &&
               o.self->get("target"_key).table() == target;
    });
}

// The object decides whether the work begins; the worker hears either way.
bool beginWork(State& S, Item& it) {
    Table* target = targetOf(it);
    Table* task = it.self;
    Value answer = target->hook("onWorkStart"_key, Value(task)).first();
    // Only an explicit false refuses the work; an object that answers nil lets it begin.
    bool started = !answer.isFalse();
    if (it.work != WorkPhase::Walking) return false;  // cancelled from inside the hook
    it.actor->hook("onActorWorkStart"_key, Value(task), Value(started));
    // The worker's hook may cancel the task as well, so the phase is checked a second time. Done
    // on a refusal keeps workFinish from sending finish hooks for work that never began.
    if (!started || it.work != WorkPhase::Walking) {
        it.work = WorkPhase::Done;
        return false;
    }
    it.work = WorkPhase::Working;
    if (it.actor != target)
        engineOf(S).record("work", recordName(Value(it.actor)) + " " + recordName(Value(target)));
    it.workStarted = true;
    it.workTime = 0;
    return true;
}

// The task's timer follows the work once it has begun, so the worked object can read how far
// the work is.
void workTimer(State& S, Item& it) {
    Table* timer = it.self->rawget("timer"_key).table();
    if (!timer) {
        timer = S.newTable();
        it.self->rawset("timer"_key, Value(timer));
    }
    double duration = it.self->get("duration"_key).numberOr(0);
    // With a duration of 2000 and 500 ms worked the fraction is 0.25. A zero duration counts as
    // complete at once, and a negative one, which has no end of its own, stays at 0.
    double fraction = duration > 0 ? it.workTime / duration : (duration < 0 ? 0 : 1);
    timer->rawset("duration"_key, Value(duration));
    timer->rawset("time"_key, Value(it.workTime));
    timer->rawset("fraction"_key, Value(fraction));
    // The last tick can overshoot: 2100 ms of 2000 gives a fraction of 1.05, which is held to 1
    // here.
    timer->rawset("clampedFraction"_key, Value(std::min(1.0, std::max(0.0, fraction))));
}

// A work's frame: true once it is over.
bool workStep(State& S, Item& it, double ms) {
    Table* target = targetOf(it);
    if (deleted(target) || deleted(it.actor)) {
        // workFinish passes this on to `onWorkFinish`, so an object that is still there learns
        // that the work failed.
        it.workSuccess = false;
        return true;
    }
    if (it.work == WorkPhase::Walking) {
        if (it.walk.active) {
            if (!advanceWalk(engineOf(S), it, it.actor, ms)) return false;
            stopWalk(engineOf(S), it, it.actor, true);
        }
        if (it.actor == target && workerOnTheWay(S, it)) return false;
        // She attends an object that does its own work (the register takes the payment): her
        // walk there is the whole of her task.
        if (it.actor != target && ownWorkPending(S, target)) return true;
        // The work's clock starts at the tick after it began.
        return !beginWork(S, it);
    }
    // Work that is neither walking nor working, such as one already Done, has nothing left to
    // update and is reported as over.
    if (it.work != WorkPhase::Working) return true;
    it.workTime += ms;
    workTimer(S, it);
    if (target->hook("onWorkUpdate"_key, Value(it.self), Value(ms)).first().truthy()) return true;
    // Read after the hook, so a duration the hook changes counts in this same tick. A missing
    // duration is 0 and ends the work on its first tick; a negative one runs until the hook
    // answers true, an object is deleted or the task is cancelled.
    double duration = it.self->get("duration"_key).numberOr(0);
    return duration >= 0 && it.workTime >= duration;
}

Values workUpdate(State& S, Args a) {
    Item& it = taskArg(S, a, "update");
    return Values(Value(workStep(S, it, vm::arg(a, 1).numberOr(0))));
}

Values workSkip(State& S, Args a) {
    Item& it = taskArg(S, a, "skip");
    if (it.work != WorkPhase::Walking || deleted(targetOf(it))) return {};
    if (it.walk.active) stopWalk(engineOf(S), it, it.actor, true);
    // Moves the phase to Working, without which workFinish would send no finish hooks and the
    // skipped work would have no effect on the object. If the object refuses, the phase is Done
    // and finishing stays silent.
    beginWork(S, it);
    return {};
}

Values workFinish(State& S, Args a) {
    Item& it = taskArg(S, a, "finish");
    if (it.work != WorkPhase::Working) {
        it.work = WorkPhase::Done;
        return {};
    }
    // Set before the hooks, so a finish called again from inside one sends nothing twice and
    // ownWorkPending no longer counts this task.
    it.work = WorkPhase::Done;
    Table* task = it.self;
    if (Table* target = targetOf(it))
        target->hook("onWorkFinish"_key, Value(task), Value(it.workSuccess));
    it.actor->hook("onActorWorkFinish"_key, Value(task));
    return {};
}

// A cancel tells the object; a worker that had begun also hears that its work is over, so its
// work sound stops.
Values workCancel(State& S, Args a) {
    Item& it = taskArg(S, a, "cancel");
    // The old phase is kept because Done must be set before any hook runs: beginWork looks for it
    // when the cancel came from inside its own hooks.
    WorkPhase was = it.work;
    it.work = WorkPhase::Done;
    if (it.walk.active) stopWalk(engineOf(S), it, it.actor, false);
    Table* task = it.self;
    if (Table* target = targetOf(it)) target->hook("onWorkCancel"_key, Value(task));
    if (was == WorkPhase::Working && it.actor) it.actor->hook("onActorWorkFinish"_key, Value(task));
    return {};
}

// ---- ExitTask ----

bool exitPoint(State& S, Item& it, double& x, double& y) {
    Table* task = it.self;
    Value exit = task->get("exit"_key);
    if (exit.isTable()) return pointOf(engineOf(S), exit, x, y);
    Value idx = task->get("exitIdx"_key);
    Table* level = S.global("level"_key).table();
    if (!idx.isNumber() || !level || !level->get("getRoom"_key).isFunction()) return false;
    Table* room = level->call("getRoom"_key, Value(0)).first().table();
    Table* exits = room ? room->get("exits"_key).table() : nullptr;
    if (!exits) return false;
    // `exitIdx` counts from 0 and the script list from 1, so index 0 reads the first exit of room
    // 0.
    return pointOf(engineOf(S), exits->rawgeti(static_cast<int64_t>(idx.number()) + 1), x, y);
}

void leave(Engine& e, Table* actor) {
    if (deleted(actor)) return;
    e.record("exit", recordName(Value(actor)));
    e.removeNode(actor);
    // Tasks still queued behind the exit are dropped too, since their actor has left the room.
    e.scheduler.cancelAllTasksFor(Value(actor));
}

Values exitStart(State& S, Args a) {
    Item& it = taskArg(S, a, "start");
    if (!nodeOf(it.actor) || deleted(it.actor)) return Values(Value(false));
    double x = 0, y = 0;
    // startWalk also answers false when the actor already stands on the exit, and that case leaves
    // at once as well.
    if (!exitPoint(S, it, x, y) ||
        !startWalk(engineOf(S), it, it.actor, x, y, it.root != nullptr)) {
        // Without an exit to walk to, the character leaves where it stands.
        leave(engineOf(S), it.actor);
        return Values(Value(false));
    }
    return {};
}

Values exitFinish(State& S, Args a) {
    Item& it = taskArg(S, a, "finish");
    if (it.work == WorkPhase::Done) return {};
    // Done comes before `leave`, which cancels the actor's tasks, so a finish that comes again
    // meanwhile returns without a second exit.
    it.work = WorkPhase::Done;
    leave(engineOf(S), it.actor);
    return {};
}

void defineTaskClass(Engine& e, const char* name,
                     std::initializer_list<std::pair<const char*, vm::Native>> methods,
                     NativeUpdate step) {
    Table* cls = registerEngineClass(e, name, "Task");
    for (const auto& [hook, fn] : methods) {
        defineMethod(cls, hook, fn);
        // Keeps the engine's method reachable under a second name, such as `native_start`, when a
        // script replaces `start` on the class.
        cls->rawset(std::string("native_") + hook, cls->rawget(hook));
    }
    // Must follow the loop, which puts `update` on the class. `step` has to do the same as that
    // method, because the scheduler runs it in the method's place.
    e.scheduler.updateNatively(cls->rawget("update"_key), step);
}

}  // namespace

bool startWalk(Engine& e, Item& it, Table* actor, double x, double y, bool cutscene) {
    Node* n = nodeOf(actor);
    if (!n) return false;
    double dx = x - n->x, dy = y - n->y;
    if (dx == 0 && dy == 0) return false;
    State& S = e.state;
    double vertical = actor->get("verticalWalkMultiplier"_key).numberOr(1);
    // A multiplier of zero or less would break the division below, so it counts as 1.
    if (vertical <= 0) vertical = 1;
    double speed = speedOf(S, actor, cutscene);
    // Vertical distance is stretched by the multiplier, which changes the time but not the path.
    // With dx 300, dy 200 and a multiplier of 0.5 the distance is 500, about 714 ms at speed 700.
    double distance = std::sqrt(dx * dx + (dy / vertical) * (dy / vertical));
    Walk& w = it.walk;
    w.active = true;
    w.fromX = n->x;
    w.fromY = n->y;
    w.toX = x;
    w.toY = y;
    w.elapsed = 0;
    // Without a positive speed the walk takes no time, and the first advanceWalk puts the actor on
    // its point.
    w.duration = speed > 0 ? distance / speed * 1000 : 0;
    // Must be saved before playFrameAnimation below replaces the actor's animation.
    w.before = n->anim.name;
    w.beforeCycles = n->anim.cycles;
    w.beforeFrameTime = n->anim.frameTime;
    w.beforeWhenFinished = n->anim.whenFinished;

    bool across = std::abs(dx) >= std::abs(dy);
    n->direction = across ? (dx < 0 ? "left" : "right") : (dy < 0 ? "up" : "down");
    // One walk frame per `walkFrameDistance*` px travelled.
    double perFrame = across ? actor->get("walkFrameDistanceHor"_key).numberOr(40)
                             : actor->get("walkFrameDistanceVer"_key).numberOr(24);
    // At speed 700 and 40 px a frame, each frame lasts about 57 ms, so the steps keep pace with
    // the ground covered.
    double frameTime = speed > 0 && perFrame > 0 ? perFrame / speed * 1000 : 0;
    Value own = it.self ? it.self->get("walkAnimation"_key) : Value();
    w.animation =
        own.isString() && !own.str().empty() ? std::string(own.str()) : walkAnimationOf(actor);
    playFrameAnimation(e, actor, w.animation, -1, frameTime, "stay");
    return true;
}

bool advanceWalk(Engine&, Item& it, Table* actor, double ms) {
    Node* n = nodeOf(actor);
    Walk& w = it.walk;
    if (!n || !w.active) return true;
    w.elapsed += ms;
    // Tested before the division below, so a duration of 0 never reaches it. The end point is
    // copied exactly rather than computed.
    if (w.elapsed >= w.duration) {
        n->x = w.toX;
        n->y = w.toY;
        return true;
    }
    // The position is worked out from the start point each time, so rounding does not add up over
    // frames. A walk from x 100 to 300 in 1000 ms stands at 150 after 250 ms.
    double f = w.elapsed / w.duration;
    n->x = w.fromX + (w.toX - w.fromX) * f;
    n->y = w.fromY + (w.toY - w.fromY) * f;
    return false;
}

void stopWalk(Engine&, Item& it, Table* actor, bool arrive) {
    Node* n = nodeOf(actor);
    Walk& w = it.walk;
    if (!w.active) return;
    // Cleared before the node check, so the walk ends even when the actor no longer has a node.
    w.active = false;
    if (!n) return;
    if (arrive) {
        n->x = w.toX;
        n->y = w.toY;
    }
    // An animation that something else started during the walk is left running.
    if (n->anim.name == w.animation) n->anim.running = false;
}

bool startPreWalk(Engine& e, Item& it) {
    Table* task = it.self;
    if (!task->get("getWorkTarget"_key).isFunction() || !nodeOf(it.actor) || deleted(it.actor))
        return false;
    Value target = task->call("getWorkTarget"_key).first();
    double x = 0, y = 0;
    if (!pointOf(e, target, x, y)) return false;
    // Uses the same `it.walk` as the task's own walk, so this walk must be over before the task's
    // start sets up another.
    return startWalk(e, it, it.actor, x, y, it.root != nullptr);
}

int pendingWorkCount(Engine& e, Value actor) {
    int count = 0;
    for (Table* t : e.scheduler.tasksOf(actor)) {
        // Tasks of classes derived from these two count as well.
        if (engine::derivesFrom(Value(t), "WorkTask"_key) ||
            engine::derivesFrom(Value(t), "EntertainTask"_key))
            ++count;
    }
    return count;
}

void registerWorkTasks(Engine& e, Table* ts) {
    defineTaskClass(e, "WalkToTask",
                    {{"start", walkStart},
                     {"update", walkUpdate},
                     {"skip", walkSkip},
                     {"cancel", walkCancel},
                     {"finish", walkFinish}},
                    walkStep);
    for (const char* name : {"WorkTask", "EntertainTask"}) {
        defineTaskClass(e, name,
                        {{"init", workInit},
                         {"onQueued", workQueued},
                         {"start", workStart},
                         {"update", workUpdate},
                         {"skip", workSkip},
                         {"cancel", workCancel},
                         {"finish", workFinish}},
                        workStep);
    }
    // An exit is a walk with its own start and finish: they choose the exit and remove the actor,
    // and the steps between are those of WalkToTask.
    defineTaskClass(e, "ExitTask",
                    {{"start", exitStart},
                     {"update", walkUpdate},
                     {"skip", walkSkip},
                     {"cancel", walkCancel},
                     {"finish", exitFinish}},
                    walkStep);

    // Cancels the actor's work tasks on `object` (all its work tasks without one); answers how
    // many it cancelled.
    defineMethod(ts, "abortWorkTasksFor", [](State& S, Args a) {
        Engine& e = engineOf(S);
        Value actor = vm::arg(a, 1);
        Value object = vm::arg(a, 2);
        int n = 0;
        // The list is a copy, so cancelling tasks inside the loop does not disturb it.
        for (Table* t : e.scheduler.tasksOf(actor)) {
            bool work = engine::derivesFrom(Value(t), "WorkTask"_key) ||
                        engine::derivesFrom(Value(t), "EntertainTask"_key);
            // The target is compared with `object` itself, which works for targets given by name
            // because workInit has replaced the name with the object.
            if (!work || (!object.isNil() && t->get("target"_key) != object)) continue;
            e.scheduler.cancelTask(t);
            ++n;
        }
        return Values(Value(n));
    });
}

}  // namespace platform
