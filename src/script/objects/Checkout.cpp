// script/objects/Checkout: the checkout register (`CashRegister`) and its breakable variant
// (`BrokenCashRegister`). A click starts a payment chain: the front group pays, then one queued
// group every 1200 ms while the protagonist stays put; the chain's combo count goes to the
// level in exactly one report. Every step calls through the register so a level can replace it.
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
using script::baseCall;
using script::has;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs the register as a small state machine whose state lives in fields of its script table.
// onClick adds a work task, onWorkStart answers whether a group is ready to pay, and onWorkFinish
// pays it and sets processCustomer. onTick then counts delay up to kChainStep and calls
// NextCustomer, which pays and sets processCustomer again; when a step pays nobody, doCombo makes
// a later tick call ComboScore. The broken variant puts a break timer and a repair task in front
// of these steps and hands over to them while it works.
constexpr double kChainStep = 1200;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a cash register");
}

Table* hero(State& S) {
    return S.global("hero"_key).table();
}

// A value that is not a string gives false, so a group whose state is nil just does not match.
bool textIs(Value v, const char* s) {
    return v.isString() && v.str() == s;
}

// Copies a script list into a vector, so callers can make script calls in their loop even if those
// change the list. A null list gives an empty vector. Entries that are not tables are dropped, so
// positions can shift.
std::vector<Table*> listOf(Table* list) {
    std::vector<Table*> out;
    if (!list) return out;
    for (size_t i = 1; i <= list->length(); ++i)
        if (Table* t = list->rawgeti(static_cast<int64_t>(i)).table()) out.push_back(t);
    return out;
}

// Asks through the method and not the field, so that an override and the fallback to the level's
// counters both apply.
std::vector<Table*> countersOf(State& S, Table* self) {
    return listOf(self->call("getCounters"_key).first().table());
}

// Keeps the order of the queue's own list, which is why the first matching group found by the
// callers is the front one.
std::vector<Table*> queuedOf(Table* counter) {
    Table* queue = counter->get("queue"_key).table();
    return listOf(queue ? queue->get("characters"_key).table() : nullptr);
}

Table* groupOf(Table* character) {
    return character->get("group"_key).table();
}

// Gives animate two descriptors in one call: the first starts at frame 0 with the given frame
// time, the second holds just frame 0.
void twoStep(State& S, Table* self, double frameTime) {
    Table* first = vm::tableOf(S, {{"startFrame", 0}, {"frameTime", frameTime}});
    Table* second = vm::tableOf(S, {{"frame", 0}});
    self->call("animate"_key, Value(first), Value(second));
}

// A null target is skipped, which lets heroCheckout pass the hero on without testing it.
void play(State& S, Table* t, const char* anim, double cycles) {
    if (t) t->call("playAnimation"_key, S.str(anim), Value(cycles));
}

void heroCheckout(State& S) {
    play(S, hero(S), "checkout", 1.1);
}

// Level hooks are optional, so a level without the named function is skipped. The function is
// fetched as a plain value, so the level has to be put in front of the arguments by hand to arrive
// as its self.
void levelHook(State& S, const char* name, std::initializer_list<Value> args) {
    Table* level = script::levelOf(S);
    if (!has(level, name)) return;
    std::vector<Value> all{Value(level)};
    all.insert(all.end(), args.begin(), args.end());
    vm::callValue(S, level->get(name), Args(all.data(), all.size()));
}

// ---- CashRegister ----

Values registerInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    baseCall(S, "Object", "init", a);
    self->set("clickable"_key, Value(true));
    return {};
}

