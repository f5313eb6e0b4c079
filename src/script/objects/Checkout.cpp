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

constexpr double kChainStep = 1200;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a cash register");
}

Table* hero(State& S) {
    return S.global("hero").table();
}

bool textIs(Value v, const char* s) {
    return v.isString() && v.str() == s;
}

std::vector<Table*> listOf(Table* list) {
    std::vector<Table*> out;
    if (!list) return out;
    for (size_t i = 1; i <= list->length(); ++i)
        if (Table* t = list->rawgeti(static_cast<int64_t>(i)).table()) out.push_back(t);
    return out;
}

std::vector<Table*> countersOf(State& S, Table* self) {
    return listOf(self->call("getCounters").first().table());
}

std::vector<Table*> queuedOf(Table* counter) {
    Table* queue = counter->get("queue").table();
    return listOf(queue ? queue->get("characters").table() : nullptr);
}

Table* groupOf(Table* character) {
    return character->get("group").table();
}

void twoStep(State& S, Table* self, double frameTime) {
    Table* first = vm::tableOf(S, {{"startFrame", 0}, {"frameTime", frameTime}});
    Table* second = vm::tableOf(S, {{"frame", 0}});
    self->call("animate", Value(first), Value(second));
}

void play(State& S, Table* t, const char* anim, double cycles) {
    if (t) t->call("playAnimation", S.str(anim), Value(cycles));
}

void heroCheckout(State& S) {
    play(S, hero(S), "checkout", 1.1);
}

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
    self->set("clickable", Value(true));
    return {};
}

Values registerLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    baseCall(S, "Object", "onLevelInitialized", {Value(self)});
    Table* list = S.newTable();
    for (Table* c : listOf(self->get("counters").table()))
        list->append(Value(c));
    Table* level = script::levelOf(S);
    for (int n = 1; n <= 10; ++n) {
        Value name = self->get("counter" + std::to_string(n));
        if (!name.isString() || !has(level, "getObject")) continue;
        if (Table* c = level->call("getObject", name).first().table()) list->append(Value(c));
    }
    self->set("counters", Value(list));
    return {};
}

Values getCounters(State& S, Args a) {
    Table* self = selfOf(S, a, "getCounters");
    Table* own = self->get("counters").table();
    if (own && own->length() > 0) return Values(Value(own));
    Table* level = script::levelOf(S);
    Value levels = level ? level->get("counters") : Value();
    return Values(levels.isTable() ? levels : Value(S.newTable()));
}

Values playNewAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "PlayNewAnimation");
    Table* desc = vm::tableOf(S, {{"class", "PlayAnimationTask"}, {"cycles", 6}});
    desc->set("animation", vm::arg(a, 1));
    self->call("addTask", Value(desc));
    return {};
}

Values registerClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    self->call("addTask", Value(vm::tableOf(S, {{"class", "WorkTask"}, {"target", Value(self)}})));
    baseCall(S, "Object", "onClick", {Value(self)});
    if (has(self, "playSample")) self->call("playSample", S.str("money_cash_register_customer"));
    self->call("PlayNewAnimation", S.str("use"));
    return Values(Value(true));
}

Values animateComputer(State& S, Args a) {
    bool on = vm::arg(a, 1).truthy();
    Table* level = script::levelOf(S);
    if (!has(level, "getObject")) return {};
    // A level may lack either object; the register works without it.
    if (Table* screen = level->call("getObject", "screen_details").first().table())
        screen->set("visible", Value(on));
    if (Table* blink = level->call("getObject", "blink_animation").first().table())
        blink->set("visible", Value(!on));
    return {};
}

Value heroLocation(State& S, Table* h) {
    return Value(vm::tableOf(S, {{"x", h->get("x")}, {"y", h->get("y")}}));
}

Values registerWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    baseCall(S, "Object", "onWorkStart", a);
    for (Table* counter : countersOf(S, self)) {
        for (Table* ch : queuedOf(counter)) {
            if (Table* h = hero(S)) {
                heroCheckout(S);
                self->call("AnimateComputer", Value(true));
                if (self->get("heroLoc").isNil()) self->set("heroLoc", heroLocation(S, h));
            }
            Table* g = groupOf(ch);
            if (g && textIs(g->get("state"), "Paying")) {
                Table* hints = S.global("hints").table();
                if (has(hints, "successfulSequence"))
                    hints->call("successfulSequence", S.str("checkout customers"));
                play(S, self, "use", 30);
                return Values(Value(true));
            }
        }
    }
    return Values(Value(false));
}

