// script/Tuning: runs the tuning data for the level about to load, then completes the character
// types from the level description and fills the level defaults the room files left out.
#include "script/Tuning.h"

#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"

namespace script {

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kDataModule = "script/TuningData";
constexpr const char* kLevelDefaults = "tuningLevelDefaults";

bool isPosition(Value v) {
    Table* t = v.table();
    return t && t->get("x").isNumber() && t->get("y").isNumber();
}

// Copies the fields of the class that `entry[field]` names out of `levelDesc[classesKey]`.
void copyClass(State& S, const std::string& name, Table* entry, Table* levelDesc, const char* field,
               const char* classesKey) {
    Value number = entry->rawget(field);
    if (number.isNil()) return;
    Table* classes = levelDesc->get(classesKey).table();
    Table* cls = classes ? classes->index(number).table() : nullptr;
    if (!cls) {
        S.error("characterTypes." + name + " names " + field + " " + S.toString(number) +
                ", which levelDesc." + classesKey + " does not hold");
    }
    cls->forEach([&](Value k, Value v) { entry->rawset(k, v); });
}

// Each default goes onto the description only where no room file set the key, so a room's own
// order sizes or product defaults stay.
void fillLevelDefaults(State& S, Table* levelDesc) {
    Table* defaults = S.global(kLevelDefaults).table();
    S.setGlobal(kLevelDefaults, Value());
    if (!defaults) return;
    defaults->forEach([&](Value k, Value v) {
        if (levelDesc->rawget(k).isNil()) levelDesc->rawset(k, v);
    });
}

Values tuningModule(State& S, Args) {
    // Checked before anything is set, so a level without its room files changes nothing.
    Table* levelDesc = S.global("levelDesc").table();
    engine::check(S, levelDesc && isPosition(levelDesc->get("initPos")),
                  "The tuning tables need levelDesc.initPos with x and y: run the room files "
                  "first");
    engine::runModule(S, kDataModule);
    levelDesc = S.global("levelDesc").table();
    Table* types = S.global("characterTypes").table();
    engine::check(S, types != nullptr, "characterTypes must be a table");
    completeCharacterTypes(S, types, levelDesc);
    fillLevelDefaults(S, levelDesc);
    return {};
}

engine::CodeModule registration("script/Tuning", tuningModule, engine::ModuleKind::Configuration);

}  // namespace

void completeCharacterTypes(State& S, Table* types, Table* levelDesc) {
    Table* base = types->rawget("default").table();
    engine::check(S, base != nullptr, "characterTypes.default must be a table");
    Value initPos = levelDesc->get("initPos");
    engine::check(S, isPosition(initPos), "levelDesc.initPos must be a position with x and y");
    base->rawset("x", initPos.table()->get("x"));
    base->rawset("y", initPos.table()->get("y"));

    types->forEach([&](Value key, Value value) {
        Table* entry = value.table();
        if (!entry) return;
        std::string name = S.toString(key);
        entry->rawset("defaultSection", entry->rawget("baseAnimation"));
        copyClass(S, name, entry, levelDesc, "tipClass", "tipClasses");
        copyClass(S, name, entry, levelDesc, "patienceClass", "patienceClasses");
    });
}

}  // namespace script
