/*
 * Builds games with different options and checks from script that the options took effect. A probe
 * module registered with the engine writes the platform flags it finds to a global while it loads;
 * a helper builds a game, runs that module and reads the global back. The other tests query the
 * runtime and screen services, or expect building the game to fail with an exact message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/Script.h"

using namespace vm;
using platform::EngineOptions;
using platform::Game;
using testsupport::errorOf;

namespace {

// The probe walks this list in order, so it also fixes the order of the expected strings: the
// iphone case sets isPhone first but reads "isiPhone=true isPhone=true iOS=true".
const char* const kFlags[] = {"isWindows",      "isWin32",       "isiPhone", "isiPad",
                              "isOSX",          "isPhone",       "iOS",      "isKindle",
                              "isiOSUniversal", "isAndroidStore"};

// A module that notes, as it loads, the platform flags it finds set.
engine::CodeModule flagProbe("probes/PlatformFlags", [](State& S, Args) {
    std::string seen;
    for (const char* f : kFlags) {
        Value v = S.global(f);
        // An unset flag must be nil rather than false, or it would show up here as "=false"; that
        // is why the linux case expects an empty string.
        if (!v.isNil()) seen += std::string(seen.empty() ? "" : " ") + f + "=" + S.toString(v);
    }
    S.setGlobal("flagsSeen", S.str(seen));
    return Values();
});

std::string flagsSeenBy(const EngineOptions& opts) {
    Game g(opts);
    engine::runModule(g.state(), "probes/PlatformFlags");
    // Copied into a string of its own because the game, and its state with it, ends with this
    // function.
    return std::string(g.state().global("flagsSeen").str());
}

}  // namespace

TEST(PlatformFlags, ModulesSeeTheFlagsOfTheirBuildAsTheyLoad) {
    struct Case {
        const char* build;
        platform::PlatformFlags flags;
        const char* seen;
    };
    const Case cases[] = {
        {"linux", {}, ""},
        {"windows", {.isWindows = true, .isWin32 = true}, "isWindows=true isWin32=true"},
        {"macos", {.isOSX = true}, "isOSX=true"},
        {"kindle", {.isPhone = true, .isKindle = true}, "isPhone=true isKindle=true"},
        {"iphone",
         {.isPhone = true, .iOS = true, .isiPhone = true},
         "isiPhone=true isPhone=true iOS=true"},
        {"ipad", {.iOS = true, .isiPad = true}, "isiPad=true iOS=true"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flagsSeenBy({.platform = c.flags}), c.seen) << c.build;
}

TEST(PlatformFlags, TheRuntimeModulesLoadAfterTheFlags) {
    // `_iOS` of the runtime picks its first value on Apple's phones and tablets only.
    for (bool apple : {false, true}) {
        Game g({.platform = {.iOS = apple}});
        EXPECT_EQ(testsupport::runScript(g.state(), "return _iOS('ios', 'other')").str(),
                  apple ? "ios" : "other");
    }
}

TEST(ScreenServices, QualityAndUnitSizeComeFromTheOptions) {
    Game plain;
    EXPECT_EQ(testsupport::runScript(plain.state(),
                                     "return WM.getBundleQuality() .. ' ' .. WM.getUnitWidth() .. "
                                     "'x' .. WM.getUnitHeight()")
                  .str(),
              "high 2048x1536");
    Game small({.screen = {.bundleQuality = "low", .unitWidth = 2731, .unitHeight = 1536}});
    EXPECT_EQ(testsupport::runScript(small.state(),
                                     "return WM.getBundleQuality() .. ' ' .. WM.getUnitWidth()")
                  .str(),
              "low 2731");
}

TEST(ScreenServices, AnUnknownQualityOrAnEmptyScreenIsRefused) {
    EXPECT_EQ(errorOf([] { Game g({.screen = {.bundleQuality = "ultra"}}); }),
              "Unknown bundle quality 'ultra' (high, medium or low)");
    // The height keeps its default here, so a zero width alone is enough to refuse the screen.
    EXPECT_EQ(errorOf([] { Game g({.screen = {.unitWidth = 0}}); }),
              "The screen needs a width and a height above 0");
}
