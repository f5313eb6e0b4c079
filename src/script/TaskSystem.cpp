// script/TaskSystem: the script half of the engine's task scheduler. Finds cutscene descriptions
// by id, resolves their actors, builds their task trees under an animation root, forwards the
// scheduler's notifications to the level and queues loose tasks on the actors' queues.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/Support.h"

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Methods that work through the task system fetch it here, then reach one another by name with
// self->call instead of calling the C++ functions directly, so a definition later put under one of
// those names is the one that runs.
Table* selfOf(State& S, Args a) {
    return script::selfArg(S, a, "TaskSystem methods", "the task system");
}

using script::levelOf;

using script::hasMethod;

// Copies one level only: nested tables stay shared with the source, so callers may replace fields
// of the copy but must not write into a table held by one.
Table* shallowCopy(State& S, Table* t) {
    Table* c = S.newTable();
    t->forEach([&](Value k, Value v) { c->rawset(k, v); });
    return c;
}

// The finite check matters because floor(infinity) equals infinity and would pass. 3.0 passes and
// 2.5 fails; zero and negative numbers count as whole.
bool isWholeNumber(Value v) {
    return v.isNumber() && std::isfinite(v.number()) && std::floor(v.number()) == v.number();
}

// An actor value as the level knows it. Without a level that can resolve actors the value stays
// as it is; the scheduler still finds texts in the scene tree.
Value resolveActor(State& S, Value value, Value params) {
    Table* level = levelOf(S);
    // hasMethod accepts a null table, so this covers both no running level and a level without the
    // method.
    if (!hasMethod(level, "resolveActor")) return value;
    return level->call("resolveActor"_key, value, params).first();
}

// Searches the whole list and compares each description's `id` field, not the key it is stored
// under. With duplicate ids the first one met in iteration order wins; an unknown id gives no
// value, while a non-text id raises.
Values getAnimationDesc(State& S, Args a) {
    Value id = vm::arg(a, 1);
    engine::check(S, id.isString(), "Must provide an animation id");
    Table* list = S.global("animationsList").table();
    if (!list) return {};
    size_t cursor = 0;
    Value k, v;
    while (list->next(cursor, k, v)) {
        Table* desc = v.table();
        if (desc && desc->rawget("id"_key) == id) return Values(v);
    }
    return {};
}

// Arguments after self are the animation id, optional parameters and an optional existing root. An
// empty or unknown id returns nothing before anything is built or changed.
Values createAnimation(State& S, Args a) {
    Table* self = selfOf(S, a);
    Value animId = vm::arg(a, 1);
    Value params = vm::arg(a, 2);
    if (!animId.isString() || animId.str().empty()) return {};
    Table* desc = self->call("getAnimationDesc"_key, animId).first().table();
    if (!desc) return {};
    Value name = desc->rawget("name"_key);
    // This writes into the shared description, so the fallback name is still there the next time
    // the animation is created.
    if (name.isNil() || (name.isString() && name.str().empty())) desc->rawset("name"_key, animId);

    // Working on a copy keeps the resolved actors out of the caller's parameter table. Actors are
    // written after the parameters, so an actor wins over a parameter with the same key.
    Table* values = params.isTable() ? shallowCopy(S, params.table()) : S.newTable();
    if (Table* actors = desc->rawget("actors"_key).table()) {
        // The pairs are gathered first because resolving an actor can run level code, which should
        // not happen in the middle of walking this table.
        std::vector<std::pair<Value, Value>> entries;
        actors->forEach([&](Value k, Value v) { entries.emplace_back(k, v); });
        for (const auto& [key, value] : entries) {
            Value resolved = resolveActor(S, value, params);
            // An unresolved actor stops here with its key; storing nil would erase a parameter of
            // that name and leave rows holding the unreplaced keyword.
            engine::check(S, !resolved.isNil(),
                          S.toString(value) + " is not a value (" + S.toString(key) + ")");
            values->rawset(key, resolved);
        }
    }

    Table* root = vm::arg(a, 3).table();
    if (root) {
        // A root handed in receives only the description. The values still take effect, because
        // createTaskTree puts them into the rows.
        root->call("setup"_key, Value(desc));
    } else {
        root = self->call("newAnimation"_key, Value(desc), Value(values)).first().table();
        engine::check(S, root != nullptr, "newAnimation gave no animation root");
    }
    // Both moods are assigned even when the description lacks them, so nil is passed on instead of
    // skipping the field.
    root->set("musicMoodStart"_key, desc->rawget("musicMoodStart"_key));
    root->set("musicMoodEnd"_key, desc->rawget("musicMoodEnd"_key));
    // The final false makes the top level sequential; nested levels alternate from there.
    self->call("createTaskTree"_key, animId, Value(root), desc->rawget("tree"_key),
               desc->rawget("list"_key), Value(values), Value(false));
    return Values(Value(root));
}

