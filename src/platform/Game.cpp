#include "platform/Game.h"

#include <algorithm>

namespace platform {

Game::Game(const EngineOptions& opts)
    : state_(std::make_unique<vm::State>(opts.seed)),
      engine_(std::make_unique<Engine>(*state_, opts)) {}

void Game::advance(int64_t ms, int64_t tickMs) {
    while (ms > 0) {
        int64_t dt = std::min(ms, tickMs);
        engine_->tick(static_cast<double>(dt));
        ms -= dt;
    }
}

std::vector<std::string> Game::recordsOf(std::string_view kind) const {
    std::vector<std::string> out;
    for (const Record& r : engine_->records) {
        if (r.kind == kind) out.push_back(r.text);
    }
    return out;
}

}  // namespace platform