// Joins two sources: tables already in counters, then the objects named by the fields counter1 to
// counter10. A field that is no string or names no object is passed over, so the numbering may
// have gaps.
Values registerLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    baseCall(S, "Object", "onLevelInitialized", {Value(self)});
    // A new table is filled and stored at the end, so the table that was read stays as it was.
    Table* list = S.newTable();
    for (Table* c : listOf(self->get("counters"_key).table()))
        list->append(Value(c));
    Table* level = script::levelOf(S);
    for (int n = 1; n <= 10; ++n) {
        Value name = self->get("counter" + std::to_string(n));
        if (!name.isString() || !has(level, "getObject"_key)) continue;
        if (Table* c = level->call("getObject"_key, name).first().table()) list->append(Value(c));
    }
    self->set("counters"_key, Value(list));
    return {};
}

// Tries the register's own list if it is not empty, then the level's counters, then a new empty
// table. Callers thus get a table in each case and can loop over it directly.
Values getCounters(State& S, Args a) {
    Table* self = selfOf(S, a, "getCounters");
    Table* own = self->get("counters"_key).table();
    if (own && own->length() > 0) return Values(Value(own));
    Table* level = script::levelOf(S);
    Value levels = level ? level->get("counters"_key) : Value();
    return Values(levels.isTable() ? levels : Value(S.newTable()));
}

// Plays through a task on the register instead of calling playAnimation. onClick adds its work
// task first, so this one is added behind it.
Values playNewAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "PlayNewAnimation");
    Table* desc = vm::tableOf(S, {{"class", "PlayAnimationTask"}, {"cycles", 6}});
    desc->set("animation"_key, vm::arg(a, 1));
    self->call("addTask"_key, Value(desc));
    return {};
}

// Pays nobody itself: payment waits for the work task to reach onWorkFinish.
Values registerClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    self->call("addTask"_key,
               Value(vm::tableOf(S, {{"class", "WorkTask"}, {"target", Value(self)}})));
    baseCall(S, "Object", "onClick", {Value(self)});
    if (has(self, "playSample"_key))
        self->call("playSample"_key, S.str("money_cash_register_customer"));
    self->call("PlayNewAnimation"_key, S.str("use"));
    return Values(Value(true));
}

// The two objects are switched in opposition: true shows screen_details and hides blink_animation,
// false does the reverse.
Values animateComputer(State& S, Args a) {
    bool on = vm::arg(a, 1).truthy();
    Table* level = script::levelOf(S);
    if (!has(level, "getObject"_key)) return {};
    // A level may lack either object; the register works without it.
    if (Table* screen = level->call("getObject"_key, "screen_details").first().table())
        screen->set("visible"_key, Value(on));
    if (Table* blink = level->call("getObject"_key, "blink_animation").first().table())
        blink->set("visible"_key, Value(!on));
    return {};
}

// Copies the coordinates into a new table, so the stored place does not follow the hero and
// NextCustomer has something to compare with.
Value heroLocation(State& S, Table* h) {
    return Value(vm::tableOf(S, {{"x", h->get("x"_key)}, {"y", h->get("y"_key)}}));
}

// Returns true at the first queued character whose group is Paying, and false if there is none. It
// does not pay; onWorkFinish searches again, because the queues may have changed while the task
// ran.
Values registerWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    baseCall(S, "Object", "onWorkStart", a);
    for (Table* counter : countersOf(S, self)) {
        for (Table* ch : queuedOf(counter)) {
            if (Table* h = hero(S)) {
                heroCheckout(S);
                self->call("AnimateComputer"_key, Value(true));
                // A place already stored is kept, so NextCustomer compares with the first one
                // recorded.
                if (self->get("heroLoc"_key).isNil()) self->set("heroLoc"_key, heroLocation(S, h));
            }
            Table* g = groupOf(ch);
            if (g && textIs(g->get("state"_key), "Paying")) {
                Table* hints = S.global("hints"_key).table();
                if (has(hints, "successfulSequence"_key))
                    hints->call("successfulSequence"_key, S.str("checkout customers"));
                play(S, self, "use", 30);
                return Values(Value(true));
            }
        }
    }
    return Values(Value(false));
}