// How the next item attaches: to the still empty root, beside the current item, or after it. Each
// case selects its own scheduler method, for tasks and for groups.
enum class Placement { First, Alongside, After };

// `row` is the row's number in the list, not the row table. Without a player the text starts at
// the animation part.
std::string debugInformation(State& S, Value animId, Value row) {
    std::string text;
    if (Table* player = S.global("player").table()) {
        text = "episode: " + S.toString(player->get("episode"_key)) +
               " shift: " + S.toString(player->get("shift"_key)) + " ";
    }
    return text + "animation: '" + S.toString(animId) + "' task: " + S.toString(row);
}

// Row fields that name a keyword of the value table take its value; numbers never do, so a
// duration of 1 stays 1 even when the first actor sits at position 1.
void substituteValues(Table* row, Table* values) {
    // Replacements are collected and applied afterwards so the row is not modified while being
    // walked. With values {hero = X}, a row {actor = "hero"} becomes {actor = X}; field names are
    // never replaced.
    std::vector<std::pair<Value, Value>> changes;
    row->forEach([&](Value k, Value v) {
        if (v.isNumber()) return;
        Value entry = values->rawget(v);
        if (!entry.isNil()) changes.emplace_back(k, entry);
    });
    for (const auto& [k, v] : changes)
        row->rawset(k, v);
}

