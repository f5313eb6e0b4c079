// script/Level: the script half of the level. Methods on the engine classes `Level` and
// `PimLevel`: the hooks the engine drives, the trigger chain and the level's trigger handler,
// deliveries and tray removals, cutscene moods and emotions, actor resolution and character
// creation, hint arrows, and the post-shift chain.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/nodes/SceneTree.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace script {
// Script functions written in C++ are bound onto two class tables, and levelModule does the
// binding once both classes are registered. Engine calls arrive with the level as first argument;
// most methods then look up a handler by name on the level, its nodes or a global table, and call
// it if it is callable. State is shared through fields on those tables: a cutscene start parks
// mood and selection for its finish, and initializeLevel completes the product settings. Name
// lookups go through the level's own resolveSprite, so the PimLevel version is reached first and
// falls back to the Level one. The post-shift chain is built from two queued call steps that run
// later, one after the other.
void defineLevelSpawning(vm::Table* pim);      // LevelSpawning.cpp
void defineLevelReservations(vm::Table* pim);  // LevelReservations.cpp
}  // namespace script

namespace {

using engine::check;
using engine::defineMethod;
using script::callable;
using script::callWith;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Each bound method starts here: argument 0 must be the level, and op names the method being
// called.
Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "the level");
}

// A value other than nothing and false: what ends a chain of handlers.
bool decides(Value v) {
    // Zero and an empty string therefore count as an answer and stop a chain; only nil and false
    // let the next handler be asked.
    return !v.isNil() && !v.isFalse();
}

// Every node of a subtree, its root first, in the engine's walk order. Taken before any hook
// runs, so hooks that add or remove nodes do not disturb the walk.
std::vector<Table*> subtree(Table* root) {
    // A null root gives an empty list, so callers may pass a missing gameLayer without checking it
    // first.
    std::vector<Table*> nodes;
    if (!root) return nodes;
    nodes.push_back(root);
    for (Table* t = platform::getNext(root, root); t; t = platform::getNext(t, root))
        nodes.push_back(t);
    return nodes;
}

// Reads the node's own field with rawget. The node lists are snapshots, so a node deleted by an
// earlier hook is still in the list and has to be filtered out when its turn comes.
bool gone(Table* node) {
    return node->rawget("__deleted"_key).truthy();
}

// A level-wide hook reaches every node that has it, never the level itself.
void forward(Table* level, const char* hook, bool skipObsolete) {
    // The hook is looked up when the node's turn comes, not when the list is taken, so a change
    // made by an earlier hook counts. With skipObsolete false, obsolete nodes are told as well;
    // the shift start/end and day-won hooks use that.
    for (Table* n : subtree(level)) {
        if (n == level || gone(n)) continue;
        if (skipObsolete && n->get("obsolete"_key).truthy()) continue;
        Value f = n->get(hook);
        if (callable(f)) callWith(level->state(), f, {Value(n)});
    }
}

Table* levelClass(State& S) {
    return engine::getClass(S, "Level"_key);
}

Table* pimLevelClass(State& S) {
    return engine::getClass(S, "PimLevel"_key);
}

// Calls the function found on the class itself, bypassing whatever the level object or a derived
// class puts in front of it. The arguments go on unchanged, so a must already begin with the
// level. A missing function raises a script error.
Values callOnClass(State& S, Table* cls, const char* name, Args a) {
    Value f = cls->get(name);
    if (!f.isFunction()) S.error(std::string("the level class has no ") + name);
    return f.function()->call(a);
}

// Goes through the level's method table rather than calling a C++ function directly, so a PimLevel
// also understands "cleaner" and "entertainer" here.
Value resolveSpriteOf(Table* level, Value name) {
    return level->call("resolveSprite"_key, name).first();
}

// ---- trigger chain ----

Values fireTrigger(State& S, Args a) {
    // Asks the current event, then the task system, then the level, and stops at the first answer
    // that is neither nil nor false. The last answer received is returned even if it decided
    // nothing, so a caller can get false back.
    Table* self = selfOf(S, a, "fireTrigger");
    Value name = vm::arg(a, 1);
    // Further values go on as given, spread the way unpack10 spreads them, with an empty meta
    // in place of a missing one.
    std::vector<Value> further(a.size() > 2 ? a.begin() + 2 : a.end(), a.end());
    // At least one further value must exist, because slot 0 is the meta that handlers index.
    if (further.empty()) further.resize(1);
    if (further[0].isNil()) further[0] = Value(S.newTable());
    size_t n = further.size();
    // Pads with nils to a fixed argument count. A trigger with only a name ends up with 4 further
    // values (a new table and three nils), one with 6 gets 10, and one with 12 keeps 12.
    further.resize(n <= 4 ? 4 : n <= 10 ? 10 : n);

    // The handler goes in front as its own self, so the same name and values can be offered to the
    // event, the task system and the level in turn.
    auto ask = [&](Table* handler, Value f) {
        std::vector<Value> args{Value(handler), name};
        args.insert(args.end(), further.begin(), further.end());
        return vm::callValue(S, f, Args(args.data(), args.size()));
    };
    Values answer;
    if (Table* ev = self->get("event"_key).table()) {
        Value f = ev->get("handleTrigger"_key);
        if (callable(f)) answer = ask(ev, f);
    }
    if (!decides(answer.first())) {
        if (Table* ts = S.global("taskSystem").table()) {
            Value f = ts->get("handleTrigger"_key);
            if (callable(f)) answer = ask(ts, f);
        }
    }
    if (!decides(answer.first())) {
        Value f = self->get("handleTrigger"_key);
        if (callable(f)) answer = ask(self, f);
    }
    return answer;
}

