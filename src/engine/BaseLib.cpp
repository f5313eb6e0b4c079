// The standard-library ground every script state starts with: the base globals, `math`,
// `string` and `table`, with the data language's (Lua 5.1) behaviour.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>

#include "engine/Runtime.h"
#include "engine/Utilities.h"
#include "vm/Evaluator.h"
#include "vm/Pattern.h"

namespace engine {

// ---- argument checks ----

namespace {

// The index counts from 0 as in C++, the message from 1 as scripts do: i = 0 reports argument #1.
[[noreturn]] void argError(State& S, size_t i, const char* fname, const std::string& extra) {
    S.error("bad argument #" + std::to_string(i + 1) + " to '" + fname + "' (" + extra + ")");
}

// Looks at the span's size and not at the value, so a missing argument reads "got no value", while
// a nil that was passed is named by its type.
[[noreturn]] void typeError(State& S, Args a, size_t i, const char* fname, const char* expected) {
    const char* got = i < a.size() ? a[i].typeName() : "no value";
    argError(S, i, fname, std::string(expected) + " expected, got " + got);
}

// Casting a double outside the int64 range is undefined in C++, so NaN becomes 0 and large values
// saturate. The limits lie a little inside 2^63 (about 9.223e18), so 9.21e18 already gives
// INT64_MAX. In between, -2.7 gives -2.
int64_t toInteger(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(d);  // truncates, as the data language does
}

}  // namespace

Table* checkTable(State& S, Args a, size_t i, const char* fname) {
    Value v = vm::arg(a, i);
    if (!v.isTable()) typeError(S, a, i, fname, "table");
    return v.table();
}

// A number is accepted and read as its text. That text is interned first, so that the returned
// view points into a string of the state and not into a temporary that dies at the return.
std::string_view checkString(State& S, Args a, size_t i, const char* fname) {
    Value v = vm::arg(a, i);
    if (v.isString()) return v.str();
    if (v.isNumber()) return S.intern(State::numberToString(v.number()))->view();
    typeError(S, a, i, fname, "string");
}

// A text that parseNumber can read in full passes as a number, so " 0x10 " gives 16. typeError
// does not return, which is why no return follows it.
double checkNumber(State& S, Args a, size_t i, const char* fname) {
    Value v = vm::arg(a, i);
    if (v.isNumber()) return v.number();
    double d;
    if (v.isString() && parseNumber(v.str(), d)) return d;
    typeError(S, a, i, fname, "number");
}

// A missing argument and an explicit nil both give the default; a value of a wrong type still
// raises.
double optNumber(State& S, Args a, size_t i, const char* fname, double dflt) {
    return vm::arg(a, i).isNil() ? dflt : checkNumber(S, a, i, fname);
}

// Fractions are cut towards zero and huge values saturate, so callers must still check their own
// range before they narrow or index.
int64_t checkInteger(State& S, Args a, size_t i, const char* fname) {
    return toInteger(checkNumber(S, a, i, fname));
}

int64_t optInteger(State& S, Args a, size_t i, const char* fname, int64_t dflt) {
    return vm::arg(a, i).isNil() ? dflt : checkInteger(S, a, i, fname);
}

// ---- numbers from texts ----

namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return,
// whatever the C locale is.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDec(char c) {
    return c >= '0' && c <= '9';
}
// 99 is above every base that tonumber allows, so one comparison against the base refuses both
// foreign characters and digits that are too high.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Expects the sign and the "0x" to be gone already. The digits before and after the point build
// one whole number m, and each digit after it takes 4 off the binary exponent. For "A.8p1", m is
// 10 * 16 + 8 = 168 and exp is -4 + 1 = -3, so the result is 168 / 8 = 21.
bool parseHex(std::string_view s, double& out) {
    double m = 0;
    int exp = 0;
    size_t i = 0, digits = 0;
    for (; i < s.size() && digitValue(s[i]) < 16; ++i, ++digits)
        m = m * 16 + digitValue(s[i]);
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && digitValue(s[i]) < 16; ++i, ++digits) {
            m = m * 16 + digitValue(s[i]);
            exp -= 4;
        }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'p' || s[i] == 'P')) {
        ++i;
        bool neg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
        // A 'p' must be followed by at least one decimal digit, with or without a sign before it.
        if (i >= s.size() || !isDec(s[i])) return false;
        int e = 0;
        // The exponent is held at 100000 so that a long row of digits cannot overflow the int; a
        // power that large already sends ldexp to infinity or zero.
        for (; i < s.size() && isDec(s[i]); ++i)
            e = std::min(e * 10 + (s[i] - '0'), 100000);
        exp += neg ? -e : e;
    }
    // Leftover characters make the whole text no number, and out is left untouched.
    if (i != s.size()) return false;
    out = std::ldexp(m, exp);
    return true;
}

// Walks the text once to check its form before converting, because from_chars would stop quietly
// at the first bad character and would also take "inf" and "nan". "5." and ".5" pass; "." fails
// for want of a digit.
bool parseDecimal(std::string_view s, double& out) {
    size_t i = 0, digits = 0;
    for (; i < s.size() && isDec(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDec(s[i]); ++i)
            ++digits;
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= s.size() || !isDec(s[i])) return false;
        while (i < s.size() && isDec(s[i]))
            ++i;
    }
    if (i != s.size()) return false;
    // from_chars ignores the C locale, so '.' is the decimal point everywhere. When the value is
    // out of range it does not write out, hence the second reader below.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow to infinity and underflow to zero, as the C reader does.
        out = std::strtod(std::string(s).c_str(), nullptr);
    } else if (r.ec != std::errc()) {
        return false;
    }
    return true;
}

// `tonumber` with a base: digits and letters of that base only.
bool parseInBase(std::string_view s, int base, double& out) {
    s = trim(s);
    // Only a minus is taken as a sign here; a '+' falls through to the digit test and is refused.
    bool neg = false;
    if (!s.empty() && s.front() == '-') {
        neg = true;
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    double n = 0;
    for (char c : s) {
        int d = digitValue(c);
        if (d >= base) return false;
        // Each digit shifts the sum by one place: "FF" in base 16 gives 15 * 16 + 15 = 255. The
        // sum is a double, so long texts lose precision and do not wrap around.
        n = n * base + d;
    }
    out = neg ? -n : n;
    return true;
}

}  // namespace

