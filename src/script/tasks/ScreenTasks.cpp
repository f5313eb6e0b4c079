// script/tasks/ScreenTasks: the tasks that change the whole screen or the music: a cover faded
// over the scene, the room slid in or out from a side, the music switched or faded.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/tasks/TaskBase.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::gone;
using script::isText;
using script::levelOf;
using script::tasks::baseUpdate;
using script::tasks::flagOnUnlessFalse;
using script::tasks::skipping;
using script::tasks::taskOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kAssertion = "assertion failed!";

// Runs the steps on the node, one after another.
void animate(State& S, Table* node, const std::vector<Value>& steps) {
    std::vector<Value> all{Value(node)};
    all.insert(all.end(), steps.begin(), steps.end());
    vm::callValue(S, node->get("animate"_key), Args(all.data(), all.size()));
}

Value removalStep(State& S) {
    return Value(vm::tableOf(S, {{"remove", true}}));
}

double num(Table* t, const char* key) {
    return t->get(key).numberOr(0);
}

// ---- FadeScreenTask ----

Values fadeInit(State& S, Args a) {
    script::superInit(S, "FadeScreenTask", a);
    Table* task = taskOf(S, a);
    for (const char* key : {"fadeIn", "fadeDelay", "fadeOut"})
        fill(task, key, Value(0));
    flagOnUnlessFalse(task, "removeAtEnd");
    Value color = task->get("color"_key);
    // A blueprint's own colour holds unless the task names one.
    task->set("blueprintColor"_key, Value(color.isNil() && !task->get("blueprint"_key).isNil()));
    if (color.isNil()) color = Value(vm::tableOf(S, {{"r", 0}, {"g", 0}, {"b", 0}}));
    if (color.isString()) {
        Value parsed = script::callWith(S, S.global("tryParse"_key), {color}).first();
        color = parsed.isTable() ? parsed : Value();
    }
    task->set("color"_key, color);
    fill(task, "draw", S.str(color.isTable() ? "color" : "image"));
    fill(task, "section", S.str(""));
    fill(task, "width", Value(2427 + 600));
    fill(task, "height", Value(1536));
    Table* c = color.table();
    task->set("alpha"_key, Value(c && c->get("a"_key).isNumber() ? c->get("a"_key).number() : 1.0));
    return {};
}

Table* newCover(State& S, Table* task) {
    Table* scene = S.global("scene"_key).table();
    check(S, scene != nullptr, "A screen fade needs the scene");
    if (Value name = task->get("spriteName"_key); name.isString()) {
        Table* found = scene->call("getChild"_key, name).first().table();
        if (!gone(found)) return found;
    }
    Table* layer = scene->call("getDialogLayer"_key).first().table();
    Value blueprint = task->get("blueprint"_key);
    Table* desc = nullptr;
    if (!blueprint.isNil()) {
        Table* all = S.global("blueprints"_key).table();
        Table* entry = all ? all->index(blueprint).table() : nullptr;
        check(S, entry != nullptr, "Unknown blueprint '" + S.toString(blueprint) + "'");
        desc = engine::copy(S, Value(entry));
    } else {
        desc = vm::tableOf(S, {{"class", "Sprite"}});
    }
    return layer->call("newChild"_key, Value(desc)).first().table();
}

Values fadeStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    bool removeAtEnd = task->get("removeAtEnd"_key).truthy();
    if (removeAtEnd && skipping(S)) return Values(Value(false));
    double fadeIn = num(task, "fadeIn"), hold = num(task, "fadeDelay"),
           fadeOut = num(task, "fadeOut"), alpha = num(task, "alpha");
    std::vector<Value> steps;
    if (fadeIn > 0)
        steps.push_back(Value(vm::tableOf(S, {{"alpha", alpha}, {"duration", fadeIn}})));
    if (hold > 0) steps.push_back(Value(vm::tableOf(S, {{"delay", hold}})));
    if (fadeOut > 0) steps.push_back(Value(vm::tableOf(S, {{"alpha", 0}, {"duration", fadeOut}})));

    Value image = task->get("image"_key), section = task->get("section"_key);
    std::string ref;
    if (image.isString() && !image.str().empty()) {
        ref = image.str();
        if (section.isString() && !section.str().empty()) ref += ":" + std::string(section.str());
    }
    Table* cover = newCover(S, task);
    Value name = task->get("spriteName"_key);
    Table* fields = vm::tableOf(S, {{"name", name.isString() ? name : S.str("COVER_" + ref)},
                                    {"alpha", fadeIn > 0 ? 0.0 : alpha},
                                    {"draw", task->get("draw"_key)}});
    if (!task->get("blueprintColor"_key).truthy())
        fields->rawset("color"_key, task->get("color"_key));
    if (!ref.empty()) fields->rawset("image"_key, S.str(ref));
    if (task->get("blueprint"_key).isNil()) {
        Table* level = levelOf(S);
        Table* floaters = level ? level->get("floaterLayer"_key).table() : nullptr;
        Table* at = floaters ? floaters->get("location"_key).table() : nullptr;
        fields->rawset("x"_key, Value(at ? -at->get("x"_key).numberOr(0) : 0.0));
        fields->rawset("y"_key, Value(at ? -at->get("y"_key).numberOr(0) : 0.0));
        fields->rawset("width"_key, task->get("width"_key));
        fields->rawset("height"_key, task->get("height"_key));
    }
    cover->call("setup"_key, Value(fields));
    if (removeAtEnd) steps.push_back(removalStep(S));
    task->set("cover"_key, Value(cover));
    animate(S, cover, steps);
    task->set("duration"_key, Value(fadeIn + hold + fadeOut));
    Value wait = task->get("wait"_key);
    return Values(Value(wait.isNil() || wait.truthy()));
}

