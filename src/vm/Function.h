// Functions: native C++ callables, or bodies compiled from data texts (wrapped the same way).
#pragma once

#include <functional>
#include <string>

#include "vm/Value.h"

namespace vm {

using Native = std::function<Values(State&, Args)>;

class Function {
  public:
    Function(State* state, std::string name, Native fn)
        : state_(state), name_(std::move(name)), fn_(std::move(fn)) {}

    Values call(Args args) const { return fn_(*state_, args); }
    Values call(std::initializer_list<Value> args) const {
        return fn_(*state_, Args(args.begin(), args.size()));
    }
    const std::string& name() const { return name_; }
    State& state() const { return *state_; }

  private:
    State* state_;
    std::string name_;
    Native fn_;
};

}  // namespace vm