// Reads a whole text as one number, blanks around it allowed. The sign comes off first, so the
// hexadecimal and decimal readers both see an unsigned text and "-0x10" gives -16. No blank may
// follow the sign. Callers use out only when the answer is true.
bool parseNumber(std::string_view text, double& out) {
    std::string_view s = trim(text);
    bool neg = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    bool ok;
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        ok = parseHex(s.substr(2), out);
    } else {
        ok = parseDecimal(s, out);
    }
    if (ok && neg) out = -out;
    return ok;
}

// A table counts as callable when its metatable holds a function under "__call"; a callable table
// in that place does not count.
bool isCallable(Value v) {
    if (v.isFunction()) return true;
    Table* t = v.table();
    Table* m = t ? t->meta() : nullptr;
    return m && m->rawget("__call").isFunction();
}

namespace {

// The function object carries the full name, such as "math.atan", while the table key is the short
// one. A null prefix marks a base global, whose two names are the same.
void setFn(State& S, Table* lib, const char* prefix, const char* name, vm::Native f) {
    std::string full = prefix ? std::string(prefix) + "." + name : std::string(name);
    lib->rawset(name, S.fn(full, std::move(f)));
}

// Takes over a table that is already there. openGlobals creates `table` early to put unpack into
// it, and openTable must add to that same table; a fresh one would lose the entry.
Table* libTable(State& S, std::string_view name) {
    Value v = S.global(name);
    if (v.isTable()) return v.table();
    Table* t = S.newTable();
    S.setGlobal(name, Value(t));
    return t;
}

// Gives the C++ exception a readable message even when a script raises a table or nil.
std::string errorText(State& S, Value v) {
    if (v.isString() || v.isNumber()) return S.concatText(v);
    return std::string("(error object is a ") + v.typeName() + " value)";
}

// The exception carries the value itself beside its text, so pcall can hand a raised table back to
// the script unchanged.
[[noreturn]] void raise(State& S, Value v) {
    throw vm::ScriptError(errorText(S, v), v);
}

// Falls back to the message when the error carries nil, so that a caught error gives the handler
// something to show.
Value errorValue(State& S, const vm::ScriptError& e) {
    Value v = e.value();
    return v.isNil() ? S.str(e.what()) : v;
}

// The lesser-than of the data language for the default sort order.
bool lessThan(State& S, Value a, Value b) {
    // Only two numbers or two texts have an order, and texts compare byte by byte, so "Z" comes
    // before "a". No metamethod is asked, and a mix such as 1 and "1" raises.
    if (a.isNumber() && b.isNumber()) return a.number() < b.number();
    if (a.isString() && b.isString()) return a.str() < b.str();
    if (a.type() == b.type())
        S.error(std::string("attempt to compare two ") + a.typeName() + " values");
    S.error(std::string("attempt to compare ") + a.typeName() + " with " + b.typeName());
}

// A stable merge sort: it ends after n log n comparisons whatever the order function answers,
// so an inconsistent one gives some order instead of running off the list.
template <class Less>
void mergeSort(std::vector<Value>& v, Less less) {
    size_t n = v.size();
    std::vector<Value> buf(n);
    // Runs of sorted items double in each pass. Five items are merged with widths 1, 2 and 4, and
    // the min calls cut the last pair of runs short where the list ends.
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, k = lo;
            // The right item goes first only when it is strictly less, so equal items keep their
            // order. The indexes are tested before each comparison, so no answer of less can lead
            // out of the two runs.
            while (i < mid && j < hi)
                buf[k++] = less(v[j], v[i]) ? v[j++] : v[i++];
            while (i < mid)
                buf[k++] = v[i++];
            while (j < hi)
                buf[k++] = v[j++];
        }
        // A pass writes every slot of buf, a lone last run included, so the swap leaves v complete
        // and buf free to be overwritten.
        v.swap(buf);
    }
}

// ---- base globals ----

