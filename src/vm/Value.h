// Script values: nil, booleans, numbers, interned strings, tables, functions and native handles.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm {

class State;
class Table;
class Function;

// An interned string: one object per distinct text in a state, so keys compare by pointer.
class String {
  public:
    std::string_view view() const { return {chars_, size_}; }
    const char* c_str() const { return chars_; }
    size_t size() const { return size_; }
    uint64_t hash() const { return hash_; }
    // Two bits of a 64-bit summary picked by the hash, worked out once: a table that never held
    // this key shows it in its summary of keys without a probe.
    uint64_t keyBits() const { return bits_; }
    // A key whose writes the state counts (State::track): a write of it to any table moves
    // the state's `keyEpoch`.
    bool tracked() const { return tracked_; }
    static uint64_t keyBitsOf(uint64_t hash) {
        uint64_t m = hash * 0x9E3779B97F4A7C15ull;
        return (uint64_t(1) << (m >> 58)) | (uint64_t(1) << ((m >> 52) & 63));
    }

    static uint64_t hashOf(std::string_view s) {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (unsigned char c : s)
            h = (h ^ c) * 1099511628211ull;
        return h ^ (h >> 29);
    }

  private:
    friend class State;
    uint64_t hash_ = 0;
    uint64_t bits_ = 0;
    size_t size_ = 0;
    char* chars_ = nullptr;
    bool tracked_ = false;
};

enum class Type : uint8_t { Nil, Boolean, Number, String, Table, Function, Native };

const char* typeName(Type t);

class Value {
  public:
    Value() : type_(Type::Nil), n_(0) {}
    Value(std::nullptr_t) : Value() {}
    // Only a real bool makes a boolean: a pointer or a text never turns into one.
    template <class B>
    requires std::same_as<B, bool> Value(B b) : type_(Type::Boolean), n_(0) { b_ = b; }
    Value(double n) : type_(Type::Number), n_(n) {}
    Value(int n) : type_(Type::Number), n_(n) {}
    Value(long n) : type_(Type::Number), n_(static_cast<double>(n)) {}
    Value(long long n) : type_(Type::Number), n_(static_cast<double>(n)) {}
    Value(unsigned n) : type_(Type::Number), n_(n) {}
    Value(String* s) : type_(s ? Type::String : Type::Nil), n_(0) { s_ = s; }
    Value(Table* t) : type_(t ? Type::Table : Type::Nil), n_(0) { t_ = t; }
    Value(Function* f) : type_(f ? Type::Function : Type::Nil), n_(0) { f_ = f; }

    static Value native(void* p) {
        Value v;
        v.type_ = p ? Type::Native : Type::Nil;
        v.p_ = p;
        return v;
    }

