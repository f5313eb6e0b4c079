// script/objects/RequestAttentionObjectR5: a request-attention character who stays in place and
// acts out his mood: up to three animations as his bar falls past set levels, and a reaction to
// a click, after which the next turn is handed on.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/Support.h"
#include "script/events/CharacterTasks.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::cancelTasks;
using script::fill;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "RequestAttentionObjectR5";
// Descriptor keys are numbered from 1 up to this count: eventAnimation1 to eventAnimation3.
constexpr int kBarAnimations = 3;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a mood-showing character");
}

Table* point(State& S, double x, double y) {
    return vm::tableOf(S, {{"x", x}, {"y", y}});
}

// One animation's settings from the descriptor's keys `<prefix>Name`, `<prefix>Range`, ...
Table* animationSettings(State& S, Table* self, const std::string& prefix, Value name,
                         double cycles) {
    // Joins prefix and suffix into one key: "onClickAnimation" with "Name" reads
    // onClickAnimationName.
    auto key = [&](const char* k) { return self->get(prefix + k); };
    Table* rec = S.newTable();
    Value n = key("Name");
    rec->set("name"_key, n.isNil() ? name : n);
    // The range is a point whose x is the start frame and y the end frame; without one, 1 and -1
    // are used.
    Value range = key("Range");
    rec->set("range"_key, range.isNil() ? Value(point(S, 1, -1)) : range);
    Value c = key("Cycles");
    rec->set("cycles"_key, c.isNil() ? Value(cycles) : c);
    Value ft = key("FrameTime");
    rec->set("frameTime"_key, ft.isNil() ? Value(-1) : ft);
    Value pb = key("Playback");
    rec->set("playback"_key, pb.isNil() ? S.str("Default") : pb);
    // Copied without a default, so it stays nil when the descriptor has none.
    rec->set("frozenFrames"_key, key("FrozenFrames"));
    return rec;
}

// Back to the basic animation, played on the character at once.
void playBasic(Table* self) {
    self->call("playAnimation"_key, self->get("basicAnimName"_key),
               self->get("basicAnimCycles"_key), self->get("basicAnimFrameTime"_key));
    // The base animation is reset too, since onTick and onClick set it to the name of the
    // animation they queue.
    self->set("baseAnimation"_key, self->get("basicAnimName"_key));
}

// Queues one of his animations; `done` runs once it has finished playing.
Table* queueAnimation(State& S, Table* self, Table* rec, vm::Native done) {
    Table* t = script::events::animationTask(S, rec->get("name"_key), rec->get("cycles"_key),
                                             rec->get("frameTime"_key));
    t->set("playbackType"_key, rec->get("playback"_key));
    // Without a range table the task gets no start or end frame from here.
    if (Table* range = rec->get("range"_key).table()) {
        t->set("startFrame"_key, range->get("x"_key));
        t->set("endFrame"_key, range->get("y"_key));
    }
    t->set("frozenFrames"_key, rec->get("frozenFrames"_key));
    // `done` is moved into a script function, so the caller's copy must not be used after this.
    t->set("onFinishedCallback"_key, S.fn("RequestAttentionObjectR5.finished", std::move(done)));
    return self->call("addTask"_key, Value(t)).first().table();
}