void openGlobals(State& S) {
    Table* G = S.globals();
    // The global table holds itself, so _G._G is the same table again.
    G->rawset("_G", Value(G));
    G->rawset("_VERSION", S.str("Lua 5.1"));

    // Testing for an empty span keeps type() an error while type(nil) is answered.
    setFn(S, G, nullptr, "type", [](State& S, Args a) {
        if (a.empty()) argError(S, 0, "type", "value expected");
        return Values(S.str(a[0].typeName()));
    });
    setFn(S, G, nullptr, "tostring", [](State& S, Args a) {
        if (a.empty()) argError(S, 0, "tostring", "value expected");
        return Values(S.str(S.toString(a[0])));
    });
    // Without a base, a number comes back as it is, a text goes through parseNumber, and anything
    // else gives nil. With a base, the first argument is read as text digit by digit.
    setFn(S, G, nullptr, "tonumber", [](State& S, Args a) {
        Value v = vm::arg(a, 0);
        if (vm::arg(a, 1).isNil()) {
            if (a.empty()) argError(S, 0, "tonumber", "value expected");
            if (v.isNumber()) return Values(v);
            double d;
            if (v.isString() && parseNumber(v.str(), d)) return Values(Value(d));
            return Values(Value());
        }
        int64_t base = checkInteger(S, a, 1, "tonumber");
        // The range is tested on the 64-bit value before the cast to int, so a huge base cannot
        // wrap into a valid one.
        if (base < 2 || base > 36) argError(S, 1, "tonumber", "base out of range");
        double d;
        // checkString turns a number into its text first, so tonumber(10, 2) reads "10" in base 2
        // and gives 2.
        if (parseInBase(checkString(S, a, 0, "tonumber"), static_cast<int>(base), d))
            return Values(Value(d));
        return Values(Value());
    });

    // Kept in a variable so that pairs can hand out this very function. pairs holds its own
    // reference, so a script that replaces the global next does not change how pairs walks.
    Value next = S.fn("next", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "next");
        Value k, v;
        // nextAfter takes nil as the start of the walk and answers false when no entry is left,
        // which becomes the nil that ends a for loop.
        if (t->nextAfter(vm::arg(a, 1), k, v)) return Values{k, v};
        return Values(Value());
    });
    G->rawset("next", next);
    setFn(S, G, nullptr, "pairs", [next](State& S, Args a) {
        return Values{next, Value(checkTable(S, a, 0, "pairs")), Value()};
    });
    // The index travels through the loop as the control value and the step keeps nothing itself,
    // so one function serves all loops, nested ones too. The walk ends at the first nil, even if
    // values follow it.
    Value ipairsStep = S.fn("ipairs.step", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "ipairs");
        int64_t i = checkInteger(S, a, 1, "ipairs");
        // Adding one to INT64_MAX would overflow, so the walk ends there.
        if (i == INT64_MAX) return Values();
        Value v = t->rawgeti(++i);
        if (v.isNil()) return Values();
        return Values{Value(static_cast<double>(i)), v};
    });
    setFn(S, G, nullptr, "ipairs", [ipairsStep](State& S, Args a) {
        return Values{ipairsStep, Value(checkTable(S, a, 0, "ipairs")), Value(0)};
    });

    setFn(S, G, nullptr, "select", [](State& S, Args a) {
        // The first argument is the selector and is not counted.
        int64_t count = a.empty() ? 0 : static_cast<int64_t>(a.size()) - 1;
        Value n = vm::arg(a, 0);
        // "#" has to be tested before checkInteger, which would refuse it as no number.
        if (n.isString() && n.str() == "#") return Values(Value(static_cast<double>(count)));
        int64_t i = checkInteger(S, a, 0, "select");
        if (i < 0) {
            if (i < -count) argError(S, 0, "select", "index out of range");
            // Negative positions count from the end: with three values, -1 becomes 3 - 1 + 1 = 3,
            // the last one. Position k then reads a[k] directly, because the selector takes up
            // slot 0. A position past the last value gives no results.
            i = count + i + 1;
        }
        if (i < 1) argError(S, 0, "select", "index out of range");
        Values out;
        for (int64_t k = i; k <= count; ++k)
            out.push(a[static_cast<size_t>(k)]);
        return out;
    });

    // Only the first argument is read; no script position is put in front of the message here.
    setFn(S, G, nullptr, "error", [](State& S, Args a) -> Values { raise(S, vm::arg(a, 0)); });
    // On success all arguments come back, the message included, so a call can be wrapped in assert
    // without losing its results. A given message is raised as it is and may be a table.
    setFn(S, G, nullptr, "assert", [](State& S, Args a) {
        if (a.empty()) argError(S, 0, "assert", "value expected");
        if (!a[0].truthy()) {
            Value msg = vm::arg(a, 1);
            raise(S, msg.isNil() ? S.str("assertion failed!") : msg);
        }
        Values all;
        for (const Value& v : a)
            all.push(v);
        return all;
    });
    // Only ScriptError is turned into false and a value; another C++ exception passes straight
    // through to the host.
    setFn(S, G, nullptr, "pcall", [](State& S, Args a) {
        if (a.empty()) argError(S, 0, "pcall", "value expected");
        try {
            Values r = S.call(a[0], a.subspan(1));
            Values out(Value(true));
            for (const Value& v : r)
                out.push(v);
            return out;
        } catch (const vm::ScriptError& e) {
            return Values{Value(false), errorValue(S, e)};
        }
    });
    // The handler runs in the catch block, when the failed call has already been unwound, so it
    // cannot look at that call's stack. An error raised by the handler itself leaves xpcall, and
    // only the handler's first result is kept. Arguments from the third on go to the function.
    setFn(S, G, nullptr, "xpcall", [](State& S, Args a) {
        Value handler = vm::arg(a, 1);
        try {
            Values r = S.call(vm::arg(a, 0), a.size() > 2 ? a.subspan(2) : Args());
            Values out(Value(true));
            for (const Value& v : r)
                out.push(v);
            return out;
        } catch (const vm::ScriptError& e) {
            Value ev = errorValue(S, e);
            return Values{Value(false), S.call(handler, {ev}).first()};
        }
    });

    setFn(S, G, nullptr, "rawget", [](State& S, Args a) {
        return Values(checkTable(S, a, 0, "rawget")->rawget(vm::arg(a, 1)));
    });
    // Writes without metamethods and answers the table, so calls can be chained.
    setFn(S, G, nullptr, "rawset", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "rawset");
        t->rawset(vm::arg(a, 1), vm::arg(a, 2));
        return Values(Value(t));
    });
    setFn(S, G, nullptr, "rawequal",
          [](State&, Args a) { return Values(Value(vm::arg(a, 0) == vm::arg(a, 1))); });

    Value unpack = S.fn("unpack", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "unpack");
        int64_t i = optInteger(S, a, 1, "unpack", 1);
        int64_t j = optInteger(S, a, 2, "unpack", static_cast<int64_t>(t->length()));
        Values out;
        if (i > j) return out;
        // The difference is taken in unsigned arithmetic because j - i could overflow as signed,
        // say from a very low i to a very high j. As i > j has already been answered, it is the
        // true distance, and at most 1000000 values pass.
        if (static_cast<uint64_t>(j) - static_cast<uint64_t>(i) >= 1000000)
            S.error("too many results to unpack");
        for (int64_t k = i; k <= j; ++k)
            out.push(t->rawgeti(k));
        return out;
    });
    // The same function object is stored in both places, so unpack == table.unpack holds for
    // scripts.
    G->rawset("unpack", unpack);
    libTable(S, "table")->rawset("unpack", unpack);

    // The class link stands in for the metatable, so script-like code can link a table to a class.
    setFn(S, G, nullptr, "setmetatable", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "setmetatable");
        Value m = vm::arg(a, 1);
        if (!m.isNil() && !m.isTable()) argError(S, 1, "setmetatable", "nil or table expected");
        // A "__metatable" entry in the current metatable locks it: neither replacing nor removing
        // it is allowed from here on.
        if (t->meta() && !t->meta()->rawget("__metatable").isNil())
            S.error("cannot change a protected metatable");
        // A script may link a table the engine already keeps (a level's event, say) to its first
        // class, which the table's own link does not count as a class change.
        if (t->meta() != m.table()) ++S.keyEpoch;
        // For nil, m.table() is null, which takes the link off.
        t->setMeta(m.table());
        return Values(Value(t));
    });
    setFn(S, G, nullptr, "getmetatable", [](State&, Args a) {
        Table* t = vm::arg(a, 0).table();
        Table* m = t ? t->meta() : nullptr;
        if (!m) return Values(Value());
        // A "__metatable" entry is answered in place of the metatable, so a script cannot get hold
        // of a locked one through this call. Values that are not tables give nil.
        Value guard = m->rawget("__metatable");
        return Values(guard.isNil() ? Value(m) : guard);
    });

    // Type tests.
    setFn(S, G, nullptr, "isTable",
          [](State&, Args a) { return Values(Value(vm::arg(a, 0).isTable())); });
    setFn(S, G, nullptr, "isString",
          [](State&, Args a) { return Values(Value(vm::arg(a, 0).isString())); });
    setFn(S, G, nullptr, "isNumber",
          [](State&, Args a) { return Values(Value(vm::arg(a, 0).isNumber())); });
    setFn(S, G, nullptr, "isBoolean",
          [](State&, Args a) { return Values(Value(vm::arg(a, 0).isBool())); });
    setFn(S, G, nullptr, "isCallable",
          [](State&, Args a) { return Values(Value(isCallable(vm::arg(a, 0)))); });
    // Spreads trigger arguments: always 4 or 10 values for short lists, so handlers see their
    // parameters in place.
    setFn(S, G, nullptr, "unpack10", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "unpack10");
        size_t n = t->length();
        // A list of 0 to 4 items is filled up to 4, one of 5 to 10 up to 10, and a longer one
        // keeps its length. Six items thus give ten values, of which the last four read slots past
        // the list's end.
        size_t count = n <= 4 ? 4 : n <= 10 ? 10 : n;
        Values out;
        for (size_t i = 1; i <= count; ++i)
            out.push(t->rawgeti(static_cast<int64_t>(i)));
        return out;
    });
}

