// A script state: globals, interned strings, every table and function made in it, one random
// generator. Everything it made is freed when it ends, or when it is renewed.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vm/Function.h"
#include "vm/Table.h"
#include "vm/Value.h"

namespace vm {

// xoshiro256** seeded through splitmix64: small, fast and the same on every machine.
class Random {
  public:
    explicit Random(uint64_t seed = 0) { seed_(seed); }
    void seed_(uint64_t seed);
    uint64_t next();
    // A real in [0, 1).
    double real() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // A whole number in [lo, hi], both included; lo <= hi.
    int64_t integer(int64_t lo, int64_t hi);

  private:
    uint64_t s_[4];
};

class State {
  public:
    explicit State(uint64_t seed = 0);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Frees everything the state made and starts it afresh, as a new state under a new serial:
    // empty globals, no compiled chunks, nothing interned. The random generator and the file
    // roots stay, so whoever renews it decides what else carries over. Never while a script runs.
    void renew();

    // ---- strings ----
    String* intern(std::string_view s);
    // Unique to this state among all states of the process, never reused: what a Key checks.
    uint64_t serial() const { return serial_; }
    Value str(std::string_view s) { return Value(intern(s)); }

    // ---- tables and functions ----
    Table* newTable();
    Function* newFunction(std::string name, Native fn);
    Value fn(std::string name, Native f) {
        return Value(newFunction(std::move(name), std::move(f)));
    }
    size_t tableCount() const { return tables_.size(); }
    size_t functionCount() const { return functions_.size(); }
    size_t stringCount() const { return strings_.size(); }

    // ---- globals ----
    Table* globals() const { return globals_; }
    Value global(std::string_view name) const { return globals_->rawget(name); }
    Value global(const Key& name) const;
    void setGlobal(std::string_view name, Value v) { globals_->rawset(name, v); }
    void setGlobal(const Key& name, Value v) { globals_->rawset(name, v); }

    Random& random() { return random_; }
    void seed(uint64_t s) { random_.seed_(s); }

    // ---- calls and errors ----
    [[noreturn]] void error(const std::string& msg) const { throw ScriptError(msg); }
    // Calls a value; only functions are callable.
    Values call(Value f, Args args) {
        if (!f.isFunction()) [[unlikely]]
            notCallable(f);
        return f.function()->call(args);
    }
    Values call(Value f, std::initializer_list<Value> args) {
        return call(f, Args(args.begin(), args.size()));
    }
    // Runs `f` catching script errors: on failure gives false and the message, as a protected call.
    struct Protected {
        bool ok;
        Values results;
        std::string error;
    };
    Protected pcall(Value f, Args args);

    // The text form of a value, as the script's tostring gives it.
    std::string toString(Value v);
    static std::string numberToString(double n);
    // A value as one side of the `..` operator: texts and numbers only.
    std::string concatText(Value v) const;

    // Moves on with every write into a class table or accessor map (see ClassBinding::Memo).
    uint64_t classEpoch = 1;
    // Moves on with every write of a tracked key to any table, and when an object that has a
    // class or a native part changes class, or a class is bound anew: what a read of a tracked
    // key answers can differ only after it moved, so an answer kept with it stands till then.
    uint64_t keyEpoch = 1;
    // Tracks the key from now on (see String::tracked); the summary bits of every tracked key
    // let a table that held none of them be cleared without a look.
    void track(String* key) {
        key->tracked_ = true;
        trackedBits_ |= key->keyBits();
    }
    uint64_t trackedBits() const { return trackedBits_; }

    // Opaque slot for the engine stand-in that owns this state.
    void* host = nullptr;

  private:
    struct StrHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return String::hashOf(s); }
        size_t operator()(const String* s) const { return s->hash(); }
    };
    struct StrEq {
        using is_transparent = void;
        static std::string_view v(std::string_view s) { return s; }
        static std::string_view v(const String* s) { return s->view(); }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return v(a) == v(b);
        }
    };

  public:
    // ---- the evaluator's own data (vm/Evaluator) ----
    // Compiled chunks by source text (null: the text does not compile), so a text compiles once.
    std::unordered_map<std::string, Function*, StrHash, StrEq> chunkCache;
    // Script calls under way and the budget of one outermost call, so hostile texts end.
    struct EvalBudget {
        int depth = 0;                   // nested script calls
        uint64_t steps = 0;              // taken since the outermost call began
        uint64_t maxSteps = 10'000'000;  // "script ran too long" past this
        uintptr_t stackBase = 0;         // where the outermost call began
    };
    EvalBudget evalBudget;

    // ---- the folders scripts may reach (engine/Files), kept out of the scripts' own reach ----
    struct FileRoots {
        std::vector<std::string> data;  // data modules and data files are read below these
        std::string savedData;          // saves are written below this; empty: the default
    };
    FileRoots fileRoots;

  private:
    static std::atomic<uint64_t> states_;
    uint64_t serial_ = ++states_;
    std::unordered_set<String*, StrHash, StrEq> strings_;
    std::deque<Table> tables_;
    std::deque<Function> functions_;
    Table* globals_;
    Random random_;
    uint64_t trackedBits_ = 0;

    void freeAll();
    [[noreturn]] void notCallable(Value f) const;
};