// Books one payment for both callers. The first sets combos to 1; later ones add 1 below 5 and 2
// from 5 on, so the count runs 1, 2, 3, 4, 5, 7, 9. Setting processCustomer is what makes onTick
// time another step.
void pay(State& S, Table* self, Table* group, bool first) {
    group->call("handleCustomerPay"_key, Value(0));
    Table* paid = self->get("customerGroups"_key).table();
    if (!paid) {
        paid = S.newTable();
        self->set("customerGroups"_key, Value(paid));
    }
    paid->append(Value(group));
    double combos = self->get("combos"_key).numberOr(0);
    self->set("combos"_key, Value(first ? 1.0 : combos + (combos >= 5 ? 2 : 1)));
    self->set("processCustomer"_key, Value(true));
}

// Starts a chain with the first Paying group and returns right after it, leaving the other groups
// to the timed steps. If nobody is Paying, no step is scheduled here.
Values registerWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    if (has(self, "native_onWorkFinish"_key)) self->call("native_onWorkFinish"_key, vm::arg(a, 1));
    levelHook(S, "onCashRegisterStart", {Value(self)});
    // These resets must come before pay, which appends to customerGroups; otherwise the new chain
    // would report groups of the previous one. The start hook above still sees the old values.
    self->set("combos"_key, Value(0));
    self->set("customerGroups"_key, Value(S.newTable()));
    // A new chain owes its own report.
    self->set("reported"_key, Value(false));
    for (Table* counter : countersOf(S, self)) {
        counter->call("setBagsInactive"_key);
        for (Table* ch : queuedOf(counter)) {
            Table* g = groupOf(ch);
            if (!g || !textIs(g->get("state"_key), "Paying")) continue;
            play(S, self, "use", 30);
            twoStep(S, self, 50);
            pay(S, self, g, true);
            return {};
        }
    }
    return {};
}

// Sets reported after calling the level, which keeps NextCustomer and onTick from sending the same
// chain twice. A chain counts as reported even if the level has no such hook.
Values comboScore(State& S, Args a) {
    Table* self = selfOf(S, a, "ComboScore");
    Value groups = self->get("customerGroups"_key);
    if (!groups.isTable()) groups = Value(S.newTable());
    levelHook(S, "onCashRegisterEnd",
              {Value(self), groups, Value(self->get("combos"_key).numberOr(0))});
    self->set("reported"_key, Value(true));
    self->call("AnimateComputer"_key, Value(false));
    return {};
}

// Either ends the chain or pays one more group, here one that is InQueueAtCounter and not Paying.
// If no such group is found, it returns with processCustomer still false, and onTick goes on to
// make the report.
Values nextCustomer(State& S, Args a) {
    Table* self = selfOf(S, a, "NextCustomer");
    self->call("AnimateComputer"_key, Value(false));
    Table* loc = self->get("heroLoc"_key).table();
    Table* h = hero(S);
    // Any difference in x or y from the stored place ends the chain. Without a stored place or a
    // hero the test is skipped and the chain goes on.
    if (loc && h &&
        (!(loc->get("x"_key) == h->get("x"_key)) || !(loc->get("y"_key) == h->get("y"_key)))) {
        self->set("processCustomer"_key, Value(false));
        self->set("state"_key, S.str("idle"));
        self->set("delay"_key, Value(0));
        // The report is made at once here, and doCombo is cleared so that a later tick does not
        // make another.
        if (!self->get("reported"_key).truthy()) self->call("ComboScore"_key);
        self->set("doCombo"_key, Value(false));
        return {};
    }
    levelHook(S, "onCashRegisterStart", {Value(self)});
    for (Table* counter : countersOf(S, self)) {
        counter->call("setBagsInactive"_key);
        for (Table* ch : queuedOf(counter)) {
            Table* g = groupOf(ch);
            if (!g || !textIs(g->get("state"_key), "InQueueAtCounter")) continue;
            if (hero(S)) {
                self->call("AnimateComputer"_key, Value(true));
                heroCheckout(S);
            }
            // Passing false lets the combo count grow instead of starting again at 1.
            pay(S, self, g, false);
            return {};
        }
    }
    return {};
}