// ---- math ----

using Fn1 = double (*)(double);

void openMath(State& S) {
    Table* M = libTable(S, "math");
    // The closure keeps the name as a bare pointer, so unary must be given string literals, which
    // live as long as the program. Error messages use the short name and the function object the
    // full one.
    auto unary = [&](const char* name, Fn1 f) {
        std::string full = std::string("math.") + name;
        M->rawset(name, S.fn(full, [f, name](State& S, Args a) {
            return Values(Value(f(checkNumber(S, a, 0, name))));
        }));
    };
    // The lambdas pick the double version; a bare std::fabs is overloaded and would not name one
    // function.
    unary("abs", [](double x) { return std::fabs(x); });
    unary("ceil", [](double x) { return std::ceil(x); });
    unary("floor", [](double x) { return std::floor(x); });
    unary("sqrt", [](double x) { return std::sqrt(x); });
    unary("sin", [](double x) { return std::sin(x); });
    unary("cos", [](double x) { return std::cos(x); });
    unary("tan", [](double x) { return std::tan(x); });
    unary("asin", [](double x) { return std::asin(x); });
    unary("acos", [](double x) { return std::acos(x); });
    unary("sinh", [](double x) { return std::sinh(x); });
    unary("cosh", [](double x) { return std::cosh(x); });
    unary("tanh", [](double x) { return std::tanh(x); });
    unary("exp", [](double x) { return std::exp(x); });
    unary("log10", [](double x) { return std::log10(x); });
    unary("deg", [](double x) { return x * (180.0 / std::numbers::pi); });
    unary("rad", [](double x) { return x * (std::numbers::pi / 180.0); });

    setFn(S, M, "math", "atan", [](State& S, Args a) {
        double y = checkNumber(S, a, 0, "atan");
        // With the default of 1, atan2(y, 1) equals the plain arc tangent of y.
        double x = optNumber(S, a, 1, "atan", 1);
        return Values(Value(std::atan2(y, x)));
    });
    setFn(S, M, "math", "atan2", [](State& S, Args a) {
        return Values(
            Value(std::atan2(checkNumber(S, a, 0, "atan2"), checkNumber(S, a, 1, "atan2"))));
    });
    setFn(S, M, "math", "log", [](State& S, Args a) {
        double x = checkNumber(S, a, 0, "log");
        if (vm::arg(a, 1).isNil()) return Values(Value(std::log(x)));
        double b = checkNumber(S, a, 1, "log");
        // Bases 2 and 10 have functions of their own because the quotient of two logarithms is
        // rounded twice: for 1000 in base 10 it can come out just under 3, while log10 gives 3.
        if (b == 2) return Values(Value(std::log2(x)));
        if (b == 10) return Values(Value(std::log10(x)));
        return Values(Value(std::log(x) / std::log(b)));
    });
    setFn(S, M, "math", "pow", [](State& S, Args a) {
        return Values(Value(std::pow(checkNumber(S, a, 0, "pow"), checkNumber(S, a, 1, "pow"))));
    });
    // The result takes the sign of the first argument, so fmod(-5, 3) is -2.
    setFn(S, M, "math", "fmod", [](State& S, Args a) {
        return Values(Value(std::fmod(checkNumber(S, a, 0, "fmod"), checkNumber(S, a, 1, "fmod"))));
    });
    // Both parts keep the sign: -3.7 gives -3 and about -0.7. The whole part is returned first,
    // although std::modf returns the fraction.
    setFn(S, M, "math", "modf", [](State& S, Args a) {
        double ip;
        double fp = std::modf(checkNumber(S, a, 0, "modf"), &ip);
        return Values{Value(ip), Value(fp)};
    });
    // Splits x into m * 2^e with m from 0.5 up to but not including 1, so 8 gives 0.5 and 4. Zero
    // gives 0 and 0.
    setFn(S, M, "math", "frexp", [](State& S, Args a) {
        int e;
        double m = std::frexp(checkNumber(S, a, 0, "frexp"), &e);
        return Values{Value(m), Value(e)};
    });
    setFn(S, M, "math", "ldexp", [](State& S, Args a) {
        double m = checkNumber(S, a, 0, "ldexp");
        // Clamped before the cast to int, which could otherwise wrap. Beyond these limits a
        // nonzero finite number is already infinity or zero, so the clamp does not change the
        // result.
        int64_t e = std::clamp<int64_t>(checkInteger(S, a, 1, "ldexp"), -100000, 100000);
        return Values(Value(std::ldexp(m, static_cast<int>(e))));
    });
    setFn(S, M, "math", "min", [](State& S, Args a) {
        // The first argument is required, so min() raises. A NaN in first place stays the answer
        // and a later one is passed over, since comparisons with NaN are false; max behaves the
        // same way.
        double r = checkNumber(S, a, 0, "min");
        for (size_t i = 1; i < a.size(); ++i)
            r = std::min(r, checkNumber(S, a, i, "min"));
        return Values(Value(r));
    });
    setFn(S, M, "math", "max", [](State& S, Args a) {
        double r = checkNumber(S, a, 0, "max");
        for (size_t i = 1; i < a.size(); ++i)
            r = std::max(r, checkNumber(S, a, i, "max"));
        return Values(Value(r));
    });
    M->rawset("huge", Value(HUGE_VAL));
    M->rawset("pi", Value(std::numbers::pi));

    // Chooses by the number of arguments and not by nil, so random(nil) is an error and not the
    // form without bounds. An empty interval is refused before the generator is asked, and the
    // message points at the upper bound.
    setFn(S, M, "math", "random", [](State& S, Args a) {
        switch (a.size()) {
            case 0:
                return Values(Value(S.random().real()));
            case 1: {
                int64_t m = checkInteger(S, a, 0, "random");
                if (m < 1) argError(S, 0, "random", "interval is empty");
                return Values(Value(static_cast<double>(S.random().integer(1, m))));
            }
            case 2: {
                int64_t lo = checkInteger(S, a, 0, "random");
                int64_t hi = checkInteger(S, a, 1, "random");
                if (lo > hi) argError(S, 1, "random", "interval is empty");
                return Values(Value(static_cast<double>(S.random().integer(lo, hi))));
            }
            default:
                S.error("wrong number of arguments");
        }
    });
    setFn(S, M, "math", "randomseed", [](State& S, Args a) {
        double x = checkNumber(S, a, 0, "randomseed");
        uint64_t seed;
        // Whole numbers seed by value, and others by their bit pattern, so that 0.25 and 0.5 do
        // not both shrink to 0. The size test keeps the cast in range and also sends infinity the
        // other way; NaN fails the first comparison.
        if (x == std::trunc(x) && std::fabs(x) < 9.2e18) {
            seed = static_cast<uint64_t>(static_cast<int64_t>(x));
        } else {
            std::memcpy(&seed, &x, sizeof seed);
        }
        S.seed(seed);
        return Values();
    });
}

