// script/objects/Object: the level object. The two level-initialisation hooks of `SpriteExt`,
// and on `Object` its configuration defaults, extra click areas and highlight partner, the
// click and work cycle (who works, the work task, the start with its duration, animation and
// sounds, the worker's sounds and rest pose), the wrong-move animation, task shortcuts and the
// speech balloons (Balloons.cpp).
#include "script/objects/Object.h"

#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::callable;
using script::callWith;
using script::fill;
using script::superInit;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Fills the engine's object class with its script behaviour, where one step calls the next by name
// on the object, so a subclass or level script can replace a single step. A click first goes to
// the native handler, then finds a worker, asks permission and queues a task. When that work
// starts, its duration is written to the task, and the animations and sounds follow from it.
// Settings are read from fields made of a keyword and a suffix, such as "work" and "Duration", so
// init must have set the defaults first.
constexpr const char* kNoMessage = "assertion failed!";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a level object");
}

// Text that is empty counts as not given, so sounds, suffixes and partner names can be switched
// off with it.
bool nonEmptyText(Value v) {
    return v.isString() && !v.str().empty();
}

using script::levelOf;

Table* objectClass(State& S) {
    return engine::getClass(S, "Object"_key);
}

// Calls a method of the object when it has one; without it nothing happens.
Values hook(State& S, Table* obj, const char* name, std::initializer_list<Value> args) {
    Value f = obj->get(name);
    if (!callable(f)) return {};
    // The object goes in front as self. The vector must outlive the call, because the arguments
    // are passed as a pointer into it.
    std::vector<Value> all{Value(obj)};
    all.insert(all.end(), args.begin(), args.end());
    return vm::callValue(S, f, Args(all.data(), all.size()));
}

// ---- initialisation ----

Table* idleEntry(State& S, const char* anim) {
    return vm::tableOf(S, {{"a", anim}, {"f", 150}, {"c", 1}});
}

Values objectInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    // Comes first, so that the nil tests further down see the values the base init has set.
    superInit(S, "Object", a);

    fill(self, "workAnimation", S.str("work"));
    fill(self, "workDirection", S.str("up"));
    fill(self, "workCycles", Value(-1));
    fill(self, "workWhenFinished", S.str("default"));
    // Zero or more is used as it stands. A negative or missing frame time makes
    // playAnimationWithKeywordOnActor fit the frames to the work duration instead.
    fill(self, "workFrameTime", Value(100));
    fill(self, "workSoundId", S.str(""));
    fill(self, "workSoundLooping", Value(false));
    // A duration of 0 or less switches the wrong-move animation off, because doWrongAnimation then
    // returns before it touches the task or the actor.
    fill(self, "wrongDuration", Value(800));
    fill(self, "wrongAnimation", S.str("shakeno"));
    fill(self, "wrongCycles", Value(2));
    fill(self, "wrongWhenFinished", S.str("default"));
    // Negative on purpose: doWrongAnimation then fits the frame time to wrongDuration.
    fill(self, "wrongFrameTime", Value(-1));
    fill(self, "wrongIsBlocking", Value(false));
    fill(self, "additionalHighlightObject", S.str(""));
    fill(self, "specialShadowSuffix", S.str(""));
    // Each object without a list gets a new table of its own, so changing one object's idle
    // animations leaves the others alone.
    if (self->get("idleAnimations"_key).isNil()) {
        Table* idle = S.newTable();
        for (const char* anim : {"idle1", "idle2", "idle3"})
            idle->append(Value(idleEntry(S, anim)));
        self->set("idleAnimations"_key, Value(idle));
    }
    Value initial = self->get("initialClickable"_key);
    // Tested for nil and not for truth, so that an explicit false also reaches clickable.
    if (!initial.isNil()) self->set("clickable"_key, initial);
    // Starts as false on every object. The level initialisation of another object may set it to
    // true later, when it names this one as its highlight partner.
    self->set("overwriteHighlightOnGameplay"_key, Value(false));

    Value suffix = self->get("specialShadowSuffix"_key);
    if (nonEmptyText(suffix)) {
        // With baseAnimation "oven", suffix "night" and defaultSection "kitchen" the resource
        // becomes "oven_night:kitchen".
        self->set("shadowResource"_key, S.str(S.concatText(self->get("baseAnimation"_key)) + "_" +
                                              std::string(suffix.str()) + ":" +
                                              S.concatText(self->get("defaultSection"_key))));
    }
    return {};
}

