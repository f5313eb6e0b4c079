// script/objects/Tree: a product source that holds up to 20 fruits, each a product source of its
// own that names the tree as its notify object. Fruits regrow one after another at free spots of
// the tree while the shift's clock runs; one work on the tree picks every ripe fruit and sends
// them, one by one as the work progresses, to the tree's notify object.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::actorOf;
using script::fill;
using script::gone;
using script::stateIs;
using script::taskArg;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "Tree";
// The fruits are named by the fields fruit1 to fruit20. onLevelInitialized looks at exactly these,
// so a field fruit21 would be ignored.
constexpr int kMaxFruits = 20;
// Fruits sent to the notify object during the running pick; each goes once.
constexpr const char* kSentKey = "__pickedFruits";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a tree");
}

// Calls the IngredientButton version of a method directly. The overrides below use it to run the
// base behaviour, since calling the method on the tree itself would land in the override again.
Values plain(State& S, const char* name, Table* self, std::initializer_list<Value> args) {
    return script::baseCall(S, "IngredientButton", name, self, args);
}

// Copies the live entries of a script list into a vector. A missing list gives an empty result and
// gone entries are dropped, so a position in the vector may differ from the position in the list.
// Callers can loop over the copy while script calls change the list itself.
std::vector<Table*> tableList(Table* self, const char* key) {
    std::vector<Table*> out;
    if (Table* list = self->get(key).table()) {
        for (size_t i = 1; i <= list->length(); ++i) {
            Table* t = list->rawgeti(static_cast<int64_t>(i)).table();
            if (!gone(t)) out.push_back(t);
        }
    }
    return out;
}

std::vector<Table*> fruitsOf(Table* self) {
    return tableList(self, "fruits");
}

// The fruits' clicks work as a lock around a pick. notifyOnClick turns them off, and each way out
// of the work has to turn them on again: finish, cancel, an empty start and a refused start.
void setClickable(const std::vector<Table*>& fruits, bool on) {
    for (Table* f : fruits)
        f->set("clickable"_key, Value(on));
}

// Folds a gone notify object into null, so callers need to test for null only.
Table* notifyFor(State& S, Table* self, Value actor) {
    Table* n = self->call("getNotifyObject"_key, actor).first().table();
    return gone(n) ? nullptr : n;
}

// The bounds are read from the tree's fields at each draw, so a change to them counts from the
// next draw on. A missing or non-numeric bound counts as 0.
double draw(State& S, Table* self, const char* lo, const char* hi) {
    return engine::random(S, self->get(lo).numberOr(0), self->get(hi).numberOr(0));
}

// A spot of `growPositions`; the list must hold points.
bool spotOf(State& S, Table* self, int64_t idx, double& x, double& y) {
    Table* spots = self->get("growPositions"_key).table();
    Table* p = spots ? spots->rawgeti(idx).table() : nullptr;
    // A missing list and an index without a point both give false and leave x and y untouched.
    // Only a point whose coordinates are not numbers is reported as an error.
    if (!p) return false;
    Value px = p->get("x"_key), py = p->get("y"_key);
    check(S, px.isNumber() && py.isNumber(),
          "Spot " + std::to_string(idx) + " of the tree's 'growPositions' must be a point {x, y}");
    x = px.number();
    y = py.number();
    return true;
}

// ---- initialisation ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    plain(S, "init", self, {vm::arg(a, 1)});
    fill(self, "regrowDelayMin", Value(0));
    fill(self, "regrowDelayMax", Value(0));
    fill(self, "rotationMin", Value(0));
    fill(self, "rotationMax", Value(0));
    fill(self, "startFruitAvailable", Value(true));
    fill(self, "pickIndividual", Value(false));
    fill(self, "doRepositionFruits", Value(true));
    fill(self, "relativeToTree", Value(true));
    fill(self, "allowSimultaneous", Value(false));
    fill(self, "allowFlipFruit", Value(false));
    Value spots = self->get("growPositions"_key);
    // Nil passes here because onLevelInitialized then builds the list from the fruits' own
    // locations.
    check(S, spots.isNil() || spots.isTable(),
          "The tree's 'growPositions' must be a list of points");
    // These three are set outright, whatever the tree held before. The delay of 0 is only a start
    // value, as onLevelInitialized draws the first real one.
    self->set("regrowDelay"_key, Value(0));
    self->set("useLargeClickArea"_key, Value(false));
    self->set("clickable"_key, Value(true));
    return {};
}