// The flag read at the top decides the whole tick: while a chain runs, the idle and ask handling
// is skipped. A change that a step makes to processCustomer counts from the next tick, so a report
// through doCombo comes at least one tick after the last step.
Values registerTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double dt = vm::arg(a, 1).numberOr(0);
    bool chain = self->get("processCustomer"_key).truthy();
    // The state as last read; read again only after something that may change it.
    Value state;
    if (!chain) {
        Table* counter = self->get("myCounter"_key).table();
        // The lookup is repeated on each tick until the level yields a counter, and the state is
        // held at idle until then.
        if (!counter) {
            Table* level = script::levelOf(S);
            if (has(level, "getObject"_key)) {
                Value c = level->call("getObject"_key, "counter").first();
                self->set("myCounter"_key, c.isTable() ? c : Value());
            }
            self->set("state"_key, "idle"_key.value(S));
            state = self->get("state"_key);
        } else {
            bool waiting = counter->get("hasCustomers"_key).truthy();
            state = self->get("state"_key);
            // Two transitions follow hasCustomers: idle becomes ask when somebody waits, and ask
            // becomes idle when nobody does. Other states are left alone.
            if (waiting && script::isText(S, state, "idle"_key)) {
                self->set("state"_key, "ask"_key.value(S));
                play(S, self, "signal", 10);
                twoStep(S, self, 80);
                self->set("clickable"_key, Value(true));
                state = self->get("state"_key);
            } else if (!waiting && script::isText(S, state, "ask"_key)) {
                self->set("state"_key, "idle"_key.value(S));
                self->set("clickable"_key, Value(true));
                state = self->get("state"_key);
            }
        }
        // True only on the change into idle. lastState is updated below, so the next idle tick
        // finds both equal and does not restart the animation.
        if (script::isText(S, state, "idle"_key) &&
            !script::isText(S, self->get("lastState"_key), "idle"_key)) {
            play(S, self, "register", 10);
            twoStep(S, self, 80);
            state = self->get("state"_key);
        }
    } else {
        state = self->get("state"_key);
    }
    self->set("lastState"_key, state);
    if (chain) {
        double delay = self->get("delay"_key).numberOr(0);
        // Adds up frame times: at 16 ms a tick, the 75th tick reaches 75 * 16 = 1200 and runs the
        // step. Time beyond 1200 is dropped when delay returns to 0.
        if (delay < kChainStep) {
            delay += dt;
            self->set("delay"_key, Value(delay));
        }
        if (delay >= kChainStep) {
            // Has to be cleared before the loop, because NextCustomer sets it again through pay.
            // Clearing it afterwards would stop the chain after one step.
            self->set("processCustomer"_key, Value(false));
            self->set("delay"_key, Value(0));
            for (Table* counter : countersOf(S, self)) {
                if (queuedOf(counter).empty()) continue;
                play(S, self, "use", 30);
                twoStep(S, self, 50);
                self->call("NextCustomer"_key);
            }
            // Set even when another group has just paid. It then waits, since the branch below is
            // reached only in a tick that began without processCustomer.
            if (!self->get("reported"_key).truthy()) self->set("doCombo"_key, Value(true));
        }
    } else if (self->get("doCombo"_key).truthy()) {
        self->call("ComboScore"_key);
        self->set("doCombo"_key, Value(false));
    }
    return {};
}

// ---- BrokenCashRegister ----

Table* barOf(Table* self) {
    return self->get("progressBar"_key).table();
}