// Serves both SpriteExt hooks, so that calling them on a sprite with no setup of its own finds a
// method and does nothing.
Values spriteExtNothing(State&, Args) {
    return {};
}

// Extra click areas take the clickability this object has once the level is set up.
Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    // The base hook is fetched at each call, so one that was replaced after loading still runs.
    if (Table* base = engine::getClass(S, "SpriteExt"_key)) {
        Value f = base->get("onLevelInitialized"_key);
        if (callable(f)) callWith(S, f, {Value(self)});
    }
    Table* level = levelOf(S);
    if (!level) return {};
    // Reads additionalClick1 to additionalClick5, and gaps between the numbers are allowed. The
    // name in the field is replaced by the object it stands for, so a second run skips the entry.
    // A name that finds nothing stays as text.
    for (int n = 1; n <= 5; ++n) {
        std::string key = "additionalClick" + std::to_string(n);
        Value name = self->get(key);
        if (!name.isString()) continue;
        Table* other = level->call("getObject"_key, name).first().table();
        if (!other) continue;
        self->set(key, Value(other));
        // All three must hold: an object that is clickable and visible but has alpha 0 makes its
        // extra areas unclickable. A missing alpha counts as 1.
        bool clickable = self->get("clickable"_key).truthy() && self->get("visible"_key).truthy() &&
                         self->get("alpha"_key).numberOr(1) > 0;
        other->set("clickable"_key, Value(clickable));
        self->call("addObjectToController"_key, Value(other));
    }
    Value partner = self->get("additionalHighlightObject"_key);
    if (nonEmptyText(partner)) {
        if (Table* other = level->call("getObject"_key, partner).first().table()) {
            self->set("additionalHighlight"_key, Value(other));
            // The flag goes on the partner, not on this object. The partner's own init sets it to
            // false, so this has to happen after that init.
            other->set("overwriteHighlightOnGameplay"_key, Value(true));
        }
    }
    return {};
}

// ---- click and work ----

Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    Table* level = levelOf(S);
    // The release of a gesture drag over an object is no click on it.
    if (level && level->get("draggingObject"_key).truthy()) {
        // The mark is used up by this one release, so the next click on an object counts again.
        level->set("draggingObject"_key, Value(false));
        return {};
    }
    Value answer = self->call("native_onClick"_key).first();
    // A truthy native answer means the click is dealt with, and no work is queued. The call goes
    // through the object, so a subclass can change what a click adds.
    if (!answer.truthy()) self->call("onClickAddWorkTask"_key);
    return answer.isNil() ? Values() : Values(answer);
}

Table* taskDesc(State& S, const char* cls, Table* actor, Table* target) {
    Table* d = vm::tableOf(S, {{"class", cls}});
    d->rawset("actor"_key, Value(actor));
    d->rawset("target"_key, Value(target));
    return d;
}

// Fails loudly without a task system, unlike addTasks, which answers an empty list in that case.
Value queueTask(State& S, Table* desc) {
    Table* ts = S.global("taskSystem").table();
    check(S, ts != nullptr, "Queueing a task needs the task system");
    return ts->call("addTask"_key, Value(desc)).first();
}

void reportHint(State& S, const std::string& sequence) {
    Table* hints = S.global("hints").table();
    // Hints are optional, so without them the sequence is simply not reported.
    if (hints) hook(S, hints, "successfulSequence", {S.str(sequence)});
}

Values onClickAddWorkTask(State& S, Args a) {
    Table* self = selfOf(S, a, "onClickAddWorkTask");
    Table* worker = self->call("getWorkCharacter"_key).first().table();
    // Without a worker the click ends here, with no task and no sound.
    if (!worker) return {};
    // Only an explicit false stops the work. An override of allowWork that returns nothing still
    // lets it go on.
    if (self->call("allowWork"_key, Value(worker)).first().isFalse()) return {};
    Table* level = levelOf(S);
    Table* entertainer = level ? level->get("entertainer"_key).table() : nullptr;
    // The entertainer gets a task of another kind, and addWorkTaskFor with its level hook is
    // passed over. Two hints are reported, one general and one with the name attached: for a
    // worker named "clown" these are "entertainer" and "entertainerclown".
    if (worker == entertainer) {
        queueTask(S, taskDesc(S, "EntertainTask", worker, self));
        reportHint(S, "entertainer");
        reportHint(S, "entertainer" + S.concatText(worker->get("name"_key)));
    } else {
        self->call("addWorkTaskFor"_key, Value(worker));
    }
    // Plays even when the level hook in addWorkTaskFor took over the work, because that method's
    // answer is not looked at here.
    self->call("playSample"_key, S.str("product_clicked:sound"));
    return {};
}

