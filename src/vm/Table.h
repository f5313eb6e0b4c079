// Tables: an array part for 1..n and an insertion-ordered hash part, optionally linked to a class.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "vm/Function.h"
#include "vm/Value.h"

namespace vm {

class Key;

// Native part of an engine object; the table owns it. Its tag names its exact type, so the
// hot checks of what a table's native part is cost one comparison.
class NativeObject {
  public:
    virtual ~NativeObject() = default;
    const void* nativeTag() const { return tag_; }

    // One distinct address per native type.
    template <class T>
    static const void* tagOf() {
        static const char tag = 0;
        return &tag;
    }

  private:
    friend class Table;
    const void* tag_ = nullptr;
};

// What a class table binds once, at its set-up: its chain (itself first, then its bases up to
// the root) and the getter and setter maps of each class of the chain. Entries are read live.
struct ClassBinding {
    std::vector<Table*> chain;
    std::vector<Table*> getters;
    std::vector<Table*> setters;
    // What instance reads of a key found in the chain: an entry, a getter, or nothing. Valid
    // while the state's class epoch is unchanged: every write into a class table or an
    // accessor map moves the epoch on, so reads stay live. A getter's answer carries `kGetter`
    // in its stamp, so the check for a kept entry or absence is one comparison.
    struct Memo {
        const String* key = nullptr;
        uint64_t stamp = 0;  // the class epoch it was found at, with kGetter for a getter
        Value value;
    };
    static constexpr uint64_t kGetter = uint64_t(1) << 63;
    static constexpr size_t kMemoSlots = 64;
    mutable Memo memo[kMemoSlots];
    Memo& memoFor(const String* key) const { return memo[key->hash() & (kMemoSlots - 1)]; }
    // Whether an instance derives from a class name, kept like the reads above: the per-frame
    // checks of what a node is ask the same few names again and again.
    struct NameMemo {
        const String* name = nullptr;
        uint64_t epoch = 0;
        bool derives = false;
    };
    static constexpr size_t kNameSlots = 32;
    mutable NameMemo names[kNameSlots];
    // Which setter of the chain takes a write of a key the instance lacks (nil: none), kept
    // under the same epoch rule as the reads: a sprite's "rotation" is written every frame.
    struct SetterMemo {
        const String* key = nullptr;
        uint64_t epoch = 0;
        Value setter;
    };
    static constexpr size_t kSetterSlots = 16;
    mutable SetterMemo setters_[kSetterSlots];
    SetterMemo& setterFor(const String* key) const {
        return setters_[key->hash() & (kSetterSlots - 1)];
    }
};

class Table {
  public:
    // `stateSerial` is the state's serial (State::serial), kept here so a Key finds its string
    // for this table without a look at the state.
    Table(State* state, uint64_t serial, uint64_t stateSerial)
        : state_(state), serial_(serial), stateSerial_(stateSerial) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    State& state() const { return *state_; }
    // Creation number within the state: gives tables a stable text form across runs.
    uint64_t serial() const { return serial_; }
    uint64_t stateSerial() const { return stateSerial_; }

    // ---- raw access: ignores the class ----
    Value rawget(Value key) const;
    Value rawget(String* key) const {
        const Entry* e = findStr(key);
        return e ? e->val : Value();
    }
    Value rawget(std::string_view key) const;
    Value rawget(const char* key) const { return rawget(std::string_view(key)); }
    Value rawget(const Key& key) const;
    Value rawgeti(int64_t i) const {
        if (i >= 1 && static_cast<uint64_t>(i) <= array_.size()) return array_[i - 1];
        return hash_.empty() ? Value() : rawget(Value(static_cast<double>(i)));
    }
    void rawset(Value key, Value val);
    void rawset(String* key, Value val);
    void rawset(std::string_view key, Value val);
    void rawset(const char* key, Value val) { rawset(std::string_view(key), val); }
    void rawset(const std::string& key, Value val) { rawset(std::string_view(key), val); }
    void rawset(const Key& key, Value val);
    void rawseti(int64_t i, Value val) { rawset(Value(static_cast<double>(i)), val); }
    // The border: the number of items of the array part (1..n without holes at its end).
    size_t length() const { return array_.size(); }
    void append(Value v) { rawseti(static_cast<int64_t>(array_.size()) + 1, v); }
    bool hasListItems() const { return !array_.empty(); }
    bool empty() const;

    // Insertion-ordered iteration over the present pairs: the array part first, then the hash part.
    // Returns false at the end; `cursor` starts at 0.
    bool next(size_t& cursor, Value& key, Value& val) const;
    // The pair after `key` in the order of `next` (nil gives the first); false at the end. A key
    // whose pair was cleared during the walk still continues it; a key never there raises.
    bool nextAfter(Value key, Value& k, Value& v) const;
    template <class F>
    void forEach(F&& f) const {
        size_t c = 0;
        Value k, v;
        while (next(c, k, v))
            f(k, v);
    }

    // ---- class link ----
    Table* meta() const { return meta_; }
    // A live object (one with a class or a native part) that changes class moves the state's
    // key epoch; a new table taking its first class does not.
    void setMeta(Table* cls);
    ClassBinding* binding() const { return binding_.get(); }
    // Binds the class anew (moves the key epoch) and watches its table.
    void setBinding(std::unique_ptr<ClassBinding> b);
    // Writes to a watched table (class tables, accessor maps) invalidate the class read memos.
    void watch() { watched_ = true; }

