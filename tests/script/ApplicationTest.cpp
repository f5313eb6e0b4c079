/*
 * Tests the script module "script/Application" by running it in a fresh script state and
 * inspecting the component list it returns and the resolutionData global it leaves behind. The
 * fixture opens the runtime and reruns the module on request, so a test can set a global first and
 * see how the next run reacts to it. The later tests pass the list on to windowSettings and the
 * resulting limits to fitScreen, following the path from script data to a fitted screen. Globals
 * persist between runs within one test, while each test gets a state of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "engine/Runtime.h"
#include "script/Application.h"
#include "vm/Build.h"

using namespace vm;

namespace {

// GoogleTest builds a new fixture object for each test, so a global set in one test, such as
// isDevBuild, cannot leak into another. SetUp has to open the runtime before runModule can be
// used.
struct Application : ::testing::Test {
    State S;
    void SetUp() override { engine::openRuntime(S); }

    // Executes the module anew on each call instead of reusing an earlier result; the tests rely
    // on this to pick up changed globals and to get distinct tables. The result is null if the
    // module does not return a table.
    Table* runModule() { return engine::runModule(S, "script/Application").table(); }

    // Collects the component names in list order. Script arrays count from 1, so the loop runs
    // from 1 up to and including length(). Each entry must be a table, because its name is read
    // without a null check.
    static std::vector<std::string> names(Table* list) {
        std::vector<std::string> out;
        for (size_t i = 1; i <= list->length(); ++i)
            out.emplace_back(list->rawgeti(static_cast<int64_t>(i)).table()->rawget("name").str());
        return out;
    }
};

// The 21 components of a release build, in the order the module must list them. The development
// test compares against the same list after taking out the marked entries, so a component added to
// or moved in the module has to change here too, along with the size and positions checked there.
const std::vector<std::string> kReleaseComponents = {"Log",
                                                     "ArchiveManager",
                                                     "Application",
                                                     "CheckInstance",
                                                     "Script",
                                                     "DownloadManager",
                                                     "AnimTree",
                                                     "GameTree",
                                                     "Random",
                                                     "SettingsManager",
                                                     "GameWindow",
                                                     "Renderer",
                                                     "InputHandler",
                                                     "SoundManager",
                                                     "SceneManager",
                                                     "ResourceManager",
                                                     "ParticleManager",
                                                     "TaskManager",
                                                     "RunScripts",
                                                     "PlayerManager",
                                                     "DataGatherer"};

}  // namespace

// The text "true" and the number 1 both count as true in a script condition, yet they must still
// give the release list. That pins the check to the boolean value itself rather than to
// truthiness.
TEST_F(Application, OnlyTheBooleanTrueMakesADevelopmentBuild) {
    struct Case {
        const char* what;
        Value flag;
        bool dev;
    };
    const Case cases[] = {
        {"absent", Value(), false},       {"false", Value(false), false},
        {"a text", S.str("true"), false}, {"a number", Value(1), false},
        {"true", Value(true), true},
    };
    for (const Case& c : cases) {
        S.setGlobal("isDevBuild", c.flag);
        Table* list = runModule();
        ASSERT_NE(list, nullptr) << c.what;
        std::vector<std::string> got = names(list);
        if (!c.dev) {
            EXPECT_EQ(got, kReleaseComponents) << c.what;
            continue;
        }
        // The dev-only entries come back at their places, marked; the rest keep their order.
        ASSERT_EQ(got.size(), 24u);
        // Splitting by the dev_only mark shows two things at once: exactly three entries carry it,
        // and removing them leaves the 21 release names in unchanged order (21 + 3 = 24).
        std::vector<std::string> devOnly;
        std::vector<std::string> rest;
        for (size_t i = 1; i <= list->length(); ++i) {
            Table* e = list->rawgeti(static_cast<int64_t>(i)).table();
            (e->rawget("dev_only").boolean() ? devOnly : rest)
                .emplace_back(e->rawget("name").str());
        }
        EXPECT_EQ(devOnly,
                  (std::vector<std::string>{"DebugMenu", "ComponentMover", "CheatManager"}));
        EXPECT_EQ(rest, kReleaseComponents);
        // These positions count from 0. DebugMenu follows the first six release entries, and the
        // other two stand between TaskManager and RunScripts: 18 release names plus DebugMenu fill
        // the places 0 to 18.
        EXPECT_EQ(got[6], "DebugMenu");
        EXPECT_EQ(got[19], "ComponentMover");
        EXPECT_EQ(got[20], "CheatManager");
    }
}

// Takes the module paths out of the component settings and tries to load each one, so a renamed or
// dropped module shows up here instead of when a manager first asks for it.
TEST_F(Application, EveryModuleTheComponentsNameShipsWithTheGame) {
    Table* list = runModule();
    // Names a component and the key in it whose value is a module path.
    struct Setting {
        const char* component;
        const char* key;
    };
    const Setting modules[] = {
        {"ArchiveManager", "configuration"},          {"ArchiveManager", "highConfiguration"},
        {"ArchiveManager", "lowConfiguration"},       {"ResourceManager", "gameResources"},
        {"ResourceManager", "editorResources"},       {"ResourceManager", "compiledFile"},
        {"ResourceManager", "localizedCompiledFile"}, {"ResourceManager", "highCompiledFile"},
        {"ResourceManager", "lowCompiledFile"},
    };
    for (const Setting& m : modules) {
        Table* e = script::findComponent(list, m.component);
        ASSERT_NE(e, nullptr) << m.component;
        Value path = e->rawget(m.key);
        ASSERT_TRUE(path.isString()) << m.component << "." << m.key;
        // Loading must yield a function, the module's code. It is not called here, so the check
        // covers presence and not what the module does.
        EXPECT_TRUE(engine::loadModule(S, path, Value(false)).isFunction())
            << m.component << "." << m.key << " names " << path.str();
    }
    // Both managers switch to their low settings at the same memory size.
    EXPECT_EQ(script::findComponent(list, "ArchiveManager")->rawget("lowMemoryBoundary"),
              script::findComponent(list, "ResourceManager")->rawget("lowMemoryBoundary"));
    // The analytics endpoint keeps its path and goes to no real host.
    std::string url(script::findComponent(list, "DataGatherer")->rawget("datagatherUrl").str());
    EXPECT_NE(url.find(".example.invalid/api/v1/log"), std::string::npos) << url;
    // Lists the engine fills itself start empty and are distinct tables on every run.
    Table* files = script::findComponent(list, "Script")->rawget("files").table();
    ASSERT_NE(files, nullptr);
    EXPECT_TRUE(files->empty());
    Table* again = script::findComponent(runModule(), "Script")->rawget("files").table();
    EXPECT_NE(files, again);
}

TEST_F(Application, ResolutionDataAndWindowLimits) {
    Table* list = runModule();
    Table* rd = S.global("resolutionData").table();
    ASSERT_NE(rd, nullptr);
    // The cutoff equals the room width lost on each side of a 4:3 screen, which
    // ScreenShapesAndTheRoom checks through fitScreen.
    EXPECT_EQ(rd->rawget("lateralCutoff").number(), 189.5);
    EXPECT_EQ(rd->rawget("unitWidth").number(), script::kRoomWidth);
    EXPECT_EQ(rd->rawget("unitHeight").number(), script::kRoomHeight);

    script::WindowSettings w = script::windowSettings(S, list);
    // The widest ratio is bracketed instead of compared, since it has no short decimal form. At a
    // height of 1536 units it allows a width of about 3270.5.
    EXPECT_GT(w.maxAspectRatio, 2.1292);
    EXPECT_LT(w.maxAspectRatio, 2.1293);
    EXPECT_DOUBLE_EQ(w.minAspectRatio, 4.0 / 3);
    EXPECT_EQ(w.unitWidth, 0);  // the width follows the screen
    EXPECT_EQ(w.unitHeight, rd->rawget("unitHeight").number());
}

// The module must fill in a table that is already there rather than put a new one in its place, so
// references held elsewhere stay valid. Its own keys are overwritten (12 becomes 104), and keys it
// does not know, such as note, survive.
TEST_F(Application, AnExistingResolutionTableIsKeptAndRefreshed) {
    Table* mine = S.newTable();
    mine->rawset("allowedCutoffTop", Value(12));  // as a room file might have left it
    mine->rawset("note", S.str("kept"));
    S.setGlobal("resolutionData", Value(mine));
    runModule();
    EXPECT_EQ(S.global("resolutionData").table(), mine);
    EXPECT_EQ(mine->rawget("allowedCutoffTop").number(), 104);
    EXPECT_EQ(mine->rawget("extraAllowedCutoffTop").number(), 65);
    EXPECT_EQ(mine->rawget("note").str(), "kept");

    S.setGlobal("resolutionData", Value(7));  // not a table: replaced by one
    runModule();
    ASSERT_NE(S.global("resolutionData").table(), nullptr);
    EXPECT_EQ(S.global("resolutionData").table()->rawget("lateralCutoff").number(), 189.5);
}

// The aspect ratio is first held between the window limits, then the width follows from the fixed
// height of 1536. 5:4 is below the minimum and is treated as 4:3, giving 1536 * 4 / 3 = 2048 with
// bars; 21:9 is cut to the widest ratio.
TEST_F(Application, ScreenShapesAndTheRoom) {
    script::WindowSettings w = script::windowSettings(S, runModule());
    struct Case {
        const char* shape;
        double aspect;
        double unitWidth;
        double lossPerSide;
        bool letterboxed;
    };
    const double widest = script::kMaxAspectRatio * 1536;
    // The losses are half of what the room is wider than the screen. 2048 + 2 * 189.5 and 2304 + 2
    // * 61.5 both give a room width of 2427; a 16:9 screen is about 2730.7 wide, so nothing is
    // lost.
    const Case cases[] = {
        {"4:3", 4.0 / 3, 2048, 189.5, false},
        {"3:2", 1.5, 2304, 61.5, false},
        {"16:9", 16.0 / 9, 1536 * 16.0 / 9, 0, false},
        {"widest", script::kMaxAspectRatio, widest, 0, false},
        {"21:9", 21.0 / 9, widest, 0, true},
        {"5:4", 1.25, 2048, 189.5, true},
        {"tall", 0.5, 2048, 189.5, true},
    };
    for (const Case& c : cases) {
        script::ScreenFit fit = script::fitScreen(S, w, script::kRoomWidth, c.aspect);
        EXPECT_DOUBLE_EQ(fit.unitWidth, c.unitWidth) << c.shape;
        EXPECT_EQ(fit.unitHeight, 1536) << c.shape;
        EXPECT_DOUBLE_EQ(fit.roomLossPerSide, c.lossPerSide) << c.shape;
        EXPECT_EQ(fit.letterboxed, c.letterboxed) << c.shape;
        EXPECT_LE(fit.unitWidth, widest) << c.shape;
    }
    // NaN compares false with everything, so clamping to the limits would not reliably catch it.
    // It has to be refused explicitly, like zero, negative and infinite ratios.
    for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(script::fitScreen(S, w, script::kRoomWidth, bad), ScriptError) << bad;
    }
}

// The first call fails because the list has no GameWindow entry. The same list then gets one whose
// width is a text, and the message must name the offending setting.
TEST_F(Application, WindowSettingsMustBeThere) {
    Table* list = S.newTable();
    EXPECT_THROW(script::windowSettings(S, list), ScriptError);
    list->append(Value(tableOf(S, {{"name", "GameWindow"}, {"width", "wide"}})));
    try {
        script::windowSettings(S, list);
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "GameWindow setting 'width' is not a number");
    }
}