void pay(State& S, Table* self, Table* group, bool first) {
    group->call("handleCustomerPay", Value(0));
    Table* paid = self->get("customerGroups").table();
    if (!paid) {
        paid = S.newTable();
        self->set("customerGroups", Value(paid));
    }
    paid->append(Value(group));
    double combos = self->get("combos").numberOr(0);
    self->set("combos", Value(first ? 1.0 : combos + (combos >= 5 ? 2 : 1)));
    self->set("processCustomer", Value(true));
}

Values registerWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    if (has(self, "native_onWorkFinish")) self->call("native_onWorkFinish", vm::arg(a, 1));
    levelHook(S, "onCashRegisterStart", {Value(self)});
    self->set("combos", Value(0));
    self->set("customerGroups", Value(S.newTable()));
    // A new chain owes its own report.
    self->set("reported", Value(false));
    for (Table* counter : countersOf(S, self)) {
        counter->call("setBagsInactive");
        for (Table* ch : queuedOf(counter)) {
            Table* g = groupOf(ch);
            if (!g || !textIs(g->get("state"), "Paying")) continue;
            play(S, self, "use", 30);
            twoStep(S, self, 50);
            pay(S, self, g, true);
            return {};
        }
    }
    return {};
}

Values comboScore(State& S, Args a) {
    Table* self = selfOf(S, a, "ComboScore");
    Value groups = self->get("customerGroups");
    if (!groups.isTable()) groups = Value(S.newTable());
    levelHook(S, "onCashRegisterEnd",
              {Value(self), groups, Value(self->get("combos").numberOr(0))});
    self->set("reported", Value(true));
    self->call("AnimateComputer", Value(false));
    return {};
}

Values nextCustomer(State& S, Args a) {
    Table* self = selfOf(S, a, "NextCustomer");
    self->call("AnimateComputer", Value(false));
    Table* loc = self->get("heroLoc").table();
    Table* h = hero(S);
    if (loc && h && (!(loc->get("x") == h->get("x")) || !(loc->get("y") == h->get("y")))) {
        self->set("processCustomer", Value(false));
        self->set("state", S.str("idle"));
        self->set("delay", Value(0));
        if (!self->get("reported").truthy()) self->call("ComboScore");
        self->set("doCombo", Value(false));
        return {};
    }
    levelHook(S, "onCashRegisterStart", {Value(self)});
    for (Table* counter : countersOf(S, self)) {
        counter->call("setBagsInactive");
        for (Table* ch : queuedOf(counter)) {
            Table* g = groupOf(ch);
            if (!g || !textIs(g->get("state"), "InQueueAtCounter")) continue;
            if (hero(S)) {
                self->call("AnimateComputer", Value(true));
                heroCheckout(S);
            }
            pay(S, self, g, false);
            return {};
        }
    }
    return {};
}

Values registerTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double dt = vm::arg(a, 1).numberOr(0);
    bool chain = self->get("processCustomer").truthy();
    if (!chain) {
        Table* counter = self->get("myCounter").table();
        if (!counter) {
            Table* level = script::levelOf(S);
            if (has(level, "getObject")) {
                Value c = level->call("getObject", "counter").first();
                self->set("myCounter", c.isTable() ? c : Value());
            }
            self->set("state", S.str("idle"));
        } else {
            bool waiting = counter->get("hasCustomers").truthy();
            if (waiting && textIs(self->get("state"), "idle")) {
                self->set("state", S.str("ask"));
                play(S, self, "signal", 10);
                twoStep(S, self, 80);
                self->set("clickable", Value(true));
            } else if (!waiting && textIs(self->get("state"), "ask")) {
                self->set("state", S.str("idle"));
                self->set("clickable", Value(true));
            }
        }
        if (textIs(self->get("state"), "idle") && !textIs(self->get("lastState"), "idle")) {
            play(S, self, "register", 10);
            twoStep(S, self, 80);
        }
    }
    self->set("lastState", self->get("state"));
    if (chain) {
        double delay = self->get("delay").numberOr(0);
        if (delay < kChainStep) {
            delay += dt;
            self->set("delay", Value(delay));
        }
        if (delay >= kChainStep) {
            self->set("processCustomer", Value(false));
            self->set("delay", Value(0));
            for (Table* counter : countersOf(S, self)) {
                if (queuedOf(counter).empty()) continue;
                play(S, self, "use", 30);
                twoStep(S, self, 50);
                self->call("NextCustomer");
            }
            if (!self->get("reported").truthy()) self->set("doCombo", Value(true));
        }
    } else if (self->get("doCombo").truthy()) {
        self->call("ComboScore");
        self->set("doCombo", Value(false));
    }
    return {};
}