// Every branch returns no value, so in the fireTrigger chain this handler never reports a
// decision. Names it does not know, and names that are not strings, go to the Level class.
Values handleTrigger(State& S, Args a) {
    Table* self = selfOf(S, a, "handleTrigger");
    Value nameValue = vm::arg(a, 1);
    std::string name = nameValue.isString() ? std::string(nameValue.str()) : "";
    Table* meta = vm::arg(a, 2).table();
    // Calls the Level class's version and drops its results. Going through the level object
    // instead would find this method again and recurse without end.
    auto base = [&](Args args) {
        callOnClass(S, levelClass(S), "handleTrigger", args);
        return Values();
    };

    if (name == "spawn") {
        if (!meta) return Values();
        Value params = meta->get("params"_key);
        // Params may be given as text. When it parses to a table, its fields are copied onto meta
        // with a depth of 1, before clockSprite is read, so the parsed fields take part in the
        // checks below. Text that does not parse to a table leaves meta as it was.
        if (params.isString()) {
            Value parsed = S.call(S.global("tryParse"), {params}).first();
            if (parsed.isTable()) engine::copyInto(S, Value(meta), parsed, 1, true);
        }
        Table* clock = meta->get("clockSprite"_key).table();
        // A spawn tied to a clock sprite goes ahead only if that sprite's reservation succeeded; a
        // spawn without a clock sprite is not held back.
        if (clock && !clock->get("reservationSuccess"_key).truthy()) return Values();
        Value group = self->call("spawnCustomerGroup"_key, Value(meta)).first();
        if (Table* g = group.table()) {
            // Runs after spawnCustomerGroup has returned, so the hook receives the finished group.
            Value f = g->get("onInitialized"_key);
            if (callable(f)) callWith(S, f, {group});
        }
        return Values();
    }
    if (name == "call") {
        Value f = meta ? meta->get("func"_key) : Value();
        check(S, callable(f), "The trigger \"call\" needs a callable func in its meta");
        callWith(S, f, {Value(meta), Value(self)});
        return Values();
    }
    if (name == "object") {
        Value target = meta ? meta->get("name"_key) : Value();
        if (target.isNil()) {
            // With no target name the trigger belongs to the Level class. It is passed on with
            // just the name and meta; further values are not forwarded.
            Value args[] = {Value(self), S.str("object"), Value(meta)};
            return base(Args(args, 3));
        }
        Table* sprite = resolveSpriteOf(self, target).table();
        // An unknown sprite, or one with no handleTrigger, ends the trigger quietly.
        if (!sprite) return Values();
        Value f = sprite->get("handleTrigger"_key);
        if (!callable(f)) return Values();
        // The target sees meta's type as the trigger name: meta {name = "door", type = "open"}
        // makes the door handle "open". Without a type it handles "object".
        Value type = meta->get("type"_key);
        callWith(S, f, {Value(sprite), type.isNil() ? S.str("object") : type, Value(meta)});
        return Values();
    }
    if (name == "startShift") {
        self->call("shiftStart"_key);
        return Values();
    }
    if (name == "finishShift") {
        self->call("finishShift"_key);
        return Values();
    }
    if (name == "showTray" || name == "hideTray") {
        Value hero = S.global("hero");
        Value tray = self->call("getTray"_key, hero).first();
        // A hero without a tray is a script error here, unlike the quiet exits of the object
        // trigger.
        check(S, tray.isTable(), "Actor '" + S.toString(hero) + "' does not have a tray!");
        Value duration = meta ? meta->get("duration"_key) : Value();
        // Both names share one animation step: alpha goes to 1 for showTray and to 0 for hideTray,
        // with a duration of 0 unless meta gives one.
        Table* step = vm::tableOf(S, {{"alpha", name == "showTray" ? 1 : 0},
                                      {"duration", duration.isNil() ? Value(0) : duration}});
        tray.table()->call("animate"_key, Value(step));
        return Values();
    }
    return base(a);
}

// ---- hooks ----

Values preInitializeLevel(State& S, Args a) {
    forward(selfOf(S, a, "preInitializeLevel"), "onPreInitializeLevel", true);
    return {};
}