// Builds the fruit list first, because everything after it works from that list: the spots, the
// attachment to the tree, the first showing and the clickability. The regrow delay is drawn last.
Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    plain(S, "onLevelInitialized", self, {});
    Table* level = script::levelOf(S);
    Table* fruits = S.newTable();
    for (int n = 1; n <= kMaxFruits; ++n) {
        Value name = self->get("fruit" + std::to_string(n));
        // Gaps in the numbering are allowed: with only fruit1 and fruit3 named, the list holds two
        // fruits. Without a level no name can be looked up and the list stays empty.
        if (!name.isString() || !level) continue;
        Table* fruit = level->call("getSpriteExt"_key, name).first().table();
        if (gone(fruit) || fruit == self) continue;
        // Fruits start inactive, and getNewFruitPosIdx ignores inactive fruits, so one that has
        // not been placed yet blocks no spot.
        fruit->call("setIngredientState"_key, S.str("inactive"), Value(false));
        fruits->append(Value(fruit));
    }
    self->set("fruits"_key, Value(fruits));
    std::vector<Table*> list = fruitsOf(self);

    Table* spots = self->get("growPositions"_key).table();
    // Makes sure there are at least as many spots as fruits. A fruit holds at most one spot, so an
    // inactive fruit about to be shown can then find a free one. With 2 spots and 3 fruits all
    // three locations are appended, which gives 5 spots.
    if (!spots || spots->length() < list.size()) {
        if (!spots) {
            spots = S.newTable();
            self->set("growPositions"_key, Value(spots));
        }
        // The locations are taken before the fruits become children of the tree. showFruit
        // subtracts the tree's world position from a spot when relativeToTree is set, so spots
        // have to be in world coordinates.
        for (Table* f : list)
            spots->append(f->get("location"_key));
    }
    if (self->get("relativeToTree"_key).truthy()) {
        for (Table* f : list)
            f->call("becomeChildOf"_key, Value(self));
    }
    if (list.empty()) self->set("clickable"_key, Value(false));
    if (self->get("startFruitAvailable"_key).truthy()) {
        // Each fruit turns available before the next one is shown. getNewFruitPosIdx then counts
        // its spot as taken, and two fruits cannot start on the same one.
        for (Table* f : list) {
            self->call("showFruit"_key, Value(f));
            f->call("setIngredientState"_key, S.str("available"), Value(false));
        }
    }
    self->call("resetRegrowDelay"_key);
    return {};
}

// ---- fruits ----

Values resetRegrowDelay(State& S, Args a) {
    Table* self = selfOf(S, a, "resetRegrowDelay");
    self->set("regrowDelay"_key, Value(draw(S, self, "regrowDelayMin", "regrowDelayMax")));
    return {};
}

// A fruit that is still preparing counts as active too; a tree with only inactive fruits, or with
// none, answers false.
Values hasActiveFruit(State& S, Args a) {
    Table* self = selfOf(S, a, "hasActiveFruit");
    for (Table* f : fruitsOf(self))
        if (stateIs(f, "available") || stateIs(f, "prepare")) return Values(Value(true));
    return Values(Value(false));
}

