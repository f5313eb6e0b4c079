/*
 * Builds status dials from script descriptors, calls their status hooks by hand and checks the
 * `rotation` or `frame` that results. The C++ side talks to the script through two globals, `src`
 * for the followed source and `dial` for the object under test, so a test fills them before it
 * runs a snippet that uses them. A state hook comes before the fraction, because the state decides
 * how the fraction is turned into an angle. One fixture works on loose objects, the other on
 * objects added to a loaded level that is played to its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/FixtureLevel.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;
using platform::Game;

namespace {

// Dials built from descriptors, told of states through their hooks and of progress through
// `status_onUpdateStatusFraction`, as a source's `updateStatusObjects` would.
struct DialWorld : ::testing::Test {
    Game game;
    State& S = game.state();

    void SetUp() override {
        // Only the dial module: it brings the status-object module itself.
        for (const char* m :
             {"script/Main", "script/objects/Object", "script/objects/StatusTimers"}) {
            // Loading may hand back a function, the module's body, which still has to be called
            // before its classes exist. Any other result needs no call.
            Value f = engine::loadModule(S, S.str(m), Value(false));
            if (f.isFunction()) S.call(f, {});
        }
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    Value eval(const std::string& expr) { return run("return " + expr); }
    // Publishes the new object as the global `dial` whatever its class or `name`, replacing the
    // one before. That is why the wheels built here are also read through `dial`.
    Table* make(const std::string& desc) {
        Table* node = game.build(eval(desc).table());
        S.setGlobal("dial", Value(node));
        return node;
    }
    // `extra` is pasted in as further descriptor fields. When it is empty the descriptor ends in a
    // comma, which a Lua table constructor accepts.
    Table* dialOf(const std::string& cls, const std::string& extra = "") {
        return make("{ class = \"" + cls + "\", name = \"dial\", " + extra + " }");
    }
    // Shows a state on the dial (caused by `src`), then gives it a fraction.
    double angleAfter(const std::string& hook, double fraction) {
        // The hook goes first: the same fraction gives another angle in another state, as 0.5 on a
        // cooker dial gives 60 while preparing and 180 while ready.
        run("dial:" + hook + "(src)");
        run("dial:status_onUpdateStatusFraction(src, " + std::to_string(fraction) + ")");
        return eval("dial.rotation").number();
    }
    double rotation() { return eval("dial.rotation").number(); }
    // Replaces the global `src`. `fields` lets a case give the source the `stages` and
    // `decayStage` that a changer dial reads from it.
    void source(const std::string& fields = "") {
        S.setGlobal("src",
                    Value(game.build(
                        eval("{ class = \"Object\", name = \"stove\", " + fields + " }").table())));
    }
};

// The same dials in a short day of a level, whose won end reaches them as every object of it.
struct DialDay : testsupport::FixtureLevel {
    // The level has to be loaded before the stove can be added to it. `src` is set here, while
    // each test adds its own `dial`.
    void SetUp() override {
        newGame();
        loadLevel("script/levels/status_day");
        run("src = level:add({ class = 'Object', name = 'stove' })");
    }
    double rotation() { return num("dial.rotation"); }
};

// Any name not listed falls through to the deactivate hook, so "inactive" needs no line of its
// own, but a misspelt state would silently test that hook too.
const char* hookFor(const std::string& state) {
    if (state == "prepare") return "status_onStartPreparing";
    if (state == "ready") return "status_onBecomeAvailable";
    if (state == "decay") return "status_onDecay";
    return "status_onDeactivate";
}

// One row: put a fresh dial of `cls` into `state`, send `fraction`, expect `degrees`.
struct AngleCase {
    const char* cls;
    const char* state;
    double fraction;
    const char* source;  // fields of the followed source
    double degrees;
};

}  // namespace

TEST_F(DialWorld, DialsShowTheAnglesTheirFormulasGive) {
    // The rows fit these spans. A cooker dial gives each state a third of the circle: ready at 0.5
    // is 120 + 60 = 180. A fueled dial prepares over 120 degrees and is ready over the other 240:
    // 0.25 gives 120 + 60 = 180. A normal dial is 360 times the fraction in each state. A changer
    // dial with three stages and a decay stage ends ready at 270 and decays over the last 90;
    // without a decay stage ready takes the full circle.
    const AngleCase cases[] = {
        {"CookerTimer", "prepare", 0.5, "", 60},
        {"CookerTimer", "ready", 0.5, "", 180},
        {"CookerTimer", "decay", 1, "", 360},
        {"CookerTimer", "inactive", 0.7, "", 0},
        {"FueledTimer", "prepare", 0.75, "", 90},
        {"FueledTimer", "ready", 0.25, "", 180},
        {"FueledTimer", "ready", 1, "", 360},
        {"FueledTimer", "decay", 0.5, "", 0},
        {"NormalTimer", "prepare", 0.25, "", 90},
        {"NormalTimer", "ready", 0.5, "", 180},
        {"NormalTimer", "decay", 0.75, "", 270},
        {"NormalTimer", "inactive", 0.1, "", 36},
        {"ChangerTimer", "prepare", 0.9, "decayStage = true, stages = { 1, 2, 3 }", 0},
        {"ChangerTimer", "ready", 1, "decayStage = true, stages = { 1, 2, 3 }", 270},
        {"ChangerTimer", "ready", 0.5, "decayStage = true, stages = { 1, 2, 3 }", 135},
        {"ChangerTimer", "decay", 0, "decayStage = true, stages = { 1, 2, 3 }", 270},
        {"ChangerTimer", "decay", 1, "decayStage = true, stages = { 1, 2, 3 }", 360},
        {"ChangerTimer", "prepare", 0.9, "", 0},
        {"ChangerTimer", "ready", 0.25, "", 90},
        {"ChangerTimer", "decay", 0.25, "", 360},
        {"ChangerTimer", "decay", 0.5, "decayStage = false, stages = { 1, 2, 3 }", 360},
    };
    for (const AngleCase& c : cases) {
        // A new source for each row, so the stages of one case do not reach the next.
        source(c.source);
        dialOf(c.cls, "startState = 'ready'");
        EXPECT_NEAR(angleAfter(hookFor(c.state), c.fraction), c.degrees, 1e-9)
            << c.cls << " " << c.state << " " << c.fraction << " " << c.source;
        // `select('#', ...)` counts return values, so 0 means the call returns nothing at all; a
        // returned nil would count as 1.
        EXPECT_EQ(eval("select('#', dial:status_onUpdateStatusFraction(src, 0.5))").number(), 0);
    }
}

TEST_F(DialWorld, ACookerDialJumpsBackOnInactiveAndStaysThere) {
    source();
    dialOf("CookerTimer");
    // Moves the dial off zero first, so that the zero below can only come from the hook. The later
    // 0.8 would show 216 if the dial were still ready.
    angleAfter("status_onBecomeAvailable", 0.5);
    EXPECT_NEAR(rotation(), 180, 1e-9);
    run("dial:status_onDeactivate(src)");
    EXPECT_EQ(rotation(), 0);
    run("dial:status_onUpdateStatusFraction(src, 0.8)");
    EXPECT_EQ(rotation(), 0);
}

TEST_F(DialWorld, ANormalDialKeepsItsAngleThroughInactive) {
    source();
    dialOf("NormalTimer", "rotation = 45");
    EXPECT_EQ(rotation(), 45);  // constructed inactive, but a normal dial has no reset
    // Half of 360 is 180, which deactivating leaves alone. The next fraction then turns the dial
    // even while inactive: 0.25 gives 90.
    angleAfter("status_onDecay", 0.5);
    run("dial:status_onDeactivate(src)");
    EXPECT_EQ(rotation(), 180);
    run("dial:status_onUpdateStatusFraction(src, 0.25)");
    EXPECT_EQ(rotation(), 90);
}

// The decay hook alone does not turn this dial, unlike the cooker's deactivate hook, which resets
// at once. The angle changes only with the fraction that follows.
TEST_F(DialWorld, AFueledDialDropsToZeroOnceDecayBegins) {
    source();
    dialOf("FueledTimer");
    EXPECT_EQ(angleAfter("status_onBecomeAvailable", 1), 360);
    run("dial:status_onDecay(src)");
    EXPECT_EQ(rotation(), 360);  // until the next fraction arrives
    run("dial:status_onUpdateStatusFraction(src, 0.1)");
    EXPECT_EQ(rotation(), 0);
}

TEST_F(DialWorld, DialsThatResetStartReset) {
    struct Case {
        const char* cls;
        double degrees;
    };
    // Each descriptor asks for 30 degrees. The classes with a reset lose that during construction,
    // and the normal dial keeps it.
    const Case cases[] = {
        {"CookerTimer", 0}, {"FueledTimer", 0}, {"ChangerTimer", 0}, {"NormalTimer", 30}};
    for (const Case& c : cases) {
        dialOf(c.cls, "rotation = 30");
        EXPECT_EQ(rotation(), c.degrees) << c.cls;
    }
    make("{ class = 'ChangerWheel', name = 'wheel', frame = 4 }");
    EXPECT_EQ(eval("dial.frame").number(), 0);
}

TEST_F(DialDay, TheResetFollowsTheStateAskedForEvenWhenNotEnabled) {
    // A dial of a table: "inactive" is not enabled, yet the end of day resets it.
    run("dial = level:add({ class = 'CookerTimer', name = 'dial', startState = 'tableEmpty', "
        "rotation = 90, tableEmptyAlpha = 0.5 })");
    // The frame is set after the wheel is added, so there is a value other than zero for the end
    // of day to clear.
    run("wheel = level:add({ class = 'ChangerWheel', name = 'wheel', startState = 'tableBusy' }) "
        "wheel.frame = 3");
    // Part of the day passes first, to show that time alone resets neither object.
    game().advance(900);  // the day runs
    EXPECT_EQ(rotation(), 90);
    EXPECT_EQ(num("wheel.frame"), 3);
    playToTheEnd();
    EXPECT_EQ(rotation(), 0);
    // The dial was reset without changing state: a state that is not enabled is refused as a
    // status, but its reset still runs. The direct hook call below shows the same without the end
    // of day.
    EXPECT_EQ(text("dial.curStatus"), "tableEmpty");
    EXPECT_EQ(num("wheel.frame"), 0);
    run("dial.rotation = 90; dial:status_onDeactivate(src)");
    EXPECT_EQ(rotation(), 0);
    EXPECT_EQ(text("dial.curStatus"), "tableEmpty");
}

TEST_F(DialWorld, AChangerWheelNeverPassesItsLastFrame) {
    struct Case {
        const char* state;
        double fraction;
        double frame;
    };
    // With eight frames the last index is 7, so a full fraction must give 7 and not 8. Halfway
    // through ready gives 4, decay holds the last frame and preparing holds the first.
    const Case cases[] = {{"ready", 1, 7},   {"ready", 0.5, 4},   {"ready", 0.99, 7},
                          {"decay", 0.3, 7}, {"prepare", 0.8, 0}, {"ready", 0, 0}};
    source();
    for (const Case& c : cases) {
        // A fresh wheel for each case, so no frame is carried over from the one before.
        make("{ class = 'ChangerWheel', name = 'wheel', frameCount = 8 }");
        run(std::string("dial:") + hookFor(c.state) + "(src)");
        run("dial:status_onUpdateStatusFraction(src, " + std::to_string(c.fraction) + ")");
        EXPECT_EQ(eval("dial.frame").number(), c.frame) << c.state << " " << c.fraction;
        EXPECT_EQ(eval("dial.rotation").number(), 0);
    }
}

TEST_F(DialWorld, OnlyNormalAndChangerDialsTurnForATable) {
    struct Case {
        const char* cls;
        double degrees;
    };
    // 144 is 0.4 of the full circle.
    const Case cases[] = {
        {"CookerTimer", 0}, {"FueledTimer", 0}, {"NormalTimer", 144}, {"ChangerTimer", 144}};
    for (const Case& c : cases) {
        source();
        dialOf(c.cls, "startState = 'tableEmpty'");
        run("dial:status_onTableBusy(src, 4000)");
        // All four classes do take the state, so a zero angle comes from the way the class treats
        // the fraction and not from a refused state.
        EXPECT_EQ(S.toString(eval("dial.curStatus")), "tableBusy");
        run("dial:status_onUpdateStatusFraction(src, 0.4)");
        EXPECT_NEAR(rotation(), c.degrees, 1e-9) << c.cls;
    }
}

TEST_F(DialWorld, ADialNeverFitsItsStateAnimationToADuration) {
    source();
    dialOf("NormalTimer",
           "reactToWorkState = true, defaultFrameTime = 50, "
           "workstartDoAnimation = true, workstartAnimation = 'tick'");
    // The 4000 passed here must not stretch the animation: the frame time stays at the dial's own
    // 50.
    run("dial:status_onWorkStart(src, 4000)");
    EXPECT_EQ(S.toString(eval("dial.currentAnimation")), "tick");
    EXPECT_EQ(eval("dial.currentFrameTime").number(), 50);
}

TEST_F(DialWorld, AFractionThatIsNoNumberMovesNothing) {
    source();
    dialOf("NormalTimer", "rotation = 10");
    // `0/0` is NaN and `1/0` infinity. Both have the Lua type number, so checking the type alone
    // would let them through to the rotation.
    for (const char* f : {"nil", "'half'", "0/0", "1/0"}) {
        run(std::string("dial:status_onUpdateStatusFraction(src, ") + f + ")");
        EXPECT_EQ(rotation(), 10) << f;
    }
}

TEST_F(DialWorld, TheDialClassesStandOnStatusObject) {
    for (const char* cls : {"CookerTimer", "FueledTimer", "NormalTimer", "ChangerWheel"})
        EXPECT_EQ(S.toString(eval(std::string("getClass('") + cls + "').super.className")),
                  "StatusObject")
            << cls;
    EXPECT_EQ(S.toString(eval("getClass('ChangerTimer').super.className")), "CookerTimer");
    // `rawget` does not look at the superclass, so nil means the changer dial has no
    // `statusUpdate` of its own and relies on the one it inherits.
    EXPECT_EQ(S.toString(eval("rawget(getClass('ChangerTimer'), 'statusUpdate')")), "nil");
}