// ---- string ----

// A position as the string library reads it: negative counts from the end.
int64_t posRelative(int64_t pos, size_t len) {
    if (pos >= 0) return pos;
    // -(pos + 1) is used because -pos would overflow for INT64_MIN. With a length of 5, -1 gives 5
    // and -5 gives 1, while -6 lies before the text and gives 0. Callers raise a start of 0 to 1
    // themselves.
    if (static_cast<uint64_t>(-(pos + 1)) >= len) return 0;
    return static_cast<int64_t>(len) + pos + 1;
}

// Measures first and writes second, so no fixed buffer limits the result. snprintf also writes a
// closing zero byte, for which the text is made one longer and then cut back. The directive must
// fit the type T exactly, since it is passed on unchecked.
template <class T>
void appendFormatted(std::string& out, const std::string& directive, T v) {
    int n = std::snprintf(nullptr, 0, directive.c_str(), v);
    if (n <= 0) return;
    size_t old = out.size();
    out.resize(old + static_cast<size_t>(n) + 1);
    std::snprintf(out.data() + old, static_cast<size_t>(n) + 1, directive.c_str(), v);
    out.resize(old + static_cast<size_t>(n));
}

std::string formatText(State& S, Args a) {
    std::string_view fmt = checkString(S, a, 0, "format");
    std::string out;
    // Argument 0 is the format itself. "%%" does not use up an argument.
    size_t argi = 1;
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i >= fmt.size()) S.error("invalid option '%' to 'format'");
        if (fmt[i] == '%') {
            out += '%';
            continue;
        }
        size_t start = i;
        // strchr also finds the closing zero of its list, so without the test of fmt[i] a zero
        // byte in the format would pass as a flag.
        while (i < fmt.size() && fmt[i] && std::strchr("-+ #0", fmt[i]))
            ++i;
        if (i - start > 5) S.error("invalid format (repeated flags)");
        // Width and precision take at most two digits each, which holds the padding one directive
        // can ask for to 99. A third digit is left standing and is caught by the test below.
        for (int d = 0; d < 2 && i < fmt.size() && isDec(fmt[i]); ++d)
            ++i;
        if (i < fmt.size() && fmt[i] == '.') {
            ++i;
            for (int d = 0; d < 2 && i < fmt.size() && isDec(fmt[i]); ++d)
                ++i;
        }
        if (i < fmt.size() && isDec(fmt[i]))
            S.error("invalid format (width or precision too long)");
        if (i >= fmt.size()) S.error("invalid option '%' to 'format'");
        char conv = fmt[i];
        // The directive is rebuilt from the checked part alone, and each case adds the conversion,
        // with a length mark where the argument type needs one: "%5d" becomes "%5lld".
        std::string directive = "%" + std::string(fmt.substr(start, i - start));
        bool bare = i == start;
        if (argi >= a.size()) argError(S, argi, "format", "no value");
        switch (conv) {
            case 'c':
                // The value is cut to one byte, so 321 gives 65, an 'A'. A zero byte is kept,
                // because the length comes from snprintf's count and not from a search for the
                // end.
                appendFormatted(out, directive + "c",
                                static_cast<int>(static_cast<unsigned char>(
                                    checkInteger(S, a, argi, "format"))));
                break;
            case 'd':
            case 'i':
                appendFormatted(out, directive + "lld",
                                static_cast<long long>(checkInteger(S, a, argi, "format")));
                break;
            case 'o':
            case 'u':
            case 'x':
            case 'X':
                // Negative numbers wrap to 64 bits, so -1 under %x gives sixteen f digits.
                appendFormatted(
                    out, directive + "ll" + conv,
                    static_cast<unsigned long long>(checkInteger(S, a, argi, "format")));
                break;
            case 'e':
            case 'E':
            case 'f':
            case 'F':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                appendFormatted(out, directive + conv, checkNumber(S, a, argi, "format"));
                break;
            case 'q':
                // Flags, width and precision play no part in a quoted text.
                out += quoteText(checkString(S, a, argi, "format"));
                break;
            case 's': {
                std::string text = S.toString(a[argi]);
                // A plain %s is appended directly, so zero bytes inside the text survive. With a
                // width or precision it goes through snprintf, which reads only up to the first
                // zero byte.
                if (bare) {
                    out += text;
                } else {
                    appendFormatted(out, directive + "s", text.c_str());
                }
                break;
            }
            default:
                S.error(std::string("invalid option '%") + conv + "' to 'format'");
        }
        ++argi;
        // Checked after each directive and not only at the end, so an oversized result is noticed
        // while it grows.
        vm::checkTextSize(S, out.size());
    }
    return out;
}