// Walks a tree of row numbers and nested tables, with `current` as the item the next one attaches
// to. For {1, {2, 3}, 4} in sequence: row 1 is added to the root, a group goes after it, row 2 is
// added to that group with row 3 beside it, and row 4 goes after the group.
Values createTaskTree(State& S, Args a) {
    Table* self = selfOf(S, a);
    Value animId = vm::arg(a, 1);
    Table* root = vm::arg(a, 2).table();
    Table* tree = vm::arg(a, 3).table();
    Value listValue = vm::arg(a, 4);
    Table* list = listValue.table();
    Value valuesValue = vm::arg(a, 5);
    Table* values = valuesValue.table();
    bool simultaneous = vm::arg(a, 6).truthy();
    engine::check(S, root != nullptr, "createTaskTree needs an animation root or group");
    if (!tree) return {};

    Table* current = root;
    for (size_t i = 1; i <= tree->length(); ++i) {
        Value item = tree->rawgeti(static_cast<int64_t>(i));
        // `current` stays at the root until something is really placed, so skipped rows at the
        // start do not use up the First case.
        Placement placement = current == root ? Placement::First
                              : simultaneous  ? Placement::Alongside
                                              : Placement::After;
        if (Table* nested = item.table()) {
            const char* op = placement == Placement::First       ? "addGroup"
                             : placement == Placement::Alongside ? "alsoGroup"
                                                                 : "atEndGroup";
            Table* group =
                (placement == Placement::First ? root : current)->call(op).first().table();
            engine::check(S, group != nullptr, std::string(op) + " gave no group");
            // The group acts as the root of the nested call, and the flag flips at every depth: a
            // list inside a sequence runs side by side, and a list inside that runs in sequence
            // again.
            self->call("createTaskTree"_key, animId, Value(group), Value(nested), listValue,
                       valuesValue, Value(!simultaneous));
            current = group;
            continue;
        }
        engine::check(S, item.isNumber(),
                      "This is not a number: " + S.toString(item) + " (" + std::to_string(i) + ")");
        Table* row = list ? list->rawget(item).table() : nullptr;
        if (!row) continue;  // a row the editor deleted
        // Substitutions and markers go into a copy, so the description keeps its keywords and can
        // be played again with other actors.
        Table* copy = shallowCopy(S, row);
        // Only an explicit false disables a row; a missing field leaves it on. `current` is
        // unchanged, so the next item attaches to the one before the skipped row.
        if (copy->rawget("taskEnabled"_key).isFalse()) continue;
        if (values) substituteValues(copy, values);
        copy->rawset("isScripted"_key, Value(true));
        // Despite the similar names, `animationID` holds the row number and `animName` the
        // animation's id.
        copy->rawset("animationID"_key, item);
        copy->rawset("animName"_key, animId);

        Value task;
        if (placement == Placement::First) {
            // `instaPlay` matters only in a sequence and not for its first item. If row 2 of 1, 2,
            // 3 has it, row 2 goes beside row 1, and row 3 then goes after row 2, not after row 1.
            task = root->call("add"_key, Value(copy)).first();
        } else if (placement == Placement::Alongside || copy->rawget("instaPlay"_key).truthy()) {
            task = current->call("also"_key, Value(copy)).first();
        } else {
            task = current->call("atEnd"_key, Value(copy)).first();
        }
        Table* created = task.table();
        // When no task table comes back, the chain continues from the last item that was placed.
        if (!created) continue;
        if (S.global("debug").truthy())
            created->set("debugInformation"_key, S.str(debugInformation(S, animId, item)));
        current = created;
    }
    return {};
}

// Builds a description on the spot from a plain list of rows. Unlike createAnimation, it uses the
// actors as given, without resolving them through the level, and does not return the root.
Values createSequentialAnimation(State& S, Args a) {
    Table* self = selfOf(S, a);
    Value taskList = vm::arg(a, 1);
    Value name = vm::arg(a, 2);
    Table* actors = vm::arg(a, 3).table();
    if (!actors) actors = S.newTable();
    Table* desc = S.newTable();
    desc->rawset("name"_key, name);
    desc->rawset("exclusive"_key, vm::arg(a, 4));
    desc->rawset("allowAutoSkip"_key, vm::arg(a, 5));
    Table* root = self->call("newAnimation"_key, Value(desc), Value(actors)).first().table();
    engine::check(S, root != nullptr, "newAnimation gave no animation root");

    Table* tree = S.newTable();
    if (Table* rows = taskList.table()) {
        // Counting stops at the first gap: rows at 1, 2 and 4 give the tree {1, 2}, and row 4 is
        // not played.
        for (int64_t n = 1; !rows->rawgeti(n).isNil(); ++n)
            tree->append(Value(static_cast<double>(n)));
    }
    self->call("createTaskTree"_key, name, Value(root), Value(tree), taskList, Value(actors),
               Value(false));
    return {};
}

// A table counts as a list when every key is a whole number and every value a table; it is then
// returned itself, not copied. {actor = "x"} comes back as {{actor = "x"}}, while an empty table
// passes as a list, so addTasks adds nothing for it.
Values wrapSingleTable(State& S, Args a) {
    Value t = vm::arg(a, 1);
    engine::check(S, t.isTable(),
                  std::string("wrapSingleTable needs a table, got a ") + t.typeName() + " value");
    bool isList = true;
    t.table()->forEach(
        [&](Value k, Value v) { isList = isList && isWholeNumber(k) && v.isTable(); });
    if (isList) return Values(t);
    Table* wrapped = S.newTable();
    wrapped->append(t);
    return Values(Value(wrapped));
}