// ---- BrokenCashRegister ----

Table* barOf(Table* self) {
    return self->get("progressBar").table();
}

void fadeBar(State& S, Table* self, double alpha) {
    Table* bar = barOf(self);
    if (!bar) return;
    if (has(bar, "animate"))
        bar->call("animate", Value(vm::tableOf(S, {{"alpha", alpha}, {"duration", 600}})));
    else
        bar->set("alpha", Value(alpha));
}

void setBar(Table* self, double p) {
    if (Table* bar = barOf(self); has(bar, "setProgress")) bar->call("setProgress", Value(p));
}

// The plain register's step, as its class has it now (a level may replace one).
Values plainRegister(State& S, const char* name, Args a) {
    return script::baseCall(S, "CashRegister", name, a);
}

Values brokenInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    plainRegister(S, "init", a);
    auto fill = [&](const char* key, Value v) {
        if (self->get(key).isNil()) self->set(key, v);
    };
    fill("maxTimeToBreak", Value(10000));
    fill("remainingTimeToBreak", self->get("maxTimeToBreak"));
    self->set("maxTimeToFix", Value(self->get("fixTime").numberOr(2500)));
    fill("progressBarLocation", Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
    fill("workAnimation", S.str("work"));
    if (self->get("allowCancel").isNil()) self->set("allowCancel", Value(true));
    self->set("isBroken", Value(false));
    self->set("isBeingFixed", Value(false));
    self->set("remainingTimeToFix", self->get("maxTimeToFix"));
    self->set("defaultAnimation", self->get("baseAnimation"));
    return {};
}

Values createProgressBar(State& S, Args a) {
    Table* self = selfOf(S, a, "createProgressBar");
    Table* blueprints = S.global("blueprints").table();
    Value bp = blueprints ? blueprints->get("decreasingbar_requestAttention") : Value();
    if (!bp.isTable() || !has(self, "newChild")) return {};
    Table* bar = self->call("newChild", bp).first().table();
    if (!bar) return {};
    Table* loc = self->get("progressBarLocation").table();
    bar->set("x", loc ? loc->get("x") : Value(0));
    bar->set("y", loc ? loc->get("y") : Value(0));
    if (has(bar, "setProgress")) bar->call("setProgress", Value(1));
    bar->set("alpha", Value(0));
    self->set("progressBar", Value(bar));
    return {};
}

Values brokenLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    self->call("createProgressBar");
    plainRegister(S, "onLevelInitialized", a);
    self->set("levelInitDone", Value(true));
    return {};
}

Values changeFixStatus(State& S, Args a) {
    Table* self = selfOf(S, a, "changeFixStatus");
    bool fixed = vm::arg(a, 1).truthy();
    self->set("isBroken", Value(!fixed));
    if (!fixed) {
        self->set("remainingTimeToFix", self->get("maxTimeToFix"));
        fadeBar(S, self, 1);
        setBar(self, 0);
        Value anim = self->get("brokenAnimation");
        if (anim.isString() && !anim.str().empty()) self->set("baseAnimation", anim);
        Value snd = self->get("brokenSound");
        if (!snd.isNil() && has(self, "playSample")) self->call("playSample", snd);
    } else {
        self->set("remainingTimeToBreak", self->get("maxTimeToBreak"));
        fadeBar(S, self, 0);
        self->set("baseAnimation", self->get("defaultAnimation"));
        Value snd = self->get("fixedSound");
        if (!snd.isNil() && has(self, "playSample")) self->call("playSample", snd);
    }
    return {};
}

