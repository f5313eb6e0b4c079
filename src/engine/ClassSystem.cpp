/*
 * Builds single-inheritance classes out of script tables, for both C++ callers and scripts. Class
 * tables sit by name in the global table `classes`; set-up links one to its base through `super`,
 * adds constructors and accessor functions, and caches the whole ancestor list in a binding.
 * Ancestry queries read that cached list where there is one and follow the `super` entries
 * otherwise. A class must be registered, and its base must be too, before set-up runs; deriving a
 * script class does the registering itself. A counter on the state, raised at each binding, tells
 * remembered ancestry answers when they are out of date.
 */
#include "engine/ClassSystem.h"

#include <unordered_set>

namespace engine {

namespace {

using vm::String;

// A global of this name that holds something other than a table is overwritten by a new one.
Table* ensureGlobalTable(State& S, std::string_view name) {
    Value v = S.global(name);
    if (v.isTable()) return v.table();
    Table* t = S.newTable();
    S.setGlobal(name, Value(t));
    return t;
}

// The raw read matters: a map inherited from a base must not be mistaken for the class's own, or
// accessors added here would land on the base.
Table* ownMap(State& S, Table* cls, std::string_view key) {
    Value v = cls->rawget(key);
    if (v.isTable()) return v.table();
    Table* t = S.newTable();
    cls->rawset(key, Value(t));
    return t;
}

// The class chain from `cls` to the root, following the `super` entries, each class once.
std::vector<Table*> chainOf(Table* cls) {
    std::vector<Table*> chain;
    std::unordered_set<Table*> seen;
    String* superKey = cls->state().intern("super");
    // The insert into `seen` fails on a table already visited, so a `super` loop ends the walk
    // instead of running forever. `cls` itself must not be null, as its state is read above.
    for (Table* c = cls; c && seen.insert(c).second;) {
        chain.push_back(c);
        c = c->rawget(superKey).table();
    }
    return chain;
}

// Entry i of `getters` and `setters` belongs to entry i of `chain`, with the class itself at 0 and
// the root last. The chain is a snapshot: a `super` entry changed later is not seen until the
// class is bound again.
void bindClass(State& S, Table* cls) {
    auto b = std::make_unique<vm::ClassBinding>();
    b->chain = chainOf(cls);
    for (Table* c : b->chain) {
        b->getters.push_back(ownMap(S, c, "__getters"));
        b->setters.push_back(ownMap(S, c, "__setters"));
        b->getters.back()->watch();
        b->setters.back()->watch();
    }
    ++S.classEpoch;  // a new chain: nothing read before still holds
    cls->setBinding(std::move(b));
}

// A missing or non-callable `init` counts as an empty constructor, not an error.
Values callInit(State& S, Value init, Args args) {
    if (init.isFunction()) return init.function()->call(args);
    return {};
}

}  // namespace

Table* classRegistry(State& S) {
    if (Table* t = S.globals()->rawget("classes"_key).table()) return t;
    return ensureGlobalTable(S, "classes");
}
Table* wm(State& S) {
    return ensureGlobalTable(S, "WM");
}

void defineMethod(Table* cls, std::string_view name, vm::Native fn) {
    State& S = cls->state();
    cls->rawset(name, S.fn(std::string(name), std::move(fn)));
}

// The error carries the message twice, as C++ text and as a script string value.
void check(State& S, bool cond, std::string_view msg) {
    if (!cond) throw vm::ScriptError(std::string(msg), S.str(msg));
}

// Expects the class table to be in the registry already and fills it in place, so methods put
// there beforehand survive, save for the names written below. The checks rely on S.error not
// returning.
Table* setupClass(State& S, Value name, Value base) {
    if (!name.isString()) S.error("You need to provide a class name");
    if (!base.isNil() && !base.isString())
        S.error("You need to provide a super class via a string");
    Table* registry = classRegistry(S);
    Value registered = registry->rawget(name);
    std::string nameText(name.str());
    if (registered.isNil()) S.error("This class does not exist yet: " + nameText);
    if (!registered.isTable()) S.error("A non-table was stored... WTF?: " + nameText);
    Table* baseCls = nullptr;
    if (!base.isNil()) {
        baseCls = registry->rawget(base).table();
        if (!baseCls) {
            S.error("Could not find the 'super' table: " + std::string(base.str()) +
                    " (base: " + nameText + ")");
        }
    }
    Table* cls = registered.table();
    // `super` has to be written before bindClass, which reads it to build the chain.
    cls->rawset("className", name);
    cls->rawset("class", Value(cls));
    cls->rawset("super", Value(baseCls));

    // Statics: superInit and classInit run an `init` found by class-level reads, so a method
    // defined after the set-up is found.
    String* initKey = S.intern("init");
    String* classKey = S.intern("class");
    if (baseCls) {
        // The base is fixed at set-up rather than taken from the instance. With C over B over A,
        // B.superInit runs A's `init` even for an instance of C; going by the instance's class
        // would lead back to B.
        cls->rawset("superInit",
                    S.fn(nameText + ".superInit", [baseCls, initKey](State& S, Args a) {
                        return callInit(S, baseCls->get(initKey), a);
                    }));
        // Unlike superInit, this goes by the instance in the first argument, so a C instance
        // passed to B.classInit runs C's `init`. An argument that is not a table, or has no class,
        // yields no results.
        cls->rawset("classInit",
                    S.fn(nameText + ".classInit", [initKey, classKey](State& S, Args a) {
                        Table* inst = vm::arg(a, 0).table();
                        Table* own = inst ? inst->get(classKey).table() : nullptr;
                        return own ? callInit(S, own->get(initKey), a) : Values();
                    }));
        // Added only when the class has no `__tostring` of its own. It asks the base at call time
        // and falls back to the name of the value's type.
        if (cls->rawget("__tostring").isNil()) {
            String* tsKey = S.intern("__tostring");
            cls->rawset("__tostring",
                        S.fn(nameText + ".__tostring", [baseCls, tsKey](State& S, Args a) {
                            Value f = baseCls->get(tsKey);
                            if (f.isFunction()) return f.function()->call(a);
                            return Values(S.str(vm::arg(a, 0).typeName()));
                        }));
        }
    } else {
        // A root has no base, yet both names stay callable, so a constructor can call superInit
        // without testing for one.
        auto noop = [](State&, Args) { return Values(); };
        cls->rawset("superInit", S.fn(nameText + ".superInit", noop));
        cls->rawset("classInit", S.fn(nameText + ".classInit", noop));
    }
    // The metatable is set before `init` is read, as a fresh table holds no `init` itself. The
    // instance goes in front of the caller's arguments: new(5, 6) calls init(inst, 5, 6). What
    // `init` returns is dropped.
    cls->rawset("new", S.fn(nameText + ".new", [cls, initKey](State& S, Args a) {
        Table* inst = S.newTable();
        inst->setMeta(cls);
        inst->rawset("class", Value(cls));
        Value init = inst->get(initKey);
        if (init.isFunction()) {
            Values args;
            args.push(Value(inst));
            for (const Value& v : a)
                args.push(v);
            init.function()->call(args);
        }
        return Values(Value(inst));
    }));

    bindClass(S, cls);
    // The front entries are this class's own maps, since the chain starts with the class. The
    // closures below keep these very tables, so they write to the maps the binding lists.
    Table* getters = cls->binding()->getters.front();
    Table* setters = cls->binding()->setters.front();
    cls->rawset("setAccessors",
                S.fn(nameText + ".setAccessors", [getters, setters](State&, Args a) {
                    getters->rawset(vm::arg(a, 0), vm::arg(a, 1));
                    setters->rawset(vm::arg(a, 0), vm::arg(a, 2));
                    return Values();
                }));
    cls->rawset("setGetter", S.fn(nameText + ".setGetter", [getters](State&, Args a) {
        getters->rawset(vm::arg(a, 0), vm::arg(a, 1));
        return Values();
    }));
    cls->rawset("setSetter", S.fn(nameText + ".setSetter", [setters](State&, Args a) {
        setters->rawset(vm::arg(a, 0), vm::arg(a, 1));
        return Values();
    }));
    return cls;
}

// Deriving a name that is already registered reuses its table, so references held elsewhere stay
// good and the set-up is applied to it again.
Table* deriveScriptClass(State& S, Value name, Value base) {
    // The message is formed before the test, as the script's assertion would: an absent base fails.
    std::string msg = S.concatText(name) + " == " + S.concatText(base);
    check(S, !(name == base), msg);
    Table* registry = classRegistry(S);
    if (registry->rawget(name).isNil()) registry->rawset(name, Value(S.newTable()));
    return setupClass(S, name, base);
}

Table* getClass(State& S, std::string_view name) {
    return classRegistry(S)->rawget(name).table();
}

Table* getClass(State& S, const vm::Key& name) {
    return classRegistry(S)->rawget(name).table();
}

// Calls `f` from the most derived class towards the root and returns its first result that is not
// nil. A result of false also ends the walk. Values that are not tables, or lead to no class, give
// nil.
Value walkClassChain(Value obj, const std::function<Value(Table*)>& f) {
    Table* t = obj.table();
    if (!t) return Value();
    State& S = t->state();
    Table* start = t->meta();
    if (!start) {
        // A class table with a base is linked to its base's reader, which is no class.
        if (t->binding() && t->binding()->chain.size() > 1) return Value();
        // A root class holds itself under `class`, so its walk starts at itself. A table without
        // that entry starts at its `super`.
        start = t->rawget("class").table();
        if (!start) start = t->rawget("super").table();
    }
    if (!start) return Value();
    // Holds the chain of an unbound class; it is declared out here because `chain` may point to it
    // during the loop.
    std::vector<Table*> own;
    const std::vector<Table*>* chain;
    if (start->binding()) {
        chain = &start->binding()->chain;
    } else {
        own = chainOf(start);
        chain = &own;
    }
    (void)S;
    for (Table* c : *chain) {
        Value r = f(c);
        if (!r.isNil()) return r;
    }
    return Value();
}

// `obj` must be a table, which derivesFrom checks first. Names are compared by pointer, so `want`
// must be interned in the same state.
bool derivesFromString(Value obj, vm::String* want) {
    vm::String* key = "className"_key.in(obj.table()->state());
    // An instance of a set-up class: its chain is at hand, and this runs in per-frame checks.
    if (Table* cls = obj.table()->meta(); cls && cls->binding()) {
        const vm::ClassBinding* b = cls->binding();
        // The low bits of the hash pick a slot, which needs kNameSlots to be a power of two. Names
        // that share a slot push each other out, so a hit requires the same name and the current
        // epoch. Negative answers are remembered as well.
        vm::ClassBinding::NameMemo& m = b->names[want->hash() & (vm::ClassBinding::kNameSlots - 1)];
        const uint64_t epoch = cls->state().classEpoch;
        if (m.name == want && m.epoch == epoch) return m.derives;
        bool derives = false;
        for (Table* c : b->chain) {
            if (c->rawget(key).string() == want) {
                derives = true;
                break;
            }
        }
        m = {want, epoch, derives};
        return derives;
    }
    return walkClassChain(
               obj,
               [&](Table* c) { return c->rawget(key).string() == want ? Value(true) : Value(); })
        .truthy();
}

bool derivesFrom(Value obj, std::string_view className) {
    Table* t = obj.table();
    return t && derivesFromString(obj, t->state().intern(className));
}

// Climbs from `name` and returns the first class listed as native: for a script class X over a
// native Y, that is Y. A native name is returned as it is, without a registry lookup. A name that
// is not a string gives an empty string.
std::string topMostNativeClassName(State& S, Value name) {
    if (!name.isString()) return "";
    Value getNames = wm(S)->rawget("getNativeClassNames");
    Table* natives = S.call(getNames, {}).first().table();
    Table* registry = classRegistry(S);
    std::string first(name.str());
    Value current = name;
    // The step limit turns a looping chain into the error at the end.
    for (int guard = 0; guard < 1000; ++guard) {
        if (natives && natives->rawget(current).truthy()) return std::string(current.str());
        Table* cls = registry->rawget(current).table();
        std::string searched(current.str());
        if (!cls) S.error("Could not find parent class of " + searched + " (for " + first + ")");
        Table* base = cls->rawget("super").table();
        if (!base) {
            S.error("The class " + searched +
                    " has no base class and is not an engine class (for " + first + ")");
        }
        current = base->rawget("className");
        if (!current.isString())
            S.error("Could not find parent class of " + searched + " (for " + first + ")");
    }
    S.error("Class chain of " + first + " does not end");
}

void openClassSystem(State& S) {
    Table* registry = classRegistry(S);
    (void)registry;
    Table* W = wm(S);
    // On success all arguments are handed back, so the call can wrap an expression. On failure the
    // script receives the original message value, even a table, while the C++ text is made from
    // it.
    W->rawset("assert", S.fn("WM.assert", [](State& S, Args a) {
        if (!vm::arg(a, 0).truthy()) {
            Value msg = vm::arg(a, 1);
            if (msg.isNil()) throw vm::ScriptError("assertion failed!", S.str("assertion failed!"));
            std::string text =
                msg.isString() || msg.isNumber() ? S.concatText(msg) : S.toString(msg);
            throw vm::ScriptError(text, msg);
        }
        Values all;
        for (const Value& v : a)
            all.push(v);
        return all;
    }));
    // bit1 is 1, bit2 is 2 and bit32 is 2147483648. A double holds these powers exactly, where a
    // signed 32-bit integer could not hold the last.
    double bit = 1;
    for (int i = 1; i <= 32; ++i, bit *= 2)
        W->rawset("bit" + std::to_string(i), Value(bit));

    S.setGlobal("deriveScriptClass", S.fn("deriveScriptClass", [](State& S, Args a) {
        return Values(Value(deriveScriptClass(S, vm::arg(a, 0), vm::arg(a, 1))));
    }));
    // Returns the registry entry as stored, while the C++ getClass reduces it to a table pointer.
    S.setGlobal("getClass", S.fn("getClass", [](State& S, Args a) {
        return Values(classRegistry(S)->rawget(vm::arg(a, 0)));
    }));
    S.setGlobal("setupClass", S.fn("setupClass", [](State& S, Args a) {
        return Values(Value(setupClass(S, vm::arg(a, 0), vm::arg(a, 1))));
    }));
    // Gives true or no value at all, never false; a class name that is not a string counts as no
    // match.
    S.setGlobal("derivesFrom", S.fn("derivesFrom", [](State&, Args a) {
        Value name = vm::arg(a, 1);
        return name.isString() && derivesFrom(vm::arg(a, 0), name.str()) ? Values(Value(true))
                                                                         : Values();
    }));
    S.setGlobal("walkClassChain", S.fn("walkClassChain", [](State& S, Args a) {
        Value f = vm::arg(a, 1);
        return Values(
            walkClassChain(vm::arg(a, 0), [&](Table* c) { return S.call(f, {Value(c)}).first(); }));
    }));
    S.setGlobal("getTopMostNativeClassName",
                S.fn("getTopMostNativeClassName", [](State& S, Args a) {
                    return Values(S.str(topMostNativeClassName(S, vm::arg(a, 0))));
                }));
}

}  // namespace engine