// Fills in defaults so that later readers find a complete entry for each possible product. Values
// already set on the level are kept, and possibleProducts has no default: a level without it
// fails.
Values initializeLevel(State& S, Args a) {
    Table* self = selfOf(S, a, "initializeLevel");
    if (self->get("closeDelay"_key).isNil()) self->set("closeDelay"_key, Value(4000));

    Value settings = self->get("productSettings"_key);
    if (!settings.isTable()) {
        settings = Value(S.newTable());
        self->set("productSettings"_key, settings);
        // Readers of the description (the gesture stations) see the same completed entries.
        Table* desc = S.global("levelDesc").table();
        if (desc && desc->get("productSettings"_key).isNil())
            desc->set("productSettings"_key, settings);
    }
    Value defaults = self->get("defaultPoductSettings"_key);
    // The pairs are collected first because the loop below writes into the same table, which must
    // not change while it is being walked.
    std::vector<std::pair<Value, Value>> entries;
    settings.table()->forEach([&](Value k, Value v) { entries.emplace_back(k, v); });
    for (auto& [product, entry] : entries) {
        // Each product gets its own full copy of the defaults with its entry laid on top: defaults
        // {a = 1, b = 2} and entry {b = 5} give {a = 1, b = 5}. Results are stored back into the
        // existing table, so others holding that table see them too.
        Table* full = engine::copy(S, defaults, engine::kAllLevels);
        engine::copyInto(S, Value(full), entry, engine::kAllLevels, true);
        settings.table()->rawset(product, Value(full));
    }

    Table* possible = self->get("possibleProducts"_key).table();
    check(S, possible != nullptr, "The level description needs a 'possibleProducts' list");
    for (size_t i = 1; i <= possible->length(); ++i) {
        Value product = possible->rawgeti(static_cast<int64_t>(i));
        // Holes in the list and products that already have settings are skipped, so a repeated
        // product is filled in once.
        if (product.isNil() || !settings.table()->index(product).isNil()) continue;
        // A separate copy per product keeps a later change to one product's settings from reaching
        // the others.
        settings.table()->setIndex(product, Value(engine::copy(S, defaults, engine::kAllLevels)));
    }

    if (self->get("placeChances"_key).isNil()) {
        self->set("placeChances"_key, Value(vm::tableOf(S, {{"table", 50}, {"counter", 50}})));
    }
    return {};
}

// The order matters: nodes are initialized first, then the level's own onInitialized runs, and
// only then are the trigger traits list and the position locks set up, so both see what the hooks
// have changed.
Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    forward(self, "onLevelInitialized", true);
    self->hook("onInitialized"_key);
    if (self->get("isGamePlayLevel"_key).truthy()) {
        // The index is set to 1 before the list is created, so createCustomerTriggerTraitsList
        // already finds it at the start.
        self->set("customerTriggerTraitsListIdx"_key, Value(1));
        self->call("createCustomerTriggerTraitsList"_key);
    }
    for (Value who : {S.global("hero"), self->get("entertainer"_key), self->get("cleaner"_key)}) {
        Table* c = who.table();
        if (!c) continue;
        c->set("doWalkToLock"_key, Value(true));
        // The lock is taken from where the character stands after the hooks have run. A level
        // without an entertainer or cleaner just skips that entry.
        c->set("positionLock"_key, c->get("location"_key));
    }
    return {};
}

Values onProductsInitialized(State& S, Args a) {
    forward(selfOf(S, a, "onProductsInitialized"), "onProductsInitialized", true);
    return {};
}

Values onShiftStartEnd(State& S, Args a) {
    Table* self = selfOf(S, a, "onShiftStartEnd");
    // The capital O makes this a different method from the one being run, so the call does not
    // loop back. Only the level is passed on, and the class must have the method or callOnClass
    // raises an error.
    callOnClass(S, pimLevelClass(S), "OnShiftStartEnd", Args(a.data(), 1));
    forward(self, "onShiftStartEnd", false);
    return {};
}

Values onWinFinishDay(State& S, Args a) {
    forward(selfOf(S, a, "onWinFinishDay"), "onWinFinishDay", false);
    return {};
}

// Bound to hooks that need no work here, such as onLevelEnd and onCancelChain, so a call to them
// finds a function and gets no value back.
Values nothing(State&, Args) {
    return {};
}

// ---- deliveries, trays, work ----

Values onDeliver(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeliver");
    Value order = vm::arg(a, 1), delivered = vm::arg(a, 2), owner = vm::arg(a, 3);
    Table* list = delivered.table();
    if (list && list->length() >= 1) self->call("onProductsDelivered"_key, order, delivered, owner);
    if (Table* ev = S.global("event").table()) {
        Value f = ev->get("onDeliver"_key);
        if (callable(f)) {
            Value answer = callWith(S, f, {Value(ev), order, delivered, owner}).first();
            if (!answer.isNil()) return Values(answer);
        }
    }
    return {};
}

// The product's source is asked first, then the event. A handler returns two values: the result,
// and whether that result is final.
Values onRemoveProductFromTray(State& S, Args a) {
    Table* self = selfOf(S, a, "onRemoveProductFromTray");
    Value tray = vm::arg(a, 1), product = vm::arg(a, 2);
    Value handled;
    auto ask = [&](Table* handler) {
        Value f = handler ? handler->get("onRemoveProductFromTray"_key) : Value();
        if (!callable(f)) return false;
        Values r = callWith(S, f, {Value(handler), tray, product});
        // Kept even when the answer is not final. If the source returns (x, false) and the event
        // has no handler, x is still returned; if the event does answer, its first value replaces
        // x, even with nil.
        handled = r[0];
        return r[1].truthy();
    };
    Table* source = product.isTable() ? product.table()->get("source"_key).table() : nullptr;
    if (ask(source)) return Values(handled);
    if (ask(self->get("event"_key).table())) return Values(handled);
    return handled.isNil() ? Values() : Values(handled);
}

Values onWorkStart(State&, Args) {
    return Values(Value(false));  // the level itself is never worked on
}

// ---- cutscene starts and ends ----

