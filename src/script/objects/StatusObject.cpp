// script/objects/StatusObject: a decor object whose look follows the sources, stock holders,
// working objects and tables that list it. It keeps no reference to them: every change comes
// through its `status_` hooks (and the level's end of day), and none of them answers a value,
// so a caller that stops at the first answer always goes on to its next listener.
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::superInit;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Turns events into a look. Each hook picks a state name and calls statusUpdate, which asks
// shouldShowState whether that state is enabled and then applies the fields that start with its
// name. init has to come first: it fills in those fields, builds statusTable from the group flags
// and the start state, and applies the start look. curStatus keeps the name of the state applied
// last. The calls go by name, so a derived class can replace statusUpdate and still receive every
// change.
constexpr const char* kClass = "StatusObject";

// key is the flag on the object that enables the whole group; each state name is also the prefix
// of that state's fields.
struct Group {
    const char* key;
    std::initializer_list<const char*> states;
};

// The fifteen states, by the group key that enables them.
const Group kGroups[] = {
    {"reactToProductState", {"prepare", "ready", "decay", "inactive"}},
    {"reactToStockState", {"stockEmpty", "stocked", "maxStock"}},
    {"reactToWorkState", {"workstart", "workfinish"}},
    {"reactToTableState", {"tableEmpty", "tableOccupied", "tableBusy", "tableDirty"}},
};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a status object");
}

// Anything but a string is an error, because the name is joined with suffixes to form field names.
std::string stateArg(State& S, Args a, size_t i, const char* op) {
    Value v = vm::arg(a, i);
    if (!v.isString()) S.error(std::string(op) + " needs a state name");
    return std::string(v.str());
}

// State "ready" with suffix "Alpha" reads the field readyAlpha.
Value key(Table* self, const std::string& state, const char* suffix) {
    return self->get(state + suffix);
}

// A sound counts as given when it names something; "" stands for none.
bool soundGiven(Value v) {
    if (v.isString()) return !v.str().empty();
    return v.truthy();
}

// Answers true or no value at all. A nil state, a state outside the enabled groups and an object
// whose statusTable is not built yet all give no value, which statusUpdate takes as a refusal.
Values shouldShowState(State& S, Args a) {
    Table* self = selfOf(S, a, "shouldShowState");
    Value state = vm::arg(a, 1);
    Table* enabled = self->get("statusTable"_key).table();
    if (enabled && !state.isNil() && enabled->rawget(state) == Value(true))
        return Values(Value(true));
    return {};
}

// Fills in the defaults of one state. Frame, DoAnimation and Sound get none, so a state that
// leaves them out changes no frame, plays no animation and starts no sound.
Values statusInit(State& S, Args a) {
    Table* self = selfOf(S, a, "statusInit");
    std::string st = stateArg(S, a, 1, "statusInit");
    fill(self, st + "Visible", Value(true));
    fill(self, st + "Alpha", Value(1));
    fill(self, st + "FadeTime", Value(120));
    fill(self, st + "Animation", S.str(""));
    fill(self, st + "BaseFromIngredient", Value(false));
    return {};
}

