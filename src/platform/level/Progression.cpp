/*
 * Turns the script tables of episodes, challenges and daily challenges into answers about a
 * player's place in the game. The step reader is the base: finding the shift of a level and
 * finding a shift's challenge both go through its cleaned list, so they agree on module names and
 * on which entries count. Nothing is cached, so each call reads the global tables afresh, and
 * absent tables give an empty result. Only applying a challenge writes, to the level's manager and
 * the engine's record.
 */
#include "platform/level/Progression.h"

#include "platform/Engine.h"

namespace platform {

namespace {

using vm::Table;
using vm::Value;

// Progress in play order: episodes first, then shifts.
bool reached(int episode, int shift, Value e, Value s) {
    // A bound that is no number counts as 0. The shift matters only within the same episode: for
    // the bound (2, 3), progress (3, 1) and (2, 3) reach it, (2, 4) too, but (2, 2) does not.
    int we = static_cast<int>(e.numberOr(0)), ws = static_cast<int>(s.numberOr(0));
    return episode > we || (episode == we && shift >= ws);
}

}  // namespace

std::vector<ShiftStep> shiftSteps(vm::State& S, int episode, int shift) {
    std::vector<ShiftStep> out;
    Table* episodes = S.global("episodeLevels"_key).table();
    Table* ep = episodes ? episodes->rawgeti(episode).table() : nullptr;
    Table* shifts = ep ? ep->get("shifts").table() : nullptr;
    Table* steps = shifts ? shifts->rawgeti(shift).table() : nullptr;
    for (size_t i = 1; steps && i <= steps->length(); ++i) {
        Table* step = steps->rawgeti(static_cast<int64_t>(i)).table();
        // Malformed entries are dropped, so a position in the result can be lower than the step's
        // index in the data.
        if (!step || !step->rawgeti(1).isString()) continue;
        std::string file(step->rawgeti(1).str());
        if (file.size() > 4 && file.substr(file.size() - 4) == ".lua") file.resize(file.size() - 4);
        ShiftStep s;
        s.module = "script/levels/" + file;
        s.story = step->get("story").boolean();
        s.chooser = !step->get("skipChooser").boolean();
        s.barHidden = step->get("hideBar").boolean();
        out.push_back(std::move(s));
    }
    return out;
}

std::pair<int, int> shiftOfLevel(vm::State& S, std::string_view module) {
    Table* episodes = S.global("episodeLevels"_key).table();
    // Indexes start at 1, as in the script tables, so {0, 0} can't be mistaken for a match.
    for (size_t e = 1; episodes && e <= episodes->length(); ++e) {
        Table* ep = episodes->rawgeti(static_cast<int64_t>(e)).table();
        Table* shifts = ep ? ep->get("shifts").table() : nullptr;
        for (size_t s = 1; shifts && s <= shifts->length(); ++s) {
            for (const ShiftStep& step : shiftSteps(S, static_cast<int>(e), static_cast<int>(s)))
                if (step.module == module) return {static_cast<int>(e), static_cast<int>(s)};
        }
    }
    return {0, 0};
}

Table* levelChallenge(vm::State& S, int episode, int shift) {
    Table* all = S.global("challenges"_key).table();
    if (!all) return nullptr;
    // The first step that is no story decides: if its name doesn't fit, later steps are not tried.
    for (const ShiftStep& step : shiftSteps(S, episode, shift)) {
        if (step.story) continue;
        // "script/levels/room<r>_<n>", digits only on both sides.
        std::string name = step.module.substr(step.module.rfind('/') + 1);
        size_t cut = name.find('_');
        // Each number must have one to three digits, which also keeps `std::stoi` below from
        // overflowing or throwing. For "room12_3" `cut` is 6, giving room "12" and level "3", so
        // `challenges[12][3]`.
        if (name.rfind("room", 0) != 0 || cut == std::string::npos || cut == 4 ||
            cut + 1 == name.size() || cut > 7 || name.size() - cut > 4)
            return nullptr;
        std::string room = name.substr(4, cut - 4), level = name.substr(cut + 1);
        if (room.find_first_not_of("0123456789") != std::string::npos ||
            level.find_first_not_of("0123456789") != std::string::npos)
            return nullptr;
        Table* ofRoom = all->rawgeti(std::stoi(room)).table();
        return ofRoom ? ofRoom->rawgeti(std::stoi(level)).table() : nullptr;
    }
    return nullptr;
}

void applyLevelChallenge(Engine& e, Table* level) {
    vm::State& S = e.state;
    Table* player = S.global("player"_key).table();
    Table* manager = level->get("challengeManager").table();
    if (!player || !manager || !level->get("isGamePlayLevel").truthy()) return;
    Value episode = player->get("episode"), shift = player->get("shift");
    if (!episode.isNumber() || !shift.isNumber()) return;
    Table* challenge =
        levelChallenge(S, static_cast<int>(episode.number()), static_cast<int>(shift.number()));
    // Without a challenge the manager keeps whatever it held, and nothing is recorded.
    if (!challenge) return;
    manager->set("challenge", Value(challenge));
    e.record("challengeBar", S.toString(challenge->get("description")) + " " +
                                 S.toString(challenge->get("challengeBarIcon")));
}

std::vector<std::string> availableDailyChallenges(vm::State& S, int episode, int shift) {
    std::vector<std::string> out;
    Table* list = S.global("dailychallenges"_key).table();
    for (size_t i = 1; list && i <= list->length(); ++i) {
        Table* dc = list->rawgeti(static_cast<int64_t>(i)).table();
        if (!dc) continue;
        bool open = reached(episode, shift, dc->get("availableWhenCompleteEpisodeId"),
                            dc->get("availableWhenCompleteShiftId"));
        // The closing bound is exclusive: a window from (1, 3) to (2, 1) offers the challenge at
        // (1, 3) but no longer at (2, 1).
        bool closed = reached(episode, shift, dc->get("unavailableWhenCompleteEpisodeId"),
                              dc->get("unavailableWhenCompleteShiftId"));
        if (open && !closed) out.emplace_back(dc->get("chId").str());
    }
    return out;
}

}  // namespace platform