Values onAnimationStarted(State& S, Args a) {
    Table* self = selfOf(S, a, "onAnimationStarted");
    Table* root = vm::arg(a, 1).table();
    if (!root) return {};
    Value mood = root->get("musicMoodStart"_key);
    // "-" is a marker and is replaced before the call. A nil mood means the cutscene leaves the
    // music alone.
    if (mood.isString() && mood.str() == "-") mood = S.str("");
    // Must be stored before setMusicAndMood runs, or the finish would fall back to the cutscene's
    // own mood instead of the one before it.
    root->set("musicMoodEnd_original"_key, self->get("musicMood"_key));
    Value setMusic = self->get("setMusicAndMood"_key);
    if (callable(setMusic) && !mood.isNil()) {
        callWith(S, setMusic,
                 {Value(self), Value(vm::tableOf(S, {{"mood", mood}, {"quickFade", true}}))});
    }
    if (Table* selected = self->get("selectedObject"_key).table()) {
        self->set("wasSelected"_key, selected->get("selected"_key));
        selected->set("selected"_key, Value(false));
    }
    return {};
}

Values onAnimationFinished(State& S, Args a) {
    Table* self = selfOf(S, a, "onAnimationFinished");
    Table* root = vm::arg(a, 1).table();
    if (!root) return {};
    // An explicit end mood wins, "-" is replaced as at the start, and a nil one falls back to the
    // mood saved by onAnimationStarted.
    Value mood = root->get("musicMoodEnd"_key);
    if (mood.isString() && mood.str() == "-") {
        mood = S.str("");
    } else if (mood.isNil()) {
        mood = root->get("musicMoodEnd_original"_key);
    }
    Value setMusic = self->get("setMusicAndMood"_key);
    if (callable(setMusic)) {
        Table* req = vm::tableOf(S, {{"quickFade", true}});
        // Unlike at the start, the call is made even when the mood is nil; the request then simply
        // carries no mood field.
        req->rawset("mood"_key, mood);
        callWith(S, setMusic, {Value(self), Value(req)});
    }
    if (Table* selected = self->get("selectedObject"_key).table())
        selected->set("selected"_key, self->get("wasSelected"_key));

    // The default is written onto the root, so later readers of the root see the setting that was
    // used.
    if (root->get("resetEmotionsOnFinish"_key).isNil())
        root->set("resetEmotionsOnFinish"_key, S.str("default"));
    Value reset = root->get("resetEmotionsOnFinish"_key);
    Value id = root->get("id"_key);
    // Only the emotion reset is skipped for these roots; music and selection have already been
    // restored above.
    if ((id.isString() && id.str() == "postShift") || (reset.isString() && reset.str() == "none"))
        return {};

    // The setting picks whose emotion is cleared: "default" the three fixed characters, "all"
    // whatever the root's getActors lists, and any other value the one sprite it names.
    std::vector<Value> actors;
    if (reset.isString() && reset.str() == "default") {
        actors = {S.global("hero"), self->get("cleaner"_key), self->get("entertainer"_key)};
    } else if (reset.isString() && reset.str() == "all") {
        if (Table* all = root->call("getActors"_key).first().table())
            all->forEach([&](Value, Value v) { actors.push_back(v); });
    } else {
        actors = {resolveSpriteOf(self, reset)};
    }
    for (const Value& v : actors) {
        Table* actor = v.table();
        if (!actor) continue;
        Value emotion = actor->get("emotion"_key);
        // Only a non-empty emotion is written, so actors without one are not touched.
        if (emotion.isString() && !emotion.str().empty()) actor->set("emotion"_key, S.str(""));
    }
    return {};
}

// ---- queries ----

Values getObjectInLevelThatCanMakeIngredient(State& S, Args a) {
    Table* self = selfOf(S, a, "getObjectInLevelThatCanMakeIngredient");
    Value ingredient = vm::arg(a, 1), product = vm::arg(a, 2), unfinished = vm::arg(a, 3);
    for (Table* n : subtree(self->get("gameLayer"_key).table())) {
        if (gone(n)) continue;
        Value f = n->get("getObjectThatCanMakeIngredient"_key);
        if (!callable(f)) continue;
        Table* maker = callWith(S, f, {Value(n), ingredient, unfinished}).first().table();
        if (!maker) continue;
        Value g = maker->get("getFirstObjectInUseChain"_key);
        if (!callable(g)) continue;
        Value candidate = callWith(S, g, {Value(maker), product}).first();
        if (decides(candidate)) return Values(candidate);
    }
    return {};
}

// Adds up countProduct over the orders of all customer groups: orders answering 2 and 1 give 3. A
// group without an order, or an order without the method, adds nothing.
Values getNumTimedProductOrdered(State& S, Args a) {
    Table* self = selfOf(S, a, "getNumTimedProductOrdered");
    Value product = vm::arg(a, 1);
    double count = 0;
    if (Table* groups = self->get("customerGroups"_key).table()) {
        groups->forEach([&](Value, Value g) {
            Table* order = g.isTable() ? g.table()->get("order"_key).table() : nullptr;
            if (!order) return;
            Value f = order->get("countProduct"_key);
            if (callable(f)) count += callWith(S, f, {Value(order), product}).first().numberOr(0);
        });
    }
    return Values(Value(count));
}

// Only "guitarqueue" is really looked up, by asking the queue object whether it has its table. Any
// other place is reported as existing, and a missing queue or method gives false.
Values placeExists(State& S, Args a) {
    Table* self = selfOf(S, a, "placeExists");
    Value place = vm::arg(a, 1);
    if (!(place.isString() && place.str() == "guitarqueue")) return Values(Value(true));
    Table* queue = self->call("getObject"_key, place).first().table();
    Value f = queue ? queue->get("hasDestinyTable"_key) : Value();
    if (!callable(f)) return Values(Value(false));
    return Values(callWith(S, f, {Value(queue)}).first());
}