// Applies one state; the arguments are its name, the init flag, the source and a duration. With
// the init flag it skips the enabled check, sets the alpha at once and leaves sounds alone.
// Without it, a disabled state returns before anything changes, curStatus included.
Values statusUpdate(State& S, Args a) {
    Table* self = selfOf(S, a, "statusUpdate");
    std::string st = stateArg(S, a, 1, "statusUpdate");
    bool init = vm::arg(a, 2).truthy();
    Table* source = vm::arg(a, 3).table();
    Value duration = vm::arg(a, 4);

    if (!init && !self->call("shouldShowState"_key, S.str(st)).first().truthy()) return {};

    self->set("curStatus"_key, S.str(st));
    // Comes before the new fade, so that a fade still running for the previous state does not
    // compete with it.
    self->call("cancelAnimations"_key);
    // Only an explicit false hides the object; a missing value counts as visible.
    self->set("visible"_key, Value(!key(self, st, "Visible").isFalse()));

    Value alpha = key(self, st, "Alpha");
    if (!alpha.isNumber()) alpha = Value(1);
    if (init) {
        self->set("alpha"_key, alpha);
    } else {
        double fade = key(self, st, "FadeTime").numberOr(120);
        Table* step = vm::tableOf(S, {{"alpha", alpha}, {"duration", fade}});
        self->call("animate"_key, Value(step));
    }

    // The base comes from the product of the source; a cause without a product name (the start,
    // the end of day, a table) keeps the base animation as it is.
    if (key(self, st, "BaseFromIngredient").truthy()) {
        Value prefix = self->get("baseAnimationPrefix"_key);
        // Checked before the product is looked at, so a state that takes its base from the product
        // needs a prefix even when there is no source, as at the start.
        check(S, !prefix.isNil() && !prefix.isFalse(), "no baseAnimation Prefix set");
        Value product = source ? source->get("ingredientName"_key) : Value();
        // Prefix "pan_" and product "egg" give "pan_egg"; a numeric name is joined as text.
        if (product.isString() || product.isNumber())
            self->set("baseAnimation"_key, S.str(S.concatText(prefix) + S.concatText(product)));
    }

    Value frame = key(self, st, "Frame");
    // A negative frame, such as -1, keeps the current one.
    if (frame.isNumber() && frame.number() >= 0) self->set("frame"_key, frame);

    if (key(self, st, "DoAnimation").truthy()) {
        self->call("playAnimation"_key, key(self, st, "Animation"), key(self, st, "Cycles"),
                   key(self, st, "FrameTime"), key(self, st, "WhenFinished"));
        // Follows playAnimation because it adjusts the animation just started; a missing or zero
        // duration keeps the state's own frame time.
        if (duration.isNumber() && duration.number() > 0)
            self->call("matchFrameTimeTo"_key, duration);
    }

    if (!init) {
        // The sound goes to the source when there is one, so a loop has to be stopped through the
        // same source. A change without a source stops only a loop on the status object itself.
        Table* soundObject = source ? source : self;
        Value sound = key(self, st, "Sound");
        if (soundGiven(sound) && key(self, st, "LoopSound").truthy()) {
            soundObject->hook("loopSample"_key, sound);
        } else if (soundGiven(sound)) {
            // A single sound also ends a loop left by an earlier state; a state without a sound
            // only ends the loop.
            soundObject->hook("playSample"_key, sound);
            soundObject->hook("stopLoopSample"_key);
        } else {
            soundObject->hook("stopLoopSample"_key);
        }
    }

    if (source) {
        // If the source lists this object in additionalClick1 to additionalClick5, it can be
        // clicked only while the source is clickable, visible and not fully transparent. A source
        // without an alpha counts as opaque. An object that is not listed keeps its clickable
        // value.
        for (int n = 1; n <= 5; ++n) {
            if (source->get("additionalClick" + std::to_string(n)) != Value(self)) continue;
            bool clickable = source->get("clickable"_key).truthy() &&
                             source->get("visible"_key).truthy() &&
                             source->get("alpha"_key).numberOr(1) > 0;
            self->set("clickable"_key, Value(clickable));
            break;
        }
    }
    return {};
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    superInit(S, kClass, a);

    Value start = self->get("startState"_key);
    if (!start.isString()) start = S.str("inactive");
    self->set("curStatus"_key, start);

    Table* enabled = S.newTable();
    for (const Group& g : kGroups) {
        bool holdsStart = false;
        for (const char* st : g.states) {
            self->call("statusInit"_key, S.str(st));
            holdsStart = holdsStart || start.str() == st;
        }
        // The start state's group is enabled even without its flag. With startState "stocked" and
        // only reactToWorkState set, the three stock states and the two work states are enabled.
        // Without a startState, "inactive" enables the product group.
        if (holdsStart || self->get(g.key).truthy()) {
            for (const char* st : g.states)
                enabled->rawset(S.str(st), Value(true));
        }
    }
    self->set("statusTable"_key, Value(enabled));
    // Runs after the loop because it reads the defaults filled in there.
    self->call("statusUpdate"_key, start, Value(true), Value());
    return {};
}