// A position capture gives a number, counted from 1, and not a text.
void pushCapture(State& S, Values& out, std::string_view s, const vm::Capture& c) {
    if (c.position) {
        out.push(Value(static_cast<double>(c.start + 1)));
    } else {
        out.push(S.str(vm::captureText(s, c)));
    }
}

// The captures of a match, or the whole match when the pattern has none.
Values capturesOf(State& S, std::string_view s, const vm::Match& m) {
    Values out;
    if (m.caps.empty()) {
        out.push(S.str(s.substr(m.start, m.end - m.start)));
    } else {
        for (const vm::Capture& c : m.caps)
            pushCapture(S, out, s, c);
    }
    return out;
}

Values findAux(State& S, Args a, bool find) {
    const char* fname = find ? "find" : "match";
    std::string_view s = checkString(S, a, 0, fname);
    std::string_view p = checkString(S, a, 1, fname);
    // The start may be one past the last byte, where an empty pattern still matches: find("abc",
    // "", 4) gives 4 and 3. Anything further gives nil.
    int64_t init = posRelative(optInteger(S, a, 2, fname, 1), s.size());
    if (init < 1) init = 1;
    if (static_cast<uint64_t>(init) > s.size() + 1) return Values(Value());
    // Only find reads the fourth argument, which turns the pattern into plain text; match ignores
    // it.
    vm::Match m = vm::find(s, p, static_cast<size_t>(init - 1), find && vm::arg(a, 3).truthy(), &S);
    if (!m.found) return Values(Value());
    if (!find) return capturesOf(S, s, m);
    // m.end is exclusive and counts from 0, which equals an inclusive end counted from 1, so only
    // the start needs the + 1. "lo" in "hello" has start 3 and end 5 and gives 4 and 5.
    Values out{Value(static_cast<double>(m.start + 1)), Value(static_cast<double>(m.end))};
    for (const vm::Capture& c : m.caps)
        pushCapture(S, out, s, c);
    return out;
}

void addReplacement(State& S, std::string& out, std::string_view s, const vm::Match& m,
                    Value repl) {
    std::string_view whole = s.substr(m.start, m.end - m.start);
    // A text replacement is scanned for '%' marks on each match. What a capture inserts goes
    // straight to out, so a '%' in the subject is not read as a mark.
    if (repl.isString() || repl.isNumber()) {
        std::string r = S.concatText(repl);
        for (size_t i = 0; i < r.size(); ++i) {
            if (r[i] != '%') {
                out += r[i];
                continue;
            }
            if (++i >= r.size()) S.error("invalid use of '%' in replacement string");
            char d = r[i];
            if (d == '%') {
                out += '%';
            } else if (d == '0' || (d == '1' && m.caps.empty())) {
                out += whole;
            } else if (d >= '1' && d <= '9') {
                // "%1" is the capture at index 0, so "%2" needs at least two captures.
                size_t l = static_cast<size_t>(d - '1');
                if (l >= m.caps.size())
                    S.error(std::string("invalid capture index %") + d + " in replacement string");
                const vm::Capture& c = m.caps[l];
                out += c.position ? State::numberToString(static_cast<double>(c.start + 1))
                                  : std::string(vm::captureText(s, c));
            } else {
                S.error("invalid use of '%' in replacement string");
            }
        }
        return;
    }
    // Tables and functions are given the captures, or the whole match if there are none. A table
    // is looked up by the first one only, a function is called with all of them.
    Values caps = capturesOf(S, s, m);
    Value v;
    if (Table* t = repl.table()) {
        v = t->index(caps.first());
    } else {
        v = S.call(repl, caps).first();
    }
    // nil and false leave the matched text as it was, so a table can list just the words it wants
    // changed.
    if (!v.truthy()) {
        out += whole;
    } else if (v.isString() || v.isNumber()) {
        out += S.concatText(v);
    } else {
        S.error(std::string("invalid replacement value (a ") + v.typeName() + ")");
    }
}