// Picks a random starting point and walks once round all spots from there, returning the first
// free one. The result is a 1-based index, or -1 when there are no spots or all are taken.
Values getNewFruitPosIdx(State& S, Args a) {
    Table* self = selfOf(S, a, "getNewFruitPosIdx");
    Table* spots = self->get("growPositions"_key).table();
    int64_t n = spots ? static_cast<int64_t>(spots->length()) : 0;
    if (n == 0) return Values(Value(-1));
    std::vector<Table*> fruits = fruitsOf(self);
    int64_t k = static_cast<int64_t>(engine::random(S, 1, static_cast<double>(n)));
    for (int64_t i = 1; i <= n; ++i) {
        // Visits each spot exactly once. With n = 5 and k = 2 the order is 4, 5, 1, 2, 3.
        int64_t idx = (i + k) % n + 1;
        bool taken = false;
        for (Table* f : fruits) {
            // An inactive fruit keeps the treeIdx of its last place, but that spot is free again.
            // Without this skip, picked fruits would go on blocking their old spots.
            if (stateIs(f, "inactive")) continue;
            Value held = f->get("treeIdx"_key);
            if (held.isNumber() && held.number() == static_cast<double>(idx)) taken = true;
        }
        if (!taken) return Values(Value(static_cast<double>(idx)));
    }
    return Values(Value(-1));
}

Values showFruit(State& S, Args a) {
    Table* self = selfOf(S, a, "showFruit");
    Table* fruit = vm::arg(a, 1).table();
    check(S, fruit != nullptr, "showFruit needs a fruit");
    // With doRepositionFruits off the fruit keeps its location and treeIdx, and only rotation and
    // flip are set below.
    if (self->get("doRepositionFruits"_key).truthy()) {
        // A result below 1, or an index without a point, ends the method right here, so rotation
        // and flip are not drawn either.
        double idx = self->call("getNewFruitPosIdx"_key).first().numberOr(-1);
        double sx = 0, sy = 0;
        // Every spot taken: the fruit stays as it was.
        if (idx < 1 || !spotOf(S, self, static_cast<int64_t>(idx), sx, sy)) return {};
        fruit->set("treeIdx"_key, Value(idx));
        // Turns the world position of the spot into one relative to the tree: a spot at x 500 with
        // the tree's worldX at 420 becomes 80.
        if (self->get("relativeToTree"_key).truthy()) {
            sx -= self->get("worldX"_key).numberOr(0);
            sy -= self->get("worldY"_key).numberOr(0);
        }
        Table* old = fruit->get("location"_key).table();
        Table* work = fruit->get("workPos"_key).table();
        double dx = 0, dy = 0;
        // Keeps the work position at the same offset from the fruit. With the fruit at (100, 50),
        // its workPos at (100, 90) and a new spot at (200, 60), the offset is (0, 40) and workPos
        // becomes (200, 100). Both old values must be read before they are replaced. If either is
        // missing, workPos equals the spot.
        if (old && work) {
            dx = work->get("x"_key).numberOr(0) - old->get("x"_key).numberOr(0);
            dy = work->get("y"_key).numberOr(0) - old->get("y"_key).numberOr(0);
        }
        // Stores a new table instead of changing the old one. onLevelInitialized may have put a
        // fruit's location into growPositions, and writing into that table could move a spot.
        fruit->set("location"_key, Value(vm::tableOf(S, {{"x", sx}, {"y", sy}})));
        fruit->set("workPos"_key, Value(vm::tableOf(S, {{"x", sx + dx}, {"y", sy + dy}})));
    }
    fruit->set("rotation"_key, Value(draw(S, self, "rotationMin", "rotationMax")));
    if (self->get("allowFlipFruit"_key).truthy()) {
        // A draw below 500 mirrors the fruit. The scale is then replaced by -1 or 1, so another
        // horizontal scale does not survive with allowFlipFruit on.
        bool flip = engine::random(S, 1, 1000) < 500;
        fruit->set("flipGrowth"_key, Value(flip));
        fruit->set("scaleX"_key, Value(flip ? -1 : 1));
    } else {
        fruit->set("flipGrowth"_key, Value(false));
    }
    return {};
}

