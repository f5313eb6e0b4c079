/*
 * Runs the script module of constants inside a real game state and reads the globals it leaves
 * behind. What the module produces depends on what exists before it runs: the platform flags
 * choose the achievement ids, and keys already in the WM table survive. Each test therefore
 * prepares its state first and runs the module afterwards. The remaining tests compare plain
 * values such as fractions, an address and the language numbers.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"

using namespace vm;

namespace {

struct Constants : ::testing::Test {
    platform::Game game;
    State& S = game.state();
    // Not part of a SetUp, because a test may have to put values into WM before the module runs.
    void load() { engine::runModule(S, "script/Constants"); }
    Table* wmTable(const char* key) { return S.global("WM").table()->rawget(key).table(); }
};

TEST_F(Constants, AchievementIdsFollowThePlatformFlags) {
    struct Case {
        platform::PlatformFlags flags;  // set by the engine before any module loads
        std::string fifth;
    };
    const std::string apple = "com.example.invalid.vlm.ACHIEVEMENT_5";
    // The order of precedence shows in the mixed cases: Kindle wins over the Android store, and
    // the Android store wins over iPad. Flags that name neither store end at the apple id.
    const Case cases[] = {
        {{.isKindle = true}, "example.invalid.kindle.achievement5"},
        {{.isAndroidStore = true}, "EXAMPLEINVALID0005"},
        {{.isKindle = true, .isAndroidStore = true}, "example.invalid.kindle.achievement5"},
        {{.iOS = true, .isiPhone = true}, apple},
        {{.iOS = true, .isiOSUniversal = true}, apple},
        {{.iOS = true, .isiPad = true}, apple},
        {{}, apple},                                    // the Linux build sets none
        {{.isWindows = true, .isWin32 = true}, apple},  // a desktop build sets no store
        {{.isiPad = true, .isAndroidStore = true}, "EXAMPLEINVALID0005"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The flags go in when a game is built, so each case needs a game of its own and cannot
        // use the fixture's.
        platform::Game fresh(platform::EngineOptions{.platform = c.flags});
        State& F = fresh.state();
        engine::runModule(F, "script/Constants");
        Value id = F.call(F.global("getAchievementId"), {F.str("ACHIEVEMENT_5")}).first();
        EXPECT_EQ(id.str(), c.fifth) << "case " << i;
        size_t count = 0;
        F.global("achievementIds").table()->forEach([&](Value, Value v) {
            ++count;
            std::string id(v.str());
            // Lower case lets one search cover both spellings, "EXAMPLEINVALID0005" and
            // "example.invalid.kindle.achievement5".
            for (char& ch : id)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_NE(id.find("example"), std::string::npos) << id;  // placeholders only
        });
        EXPECT_EQ(count, 18u);
    }
}

TEST_F(Constants, AnUnknownAchievementKeyComesBack) {
    platform::Game android(platform::EngineOptions{.platform = {.isAndroidStore = true}});
    State& A = android.state();
    engine::runModule(A, "script/Constants");
    auto achievementId = [&](const char* key) {
        return std::string(A.call(A.global("getAchievementId"), {A.str(key)}).first().str());
    };
    // 18 is the last known key. 19 has the right form but no entry, so it comes back unchanged,
    // just like a key of another form.
    EXPECT_EQ(achievementId("ACHIEVEMENT_18"), "EXAMPLEINVALID0018");
    EXPECT_EQ(achievementId("ACHIEVEMENT_19"), "ACHIEVEMENT_19");
    EXPECT_EQ(achievementId("trophy"), "trophy");
    EXPECT_TRUE(A.global("constantsPending").isNil());
}

TEST_F(Constants, RemoteConfigurationKeysStayWhenTheEngineSetThem) {
    Table* engineKeys = listOf(S, {"engine_key"});
    Table* W = S.global("WM").table();
    W->rawset("remoteConfig", Value(engineKeys));
    W->rawset("ABTest", Value(tableOf(S, {{"other", "other_userproperty"}})));
    load();
    // Compares the table itself, not its contents: the engine's list must be neither replaced nor
    // extended. ABTest below is treated differently, as the module adds test1 beside the engine's
    // own entry.
    EXPECT_EQ(wmTable("remoteConfig"), engineKeys);
    EXPECT_EQ(wmTable("remoteConfig")->length(), 1u);
    EXPECT_EQ(wmTable("ABTest")->rawget("other").str(), "other_userproperty");
    EXPECT_EQ(wmTable("ABTest")->rawget("test1").str(), "test1_userproperty");
}

TEST_F(Constants, RemoteConfigurationKeysWithoutTheEngine) {
    load();
    Table* keys = wmTable("remoteConfig");
    ASSERT_NE(keys, nullptr);
    std::vector<std::string> got;
    keys->forEach([&](Value, Value v) { got.emplace_back(v.str()); });
    EXPECT_EQ(got, (std::vector<std::string>{"test1", "AdsEnabled", "AdsKeywords",
                                             "AdsAbTest_AdLocation"}));
    EXPECT_EQ(wmTable("ABTest")->rawget("test1").str(), "test1_userproperty");
}

TEST_F(Constants, WrittenOutFractionsMatchTheirRatios) {
    load();
    Table* path = S.global("pathSettings").table();
    ASSERT_NE(path, nullptr);
    // EXPECT_DOUBLE_EQ allows a difference of only 4 units in the last place, so a decimal written
    // out in the script needs nearly full double precision; 0.3927 for 2 * pi / 16 would fail.
    EXPECT_DOUBLE_EQ(path->rawget("anglePerArcPoint").number(), 2 * std::numbers::pi / 16);
    EXPECT_DOUBLE_EQ(path->rawget("maxSlope").number(), 1.0 / 12);
    EXPECT_DOUBLE_EQ(S.global("sparkles_per_pixel").number(), 1.0 / 40);
    EXPECT_DOUBLE_EQ(S.global("pixelsPerMeter").number(), 2048.0 / 16);
}

TEST_F(Constants, AddressesArePlaceholders) {
    load();
    std::string url(S.global("manifestURL").str());
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test.
    EXPECT_EQ(url.rfind("http://", 0), 0u);
    EXPECT_NE(url.find(".example.invalid/"), std::string::npos);
    EXPECT_EQ(url.substr(url.size() - std::string("/packages/query").size()), "/packages/query");
}

TEST_F(Constants, LanguageNumbersAreTexts) {
    load();
    size_t count = 0;
    S.global("languageId").table()->forEach([&](Value, Value v) {
        ++count;
        EXPECT_TRUE(v.isString());
    });
    EXPECT_EQ(count, 9u);
    EXPECT_EQ(S.global("languageId").table()->rawget("English").str(), "2");
}

}  // namespace
