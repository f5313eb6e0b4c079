// Building tables from C++: `tableOf(S, {{"class", "Sprite"}, {"x", 10}})`, `listOf(S, {1, 2})`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "vm/State.h"

namespace vm {

// A value to be, with texts interned once the state is known.
class Item {
  public:
    Item(Value v) : v_(v) {}
    Item(Table* t) : v_(t) {}
    Item(Function* f) : v_(f) {}
    Item(double d) : v_(d) {}
    Item(int i) : v_(i) {}
    Item(bool b) : v_(b) {}
    Item(const char* s) : text_(s), isText_(true) {}
    Item(std::string_view s) : text_(s), isText_(true) {}
    Item(const std::string& s) : text_(s), isText_(true) {}
    Value in(State& S) const { return isText_ ? S.str(text_) : v_; }

  private:
    Value v_;
    std::string text_;
    bool isText_ = false;
};

inline Table* tableOf(State& S, std::initializer_list<std::pair<std::string_view, Item>> fields) {
    Table* t = S.newTable();
    for (const auto& [k, v] : fields)
        t->rawset(k, v.in(S));
    return t;
}

inline Table* listOf(State& S, std::initializer_list<Item> items) {
    Table* t = S.newTable();
    for (const Item& v : items)
        t->append(v.in(S));
    return t;
}

}  // namespace vm