// A bar that cannot animate gets the alpha at once, so callers need not know which kind they have.
void fadeBar(State& S, Table* self, double alpha) {
    Table* bar = barOf(self);
    if (!bar) return;
    if (has(bar, "animate"_key))
        bar->call("animate"_key, Value(vm::tableOf(S, {{"alpha", alpha}, {"duration", 600}})));
    else
        bar->set("alpha"_key, Value(alpha));
}

void setBar(Table* self, double p) {
    if (Table* bar = barOf(self); has(bar, "setProgress"_key))
        bar->call("setProgress"_key, Value(p));
}

// The plain register's step, as its class has it now (a level may replace one).
Values plainRegister(State& S, const char* name, Args a) {
    return script::baseCall(S, "CashRegister", name, a);
}

// Runs the plain init first, then adds the break and repair fields. Values already given are kept
// by fill, but maxTimeToFix is always derived from fixTime, with 2500 as the default.
Values brokenInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    plainRegister(S, "init", a);
    auto fill = [&](const char* key, Value v) {
        if (self->get(key).isNil()) self->set(key, v);
    };
    fill("maxTimeToBreak", Value(10000));
    // Must follow the line above, whose default it copies: with nothing given, both are 10000. A
    // value given just for this field affects the first breakdown only, since a repair refills
    // from maxTimeToBreak.
    fill("remainingTimeToBreak", self->get("maxTimeToBreak"_key));
    self->set("maxTimeToFix"_key, Value(self->get("fixTime"_key).numberOr(2500)));
    fill("progressBarLocation", Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
    fill("workAnimation", S.str("work"));
    if (self->get("allowCancel"_key).isNil()) self->set("allowCancel"_key, Value(true));
    self->set("isBroken"_key, Value(false));
    self->set("isBeingFixed"_key, Value(false));
    self->set("remainingTimeToFix"_key, self->get("maxTimeToFix"_key));
    // Saved so that changeFixStatus can put it back after brokenAnimation was shown.
    self->set("defaultAnimation"_key, self->get("baseAnimation"_key));
    return {};
}

// Leaves progressBar unset when the blueprint, newChild or the child itself is not available;
// fadeBar and setBar then do nothing. The bar starts at alpha 0 and fades in when the register
// breaks.
Values createProgressBar(State& S, Args a) {
    Table* self = selfOf(S, a, "createProgressBar");
    Table* blueprints = S.global("blueprints"_key).table();
    Value bp = blueprints ? blueprints->get("decreasingbar_requestAttention"_key) : Value();
    if (!bp.isTable() || !has(self, "newChild"_key)) return {};
    Table* bar = self->call("newChild"_key, bp).first().table();
    if (!bar) return {};
    Table* loc = self->get("progressBarLocation"_key).table();
    bar->set("x"_key, loc ? loc->get("x"_key) : Value(0));
    bar->set("y"_key, loc ? loc->get("y"_key) : Value(0));
    if (has(bar, "setProgress"_key)) bar->call("setProgress"_key, Value(1));
    bar->set("alpha"_key, Value(0));
    self->set("progressBar"_key, Value(bar));
    return {};
}

Values brokenLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    self->call("createProgressBar"_key);
    plainRegister(S, "onLevelInitialized", a);
    // Set last, because onTick runs neither the break timer nor the register's own logic before
    // this flag.
    self->set("levelInitDone"_key, Value(true));
    return {};
}

// The argument means fixed: false breaks the register, true repairs it. Each direction refills the
// timer of the phase that begins. isBeingFixed is not touched here, and onWorkFinish relies on
// that.
Values changeFixStatus(State& S, Args a) {
    Table* self = selfOf(S, a, "changeFixStatus");
    bool fixed = vm::arg(a, 1).truthy();
    self->set("isBroken"_key, Value(!fixed));
    if (!fixed) {
        self->set("remainingTimeToFix"_key, self->get("maxTimeToFix"_key));
        fadeBar(S, self, 1);
        setBar(self, 0);
        Value anim = self->get("brokenAnimation"_key);
        if (anim.isString() && !anim.str().empty()) self->set("baseAnimation"_key, anim);
        Value snd = self->get("brokenSound"_key);
        if (!snd.isNil() && has(self, "playSample"_key)) self->call("playSample"_key, snd);
    } else {
        self->set("remainingTimeToBreak"_key, self->get("maxTimeToBreak"_key));
        fadeBar(S, self, 0);
        self->set("baseAnimation"_key, self->get("defaultAnimation"_key));
        Value snd = self->get("fixedSound"_key);
        if (!snd.isNil() && has(self, "playSample"_key)) self->call("playSample"_key, snd);
    }
    return {};
}