Values gsub(State& S, Args a) {
    std::string_view s = checkString(S, a, 0, "gsub");
    std::string_view p = checkString(S, a, 1, "gsub");
    Value repl = vm::arg(a, 2);
    if (!(repl.isString() || repl.isNumber() || repl.isTable() || repl.isFunction()))
        typeError(S, a, 2, "gsub", "string/function/table");
    // The default is the most matches there can be: one at each byte and one at the end.
    int64_t maxN = optInteger(S, a, 3, "gsub", static_cast<int64_t>(s.size()) + 1);
    vm::Pattern matcher(s, p, &S);
    bool anchor = matcher.anchored();
    // A leading '^' is not part of what is matched, so matching starts behind it.
    size_t p0 = anchor ? 1 : 0;
    // npos equals no real end, so an empty match at the very start still counts.
    size_t src = 0, lastEnd = vm::Pattern::npos;
    int64_t n = 0;
    std::string out;
    vm::Match m;
    while (n < maxN) {
        // An empty match right where the last one ended is skipped, so "x*" over "ab" gives
        // one replacement per gap.
        if (matcher.matchAt(src, m, p0) && m.end != lastEnd) {
            ++n;
            addReplacement(S, out, s, m, repl);
            // After an empty match src stays where it is; the next round finds the same end,
            // copies one byte and moves on. With "-" for "x*" over "ab" this gives "-a-b-" and a
            // count of 3.
            src = lastEnd = m.end;
        } else if (src < s.size()) {
            out += s[src++];
        } else {
            break;
        }
        vm::checkTextSize(S, out.size());
        // An anchored pattern gets one try, at the start of the text, whether it matched or not.
        if (anchor) break;
    }
    // Adds what was not looked at, either because the limit was reached or because the pattern was
    // anchored. With a limit of 0 that is the whole text.
    out.append(s.substr(src));
    return Values{vm::builtText(S, out), Value(static_cast<double>(n))};
}

Values gmatch(State& S, Args a) {
    // The step runs after this call has returned, so it holds interned strings and not views of
    // the arguments.
    vm::String* s = S.intern(checkString(S, a, 0, "gmatch"));
    vm::String* p = S.intern(checkString(S, a, 1, "gmatch"));
    struct Cursor {
        size_t pos = 0;
        size_t lastEnd = vm::Pattern::npos;
    };
    // The position lives behind a shared pointer because a lambda's captures are const when it is
    // called, and so that copies of the step would move the same cursor.
    auto cur = std::make_shared<Cursor>();
    return Values(S.fn("gmatch.step", [s, p, cur](State& S, Args) {
        std::string_view subject = s->view();
        vm::Pattern matcher(subject, p->view(), &S);
        vm::Match m;
        // The bound is <= so that an empty match at the end of the text is found. As in gsub, an
        // empty match where the last one ended is skipped, which also keeps the walk from standing
        // still.
        for (size_t src = cur->pos; src <= subject.size(); ++src) {
            if (matcher.matchAt(src, m) && m.end != cur->lastEnd) {
                cur->pos = cur->lastEnd = m.end;
                return capturesOf(S, subject, m);
            }
        }
        // One past the last start, so further calls find nothing to try and answer nil again.
        cur->pos = subject.size() + 1;
        return Values(Value());
    }));
}

void openString(State& S) {
    Table* T = libTable(S, "string");
    setFn(S, T, "string", "len", [](State& S, Args a) {
        return Values(Value(static_cast<double>(checkString(S, a, 0, "len").size())));
    });
    setFn(S, T, "string", "sub", [](State& S, Args a) {
        std::string_view s = checkString(S, a, 0, "sub");
        // For sub("hello", -3) the start is 5 - 3 + 1 = 3 and the default end of -1 becomes 5,
        // which gives "llo". Both ends are then clamped to the text, and a start beyond the end
        // gives an empty text.
        int64_t i = posRelative(optInteger(S, a, 1, "sub", 1), s.size());
        int64_t j = posRelative(optInteger(S, a, 2, "sub", -1), s.size());
        if (i < 1) i = 1;
        if (j > static_cast<int64_t>(s.size())) j = static_cast<int64_t>(s.size());
        if (i > j) return Values(S.str(""));
        return Values(S.str(s.substr(static_cast<size_t>(i - 1), static_cast<size_t>(j - i + 1))));
    });
    setFn(S, T, "string", "upper", [](State& S, Args a) {
        std::string s(checkString(S, a, 0, "upper"));
        // Only ASCII letters change, whatever the locale is; the bytes of UTF-8 characters stay as
        // they are.
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return Values(vm::builtText(S, s));
    });
    setFn(S, T, "string", "lower", [](State& S, Args a) {
        std::string s(checkString(S, a, 0, "lower"));
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return Values(vm::builtText(S, s));
    });
    setFn(S, T, "string", "rep", [](State& S, Args a) {
        std::string_view s = checkString(S, a, 0, "rep");
        int64_t n = checkInteger(S, a, 1, "rep");
        std::string_view sep =
            vm::arg(a, 2).isNil() ? std::string_view() : checkString(S, a, 2, "rep");
        // Two empty texts are answered at once; otherwise a huge n would loop over nothing.
        if (n <= 0 || (s.empty() && sep.empty())) return Values(S.str(""));
        uint64_t unit = s.size() + sep.size();
        // Divides instead of multiplying, since unit * n could overflow, and does so before any
        // memory is reserved. The separator is counted n times though it is written n - 1 times,
        // so the limit is slightly strict: "ab" three times with "," counts 9 bytes and uses 8.
        if (unit && static_cast<uint64_t>(n) > vm::kMaxTextBytes / unit)
            S.error("resulting string too large");
        std::string out;
        out.reserve(static_cast<size_t>(unit * static_cast<uint64_t>(n)));
        for (int64_t i = 0; i < n; ++i) {
            if (i) out += sep;
            out += s;
        }
        return Values(vm::builtText(S, out));
    });
    setFn(S, T, "string", "reverse", [](State& S, Args a) {
        std::string s(checkString(S, a, 0, "reverse"));
        // Turns the bytes around and not the characters, so a multi-byte UTF-8 character comes out
        // with its bytes in reverse.
        std::reverse(s.begin(), s.end());
        return Values(vm::builtText(S, s));
    });
    setFn(S, T, "string", "byte", [](State& S, Args a) {
        std::string_view s = checkString(S, a, 0, "byte");
        int64_t i = posRelative(optInteger(S, a, 1, "byte", 1), s.size());
        // The end defaults to the start already worked out, so byte(s, i) gives one value. A start
        // past the text gives no values at all, not nil.
        int64_t j = posRelative(optInteger(S, a, 2, "byte", i), s.size());
        if (i < 1) i = 1;
        if (j > static_cast<int64_t>(s.size())) j = static_cast<int64_t>(s.size());
        Values out;
        for (int64_t k = i; k <= j; ++k)
            out.push(Value(static_cast<unsigned char>(s[static_cast<size_t>(k - 1)])));
        return out;
    });
    setFn(S, T, "string", "char", [](State& S, Args a) {
        std::string out;
        for (size_t i = 0; i < a.size(); ++i) {
            int64_t c = checkInteger(S, a, i, "char");
            // Tested before the cast, which would silently wrap. Zero is allowed and gives a zero
            // byte in the text.
            if (c < 0 || c > 255) argError(S, i, "char", "value out of range");
            out += static_cast<char>(c);
        }
        return Values(S.str(out));
    });
    setFn(S, T, "string", "format",
          [](State& S, Args a) { return Values(vm::builtText(S, formatText(S, a))); });
    setFn(S, T, "string", "find", [](State& S, Args a) { return findAux(S, a, true); });
    setFn(S, T, "string", "match", [](State& S, Args a) { return findAux(S, a, false); });
    setFn(S, T, "string", "gmatch", gmatch);
    setFn(S, T, "string", "gsub", gsub);
}