// Turns the record's percentage into the fraction that bar levels use: 75 gives 0.75.
double thresholdOf(Table* rec) {
    return rec->get("percentage"_key).numberOr(0) / 100;
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    // Read before defaultAnimation is overwritten further down; it is the fallback name for every
    // animation the descriptor leaves unnamed.
    Value named = self->get("defaultAnimation"_key);
    Table* click = animationSettings(S, self, "onClickAnimation", named, 1);
    // The click reaction is on unless the descriptor says false; a missing key counts as enabled.
    click->set("enabled"_key, Value(!self->get("onClickAnimationEnabled"_key).isFalse()));
    self->set("onClickAnimation"_key, Value(click));
    Table* list = S.newTable();
    for (int i = 1; i <= kBarAnimations; ++i) {
        std::string prefix = "eventAnimation" + std::to_string(i);
        Value enabled = self->get(prefix + "Enabled");
        // Bar animations work the other way round: only a real boolean true enables one. A missing
        // key, or a value of another type, leaves it out of the list.
        if (!(enabled.isBool() && enabled.truthy())) continue;
        Table* rec = animationSettings(S, self, prefix, named, -1);
        Value pct = self->get(prefix + "Percent");
        // `k` is the place among the enabled animations, not the number in the key. The default
        // percentages are thus 75, 50 and 25; with only animations 1 and 3 enabled, the third gets
        // 50.
        double k = static_cast<double>(list->length() + 1);
        rec->set("percentage"_key, pct.isNil() ? Value(100 - 25 * k) : pct);
        rec->set("canBePlayed"_key, Value(true));
        list->append(Value(rec));
    }
    self->set("eventAnimations"_key, Value(list));
    // From here on defaultAnimation is the base animation; the fallback names above have already
    // been taken from the old value.
    self->set("defaultAnimation"_key, self->get("baseAnimation"_key));
    script::events::shiftByAnchor(self);
    self->set("failEvent"_key, Value(false));
    self->set("stopped"_key, Value(false));
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    script::baseCall(S, "RequestAttentionObject"_key, "onTick"_key, a);
    if (self->get("stopped"_key).truthy()) return {};
    double level = self->get("currentBarLevel"_key).numberOr(0);
    // An empty bar loses the event whether or not the level is playing, since this test comes
    // before the gameplay check. Setting `stopped` makes later ticks return right after the base
    // call.
    if (level <= 0) {
        self->set("failEvent"_key, Value(true));
        self->set("stopped"_key, Value(true));
        return {};
    }
    Table* lvl = script::levelOf(S);
    bool playing = lvl && lvl->call("isPlaying"_key).first().truthy();
    // Mood animations wait for a level in play, unless playIfNotGameplay is set. Without a level,
    // `playing` is false.
    if (!self->get("playIfNotGameplay"_key).truthy() && !playing) return {};
    Table* list = self->get("eventAnimations"_key).table();
    for (size_t i = 1; list && i <= list->length(); ++i) {
        Table* rec = list->rawgeti(static_cast<int64_t>(i)).table();
        // Entries the bar has not yet fallen to are passed over: at level 0.8 an entry at 75
        // percent is skipped, at 0.75 it is taken.
        if (!rec || thresholdOf(rec) < level) continue;
        // Only the first entry at or above the level is looked at, played or not.
        if (!rec->get("canBePlayed"_key).truthy()) break;
        // Once a mood animation has been queued before, his tasks are cancelled first, so that the
        // new one need not wait behind an old one.
        if (!self->get("currentEventAnim"_key).isNil()) cancelTasks(S, self);
        self->set("baseAnimation"_key, rec->get("name"_key));
        Table* task = queueAnimation(S, self, rec, [self](State&, Args) {
            playBasic(self);
            return Values();
        });
        // True takes the place of a missing task table, so the next mood animation still sees that
        // one was queued.
        self->set("currentEventAnim"_key, task ? Value(task) : Value(true));
        // Each entry is spent when it is queued; onClick makes it playable again once the bar is
        // back at or above its threshold.
        rec->set("canBePlayed"_key, Value(false));
        break;
    }
    return {};
}

// Runs the base click first, then starts the reaction if it is enabled, then makes mood animations
// playable again. With the reaction disabled the base's tasks are left as they are. The base's
// result is returned in both cases.
Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    Values r = script::baseCall(S, "RequestAttentionObject", "onClick", a);
    Table* click = self->get("onClickAnimation"_key).table();
    if (click && click->get("enabled"_key).truthy()) {
        // The reaction takes the place of the base's hand-over: the next turn waits for its end.
        cancelTasks(S, self);
        self->call("HideBar"_key, Value(true));
        self->set("baseAnimation"_key, click->get("name"_key));
        // When the reaction ends he goes back to the basic animation, and only then is the
        // hand-over queued.
        queueAnimation(S, self, click, [self](State& S, Args) {
            playBasic(self);
            script::events::queueHandOver(S, self);
            return Values();
        });
    }
    // The level is read after the base click, so it includes what that click changed. At 0.6 the
    // entries at 50 and 25 percent become playable again, while one at 75 keeps its flag.
    double level = self->get("currentBarLevel"_key).numberOr(0);
    Table* list = self->get("eventAnimations"_key).table();
    for (size_t i = 1; list && i <= list->length(); ++i) {
        Table* rec = list->rawgeti(static_cast<int64_t>(i)).table();
        if (rec && thresholdOf(rec) <= level) rec->set("canBePlayed"_key, Value(true));
    }
    return r;
}

// He never walks off, not even when the event is lost.
Values leavePosition(State& S, Args a) {
    // Called for its check of the receiver alone; the result is not needed.
    selfOf(S, a, "LeavePosition");
    return {};
}

// Runs the event module first, because the class derived next names RequestAttentionObject as its
// parent. LeavePosition is defined here to replace the inherited one.
Values r5Module(State& S, Args) {
    engine::runModule(S, "script/events/RequestAttentionEvent");
    Table* cls = engine::deriveScriptClass(S, kClass, "RequestAttentionObject");
    const std::pair<const char*, vm::Values (*)(State&, Args)> methods[] = {
        {"init", init},
        {"onTick", onTick},
        {"onClick", onClick},
        {"LeavePosition", leavePosition},
    };
    for (const auto& [name, fn] : methods)
        defineMethod(cls, name, fn);
    return {};
}

engine::CodeModule registration("script/objects/RequestAttentionObjectR5", r5Module);

}  // namespace
