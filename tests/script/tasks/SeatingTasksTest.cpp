/*
 * Shows icons over characters and seats, raises and moves characters in a loaded ward level, then
 * checks the actors and the recorded events. The tests follow an icon row in normal play, when the
 * round is skipped before the row begins and when it is skipped while the row runs, as these leave
 * different records. The seating tests send one character through a chain of rows and compare its
 * place, station and state after the steps. Going through load starts a new game with an empty
 * record, so it comes before each case of a table.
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

// The research ward of visiting hours without its cutscene: rows run on `round`.
struct SeatingTasks : testsupport::StoryLevel {
    void SetUp() override { load(); }
    // The new game has to exist before the level can load into it. The names are the characters
    // that the rows below use as actors.
    void load() {
        newGame();
        loadLevel("script/levels/visiting_hours", {"merevinn", "bramo", "orderly"});
    }
    // A long walk first, then `rows`; the round is skipped while she walks.
    void skippedBefore(const std::string& rows) {
        round(
            "{ { class = 'PositionTask', actor = merevinn, duration = 1000, target = { x = 400,"
            " y = 20 } }, " +
            rows + " }");
        game().advance(100, 10);
        run("taskSystem:skipAnimation(round)");
    }
};

}  // namespace

TEST_F(SeatingTasks, AnIconLivesAsItsRowSays) {
    struct Case {
        const char* keys;
        bool removed;     // gone once the row has ended
        int64_t endsAt;   // when the next row runs, ms after the round was made
        const char* off;  // how it went, "" when it stays
    } cases[] = {
        {"", false, 10, ""},
        {"duration = 300", false, 300, ""},
        // Ended at its first update, in the tick that started it.
        {"removeAtEnd = true", true, 10, "merevinn off animated"},
        {"removeAtEnd = true, duration = 300", true, 300, "merevinn off animated"},
        {"removeAtEnd = true, duration = 300, animated = false", true, 300, "merevinn off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        load();
        // Empty keys leave a comma before the closing brace, which Lua allows in a table.
        round(std::string("{ { class = 'OverheadTask', actor = merevinn, image = 'icon_hint', ") +
              c.keys + " }, { class = 'CallTask', func = 'print(merevinn.overhead ~= nil)' } }");
        // Loading the level may leave the clock above zero, so the start is kept and taken off the
        // logged time below.
        int64_t begun = game().engine().now;
        game().advance(600, 10);
        // The print gives true or false, and the line is looked up by its text afterwards. The
        // assertion stops the test before an empty log is indexed.
        ASSERT_EQ(of("log").size(), 1u);
        std::string line = of("log")[0];
        EXPECT_EQ(line, c.removed ? "false" : "true");
        EXPECT_EQ(timeOf("log", line) - begun, c.endsAt);
        Strings off;
        if (*c.off) off.push_back(c.off);
        Strings shown = of("overhead");
        // The first entry is the icon coming up, so what follows it must be the expected removal
        // or nothing. An icon that stays has one entry in total.
        EXPECT_EQ(Strings(shown.begin() + 1, shown.end()), off);
        EXPECT_EQ(shown[0], "merevinn icon_hint");
    }
}

TEST_F(SeatingTasks, TheIconReferenceTakesItsSectionAndTheBalloon) {
    struct Case {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"balloon = true, image = 'icon#s0-1', section = 'intro_scene'",
         "merevinn icon#s0-1:intro_scene balloon"},
        {"image = 'icon#s0-1', section = ''", "merevinn icon#s0-1"},
        {"image = 'icon#s0-2', doPop = true, checkParent = true, soundId = 'pop:sound'",
         "merevinn icon#s0-2 doPop checkParent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        load();
        round(std::string("{ { class = 'OverheadTask', actor = merevinn, ") + c.keys + " } }");
        game().advance(30, 10);
        EXPECT_EQ(of("overhead"), Strings{c.shown});
    }
    // The last case is still loaded after the loop, so this reads its sound and its doPop icon.
    EXPECT_EQ(of("sound"), Strings{"pop:sound merevinn"});
    // It pops up from nothing over the next frames.
    EXPECT_LT(num("merevinn.overhead.scale"), 1);
    // The pop has had 30 ms before this and was still below full size; after 330 ms it must have
    // reached 1.
    game().advance(300, 10);
    EXPECT_EQ(num("merevinn.overhead.scale"), 1);
}

TEST_F(SeatingTasks, TheIconsFrameTimeGoesThroughTheActorUnlessItShowsDuringStories) {
    // The courier's icon: its frame time is the actor's, read when the icon comes up.
    round(
        "{ { class = 'OverheadTask', actor = merevinn, image = 'icon_parcel',"
        " soundId = 'ding:sound', frameTime = 80 } }");
    game().advance(20, 10);
    EXPECT_EQ(num("merevinn.overheadFrameTime"), 80);
    // The time in this line shows that the actor's value was already set when the icon came up.
    // Set later, it would be missing here.
    EXPECT_EQ(of("icon"), Strings{"merevinn icon_parcel at 80 ms"});
    EXPECT_EQ(of("sound"), Strings{"ding:sound merevinn"});

    load();
    round(
        "{ { class = 'OverheadTask', actor = merevinn, image = 'icon_story',"
        " showDuringStory = true, frameTime = 80 } }");
    game().advance(20, 10);
    // An icon shown during stories leaves the actor's frame time unset, and its line carries no
    // time.
    EXPECT_TRUE(eval("merevinn.overheadFrameTime == nil").truthy());
    EXPECT_TRUE(eval("merevinn.overhead.visible").truthy());
    EXPECT_EQ(of("icon"), Strings{"merevinn icon_story"});
    EXPECT_EQ(of("overhead"), Strings{"merevinn icon_story showDuringStory"});
}

TEST_F(SeatingTasks, WhileSkippingAnIconForTheRowOnlyIsNeverShown) {
    skippedBefore(
        "{ class = 'OverheadTask', actor = merevinn, image = 'icon_a', removeAtEnd = true,"
        "  duration = 500 },"
        "{ class = 'OverheadTask', actor = bramo, image = 'icon_b' },"
        "{ class = 'OverheadTask', actor = orderly, image = 'icon_c' },"
        "{ class = 'RemoveOverheadTask', actor = orderly }");
    // Merevinn's icon would be gone when its row ends, so the skip leaves it out and no entry is
    // made. The orderly's icon is shown and then taken off by its own row, as the first row cannot
    // know about the second. No tick follows the skip, so the whole list is worked off within that
    // call.
    EXPECT_EQ(of("overhead"), (Strings{"bramo icon_b", "orderly icon_c", "orderly off"}));
    EXPECT_TRUE(eval("merevinn.overhead == nil and bramo.overhead ~= nil").truthy());
}

TEST_F(SeatingTasks, ASkippedIconForItsRowGoesAtOnce) {
    round(
        "{ { class = 'OverheadTask', actor = merevinn, image = 'icon_a', removeAtEnd = true,"
        " duration = 5000 } }");
    game().advance(100, 10);
    // The icon is already up, so unlike above it has to be removed. The global keeps it readable
    // after that, and the record shows "off" without "animated" although the row did not turn the
    // animation off.
    run("icon = merevinn.overhead; taskSystem:skipAnimation(round)");
    EXPECT_EQ(of("overhead"), (Strings{"merevinn icon_a", "merevinn off"}));
    EXPECT_TRUE(eval("icon.__deleted").truthy());
}

TEST_F(SeatingTasks, ACharacterIsSeatedStoodUpTakenOutAndSetDown) {
    // Nine rows fit into 100 ms because seating, standing up and leaving take no time of their
    // own. The note rows between them catch the state after a step, before the next one changes
    // it.
    round(
        "{ { class = 'SitTask', actor = bramo, chair = 'table_research_table-2_chair2' },"
        "  { class = 'CallTask', func = 'note(bramo.x, bramo.y, bramo.station.name)' },"
        "  { class = 'StandUpTask', actor = bramo },"
        "  { class = 'CallTask', func = 'note(bramo.station)' },"
        "  { class = 'PlaceCustomerTask', actor = bramo, target = 'cot' },"
        "  { class = 'CallTask', func = 'note(bramo.x, bramo.y, bramo.station.name)' },"
        "  { class = 'LeaveStationTask', actor = bramo },"
        "  { class = 'CallTask', func = 'note(bramo.station, bramo.characterState)' },"
        "  { class = 'LeaveStationTask', actor = orderly } }");
    game().advance(100, 10);
    // Sitting on a chair sets the station to the table it belongs to. The cot is named as a
    // station, and its chair cot_chair1 is found from it.
    EXPECT_EQ(log, (Strings{"660 500 table_research_table-2", "nil", "600 800 cot",
                            "nil walking to station"}));
    EXPECT_EQ(of("station"), (Strings{
                                 "bramo sits on table_research_table-2_chair2",
                                 "bramo stands up from table_research_table-2",
                                 "bramo sits on cot_chair1",
                                 "bramo leaves cot",
                             }));
    // Leaving a station changes the character's state, while standing up does not. The orderly has
    // no station, so he gets the new state but no line in the station record.
    EXPECT_EQ(of("character"), (Strings{"bramo walking to station", "orderly walking to station"}));
    // Leaving must also free the chair, or it would stay taken by a character who has gone.
    EXPECT_TRUE(eval("level:getSpriteExt('cot_chair1'):getOccupant() == nil").truthy());
}

TEST_F(SeatingTasks, SeatingNeedsAChairThatExistsAndAnActor) {
    // A missing chair or actor ends in a plain assertion, while a chair name that is not in the
    // level gives a message with that name.
    struct Case {
        const char* row;
        const char* error;
    } cases[] = {
        {"{ class = 'SitTask', actor = bramo }", "assertion failed!"},
        {"{ class = 'SitTask', actor = bramo, chair = 'nowhere' }", "Chair not found: 'nowhere'"},
        {"{ class = 'SitTask', chair = 'cot_chair1' }", "assertion failed!"},
        {"{ class = 'StandUpTask' }", "assertion failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        load();
        EXPECT_EQ(errorOf([&] {
                      // The task is added directly, without a round around it. Adding and the
                      // first tick share the lambda, so it does not matter which of them raises
                      // the error.
                      run(std::string("taskSystem:addTask(") + c.row + ")");
                      game().advance(10, 10);
                  }),
                  c.error);
    }
}
