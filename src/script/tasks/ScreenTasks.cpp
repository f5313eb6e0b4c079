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
    vm::callValue(S, node->get("animate"), Args(all.data(), all.size()));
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
    Value color = task->get("color");
    // A blueprint's own colour holds unless the task names one.
    task->set("blueprintColor", Value(color.isNil() && !task->get("blueprint").isNil()));
    if (color.isNil()) color = Value(vm::tableOf(S, {{"r", 0}, {"g", 0}, {"b", 0}}));
    if (color.isString()) {
        Value parsed = script::callWith(S, S.global("tryParse"), {color}).first();
        color = parsed.isTable() ? parsed : Value();
    }
    task->set("color", color);
    fill(task, "draw", S.str(color.isTable() ? "color" : "image"));
    fill(task, "section", S.str(""));
    fill(task, "width", Value(2427 + 600));
    fill(task, "height", Value(1536));
    Table* c = color.table();
    task->set("alpha", Value(c && c->get("a").isNumber() ? c->get("a").number() : 1.0));
    return {};
}

Table* newCover(State& S, Table* task) {
    Table* scene = S.global("scene").table();
    check(S, scene != nullptr, "A screen fade needs the scene");
    if (Value name = task->get("spriteName"); name.isString()) {
        Table* found = scene->call("getChild", name).first().table();
        if (!gone(found)) return found;
    }
    Table* layer = scene->call("getDialogLayer").first().table();
    Value blueprint = task->get("blueprint");
    Table* desc = nullptr;
    if (!blueprint.isNil()) {
        Table* all = S.global("blueprints").table();
        Table* entry = all ? all->index(blueprint).table() : nullptr;
        check(S, entry != nullptr, "Unknown blueprint '" + S.toString(blueprint) + "'");
        desc = engine::copy(S, Value(entry));
    } else {
        desc = vm::tableOf(S, {{"class", "Sprite"}});
    }
    return layer->call("newChild", Value(desc)).first().table();
}

Values fadeStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    bool removeAtEnd = task->get("removeAtEnd").truthy();
    if (removeAtEnd && skipping(S)) return Values(Value(false));
    double fadeIn = num(task, "fadeIn"), hold = num(task, "fadeDelay"),
           fadeOut = num(task, "fadeOut"), alpha = num(task, "alpha");
    std::vector<Value> steps;
    if (fadeIn > 0)
        steps.push_back(Value(vm::tableOf(S, {{"alpha", alpha}, {"duration", fadeIn}})));
    if (hold > 0) steps.push_back(Value(vm::tableOf(S, {{"delay", hold}})));
    if (fadeOut > 0) steps.push_back(Value(vm::tableOf(S, {{"alpha", 0}, {"duration", fadeOut}})));

    Value image = task->get("image"), section = task->get("section");
    std::string ref;
    if (image.isString() && !image.str().empty()) {
        ref = image.str();
        if (section.isString() && !section.str().empty()) ref += ":" + std::string(section.str());
    }
    Table* cover = newCover(S, task);
    Value name = task->get("spriteName");
    Table* fields = vm::tableOf(S, {{"name", name.isString() ? name : S.str("COVER_" + ref)},
                                    {"alpha", fadeIn > 0 ? 0.0 : alpha},
                                    {"draw", task->get("draw")}});
    if (!task->get("blueprintColor").truthy()) fields->rawset("color", task->get("color"));
    if (!ref.empty()) fields->rawset("image", S.str(ref));
    if (task->get("blueprint").isNil()) {
        Table* level = levelOf(S);
        Table* floaters = level ? level->get("floaterLayer").table() : nullptr;
        Table* at = floaters ? floaters->get("location").table() : nullptr;
        fields->rawset("x", Value(at ? -at->get("x").numberOr(0) : 0.0));
        fields->rawset("y", Value(at ? -at->get("y").numberOr(0) : 0.0));
        fields->rawset("width", task->get("width"));
        fields->rawset("height", task->get("height"));
    }
    cover->call("setup", Value(fields));
    if (removeAtEnd) steps.push_back(removalStep(S));
    task->set("cover", Value(cover));
    animate(S, cover, steps);
    task->set("duration", Value(fadeIn + hold + fadeOut));
    Value wait = task->get("wait");
    return Values(Value(wait.isNil() || wait.truthy()));
}

Values fadeSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* cover = task->get("cover").table();
    if (task->get("removeAtEnd").truthy()) {
        if (!gone(cover)) cover->call("remove");
    } else {
        task->set("fadeIn", Value(0));
    }
    return {};
}

// ---- MoveScreenTask ----

Values moveStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    fill(task, "side", S.str("left"));
    fill(task, "direction", S.str("in"));
    check(S, !task->get("distance").isNil() || !task->get("image").isNil(), kAssertion);
    Table* level = levelOf(S);
    check(S, level != nullptr, kAssertion);
    Value side = task->get("side");
    bool fromStart = isText(side, "left") || isText(side, "top");
    bool horizontal = isText(side, "left") || isText(side, "right");
    const char* axis = horizontal ? "x" : "y";
    task->set("axis", S.str(axis));

    Table* sprite = nullptr;
    if (Value image = task->get("image"); !image.isNil()) {
        sprite = level
                     ->call("add", Value(vm::tableOf(S, {{"class", "SpriteExt"},
                                                         {"baseAnimation", image},
                                                         {"floor", task->get("floor")}})))
                     .first()
                     .table();
        double size = num(sprite, horizontal ? "width" : "height");
        // The far sides sit at the screen's design edge, not the room's.
        sprite->set(axis, Value(fromStart ? -size : (horizontal ? 1024.0 : 768.0)));
        fill(task, "distance", Value(size));
        task->set("sprite", Value(sprite));
    }
    double distance = num(task, "distance");
    bool in = isText(task->get("direction"), "in");
    double from = (fromStart == in) ? distance : 0, to = (fromStart == in) ? 0 : distance;
    task->set("startValue", Value(from));
    task->set("endValue", Value(to));
    Table* layer = level->get("gameLayer").table();
    task->set("nodeToMove", Value(layer));
    layer->set(axis, Value(from));
    double delay = num(task, "delay"), duration = num(task, "duration");
    Table* move = vm::tableOf(S, {{axis, to}, {"duration", duration}});
    move->rawset("style", task->get("ease"));
    animate(S, layer, {Value(vm::tableOf(S, {{"delay", delay}})), Value(move)});
    if (in && sprite)
        animate(S, sprite, {Value(vm::tableOf(S, {{"delay", duration + delay}})), removalStep(S)});
    return Values(task->get("wait"));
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
    Table* sprite = task->get("sprite").table();
    if (!gone(sprite)) sprite->call("remove");
    task->set("sprite", Value());
    Table* layer = task->get("nodeToMove").table();
    if (!gone(layer)) layer->setIndex(task->get("axis"), task->get("endValue"));
}

Values moveFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (task->get("wait").truthy() && isText(task->get("direction"), "in")) landMove(task);
    return {};
}

Values moveSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->get("nodeToMove").isNil() && isText(task->get("direction"), "in")) landMove(task);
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
    Value music = task->get("music"), mood = task->get("mood");
    level->call("setMusicAndMood", music.isNil() ? level->get("music") : music,
                mood.isNil() ? level->get("musicMood") : mood, task->get("quickFade"),
                task->get("loopMusic"), task->get("volume"));
    return Values(Value(false));
}

Values fadeMusicStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* level = levelOf(S))
        level->call("fadeMusic", task->get("volume"), task->get("duration"));
    // Unlike the other tasks, waiting here means not waiting for the fade.
    return Values(Value(!task->get("wait").truthy()));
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
