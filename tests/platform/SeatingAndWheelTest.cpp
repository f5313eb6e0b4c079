/*
 * Drives a loaded fixture level through short Lua snippets and checks what the scripts then
 * report. Each test starts a new game, runs statements against globals such as research, cot,
 * bramo and ferris, and moves time on with game().advance where an effect waits for a frame.
 * Values come back through eval, num and text, while of reads the log rows of one kind, so the
 * order of actions within a test decides the rows it must expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The engine's side of the ward of visiting hours: the research table's chairs at (540, 500)
// and (660, 500), the cot's one chair, Bramo, the orderly, and the wheel turning at 30 degrees
// a second with six carts on a radius of 300.
struct SeatingAndWheel : testsupport::FixtureLevel {
    // The snippets below rely on research and cot being Lua globals, so they are set here, after
    // the level has loaded and its objects can be looked up.
    void SetUp() override {
        newGame();
        loadLevel("script/levels/visiting_hours", {"merevinn", "bramo", "orderly", "ferris"});
        run("research = level:getObject('table_research_table-2'); cot = level:getObject('cot')");
    }
};

}  // namespace

// The cot's chair is gone straight after remove(), with no frame between. The research table is
// only marked obsolete, so its chairs go once the game advances.
TEST_F(SeatingAndWheel, ChairsLeaveWithTheirTable) {
    run("chair = research:getChair(1); cot:remove()");
    EXPECT_TRUE(eval("level:getSpriteExt('cot_chair1') == nil").truthy());
    // Removing the cot must not touch the chairs of another table.
    EXPECT_FALSE(eval("chair.__deleted").truthy());
    run("research.obsolete = true");
    game().advance(10, 10);
    EXPECT_TRUE(eval("chair.__deleted").truthy());
    EXPECT_TRUE(eval("level:getSpriteExt('table_research_table-2_chair2') == nil").truthy());
}

TEST_F(SeatingAndWheel, ATableTakesDroppedCharactersWhileItHasChairs) {
    EXPECT_TRUE(eval("cot:onObjectDrop(bramo)").truthy());
    EXPECT_FALSE(eval("cot:onObjectDrop(orderly)").truthy());
    EXPECT_TRUE(eval("research:onObjectDrop(orderly)").truthy());
    // 540 is the x of the research table's first chair, so the drop has put the orderly on that
    // chair.
    EXPECT_EQ(num("orderly.x"), 540);
    // Seated elsewhere, Bramo leaves the cot's chair.
    run("research:getChair(2):place(bramo)");
    EXPECT_TRUE(eval("cot:getChair(1):getOccupant() == nil").truthy());
    EXPECT_EQ(eval("bramo.station"), eval("research"));
    // Leaving another station changes nothing.
    run("cot:leave(bramo)");
    EXPECT_EQ(eval("bramo.station"), eval("research"));
    run("research:standUp()");
    EXPECT_TRUE(eval("bramo.station == nil and orderly.station == nil").truthy());
    // Bramo's change of table logs just his new seat: there is no stands-up row for the cot, and
    // the later cot:leave adds none. standUp then empties the chairs in order, the orderly first.
    EXPECT_EQ(of("station"), (Strings{
                                 "bramo sits on cot_chair1",
                                 "orderly sits on table_research_table-2_chair1",
                                 "bramo sits on table_research_table-2_chair2",
                                 "orderly stands up from table_research_table-2",
                                 "bramo stands up from table_research_table-2",
                             }));
}

TEST_F(SeatingAndWheel, TheLevelKnowsItsCharacters) {
    std::string names = text(
        "(function() local t = {} for _, c in ipairs(level:getCharacters()) do t[#t + 1] = "
        "c.name end return table.concat(t, ',') end)()");
    EXPECT_EQ(names, "merevinn,bramo,orderly");
    // The lookup takes the role 'hero' as well as a name, and a character passed in comes back as
    // itself. The cot is an object of the level but no character, so it gives nil.
    EXPECT_EQ(eval("level:getCharacter('hero')"), eval("merevinn"));
    EXPECT_EQ(eval("level:getCharacter(bramo)"), eval("bramo"));
    EXPECT_TRUE(
        eval("level:getCharacter('cot') == nil and level:getCharacter(nil) == nil").truthy());
    run("orderly:setState('walking to station')");
    EXPECT_EQ(of("character"), Strings{"orderly walking to station"});
    EXPECT_EQ(errorOf([&] { run("orderly:setState(3)"); }), "setState needs the name of a state");
}

TEST_F(SeatingAndWheel, AnIconComesUpAtTheNextFrameAndShrinksAway) {
    run("icon = bramo:createOverhead('icon_wait', nil, true)");
    EXPECT_FALSE(eval("icon.visible").truthy());
    // Set after the icon was created but before its first frame, and still the 120 ms reach the
    // row below: the frame time is read when the icon comes up.
    run("bramo.overheadFrameTime = 120");
    game().advance(10, 10);
    EXPECT_TRUE(eval("icon.visible").truthy());
    EXPECT_EQ(of("icon"), Strings{"bramo icon_wait at 120 ms"});
    // A new icon replaces the one before at once; an animated removal takes 200 ms.
    run("second = bramo:createOverhead('icon_ask')");
    EXPECT_TRUE(eval("icon.__deleted").truthy());
    game().advance(10, 10);
    run("bramo:removeOverhead(true)");
    EXPECT_TRUE(eval("bramo.overhead == nil").truthy());
    // After 100 ms the icon is halfway through its 200 ms and must still exist; the next 120 ms
    // make 220 and carry it past the end.
    game().advance(100, 10);
    EXPECT_FALSE(eval("second.__deleted").truthy());
    game().advance(120, 10);
    EXPECT_TRUE(eval("second.__deleted").truthy());
    EXPECT_EQ(of("overhead"), (Strings{"bramo icon_wait doPop", "bramo off", "bramo icon_ask",
                                       "bramo off animated"}));
    // One never shown has nothing to shrink: it goes at once.
    run("third = bramo:createOverhead('icon_late'); bramo:removeOverhead(true)");
    EXPECT_TRUE(eval("third.__deleted").truthy());
}

TEST_F(SeatingAndWheel, TheWheelBrakesEvenlyOntoTheNearestStop) {
    // The stops lie 60 degrees apart, one for each of the six carts. From 70 the wheel goes on to
    // 120 or back to 60 by the sign of its speed; standing at 100 it is 20 from 120 and 40 from
    // 60, so 120 wins.
    struct Case {
        double speed, start, stop;
    } cases[] = {
        {30, 70, 120},   // turning on: the next stop ahead
        {-30, 70, 60},   // turning back
        {0, 100, 120},   // standing: the nearest
        {30, 120, 120},  // right on a stop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        run("ferris.wheelState = 'turning'; ferris.r = " + std::to_string(c.start) +
            "; ferris.rSpeed = " + std::to_string(c.speed) + "; ferris:stopAtNearest()");
        EXPECT_EQ(num("ferris.rTarget"), c.stop);
        double last = num("ferris.r");
        // 500 steps of 10 ms allow 5 s, more than the 3.33 s that the longest braking at speed
        // needs. The bound keeps a wheel that never settles from hanging the test; the state check
        // below then fails.
        for (int t = 0; t < 500 && text("ferris.wheelState") == "braking"; ++t) {
            game().advance(10, 10);
            double r = num("ferris.r");
            // The distance to the stop may never grow, which rules out overshooting and swinging
            // back. The 1e-9 absorbs rounding.
            EXPECT_LE(std::abs(r - c.stop), std::abs(last - c.stop) + 1e-9);
            last = r;
        }
        EXPECT_EQ(text("ferris.wheelState"), "stopped");
        EXPECT_EQ(num("ferris.r"), c.stop);
        EXPECT_EQ(num("ferris.rSpeed"), 0);
    }
    // Braking from 30 degrees a second over 50 degrees takes 2 × 50 / 30 s.
    run("ferris.wheelState = 'turning'; ferris.r = 70; ferris.rSpeed = 30; ferris:stopAtNearest()");
    // The braking time is 3333 ms, so the wheel must still be braking at 3300 and stand at 3400.
    game().advance(3300, 10);
    EXPECT_EQ(text("ferris.wheelState"), "braking");
    game().advance(100, 10);
    EXPECT_EQ(text("ferris.wheelState"), "stopped");
}

TEST_F(SeatingAndWheel, AnOptionDialogOffersItsOptionsAndClosesOnAChoice) {
    run("picked = nil\n"
        "dialog = scene:newChild({ class = 'OptionChooseDialog', name = 'rug', x = 1000, y = 700,"
        "  selectionId = 'room1_rug', options = { { value = 'round', textId = 'RUG_ROUND' },"
        "  'square' }, onChosen = function(d, v) picked = v end })");
    EXPECT_EQ(text("dialog:getChild('option1').textId"), "RUG_ROUND");
    EXPECT_EQ(num("dialog:getChild('option2').x"), 200);
    // choose takes the option's position. The value 'square' reaches onChosen, is stored under the
    // selectionId and closes the dialog, all without a frame. Options may be tables with a value
    // and a textId or bare strings.
    run("dialog:choose(2)");
    EXPECT_EQ(text("picked"), "square");
    EXPECT_EQ(text("player:getUpgradeSelection('room1_rug')"), "square");
    EXPECT_TRUE(eval("dialog.__deleted").truthy());
    EXPECT_EQ(of("option"), (Strings{"rug offers 2", "rug square"}));
    EXPECT_EQ(errorOf([&] { run("scene:newChild({ class = 'OptionChooseDialog' })"); }),
              "An option-choice dialog needs a list of options");
}