// A hook that shows one state, caused by the object it is given (or by nothing).
vm::Native shows(const char* state, bool withSource, bool withDuration) {
    // The hook keeps the pointer to the state name, not a copy, so the text has to outlive the
    // hook; the string literals passed below do.
    return [state, withSource, withDuration](State& S, Args a) {
        Table* self = selfOf(S, a, state);
        Value source = withSource ? vm::arg(a, 1) : Value();
        if (withDuration) {
            self->call("statusUpdate"_key, S.str(state), Value(false), source, vm::arg(a, 2));
        } else {
            self->call("statusUpdate"_key, S.str(state), Value(false), source);
        }
        return Values();
    };
}

// Stock changes show with no source, so their sound plays on the status object itself.
Values onDisplayStockChange(State& S, Args a) {
    Table* self = selfOf(S, a, "status_onDisplayStockChange");
    Table* holder = vm::arg(a, 1).table();
    // A holder that does not use stock leaves the look unchanged.
    if (!holder || !holder->get("usesStock"_key).truthy()) return {};
    const char* state = "stocked";
    // Empty is tested before full, so a holder whose checkStock refuses shows stockEmpty even if
    // stock equals maxStock. Otherwise 5 of 5 gives maxStock and 3 of 5 gives stocked.
    if (!holder->hook("checkStock"_key).first().truthy()) {
        state = "stockEmpty";
    } else if (holder->get("stock"_key) == holder->get("maxStock"_key)) {
        state = "maxStock";
    }
    self->call("statusUpdate"_key, S.str(state), Value(false), Value());
    return {};
}

Values statusObjectModule(State& S, Args) {
    check(S, engine::getClass(S, "Object"_key) != nullptr,
          "The engine class Object is not registered");
    Table* cls = engine::deriveScriptClass(S, kClass, "Object");

    Table* tables = S.newTable();
    for (const Group& g : kGroups) {
        Table* list = S.newTable();
        for (const char* st : g.states)
            list->append(S.str(st));
        tables->rawset(S.str(g.key), Value(list));
    }
    // The class also carries the groups as lists under their flag names. init reads kGroups
    // itself, so changing this table does not change which states are enabled.
    cls->rawset("statusTables"_key, Value(tables));

    defineMethod(cls, "init", init);
    defineMethod(cls, "shouldShowState", shouldShowState);
    defineMethod(cls, "statusInit", statusInit);
    defineMethod(cls, "statusUpdate", statusUpdate);
    defineMethod(cls, "status_onStartPreparing", shows("prepare", true, false));
    defineMethod(cls, "status_onBecomeAvailable", shows("ready", true, false));
    defineMethod(cls, "status_onDecay", shows("decay", true, false));
    defineMethod(cls, "status_onDeactivate", shows("inactive", true, false));
    defineMethod(cls, "status_onDisplayStockChange", onDisplayStockChange);
    // Only the work start and table busy hooks pass on a second argument, the duration to which
    // statusUpdate fits the animation.
    defineMethod(cls, "status_onWorkStart", shows("workstart", true, true));
    defineMethod(cls, "status_onWorkFinish", shows("workfinish", true, false));
    defineMethod(cls, "status_onTableEmpty", shows("tableEmpty", true, false));
    defineMethod(cls, "status_onTableOccupied", shows("tableOccupied", true, false));
    defineMethod(cls, "status_onTableBusy", shows("tableBusy", true, true));
    defineMethod(cls, "status_onTableDirty", shows("tableDirty", true, false));
    // The end of day passes no source, so any argument of the call is ignored and the sound steps
    // act on the status object.
    defineMethod(cls, "onWinFinishDay", shows("inactive", false, false));
    return {};
}

engine::CodeModule registration("script/objects/StatusObject", statusObjectModule);

}  // namespace