Values fadeSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* cover = task->get("cover"_key).table();
    if (task->get("removeAtEnd"_key).truthy()) {
        if (!gone(cover)) cover->call("remove"_key);
    } else {
        task->set("fadeIn"_key, Value(0));
    }
    return {};
}

// ---- MoveScreenTask ----

Values moveStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    fill(task, "side", S.str("left"));
    fill(task, "direction", S.str("in"));
    check(S, !task->get("distance"_key).isNil() || !task->get("image"_key).isNil(), kAssertion);
    Table* level = levelOf(S);
    check(S, level != nullptr, kAssertion);
    Value side = task->get("side"_key);
    bool fromStart = isText(side, "left") || isText(side, "top");
    bool horizontal = isText(side, "left") || isText(side, "right");
    const char* axis = horizontal ? "x" : "y";
    task->set("axis"_key, S.str(axis));

    Table* sprite = nullptr;
    if (Value image = task->get("image"_key); !image.isNil()) {
        sprite = level
                     ->call("add"_key, Value(vm::tableOf(S, {{"class", "SpriteExt"},
                                                             {"baseAnimation", image},
                                                             {"floor", task->get("floor"_key)}})))
                     .first()
                     .table();
        double size = num(sprite, horizontal ? "width" : "height");
        // The far sides sit at the screen's design edge, not the room's.
        sprite->set(axis, Value(fromStart ? -size : (horizontal ? 1024.0 : 768.0)));
        fill(task, "distance", Value(size));
        task->set("sprite"_key, Value(sprite));
    }
    double distance = num(task, "distance");
    bool in = isText(task->get("direction"_key), "in");
    double from = (fromStart == in) ? distance : 0, to = (fromStart == in) ? 0 : distance;
    task->set("startValue"_key, Value(from));
    task->set("endValue"_key, Value(to));
    Table* layer = level->get("gameLayer"_key).table();
    task->set("nodeToMove"_key, Value(layer));
    layer->set(axis, Value(from));
    double delay = num(task, "delay"), duration = num(task, "duration");
    Table* move = vm::tableOf(S, {{axis, to}, {"duration", duration}});
    move->rawset("style"_key, task->get("ease"_key));
    animate(S, layer, {Value(vm::tableOf(S, {{"delay", delay}})), Value(move)});
    if (in && sprite)
        animate(S, sprite, {Value(vm::tableOf(S, {{"delay", duration + delay}})), removalStep(S)});
    return Values(task->get("wait"_key));
}

Values moveUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->get("wait"_key).truthy()) return Values(Value(true));
    double delay = task->get("delay"_key).numberOr(0);
    if (delay > 0) {
        task->set("delay"_key, Value(delay - vm::arg(a, 1).numberOr(0)));
        return Values(Value(false));
    }
    return Values(Value(baseUpdate(S, a)));
}

// Puts the room where an incoming move ends and takes its cover away.
void landMove(Table* task) {
    Table* sprite = task->get("sprite"_key).table();
    if (!gone(sprite)) sprite->call("remove"_key);
    task->set("sprite"_key, Value());
    Table* layer = task->get("nodeToMove"_key).table();
    if (!gone(layer)) layer->setIndex(task->get("axis"_key), task->get("endValue"_key));
}

Values moveFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (task->get("wait"_key).truthy() && isText(task->get("direction"_key), "in")) landMove(task);
    return {};
}

Values moveSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->get("nodeToMove"_key).isNil() && isText(task->get("direction"_key), "in"))
        landMove(task);
    return {};
}

// ---- PlayMusicTask, FadeMusicTask ----

Values playMusicStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    flagOnUnlessFalse(task, "loopMusic");
    flagOnUnlessFalse(task, "quickFade");
    fill(task, "volume", Value(1));
    Table* level = levelOf(S);
    if (!level) return Values(Value(false));
    Value music = task->get("music"_key), mood = task->get("mood"_key);
    level->call("setMusicAndMood"_key, music.isNil() ? level->get("music"_key) : music,
                mood.isNil() ? level->get("musicMood"_key) : mood, task->get("quickFade"_key),
                task->get("loopMusic"_key), task->get("volume"_key));
    return Values(Value(false));
}

Values fadeMusicStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* level = levelOf(S))
        level->call("fadeMusic"_key, task->get("volume"_key), task->get("duration"_key));
    // Unlike the other tasks, waiting here means not waiting for the fade.
    return Values(Value(!task->get("wait"_key).truthy()));
}

Values screenTasksModule(State& S, Args) {
    auto derive = script::tasks::scriptTaskDeriver(S);

    Table* fade = derive("FadeScreenTask");
    defineMethod(fade, "init", fadeInit);
    defineMethod(fade, "start", fadeStart);
    defineMethod(fade, "skip", fadeSkip);

    Table* move = derive("MoveScreenTask");
    defineMethod(move, "start", moveStart);
    defineMethod(move, "update", moveUpdate);
    defineMethod(move, "finish", moveFinish);
    defineMethod(move, "skip", moveSkip);

    Table* music = derive("PlayMusicTask");
    defineMethod(music, "start", playMusicStart);

    Table* fadeMusic = derive("FadeMusicTask");
    defineMethod(fadeMusic, "start", fadeMusicStart);
    return {};
}

engine::CodeModule registration("script/tasks/ScreenTasks", screenTasksModule);

}  // namespace