// Can only veto: it returns false to block a trigger and no value otherwise. A bonus character is
// blocked unless valueAdders has a truthy spawnBonusCharacters.
Values shouldCreateTrigger(State& S, Args a) {
    Table* self = selfOf(S, a, "shouldCreateTrigger");
    if (S.global("g_animationMode").truthy()) return Values(Value(false));
    Table* meta = vm::arg(a, 2).table();
    if (meta && meta->get("isBonusCharacter"_key).truthy()) {
        Table* adders = self->get("valueAdders"_key).table();
        if (!adders || !adders->get("spawnBonusCharacters"_key).truthy())
            return Values(Value(false));
    }
    return {};
}

Values debugHeroWalkTo(State& S, Args a) {
    Table* self = selfOf(S, a, "debugHeroWalkTo");
    Value hero = S.global("hero");
    Value before = self->get("beforeAddWorkTaskOnClick"_key);
    // The hook gets nil in place of a clicked object, because the walk goes to a bare position.
    if (callable(before)) callWith(S, before, {Value(self), Value(), hero});
    Table* h = hero.table();
    if (!h) return {};
    Table* task = vm::tableOf(S, {{"class", "WalkToTask"}, {"playDefaultOnFinish", true}});
    task->rawset("target"_key, Value(vm::tableOf(S, {{"x", vm::arg(a, 1)}, {"y", vm::arg(a, 2)}})));
    // A hero with its own addTask takes the task directly. The global task system has to be told
    // who walks, so only on that path is the actor added.
    if (callable(h->get("addTask"_key))) {
        h->call("addTask"_key, Value(task));
    } else if (Table* ts = S.global("taskSystem").table()) {
        task->rawset("actor"_key, hero);
        ts->call("addTask"_key, Value(task));
    }
    return {};
}

// ---- actors, sprites and characters ----

Values levelResolveSprite(State& S, Args a) {
    Table* self = selfOf(S, a, "resolveSprite");
    Value name = vm::arg(a, 1);
    if (!name.isString()) return {};
    std::string_view n = name.str();
    if (n == "hero") return Values(S.global("hero"));
    if (n == "game") return Values(self->get("gameLayer"_key));
    if (n == "level") return Values(Value(self));
    return Values(self->call("getSpriteExt"_key, name).first());
}

// The two staff names are read from fields of the level. Everything else goes to the Level class's
// function directly, since calling resolveSprite on the level would come straight back here.
Values pimResolveSprite(State& S, Args a) {
    Table* self = selfOf(S, a, "resolveSprite");
    Value name = vm::arg(a, 1);
    if (name.isString() && (name.str() == "cleaner" || name.str() == "entertainer"))
        return Values(self->get(name.str()));
    return Values(callOnClass(S, levelClass(S), "resolveSprite", a).first());
}

Values createCharacter(State& S, Args a) {
    Table* self = selfOf(S, a, "createCharacter");
    Table* desc = vm::arg(a, 1).table();
    check(S, desc != nullptr, "createCharacter needs a character description");
    Table* types = S.global("characterTypes").table();
    check(S, types != nullptr, "characterTypes must be a table");
    Table* base = types->rawget("default"_key).table();
    check(S, base != nullptr, "characterTypes.default must be a table");

    // The description wins over its kind, and its kind over the default record.
    Table* full = engine::copy(S, Value(base), engine::kAllLevels);
    Value traits = desc->get("traits"_key);
    if (!traits.isNil()) {
        if (Table* kind = types->index(traits).table())
            engine::copyInto(S, Value(full), Value(kind), engine::kAllLevels, true);
    }
    engine::copyInto(S, Value(full), Value(desc), engine::kAllLevels, true);
    if (!full->rawget("class"_key).isString()) full->rawset("class"_key, S.str("PimCharacter"));

    Value character = self->call("add"_key, Value(full)).first();
    if (Table* c = character.table()) {
        // Called after add, so the hook runs on the object the level has created, not on the
        // description.
        Value f = c->get("onCreated"_key);
        if (callable(f)) callWith(S, f, {character});
    }
    return Values(character);
}

// A description (or a node's own table) turned into an object: a sprite its name or kind
// names, else a new character.
Value actorFromTable(State& S, Table* self, Table* v) {
    // A node is already an object; a description is never made of it.
    if (platform::nodeOf(v)) return Value(v);
    // The name is preferred and traits is used only when there is no name. A table in either place
    // is taken as the object itself.
    Value key = v->get("name"_key);
    if (key.isNil()) key = v->get("traits"_key);
    if (key.isTable()) return key;
    if (key.isString()) {
        Value found = resolveSpriteOf(self, key);
        if (found.isTable()) return found;
    }
    Value c = self->call("createCharacter"_key, Value(v)).first();
    if (Table* ch = c.table()) {
        Value valid = self->get("validPosition"_key);
        // Applies only while testing animations: a new character with x at or below -9999 is moved
        // to the level's validPosition. A missing x counts as 0 and is left alone.
        if (S.global("isTestingAnimation").truthy() && ch->get("x"_key).numberOr(0) <= -9999 &&
            !valid.isNil()) {
            ch->set("location"_key, valid);
        }
        // Set only on characters made here; a sprite found by name above returns earlier and stays
        // unmarked.
        ch->set("createdInAnimation"_key, Value(true));
    }
    return c;
}

