// vellamore: runs the game layer headless on the simulated clock.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kVersion = "0.1.0";

void printHelp() {
    std::printf(
        "usage: vellamore <command> [options]\n"
        "\n"
        "The game layer of Vellamore, run over a headless engine on a simulated clock.\n"
        "\n"
        "commands:\n"
        "  --help, -h       show this help\n"
        "  --version        show the game version\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp();
        return 0;
    }
    if (args[0] == "--version") {
        std::printf("vellamore %s\n", kVersion);
        return 0;
    }
    std::fprintf(stderr, "vellamore: unknown command '%.*s' (see 'vellamore --help')\n",
                 static_cast<int>(args[0].size()), args[0].data());
    return 2;
}
