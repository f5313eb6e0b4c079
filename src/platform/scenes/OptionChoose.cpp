// The option-choice dialog: one button for each of its `options`; a click on one is the
// player's choice, kept under the dialog's `selectionId` in the profile, and closes the dialog.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"
#include "platform/scenes/Scene.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kOptionSpacing = 400;  // design px between the options' centres

// Raises a script error for a receiver that is not a node of an `OptionChooseDialog` class, so
// `init` and `choose` can rely on the table.
Table* dialogArg(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self) || !engine::derivesFrom(Value(self), "OptionChooseDialog"_key))
        S.error(std::string(op) + " must be called on an option-choice dialog");
    return self;
}

// An option is a record {value, textId, image, name} or its value alone.
Value optionValue(Value option) {
    Table* t = option.table();
    return t ? t->get("value"_key) : option;
}

// The one path for a choice, shared by the buttons' clicks and the script's `choose(i)`.
Values choose(State& S, Table* self, Value option) {
    // A dialog that is already deleted takes no further choice, so a second click cannot overwrite
    // the first.
    if (self->rawget("__deleted"_key).truthy()) return {};
    Engine& e = engineOf(S);
    Value value = optionValue(option);
    self->rawset("chosen"_key, value);
    e.record("option", recordName(Value(self)) + " " + S.toString(value));
    Value id = self->get("selectionId"_key);
    // The profile keeps the choice only when both the id and the value are strings. A number is
    // still put in `chosen`, recorded and given to `onChosen`.
    Table* player = S.global("player"_key).table();
    if (player && id.isString() && value.isString())
        player->call("setUpgradeSelection"_key, id, value);
    // Called before the removal, so the handler gets a dialog that is still in the tree with
    // `chosen` already set.
    if (Value f = self->get("onChosen"_key); engine::isCallable(f)) {
        Value args[] = {Value(self), value};
        vm::callValue(S, f, Args(args, 2));
    }
    e.removeNode(self);
    return {};
}

}  // namespace

void registerOptionChoose(Engine& e) {
    Table* cls = registerEngineClass(e, "OptionChooseDialog", "Dialog");
    defineMethod(cls, "init", [](State& S, Args a) {
        Table* self = dialogArg(S, a, "init");
        Table* desc = vm::arg(a, 1).table();
        // Without a descriptor no buttons are made and no error is raised.
        if (!desc) return Values();
        // Has to run before `options` is read, since the list is then taken from the dialog and
        // not from the descriptor.
        self->call("copySetupTable"_key, Value(desc));
        Table* options = self->get("options"_key).table();
        if (!options || options->length() == 0)
            S.error("An option-choice dialog needs a list of options");
        size_t n = options->length();
        for (size_t i = 1; i <= n; ++i) {
            Value option = options->rawgeti(static_cast<int64_t>(i));
            Table* o = option.table();
            Table* b = vm::tableOf(S, {{"class", "Button"}});
            Value name = o ? o->get("name"_key) : Value();
            // An unnamed option is named by its place, counted from 1: the second is "option2".
            b->rawset("name"_key, name.isString() ? name : S.str("option" + std::to_string(i)));
            // Centres the row on x = 0: three options stand at -400, 0 and 400, two at -200 and
            // 200, a single one at 0.
            b->rawset("x"_key, Value((static_cast<double>(i) - (static_cast<double>(n) + 1) / 2) *
                                     kOptionSpacing));
            if (o) {
                // Fields the option lacks are left out of the button's descriptor rather than
                // written as nil. A bare value has none of them, so its button gets just a class,
                // a name and a place.
                for (const char* key : {"textId", "image", "baseAnimation"})
                    if (Value v = o->get(key); !v.isNil()) b->rawset(key, v);
            }
            Table* button = engineOf(S).create(b, self);
            // Each button's handler holds its own option, so a click needs no lookup by name or
            // number.
            button->rawset("onClick"_key,
                           S.fn("OptionChooseDialog.option", [self, option](State& S, Args) {
                               return choose(S, self, option);
                           }));
        }
        engineOf(S).record("option", recordName(Value(self)) + " offers " + std::to_string(n));
        return Values();
    });
    // choose(i): the i-th option, as a click on its button gives it.
    defineMethod(cls, "choose", [](State& S, Args a) {
        Table* self = dialogArg(S, a, "choose");
        Table* options = self->get("options"_key).table();
        Value i = vm::arg(a, 1);
        // The number counts from 1 and loses its fraction, so 2.7 picks the second option. A
        // number outside the list finds nil and ends in the error below, as does a missing list or
        // an argument that is no number.
        Value option =
            options && i.isNumber() ? options->rawgeti(static_cast<int64_t>(i.number())) : Value();
        if (option.isNil()) S.error("choose needs the number of one of the dialog's options");
        return choose(S, self, option);
    });
}

}  // namespace platform