// Tries the sources in order: the params mapping, an existing sprite, a character kind, then the
// text as an expression. What cannot be resolved is returned as given, so a caller must be ready
// for a value that is not a table.
Value resolveActor(State& S, Table* self, Value v, Value params, bool allowParse) {
    if (Table* p = params.table(); p && !v.isNil()) {
        // A mapped table is final, while a mapped name goes on through the steps below. With
        // params {boss = "cleaner"}, "boss" becomes "cleaner", which then resolves to a sprite.
        Value mapped = p->index(v);
        if (!mapped.isNil()) {
            v = mapped;
            if (v.isTable()) return v;
        }
    }
    if (v.isString()) {
        Value found = resolveSpriteOf(self, v);
        if (found.isTable()) return found;
        Table* types = S.global("characterTypes").table();
        if (types && !types->index(v).isNil()) {
            Value c = actorFromTable(S, self, vm::tableOf(S, {{"traits", v}}));
            if (c.isTable()) return c;
        }
        if (allowParse) {
            // Last resort: the text is compiled as an expression. "1 + 2" yields 3, which is no
            // actor, so 3 itself is returned. If compiling or running fails, or the result is nil,
            // the original string is returned.
            vm::Function* f = vm::compileChunk(S, "return " + std::string(v.str()));
            if (f) {
                State::Protected r = S.pcall(Value(f), Args());
                Value result = r.ok ? r.results.first() : Value();
                if (!result.isNil()) {
                    // The result is resolved once more with parsing off, so an expression that
                    // yields another string is not evaluated again and the recursion ends.
                    Value again = resolveActor(S, self, result, params, false);
                    return again.isTable() ? again : result;
                }
            }
        }
        return v;
    }
    if (v.isTable()) return actorFromTable(S, self, v.table());
    return v;
}

Values resolveActorMethod(State& S, Args a) {
    Table* self = selfOf(S, a, "resolveActor");
    // Parsing is on unless the third argument is exactly false; leaving it out or passing nil
    // keeps it on.
    return Values(resolveActor(S, self, vm::arg(a, 1), vm::arg(a, 2), !vm::arg(a, 3).isFalse()));
}

// Compares className for equality, so objects of a derived class with another className are not
// listed. The walk starts at the level itself, and no match gives an empty list, not nil.
Values getSpritesByExactType(State& S, Args a) {
    Table* self = selfOf(S, a, "getSpritesByExactType");
    Value name = vm::arg(a, 1);
    Table* list = S.newTable();
    for (Table* n : subtree(self)) {
        if (gone(n) || n->get("obsolete"_key).truthy()) continue;
        if (n->get("className"_key) == name) list->append(Value(n));
    }
    return Values(Value(list));
}

// The level that resolves names: the running level when called on a class.
Table* resolverOf(State& S, Table* self) {
    if (self && !self->binding()) return self;
    return S.global("level").table();
}

// Values that are not strings pass through unchanged. A name gives nil when there is no level to
// resolve it.
Value hintTarget(State& S, Table* self, Value o) {
    if (o.isString()) {
        Table* resolver = resolverOf(S, self);
        o = resolver ? resolveSpriteOf(resolver, o) : Value();
    }
    return o;
}

// Replaces the object's own hook with the class's function. If the class has none, nil is stored,
// which removes the object's own entry.
void restoreClassHook(Table* o) {
    Table* cls = o->get("class"_key).table();
    o->rawset("onAddWorkTaskOn"_key, cls ? cls->get("onAddWorkTaskOn"_key) : Value());
}

Values createGenericFloater(State& S, Args a) {
    Table* self = selfOf(S, a, "createGenericFloater");
    Table* req = vm::tableOf(S, {{"id", "generic"}, {"align", "center"}});
    req->rawset("textId"_key, vm::arg(a, 1));
    req->rawset("x"_key, vm::arg(a, 2));
    req->rawset("y"_key, vm::arg(a, 3));
    return Values(self->call("createFloater"_key, Value(req)).first());
}

// The running level's value is its player's: the profile holds the one lookup.
Values getMetaDifficultyValue(State& S, Args a) {
    Value t = vm::arg(a, 1);
    // A plain number is already the value, so it needs no player.
    if (t.isNumber()) return Values(t);
    Table* player = S.global("player").table();
    check(S, script::has(player, "getMetaDifficultyValue"),
          "getMetaDifficultyValue needs the player profile");
    return Values(player->call("getMetaDifficultyValue"_key, t).first());
}

// ---- end of shift ----

Values getDirtyStateImage(State& S, Args a) {
    Table* self = selfOf(S, a, "getDirtyStateImage");
    Table* customer = vm::arg(a, 1).table();
    Table* entry = vm::arg(a, 2).table();
    Value candidate;
    if (Table* images = self->get("dirtyStateImages"_key).table()) {
        Value anim = customer ? customer->get("currentAnimation"_key) : Value();
        if (!anim.isNil()) candidate = images->index(anim);
        if (candidate.isNil()) candidate = images->get("default"_key);
    }
    bool fromProduct = candidate.isString() && candidate.str() == "[product]";
    if (!candidate.isNil() && !fromProduct) return Values(candidate);
    if (fromProduct && entry && !entry->get("dirty"_key).isNil())
        return Values(entry->get("dirty"_key));
    return Values(S.str("plate"));
}