Values brokenTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double dt = vm::arg(a, 1).numberOr(0);
    if (has(self, "tick")) self->call("tick", Value(dt));
    if (!self->get("levelInitDone").truthy()) return {};
    auto working = [&] {
        return !self->get("isBroken").truthy() && !self->get("isBeingFixed").truthy();
    };
    if (working()) {
        double left = self->get("remainingTimeToBreak").numberOr(0) - dt;
        self->set("remainingTimeToBreak", Value(left));
        if (left <= 0) self->call("changeFixStatus", Value(false));
    }
    if (working()) return plainRegister(S, "onTick", a);
    double max = self->get("maxTimeToFix").numberOr(1);
    setBar(self, max > 0 ? 1 - self->get("remainingTimeToFix").numberOr(0) / max : 1);
    return {};
}

Values brokenClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    if (!self->get("isBroken").truthy()) return plainRegister(S, "onClick", a);
    Value worker = self->call("getWorkCharacter").first();
    if (worker.isTable()) self->call("addWorkTaskFor", worker);
    return {};
}

Values brokenWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    if (!self->get("isBroken").truthy()) return plainRegister(S, "onWorkStart", a);
    Table* task = vm::arg(a, 1).table();
    self->set("isBeingFixed", Value(true));
    if (Table* actor = task ? task->get("actor").table() : nullptr) {
        if (has(actor, "setDirection")) actor->call("setDirection", self->get("workDirection"));
        actor->call("playAnimation", self->get("workAnimation"), Value(-1),
                    self->get("workAnimationFrameTime"));
    }
    if (task) task->set("duration", self->get("remainingTimeToFix"));
    return Values(Value(true));
}

Values shouldTaskEnd(State& S, Args a) {
    Table* self = selfOf(S, a, "shouldTaskEnd");
    Table* task = vm::arg(a, 1).table();
    if (self->get("remainingTimeToBreak").numberOr(0) >= self->get("maxTimeToBreak").numberOr(0))
        return Values(Value(true));
    if (!self->get("allowCancel").truthy()) return Values(Value(false));
    Table* ts = S.global("taskSystem").table();
    Value actor = task ? task->get("actor") : Value();
    return Values(Value(has(ts, "hasTaskFor") && ts->call("hasTaskFor", actor).first().truthy()));
}

Values brokenWorkUpdate(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkUpdate");
    if (!self->get("isBroken").truthy()) return {};
    double left = self->get("remainingTimeToFix").numberOr(0) - vm::arg(a, 2).numberOr(0);
    self->set("remainingTimeToFix", Value(left));
    if (left <= 0) {
        self->call("changeFixStatus", Value(true));
        self->call("onWorkEndRestoreActor", vm::arg(a, 1));
    }
    return Values(self->call("shouldTaskEnd", vm::arg(a, 1)).first());
}

Values brokenWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    if (!self->get("isBroken").truthy() && !self->get("isBeingFixed").truthy())
        return plainRegister(S, "onWorkFinish", a);
    self->set("isBeingFixed", Value(false));
    return {};
}

Values restoreActor(State& S, Args a) {
    Table* task = vm::arg(a, 1).table();
    Table* actor = task ? task->get("actor").table() : nullptr;
    if (!actor) return {};
    if (has(actor, "setDirection")) actor->call("setDirection", S.str("down"));
    if (has(actor, "playDefaultAnimation")) actor->call("playDefaultAnimation");
    return {};
}

Values checkoutModule(State& S, Args) {
    check(S, engine::getClass(S, "Object") != nullptr, "The class Object must be registered");
    Table* reg = engine::deriveScriptClass(S, "CashRegister", "Object");
    reg->rawset("state", S.str("idle"));
    reg->rawset("processCustomer", Value(false));
    reg->rawset("delay", Value(0));
    reg->rawset("combos", Value(0));
    reg->rawset("doCombo", Value(false));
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