Values getWorkCharacter(State& S, Args a) {
    Table* self = selfOf(S, a, "getWorkCharacter");
    Value wc = self->get("workCharacter"_key);
    if (wc.isString()) {
        // Resolved once; a name that finds nothing leaves the engine to choose from now on.
        Table* level = levelOf(S);
        wc = level ? level->call("resolveSprite"_key, wc).first() : Value();
        if (!wc.isTable()) wc = Value();
        // Stores the object in place of its name, or nil when the name found nothing, so the
        // lookup is not repeated on the next click.
        self->set("workCharacter"_key, wc);
    }
    if (Table* worker = wc.table()) {
        // A blocked worker means nobody works here, and the native choice is not asked for a
        // replacement. Only the value true blocks, not just any truthy one.
        if (worker->get("blockWork"_key) == Value(true)) return {};
        // May be a plain value or a function that is called with the worker. Only false passes the
        // choice on to the engine, so a character without this field counts as active.
        Value active = worker->get("isWorkActive"_key);
        if (callable(active)) active = callWith(S, active, {wc}).first();
        if (!active.isFalse()) return Values(wc);
    }
    return Values(self->call("native_getWorkCharacter"_key).first());
}

// The default permission, meant to be replaced by objects that must refuse work.
// onClickAddWorkTask asks it once a worker is known and before a task is queued.
Values allowWork(State&, Args) {
    return Values(Value(true));
}

Values addWorkTaskFor(State& S, Args a) {
    Table* self = selfOf(S, a, "addWorkTaskFor");
    Table* worker = vm::arg(a, 1).table();
    check(S, worker != nullptr, "addWorkTaskFor needs a character");
    if (Table* level = levelOf(S)) {
        // The level may take the work over. A truthy answer is passed back and no task is queued,
        // while any other answer lets the normal task follow.
        Value before = level->get("beforeAddWorkTaskOnClick"_key);
        if (callable(before)) {
            Value taken = callWith(S, before, {Value(level), Value(self), Value(worker)}).first();
            if (taken.truthy()) return Values(taken);
        }
    }
    queueTask(S, taskDesc(S, "WorkTask", worker, self));
    return {};
}

Values onWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    Table* task = vm::arg(a, 1).table();
    if (task) {
        // Resets the worker before the native start, so that an animation begun there is not
        // replaced by the default one.
        if (Table* actor = task->get("actor"_key).table())
            hook(S, actor, "playDefaultAnimation", {});
    }
    return Values(self->call("native_onWorkStart"_key, vm::arg(a, 1)).first());
}

double workDurationWith(State& S, Table* self, Value actor, Value keyword) {
    // The factor stays 1 for an actor that is no table, has no calcValue or answers no number.
    double factor = 1;
    if (Table* t = actor.table()) {
        if (callable(t->get("calcValue"_key))) {
            factor = t->call("calcValue"_key, S.str("actorWorkDurationMultiplier"), Value(1))
                         .first()
                         .numberOr(1);
        }
    }
    check(S, keyword.isString(), kNoMessage);
    // The keyword "work" reads workDuration. With a value of 2000 and an actor factor of 0.5 the
    // result is 1000.
    std::string field = std::string(keyword.str()) + "Duration";
    Value base = self->call("calcValue"_key, S.str(field)).first();
    // A missing duration stops here with the object and field named, because it would otherwise
    // turn up later as a task without a length.
    check(S, base.isNumber(),
          "The object " + S.toString(Value(self)) + " has no number for '" + field + "'");
    return base.number() * factor;
}