Values stopAllSoundLoops(State& S, Args a) {
    Table* self = selfOf(S, a, "stopAllSoundLoops");
    for (Table* n : subtree(self->get("gameLayer"_key).table())) {
        if (gone(n)) continue;
        Value f = n->get("stopLoopSample"_key);
        if (callable(f)) callWith(S, f, {Value(n)});
    }
    return {};
}

// Cutscene actors as the sprites they already are; nothing is created or evaluated here.
Value existingActor(State& S, Table* self, Value v) {
    if (v.isString()) return resolveSpriteOf(self, v);
    Table* t = v.table();
    if (!t) return {};
    if (platform::nodeOf(t)) return v;
    Value key = t->get("name"_key);
    if (key.isNil()) key = t->get("traits"_key);
    if (key.isTable()) return key;
    return key.isString() ? resolveSpriteOf(self, key) : Value();
}

Values removeSpecialEmotions(State& S, Args a) {
    Table* self = selfOf(S, a, "removeSpecialEmotions");
    Table* cleaner = self->get("cleaner"_key).table();
    Table* ts = S.global("taskSystem").table();
    if (!cleaner || !ts) return {};
    Table* desc = ts->hook("getAnimationDesc"_key, vm::arg(a, 1)).first().table();
    Table* actors = desc ? desc->get("actors"_key).table() : nullptr;
    if (!actors) return {};
    bool hit = false;
    actors->forEach([&](Value, Value v) {
        // The walk cannot be left early, so once the cleaner is found the remaining actors are
        // skipped.
        if (hit) return;
        Table* actor = existingActor(S, self, v).table();
        hit = actor && actor->get("name"_key) == cleaner->get("name"_key);
    });
    if (hit) {
        // The appearances are removed only when the cleaner plays in the given animation, matched
        // by name.
        cleaner->hook("removeAppearance"_key, "helper");
        cleaner->hook("removeAppearance"_key, "cleaner");
    }
    return {};
}

bool hasAtEnd(Value root) {
    return root.isTable() && root.table()->get("atEnd"_key).isFunction();
}

// A stand-by root for when the event supplies none that can be used. It gives nil if there is no
// animation function to build one, and the check in createPostShiftAnimation then fails.
Value emptyRoot(State& S) {
    Table* anim = engine::wm(S)->get("anim"_key).table();
    Value f = anim ? anim->get("animation"_key) : Value();
    if (!f.isFunction()) return {};
    return S.call(f, {S.global("scene"), S.str("")}).first();
}

// Wraps a script function as a task description, the form the atEnd calls below are given.
Table* callTask(State& S, Value func) {
    Table* d = vm::tableOf(S, {{"class", "CallTask"}});
    d->rawset("func"_key, func);
    return d;
}

// Returns the root of the shift-finish animation with an end step attached. That step runs later
// and either starts the postShift cutscene, with a close step at its end, or goes straight to
// shiftPendingFinish.
Values createPostShiftAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "createPostShiftAnimation");
    if (!self->get("stopAllSoundLoopsOnLevelEnd"_key).isFalse())
        self->call("stopAllSoundLoops"_key);

    bool wanted = true;
    Table* player = S.global("player").table();
    if (player && player->get("skipAllStory"_key).truthy()) {
        wanted = false;
    } else if (self->get("isGamePlayLevel"_key).truthy()) {
        // A gameplay level must reach its first star for the cutscene: with star1Score 1000, a
        // score of 999 skips it and 1000 shows it. Levels that are not gameplay levels show it
        // unless all story is skipped.
        wanted = self->get("score"_key).numberOr(0) >= self->get("star1Score"_key).numberOr(0);
    }

    Value root;
    if (Table* ev = S.global("event").table()) {
        Value f = ev->get("onShiftFinish"_key);
        if (callable(f)) root = callWith(S, f, {Value(ev)}).first();
    }
    if (root.isNil()) root = emptyRoot(S);
    // A root without atEnd could not carry the end step and the shift would never move on, so it
    // is swapped for an empty one, and failing that the error is raised.
    if (!hasAtEnd(root)) {
        root = emptyRoot(S);
        check(S, hasAtEnd(root), "1. the famous atEnd error!");
    }

    Value closeStep = S.fn("postShift.close", [](State& S, Args) {
        // The level is looked up when the step runs, not captured. If the running level does not
        // carry the levelDeleted mark by then, nothing is finished.
        Table* current = S.global("level").table();
        if (current && current->get("levelDeleted"_key).truthy())
            current->call("onShiftFinishEnd"_key);
        return Values();
    });
    Value endStep = S.fn("postShift.end", [self, wanted, closeStep](State& S, Args) {
        if (wanted) {
            Table* ts = S.global("taskSystem").table();
            Value post = ts ? ts->hook("createAnimation"_key, "postShift").first() : Value();
            if (hasAtEnd(post)) {
                if (Table* lunet = S.global("lunet").table())
                    lunet->hook("removeAppearance"_key, "mood");
                self->call("removeSpecialEmotions"_key, "postShift");
                // Must be set before the close step can run, since that step calls
                // onShiftFinishEnd only on a level with this mark.
                self->set("levelDeleted"_key, Value(true));
                post.table()->call("atEnd"_key, Value(callTask(S, closeStep)));
                return Values();
            }
        }
        // Reached when the cutscene is not wanted or could not be created, so the shift still
        // finishes.
        if (Table* current = S.global("level").table()) current->call("shiftPendingFinish"_key);
        return Values();
    });
    root.table()->call("atEnd"_key, Value(callTask(S, endStep)));
    return Values(root);
}

