// vellamore: runs the game layer headless on the simulated clock.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "branding/Branding.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/services/Manifests.h"
#include "play/Play.h"
#include "script/Application.h"

namespace {

// The text of a setting of one component, or "" when it is not a text.
std::string setting(vm::Table* list, std::string_view component, const char* key) {
    // A missing component gives the same empty text as a setting that is not a text, so the
    // version line is still printed, with a gap.
    vm::Table* e = script::findComponent(list, component);
    return e ? std::string(e->rawget(key).str()) : std::string();
}

// The game version (the Application component's `gameVersion`), the player-data version (the
// PlayerManager's `version`) and the line of the text version in the language given, else in
// the build's.
std::string versionText(const std::optional<std::string>& language) {
    // Serves only for its script state: no level is loaded and the clock is never advanced.
    platform::Game game;
    vm::State& S = game.state();
    vm::Table* list = engine::runModule(S, "script/Application").table();
    engine::runModule(S, "branding/branding");
    engine::runModule(S, "script/TextVersion");
    // The language has to be loaded before textVersionLine runs below, since that line is shown in
    // it.
    if (language)
        branding::loadLanguage(S, *language);
    else
        branding::loadChosenLanguage(S, {});
    return "vellamore " + setting(list, "Application", "gameVersion") + " (player data " +
           setting(list, "PlayerManager", "version") + ")\n" + platform::textVersionLine(S) + "\n";
}

void printHelp() {
    std::printf(
        "usage: vellamore <command> [options]\n"
        "\n"
        "The game layer of Vellamore, run over a headless engine on a simulated clock.\n"
        "\n"
        "commands:\n"
        "  play LEVEL|EPISODE:SHIFT [--seed N] [--autoplay] [--trace] [--data DIR]\n"
        "                   [--lang CODE]\n"
        "                   play the shift of a level of script/levels (such as room1_shift),\n"
        "                   or a shift of the episodes with its story scenes (such as 1:1),\n"
        "                   on the simulated clock and print its timeline and a summary;\n"
        "                   --autoplay serves the patients as a player would and answers\n"
        "                   the story's prompts, --trace shows\n"
        "                   every patient's road, hearts and deliveries, and what the\n"
        "                   protagonist works at; the same seed gives the same run;\n"
        "                   --data reads data from DIR before the game's own (repeatable);\n"
        "                   --lang shows the balloons and floaters in that language\n"
        "                   (de, en, es, fr, id, it, ja, ko, nl, pl, pt, ru, sv, th, tl,\n"
        "                   vi, zh_hans, zh_hant; the build's language, en, by default)\n"
        "  --help, -h       show this help\n"
        "  --version [--lang CODE]\n"
        "                   show the game and text versions, the text line in that language\n");
}

// "<episode>:<shift>", both whole numbers from 1.
std::optional<std::pair<int, int>> episodeShift(std::string_view a) {
    // Splits at the first colon. With "1:2:3" the second part is "2:3", which is not all digits,
    // so the whole word is refused.
    size_t colon = a.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // Gives 0 for anything that is not a plain number, which works as a refusal because valid
    // numbers start at 1. The limit of four digits keeps atoi far from overflow, and leading zeros
    // are accepted: "0012" is 12.
    auto number = [](std::string_view n) -> int {
        if (n.empty() || n.size() > 4 ||
            n.find_first_not_of("0123456789") != std::string_view::npos)
            return 0;
        // The copy is needed because atoi wants a terminated string, and a view into "1:2" does
        // not end at the colon.
        return std::atoi(std::string(n).c_str());
    };
    int episode = number(a.substr(0, colon)), shift = number(a.substr(colon + 1));
    if (episode < 1 || shift < 1) return std::nullopt;
    return std::pair(episode, shift);
}

// Returns 0 after a full run, 1 when a script error stops it and 2 for a bad command line. args[0]
// is the word "play", so reading starts at 1. An option that lacks its value matches no branch and
// ends up in the last one as unexpected.
int playCommand(const std::vector<std::string_view>& args) {
    play::PlayOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string_view a = args[i];
        if (a == "--autoplay") {
            options.autoplay = true;
        } else if (a == "--trace") {
            options.trace = true;
        } else if (a == "--data" && i + 1 < args.size()) {
            // Appended in the order given, so repeated options build up a list, while a repeated
            // --lang or --seed replaces the earlier value.
            options.dataRoots.emplace_back(args[++i]);
        } else if (a == "--lang" && i + 1 < args.size()) {
            options.language = std::string(args[++i]);
        } else if (a == "--seed" && i + 1 < args.size()) {
            std::string n(args[++i]);
            char* end = nullptr;
            // strtoull sets errno on failure but does not clear it on success, so a value left by
            // an earlier call would look like a range error.
            errno = 0;
            unsigned long long seed = std::strtoull(n.c_str(), &end, 10);
            // Tested before the syntax, because an overflowing number is still all digits:
            // strtoull consumes it whole and returns the maximum, which the check below would
            // accept as a seed.
            if (errno == ERANGE) {
                std::fprintf(stderr, "vellamore: --seed %s is out of range (at most %llu)\n",
                             n.c_str(), static_cast<unsigned long long>(UINT64_MAX));
                return 2;
            }
            // strtoull by itself skips leading spaces and takes a sign, so "-1" would wrap to the
            // largest seed. Requiring a digit first refuses these, and the end test refuses "12x".
            if (n.empty() || *end != '\0' || n[0] < '0' || n[0] > '9') {
                std::fprintf(stderr, "vellamore: --seed needs a whole number, not '%s'\n",
                             n.c_str());
                return 2;
            }
            options.seed = seed;
        } else if (options.level.empty() && options.episode == 0 && !a.starts_with("--")) {
            // Only the first bare word gets here; a second one finds the level or episode already
            // set and is reported as unexpected. A word with a colon is never tried as a level
            // name, so "1:x" gets a message about the form.
            if (auto place = episodeShift(a)) {
                options.episode = place->first;
                options.shift = place->second;
            } else if (a.find(':') != std::string_view::npos) {
                std::fprintf(stderr, "vellamore play: '%.*s' is no EPISODE:SHIFT (such as 1:1)\n",
                             static_cast<int>(a.size()), a.data());
                return 2;
            } else {
                options.level = std::string(a);
            }
        } else {
            std::fprintf(stderr, "vellamore play: unexpected '%.*s' (see 'vellamore --help')\n",
                         static_cast<int>(a.size()), a.data());
            return 2;
        }
    }
    if (options.level.empty() && options.episode == 0) {
        std::fprintf(stderr, "vellamore play: name a level (see 'vellamore --help')\n");
        return 2;
    }
    // Building the session is inside the try as well, so a script error while it is set up is
    // reported the same way. Timeline lines are printed as they come: an error midway leaves those
    // already shown and skips the summary.
    try {
        play::Session session(options);
        session.run([](const std::string& line) { std::printf("%s\n", line.c_str()); });
        std::fputs(play::summaryText(session.summary()).c_str(), stdout);
    } catch (const vm::ScriptError& e) {
        std::fprintf(stderr, "vellamore: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Picks the command from the first word. No words at all counts as a request for help and
// succeeds, while an unknown command returns 2, as other usage errors do.
int run(const std::vector<std::string_view>& args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp();
        return 0;
    }
    if (args[0] == "--version") {
        std::optional<std::string> language;
        // Exactly three words are accepted here, so a --lang without its code falls to the usage
        // error instead of quietly showing the default language.
        if (args.size() == 3 && args[1] == "--lang") {
            language = std::string(args[2]);
        } else if (args.size() != 1) {
            std::fprintf(stderr, "vellamore --version: takes only --lang CODE\n");
            return 2;
        }
        try {
            std::fputs(versionText(language).c_str(), stdout);
        } catch (const vm::ScriptError& e) {
            std::fprintf(stderr, "vellamore: cannot read the version: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (args[0] == "play") return playCommand(args);
    std::fprintf(stderr, "vellamore: unknown command '%.*s' (see 'vellamore --help')\n",
                 static_cast<int>(args[0].size()), args[0].data());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The views point into argv, which lasts as long as the process, so nothing is copied. The
    // program name is dropped, which makes args[0] the command.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        return run(args);
    } catch (const std::bad_alloc&) {
        // Nothing is allocated from here on: the message is a constant.
        std::fputs("vellamore: out of memory\n", stderr);
        // Differs from the 1 of script errors and the 2 of usage errors, so a calling script can
        // tell running out of memory apart.
        return 3;
    }
}