Values getWorkDurationWith(State& S, Args a) {
    Table* self = selfOf(S, a, "getWorkDurationWith");
    return Values(Value(workDurationWith(S, self, vm::arg(a, 1), vm::arg(a, 2))));
}

// Joins keyword and suffix, so "work" with "Cycles" reads workCycles. Renaming a field therefore
// means finding every keyword that leads to it.
Value field(State& S, Table* self, const std::string& keyword, const char* suffix) {
    return self->get(keyword + suffix);
}

Values playAnimationWithKeywordOnActor(State& S, Args a) {
    Table* self = selfOf(S, a, "playAnimationWithKeywordOnActor");
    std::string k = S.concatText(vm::arg(a, 1));
    Table* sprite = vm::arg(a, 2).table();
    check(S, sprite != nullptr, kNoMessage);

    // Each part is optional by itself. Without an animation field the sprite still gets its
    // direction, and the sound still plays.
    Value direction = field(S, self, k, "Direction");
    if (!direction.isNil()) sprite->set("direction"_key, direction);
    Value anim = field(S, self, k, "Animation");
    if (!anim.isNil()) {
        Value frameTime = field(S, self, k, "FrameTime");
        sprite->call("playAnimation"_key, anim, field(S, self, k, "Cycles"), frameTime,
                     field(S, self, k, "WhenFinished"));
        // The duration passed in wins over the field, because it may already contain the actor's
        // factor.
        Value duration = vm::arg(a, 3);
        if (duration.isNil()) duration = field(S, self, k, "Duration");
        // A fixed frame time is kept even if the animation then ends before or after the work.
        // Only a missing or negative one is stretched to the duration.
        bool fitted = frameTime.isNil() || (frameTime.isNumber() && frameTime.number() < 0);
        if (!duration.isNil() && fitted) sprite->call("matchFrameTimeTo"_key, duration);
    }
    Value sound = field(S, self, k, "Sound");
    Value loop = field(S, self, k, "Loop");
    // A single sound wins over a loop when both are set. Both are played through this object and
    // not through the sprite that is animated.
    if (nonEmptyText(sound)) {
        self->call("playSample"_key, sound);
    } else if (nonEmptyText(loop)) {
        self->call("loopSample"_key, loop);
    }
    return {};
}

Values defaultOnWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "defaultOnWorkStart");
    Table* task = vm::arg(a, 1).table();
    check(S, task != nullptr, "defaultOnWorkStart needs the work task");
    Value keyword = vm::arg(a, 2);
    if (keyword.isNil()) keyword = S.str("work");
    Value actor = task->get("actor"_key);
    // A number given by the caller is used as it is: no actor factor is applied and
    // getWorkDurationWith is not asked.
    Value given = vm::arg(a, 3);
    // Through the object: a subclass, a level script or an event may replace the duration.
    Value asked =
        given.isNumber() ? given : self->call("getWorkDurationWith"_key, actor, keyword).first();
    check(S, asked.isNumber(),
          "getWorkDurationWith of " + S.toString(Value(self)) + " answered no number");
    double duration = asked.number();
    // Stored before the status objects and animations are told, so that code they run can already
    // read it from the task.
    task->set("duration"_key, Value(duration));

    if (Table* list = self->get("statusObjects"_key).table()) {
        for (size_t i = 1; i <= list->length(); ++i) {
            Table* so = list->rawgeti(static_cast<int64_t>(i)).table();
            if (so) hook(S, so, "status_onWorkStart", {Value(self), Value(duration)});
        }
    }
    // Work of zero length plays nothing and needs no actor. The status objects above are told all
    // the same.
    if (duration > 0) {
        check(S, actor.isTable(), kNoMessage);
        self->call("playAnimationWithKeywordOnActor"_key, keyword, actor, Value(duration));
        // A second animation for the object itself, run for the same duration as the worker's. It
        // reads the fields that begin with workOn, and workOnWhenFinished is filled in first
        // because the call below uses it.
        if (!self->get("workOnAnimation"_key).isNil()) {
            fill(self, "workOnWhenFinished", S.str("default"));
            self->call("playAnimationWithKeywordOnActor"_key, S.str("workOn"), Value(self),
                       Value(duration));
        }
    }
    return {};
}