// Shows the fruit while it is still inactive, so its own old treeIdx does not block a spot, and
// only then moves it to "prepare". From then on its new spot counts as taken.
Values growFruit(State& S, Args a) {
    Table* self = selfOf(S, a, "growFruit");
    Table* fruit = vm::arg(a, 1).table();
    check(S, fruit != nullptr, "growFruit needs a fruit");
    self->call("showFruit"_key, Value(fruit));
    fruit->set("state"_key, S.str("prepare"));
    self->call("resetRegrowDelay"_key);
    // Unless fruits may grow at the same time, the next one also waits for this one's preparation.
    // A drawn delay of 2000 and a prepareDuration of 1500 give 3500. This has to follow
    // resetRegrowDelay, which overwrites the field.
    if (!self->get("allowSimultaneous"_key).truthy()) {
        double prep = fruit->get("prepareDuration"_key).numberOr(0);
        self->set("regrowDelay"_key, Value(self->get("regrowDelay"_key).numberOr(0) + prep));
    }
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    self->call("tick"_key, Value(ms));
    Table* level = script::levelOf(S);
    // The tick call above can run script that removes the tree, so it is tested again before any
    // more work on it. When the level does not ask for its time to be added, the regrow delay
    // stands still.
    if (gone(self) || !level || !level->get("needsToAddLevelTime"_key).truthy()) return {};
    if (!self->get("fruits"_key).isTable()) return {};
    std::vector<Table*> fruits = fruitsOf(self);
    size_t m = fruits.size();
    if (m == 0) return {};
    // A random starting point decides which inactive fruit is met first, so regrowth follows no
    // fixed order. The walk (i + k) % m still visits each fruit at most once: with m = 3 and k = 3
    // it goes 1, 2, 0.
    size_t k = static_cast<size_t>(engine::random(S, 1, static_cast<double>(m)));
    size_t ripe = 0;
    for (size_t i = 1; i <= m; ++i) {
        Table* f = fruits[(i + k) % m];
        if (stateIs(f, "available")) {
            // Only reached when every fruit is ripe. The delay is drawn anew on each such tick, so
            // the countdown starts from a full delay once fruits have been picked.
            if (++ripe == m) self->call("resetRegrowDelay"_key);
        } else if (stateIs(f, "inactive")) {
            // All fruits share one countdown. The break after the first inactive fruit takes the
            // tick's time off once only and lets at most one fruit grow per tick. Preparing fruits
            // are passed over and do not stop the walk.
            double left = self->get("regrowDelay"_key).numberOr(0) - ms;
            self->set("regrowDelay"_key, Value(left));
            if (left <= 0) self->call("growFruit"_key, Value(f));
            break;
        }
    }
    return {};
}

// ---- click and pick ----

Values notifyOnClick(State& S, Args a) {
    // Locks all fruits first, so further clicks cannot come in while a pick is on its way. Without
    // pickIndividual the click on a fruit is then turned into a click on the whole tree, and true
    // is returned.
    Table* self = selfOf(S, a, "notify_onClick");
    setClickable(fruitsOf(self), false);
    if (self->get("pickIndividual"_key).truthy()) return {};
    self->call("onClick"_key);
    return Values(Value(true));
}

// Work is allowed only if the actor leads to a live notify object, since commitFruits sends
// nothing without one.
Values allowWork(State& S, Args a) {
    Table* self = selfOf(S, a, "allowWork");
    return Values(Value(notifyFor(S, self, vm::arg(a, 1)) != nullptr));
}

Values onWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    Table* task = taskArg(S, a, 1, "onWorkStart");
    std::vector<Table*> fruits = fruitsOf(self);
    Table* todo = S.newTable();
    // Fixes the fruits of this pick at its start. One that ripens during the work is not in the
    // list and waits for the next pick.
    for (Table* f : fruits)
        if (stateIs(f, "available")) todo->append(Value(f));
    // Stored before the base start runs, because defaultOnWorkStart scales the duration by this
    // list and commitFruits walks it.
    self->set("todoFruits"_key, Value(todo));
    self->rawset(kSentKey, Value(S.newTable()));
    Table* level = script::levelOf(S);
    // Reports the ripe fruits against all fruits, for example 3 and 5. The hook also goes out when
    // nothing is ripe, with 0 as the first number.
    if (Table* cm = level ? level->get("challengeManager"_key).table() : nullptr) {
        cm->hook("onGrowProductsPicked"_key, Value(static_cast<double>(todo->length())),
                 Value(static_cast<double>(fruits.size())));
    }
    // With nothing to pick, the work is closed at once as unsuccessful, the fruits take clicks
    // again and false refuses the start.
    if (todo->length() == 0) {
        self->call("defaultOnWorkFinish"_key, Value(task), Value(false));
        setClickable(fruits, true);
        return Values(Value(false));
    }
    Values r = plain(S, "onWorkStart", self, {Value(task)});
    // A refused start gets no finish and no cancel, so the fruits take clicks again here.
    if (r.first().isFalse()) setClickable(fruits, true);
    return r;
}

