/*
 * Opens minigames through a one-task cutscene on a loaded story level and checks the description
 * each game ends up with. The opened container is kept in a script global, dialog, which the later
 * expressions read, so a game has to be opened before anything asks about dialog. Where a game is
 * played to its end, the test calls endGame itself, lets time pass and then reads the recorded
 * outcomes. Other tests skip the opening and read the script's class tables directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/StoryLevel.h"

namespace {

// The story level with the shipped minigame data; `open` plays a cutscene of one game.
struct Minigames : testsupport::StoryLevel {
    void SetUp() override { loadStory(); }
    // fields is pasted straight after the quoted class name, so it must be empty or begin with a
    // comma, as in ", variation = 3, timed = true". Each call overwrites dialog, so only the
    // latest game can be inspected.
    void open(const std::string& cls, const std::string& fields) {
        round("{ { class = 'MinigameTask', minigameClassName = '" + cls + "'" + fields + " } }");
        game().advance(10, 10);
        run("dialog = scene:getDialogLayer():getChild('minigameContainer')");
    }
};

}  // namespace

TEST_F(Minigames, TheTemplateGameHoldsItsOneVariationAndKnowsTheSetUpThatCannotBeWon) {
    struct Case {
        const char* variation;
        const char* expected;  // variation, tutorial, hearts, unwinnable
    };
    // Requests 0 and 4 both come out as variation 1, while -1 gives no variation, no tutorial and
    // four hearts in place of three.
    for (Case c :
         {Case{"0", "1 true 20000,18000,15000 false"}, Case{"4", "1 true 20000,18000,15000 false"},
          Case{"-1", "nil false 4800,3800,2800,2000 true"}}) {
        SCOPED_TRACE(c.variation);
        open("TemplateMinigame", std::string(", variation = ") + c.variation);
        // Concatenating nil is an error in Lua, hence tostring around variation; comparing with
        // true turns an absent flag into "false".
        EXPECT_EQ(text("tostring(dialog.gameDesc.variation) .. ' ' .. "
                       "tostring(dialog.gameDesc.tutorial == true) .. ' ' .. "
                       "table.concat(dialog.gameDesc.hearts, ',') .. ' ' .. "
                       "tostring(dialog.gameDesc.unwinnable == true)"),
                  c.expected);
        EXPECT_EQ(text("dialog.gameDesc.class .. ' ' .. dialog.gameDesc.pivot .. ' ' .. "
                       "dialog.gameDesc.closeDelayLost"),
                  "TemplateMinigame center 1000");
        run("dialog:endGame(true)");
        game().advance(500, 10);
    }
    // The records add up over the three cases. Even the unwinnable one counts as won, because
    // endGame(true) dictates the result without any play.
    EXPECT_EQ(of("minigame"),
              (std::vector<std::string>{"TemplateMinigame won", "TemplateMinigame won",
                                        "TemplateMinigame won"}));
}

TEST_F(Minigames, ATaskOpensTheYogaGameAtItsThirdPose) {
    open("Yoga", ", variation = 3, timed = true");
    // The closing "55" is two lengths of 5 joined without a space, one for each position list.
    EXPECT_EQ(text("dialog.gameDesc.class .. ' ' .. dialog.gameDesc.difficulty .. ' ' .. "
                   "table.concat(dialog.gameDesc.hearts, ',') .. ' ' .. "
                   "#dialog.gameDesc.starting_position .. #dialog.gameDesc.passcode"),
              "Yoga Dif3 60000,15000,5000 55");
    EXPECT_EQ(text("dialog.gameDesc.shapes[1].image .. ' ' .. dialog.gameDesc.shapes[2].class"),
              "background:yoga_minigame Sprite");
    // The container is the shipped dialog around it.
    EXPECT_EQ(text("dialog.className .. ' ' .. dialog.width .. 'x' .. dialog.height .. ' ' .. "
                   "tostring(dialog.timed) .. ' ' .. tostring(dialog.clickAnywhereToCloseOk)"),
              "Minigame 1626x1236 true true");
    EXPECT_EQ(text("dialog.components[1].name .. ' ' .. #dialog.components[1].children .. ' ' .. "
                   "dialog.components[2].name .. ' ' .. tostring(dialog.components[2].visible) .. "
                   "' ' .. dialog.components[3].messageDialogOffset.y"),
              "gui 7 tutorial false 20");
}

TEST_F(Minigames, EachYogaPoseMovesOnePartMoreThanTheOneBefore) {
    // Head and legs have frames 0 to 2, the arms 0 to 4; count the parts away from the target.
    run("moved = {} inRange = true "
        "local top = { 2, 4, 4, 2, 2 } "
        "for i, v in ipairs(Yoga.variations) do "
        "  local n = 0 "
        "  for p = 1, 5 do "
        "    local s, t = v.starting_position[p], v.passcode[p] "
        "    if s ~= t then n = n + 1 end "
        "    if s < 0 or t < 0 or s > top[p] or t > top[p] then inRange = false end "
        "  end "
        "  moved[i] = v.difficulty .. '=' .. n "
        "end");
    // "Dif3=3" means three of the five parts differ from the target. The joined string also fixes
    // the number and order of the variations.
    EXPECT_EQ(text("table.concat(moved, ' ')"), "Dif1=1 Dif2=2 Dif3=3 Dif4=4 Dif5=5");
    EXPECT_TRUE(eval("inRange").truthy());
    // Dif1=1 already leaves a single differing part, so an inequality at index 3 is enough to
    // identify it.
    EXPECT_TRUE(eval("Yoga.variations[1].starting_position[3] ~= Yoga.variations[1].passcode[3]")
                    .truthy());  // the one part of the first pose is the right arm
    EXPECT_EQ(num("Yoga.heartPoints"), 10);
    // "rightleft" is two anchors run together: right for the left hands, left for the right legs.
    EXPECT_EQ(text("Yoga.merevinn_hands_left.anchor .. Yoga.merevinn_right_legs.anchor .. ' ' .. "
                   "Yoga.guide_right_hands.ok_image"),
              "rightleft hands_guides_right_ok:yoga_minigame");
}

TEST_F(Minigames, TheClassListAndThePlainClickGame) {
    EXPECT_EQ(text("#minigameClassNames .. ' ' .. minigameClassNames[1] .. ' ' .. "
                   "minigameClassNames[13] .. ' ' .. minigameClassNames[20]"),
              "20 Stitch UltrasoundClots RandomGame");
    // With no variations in its table, an opened ClickGame reports a nil variation too.
    EXPECT_EQ(text("table.concat(ClickGame.hearts, ',') .. ' ' .. tostring(ClickGame.variations)"),
              "999999,888888,777777 nil");
    EXPECT_EQ(text("table.concat(TemplateMinigame.inputBlockingTutorialStates, ',')"), "1");
}

TEST_F(Minigames, ATaskOpensThePlainClickGameWithTheDefaults) {
    open("ClickGame", "");
    EXPECT_EQ(text("dialog.gameDesc.class .. ' ' .. dialog.gameDesc.name .. ' ' .. "
                   "dialog.gameDesc.closeDelayWon .. ' ' .. tostring(dialog.gameDesc.variation)"),
              "ClickGame game 400 nil");
    run("dialog:endGame(true)");
    game().advance(500, 10);
    EXPECT_EQ(of("minigame"), (std::vector<std::string>{"ClickGame won"}));
}
