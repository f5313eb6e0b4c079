/*
 * Drives the gestures of a special station by running script snippets in a live game, feeding it
 * pointer events and clock ticks, and reading the script's values back. A gesture's actualState is
 * 1 while it appears, 11 once it can be used, 2 at its goal and 0 when it is done or stopped. The
 * clock moves in ticks of 10 ms, so several tests stop one tick short of a deadline, check that
 * nothing has happened, and then take the last tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "script/GestureWard.h"
#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;
using gesturetests::GestureWard;

namespace {

// Links the loose gestures as a chain written with P, Q, R, T, U for gestures and S, M, O for
// "sequential", "simultaneous" and "one_active" links; every gesture starts unlinked.
std::string chainScript(const std::string& spec) {
    // The script first clears the links of all five gestures, so a chain never inherits what an
    // earlier one set. After that each letter may append an assignment: 'P S Q' sets
    // G.P.nextMechanicMode to 'sequential' and then G.P.nextMechanicObject to G.Q, leaving Q
    // without a next object.
    std::string src =
        "G = { P = level:getObject('g-p'), Q = level:getObject('g-q'), "
        "R = level:getObject('g-r'), T = level:getObject('g-t'), "
        "U = level:getObject('g-u') } "
        "for _, m in pairs(G) do m.nextMechanicObject = nil; "
        "m.nextMechanicMode = 'sequential'; m.completionIndex = nil end ";
    // The gesture that a link letter writes to, so a spec has to begin with a gesture. A link at
    // the end, as in 'P M', sets a mode on P but no next object.
    char last = 0;
    for (size_t i = 0; i < spec.size(); ++i) {
        char c = spec[i];
        if (c == ' ') continue;
        if (c == 'S' || c == 'M' || c == 'O') {
            const char* mode = c == 'S' ? "sequential" : c == 'M' ? "simultaneous" : "one_active";
            src += std::string("G.") + last + ".nextMechanicMode = '" + mode + "' ";
        } else {
            if (last) src += std::string("G.") + last + ".nextMechanicObject = G." + c + " ";
            last = c;
        }
    }
    return src;
}

}  // namespace

// calculateCompletionTable returns how many completions each group waits for and sets
// completionIndex on the gestures it walks. A sequential link opens a new group, a simultaneous
// one adds 1 to the current group, and a one_active one joins it without adding. So P M Q S R S T
// M U gives 2, 1, 2, with T and U both in group 3. The mode counts even without a next object: P M
// gives 2.
TEST_F(GestureWard, TheCompletionTableGroupsTheGesturesThatEndTogether) {
    struct Case {
        const char* chain;
        const char* table;
        const char* groups;  // completionIndex of P, Q, R, T, U ("-" for none)
    };
    for (Case c :
         {Case{"P", "1", "1 - - - -"}, Case{"P S Q", "1, 1", "1 2 - - -"},
          Case{"P M Q", "2", "1 1 - - -"}, Case{"P M Q S R S T M U", "2, 1, 2", "1 1 2 3 3"},
          Case{"P O Q", "1", "1 1 - - -"}, Case{"P O Q S R", "1, 1", "1 1 2 - -"},
          Case{"P M", "2", "1 - - - -"}}) {
        SCOPED_TRACE(c.chain);
        run(chainScript(c.chain));
        EXPECT_EQ(str("table.concat(G.P:calculateCompletionTable({}, 1), ', ')"), c.table);
        EXPECT_EQ(str("(G.P.completionIndex or '-') .. ' ' .. (G.Q.completionIndex or '-') .. ' ' "
                      ".. (G.R.completionIndex or '-') .. ' ' .. (G.T.completionIndex or '-') .. "
                      "' ' .. (G.U.completionIndex or '-')"),
                  c.groups);
    }
}

// stopAndHide takes a gesture in state 1, 11 or 3 back to 0 and leaves one in state 2 to finish. Q
// is stopped in every case, even when P is left alone or was already at 0.
TEST_F(GestureWard, StopAndHideStopsTheRestOfTheChainButNotAGestureCompleting) {
    struct Case {
        double state;  // of P; Q waits for taps
        double after;  // P's state after the stop
    };
    for (Case c : {Case{1, 0}, Case{11, 0}, Case{3, 0}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.state);
        run(chainScript("P O Q") + "G.P.alpha = 1; G.Q.alpha = 1; G.P.actualState = " +
            std::to_string(c.state) + "; G.Q.actualState = 11; G.P:stopAndHide()");
        EXPECT_EQ(num("G.P.actualState"), c.after);
        EXPECT_EQ(num("G.Q.actualState"), 0);  // whatever the link
        game.advance(250, 10);
        // A P that was stopped fades out within the 250 ms; one left at 2, or found at 0, keeps
        // its alpha of 1.
        EXPECT_EQ(num("G.P.alpha"), c.after == 2 || c.state == 0 ? 1 : 0);
        EXPECT_EQ(num("G.Q.alpha"), 0);
    }
}

// A goal keeps the gesture in state 2 for 1500 ms. A lastDuration adds that much time in state 3,
// so 300 moves the callback from 1500 to 1800 ms.
TEST_F(GestureWard, TheCallbackHearsOfEveryCompletion) {
    struct Case {
        int lastDuration;
        int endsAfter;  // ms after the goal
    };
    for (Case c : {Case{0, 1500}, Case{300, 1800}}) {
        SCOPED_TRACE(c.lastDuration);
        run("P = level:getObject('g-p'); P.lastDuration = " + std::to_string(c.lastDuration) +
            " heard = {} P.onCompleteCallback = function(m) heard[#heard + 1] = m.name end "
            "P:reset(); P:showGraphic(false)");
        game.clickOn("g-p");
        EXPECT_EQ(num("P.actualState"), 2);
        game.advance(c.endsAfter - 10, 10);
        EXPECT_EQ(num("#heard"), 0);
        EXPECT_EQ(num("P.actualState"), c.lastDuration > 0 ? 3 : 2);
        game.advance(10, 10);
        EXPECT_EQ(str("table.concat(heard, ' ')"), "g-p");
        EXPECT_EQ(num("P.actualState"), 0);
        EXPECT_TRUE(eval("P.station").isNil());  // armed without a station
    }
}

// showHintTime adds up the waiting until it reaches 3000 ms. It then becomes -1, which ends the
// count, and the hint fades in over 500 ms. A tap sets it to 0 and fades the hint out again.
TEST_F(GestureWard, TheHintShowsOnceAfterItsTimeOfWaiting) {
    treat();
    until("tap.actualState == 11");
    run("tapHint = level:getObject('tapHint')");
    EXPECT_EQ(num("tapHint.alpha"), 0);
    EXPECT_EQ(num("tap.showHintTime"), 10);  // counted from the tick it became clickable
    game.advance(2980, 10);
    EXPECT_EQ(num("tap.showHintTime"), 2990);
    game.advance(10, 10);
    EXPECT_EQ(num("tap.showHintTime"), -1);
    EXPECT_EQ(of("anim").back(), "tapHint hint_tap");
    EXPECT_EQ(num("tap.hintAnimationPosition.x"), 900);  // where the gesture stands
    game.advance(500, 10);
    EXPECT_EQ(num("tapHint.alpha"), 1);
    game.advance(5000, 10);
    EXPECT_EQ(num("tap.showHintTime"), -1);  // once, until a tap restarts it
    taps("bed1-tap", 1);
    EXPECT_EQ(num("tap.showHintTime"), 0);
    game.advance(500, 10);
    EXPECT_EQ(num("tapHint.alpha"), 0);
}

TEST_F(GestureWard, LeavingTheAppearingStateGivesTheGestureTip) {
    treat();
    until("tap.actualState == 11");
    EXPECT_EQ(of("tip").size(), 1u);
    EXPECT_EQ(eval("g.tipTarget"), eval("tap.actionLabel"));
    run("g.doGestureTip = false; tap:setState(1); tap:setState(11)");
    EXPECT_EQ(of("log"), (Strings{"The patient at special station bed1 has no doGestureTip"}));
    run("tap.station = nil; tap:setState(1); tap:setState(11)");
    EXPECT_EQ(of("log").size(), 1u);  // no station, no tip
}

// level.draggingObject is set by the press and cleared by the release, wherever the pointer is by
// then. The label's shrinking to 0.8 follows the pointer instead and ends as soon as it leaves the
// gesture.
TEST_F(GestureWard, PressingTheGestureHoldsOffClicksOnOtherObjects) {
    treat();
    until("tap.actualState == 11");
    game.pressOn("bed1-tap");
    EXPECT_TRUE(eval("level.draggingObject").truthy());
    EXPECT_DOUBLE_EQ(num("tap.actionLabel.scaleX"), 0.8);
    game.move(10, 1500);  // off the gesture, still pressed
    EXPECT_TRUE(eval("level.draggingObject").truthy());
    EXPECT_DOUBLE_EQ(num("tap.actionLabel.scaleY"), 1);
    game.release(10, 1500);
    EXPECT_FALSE(eval("level.draggingObject").truthy());
    run("tap.isInStory = true");
    game.pressOn("bed1-tap");
    EXPECT_FALSE(eval("level.draggingObject").truthy());  // inside a story it does not
    game.releaseOn("bed1-tap");
    run("tap.isInStory = false");
    taps("bed1-tap", 3);
    until("tap2.actualState == 11");
    game.pressOn("bed1-tap2");
    EXPECT_TRUE(eval("tap2.actionLabel").isNil());  // no label, nothing to scale
    EXPECT_TRUE(eval("level.draggingObject").truthy());
}

TEST_F(GestureWard, EachFrameRunsTheNodesOwnTickAsItStandsThen) {
    // Every frame the gesture's tick first runs its node's `tick`: the engine's does nothing,
    // and one put on the class or on the object runs in its place.
    run("seen = {} function saw(what) seen[#seen + 1] = what end "
        "SpecialStationGesture = getClass('SpecialStationGesture')");
    // The steps build on each other, so their order matters: setting tap.tick to nil uncovers the
    // class's function from the second step. A tick that replaces itself finishes its own frame,
    // and the replacement is first heard in the next one.
    const std::pair<const char*, const char*> steps[] = {
        {"", ""},
        {"function SpecialStationGesture:tick(ms) if self == tap then saw('class ' .. ms) end end",
         "class 10,class 10"},
        {"tap.tick = function(self, ms) saw('own ' .. ms) end", "own 10,own 10"},
        {"tap.tick = function(self) saw('first'); self.tick = function() saw('next') end end",
         "first,next"},
        {"tap.tick = nil", "class 10,class 10"},
        {"rawset(tap, 'tick', function(self, ms) saw('raw ' .. ms) end)", "raw 10,raw 10"},
        {"rawset(tap, 'tick', nil); SpecialStationGesture.tick = nil", ""},
    };
    for (const auto& [change, heard] : steps) {
        SCOPED_TRACE(change);
        run(std::string(change) + "; seen = {}");
        game.advance(20, 10);
        EXPECT_EQ(str("table.concat(seen, ',')"), heard);
    }
}

// rotateSprite adds speed times milliseconds and takes off 360 past the full turn: 359 plus 2
// degrees gives 1, and 0.05 times 100 ms takes 10 to 15.
TEST_F(GestureWard, ABorderTurnsAtItsSpeedAndWrapsOnce) {
    run("b = tap.borderSprite; b.rotation = 359; tap:rotateSprite(b, 40)");
    EXPECT_DOUBLE_EQ(num("b.rotation"), 1);
    run("tap.rotationSpeed = 0.05; b.rotation = 10; tap:rotateSprite(b, 100)");
    EXPECT_DOUBLE_EQ(num("b.rotation"), 15);
}

namespace {

struct GestureLabels : testsupport::FixtureLevel {};

}  // namespace

TEST_F(GestureLabels, TheActionLabelNamesTheMouseOnDesktops) {
    struct Case {
        const char* build;
        bool platform::PlatformFlags::*flag;  // null for a build with no flag set
        const char* textId;
    };
    for (Case c : {Case{"Linux", nullptr, "GESTURE_TAP"},
                   Case{"Windows", &platform::PlatformFlags::isWindows, "GESTURE_TAP_DESKTOP"},
                   Case{"Win32", &platform::PlatformFlags::isWin32, "GESTURE_TAP_DESKTOP"},
                   Case{"macOS", &platform::PlatformFlags::isOSX, "GESTURE_TAP_DESKTOP"},
                   Case{"iPad", &platform::PlatformFlags::isiPad, "GESTURE_TAP"}}) {
        SCOPED_TRACE(c.build);
        // Fresh options for each case keep the flag of the one before from staying set.
        platform::EngineOptions opts;
        if (c.flag) opts.platform.*c.flag = true;
        newGame(opts);
        loadLevel("script/levels/gestures_fixture", {"bed1-tap"});
        run("label = level:getObject('bed1-tap').actionLabel");
        EXPECT_EQ(text("label.textId"), c.textId);
        EXPECT_EQ(num("label.textSize"), 50);
        // Without this, two nil values would compare equal in the next check and hide a missing
        // style.
        ASSERT_TRUE(eval("setups.stdbtn_txt").isTable());
        EXPECT_EQ(eval("label.style"), eval("setups.stdbtn_txt"));
    }
}
