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
    void load(const std::vector<const char*>& flags) {
        for (const char* f : flags)
            S.setGlobal(f, Value(true));
        engine::runModule(S, "script/Constants");
    }
    std::string achievementId(const char* key) {
        return std::string(S.call(S.global("getAchievementId"), {S.str(key)}).first().str());
    }
    Table* wmTable(const char* key) { return S.global("WM").table()->rawget(key).table(); }
};

TEST_F(Constants, AchievementIdsFollowThePlatformFlags) {
    struct Case {
        std::vector<const char*> flags;
        std::string fifth;
    };
    const std::string apple = "com.example.invalid.vlm.ACHIEVEMENT_5";
    const std::vector<Case> cases = {
        {{"isKindle"}, "example.invalid.kindle.achievement5"},
        {{"isAndroidStore"}, "EXAMPLEINVALID0005"},
        {{"isAndroidStore", "isKindle"}, "example.invalid.kindle.achievement5"},
        {{"isiPhone"}, apple},
        {{"isiOSUniversal"}, apple},
        {{"isiPad"}, apple},
        {{}, apple},  // a desktop build sets none
        {{"isiPad", "isAndroidStore"}, "EXAMPLEINVALID0005"},
    };
    for (const Case& c : cases) {
        platform::Game fresh;
        State& F = fresh.state();
        for (const char* f : c.flags)
            F.setGlobal(f, Value(true));
        engine::runModule(F, "script/Constants");
        Value id = F.call(F.global("getAchievementId"), {F.str("ACHIEVEMENT_5")}).first();
        EXPECT_EQ(id.str(), c.fifth) << c.flags.size();
        size_t count = 0;
        F.global("achievementIds").table()->forEach([&](Value, Value v) {
            ++count;
            std::string id(v.str());
            for (char& ch : id)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_NE(id.find("example"), std::string::npos) << id;  // placeholders only
        });
        EXPECT_EQ(count, 18u);
    }
}

TEST_F(Constants, AnUnknownAchievementKeyComesBack) {
    load({"isAndroidStore"});
    EXPECT_EQ(achievementId("ACHIEVEMENT_18"), "EXAMPLEINVALID0018");
    EXPECT_EQ(achievementId("ACHIEVEMENT_19"), "ACHIEVEMENT_19");
    EXPECT_EQ(achievementId("trophy"), "trophy");
    EXPECT_TRUE(S.global("constantsPending").isNil());
}

TEST_F(Constants, RemoteConfigurationKeysStayWhenTheEngineSetThem) {
    Table* engineKeys = listOf(S, {"engine_key"});
    Table* W = S.global("WM").table();
    W->rawset("remoteConfig", Value(engineKeys));
    W->rawset("ABTest", Value(tableOf(S, {{"other", "other_userproperty"}})));
    load({});
    EXPECT_EQ(wmTable("remoteConfig"), engineKeys);
    EXPECT_EQ(wmTable("remoteConfig")->length(), 1u);
    EXPECT_EQ(wmTable("ABTest")->rawget("other").str(), "other_userproperty");
    EXPECT_EQ(wmTable("ABTest")->rawget("test1").str(), "test1_userproperty");
}

TEST_F(Constants, RemoteConfigurationKeysWithoutTheEngine) {
    load({});
    Table* keys = wmTable("remoteConfig");
    ASSERT_NE(keys, nullptr);
    std::vector<std::string> got;
    keys->forEach([&](Value, Value v) { got.emplace_back(v.str()); });
    EXPECT_EQ(got, (std::vector<std::string>{"test1", "AdsEnabled", "AdsKeywords",
                                             "AdsAbTest_AdLocation"}));
    EXPECT_EQ(wmTable("ABTest")->rawget("test1").str(), "test1_userproperty");
}

TEST_F(Constants, WrittenOutFractionsMatchTheirRatios) {
    load({});
    Table* path = S.global("pathSettings").table();
    ASSERT_NE(path, nullptr);
    EXPECT_DOUBLE_EQ(path->rawget("anglePerArcPoint").number(), 2 * std::numbers::pi / 16);
    EXPECT_DOUBLE_EQ(path->rawget("maxSlope").number(), 1.0 / 12);
    EXPECT_DOUBLE_EQ(S.global("sparkles_per_pixel").number(), 1.0 / 40);
    EXPECT_DOUBLE_EQ(S.global("pixelsPerMeter").number(), 2048.0 / 16);
}

TEST_F(Constants, AddressesArePlaceholders) {
    load({});
    std::string url(S.global("manifestURL").str());
    EXPECT_EQ(url.rfind("http://", 0), 0u);
    EXPECT_NE(url.find(".example.invalid/"), std::string::npos);
    EXPECT_EQ(url.substr(url.size() - std::string("/packages/query").size()), "/packages/query");
}

TEST_F(Constants, LanguageNumbersAreTexts) {
    load({});
    size_t count = 0;
    S.global("languageId").table()->forEach([&](Value, Value v) {
        ++count;
        EXPECT_TRUE(v.isString());
    });
    EXPECT_EQ(count, 9u);
    EXPECT_EQ(S.global("languageId").table()->rawget("English").str(), "2");
}

}  // namespace