// The worker's own sound for this object, started once the work has begun.
Values onActorWorkStart(State& S, Args a) {
    // Here self is the worker. The sound belongs to the object worked on, which comes from the
    // task, but it is played through the worker so that onActorWorkFinish can stop it there.
    Table* self = selfOf(S, a, "onActorWorkStart");
    Table* task = vm::arg(a, 1).table();
    // The second argument has to be truthy, otherwise no sound is started.
    if (!task || !vm::arg(a, 2).truthy()) return {};
    Table* object = task->get("workObject"_key).table();
    if (!object) return {};
    Value sound = object->get("workSoundId"_key);
    if (!nonEmptyText(sound)) return {};
    if (object->get("workSoundLooping"_key).truthy()) {
        self->call("loopSample"_key, sound);
    } else {
        self->call("playSample"_key, sound);
    }
    return {};
}

Values onActorWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onActorWorkFinish");
    // Called whether or not a loop was started, since the finish does not check which kind of
    // sound the object had.
    self->call("stopLoopSample"_key);
    return {};
}

Values doWrongAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "doWrongAnimation");
    Table* task = vm::arg(a, 1).table();
    check(S, task != nullptr, "doWrongAnimation needs a task");
    Value wrongDuration = self->get("wrongDuration"_key);
    // A missing or non-positive duration ends the call with the task unchanged, so the caller sees
    // the same empty answer as for an animation that does not block.
    if (!(wrongDuration.isNumber() && wrongDuration.number() > 0)) return {};

    // The task now lasts as long as the animation: 800 ms with the default.
    task->set("duration"_key, wrongDuration);
    Table* actor = task->get("actor"_key).table();
    check(S, actor != nullptr, "doWrongAnimation needs a task with an actor");
    actor->set("direction"_key, self->get("wrongDirection"_key));
    Value anim = vm::arg(a, 2);
    // The caller's animation comes first, then the object's own, then the built-in one for an
    // object whose field was cleared.
    if (anim.isNil()) anim = self->get("wrongAnimation"_key);
    if (anim.isNil()) anim = S.str("shakeno");
    Value frameTime = self->get("wrongFrameTime"_key);
    actor->call("playAnimation"_key, anim, self->get("wrongCycles"_key), frameTime,
                self->get("wrongWhenFinished"_key));
    // Only a negative number is fitted here. A missing frame time is left to playAnimation, unlike
    // in playAnimationWithKeywordOnActor.
    if (frameTime.isNumber() && frameTime.number() < 0)
        actor->call("matchFrameTimeTo"_key, task->get("duration"_key));
    Value sound = self->get("wrongSoundId"_key);
    if (nonEmptyText(sound)) self->call("playSample"_key, sound);
    // Only a blocking animation sets the mark and answers true. In the other case it plays, but
    // the caller gets nothing back.
    if (self->get("wrongIsBlocking"_key).truthy()) {
        self->set("isDoingWrongAnimation"_key, Value(true));
        return Values(Value(true));
    }
    return {};
}

Values doWrongAnimationOnCharacter(State& S, Args a) {
    Table* self = selfOf(S, a, "doWrongAnimationOnCharacter");
    // Builds a task with nothing but an actor, which is all doWrongAnimation needs. The duration
    // it writes there is dropped with the table, so no queued task is changed.
    Table* task = S.newTable();
    task->rawset("actor"_key, vm::arg(a, 1));
    return Values(self->call("doWrongAnimation"_key, Value(task), vm::arg(a, 2)).first());
}

Values characterOnWorkFinish(State& S, Args a) {
    selfOf(S, a, "characterOnWorkFinish");
    Table* task = vm::arg(a, 1).table();
    Table* actor = task ? task->get("actor"_key).table() : nullptr;
    if (!actor) return {};
    Value pending = actor->get("pendingWorkTaskWithCount"_key);
    // The worker returns to the rest pose only when the count is exactly 0. With work still
    // pending, or without a count, pose and direction stay as they are.
    if (pending.isNumber() && pending.number() == 0) {
        actor->call("playDefaultAnimation"_key);
        actor->set("direction"_key, S.str("down"));
    }
    return {};
}

// ---- task shortcuts ----

