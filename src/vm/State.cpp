/*
 * Makes and owns the strings, tables and functions of a script state, hands out raw pointers to
 * them and turns values into text. Tables and functions are added at the end of deques, so growth
 * leaves earlier pointers valid; strings are separate heap blocks found through a hash set.
 * Storage goes as a whole in freeAll, which both the destructor and renew run, so a pointer kept
 * across either one dangles. Script errors travel as ScriptError until pcall turns them into a
 * result.
 */
#include "vm/State.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vm {

const char* typeName(Type t) {
    switch (t) {
        case Type::Nil:
            return "nil";
        case Type::Boolean:
            return "boolean";
        case Type::Number:
            return "number";
        case Type::String:
            return "string";
        case Type::Table:
            return "table";
        case Type::Function:
            return "function";
        case Type::Native:
            return "userdata";
    }
    return "?";
}

// ---- Random ----

void Random::seed_(uint64_t seed) {
    // x differs in each round and the mixing maps distinct inputs to distinct words, so at most
    // one of the four can be zero. An all-zero state would yield zeros for ever.
    uint64_t x = seed;
    for (uint64_t& s : s_) {
        x += 0x9E3779B97F4A7C15ull;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        s = z ^ (z >> 31);
    }
}

uint64_t Random::next() {
    auto rotl = [](uint64_t v, int k) { return (v << k) | (v >> (64 - k)); };
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Saved now because s_[1] changes below, while s_[2] needs its old value shifted.
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int64_t Random::integer(int64_t lo, int64_t hi) {
    // Unsigned subtraction gives the distance even where hi - lo would overflow as signed. The
    // full 64-bit range is handled apart, since span + 1 would wrap to 0 and become the divisor.
    uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    if (span == UINT64_MAX) return static_cast<int64_t>(next());
    uint64_t n = span + 1;
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % n);
    uint64_t r;
    do
        r = next();
    while (r >= limit);
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + r % n);
}

// ---- State ----

std::atomic<uint64_t> State::states_{0};

State::State(uint64_t seed) : random_(seed) {
    globals_ = newTable();
}

State::~State() {
    freeAll();
}

void State::renew() {
    if (evalBudget.depth > 0) error("a script state cannot be renewed while a script runs");
    freeAll();
    serial_ = ++states_;
    ++classEpoch;
    trackedBits_ = 0;
    evalBudget = EvalBudget{.maxSteps = evalBudget.maxSteps};
    host = nullptr;
    globals_ = newTable();
}

// Strings go last, because clearing a table may still look at its string keys to see whether they
// are tracked.
void State::freeAll() {
    // Compiled chunks are functions of this state.
    chunkCache.clear();
    // Tables may refer to each other in cycles; drop their contents (and native parts) first.
    for (Table& t : tables_) {
        t.clearNative();
        t.setBinding(nullptr);
        t.clear();
    }
    tables_.clear();
    functions_.clear();
    for (String* s : strings_) {
        std::free(s->chars_);
        delete s;
    }
    strings_.clear();
}

// Equal texts give the same String, which lets the class memos compare keys by pointer.
String* State::intern(std::string_view s) {
    auto it = strings_.find(s);
    if (it != strings_.end()) return *it;
    auto* str = new String();
    str->size_ = s.size();
    str->chars_ = static_cast<char*>(std::malloc(s.size() + 1));
    if (!s.empty()) std::memcpy(str->chars_, s.data(), s.size());
    str->chars_[s.size()] = '\0';
    str->hash_ = String::hashOf(s);
    str->bits_ = String::keyBitsOf(str->hash_);
    // The set hashes and compares through the String itself, so its text and hash must be filled
    // in before this.
    strings_.insert(str);
    return str;
}

Table* State::newTable() {
    return &tables_.emplace_back(this, tables_.size() + 1, serial_);
}

Function* State::newFunction(std::string name, Native fn) {
    return &functions_.emplace_back(this, std::move(name), std::move(fn));
}

void State::notCallable(Value f) const {
    error(std::string("attempt to call a ") + f.typeName() + " value");
}

// Other exception types pass through, and whatever `f` changed before it failed stays changed.
State::Protected State::pcall(Value f, Args args) {
    try {
        return {true, call(f, args), {}};
    } catch (const ScriptError& e) {
        return {false, {}, e.what()};
    }
}

// Fourteen significant digits hide rounding noise: 0.1 + 0.2 gives "0.3", and 3.0 gives "3".
std::string State::numberToString(double n) {
    if (std::isnan(n)) return std::signbit(n) ? "-nan" : "nan";
    if (std::isinf(n)) return n > 0 ? "inf" : "-inf";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

std::string State::concatText(Value v) const {
    if (v.isString()) return std::string(v.str());
    if (v.isNumber()) return numberToString(v.number());
    error(std::string("attempt to concatenate a ") + v.typeName() + " value");
}

std::string State::toString(Value v) {
    switch (v.type()) {
        case Type::Nil:
            return "nil";
        case Type::Boolean:
            return v.boolean() ? "true" : "false";
        case Type::Number:
            return numberToString(v.number());
        case Type::String:
            return std::string(v.str());
        case Type::Function:
            return "function: " + v.function()->name();
        case Type::Native: {
            char buf[40];
            std::snprintf(buf, sizeof buf, "userdata: %p", v.nativePtr());
            return buf;
        }
        case Type::Table: {
            Table* t = v.table();
            // The handler is looked up among the metatable's own entries, without its class chain.
            // It runs script code, so this can raise errors of its own.
            if (Table* m = t->meta()) {
                Value f = m->rawget(intern("__tostring"));
                if (f.isFunction()) {
                    Value r = f.function()->call({v}).first();
                    if (!r.isString()) error("'__tostring' must return a string");
                    return std::string(r.str());
                }
            }
            char buf[40];
            std::snprintf(buf, sizeof buf, "table: 0x%08llx",
                          static_cast<unsigned long long>(t->serial()));
            return buf;
        }
    }
    return "?";
}

}  // namespace vm