// Runs the Object class's start directly and then multiplies the task's duration by the number of
// fruits to pick. The scaling comes after the call so that it applies to whatever duration the
// start leaves: 500 with 4 fruits gives 2000.
Values defaultOnWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "defaultOnWorkStart");
    Table* task = taskArg(S, a, 1, "defaultOnWorkStart");
    Table* object = engine::getClass(S, "Object"_key);
    Value base = object ? object->get("defaultOnWorkStart"_key) : Value();
    check(S, engine::isCallable(base), "The level object's defaultOnWorkStart is missing");
    Value args[] = {Value(self), Value(task), S.str("work")};
    vm::callValue(S, base, Args(args, 3));
    Table* todo = self->get("todoFruits"_key).table();
    double n = todo ? static_cast<double>(todo->length()) : 0;
    task->set("duration"_key, Value(task->get("duration"_key).numberOr(0) * n));
    return {};
}

Values commitFruits(State& S, Args a) {
    Table* self = selfOf(S, a, "commitFruits");
    Table* task = taskArg(S, a, 1, "commitFruits");
    Table* todo = self->get("todoFruits"_key).table();
    Table* notify = notifyFor(S, self, actorOf(S, task));
    if (!todo || !notify) return {};
    Table* sent = self->rawget(kSentKey).table();
    if (!sent) {
        sent = S.newTable();
        self->rawset(kSentKey, Value(sent));
    }
    double m = vm::arg(a, 2).numberOr(0);
    // Only whole fruits count and the list's length is the limit: with 4 fruits and a fraction of
    // 0.6 the caller passes 2.4, and two are due. A missing count is 0 and sends nothing.
    double upTo = std::min(std::floor(m), static_cast<double>(todo->length()));
    for (int64_t i = 1; i <= static_cast<int64_t>(upTo); ++i) {
        Table* fruit = todo->rawgeti(i).table();
        if (gone(fruit) || !stateIs(fruit, "available") || sent->rawget(Value(fruit)).truthy())
            continue;
        // Marked before the sound and the hook run script, so a nested commitFruits call cannot
        // send the same fruit twice.
        sent->rawset(Value(fruit), Value(true));
        Value sound = fruit->get("workSoundId"_key);
        if (!sound.isNil()) fruit->call("playSample"_key, sound);
        // Undoes the mirroring from showFruit before the fruit is handed over: a scaleX of -1
        // becomes 1.
        fruit->set("flipGrowth"_key, Value(false));
        fruit->set("scaleX"_key, Value(std::abs(fruit->get("scaleX"_key).numberOr(1))));
        // Prefers the fruit's screen position and falls back to its own x and y when it has no
        // screenCenter.
        Table* at = fruit->get("screenCenter"_key).table();
        Value x = at ? at->get("x"_key) : fruit->get("x"_key);
        Value y = at ? at->get("y"_key) : fruit->get("y"_key);
        notify->hook("notify_onCommit"_key, Value(task), Value(fruit),
                     fruit->get("ingredientName"_key), x, y);
        // The hook may have removed the tree; the rest of the list is then dropped.
        if (gone(self)) break;
    }
    return {};
}

// Turns the timer's progress into a number of fruits due and sends them before the base update
// runs. Without a timer the fraction is 0 and nothing goes out on this update.
Values onWorkUpdate(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkUpdate");
    Table* task = taskArg(S, a, 1, "onWorkUpdate");
    Table* todo = self->get("todoFruits"_key).table();
    Table* timer = task->get("timer"_key).table();
    double n = todo ? static_cast<double>(todo->length()) : 0;
    double fraction = timer ? timer->get("fraction"_key).numberOr(0) : 0;
    self->call("commitFruits"_key, Value(task), Value(n * fraction));
    return plain(S, "onWorkUpdate", self, {Value(task), vm::arg(a, 2)});
}