    Type type() const { return type_; }
    bool isNil() const { return type_ == Type::Nil; }
    bool isBool() const { return type_ == Type::Boolean; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isTable() const { return type_ == Type::Table; }
    bool isFunction() const { return type_ == Type::Function; }
    bool isNative() const { return type_ == Type::Native; }
    // Only nil and false are false.
    bool truthy() const { return !(type_ == Type::Nil || (type_ == Type::Boolean && !b_)); }
    bool isFalse() const { return type_ == Type::Boolean && !b_; }

    bool boolean() const { return type_ == Type::Boolean && b_; }
    double number() const { return type_ == Type::Number ? n_ : 0.0; }
    double numberOr(double d) const { return type_ == Type::Number ? n_ : d; }
    String* string() const { return type_ == Type::String ? s_ : nullptr; }
    // Whether this is the interned text `s`: one compare of type and pointer each.
    bool is(const String* s) const { return type_ == Type::String && s_ == s; }
    std::string_view str() const { return type_ == Type::String ? s_->view() : std::string_view(); }
    Table* table() const { return type_ == Type::Table ? t_ : nullptr; }
    Function* function() const { return type_ == Type::Function ? f_ : nullptr; }
    void* nativePtr() const { return type_ == Type::Native ? p_ : nullptr; }
    const char* typeName() const { return vm::typeName(type_); }

    // Raw equality: numbers by value, everything else by identity (strings are interned).
    friend bool operator==(const Value& a, const Value& b) {
        if (a.type_ != b.type_) return false;
        if (a.type_ == Type::Number) return a.n_ == b.n_;
        if (a.type_ == Type::Boolean) return a.b_ == b.b_;
        return a.p_ == b.p_ || a.type_ == Type::Nil;
    }
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

    uint64_t bits() const {
        if (type_ == Type::Number) {
            double d = n_ == 0 ? 0.0 : n_;  // -0 and 0 are one key
            uint64_t u;
            std::memcpy(&u, &d, sizeof u);
            return u;
        }
        if (type_ == Type::Boolean) return b_ ? 1 : 0;
        return reinterpret_cast<uintptr_t>(p_);
    }

  private:
    Type type_;
    union {
        double n_;
        bool b_;
        String* s_;
        Table* t_;
        Function* f_;
        void* p_;
    };
};

// A list of values with room for a few inline: function results and argument packs. The
// inline room is left unwritten till used, so an empty list (most results) costs two stores.
class Values {
  public:
    static constexpr uint32_t kInline = 3;
    Values() {}
    Values(Value v) : size_(1) { inline_[0] = v; }
    Values(std::initializer_list<Value> il) {
        if (il.size() <= kInline) {
            std::copy(il.begin(), il.end(), inline_);
            size_ = static_cast<uint32_t>(il.size());
            return;
        }
        for (const Value& v : il)
            push(v);
    }
    Values(const Values& o) { *this = o; }
    Values(Values&& o) noexcept { *this = std::move(o); }
    Values& operator=(const Values& o) {
        if (this != &o) {
            clear();
            for (const Value& v : o)
                push(v);
        }
        return *this;
    }
    Values& operator=(Values&& o) noexcept {
        if (this != &o) {
            heap_.reset();
            size_ = o.size_;
            cap_ = o.cap_;
            if (o.heap_) {
                heap_ = std::move(o.heap_);
            } else {
                std::copy(o.inline_, o.inline_ + size_, inline_);
            }
            o.size_ = 0;
            o.cap_ = kInline;
        }
        return *this;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Value* data() { return heap_ ? heap_.get() : inline_; }
    const Value* data() const { return heap_ ? heap_.get() : inline_; }
    Value* begin() { return data(); }
    Value* end() { return data() + size_; }
    const Value* begin() const { return data(); }
    const Value* end() const { return data() + size_; }
    // Out-of-range reads give nil, like missing results.
    Value operator[](size_t i) const { return i < size_ ? data()[i] : Value(); }
    Value first() const { return (*this)[0]; }
    void clear() { size_ = 0; }
    void push(Value v) {
        if (size_ == cap_) grow();
        data()[size_++] = v;
    }
    operator std::span<const Value>() const { return {data(), size_}; }

  private:
    void grow() {
        uint32_t ncap = cap_ * 2;
        std::unique_ptr<Value[]> n(new Value[ncap]);
        std::copy(data(), data() + size_, n.get());
        heap_ = std::move(n);
        cap_ = ncap;
    }
    std::unique_ptr<Value[]> heap_;
    uint32_t size_ = 0;
    uint32_t cap_ = kInline;
    union {
        Value inline_[kInline];
    };
};

using Args = std::span<const Value>;

inline Value arg(Args a, size_t i) {
    return i < a.size() ? a[i] : Value();
}

// A failed assertion or a misuse of the runtime; protected calls catch it.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& msg) : std::runtime_error(msg) {}
    // The error value as raised by the script (usually the message as a string).
    ScriptError(const std::string& msg, Value value) : std::runtime_error(msg), value_(value) {}
    Value value() const { return value_; }

    // Where the error passed on its way out: for each compiled chunk it left, the line of the
    // innermost statement of that chunk it came through, innermost chunk first.
    void passedThrough(const void* chunk, int line) {
        if (where_.empty() || where_.back().first != chunk) where_.emplace_back(chunk, line);
    }
    // The line of the outermost chunk it left (0: none), the chunk a caller ran.
    int outermostLine() const { return where_.empty() ? 0 : where_.back().second; }

  private:
    Value value_;
    std::vector<std::pair<const void*, int>> where_;
};

}  // namespace vm