    // ---- instance access: follows the class rules ----
    // Read: own field, then the class chain's own entries, then the first getter in the chain.
    // A class table reads its own entries, then its bases' entries.
    // Inline, with the class read memo's hit (defined in vm/State.h).
    Value get(String* key) const;
    Value get(std::string_view key) const;
    Value get(const char* key) const { return get(std::string_view(key)); }
    Value get(const Key& key) const;
    // Write: an existing own field is replaced; else the first setter in the chain takes it;
    // else it becomes an own field. The replacement of an own field of an unwatched table is
    // inline (defined in vm/State.h); the rest is `setSlow`.
    void set(String* key, Value val);
    void set(std::string_view key, Value val);
    void set(const char* key, Value val) { set(std::string_view(key), val); }
    void set(const Key& key, Value val);
    // Instance access with a key of any type.
    Value index(Value key) const;
    void setIndex(Value key, Value val);
    // Typed reads with a default.
    double getNumber(std::string_view key, double dflt = 0) const {
        return get(key).numberOr(dflt);
    }
    double getNumber(const Key& key, double dflt = 0) const { return get(key).numberOr(dflt); }
    bool getBool(std::string_view key, bool dflt = false) const;
    bool getBool(const Key& key, bool dflt = false) const;
    std::string getString(std::string_view key, std::string_view dflt = {}) const;

    // Calls the method `name` with this table as the first argument. A missing method is an error.
    template <class... A>
    Values call(std::string_view name, A&&... args);
    template <class... A>
    Values call(const Key& name, A&&... args);
    // Calls the static `name` (read through this table) without passing this table: `C.new(desc)`.
    template <class... A>
    Values callStatic(std::string_view name, A&&... args);
    // Calls the method when present; gives no values otherwise.
    template <class... A>
    Values hook(std::string_view name, A&&... args);
    template <class... A>
    Values hook(const Key& name, A&&... args);
    // `args` holds this table first, then the arguments.
    Values callMethod(String* name, Args args);
    Values hookMethod(String* name, Args args);

    // ---- native part ----
    NativeObject* native() const { return native_.get(); }
    // The native part when it was set as exactly a `T`, else null. The table keeps the part's
    // tag beside it, so the check is one compare with no look at the part.
    template <class T>
    T* nativeAs() const {
        return nativeTag_ == NativeObject::tagOf<T>() ? static_cast<T*>(native_.get()) : nullptr;
    }
    template <class T>
    void setNative(std::unique_ptr<T> n) {
        static_assert(std::is_base_of_v<NativeObject, T>);
        const void* tag = n ? NativeObject::tagOf<T>() : nullptr;
        if (n) n->tag_ = tag;
        native_ = std::move(n);
        nativeTag_ = tag;
    }
    void clearNative() {
        native_.reset();
        nativeTag_ = nullptr;
    }

    void clear();

  private:
    struct Entry {
        Value key;
        Value val;
    };
    static constexpr int32_t kEmpty = -1;

    static uint64_t hashKey(const Value& k) {
        if (k.isString()) return k.string()->hash();
        uint64_t x = k.bits() * 0x9E3779B97F4A7C15ull;
        return x ^ (x >> 32);
    }
    // A key whose summary bits are not all in the table's summary of its text keys was never
    // put here (this also covers the empty index), so most misses, the common case along a class
    // chain and for fields an instance leaves to its class, never look at the index.
    [[gnu::always_inline]] const Entry* findStr(String* key) const {
        const uint64_t bits = key->keyBits();
        if ((strKeys_ & bits) != bits) return nullptr;
        return probeStr(key);
    }
    // The index must not be empty.
    [[gnu::always_inline]] const Entry* probeStr(String* key) const {
        const size_t mask = mask_;
        for (size_t h = key->hash() & mask;; h = (h + 1) & mask) {
            int32_t i = index_[h];
            if (i == kEmpty) return nullptr;
            const Entry& e = hash_[i];
            if (e.key.is(key)) return &e;
        }
    }
    const Entry* find(const Value& key) const;
    Entry* find(const Value& key) { return const_cast<Entry*>(std::as_const(*this).find(key)); }
    void insertNew(Value key, Value val);
    void rehash(size_t minEntries);
    void migrateFromHash();
    Value getViaClass(String* key) const;
    // `get` with the class read memo's hit inlined (needs the state: defined in vm/State.h).
    Value getInline(String* key) const;
    // The class's part of `getInline`, once the own field is known absent.
    Value getFromClass(String* key) const;
    void touched();
    Value getViaGetters(const ClassBinding& b, String* key) const;
    // A kept getter's answer for this object.
    Value callGetter(Value getter) const;
    // `set` past the inline case; `e` is what `findStr` gave for the key.
    void setSlow(String* key, Value val, Entry* e);
    bool setViaClass(String* key, Value val);

    State* state_;
    uint64_t serial_;
    uint64_t stateSerial_;
    std::vector<Value> array_;
    std::vector<Entry> hash_;     // insertion order; removed pairs keep their slot with a nil value
    std::vector<int32_t> index_;  // open addressing over hash_, size a power of two
    size_t mask_ = 0;             // index_.size() - 1 while the index is not empty
    size_t live_ = 0;             // present pairs in hash_
    uint64_t strKeys_ = 0;        // keyBits of every text key put in hash_ since the last clear
    bool watched_ = false;
    Table* meta_ = nullptr;
    std::unique_ptr<ClassBinding> binding_;
    std::unique_ptr<NativeObject> native_;
    const void* nativeTag_ = nullptr;  // the tag of native_, null without one
};

}  // namespace vm
