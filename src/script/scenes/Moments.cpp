// script/scenes/Moments: the memorable moments: the task that puts a moment on screen inside a
// cutscene, the moment's floating item and its refusal of work, the dialog of a caught photo,
// the album and the album's label templates.
#include <string>

#include "engine/Modules.h"
#include "script/Support.h"
#include "script/scenes/SceneData.h"

namespace script::scenes {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs a cutscene task that shows a Moment node, and builds the tables for the photo dialog and
// the album. The module function derives MomentTask from ScriptTask, adds two methods to the
// existing Moment class and files the descriptors in the global dialogs and blueprints registries.
// The three task methods work through one field: start makes the node and stores it in
// task.moment, update watches it and skip removes it. The descriptors are built once, when the
// module runs, so the platform flag they read must be set before that.
constexpr const char* kMemorable = "MemorableMoment";

// Gives start, update and skip one way to fetch their receiver, so a call on the wrong thing is
// reported in the same words for all three.
Table* taskSelf(State& S, Args a) {
    return selfArg(S, a, "MomentTask methods", "a moment task");
}

// Settles the task's settings, then makes the Moment node from them. Answers false for a dummy
// task, and also when there is no parent to hold the node or the parent's newChild gave no table.
Values momentStart(State& S, Args a) {
    Table* task = taskSelf(S, a);
    if (task->get("dummy").truthy()) return Values(Value(false));
    // The type is settled before the comparison below, and the same field is copied into the
    // node's descriptor later.
    fill(task, "momentType", S.str(""));
    bool memorable = isText(task->get("momentType"), kMemorable);
    if (memorable) {
        // Only a memorable moment needs an id, because the album is searched by it. A missing id
        // reads as 0 and so fails this check just as a zero or negative one does.
        engine::check(S, task->get("momentId").numberOr(0) > 0, "self.momentId not set");
        Table* player = S.global("player").table();
        // The album has this photo already: nothing to show, done at the first update.
        if (player && player->call("hasMemorableMoment", task->get("momentId")).first().truthy())
            return Values(Value(true));
    }
    // The three phase lengths have to be settled before the sum below reads them back from the
    // task.
    fill(task, "startDuration", Value(500));
    fill(task, "momentDuration", Value(4000));
    fill(task, "endDuration", Value(1000));
    // Only an explicit duration of 0 is replaced. A missing one reads as -1 and is left alone, as
    // is any other number. With phases of 500, 4000 and 1000 the new duration is 5500.
    if (task->get("duration").numberOr(-1) == 0) {
        task->set("duration", Value(task->get("startDuration").numberOr(0) +
                                    task->get("momentDuration").numberOr(0) +
                                    task->get("endDuration").numberOr(0)));
    }
    fill(task, "numStars", Value(5));
    fill(task, "circleRadius", Value(200));
    fill(task, "circleDuration", Value(1500));
    // The node gets its own descriptor with copies of these fields instead of the task itself. A
    // new setting reaches the node only if its key is added to this list.
    Table* desc = vm::tableOf(S, {{"class", "Moment"}});
    for (const char* key : {"momentDuration", "circleTarget", "circleOffset", "floatingThingPos",
                            "numStars", "circleRadius", "startDuration", "circleDuration",
                            "endDuration", "momentId", "momentType"})
        desc->rawset(key, task->get(key));
    // The level's top layer is preferred as the parent. Without a level, or with one that has no
    // such layer, the node goes straight under the global scene.
    Table* level = levelOf(S);
    Table* parent = level ? level->get("topLayer").table() : nullptr;
    if (!parent) parent = S.global("scene").table();
    Table* moment = parent ? parent->call("newChild", Value(desc)).first().table() : nullptr;
    // Stored even when it is null: update takes an empty field to mean that the task is done.
    task->set("moment", Value(moment));
    return Values(Value(moment != nullptr));
}

// Done when there is no moment, when it is over or when the engine has destroyed it; the task's
// own duration does not end it.
Values momentUpdate(State& S, Args a) {
    Table* task = taskSelf(S, a);
    Table* moment = task->get("moment").table();
    return Values(Value(!moment || moment->get("finished").truthy() || gone(moment)));
}

// Takes the node off the screen but leaves task.moment as it is. Skipping before a node was made,
// or after it was destroyed, does nothing.
Values momentSkip(State& S, Args a) {
    Table* task = taskSelf(S, a);
    Table* moment = task->get("moment").table();
    if (moment && !gone(moment)) moment->call("remove");
    return {};
}

// Sparkles over the floating item, one a second for as long as it lives.
Values initFloatingThing(State& S, Args a) {
    // Argument 0 is the moment the method is called on and argument 1 is the item. A call without
    // an item is ignored.
    Table* item = vm::arg(a, 1).table();
    if (!item) return {};
    Value sparkle = S.fn("Moment.sparkle", [item](State& S, Args) {
        item->call("newChild", Value(vm::tableOf(S, {{"class", "ParticleEffect"},
                                                     {"name", "flashing"},
                                                     {"x", 0},
                                                     {"y", -60},
                                                     {"library", "effects:particles"},
                                                     {"emitter", "flashing"},
                                                     {"scale", 0.4},
                                                     {"start", true}})));
        // The answer is the wait in milliseconds before the next sparkle.
        return Values(Value(1000));
    });
    // The first wait is 0, so sparkling starts without the one-second delay. The callback holds
    // the bare item pointer, which is why the timer hangs on the item itself and not on a node
    // that could outlive it.
    item->call("doEvery", Value(0), sparkle);
    return {};
}

// Shared base of the five label blueprints, which differ only in name and position. A null name
// leaves the key out altogether, as the reply label needs.
Table* label(State& S, const char* name, double x, double y) {
    Table* t = vm::tableOf(S, {{"class", "Label"},
                               {"style", "txt"},
                               {"textSize", 30},
                               {"maxWidth", 450},
                               {"wordWrap", true},
                               {"align", "center"},
                               {"color0", 0x1b2a5e},
                               {"x", x},
                               {"y", y}});
    if (name) t->rawset("name", S.str(name));
    return t;
}

// The caption is stored in the button's label field, not among its children. All buttons made here
// sit on the row y = 560, so callers choose only the column and the scale.
Table* textButton(State& S, const char* name, const char* textId, double x, double scale) {
    Table* b = node(S, {{"class", "Button"},
                        {"name", name},
                        {"style", "stdbtn"},
                        {"x", x},
                        {"y", 560},
                        {"scale", scale}});
    b->rawset("label", Value(vm::tableOf(S, {{"class", "Label"},
                                             {"name", "txt_button"},
                                             {"style", "stdbtn_txt"},
                                             {"textId", textId}})));
    return b;
}

// The layout is centred on x = 610. The two lower buttons stand 195 to either side of it (415 and
// 805), or 270 on a phone (340 and 880), where their scale of 1.3 needs more room.
// continueButtonXNoShare is that same centre, for when the continue button stands alone.
Table* photoDialog(State& S) {
    // Read once, while the descriptor is built. Changing the flag later does not alter the
    // registered dialog.
    bool phone = flag(S, "isPhone");
    Table* d = vm::tableOf(S, {{"class", "MemorableMomentInGameDialog"},
                               {"name", "lovemoment_item"},
                               {"autoCenter", true},
                               {"image", "dialog:moments"},
                               {"closeOnClickOutside", true},
                               {"dialogAnchor", "center"},
                               {"titleSuffix", "_TITLE"},
                               {"descriptionSuffix", "_DESCRIPTION"},
                               {"missedPhoto", "photo_missed"},
                               {"imageSection", "moments"},
                               {"continueButtonXNoShare", 610}});
    d->rawset(
        "components",
        Value(nodes(
            S,
            {node(S, {{"class", "Button"},
                      {"name", "button_close"},
                      {"image", "button_close:shop"},
                      {"style", "btn"},
                      {"x", 1160},
                      {"y", 60},
                      {"scale", phone ? 1.5 : 1}}),
             node(S, {{"class", "Sprite"}, {"name", "sprite_item"}, {"x", 610}, {"y", 300}}),
             node(S, {{"class", "Label"},
                      {"name", "header_text"},
                      {"style", "outline"},
                      {"color0", 0xffffff},
                      {"color1", 0x000000},
                      {"textSize", 65},
                      {"x", 610},
                      {"y", 60}}),
             node(S, {{"class", "Label"},
                      {"name", "desc_text"},
                      {"style", "txt"},
                      {"color0", 0x000000},
                      {"textSize", 42},
                      {"align", "center"},
                      {"maxWidth", 1100},
                      {"wordWrap", true},
                      {"roundPos", false},
                      {"x", 610},
                      {"y", 470}}),
             textButton(S, "button_continue", "BUTTON_CONTINUE", phone ? 340 : 415,
                        phone ? 1.3 : 1),
             textButton(S, "button_share", "BUTTON_SHARE", phone ? 880 : 805, phone ? 1.3 : 1)})));
    return d;
}

// Seven spreads, a left and a right page each.
Table* pagePositions(State& S) {
    Table* list = S.newTable();
    for (int i = 0; i < 14; ++i) {
        // Even indices are left pages and odd ones right pages: i = 4 gives x = 650 and i = 5
        // gives x = 1450, which together form the third spread. These columns match those of the
        // pageL and pageR labels in the album, so move them together.
        bool left = i % 2 == 0;
        double x = left ? 650 : 1450;
        // Each entry gets its own three tables, so adjusting one page's photo, story or share
        // position cannot shift another page's.
        list->append(Value(
            vm::tableOf(S, {{"photo", vm::tableOf(S, {{"x", x}, {"y", 620}, {"rotation", -5}})},
                            {"story", vm::tableOf(S, {{"x", x}, {"y", 1060}, {"rotation", -3}})},
                            {"share", vm::tableOf(S, {{"x", x}, {"y", 1250}, {"rotation", 0}})}})));
    }
    return list;
}

// Makes a new table on each call, so the album's share, decal and story data can be changed
// separately although they start out equal.
Table* anchored(State& S) {
    return vm::tableOf(S, {{"x", 0}, {"y", 0}, {"anchor", "center"}});
}

// Laid out on a fixed area of 2048 by 1536. The background and the book sit at its centre (1024,
// 768), and the prev and next buttons are anchored to its left and right edges at x = 0 and x =
// 2048.
Table* album(State& S) {
    Table* d = vm::tableOf(
        S, {{"class", "MemorableMomentsDialog"},
            {"name", "memorable_moments"},
            {"width", 2048},
            {"height", 1536},
            {"overlayPosition", point(S, 0, 0)},
            {"initialAlpha", 0},
            {"initialScale", 2},
            {"diffPos", point(S, 350, 100)},
            {"flash", vm::tableOf(S, {{"delay", 800}, {"increase", 400}})},
            {"shareAnchor", "center"},
            {"decalAnchor", "center"},
            {"storyAnchor", "center"},
            {"shareData", anchored(S)},
            {"decalData", anchored(S)},
            {"storyData", anchored(S)},
            {"photoData", vm::tableOf(S, {{"x", 275.06}, {"y", 451.63}, {"anchor", "center"}})},
            {"pagePositions", pagePositions(S)}});
    // The two page labels differ only in name, column and tilt. They start at alpha 0, so they
    // cannot be seen until something raises it.
    auto page = [&](const char* name, double x, double tilt) {
        return node(S, {{"class", "Label"},
                        {"name", name},
                        {"style", "txt"},
                        {"textSize", 32},
                        {"x", x},
                        {"y", 1380},
                        {"rotation", tilt},
                        {"alpha", 0}});
    };
    d->rawset("components", Value(nodes(S, {node(S, {{"class", "Sprite"},
                                                     {"name", "bg"},
                                                     {"image", "background:moments"},
                                                     {"x", 1024},
                                                     {"y", 768}}),
                                            node(S, {{"class", "Sprite"},
                                                     {"name", "book"},
                                                     {"image", "book1:moments"},
                                                     {"x", 1024},
                                                     {"y", 768}}),
                                            page("pageL", 650, -5), page("pageR", 1450, -10),
                                            node(S, {{"class", "Button"},
                                                     {"name", "prev"},
                                                     {"image", "button_prev:shop"},
                                                     {"anchor", "left"},
                                                     {"x", 0},
                                                     {"y", 768}}),
                                            node(S, {{"class", "Button"},
                                                     {"name", "next"},
                                                     {"image", "button_next:shop"},
                                                     {"anchor", "right"},
                                                     {"x", 2048},
                                                     {"y", 768}}),
                                            node(S, {{"class", "Button"},
                                                     {"name", "back"},
                                                     {"image", "button_close:shop"},
                                                     {"scale", 1.5},
                                                     {"x", 1850},
                                                     {"y", 170}})})));
    return d;
}

// Runs script/Main first, then checks for each engine class before touching it, so an unregistered
// class stops the load with a clear message.
Values momentsModule(State& S, Args) {
    engine::runModule(S, "script/Main");
    engine::check(S, engine::getClass(S, "ScriptTask") != nullptr,
                  "The engine class ScriptTask is not registered");
    Table* task = engine::deriveScriptClass(S, "MomentTask", "ScriptTask");
    defineMethod(task, "start", momentStart);
    defineMethod(task, "update", momentUpdate);
    defineMethod(task, "skip", momentSkip);
    // Moment is changed in place, not derived from as ScriptTask is, so the two methods below
    // belong to the engine's own class and not to a separate subclass.
    Table* moment = engine::getClass(S, "Moment");
    engine::check(S, moment != nullptr, "The engine class Moment is not registered");
    defineMethod(moment, "initFloatingThing", initFloatingThing);
    // Nobody is sent to work at a moment.
    defineMethod(moment, "allowWork", [](State&, Args) { return Values(Value(false)); });

    // A registry holds one entry per name: adding under a name that is already there replaces the
    // earlier descriptor.
    add(S, "dialogs", "memorable_moment_ingame", photoDialog(S));
    add(S, "dialogs", "memorable_moments", album(S));
    add(S, "blueprints", "memorableMomentsReplyLabel", label(S, nullptr, 267.89, 382.74));
    add(S, "blueprints", "memorableMomentsTitle", label(S, "title", 267.89, 453.5));
    // These last three blueprints have equal contents but separate tables, so one can be restyled
    // without touching the others.
    add(S, "blueprints", "memorableMomentsDescription", label(S, "description", 267.89, 447.5));
    add(S, "blueprints", "memorableMomentsClick", label(S, "description", 267.89, 447.5));
    add(S, "blueprints", "memorableMomentsCapture", label(S, "description", 267.89, 447.5));
    return {};
}

// Constructed at program start-up. It ties the module's path to its function, and the tables above
// are built only once that function is run with a State.
engine::CodeModule registration("script/scenes/Moments", momentsModule);

}  // namespace

}  // namespace script::scenes
