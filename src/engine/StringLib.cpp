// Additions to `string`: prefix and suffix tests, `contains`, `split` and the natural order.
#include "engine/Runtime.h"
#include "engine/Utilities.h"
#include "vm/Pattern.h"

namespace engine {

namespace {

// Only ASCII digits count, so signs and dots are text: "1.10" is read as 1, ".", 10 and sorts
// after "1.9".
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Cuts the leading non-digits, then the digits after them, off `s`.
void cutRun(std::string_view& s, std::string_view& text, std::string_view& digits) {
    size_t i = 0;
    while (i < s.size() && !isDigit(s[i]))
        ++i;
    size_t j = i;
    while (j < s.size() && isDigit(s[j]))
        ++j;
    // With `s` = "ab12c" the cut gives "ab" and "12" and leaves "c". Both views are taken before
    // `s` moves on, since `i` and `j` count from its old start.
    text = s.substr(0, i);
    digits = s.substr(i, j - i);
    s.remove_prefix(j);
}

// Digit runs by value, however long: leading zeros do not count.
int compareDigits(std::string_view a, std::string_view b) {
    // The last digit stays, so "000" becomes "0" and not an empty run.
    while (a.size() > 1 && a.front() == '0')
        a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0')
        b.remove_prefix(1);
    // Without leading zeros the longer run is the larger number (9 < 10), and equal lengths
    // compare digit by digit, so no run is converted and none can overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int sign(int c) {
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void setFn(State& S, Table* lib, const char* name, vm::Native f) {
    lib->rawset(name, S.fn(std::string("string.") + name, std::move(f)));
}

}  // namespace

int naturalCompare(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        std::string_view ta, da, tb, db;
        cutRun(a, ta, da);
        cutRun(b, tb, db);
        // The first differing text run decides, before the digits after it are looked at.
        if (ta != tb) return sign(ta.compare(tb));
        // An empty run sorts before digits, so "a" comes before "a1". "a02" and "a2" give 0
        // although the strings differ.
        int c = !da.empty() && !db.empty() ? compareDigits(da, db) : sign(da.compare(db));
        if (c != 0) return c;
    }
    return 0;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter, State* S) {
    std::vector<std::string> parts;
    // A delimiter that matches empty text would not move `pos` forward, so it gives no parts.
    if (vm::find("", delimiter, 0, false, S).found) return parts;
    size_t pos = 0;
    for (;;) {
        vm::Match m = vm::find(text, delimiter, pos, false, S);
        if (!m.found) break;
        // Only a delimiter at the very start adds no empty part: ",a,,b" gives "a", "", "b", and
        // "a," gives "a", "".
        if (m.start != 0) parts.emplace_back(text.substr(pos, m.start - pos));
        pos = m.end;
    }
    parts.emplace_back(text.substr(pos));
    return parts;
}

void openStringLib(State& S) {
    // An existing `string` table is extended in place and keeps its other functions.
    Value sv = S.global("string");
    Table* T = sv.isTable() ? sv.table() : S.newTable();
    S.setGlobal("string", Value(T));

    setFn(S, T, "starts_with", [](State& S, Args a) {
        std::string_view s = checkString(S, a, 0, "starts_with");
        return Values(Value(s.starts_with(checkString(S, a, 1, "starts_with"))));
    });
    setFn(S, T, "ends_with", [](State& S, Args a) {
        std::string_view s = checkString(S, a, 0, "ends_with");
        return Values(Value(s.ends_with(checkString(S, a, 1, "ends_with"))));
    });
    // The same function object as `find`, under a second name.
    T->rawset("contains", T->rawget("find"));
    setFn(S, T, "split", [](State& S, Args a) {
        std::string_view text = checkString(S, a, 0, "split");
        std::string_view delimiter = checkString(S, a, 1, "split");
        Table* list = S.newTable();
        for (const std::string& part : split(text, delimiter, &S))
            list->append(S.str(part));
        return Values(Value(list));
    });
    setFn(S, T, "naturalCompare", [](State& S, Args a) {
        return Values(Value(naturalCompare(checkString(S, a, 0, "naturalCompare"),
                                           checkString(S, a, 1, "naturalCompare"))));
    });
}

}  // namespace engine
