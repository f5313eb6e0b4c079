/*
 * Plays a movie row between two logging rows and checks the video node, the recorded playback and
 * the moment the round goes on. The tests cover the three ways past the row: the video ends,
 * enough clicks arrive, or the bundle quality rules the movie out. There is no SetUp, so a test
 * must call play or loadStory before it touches the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/Errors.h"
#include "support/StoryLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The intro movie, 3000 ms long by the data, between two rows that log.
struct Movie : testsupport::StoryLevel {
    // The options must be given before the scene loads, and the duration table must be filled
    // before the round starts. The closing tick runs the first log row and starts the movie.
    void play(const platform::EngineOptions& opts = {}) {
        loadStory("", opts);
        run("videoDurations = { ['videos/intro_afterlvl1.ogv'] = 3000 }");
        round(
            "{ { class = 'CallTask', func = 'print(\"before\")' },"
            "  { class = 'PlayMovieTask', movie = 'videos/intro_afterlvl1.ogv',"
            "    audio = 'intro_afterlvl1_voice:sound' },"
            "  { class = 'CallTask', func = 'print(\"after\")' } }");
        game().advance(10, 10);
    }
    // Looks the node up anew on each call, so a null result means that it has left the scene.
    Table* video() { return game().find("video"); }
};

}  // namespace

TEST_F(Movie, TheMovieFillsTheScreensWidthAndEndsWithItsVideo) {
    play();
    ASSERT_NE(video(), nullptr);
    // The Lua expressions below can reach the node only through a global.
    st().setGlobal("video", Value(video()));
    EXPECT_EQ(text("video.parent.name"), "scene");
    EXPECT_EQ(num("video.width"), 2048);
    EXPECT_EQ(num("video.height"), 1152);
    EXPECT_EQ(num("video.scale"), 1);
    // A width of 2048 gives a height of 1152 at 16:9, which leaves 192 px above and below.
    EXPECT_EQ(num("video.y"), (1536 - 1152) / 2);  // centred on the 4:3 screen
    EXPECT_EQ(of("video"),
              Strings{"play videos/intro_afterlvl1.ogv with intro_afterlvl1_voice:sound"});
    // At 2910 ms the video still runs; the next step to 3110 ms passes its end but not the 600 ms
    // fade.
    game().advance(2900, 10);
    EXPECT_EQ(timeOf("log", "after"), -1);
    game().advance(200, 10);
    // The round goes on in the tick the video ends; the node fades out over 600 ms and goes.
    EXPECT_EQ(timeOf("log", "after") - timeOf("video", "end videos/intro_afterlvl1.ogv"), 0);
    EXPECT_NE(video(), nullptr);
    game().advance(700, 10);
    EXPECT_EQ(video(), nullptr);
}

TEST_F(Movie, TheTenthClickEndsTheMovieNineDoNot) {
    play();
    for (int i = 0; i < 9; ++i)
        game().click(5, 5);
    game().advance(100, 10);
    EXPECT_NE(video(), nullptr);
    EXPECT_EQ(timeOf("log", "after"), -1);
    game().click(5, 5);
    game().advance(10, 10);
    // Ended by clicks, the node is gone within one tick, without the fade that follows a natural
    // end.
    EXPECT_EQ(video(), nullptr);
    EXPECT_NE(timeOf("log", "after"), -1);
    EXPECT_EQ(of("video").size(), 1u);  // it never reached its end
}

TEST_F(Movie, ALowQualityBundlePlaysNoMovie) {
    platform::EngineOptions low;
    low.screen.bundleQuality = "low";
    play(low);
    EXPECT_EQ(video(), nullptr);
    EXPECT_TRUE(of("video").empty());
    // The first tick in play already logs both rows, so the movie row takes no time here.
    EXPECT_EQ(of("log"), (Strings{"before", "after"}));
}

TEST_F(Movie, AMovieRowNeedsAMovie) {
    loadStory();
    // The lambda holds both the round and its first tick, so the error is caught whichever of them
    // raises it.
    EXPECT_EQ(errorOf([&] {
                  round("{ { class = 'PlayMovieTask' } }");
                  game().advance(10, 10);
              }),
              "Need to add movie");
}