Values addTasks(State& S, Args a) {
    Table* self = selfOf(S, a, "addTasks");
    Table* ts = S.global("taskSystem").table();
    // An empty list stands for no tasks created, and addTask turns that into no answer.
    if (!ts) return Values(Value(S.newTable()));
    // Accepts one description or a list of them, so the loop below can treat both alike.
    Value list = ts->call("wrapSingleTable"_key, vm::arg(a, 1)).first();
    Table* copied = engine::copy(S, list, 1);
    copied->forEach([&](Value, Value v) {
        // Whoever is asked to add the tasks performs them, unless a description names another
        // actor.
        if (Table* desc = v.table(); desc && desc->get("actor"_key).isNil())
            desc->set("actor"_key, Value(self));
    });
    return Values(ts->call("addTasks"_key, Value(copied)).first());
}

// Always the base operation, even on a subclass, but as the class has it now.
Values addTask(State& S, Args a) {
    Table* created = script::baseCall(S, "Object", "addTasks", a).first().table();
    if (!created) return {};
    // Only the first created task is returned, even if the argument was a list and more were
    // added.
    Value first = created->rawgeti(1);
    return first.isNil() ? Values() : Values(first);
}

Values addTaskAtFront(State& S, Args a) {
    Table* self = selfOf(S, a, "addTaskAtFront");
    Table* ts = S.global("taskSystem").table();
    // A missing task system or description is an error here, where addTasks would go on with an
    // empty answer.
    check(S, ts != nullptr, "addTaskAtFront needs the task system");
    Table* desc = vm::arg(a, 1).table();
    check(S, desc != nullptr, "addTaskAtFront needs a task description");
    // The actor is written into the caller's own table, so a description used again for another
    // object keeps this one as its actor.
    if (desc->get("actor"_key).isNil()) desc->set("actor"_key, Value(self));
    return Values(ts->call("addTaskAtFront"_key, Value(desc)).first());
}

Values onDisplayStockChange(State& S, Args a) {
    selfOf(S, a, "onDisplayStockChange")->call("updateAppearance"_key);
    return {};
}

// ---- the module ----

Values objectModule(State& S, Args) {
    Table* spriteExt = engine::getClass(S, "SpriteExt"_key);
    Table* obj = objectClass(S);
    // Both classes come from the engine and are extended in place rather than derived, so they
    // must exist before the first method is defined.
    check(S, spriteExt && obj, "The engine classes SpriteExt and Object must be registered");
    // These go on the base class. Object gets its own onLevelInitialized below, which calls this
    // one first.
    defineMethod(spriteExt, "onLevelInitialized", spriteExtNothing);
    defineMethod(spriteExt, "onProductsInitialized", spriteExtNothing);

    defineMethod(obj, "init", objectInit);
    defineMethod(obj, "onLevelInitialized", onLevelInitialized);
    defineMethod(obj, "onClick", onClick);
    defineMethod(obj, "onClickAddWorkTask", onClickAddWorkTask);
    defineMethod(obj, "getWorkCharacter", getWorkCharacter);
    defineMethod(obj, "allowWork", allowWork);
    defineMethod(obj, "addWorkTaskFor", addWorkTaskFor);
    defineMethod(obj, "onWorkStart", onWorkStart);
    defineMethod(obj, "defaultOnWorkStart", defaultOnWorkStart);
    defineMethod(obj, "getWorkDurationWith", getWorkDurationWith);
    defineMethod(obj, "playAnimationWithKeywordOnActor", playAnimationWithKeywordOnActor);
    defineMethod(obj, "onActorWorkStart", onActorWorkStart);
    defineMethod(obj, "onActorWorkFinish", onActorWorkFinish);
    defineMethod(obj, "doWrongAnimation", doWrongAnimation);
    defineMethod(obj, "doWrongAnimationOnCharacter", doWrongAnimationOnCharacter);
    defineMethod(obj, "characterOnWorkFinish", characterOnWorkFinish);
    defineMethod(obj, "addTasks", addTasks);
    defineMethod(obj, "addTask", addTask);
    defineMethod(obj, "addTaskAtFront", addTaskAtFront);
    defineMethod(obj, "onDisplayStockChange", onDisplayStockChange);
    // Adds the speech balloon methods to the same class, so they are reached through the object
    // like the ones above.
    script::defineSpeechBalloons(S, obj);
    return {};
}

engine::CodeModule registration("script/objects/Object", objectModule);

}  // namespace
