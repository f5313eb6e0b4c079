/*
 * Checks how localized texts get into the script global "texts" and how C++ and script code read
 * them back. The fixture runs the branding module first, since the tests then choose languages
 * through it or load a folder directly. Tests that name folders such as nl.lproj switch to the
 * fixture data beforehand, while the test over the shipped languages loads them without that
 * switch.
 */
#include <gtest/gtest.h>

#include <string>

#include "branding/Branding.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/services/Manifests.h"
#include "platform/services/Texts.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"
#include "support/Script.h"

using namespace vm;
using testsupport::errorOf;

namespace {

const char* const kLanguages[] = {"de", "en", "es", "fr", "id", "it", "ja", "ko",      "nl",
                                  "pl", "pt", "ru", "sv", "th", "tl", "vi", "zh_hans", "zh_hant"};

struct Texts : ::testing::Test {
    platform::Game game;
    State& S = game.state();
    void SetUp() override { engine::runModule(S, "branding/branding"); }
    // Fetches the global on each call because loading a language puts a new table there; a key
    // that is absent reads as nil.
    Value text(const char* key) { return S.global("texts").table()->rawget(key); }
};

}  // namespace

TEST_F(Texts, EveryShippedLanguageLoadsAndShowsItsTextVersionLine) {
    engine::runModule(S, "script/TextVersion");
    for (const char* code : kLanguages) {
        branding::loadLanguage(S, code);
        std::string line = platform::textVersionLine(S);
        EXPECT_NE(line.find("217286"), std::string::npos) << code;
        // The first and last positions must differ, so the number has to appear at least twice,
        // for the original and for the translation; a single one would make both searches return
        // the same index.
        EXPECT_NE(line.rfind("217286"), line.find("217286")) << code;
    }
    branding::loadLanguage(S, "en");
    EXPECT_EQ(platform::textVersionLine(S), "Texts: 217286 (Original) - 217286 (Translation)");
    branding::loadLanguage(S, "th");  // Thai keeps the English line
    EXPECT_EQ(platform::textVersionLine(S), "Texts: 217286 (Original) - 217286 (Translation)");
}

TEST_F(Texts, ALanguageFolderFillsAFreshRegistryFromItsEightFiles) {
    testsupport::useFixtureData(S);
    // A key that the folder lacks shows whether loading replaces the old table or merely merges
    // into it.
    S.setGlobal("texts", Value(tableOf(S, {{"STALE", "from another language"}})));
    platform::loadTexts(S, "nl.lproj");  // the credits file runs first and finds the registry
    EXPECT_TRUE(text("STALE").isNil());
    // An entry holding an empty string stays an empty string, whereas an absent key gives nil;
    // callers can tell the two apart.
    EXPECT_EQ(text("CREDITS1").str(), "");
    EXPECT_TRUE(text("CREDITS1_3").isNil());
    EXPECT_EQ(text("CREDITS1_1").str(), "Wrenmoor");
    EXPECT_EQ(text("DOWNLOAD_ROAMING").str(),
              "Je gebruikt een roamingnetwerk. Weet je zeker dat je het pakket “%s” wilt "
              "downloaden?");
    EXPECT_EQ(text("DOWNLOAD_DL_ERROR").str(),
              "Er is een fout opgetreden bij het downloaden van \"%s\".");
    EXPECT_EQ(text("EP1_DAY1_DAY_START1").str(), "Goedemorgen, dokter!");
}

TEST_F(Texts, GetTextAnswersTheRegistry) {
    testsupport::useFixtureData(S);
    platform::loadTexts(S, "nl.lproj");
    EXPECT_EQ(S.toString(testsupport::evalStep(S, "WM.getText('THANKS_FOR_PLAYING')")),
              "Bedankt voor het spelen!");
    EXPECT_EQ(S.toString(testsupport::evalStep(S, "WM.getText('CREDITS1')")), "");
    EXPECT_TRUE(testsupport::evalStep(S, "WM.getText('CREDITS1_3')").isNil());
    EXPECT_TRUE(testsupport::evalStep(S, "WM.getText(12)").isNil());
}

TEST_F(Texts, TheBrandingChoosesTheFolder) {
    testsupport::useFixtureData(S);
    EXPECT_EQ(branding::loadChosenLanguage(S, {"dutch", std::nullopt}), "en");  // Steam is off
    EXPECT_EQ(text("GAME_TITLE").str(), "Vellamore - First Rounds");
    // The preferences stay the same in both calls; only this flag lets "dutch" count and turns the
    // answer from en into nl.
    S.setGlobal("useSteam", Value(true));
    EXPECT_EQ(branding::loadChosenLanguage(S, {"dutch", std::nullopt}), "nl");
    EXPECT_EQ(text("GAME_TITLE").str(), "Vellamore");
}

TEST_F(Texts, AFaultyFolderNamesTheFileAndLine) {
    testsupport::useFixtureData(S);
    std::string err = errorOf([&] { platform::loadTexts(S, "broken.lproj"); });
    EXPECT_NE(err.find("broken.lproj/script/Credits.lua:line 3:"), std::string::npos) << err;
    err = errorOf([&] { platform::loadTexts(S, "missing.lproj"); });
    EXPECT_NE(err.find("localization/missing.lproj/script/Credits"), std::string::npos) << err;
    EXPECT_NE(errorOf([&] { branding::loadLanguage(S, "klingon"); }).find("has no text folder"),
              std::string::npos);
}

TEST_F(Texts, TheChosenLanguageStaysFromOneLevelToTheNext) {
    testsupport::useFixtureData(S);
    branding::loadLanguage(S, "de");
    game.loadLevel("script/levels/room1_calm");
    State& first = game.state();
    EXPECT_EQ(first.global("texts").table()->rawget("BUTTON_CONTINUE").str(), "Weiter");
    game.loadLevel("script/levels/room1_calm");  // a renewed state
    // Asks the game for its state again, because the second load renewed it and a reference taken
    // earlier, such as first, belongs to the previous one.
    EXPECT_EQ(game.state().global("texts").table()->rawget("BUTTON_CONTINUE").str(), "Weiter");
    EXPECT_EQ(game.engine().textFolder, "de.lproj");
}
