// The harness: a script state with the engine stand-in, driven by ticks and read by its record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "vm/Build.h"

namespace platform {

class Game {
  public:
    explicit Game(const EngineOptions& opts = {});

    vm::State& state() { return *state_; }
    Engine& engine() { return *engine_; }

    // Builds an object from a descriptor, under `parent` or the scene root.
    Table* build(Table* desc, Table* parent = nullptr) { return engine_->create(desc, parent); }
    // The first node of that name in the scene tree, or null.
    Table* find(std::string_view name) const { return findByName(engine_->root(), name); }

    // Advances the simulated clock by `ms`, in ticks of at most `tickMs`.
    void advance(int64_t ms, int64_t tickMs = 16);
    int64_t now() const { return engine_->now; }

    const std::vector<Record>& records() const { return engine_->records; }
    // The texts of every record of one kind, in order.
    std::vector<std::string> recordsOf(std::string_view kind) const;

  private:
    std::unique_ptr<vm::State> state_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform
