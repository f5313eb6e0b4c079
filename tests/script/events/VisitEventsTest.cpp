// The visit events: grandma and the uncle on the visiting ward, the consultant on her rounds.
// The cutscenes of tests/fixtures (visit_ward) note themselves and fire the event's triggers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

struct VisitWard : testsupport::FixtureLevel {
    void load(const char* level, std::initializer_list<const char*> names) {
        newGame();
        cutscenes = "script/animations/visit_ward";
        // The cutscene script is named before the level loads, because an event without pauses
        // already asks for its first walk-in while the level is set up.
        loadLevel(level, names);
    }
    // Ticks of 10 ms until the expression holds.
    void until(const std::string& expr, int64_t limit = 20000) {
        // The expression is tested before each tick, so one that already holds costs no game time.
        // The default limit gives 2000 tests, and what the very last tick brings about goes
        // unseen. FAIL() leaves only this helper: the calling test carries on with its next line.
        for (int64_t t = 0; t < limit; t += 10) {
            if (eval(expr).truthy()) return;
            game().advance(10, 10);
        }
        FAIL() << "never: " << expr;
    }
};

TEST_F(VisitWard, VisitorsTakeTurnsByTheirClosedUpNumbersAndWalkOutsCountOnePastTheVisit) {
    load("script/levels/visit_ward", {"grandma", "uncle"});
    EXPECT_EQ(text("table.concat(event.eventObjectIds, ',')"), "grandma,uncle");
    EXPECT_FALSE(eval("event.noTimers").truthy());
    for (int visit = 1; visit <= 3; ++visit) {
        const char* who = visit == 1 ? "grandma" : "uncle";
        SCOPED_TRACE(visit);
        // Both halves are needed: the event's own click handler must be in place and the visitor
        // must accept clicks, or the click below would not count as a check-up.
        until(std::string(who) + ".onClick == event.eventObject_onClick and " + who + ".clickable");
        EXPECT_EQ(text("event.checkUpStatus"), "checking up");
        game().clickOn(who);
        EXPECT_FALSE(eval(std::string(who) + ".clickable").truthy());
        // The third visit ends in the win, so it is not waited for as a walk-out. The counter is
        // one ahead by then: 2, 3 and 4 after visits 1, 2 and 3.
        until(visit < 3 ? "event.checkUpStatus == 'offscreen'" : "event.won");
        EXPECT_EQ(num("event.currentCheckUpId"), visit + 1);
    }
    // The counter moves on before the walk-out is chosen: after visit 1 it stands at 2, which
    // gives eventObjectWalkOut2 and the uncle's name, though grandma was the one seen to.
    EXPECT_EQ(log, (Strings{"eventObjectWalkIn grandma", "eventObjectWork1 grandma",
                            "eventObjectWalkOut2 uncle", "eventObjectWalkIn uncle",
                            "eventObjectWork uncle", "eventObjectWalkOut uncle",
                            "eventObjectWalkIn uncle", "eventObjectWork uncle"}));
    EXPECT_EQ(num("event.currentCheckUpId"), 4);
    EXPECT_EQ(num("event:getProgress()"), 1);
    EXPECT_EQ(of("floater").size(), 3u);  // one for each step
}

TEST_F(VisitWard, WithoutPausesTheFirstWalkInComesAtTheSetUpAndTheNextVisitorIsReadyAtOnce) {
    load("script/levels/visit_ward_steady", {"grandma", "uncle"});
    EXPECT_TRUE(eval("event.noTimers").truthy());
    EXPECT_FALSE(eval("event.started").truthy());
    game().advance(10, 10);
    EXPECT_EQ(log, (Strings{"eventObjectWalkIn grandma"}));  // asked for at the set-up
    until("grandma.onClick == event.eventObject_onClick");
    game().clickOn("grandma");
    until("event.currentCheckUpId == 2");
    // No walk-out and no walk-in: the uncle can be seen to at once.
    EXPECT_TRUE(eval("uncle.clickable and uncle.onClick == event.eventObject_onClick").truthy());
    EXPECT_EQ(text("event.checkUpStatus"), "offscreen");
    game().clickOn("uncle");
    until("event.currentCheckUpId == 3");
    game().clickOn("uncle");
    until("event.won");
    EXPECT_EQ(log, (Strings{"eventObjectWalkIn grandma", "eventObjectWork1 grandma",
                            "eventObjectWork uncle", "eventObjectWork uncle"}));
}

TEST_F(VisitWard, TheConsultantsRoundsAreWonAtTheLastCheckUp) {
    load("script/levels/checkup_ward", {"consultant"});
    // Seen to before the event has started: nothing plays.
    run("event.started = false");
    // An empty log here also shows that no walk-in was asked for in these 500 ms.
    game().clickOn("consultant");
    game().advance(500, 10);
    EXPECT_EQ(log, Strings{});
    run("event.started = true");
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        until("event.checkUpStatus == 'checking up'");
        game().clickOn("consultant");
        until("event.currentCheckUpId == " + std::to_string(visit + 1), 5000);
        // The log at the end holds one eventObjectWork per visit, which is what proves that this
        // click played nothing.
        game().clickOn("consultant");  // no second check-up in the same visit
        until("event.checkUpStatus == 'offscreen'");
    }
    until("event.won");
    // Time runs on past the win so that a late extra cutscene would show up in the log.
    game().advance(2000, 10);
    EXPECT_EQ(log, (Strings{"eventObjectWalkIn consultant", "eventObjectWork consultant",
                            "eventObjectWalkOut consultant", "eventObjectWalkIn consultant",
                            "eventObjectWork consultant", "eventObjectWalkOut consultant"}));
    EXPECT_TRUE(eval("event.completed and event.stateTimer == nil").truthy());
}

}  // namespace
