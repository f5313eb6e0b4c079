// Functions: native C++ callables, or bodies compiled from data texts (wrapped the same way).
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "vm/Value.h"

namespace vm {

// A native callable. One without state (a function, or a lambda that captures nothing) is kept
// as a plain pointer and called straight; any other goes through std::function.
class Native {
  public:
    using Plain = Values (*)(State&, Args);

    Native() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Native> &&
             std::is_invocable_r_v<Values, std::decay_t<F>&, State&, Args>) Native(F&& f) {
        if constexpr (std::is_convertible_v<F&&, Plain>) {
            plain_ = static_cast<Plain>(f);
        } else {
            fn_ = std::forward<F>(f);
        }
    }

    Values operator()(State& S, Args args) const { return plain_ ? plain_(S, args) : fn_(S, args); }
    explicit operator bool() const { return plain_ || fn_; }

  private:
    Plain plain_ = nullptr;
    std::function<Values(State&, Args)> fn_;
};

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