// ---- the module ----

Values levelModule(State& S, Args) {
    Table* lv = levelClass(S);
    Table* pim = pimLevelClass(S);
    // Both tables are used without further checks below, so the module cannot run before the
    // engine has registered the classes.
    check(S, lv && pim, "The engine classes Level and PimLevel must be registered");
    engine::getClass(S, "Tray"_key);  // fetched for the tables; nothing is added to it

    defineMethod(lv, "fireTrigger", fireTrigger);
    defineMethod(lv, "onRemoveProductFromTray", onRemoveProductFromTray);
    defineMethod(lv, "onWorkStart", onWorkStart);
    defineMethod(lv, "onWorkFinish", nothing);
    defineMethod(lv, "onAnimationStarted", onAnimationStarted);
    defineMethod(lv, "onAnimationFinished", onAnimationFinished);
    defineMethod(lv, "resolveActor", resolveActorMethod);
    defineMethod(lv, "resolveSprite", levelResolveSprite);
    defineMethod(lv, "createGenericFloater", createGenericFloater);
    defineMethod(lv, "getMetaDifficultyValue", getMetaDifficultyValue);

    // Shared by every marked object: an arrow while it can be clicked, until work starts on it.
    Value needsHintArrow = S.fn("needsHintArrow", [](State&, Args a) {
        Table* o = vm::arg(a, 0).table();
        return Values(
            Value(o && o->get("visible"_key).truthy() && o->get("clickable"_key).truthy()));
    });
    Value onAddWorkTaskOn = S.fn("onAddWorkTaskOn", [](State&, Args a) {
        Table* o = vm::arg(a, 0).table();
        Table* task = vm::arg(a, 1).table();
        if (!o || !task) return Values();
        Value cls = task->get("className"_key);
        // Only a WorkTask removes the arrow; another kind, such as a WalkToTask, leaves it and
        // this hook in place.
        if (cls.isString() && cls.str() == "WorkTask") {
            o->rawset("needsHintArrow"_key, Value());
            restoreClassHook(o);
        }
        return Values();
    });
    // Both functions are made once and captured, so every marked object shares them. An omitted
    // importance leaves the one already on the object.
    defineMethod(lv, "placeHintArrow", [needsHintArrow, onAddWorkTaskOn](State& S, Args a) {
        Table* o = hintTarget(S, vm::arg(a, 0).table(), vm::arg(a, 1)).table();
        if (!o) return Values();
        o->set("needsHintArrow"_key, needsHintArrow);
        o->set("onAddWorkTaskOn"_key, onAddWorkTaskOn);
        if (!vm::arg(a, 2).isNil()) o->set("hintArrowImportance"_key, a[2]);
        return Values();
    });
    defineMethod(lv, "removeHintArrow", [](State& S, Args a) {
        Table* o = hintTarget(S, vm::arg(a, 0).table(), vm::arg(a, 1)).table();
        // An object without an arrow is left alone, so a work-task hook of its own is not reset by
        // a stray call.
        if (!o || o->get("needsHintArrow"_key).isNil()) return Values();
        o->rawset("needsHintArrow"_key, Value());
        if (o->get("class"_key).isTable()) restoreClassHook(o);
        return Values();
    });
    defineMethod(lv, "getSpritesByExactType", getSpritesByExactType);
    defineMethod(lv, "createCharacter", createCharacter);

    defineMethod(pim, "init",
                 [](State& S, Args a) { return callOnClass(S, pimLevelClass(S), "superInit", a); });
    defineMethod(pim, "preInitializeLevel", preInitializeLevel);
    defineMethod(pim, "initializeLevel", initializeLevel);
    script::defineLevelSpawning(pim);
    script::defineLevelReservations(pim);
    defineMethod(pim, "onLevelInitialized", onLevelInitialized);
    defineMethod(pim, "onLevelEnd", nothing);
    defineMethod(pim, "onProductsInitialized", onProductsInitialized);
    defineMethod(pim, "getNumTimedProductOrdered", getNumTimedProductOrdered);
    defineMethod(pim, "getObjectInLevelThatCanMakeIngredient",
                 getObjectInLevelThatCanMakeIngredient);
    defineMethod(pim, "onDeliver", onDeliver);
    defineMethod(pim, "onCustomerGroupStepDone", nothing);
    defineMethod(pim, "resolveSprite", pimResolveSprite);
    defineMethod(pim, "shouldCreateTrigger", shouldCreateTrigger);
    defineMethod(pim, "handleTrigger", handleTrigger);
    defineMethod(pim, "getDirtyStateImage", getDirtyStateImage);
    defineMethod(pim, "stopAllSoundLoops", stopAllSoundLoops);
    defineMethod(pim, "removeSpecialEmotions", removeSpecialEmotions);
    defineMethod(pim, "createPostShiftAnimation", createPostShiftAnimation);
    defineMethod(pim, "onWinFinishDay", onWinFinishDay);
    defineMethod(pim, "onShiftStartEnd", onShiftStartEnd);
    defineMethod(pim, "onCancelChain", nothing);
    defineMethod(pim, "debugHeroWalkTo", debugHeroWalkTo);
    defineMethod(pim, "placeExists", placeExists);
    return {};
}

// Constructed during static initialization. The class lookups sit in levelModule instead, because
// they need the engine classes to be registered first.
engine::CodeModule registration("script/Level", levelModule);

}  // namespace
