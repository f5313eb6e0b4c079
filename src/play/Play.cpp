#include "play/Play.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "branding/Branding.h"
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/level/Level.h"

namespace play {

namespace {

constexpr int64_t kTickMs = 16;
constexpr int64_t kLookEveryMs = 96;  // how often the player looks at the room
constexpr int64_t kOvertimeMs = 120000;

std::string clock(int64_t ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld.%01lld", static_cast<long long>(ms / 60000),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms / 100 % 10));
    return buf;
}

// "<group name> <last word>": the name may hold blanks, the state or verb is the last word.
std::pair<std::string, std::string> splitLast(const std::string& text) {
    size_t cut = text.rfind(' ');
    if (cut == std::string::npos) return {text, ""};
    return {text.substr(0, cut), text.substr(cut + 1)};
}

// The value of "key=value" in a record text.
std::string field(const std::string& text, const std::string& key) {
    size_t at = text.find(" " + key + "=");
    if (at == std::string::npos) return "";
    size_t from = at + key.size() + 2, to = text.find(' ', from);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The two sides of the first `sep` in `text` (all of it and "" without one).
std::pair<std::string, std::string> splitAt(const std::string& text, const std::string& sep) {
    size_t at = text.find(sep);
    if (at == std::string::npos) return {text, ""};
    return {text.substr(0, at), text.substr(at + sep.size())};
}

// How the timeline names a group: "CustomerGroup 3" is "group 3".
std::string shown(const std::string& name) {
    static const std::string kPrefix = "CustomerGroup ";
    return name.starts_with(kPrefix) ? "group " + name.substr(kPrefix.size()) : name;
}

// The group name of a spawn record: everything before " place=".
std::string spawnedName(const std::string& text) {
    return text.substr(0, text.find(" place="));
}

}  // namespace

platform::LevelSetup levelSetup(const std::string& level) {
    platform::LevelSetup setup;
    setup.script = "script/levels/" + level;
    setup.tuning = true;
    setup.asItsShift = true;
    return setup;
}

Session::Session(const PlayOptions& options)
    : options_(options),
      game_(std::make_unique<platform::Game>(platform::EngineOptions{.seed = options.seed})) {
    bool ofEpisodes = options.episode > 0;
    if (!ofEpisodes && (options.level.empty() || options.level.find('/') != std::string::npos))
        game_->state().error("A level is named by its file in script/levels, without folders: '" +
                             options.level + "'");
    if (!options.dataRoots.empty()) engine::setDataRoots(game_->state(), options.dataRoots);
    engine::runModule(game_->state(), "branding/branding");
    if (options.language)
        branding::loadLanguage(game_->state(), *options.language);
    else
        branding::loadChosenLanguage(game_->state(), {});
    if (ofEpisodes) {
        shiftPlay_ = std::make_unique<platform::ShiftPlay>(*game_, options.episode, options.shift);
        summary_.steps = static_cast<int>(shiftPlay_->steps().size());
        platform::LevelSetup setup;
        setup.tuning = true;
        shiftPlay_->loadNext(setup);
    } else {
        game_->loadLevel(levelSetup(options.level));
    }
    if (options.autoplay) player_ = std::make_unique<Autoplayer>(*game_);
    if (vm::Table* level = game_->level(); level && level->get("star1Score").isNumber())
        summary_.star1Score = level->get("star1Score").number();
}

void Session::run(const std::function<void(const std::string&)>& out) {
    for (;;) {
        playStep(out);
        if (!shiftPlay_ || !shiftPlay_->stepOver()) break;
        ++summary_.stepsPlayed;
        platform::LevelSetup setup;
        setup.tuning = true;
        if (!shiftPlay_->loadNext(setup)) break;
        // The next step plays in a state of its own.
        if (options_.autoplay) player_ = std::make_unique<Autoplayer>(*game_);
        if (vm::Table* level = game_->level(); level && level->get("star1Score").isNumber())
            summary_.star1Score = level->get("star1Score").number();
        timeline(out);
    }
}

void Session::playStep(const std::function<void(const std::string&)>& out) {
    vm::Table* level = game_->level();
    vm::Table* values = level->get("values").table();
    double shift = values ? values->get("shiftDuration").numberOr(0) : 0;
    int64_t limit = game_->now() + static_cast<int64_t>(shift) + kOvertimeMs;
    int64_t sinceLook = kLookEveryMs;
    auto movedOn = [&] { return level->get("nextLevelRequested"_key).truthy(); };
    while (platform::shiftPhase(level) != platform::ShiftPhase::Closed && !movedOn() &&
           game_->now() < limit) {
        if (player_ && sinceLook >= kLookEveryMs) {
            std::clock_t start = std::clock();
            player_->step();
            summary_.playerMs += 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
            sinceLook = 0;
        }
        game_->advance(kTickMs, kTickMs);
        sinceLook += kTickMs;
        timeline(out);
        // What the timeline has shown is dropped, so a long shift keeps a tick's records only.
        if (!options_.keepRecords) {
            game_->dropRecords();
            seen_ = 0;
        }
    }
    summary_.simulatedMs = game_->now();
    // A story scene after the shift's gameplay level leaves the shift's result standing.
    bool story = shiftPlay_ && shiftPlay_->steps()[shiftPlay_->current()].story;
    if (story && !movedOn()) {
        const std::string& module = shiftPlay_->steps()[shiftPlay_->current()].module;
        summary_.stoppedAt = module.substr(module.rfind('/') + 1);
        return;
    }
    if (story && shiftPlayed_) return;
    summary_.movedOn = movedOn();
    if (summary_.movedOn) return;
    shiftPlayed_ = true;
    summary_.score = level->get("score").numberOr(0);
    summary_.combos = static_cast<int>(level->get("combos").numberOr(0));
    summary_.bestCombo = level->get("bestCombo").numberOr(0);
}

// Turns the new records into timeline lines and keeps the counts of the summary. Without the
// trace only the milestones show: arrivals, payments, combos, losses and the shift's steps.
void Session::timeline(const std::function<void(const std::string&)>& out) {
    // The kinds read below: most of what the engine records is none of them.
    static const std::unordered_set<std::string_view> kRead{
        "spawn", "group", "order", "lost",  "score", "combo",       "mood",
        "tray",  "work",  "state", "stock", "shown", "progression", "shift"};
    const auto& records = game_->records();
    if (seen_ == records.size()) return;  // most frames record nothing
    for (; seen_ < records.size(); ++seen_) {
        const platform::Record& r = records[seen_];
        if (!kRead.contains(r.kind)) continue;
        std::string line;
        bool brief = false;
        // A line only the trace shows is built only for the trace; the counts are kept either way.
        const bool trace = options_.trace;
        if (r.kind == "spawn") {
            std::string name = spawnedName(r.text);
            int size = std::atoi(field(r.text, "size").c_str());
            groupSizes_[name] = size;
            summary_.patients += size;
            line = shown(name) + " arrives: " + std::to_string(size) +
                   (size == 1 ? " patient (" : " patients (") + field(r.text, "traits") + ")";
            brief = true;
        } else if (r.kind == "group") {
            auto [name, state] = splitLast(r.text);
            if (state == "Eating") summary_.served += groupSizes_[name];
            if (trace) line = shown(name) + " " + state;
        } else if (r.kind == "order" && trace) {
            // The group's name comes first; products need not begin with "#".
            size_t cut = std::string::npos;
            for (const auto& [group, size] : groupSizes_)
                if (r.text.rfind(group + " ", 0) == 0) cut = group.size();
            line = shown(r.text.substr(0, cut)) + " orders" +
                   (cut == std::string::npos ? "" : r.text.substr(cut));
        } else if (r.kind == "lost") {
            auto [name, how] = splitLast(r.text);
            (how == "unpaid" ? summary_.unpaid : summary_.lost) += groupSizes_[name];
            line = shown(name) + (how == "unpaid" ? " leaves without paying" : " leaves unserved");
            brief = true;
        } else if (r.kind == "score") {
            // "<group> pays <n> = <score>", or "+<n> = <score>" for a delivery.
            size_t pays = r.text.find(" pays ");
            if (pays != std::string::npos) {
                auto [amount, total] = splitAt(r.text.substr(pays + 6), " = ");
                line = shown(r.text.substr(0, pays)) + " pays " + amount + " (score " + total + ")";
                brief = true;
            } else if (trace) {
                auto [amount, total] = splitAt(r.text, " = ");
                line = "delivery " + amount + " (score " + total + ")";
            }
        } else if (r.kind == "combo") {
            // "<combo> from <n> groups, +<bonus> = <score>"
            auto [head, total] = splitAt(r.text, " = ");
            auto [combo, rest] = splitAt(head, " from ");
            auto [groups, bonus] = splitAt(rest, " groups, ");
            line = "checkout chain of " + groups + ": combo " + combo + ", bonus " + bonus +
                   " (score " + total + ")";
            brief = std::atof(combo.c_str()) >= 2;
        } else if (r.kind == "mood" && trace) {
            auto [name, hearts] = splitLast(r.text);
            line = shown(name) + " hearts " + hearts;
        } else if (r.kind == "tray" && trace) {
            // "remove <product> to <receiver>" is a delivery; "product <actor> <name>" a
            // finished product on the tray; "commit <actor> [<compound>]" a compound growing.
            auto [verb, rest] = splitAt(r.text, " ");
            if (verb == "remove") {
                auto [product, to] = splitAt(rest, " to ");
                line = shown(to) + " gets " + product;
            } else if (verb == "product") {
                auto [actor, product] = splitAt(rest, " ");
                line = actor + " carries " + product;
            } else if (verb == "commit") {
                auto [actor, compound] = splitAt(rest, " [");
                std::string mixed = compound.substr(0, compound.size() - 1);
                if (mixed.find('#', 1) != std::string::npos && !finished(mixed))
                    line = actor + " mixes " + mixed;
            }
        } else if (r.kind == "work" && trace) {
            auto [actor, object] = splitAt(r.text, " ");
            line = actor + " " + workedAt(object);
        } else if (r.kind == "state" && r.time > 0 && trace) {
            auto [object, state] = splitLast(r.text);
            line = object + " " + state;
        } else if (r.kind == "stock" && r.time > 0 && trace) {
            auto [object, rest] = splitAt(r.text, " stock=");
            line = object + " stock " + rest.substr(0, rest.find(' '));
        } else if (r.kind == "shown") {
            // What a balloon or floater shows, in the session's language.
            line = r.text;
            brief = true;
        } else if (r.kind == "progression") {
            line = r.text;
            brief = true;
        } else if (r.kind == "shift") {
            if (r.text == "won") summary_.won = true;
            line = "shift " + r.text;
            brief = true;
        }
        if (line.empty() || (!brief && !trace)) continue;
        out(clock(r.time) + "  " + line);
    }
}

// What a work on the object is, as the room shows it: "cleans table2" at a dirty table, "serves
// couch1" at another, "works at source4 (#s1-4)" at a source that gives a product.
std::string Session::workedAt(const std::string& object) {
    vm::Table* level = game_->level();
    vm::Table* o = level ? level->call("getObject", object).first().table() : nullptr;
    if (o && engine::derivesFrom(vm::Value(o), "Table"_key))
        return (o->get("plateState").str() == "dirty" ? "cleans " : "serves ") + object;
    vm::Value name = o ? o->get("ingredientName") : vm::Value();
    if (name.isString() && !name.str().empty())
        return "works at " + object + " (" + std::string(name.str()) + ")";
    return "works at " + object;
}

bool Session::finished(const std::string& product) {
    vm::Table* level = game_->level();
    return level && level->call("isValidProduct", product, true).first().truthy();
}

Summary Session::summary() const {
    return summary_;
}

std::string summaryText(const Summary& s) {
    std::ostringstream o;
    o << "patients: " << s.patients << ", served " << s.served << ", lost " << s.lost;
    if (s.unpaid) o << ", left without paying " << s.unpaid;
    o << "\nscore: " << vm::State::numberToString(s.score);
    o << "\ncombos: " << s.combos << " (best " << vm::State::numberToString(s.bestCombo) << ")";
    if (s.star1Score) {
        o << "\none-star score: " << vm::State::numberToString(*s.star1Score)
          << (s.score >= *s.star1Score ? " (reached)" : " (not reached)");
    }
    if (s.steps > 0) o << "\nsteps: " << s.stepsPlayed << " of " << s.steps << " played";
    if (!s.stoppedAt.empty()) {
        o << "\nscene: " << s.stoppedAt << " did not move on by " << clock(s.simulatedMs) << "\n";
        return o.str();
    }
    if (s.movedOn) {
        o << "\nscene: on to the next level after " << clock(s.simulatedMs) << "\n";
        return o.str();
    }
    o << "\nshift: " << (s.won ? "won" : "lost") << " after " << clock(s.simulatedMs) << "\n";
    return o.str();
}

}  // namespace play