// Counts down to the breakdown, then either runs the plain tick or updates the repair bar. While
// the register is broken or under repair the plain tick is skipped, so a running chain keeps its
// delay and continues afterwards.
Values brokenTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double dt = vm::arg(a, 1).numberOr(0);
    if (has(self, "tick"_key)) self->call("tick"_key, Value(dt));
    if (!self->get("levelInitDone"_key).truthy()) return {};
    auto working = [&] {
        return !self->get("isBroken"_key).truthy() && !self->get("isBeingFixed"_key).truthy();
    };
    if (working()) {
        double left = self->get("remainingTimeToBreak"_key).numberOr(0) - dt;
        self->set("remainingTimeToBreak"_key, Value(left));
        if (left <= 0) self->call("changeFixStatus"_key, Value(false));
    }
    // Tested again because the countdown above may just have broken the register.
    if (working()) return plainRegister(S, "onTick", a);
    double max = self->get("maxTimeToFix"_key).numberOr(1);
    // Shows the repaired share: with a maximum of 2500 and 1000 left it is 1 - 1000 / 2500 = 0.6.
    // A maximum of 0 or less shows a full bar and avoids the division.
    setBar(self, max > 0 ? 1 - self->get("remainingTimeToFix"_key).numberOr(0) / max : 1);
    return {};
}

// A broken register turns the click into a repair task for the character that getWorkCharacter
// returns, and the plain click with its sound and animation is skipped. Without such a character
// nothing happens.
Values brokenClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    if (!self->get("isBroken"_key).truthy()) return plainRegister(S, "onClick", a);
    Value worker = self->call("getWorkCharacter"_key).first();
    if (worker.isTable()) self->call("addWorkTaskFor"_key, worker);
    return {};
}

Values brokenWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    if (!self->get("isBroken"_key).truthy()) return plainRegister(S, "onWorkStart", a);
    Table* task = vm::arg(a, 1).table();
    self->set("isBeingFixed"_key, Value(true));
    if (Table* actor = task ? task->get("actor"_key).table() : nullptr) {
        if (has(actor, "setDirection"_key))
            actor->call("setDirection"_key, self->get("workDirection"_key));
        actor->call("playAnimation"_key, self->get("workAnimation"_key), Value(-1),
                    self->get("workAnimationFrameTime"_key));
    }
    // Uses what is left of the repair, not the full time: work broken off with 1000 left resumes
    // with 1000.
    if (task) task->set("duration"_key, self->get("remainingTimeToFix"_key));
    return Values(Value(true));
}

// A full break timer is the sign of a finished repair: it has run down to 0 or less at a
// breakdown, and changeFixStatus refills it. Before that, the task ends only if allowCancel is set
// and the task system has a task for the same actor.
Values shouldTaskEnd(State& S, Args a) {
    Table* self = selfOf(S, a, "shouldTaskEnd");
    Table* task = vm::arg(a, 1).table();
    if (self->get("remainingTimeToBreak"_key).numberOr(0) >=
        self->get("maxTimeToBreak"_key).numberOr(0))
        return Values(Value(true));
    if (!self->get("allowCancel"_key).truthy()) return Values(Value(false));
    Table* ts = S.global("taskSystem"_key).table();
    Value actor = task ? task->get("actor"_key) : Value();
    return Values(
        Value(has(ts, "hasTaskFor"_key) && ts->call("hasTaskFor"_key, actor).first().truthy()));
}

