// The pieces every story level script builds on: trim, the trigger passed on to the level
// class, the input lock and arrow requests, through a fixture story gameplay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/level/Level.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// The tests below read the level through two one-line summaries, clickable() and arrowList(), so a
// whole state is compared as one string.
struct LevelScripts : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/story_lock");
    }
    // Gives four flags in a fixed order: chart_a, chart_b, chart_c, then the hero's tray. "false
    // true false false" therefore means that chart_b alone takes clicks.
    std::string clickable() {
        return text(
            "tostring(level:getObject('chart_a').clickable) .. ' ' .. "
            "tostring(level:getObject('chart_b').clickable) .. ' ' .. "
            "tostring(level:getObject('chart_c').clickable) .. ' ' .. "
            "tostring(level:getTray(hero).clickable)");
    }
    std::string arrowList() {
        return text("table.concat(level.tutorialHintArrowObjects or {}, '|')");
    }
};

}  // namespace

TEST_F(LevelScripts, TrimTakesBlanksFromBothEnds) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Text of blanks alone and empty text both end as empty text; the blank inside "x y" stays.
    const Case cases[] = {
        {"  chart_a ", "chart_a"}, {"\tx y\n", "x y"}, {"   ", ""}, {"", ""}, {"plain", "plain"}};
    for (const Case& c : cases) {
        st().setGlobal("probe", st().str(c.in));
        EXPECT_EQ(text("string.trim(probe)"), c.out) << c.in;
    }
}

TEST_F(LevelScripts, ASecondLockKeepsWhatTheFirstRemembered) {
    run("level:getTray(hero).clickable = true");
    EXPECT_EQ(clickable(), "true false false true");
    run("level:disableAllObjects()");
    EXPECT_EQ(clickable(), "false false false false");
    // This change falls between the two locks. A second lock that remembered afresh would bring
    // back chart_b as true and chart_a as false. The expected "true false true true" holds the
    // flags from before the first lock.
    run("level:getObject('chart_b').clickable = true");
    run("level:disableAllObjects()");
    run("level:restoreAllObjects()");
    // chart_c forwards its clicks, so it counts as clickable.
    EXPECT_EQ(clickable(), "true false true true");
}

TEST_F(LevelScripts, AnArrowRequestTrimsItsNamesAndPointsAtTheFirst) {
    game().fireTrigger("doHintArrow",
                       vm::tableOf(st(), {{"params", " chart_b , chart_c,chart_a "}}));
    EXPECT_EQ(arrowList(), "chart_b|chart_c|chart_a");
    EXPECT_EQ(num("level.tutorialHintArrowIdx"), 1);
    // One record for each trimmed name, in the order of the request, though the arrow index starts
    // at 1 with chart_b.
    EXPECT_EQ(of("player"),
              (Strings{"hint may show chart_b", "hint may show chart_c", "hint may show chart_a"}));
    EXPECT_TRUE(eval("level:getObject('chart_b').needsHintArrow ~= nil").truthy());
    EXPECT_EQ(clickable(), "false true false false");  // the target alone takes clicks
    EXPECT_EQ(text("tostring(level:getObject('chart_b').onClick == onArrowObjectClick)"), "true");

    // One name with blanks around it: trimmed, and the list of the request before stays.
    game().fireTrigger("doHintArrow", vm::tableOf(st(), {{"params", "  chart_a  "}}));
    EXPECT_TRUE(eval("level:getObject('chart_a').needsHintArrow ~= nil").truthy());
    EXPECT_EQ(arrowList(), "chart_b|chart_c|chart_a");

    game().clickOn("chart_a");
    EXPECT_EQ(log, (Strings{"arrow click chart_a"}));
    // The click has used up the mark, so the function behind needsHintArrow is gone again.
    EXPECT_TRUE(eval("level:getObject('chart_a').needsHintArrow == nil").truthy());
}

TEST_F(LevelScripts, AnArrowRequestForNothingFails) {
    // The message quotes the name without its blanks, so trimming comes before the lookup.
    EXPECT_NE(testsupport::errorOf([&] {
                  game().fireTrigger("doHintArrow", vm::tableOf(st(), {{"params", " chart_x "}}));
              }).find("Item not found: \"chart_x\""),
              std::string::npos);
}

TEST_F(LevelScripts, TheHookPassesEveryTriggerOnToTheLevelClass) {
    game().fireTrigger("doHintArrow", vm::tableOf(st(), {{"params", "chart_a"}}));
    game().fireTrigger("startShift");
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Running);
    game().fireTrigger("nextLevel");
    EXPECT_TRUE(level->get("nextLevelRequested").truthy());
    // startShift leaves no trigger record; the Running phase above shows that it arrived.
    EXPECT_EQ(of("trigger"), (Strings{"doHintArrow", "nextLevel"}));
}
