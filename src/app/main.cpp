// vellamore: runs the game layer headless on the simulated clock.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "branding/Branding.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "script/Application.h"
#include "script/Manifests.h"

namespace {

// The text of a setting of one component, or "" when it is not a text.
std::string setting(vm::Table* list, std::string_view component, const char* key) {
    vm::Table* e = script::findComponent(list, component);
    return e ? std::string(e->rawget(key).str()) : std::string();
}

// The game version (the Application component's `gameVersion`), the player-data version (the
// PlayerManager's `version`) and the line of the text version in English.
std::string versionText() {
    platform::Game game;
    vm::State& S = game.state();
    vm::Table* list = engine::runModule(S, "script/Application").table();
    engine::runModule(S, "branding/branding");
    engine::runModule(S, "script/TextVersion");
    std::optional<std::string> texts = branding::textModulePrefix(S, "en");
    if (!texts) S.error("The build has no English text folder");
    engine::runModule(S, *texts + "Texts");
    return "vellamore " + setting(list, "Application", "gameVersion") + " (player data " +
           setting(list, "PlayerManager", "version") + ")\n" + script::textVersionLine(S) + "\n";
}

void printHelp() {
    std::printf(
        "usage: vellamore <command> [options]\n"
        "\n"
        "The game layer of Vellamore, run over a headless engine on a simulated clock.\n"
        "\n"
        "commands:\n"
        "  --help, -h       show this help\n"
        "  --version        show the game and text versions\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp();
        return 0;
    }
    if (args[0] == "--version") {
        try {
            std::fputs(versionText().c_str(), stdout);
        } catch (const vm::ScriptError& e) {
            std::fprintf(stderr, "vellamore: cannot read the version: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "vellamore: unknown command '%.*s' (see 'vellamore --help')\n",
                 static_cast<int>(args[0].size()), args[0].data());
    return 2;
}