// Asks for the full count, so fruits the updates did not reach are still sent. After an update at
// fraction 0.9 with 4 fruits, three have gone and this call sends the fourth.
Values onCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "onCommit");
    Table* task = taskArg(S, a, 1, "onCommit");
    Table* todo = self->get("todoFruits"_key).table();
    double n = todo ? static_cast<double>(todo->length()) : 0;
    self->call("commitFruits"_key, Value(task), Value(n));
    return {};
}

// Nothing goes onto the tray: the fruits went to the notify object during the work. The
// fruits take clicks again for the next pick.
Values onWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    Table* task = taskArg(S, a, 1, "onWorkFinish");
    // Passed on as it came; a missing argument stays nil and is not turned into false.
    Value success = a.size() > 2 ? a[2] : Value();
    self->call("defaultOnWorkFinish"_key, Value(task), success);
    setClickable(fruitsOf(self), true);
    self->rawset(kSentKey, Value());
    return {};
}

// Fruits already sent stay with the notify object. Only the click lock and the sent marks are
// cleared here.
Values onWorkCancel(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkCancel");
    setClickable(fruitsOf(self), true);
    self->rawset(kSentKey, Value());
    return {};
}

// Answers only when fruits are picked one by one. A ripe fruit of the wanted ingredient wins at
// once; otherwise the last preparing one is returned. Two preparing fruits followed by a ripe one
// give the third, and without the ripe one the second.
Values getObjectThatCanMakeIngredient(State& S, Args a) {
    Table* self = selfOf(S, a, "getObjectThatCanMakeIngredient");
    if (!self->get("pickIndividual"_key).truthy()) return {};
    Value name = vm::arg(a, 1);
    Table* preparing = nullptr;
    for (Table* f : fruitsOf(self)) {
        if (f->get("ingredientName"_key) != name) continue;
        if (stateIs(f, "available")) return Values(Value(f));
        if (stateIs(f, "prepare")) preparing = f;
    }
    return preparing ? Values(Value(preparing)) : Values();
}

// IngredientButton's module has to run first, because the class is derived from it and plain calls
// its methods by name.
Values treeModule(State& S, Args) {
    engine::runModule(S, "script/objects/IngredientButton");
    check(S, engine::getClass(S, "IngredientButton"_key) != nullptr,
          "IngredientButton did not load");
    Table* cls = engine::deriveScriptClass(S, kClass, "IngredientButton");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "resetRegrowDelay", resetRegrowDelay);
    defineMethod(cls, "hasActiveFruit", hasActiveFruit);
    defineMethod(cls, "getNewFruitPosIdx", getNewFruitPosIdx);
    defineMethod(cls, "showFruit", showFruit);
    defineMethod(cls, "growFruit", growFruit);
    defineMethod(cls, "notify_onClick", notifyOnClick);
    defineMethod(cls, "allowWork", allowWork);
    // The tree accepts work for an ingredient without a test of its own; allowWork above does the
    // deciding.
    defineMethod(cls, "allowIngredientWork", [](State&, Args) { return Values(Value(true)); });
    defineMethod(cls, "onWorkStart", onWorkStart);
    defineMethod(cls, "defaultOnWorkStart", defaultOnWorkStart);
    defineMethod(cls, "onWorkUpdate", onWorkUpdate);
    defineMethod(cls, "commitFruits", commitFruits);
    defineMethod(cls, "onCommit", onCommit);
    defineMethod(cls, "onWorkFinish", onWorkFinish);
    defineMethod(cls, "onWorkCancel", onWorkCancel);
    defineMethod(cls, "getObjectThatCanMakeIngredient", getObjectThatCanMakeIngredient);
    return {};
}

engine::CodeModule registration("script/objects/Tree", treeModule);

}  // namespace
