/*
 * Runs the built game program as a child process and checks what a user would meet: its exit
 * status and the text it prints. The tests build a command line and pass it through `run` or
 * directly to `shell`, which hand back both results in a `CliRun`. The expected statuses follow
 * one scheme: 0 for success, 1 for a well-formed request whose level, language or script cannot be
 * used, 2 for a malformed command line, 3 for running out of memory. The intro test also loads the
 * texts in its own process, to compare them with the child's output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "branding/Branding.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "vm/Table.h"

namespace {

struct CliRun {
    int status;
    std::string out;
};

// The command reaches the shell as it stands, so quoting is up to the caller. The pipe carries
// standard output only; a caller that wants error messages too adds `2>&1`.
CliRun shell(const std::string& cmd) {
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 256> buf;
    // Reads until the child closes its end, and before `pclose`, so that the child can write all
    // it has. The buffer has no terminating zero, hence the append by count: 600 bytes arrive as
    // 256, 256 and 88.
    while (size_t n = fread(buf.data(), 1, buf.size(), p))
        out.append(buf.data(), n);
    int status = pclose(p);
    return {WEXITSTATUS(status), out};
}

CliRun run(const std::string& args) {
    return shell(std::string(VELLAMORE_BINARY) + " " + args + " 2>&1");
}

}  // namespace

TEST(Cli, HelpVersionAndUnknownCommands) {
    CliRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: vellamore"), std::string::npos);
    // Compared whole below, with standard error merged in, so a stray warning fails it as well.
    CliRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    // The game version, the player-data version, then the English text version line.
    EXPECT_EQ(version.out,
              "vellamore 1 (player data 1.5)\n"
              "Texts: 217286 (Original) - 217286 (Translation)\n");
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    // The leading "\n" ties the text line to the start of a line after the version line. Thai
    // expects the English wording.
    for (const Case& c :
         {Case{"--version --lang ja", 0, "\nテキスト: 217286(オリジナル) - 217286 (翻訳)\n"},
          Case{"--version --lang th", 0, "\nTexts: 217286 (Original) - 217286 (Translation)\n"},
          Case{"--version --lang xx", 1, "The language 'xx' has no text folder"},
          Case{"--version --seed 1", 2, "takes only --lang CODE"}}) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
    }
    CliRun bad = run("frobnicate");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("unknown command 'frobnicate'"), std::string::npos);
}

TEST(Cli, PlayCommand) {
    // The seed is fixed because the patient count is compared as an exact number.
    CliRun played = run("play room1_shift --autoplay --seed 5");
    EXPECT_EQ(played.status, 0) << played.out;
    EXPECT_NE(played.out.find("patients: 29, served"), std::string::npos) << played.out;
    // No shift of the episodes plays the ward's plain shift: it keeps its own one-star score.
    EXPECT_NE(played.out.find("one-star score: 1000 (reached)"), std::string::npos) << played.out;

    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    // The first three fail on the form of the command line (2), the last two on the level name
    // (1).
    for (const Case& c : {Case{"play", 2, "name a level"},
                          Case{"play room1_shift --seed x", 2, "--seed needs a whole number"},
                          Case{"play room1_shift --fast", 2, "unexpected '--fast'"},
                          Case{"play no_such_level", 1, "Cannot find the module"},
                          Case{"play ../rooms/room1", 1, "without folders"}}) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
    }
}

TEST(Cli, PlayShowsTheFloatersInTheLanguageAsked) {
    // An unanswered booking call: its pop-up in each language asked, English by default.
    const std::string level =
        std::string("play play_missed_call --data ") + VELLAMORE_FIXTURES + "/data";
    struct Case {
        const char* lang;
        const char* says;
    };
    // Each option brings its own leading space, as it is glued to the end of `level`; the empty
    // one leaves the default.
    for (const Case& c : {Case{"", "floater generic: Missed call!"},
                          Case{" --lang de", "floater generic: Anruf verpasst!"},
                          Case{" --lang zh_hant", "floater generic: 錯過來電！"}}) {
        CliRun r = run(level + c.lang);
        EXPECT_EQ(r.status, 0) << c.lang << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.lang << ": " << r.out;
    }
    CliRun unknown = run(level + " --lang xx");
    EXPECT_EQ(unknown.status, 1) << unknown.out;
    EXPECT_NE(unknown.out.find("has no text folder"), std::string::npos) << unknown.out;
}

TEST(Cli, PlayShowsTheIntroInTheLanguageAsked) {
    // The rainy night's opening, each balloon over its speaker with the language's own line.
    // A language joins this list when its story files are translated.
    struct Line {
        const char* actor;
        const char* key;
    };
    const Line opening[] = {{"tovin", "INTRO_SCENE_START1"},
                            {"tovin", "INTRO_SCENE_START2"},
                            {"tovin", "INTRO_SCENE_START3"},
                            {"merevinn", "INTRO_SCENE_START4"},
                            {"tovin", "INTRO_SCENE_START5"}};
    for (const char* lang :
         {"de", "en", "id", "ja", "ko", "nl", "pl", "ru", "sv", "th", "tl", "zh_hans", "zh_hant"}) {
        // A fresh state for each language, so a text loaded for the previous one cannot stand in
        // for a key this one lacks.
        platform::Game game;
        engine::runModule(game.state(), "branding/branding");
        branding::loadLanguage(game.state(), lang);
        vm::Table* texts = game.state().global("texts").table();
        CliRun r = run(std::string("play intro_scene_1 --autoplay --lang ") + lang);
        EXPECT_EQ(r.status, 0) << lang << ": " << r.out;
        size_t at = 0;
        for (const Line& line : opening) {
            vm::Value said = texts->get(line.key);
            ASSERT_TRUE(said.isString()) << lang << " lacks " << line.key;
            std::string balloon =
                std::string("  ") + line.actor + ": " + std::string(said.str()) + "\n";
            // Searching on from the previous match makes the order count: a balloon printed before
            // its predecessor is not found.
            at = r.out.find(balloon, at);
            ASSERT_NE(at, std::string::npos) << lang << " " << line.key << ": " << r.out;
        }
    }
}

TEST(Cli, HostilePlayArguments) {
    // All digits, so it passes as a whole number, but 64 bits hold at most 20 digits; the message
    // differs from that for `--seed x`.
    CliRun seed = run("play room1_shift --seed 99999999999999999999999");
    EXPECT_EQ(seed.status, 2) << seed.out;
    EXPECT_NE(seed.out.find("--seed 99999999999999999999999 is out of range"), std::string::npos)
        << seed.out;
    CliRun data =
        run(std::string("play play_broken_script --data ") + VELLAMORE_FIXTURES + "/data");
    EXPECT_EQ(data.status, 1) << data.out;
    EXPECT_NE(data.out.find("script/levels/play_broken_script.lua:3:"), std::string::npos)
        << data.out;
    struct Case {
        // Owns its text, unlike the tables above: one case joins its arguments at run time, and a
        // bare pointer would outlive that temporary.
        std::string args;
        int status;
        const char* says;
    };
    for (const Case& c : {
             Case{"play 1:1:", 2, "'1:1:' is no EPISODE:SHIFT"},
             Case{"play 0:3", 2, "'0:3' is no EPISODE:SHIFT"},
             Case{"play 9:1", 1, "Episode 9 has no shift 1"},
             Case{"play 2:1 --data " + std::string(VELLAMORE_FIXTURES) + "/unwritten", 1,
                  "Episode 2, shift 1: the level file script/levels/hospital_lobby_9.lua "
                  "does not exist"},
         }) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
    }
}

TEST(Cli, RunningOutOfMemoryEndsWithAClearError) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // The level keeps ever more text; 30 MB of address space is far more than a shift needs and
    // far less than it asks for.
    CliRun r = shell(std::string("sh -c 'ulimit -v 30000; exec ") + VELLAMORE_BINARY +
                     " play play_memory_hog --data " + VELLAMORE_FIXTURES + "/data' 2>&1");
    // The limit is set in the inner shell, so the test process keeps its own; `exec` then puts the
    // program in that shell's place, and the status is the program's.
    EXPECT_EQ(r.status, 3) << r.out;
    EXPECT_EQ(r.out, "vellamore: out of memory\n");
#endif
}
