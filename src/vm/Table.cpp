/*
 * Stores script tables and resolves reads and writes through classes. Whole-number keys that
 * extend the run from 1 sit in array_; other pairs go to hash_, a list in insertion order, and
 * index_ holds their positions for open addressing. A removed pair stays in hash_ with a nil value
 * until a rehash or clear drops it, and live_ counts the others. The raw calls touch the table's
 * own pairs, while get, set, index and setIndex go on to class chains, getters and setters when
 * there is no own value. Class look-ups by string are memoized under the state's classEpoch, so a
 * write to a watched table has to move it.
 */
#include "vm/Table.h"

#include <cmath>

#include "vm/State.h"

namespace vm {

namespace {

// A number key that belongs in the array part, as its 1-based position; 0 otherwise.
inline int64_t arrayIndexOf(const Value& k) {
    if (!k.isNumber()) return 0;
    double d = k.number();
    // The upper limit lies below 2^53, so the cast is defined and exact. 3.0 gives 3, while 2.5, 0
    // and -1 give 0 and belong in the hash part.
    if (!(d >= 1 && d <= 9.0e15)) return 0;  // also refuses NaN
    auto i = static_cast<int64_t>(d);
    return static_cast<double>(i) == d ? i : 0;
}

}  // namespace

const Table::Entry* Table::find(const Value& key) const {
    if (index_.empty()) return nullptr;
    if (key.isString()) return findStr(key.string());
    const size_t mask = mask_;
    // Linear probing ends at an empty slot, which exists because insertNew keeps the index at most
    // 3/8 full. A removed pair keeps its slot so that probes can pass over it, so callers must
    // treat a found entry with a nil value as absent.
    for (size_t h = hashKey(key) & mask;; h = (h + 1) & mask) {
        int32_t i = index_[h];
        if (i == kEmpty) return nullptr;
        if (hash_[i].key == key) return &hash_[i];
    }
}

Value Table::rawget(Value key) const {
    if (int64_t i = arrayIndexOf(key); i && static_cast<uint64_t>(i) <= array_.size()) {
        return array_[i - 1];
    }
    const Entry* e = find(key);
    return e ? e->val : Value();
}

Value Table::rawget(std::string_view key) const {
    return rawget(state_->intern(key));
}

void Table::rawset(std::string_view key, Value val) {
    rawset(state_->intern(key), val);
}

// Makes the read and setter memos stale, as they carry the epoch they were filled in.
void Table::touched() {
    ++state_->classEpoch;
}

void Table::rawset(String* key, Value val) {
    // A null key becomes nil, so the other overload raises the usual error.
    if (!key) return rawset(Value(), val);
    if (watched_) touched();
    if (key->tracked()) ++state_->keyEpoch;
    if (Entry* e = const_cast<Entry*>(findStr(key))) {
        // A removed pair is revived in place and keeps its old position in the order; live_ has to
        // follow both changes.
        if (e->val.isNil() && !val.isNil()) ++live_;
        if (!e->val.isNil() && val.isNil()) --live_;
        e->val = val;
        return;
    }
    if (!val.isNil()) insertNew(Value(key), val);
}

void Table::rawset(Value key, Value val) {
    if (key.isString()) return rawset(key.string(), val);
    if (watched_) touched();
    if (key.isNil()) state_->error("table index is nil");
    if (key.isNumber() && std::isnan(key.number())) state_->error("table index is NaN");
    if (int64_t i = arrayIndexOf(key)) {
        size_t n = array_.size();
        if (static_cast<uint64_t>(i) <= n) {
            array_[i - 1] = val;
            // Trailing nils are dropped so that the last item is never nil, while holes further
            // down stay. With three items, clearing 2 leaves a hole, and clearing 3 then shrinks
            // the array to one item.
            if (val.isNil() && static_cast<size_t>(i) == n) {
                while (!array_.empty() && array_.back().isNil())
                    array_.pop_back();
            }
            return;
        }
        if (static_cast<uint64_t>(i) == n + 1 && !val.isNil()) {
            // The key must not live in both parts, or a traversal would meet it twice.
            if (Entry* e = find(key); e && !e->val.isNil()) {
                e->val = Value();
                --live_;
            }
            array_.push_back(val);
            migrateFromHash();
            return;
        }
    }
    if (Entry* e = find(key)) {
        if (e->val.isNil() && !val.isNil()) ++live_;
        if (!e->val.isNil() && val.isNil()) --live_;
        e->val = val;
        return;
    }
    if (!val.isNil()) insertNew(key, val);
}

// Pulls over the keys that now continue the array. If 2 and 3 were set before 1, appending 1 moves
// both across and leaves two removed pairs in hash_.
void Table::migrateFromHash() {
    if (live_ == 0) return;
    for (;;) {
        Value k(static_cast<double>(array_.size() + 1));
        Entry* e = find(k);
        if (!e || e->val.isNil()) return;
        array_.push_back(e->val);
        e->val = Value();
        --live_;
    }
}

// The key must not be in hash_ yet, not even as a removed pair; callers look it up first.
void Table::insertNew(Value key, Value val) {
    // The index is twice the size the compaction rule is counted on (see rehash).
    if ((hash_.size() + 1) * 4 > (index_.size() / 2) * 3) rehash(live_ + 1);
    hash_.push_back({key, val});
    ++live_;
    // Bits are added here but not taken back on removal, so strKeys_ may cover keys that are gone
    // but misses none that is present.
    if (key.isString()) strKeys_ |= key.string()->keyBits();
    const size_t mask = mask_;
    size_t h = hashKey(key) & mask;
    while (index_[h] != kEmpty)
        h = (h + 1) & mask;
    index_[h] = static_cast<int32_t>(hash_.size() - 1);
}

void Table::rehash(size_t minEntries) {
    // Drops removed pairs (keeping the order of the others) and sizes the index for growth.
    std::vector<Entry> kept;
    kept.reserve(minEntries);
    for (Entry& e : hash_) {
        if (!e.val.isNil()) kept.push_back(e);
    }
    hash_.swap(kept);
    // The size stays a power of two so that the mask works. For minEntries 4 the loop stops at 16,
    // the index gets 32 slots, and the next rehash comes with the 13th pair.
    size_t cap = 4;
    while (cap * 3 < (minEntries * 2) * 4)
        cap *= 2;
    // Removed pairs are dropped when the pairs reach 3/4 of `cap`; the index gets 2 * cap slots
    // so it stays at most 3/8 full and a missing key (the common case when reading through a
    // class chain) ends its probe within a slot or two.
    cap *= 2;
    index_.assign(cap, kEmpty);
    const size_t mask = mask_ = cap - 1;
    for (size_t i = 0; i < hash_.size(); ++i) {
        size_t h = hashKey(hash_[i].key) & mask;
        while (index_[h] != kEmpty)
            h = (h + 1) & mask;
        index_[h] = static_cast<int32_t>(i);
    }
    live_ = hash_.size();
}

bool Table::empty() const {
    return array_.empty() && live_ == 0;
}

// The cursor starts at 0 and counts array slots first, then positions in hash_. It holds good only
// while the array part keeps its length and no rehash moves the pairs.
bool Table::next(size_t& cursor, Value& key, Value& val) const {
    while (cursor < array_.size()) {
        size_t i = cursor++;
        if (!array_[i].isNil()) {
            key = Value(static_cast<double>(i + 1));
            val = array_[i];
            return true;
        }
    }
    while (cursor - array_.size() < hash_.size()) {
        const Entry& e = hash_[cursor - array_.size()];
        ++cursor;
        if (!e.val.isNil()) {
            key = e.key;
            val = e.val;
            return true;
        }
    }
    return false;
}

bool Table::nextAfter(Value key, Value& k, Value& v) const {
    size_t cursor = 0;
    if (!key.isNil()) {
        int64_t i = arrayIndexOf(key);
        if (i && static_cast<uint64_t>(i) <= array_.size()) {
            cursor = static_cast<size_t>(i);
        } else if (const Entry* e = find(key)) {
            cursor = array_.size() + static_cast<size_t>(e - hash_.data()) + 1;
        } else if (i) {
            cursor = array_.size();  // an item cleared at the end of the array part
        } else {
            state_->error("invalid key to 'next'");
        }
    }
    return next(cursor, k, v);
}

void Table::setMeta(Table* cls) {
    // A table without a native part that gets its first class leaves keyEpoch alone; changing or
    // dropping a class moves it.
    if (meta_ != cls && (meta_ || native_)) ++state_->keyEpoch;
    meta_ = cls;
}

void Table::setBinding(std::unique_ptr<ClassBinding> b) {
    ++state_->keyEpoch;
    binding_ = std::move(b);
    watch();
}

// Empties both parts but leaves the class and the binding in place.
void Table::clear() {
    if (watched_) touched();
    // Different keys may share summary bits, so an overlap is only a hint and the loop checks the
    // keys themselves. One move of keyEpoch is enough for the whole clear.
    if (strKeys_ & state_->trackedBits()) {
        for (const Entry& e : hash_)
            if (e.key.isString() && e.key.string()->tracked() && !e.val.isNil()) {
                ++state_->keyEpoch;
                break;
            }
    }
    array_.clear();
    hash_.clear();
    index_.clear();
    mask_ = 0;
    live_ = 0;
    strKeys_ = 0;
}

// ---- instance access ----

Value Table::getViaClass(String* key) const {
    // Callers have already found no live value in the table itself. Without meta_, binding_ must
    // be set, as getFromClass makes sure.
    if (meta_) {
        const ClassBinding* b = meta_->binding_.get();
        if (!b) return meta_->rawget(key);
        ClassBinding::Memo& m = b->memoFor(key);
        // The stamp is the epoch plus a flag. With kGetter set, the memo holds the getter function
        // and not its result, so the getter runs again on each read.
        if (m.key == key && (m.stamp & ~ClassBinding::kGetter) == state_->classEpoch) {
            if (!(m.stamp & ClassBinding::kGetter)) return m.value;
            return callGetter(m.value);
        }
        // The class chain comes before the getters, so a class entry hides a getter of the same
        // name.
        for (const Table* c : b->chain) {
            const Entry* e = c->findStr(key);
            if (e && !e->val.isNil()) {
                m = {key, state_->classEpoch, e->val};
                return e->val;
            }
        }
        return getViaGetters(*b, key);
    }
    // A class table inherits its bases' entries (no getters at class level).
    const auto& chain = binding_->chain;
    for (size_t i = 1; i < chain.size(); ++i) {
        const Entry* e = chain[i]->findStr(key);
        if (e && !e->val.isNil()) return e->val;
    }
    return Value();
}

// Kept apart from the chain walk so that walk stays a small leaf.
__attribute__((noinline)) Value Table::getViaGetters(const ClassBinding& b, String* key) const {
    ClassBinding::Memo& m = b.memoFor(key);
    uint64_t epoch = state_->classEpoch;
    for (const Table* g : b.getters) {
        const Entry* e = g->findStr(key);
        if (e && !e->val.isNil()) {
            // The memo is filled before the call, because the getter may itself reuse this slot or
            // move the epoch.
            m = {key, epoch | ClassBinding::kGetter, e->val};
            return state_->call(e->val, {Value(const_cast<Table*>(this))}).first();
        }
    }
    // A miss is kept too, as nil without the flag, so repeated reads of an absent key skip both
    // walks.
    m = {key, epoch, Value()};
    return Value();
}

Value Table::callGetter(Value getter) const {
    return state_->call(getter, {Value(const_cast<Table*>(this))}).first();
}

Value Table::get(std::string_view key) const {
    return get(state_->intern(key));
}

// Gives false when no setter applies, which tells setSlow to store the value in the table itself.
bool Table::setViaClass(String* key, Value val) {
    const ClassBinding* b = meta_ ? meta_->binding_.get() : nullptr;
    if (!b) return false;
    ClassBinding::SetterMemo& m = b->setterFor(key);
    const uint64_t epoch = state_->classEpoch;
    if (m.key != key || m.epoch != epoch) {
        Value found;
        for (const Table* s : b->setters) {
            const Entry* e = s->findStr(key);
            if (e && !e->val.isNil()) {
                found = e->val;
                break;
            }
        }
        // Stored even when nothing was found, so further writes of a key without a setter skip the
        // walk.
        m = {key, epoch, found};
    }
    if (m.setter.isNil()) return false;
    // The setter alone decides what is stored. While the key has no own value, a plain set of it
    // inside the setter would come back here, so it needs a raw write to store under the same key.
    state_->call(m.setter, {Value(this), val});
    return true;
}

__attribute__((noinline)) void Table::setSlow(String* key, Value val, Entry* e) {
    // Own values are overwritten without asking a setter. The inline set sends such writes here
    // when the table is watched, as classEpoch must move as well.
    if (e && !e->val.isNil()) {
        if (watched_) touched();
        if (key->tracked()) ++state_->keyEpoch;
        e->val = val;
        if (val.isNil()) --live_;
        return;
    }
    if (setViaClass(key, val)) return;
    rawset(key, val);
}

void Table::set(std::string_view key, Value val) {
    set(state_->intern(key), val);
}

Value Table::index(Value key) const {
    if (key.isString()) return get(key.string());
    Value v = rawget(key);
    if (!v.isNil() || !meta_) return v;
    const ClassBinding* b = meta_->binding_.get();
    if (!b) return meta_->rawget(key);
    // The memos are keyed by String, so other keys walk the chain and then the getters on each
    // read.
    for (const Table* c : b->chain) {
        if (Value cv = c->rawget(key); !cv.isNil()) return cv;
    }
    for (const Table* g : b->getters) {
        Value f = g->rawget(key);
        if (!f.isNil()) return state_->call(f, {Value(const_cast<Table*>(this))}).first();
    }
    return Value();
}

void Table::setIndex(Value key, Value val) {
    if (key.isString()) return set(key.string(), val);
    // As with string keys, a setter is asked only while the table has no own value for the key.
    if (!rawget(key).isNil()) return rawset(key, val);
    if (const ClassBinding* b = meta_ ? meta_->binding_.get() : nullptr) {
        for (const Table* s : b->setters) {
            Value f = s->rawget(key);
            if (!f.isNil()) {
                state_->call(f, {Value(this), val});
                return;
            }
        }
    }
    rawset(key, val);
}

bool Table::getBool(std::string_view key, bool dflt) const {
    Value v = get(key);
    return v.isNil() ? dflt : v.truthy();
}

std::string Table::getString(std::string_view key, std::string_view dflt) const {
    Value v = get(key);
    // A number counts as text, so 5 gives "5"; nil, booleans, tables and other types give the
    // default.
    if (v.isString()) return std::string(v.str());
    if (v.isNumber()) return State::numberToString(v.number());
    return std::string(dflt);
}

// The arguments must already begin with the table itself, as the call templates pack them; nothing
// is added here.
Values Table::callMethod(String* name, Args args) {
    Value f = getInline(name);
    if (!f.isFunction()) {
        state_->error("attempt to call method '" + std::string(name->view()) + "' (a " +
                      f.typeName() + " value)");
    }
    return f.function()->call(args);
}

Values Table::hookMethod(String* name, Args args) {
    Value f = getInline(name);
    // A missing hook, or a value that is not a function, counts as nothing to do and gives no
    // results. Errors raised inside a hook still reach the caller.
    if (!f.isFunction()) return {};
    return f.function()->call(args);
}

}  // namespace vm