Values brokenWorkUpdate(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkUpdate");
    if (!self->get("isBroken"_key).truthy()) return {};
    double left = self->get("remainingTimeToFix"_key).numberOr(0) - vm::arg(a, 2).numberOr(0);
    self->set("remainingTimeToFix"_key, Value(left));
    // changeFixStatus has to run before shouldTaskEnd below, which reads the timer it refills.
    if (left <= 0) {
        self->call("changeFixStatus"_key, Value(true));
        self->call("onWorkEndRestoreActor"_key, vm::arg(a, 1));
    }
    return Values(self->call("shouldTaskEnd"_key, vm::arg(a, 1)).first());
}

// After a finished repair isBroken is already false but isBeingFixed is still true. Testing both
// keeps the end of a repair from starting a payment chain.
Values brokenWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    if (!self->get("isBroken"_key).truthy() && !self->get("isBeingFixed"_key).truthy())
        return plainRegister(S, "onWorkFinish", a);
    self->set("isBeingFixed"_key, Value(false));
    return {};
}

Values restoreActor(State& S, Args a) {
    Table* task = vm::arg(a, 1).table();
    Table* actor = task ? task->get("actor"_key).table() : nullptr;
    if (!actor) return {};
    if (has(actor, "setDirection"_key)) actor->call("setDirection"_key, S.str("down"));
    if (has(actor, "playDefaultAnimation"_key)) actor->call("playDefaultAnimation"_key);
    return {};
}

// CashRegister has to be derived first, since BrokenCashRegister names it as parent. The values
// set on the class are defaults that an instance reads until it sets its own.
Values checkoutModule(State& S, Args) {
    check(S, engine::getClass(S, "Object"_key) != nullptr, "The class Object must be registered");
    Table* reg = engine::deriveScriptClass(S, "CashRegister", "Object");
    reg->rawset("state"_key, S.str("idle"));
    reg->rawset("processCustomer"_key, Value(false));
    reg->rawset("delay"_key, Value(0));
    reg->rawset("combos"_key, Value(0));
    reg->rawset("doCombo"_key, Value(false));
    defineMethod(reg, "init", registerInit);
    defineMethod(reg, "onLevelInitialized", registerLevelInitialized);
    defineMethod(reg, "getCounters", getCounters);
    defineMethod(reg, "onClick", registerClick);
    defineMethod(reg, "onTick", registerTick);
    defineMethod(reg, "onWorkStart", registerWorkStart);
    defineMethod(reg, "onWorkFinish", registerWorkFinish);
    defineMethod(reg, "NextCustomer", nextCustomer);
    defineMethod(reg, "ComboScore", comboScore);
    defineMethod(reg, "AnimateComputer", animateComputer);
    defineMethod(reg, "PlayNewAnimation", playNewAnimation);

    Table* broken = engine::deriveScriptClass(S, "BrokenCashRegister", "CashRegister");
    defineMethod(broken, "init", brokenInit);
    defineMethod(broken, "onLevelInitialized", brokenLevelInitialized);
    defineMethod(broken, "onTick", brokenTick);
    defineMethod(broken, "onClick", brokenClick);
    defineMethod(broken, "onWorkStart", brokenWorkStart);
    defineMethod(broken, "onWorkUpdate", brokenWorkUpdate);
    defineMethod(broken, "onWorkFinish", brokenWorkFinish);
    defineMethod(broken, "createProgressBar", createProgressBar);
    defineMethod(broken, "shouldTaskEnd", shouldTaskEnd);
    defineMethod(broken, "changeFixStatus", changeFixStatus);
    defineMethod(broken, "onWorkEndRestoreActor", restoreActor);
    return {};
}

engine::CodeModule registration("script/objects/Checkout", checkoutModule);

}  // namespace
