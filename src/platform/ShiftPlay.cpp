#include "platform/ShiftPlay.h"

#include <utility>

#include "engine/Modules.h"

namespace platform {

namespace {

std::string fileOf(const ShiftStep& step) {
    return step.module.substr(step.module.rfind('/') + 1);
}

}  // namespace

ShiftPlay::ShiftPlay(Game& game, int episode, int shift, std::string metaData)
    : game_(game), episode_(episode), shift_(shift), metaData_(std::move(metaData)) {
    // The data is read in a state of its own: nothing of a level played before reads it.
    game_.leaveLevel();
    vm::State& S = game_.state();
    engine::runModule(S, metaData_);
    steps_ = shiftSteps(S, episode_, shift_);
    if (steps_.empty())
        S.error("Episode " + std::to_string(episode_) + " has no shift " + std::to_string(shift_));
    current_ = steps_.size();
}

Table* ShiftPlay::loadNext(LevelSetup base) {
    if (next_ >= steps_.size()) return nullptr;
    const ShiftStep& step = steps_[next_];
    game_.leaveLevel();
    vm::State& S = game_.state();
    if (next_ > 0) engine::runModule(S, metaData_);
    if (!engine::loadModule(S, S.str(step.module), Value(false)).isFunction())
        S.error("Episode " + std::to_string(episode_) + ", shift " + std::to_string(shift_) +
                ": the level file " + step.module + ".lua does not exist");
    current_ = next_++;
    Engine& e = game_.engine();
    e.record("progression", std::to_string(episode_) + ":" + std::to_string(shift_) + " step " +
                                std::to_string(current_ + 1) + "/" + std::to_string(steps_.size()) +
                                " " + fileOf(step) + (step.story ? " story" : " play"));
    // The stand-in has no chooser screen or level bar to show: it notes what it would do, before
    // the level's shift can start.
    if (!step.story) e.record("progression", step.chooser ? "chooser shown" : "chooser skipped");
    if (step.barHidden) e.record("progression", "bar hidden");
    base.script = step.module;
    base.episode = episode_;
    base.shift = shift_;
    base.asItsShift = false;
    Table* level = game_.loadLevel(base);
    return level;
}

bool ShiftPlay::stepOver() const {
    Table* level = game_.level();
    if (!level || current_ >= steps_.size()) return false;
    if (steps_[current_].story) return level->get("nextLevelRequested"_key).truthy();
    return shiftPhase(level) == ShiftPhase::Closed;
}

}  // namespace platform
