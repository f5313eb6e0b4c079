#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct CliRun {
    int status;
    std::string out;
};

CliRun run(const std::string& args) {
    std::string cmd = std::string(VELLAMORE_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 256> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p))
        out.append(buf.data(), n);
    int status = pclose(p);
    return {WEXITSTATUS(status), out};
}

}  // namespace

TEST(Cli, HelpVersionAndUnknownCommands) {
    CliRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: vellamore"), std::string::npos);
    CliRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    // The game version, the player-data version, then the English text version line.
    EXPECT_EQ(version.out,
              "vellamore 1 (player data 1.5)\n"
              "Texts: 217286 (Original) - 217286 (Translation)\n");
    CliRun bad = run("frobnicate");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("unknown command 'frobnicate'"), std::string::npos);
}
