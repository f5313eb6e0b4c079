// The level's challenge manager of the engine stand-in: it keeps and records what the level's
// events and objects report, and answers each call with what was set for it in `answers`.
#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/level/Level.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// The calls the game makes: the events' goal and progress, the found mouse, and what the
// product sources, tables and helpers tell it along the shift.
constexpr const char* kCalls[] = {"setupEventChallenge",
                                  "onEventProgress",
                                  "onEventCompleted",
                                  "onEventFailed",
                                  "onMouseFound",
                                  "onStartPreparing",
                                  "onBecomeAvailable",
                                  "onDecay",
                                  "onDeactivate",
                                  "onRestock",
                                  "onGrowProductsPicked",
                                  "onHandsBurned",
                                  "onDeliver",
                                  "onDoneEating",
                                  "onClick",
                                  "onWorkStart"};

std::string argText(State& S, Value v) {
    if (v.isTable() && v.table()->native()) return recordName(v);
    return S.toString(v);
}

// What the call leaves on the manager, for the shift's summary and for tests.
void keep(State& S, Table* cm, const std::string& name, Args a) {
    if (name == "setupEventChallenge") {
        cm->set("goal", vm::arg(a, 1));
        cm->set("counted", Value(vm::arg(a, 2).truthy()));
        cm->set("progress", Value(0));
    } else if (name == "onEventProgress") {
        cm->set("progress", vm::arg(a, 1));
    } else if (name == "onEventCompleted") {
        cm->set("completed", Value(true));
    } else if (name == "onEventFailed") {
        cm->set("failed", Value(true));
    } else if (name == "onMouseFound") {
        cm->set("miceFound", Value(cm->get("miceFound").numberOr(0) + 1));
    }
    (void)S;
}

}  // namespace

void registerChallengeManagerClass(Engine& e) {
    Table* cls = registerEngineClass(e, "ChallengeManager", "ScriptObject");
    for (const char* call : kCalls) {
        std::string name = call;
        defineMethod(cls, name, [name](State& S, Args a) {
            Table* self = vm::arg(a, 0).table();
            if (!self) S.error(name + " must be called on the challenge manager");
            std::string line = name;
            for (size_t i = 1; i < a.size(); ++i)
                line += " " + argText(S, a[i]);
            engineOf(S).record("challenge", line);
            keep(S, self, name, a);
            Table* answers = self->get("answers").table();
            return answers ? Values(answers->get(name)) : Values();
        });
    }
}

Table* newChallengeManager(Engine& e) {
    State& S = e.state;
    return e.create(
        vm::tableOf(S, {{"class", "ChallengeManager"}, {"answers", Value(S.newTable())}}), nullptr);
}

}  // namespace platform