// A C++ value as a script value; texts are interned in the state.
template <class T>
Value asValue(State& S, T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, Value>) {
        return v;
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        return S.str(std::string_view(v));
    } else {
        return Value(v);
    }
}

// A key the C++ code names, interned once per state: write `node->get("onTick"_key)`. Each
// literal is one Key for the whole process; its first use in a state interns the text, later
// uses compare the state's serial and take the kept string. Cold paths may keep the text form.
class Key {
  public:
    constexpr explicit Key(std::string_view text) : text_(text) {}
    std::string_view text() const { return text_; }
    [[gnu::always_inline]] String* in(State& S) const {
        if (serial_ != S.serial()) [[unlikely]]
            return bind(S);
        return str_;
    }
    // The same for the table's state, which the table knows the serial of.
    [[gnu::always_inline]] String* in(const Table& t) const {
        if (serial_ != t.stateSerial()) [[unlikely]]
            return bind(t.state());
        return str_;
    }
    Value value(State& S) const { return Value(in(S)); }

  private:
    String* bind(State& S) const {
        str_ = S.intern(text_);
        serial_ = S.serial();
        return str_;
    }
    std::string_view text_;
    mutable uint64_t serial_ = 0;
    mutable String* str_ = nullptr;
};

namespace detail {
template <size_t N>
struct KeyText {
    char chars[N];
    constexpr KeyText(const char (&s)[N]) { std::copy_n(s, N, chars); }
};
template <KeyText T>
inline Key keyFor{std::string_view(T.chars, sizeof(T.chars) - 1)};
}  // namespace detail

inline Value State::global(const Key& name) const {
    return globals_->rawget(name);
}
inline Value Table::getInline(String* key) const {
    const Entry* e = findStr(key);
    if (e && !e->val.isNil()) return e->val;
    return getFromClass(key);
}
inline Value Table::getFromClass(String* key) const {
    if (!meta_) return binding_ ? getViaClass(key) : Value();
    if (const ClassBinding* b = meta_->binding_.get()) {
        const ClassBinding::Memo& m = b->memoFor(key);
        if (m.key == key) {
            const uint64_t epoch = state_->classEpoch;
            if (m.stamp == epoch) return m.value;
            if (m.stamp == (epoch | ClassBinding::kGetter)) return callGetter(m.value);
        }
    }
    return getViaClass(key);
}
inline Value Table::get(String* key) const {
    return getInline(key);
}
[[gnu::always_inline]] inline void Table::set(String* key, Value val) {
    Entry* e = const_cast<Entry*>(findStr(key));
    if (e && !e->val.isNil() && !watched_) [[likely]] {
        if (key->tracked()) ++state_->keyEpoch;
        e->val = val;
        if (val.isNil()) --live_;
        return;
    }
    setSlow(key, val, e);
}
// Always inlined: an own field, the most common read, costs no call.
[[gnu::always_inline]] inline Value Table::get(const Key& key) const {
    String* k = key.in(*this);
    const Entry* e = findStr(k);
    if (e && !e->val.isNil()) return e->val;
    return getFromClass(k);
}
[[gnu::always_inline]] inline void Table::set(const Key& key, Value val) {
    set(key.in(*this), val);
}
[[gnu::always_inline]] inline Value Table::rawget(const Key& key) const {
    return rawget(key.in(*this));
}
inline void Table::rawset(const Key& key, Value val) {
    rawset(key.in(*this), val);
}
inline bool Table::getBool(const Key& key, bool dflt) const {
    Value v = get(key);
    return v.isNil() ? dflt : v.truthy();
}

// ---- Table method-call templates (need the state to intern names) ----
// The forms with a Key are always inlined: the caller builds the pack and calls the method's
// look-up once, with no call in between.

template <class... A>
Values Table::call(std::string_view name, A&&... args) {
    Value pack[] = {Value(this), asValue(*state_, std::forward<A>(args))...};
    return callMethod(state_->intern(name), Args(pack, sizeof...(A) + 1));
}

template <class... A>
[[gnu::always_inline]] inline Values Table::call(const Key& name, A&&... args) {
    Value pack[] = {Value(this), asValue(*state_, std::forward<A>(args))...};
    return callMethod(name.in(*this), Args(pack, sizeof...(A) + 1));
}

template <class... A>
[[gnu::always_inline]] inline Values Table::hook(const Key& name, A&&... args) {
    Value pack[] = {Value(this), asValue(*state_, std::forward<A>(args))...};
    return hookMethod(name.in(*this), Args(pack, sizeof...(A) + 1));
}

template <class... A>
Values Table::callStatic(std::string_view name, A&&... args) {
    Value pack[] = {Value(), asValue(*state_, std::forward<A>(args))...};
    Value f = get(name);
    if (!f.isFunction())
        state_->error("attempt to call field '" + std::string(name) + "' (a " + f.typeName() +
                      " value)");
    return f.function()->call(Args(pack + 1, sizeof...(A)));
}

template <class... A>
Values Table::hook(std::string_view name, A&&... args) {
    Value pack[] = {Value(this), asValue(*state_, std::forward<A>(args))...};
    return hookMethod(state_->intern(name), Args(pack, sizeof...(A) + 1));
}

}  // namespace vm

// `"onTick"_key`: the process-wide Key of that text (see vm::Key).
template <vm::detail::KeyText T>
const vm::Key& operator""_key() {
    return vm::detail::keyFor<T>;
}
