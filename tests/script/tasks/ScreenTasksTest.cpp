/*
 * Drives rows that cover the screen, slide the room or change the music, and checks both how long
 * they hold the round and what they show. Covers are found by name in the dialog layer, slides are
 * read from the position of the game layer, and music is read from recorded lines. The helper
 * lasts gives the time at which the following row starts, which is how waiting and non-waiting
 * rows are told apart. Tests that go through several cases load the story again before each one,
 * so clock, record and covers start over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/StoryLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

struct ScreenTasks : testsupport::StoryLevel {
    void SetUp() override { loadStory(); }
    // The row, then a call that logs "next": when the next row started (-1: never).
    int64_t lasts(const std::string& row, int64_t ms = 3000) {
        round("{ " + row + ", { class = 'CallTask', func = 'print(\"next\")' } }");
        game().advance(ms, 10);
        return timeOf("log", "next");
    }
    // This is Lua source and not a node: it is evaluated at each use, so it finds the cover of
    // that moment or nil after its removal.
    static constexpr const char* kCover = "scene:getDialogLayer():getChild('COVER_')";
};

}  // namespace

TEST_F(ScreenTasks, AFadeLastsItsFadesAndItsHold) {
    // The length is the sum of the parts given, such as 500 + 1000 = 1500. With wait = false the
    // next row starts at the first update, at 10 ms, while the cover lives on.
    struct Case {
        const char* row;
        int64_t ms;
    } cases[] = {
        {"{ class = 'FadeScreenTask', fadeDelay = 500, fadeOut = 500 }", 1000},
        {"{ class = 'FadeScreenTask', fadeIn = 500, fadeDelay = 1000 }", 1500},
        {"{ class = 'FadeScreenTask', fadeIn = 500, fadeDelay = 1000, wait = false }", 10},
        {"{ class = 'FadeScreenTask', fadeDelay = 500, removeAtEnd = false }", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        loadStory();
        EXPECT_EQ(lasts(c.row), c.ms);
    }
}

TEST_F(ScreenTasks, AnOpeningCoverHoldsBlackThenFadesAndGoes) {
    round("{ { class = 'FadeScreenTask', fadeDelay = 500, fadeOut = 500 } }");
    game().advance(10, 10);
    EXPECT_EQ(num(std::string(kCover) + ".alpha"), 1);
    EXPECT_EQ(text(std::string(kCover) + ".draw"), "color");
    EXPECT_EQ(num(std::string(kCover) + ".color.r"), 0);
    EXPECT_EQ(num(std::string(kCover) + ".width"), 3027);
    EXPECT_EQ(num(std::string(kCover) + ".height"), 1536);
    game().advance(740, 10);
    // At 750 ms the 500 ms hold is over and half of the 500 ms fade has run.
    EXPECT_NEAR(num(std::string(kCover) + ".alpha"), 0.5, 0.03);
    game().advance(300, 10);
    EXPECT_TRUE(eval(kCover).isNil());
}

TEST_F(ScreenTasks, AClosingCoverFadesInToItsColourAlphaAndGoesAfterItsHold) {
    // The colour may be a table or a string that holds the same table, and both must behave alike.
    for (const char* color :
         {"{ r = 1, g = 1, b = 1, a = 0.5 }", "'{ r = 1, g = 1, b = 1, a = 0.5 }'"}) {
        SCOPED_TRACE(color);
        loadStory();
        round(
            std::string("{ { class = 'FadeScreenTask', fadeIn = 500, fadeDelay = 1000, color = ") +
            color + " } }");
        game().advance(10, 10);
        // The cover fades to the colour's own alpha, not to 1: after 10 of 500 ms it has 0.5 *
        // 0.02 = 0.01, and after 260 ms 0.26. At 760 ms it holds 0.5, and at 1520 ms the 1500 ms
        // are over.
        EXPECT_NEAR(num(std::string(kCover) + ".alpha"), 0.01, 0.011);
        game().advance(250, 10);
        EXPECT_NEAR(num(std::string(kCover) + ".alpha"), 0.25, 0.02);
        game().advance(500, 10);
        EXPECT_EQ(num(std::string(kCover) + ".alpha"), 0.5);
        EXPECT_EQ(num(std::string(kCover) + ".color.g"), 1);
        game().advance(760, 10);
        EXPECT_TRUE(eval(kCover).isNil());
    }
}

TEST_F(ScreenTasks, ACoverKeptAtTheEndStaysEvenWhenTheStoryIsSkipped) {
    round(
        "{ { class = 'FadeScreenTask', fadeDelay = 500, fadeOut = 500 },"
        "  { class = 'FadeScreenTask', fadeIn = 300, removeAtEnd = false, spriteName = 'night' } "
        "}");
    // The skip comes before the first tick, so neither cover has begun to fade. The first must
    // still go and the second must still end up fully dark.
    run("taskSystem:skipAnimation(round)");
    game().advance(500, 10);
    EXPECT_TRUE(eval(kCover).isNil());
    EXPECT_EQ(num("scene:getChild('night').alpha"), 1);
    EXPECT_EQ(text("scene:getChild('night').parent.name"), "dialogLayer");
    // A late removal would show up only with time, so the kept cover is looked at once more.
    game().advance(1000, 10);
    EXPECT_EQ(num("scene:getChild('night').alpha"), 1);
}

TEST_F(ScreenTasks, ACoverFromABlueprintOrAnImage) {
    // The first row does not wait, so both covers are up at 20 ms. They can be told apart because
    // an image cover carries its image and section in its name.
    round(
        "{ { class = 'FadeScreenTask', blueprint = 'fade_white', fadeDelay = 100, wait = false },"
        "  { class = 'FadeScreenTask', image = 'letter', section = 'story', fadeDelay = 100 } }");
    game().advance(20, 10);
    EXPECT_EQ(num("scene:getChild('COVER_').color.r"), 1);
    EXPECT_EQ(num("scene:getChild('COVER_').x"), -300);
    EXPECT_EQ(text("scene:getChild('COVER_letter:story').image"), "letter:story");
    EXPECT_EQ(text("scene:getChild('COVER_letter:story').draw"), "color");
}

TEST_F(ScreenTasks, TheSlideMovesTheRoomFromItsSide) {
    // The side and the direction together decide whether the room starts or ends displaced. From
    // the right 'in' it goes from 0 to 300, from the left 'in' from 300 to 0; top and bottom do
    // the same on the y axis.
    struct Case {
        const char* row;
        const char* axis;
        double start, end;
    } cases[] = {
        {"side = 'right', direction = 'in', distance = 300", "x", 0, 300},
        {"side = 'left', direction = 'in', distance = 300", "x", 300, 0},
        {"side = 'top', direction = 'out', distance = 200", "y", 0, 200},
        {"side = 'bottom', direction = 'out', distance = 200", "y", 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        loadStory();
        round(std::string(
                  "{ { class = 'MoveScreenTask', duration = 400, delay = 100, wait = true, ") +
              c.row + " }, { class = 'CallTask', func = 'print(\"next\")' } }");
        std::string at = std::string("level.gameLayer.") + c.axis;
        game().advance(10, 10);
        // During the delay the room must already stand at its start value, or it would jump when
        // the slide begins.
        EXPECT_EQ(num(at), c.start);
        game().advance(290, 10);
        // At 300 ms the 100 ms delay and half of the 400 ms slide have passed, so a 300 px slide
        // is near 150. The whole row takes 100 + 400 = 500 ms.
        EXPECT_NEAR(num(at), (c.start + c.end) / 2, 8);
        game().advance(400, 10);
        EXPECT_EQ(num(at), c.end);
        EXPECT_NEAR(static_cast<double>(timeOf("log", "next")), 500, 20);
    }
}

TEST_F(ScreenTasks, ASlideBehindACoverRemovesItAndSkipsToTheEnd) {
    // With no distance in the row, the width of the image sets how far the room slides, so its
    // size must be known before the round.
    run("imageSizes = imageSizes or {}; imageSizes['curtain:story'] = { width = 400, height = 768 "
        "}");
    round(
        "{ { class = 'MoveScreenTask', side = 'left', image = 'curtain:story', floor = 5000,"
        "    duration = 1000, wait = true } }");
    game().advance(10, 10);
    // The curtain is found by its floor and kept in a global, so that its deleted mark can still
    // be read after it has left the layer.
    run("for _, c in ipairs(level.gameLayer.children) do if c.floor == 5000 then curtain = c end "
        "end");
    double width = num("curtain.width");
    EXPECT_EQ(width, 400);
    // The curtain sits at -400 inside a layer that starts at 400, so it begins at the left edge of
    // the screen. One tick of 1000 ms moves the layer about 4 px, hence the tolerance below.
    EXPECT_EQ(num("curtain.x"), -width);
    EXPECT_NEAR(num("level.gameLayer.x"), width, 5);
    run("taskSystem:skipAnimation(round)");
    EXPECT_EQ(num("level.gameLayer.x"), 0);
    EXPECT_TRUE(eval("curtain.__deleted").truthy());
}

TEST_F(ScreenTasks, ASlideWithNeitherDistanceNorImageFails) {
    round("{ { class = 'MoveScreenTask' } }");
    EXPECT_ANY_THROW(game().advance(10, 10));
}

TEST_F(ScreenTasks, MusicSwitchesInTheLevelsMoodAndFades) {
    EXPECT_EQ(lasts("{ class = 'PlayMusicTask', music = 'intro_1' }"), 10);
    EXPECT_EQ(of("music"), Strings{"intro_1 mood calm quick loop volume 1"});
    EXPECT_EQ(text("level.music"), "intro_1");
    loadStory();
    // The next row names no music, so the level's current piece is played, in the mood of the row.
    run("level.music = 'diagnosis'");
    lasts(
        "{ class = 'PlayMusicTask', mood = 'tense', quickFade = false, loopMusic = false,"
        " volume = 0.5 }");
    EXPECT_EQ(of("music"), Strings{"diagnosis mood tense volume 0.5"});
    loadStory();
    EXPECT_EQ(lasts("{ class = 'FadeMusicTask', volume = 0.2, duration = 2000 }"), 2000);
    EXPECT_EQ(of("music"), Strings{"fade to 0.2 over 2000"});
    loadStory();
    // This fade to 0 lets the next row start at its first update, although it has 2000 ms and wait
    // = true. The fade to 0.2 above held the round for its full time.
    EXPECT_EQ(lasts("{ class = 'FadeMusicTask', volume = 0, duration = 2000, wait = true }"), 10);
}