Values addTasks(State& S, Args a) {
    Table* self = selfOf(S, a);
    Table* list = self->call("wrapSingleTable"_key, vm::arg(a, 1)).first().table();
    Table* created = S.newTable();
    if (!list) return Values(Value(created));
    // A list's rows in the order of their numbers, gaps included.
    std::vector<std::pair<double, Value>> rows;
    list->forEach([&](Value k, Value v) {
        if (k.isNumber() && v.isTable()) rows.emplace_back(k.number(), v);
    });
    // Table iteration order need not follow the numbers, hence the sort: rows under 5 and 2 are
    // added as 2, then 5.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [n, desc] : rows) {
        Value task = self->call("addTask"_key, desc).first();
        // Results that are not tables are left out, so positions in the returned list need not
        // match the rows passed in.
        if (task.isTable()) created->append(task);
    }
    return Values(Value(created));
}

// Every task start: the actor's tray checks the compound it is making, unless the task says it
// does not touch the gameplay.
Values onTaskStart(State& S, Args a) {
    Table* task = vm::arg(a, 1).table();
    if (!task) return {};
    Value actor = task->get("actor"_key);
    if (actor.isNil()) return {};
    // Only an explicit false in either field opts out; a task that sets neither is checked.
    if (task->get("affectsGameplay"_key).isFalse() ||
        task->get("shouldCheckForCompound"_key).isFalse())
        return {};
    Table* level = levelOf(S);
    if (!hasMethod(level, "getTray")) return {};
    Table* tray = level->call("getTray"_key, actor).first().table();
    // An actor without a tray is normal here and is passed over, whereas script::trayOf raises for
    // one.
    if (tray) tray->hook("checkCompoundIngredients"_key, actor);
    return {};
}

// Gives the finish and cancel notifications a callable that has no effect.
Values nothing(State&, Args) {
    return {};
}

// The lambda keeps the bare pointer, so `hook` must outlive the method; string literals do. The
// level is looked up at each notification, so the one running then hears it, with only the first
// argument after self; without a level the notification is dropped.
vm::Native forwardToLevel(const char* hook) {
    return [hook](State& S, Args a) {
        if (Table* level = levelOf(S)) level->hook(hook, vm::arg(a, 1));
        return Values();
    };
}

// Adds to an existing class instead of creating one, so TaskSystem must be registered before this
// module runs.
Values taskSystemModule(State& S, Args) {
    Table* ts = engine::getClass(S, "TaskSystem"_key);
    engine::check(S, ts != nullptr, "The engine class TaskSystem is not registered");
    engine::defineMethod(ts, "getAnimationDesc", getAnimationDesc);
    engine::defineMethod(ts, "createAnimation", createAnimation);
    engine::defineMethod(ts, "createTaskTree", createTaskTree);
    engine::defineMethod(ts, "createSequentialAnimation", createSequentialAnimation);
    engine::defineMethod(ts, "addTasks", addTasks);
    engine::defineMethod(ts, "wrapSingleTable", wrapSingleTable);
    engine::defineMethod(ts, "onTaskStart", onTaskStart);
    engine::defineMethod(ts, "onTaskFinish", nothing);
    engine::defineMethod(ts, "onTaskCancel", nothing);
    engine::defineMethod(ts, "onAnimationStarted", forwardToLevel("onAnimationStarted"));
    engine::defineMethod(ts, "onAnimationFinished", forwardToLevel("onAnimationFinished"));
    return {};
}

// Constructed during static initialisation, this object ties the module name to its function;
// nothing else in the file refers to taskSystemModule.
engine::CodeModule registration("script/TaskSystem", taskSystemModule);

}  // namespace