// ---- table ----

void openTable(State& S) {
    Table* T = libTable(S, "table");
    setFn(S, T, "table", "insert", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "insert");
        auto n = static_cast<int64_t>(t->length());
        // The forms are told apart by the number of arguments, so a nil passed as the third one
        // still counts as an insert at a position.
        if (a.size() == 2) {
            t->rawseti(n + 1, a[1]);
        } else if (a.size() == 3) {
            int64_t pos = checkInteger(S, a, 1, "insert");
            // n + 1 is allowed and appends; anything further would leave a hole.
            if (pos < 1 || pos > n + 1) argError(S, 1, "insert", "position out of bounds");
            insertAt(t, pos, a[2]);
        } else {
            S.error("wrong number of arguments to 'insert'");
        }
        return Values();
    });
    setFn(S, T, "table", "remove", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "remove");
        auto n = static_cast<int64_t>(t->length());
        // Without a position the last item goes. For an empty list that default is 0, which the
        // test below turns into no result.
        int64_t pos = optInteger(S, a, 1, "remove", n);
        // Outside the list there is nothing to remove.
        if (pos < 1 || pos > n) return Values();
        return Values(removeAt(t, pos));
    });
    setFn(S, T, "table", "concat", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "concat");
        std::string_view sep =
            vm::arg(a, 1).isNil() ? std::string_view() : checkString(S, a, 1, "concat");
        int64_t i = optInteger(S, a, 2, "concat", 1);
        int64_t j = optInteger(S, a, 3, "concat", static_cast<int64_t>(t->length()));
        std::string out;
        for (int64_t k = i; k <= j; ++k) {
            Value v = t->rawgeti(k);
            // A nil or other value inside the range raises and names its index; it is not skipped.
            // An empty range, where i > j, gives an empty text.
            if (!v.isString() && !v.isNumber())
                S.error("invalid value (at index " + std::to_string(k) + ") in table for 'concat'");
            out += S.concatText(v);
            // The separator goes between items only, so not after the last one.
            if (k < j) out += sep;
            vm::checkTextSize(S, out.size());
        }
        return Values(vm::builtText(S, out));
    });
    setFn(S, T, "table", "sort", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "sort");
        Value comp = vm::arg(a, 1);
        if (!comp.isNil() && !comp.isFunction()) typeError(S, a, 1, "sort", "function");
        // Sorting works on a copy, so a comparison that raises leaves the table as it was, and a
        // comparison function that changes the table cannot disturb the merge.
        std::vector<Value> items;
        for (size_t i = 1; i <= t->length(); ++i)
            items.push_back(t->rawgeti(static_cast<int64_t>(i)));
        if (comp.isNil()) {
            mergeSort(items, [&S](Value x, Value y) { return lessThan(S, x, y); });
        } else {
            mergeSort(items, [&S, comp](Value x, Value y) {
                return S.call(comp, {x, y}).first().truthy();
            });
        }
        // The order reaches the table only now, when the sort has come to its end.
        for (size_t i = 0; i < items.size(); ++i)
            t->rawseti(static_cast<int64_t>(i + 1), items[i]);
        return Values();
    });
    setFn(S, T, "table", "getn", [](State& S, Args a) {
        return Values(Value(static_cast<double>(checkTable(S, a, 0, "getn")->length())));
    });
    // Visits every entry, unlike getn, so it also finds keys behind a gap, and fractional keys
    // count. Without a positive number key the answer is 0.
    setFn(S, T, "table", "maxn", [](State& S, Args a) {
        double m = 0;
        checkTable(S, a, 0, "maxn")->forEach([&](Value k, Value) {
            if (k.isNumber() && k.number() > m) m = k.number();
        });
        return Values(Value(m));
    });
}

}  // namespace

// Moves items up from the end, so each is copied before its slot is overwritten. Inserting at 2 in
// a list of 3 moves 3 to 4, then 2 to 3, then writes slot 2. The position is not checked here:
// callers must keep it within 1 and length + 1.
void insertAt(Table* list, int64_t pos, Value v) {
    auto n = static_cast<int64_t>(list->length());
    for (int64_t i = n; i >= pos; --i)
        list->rawseti(i + 1, list->rawgeti(i));
    list->rawseti(pos, v);
}

// Reads the value first, then moves the later items down from the front and clears the last slot,
// so the list ends one shorter. A position past the end changes nothing and answers what that slot
// holds. Callers must not pass a position below 1.
Value removeAt(Table* list, int64_t pos) {
    auto n = static_cast<int64_t>(list->length());
    Value v = list->rawgeti(pos);
    for (int64_t i = pos; i < n; ++i)
        list->rawseti(i, list->rawgeti(i + 1));
    if (pos <= n) list->rawseti(n, Value());
    return v;
}

// Fills the state's global table and the three library tables. Library tables that already exist
// are extended, so entries the host put there earlier stay unless a function here has the same
// name.
void openBaseLib(State& S) {
    openGlobals(S);
    openMath(S);
    openString(S);
    openTable(S);
}

}  // namespace engine
