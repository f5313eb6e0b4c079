/*
 * Checks how a status object picks a state from the hooks its source calls, and how that state
 * sets its visibility, alpha, frame, animation, sound and clickability. Most tests build a source
 * and a listener from descriptor text, call hooks from script and read the result back from script
 * globals or from the engine's records. Others load a small level, so that the end of the day, a
 * work task or a product timer makes the calls instead. Records pile up over a test, so they are
 * cleared where only the later sounds matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;
using platform::Game;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// Status objects built from descriptors and driven the way a source drives them: by calling
// their hooks. The source is a plain level object with a product name.
struct StatusWorld : ::testing::Test {
    // Declared before `S`, which refers to its state: members are initialised in the order of
    // their declaration.
    Game game;
    State& S = game.state();

    void SetUp() override {
        // The base class script is loaded ahead of the status object's, and the main script ahead
        // of both.
        for (const char* m :
             {"script/Main", "script/objects/Object", "script/objects/StatusObject"}) {
            Value f = engine::loadModule(S, S.str(m), Value(false));
            // A module that comes back as a function still has to be run before its definitions
            // exist.
            if (f.isFunction()) S.call(f, {});
        }
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    Value eval(const std::string& expr) { return run("return " + expr); }
    // Builds a node from a descriptor text and keeps it in the global of the same name.
    Table* make(const std::string& global, const std::string& desc) {
        // The descriptor is evaluated as a script expression, so it may hold anything a table
        // constructor can. Making a second node under the same global replaces the first one
        // there, which the loops over cases rely on.
        Table* d = eval(desc).table();
        Table* node = game.build(d);
        S.setGlobal(global, Value(node));
        return node;
    }
    Table* source() {
        // The product name "soup" matters only to states that take their base animation from the
        // source; the object name "stove" shows up at the end of the sound records.
        return make("src", R"({ class = "Object", name = "stove", ingredientName = "soup" })");
    }
    std::string str(const std::string& expr) { return S.toString(eval(expr)); }
    Strings records(const std::set<std::string, std::less<>>& kinds) {
        return game.recordLines(kinds);
    }
    // Loop starts and stops are included, so a test sees the order of one-shot sounds and loops in
    // a single list.
    Strings sounds() { return records({"sound", "loop start", "loop stop"}); }
    void clearRecords() { game.engine().records.clear(); }
};

// The same status objects in a short day of a level, which ends won: the end of the day reaches
// them as it reaches every object of the level.
struct StatusDay : testsupport::FixtureLevel {
    // The level has to be loaded before `make` is called, since nodes are added through the global
    // `level`.
    void SetUp() override {
        newGame();
        loadLevel("script/levels/status_day");
    }
    Table* make(const std::string& global, const std::string& desc) {
        // Adding through the level, instead of building a free node, is what lets the end of the
        // day reach the object.
        run(global + " = level:add(" + desc + ")");
        return eval(global).table();
    }
    Table* source() {
        return make("src", R"({ class = "Object", name = "stove", ingredientName = "soup" })");
    }
    std::string str(const std::string& expr) { return text(expr); }
    Strings sounds() { return game().recordLines({"sound", "loop start", "loop stop"}); }
    void clearRecords() { game().engine().records.clear(); }
    // The sounds from the won day's hook on (the shift's finish before it stops the loops).
    Strings soundsOfTheWonDay() {
        Strings out;
        bool on = false;
        for (const platform::Record& r : game().records()) {
            // Once the hook's record has been seen the flag stays set, so sounds recorded before
            // it are dropped and later ones are kept.
            on = on || (r.kind == "hook" && r.text == "onWinFinishDay");
            if (on && (r.kind == "sound" || r.kind == "loop start" || r.kind == "loop stop"))
                out.push_back(r.kind + ": " + r.text);
        }
        return out;
    }
};

}  // namespace

// ---- construction ----

TEST_F(StatusWorld, TheDefaultStartEnablesOnlyTheProductStatesAndShowsAtOnce) {
    // The starting alpha of 0.2 differs from the inactive alpha of 0.5, so reading 0.5 with no
    // time advanced proves that the first state is applied without a fade.
    make("so", R"({ class = "StatusObject", name = "lamp", alpha = 0.2, inactiveAlpha = 0.5,
                    clickable = false })");
    EXPECT_EQ(str("so.curStatus"), "inactive");
    for (const char* st : {"prepare", "ready", "decay", "inactive"})
        EXPECT_EQ(str(std::string("so.statusTable.") + st), "true") << st;
    for (const char* st : {"stockEmpty", "stocked", "maxStock", "workstart", "workfinish",
                           "tableEmpty", "tableOccupied", "tableBusy", "tableDirty"})
        EXPECT_EQ(str(std::string("so.statusTable.") + st), "nil") << st;
    // No fade, no sound and no change of clickability at construction.
    EXPECT_EQ(eval("so.alpha").number(), 0.5);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(str("so.clickable"), "false");
    // The defaults of every state, also of the states not enabled.
    EXPECT_EQ(str("so.tableBusyVisible"), "true");
    EXPECT_EQ(eval("so.stockedAlpha").number(), 1);
    EXPECT_EQ(eval("so.readyFadeTime").number(), 120);
    EXPECT_EQ(str("so.workstartAnimation"), "");
    EXPECT_EQ(str("so.decayBaseFromIngredient"), "false");
    // Called with a dot, so the object is passed by hand as the first argument.
    EXPECT_EQ(str("so.shouldShowState(so, 'ready')"), "true");
    // Counting results tells "no value" apart from an explicit nil: a state that is not enabled
    // returns nothing at all.
    EXPECT_EQ(eval("select('#', so:shouldShowState('stocked'))").number(), 0);
}

TEST_F(StatusWorld, TheClassListsItsFourGroupsInOrder) {
    EXPECT_EQ(str("table.concat(getClass('StatusObject').statusTables.reactToProductState, ',')"),
              "prepare,ready,decay,inactive");
    EXPECT_EQ(str("table.concat(getClass('StatusObject').statusTables.reactToStockState, ',')"),
              "stockEmpty,stocked,maxStock");
    EXPECT_EQ(str("table.concat(getClass('StatusObject').statusTables.reactToWorkState, ',')"),
              "workstart,workfinish");
    EXPECT_EQ(str("table.concat(getClass('StatusObject').statusTables.reactToTableState, ',')"),
              "tableEmpty,tableOccupied,tableBusy,tableDirty");
}

TEST_F(StatusWorld, AGroupIsEnabledByItsKeyOrByHoldingTheStartState) {
    // "stocked" belongs to the stock group, so the whole group is enabled, `maxStock` included.
    // The work group comes in by its key. The product group gets neither, so even `inactive` stays
    // disabled.
    make("so", R"({ class = "StatusObject", name = "lamp", startState = "stocked",
                    reactToWorkState = true })");
    EXPECT_EQ(str("so.curStatus"), "stocked");
    EXPECT_EQ(str("so.statusTable.maxStock"), "true");
    EXPECT_EQ(str("so.statusTable.workfinish"), "true");
    EXPECT_EQ(str("so.statusTable.inactive"), "nil");
    EXPECT_EQ(str("so.statusTable.tableDirty"), "nil");
}

// ---- the product states and the answers ----

struct ProductHook {
    const char* hook;
    // Also the stem of the sound key: "prepare" leads to the field `prepareSound`.
    const char* state;
};

TEST_F(StatusWorld, ProductHooksShowTheirStatesWithTheirSoundsOnTheSource) {
    // Starting from "ready", each row moves to a state other than the current one, so no row can
    // pass just because nothing happened.
    const ProductHook cases[] = {{"status_onStartPreparing", "prepare"},
                                 {"status_onBecomeAvailable", "ready"},
                                 {"status_onDecay", "decay"},
                                 {"status_onDeactivate", "inactive"}};
    source();
    make("so", R"({ class = "StatusObject", name = "lamp", startState = "ready",
                    prepareSound = "bubble", readySound = "ding", decaySound = "hiss",
                    inactiveSound = "click" })");
    for (const ProductHook& c : cases) {
        clearRecords();
        EXPECT_EQ(eval(std::string("select('#', so:") + c.hook + "(src))").number(), 0) << c.hook;
        EXPECT_EQ(str("so.curStatus"), c.state) << c.hook;
        // The expected line ends in "stove", the source's name: with a source given, the sound is
        // played on it and not on the lamp.
        EXPECT_EQ(sounds(),
                  (Strings{std::string("sound: ") +
                           S.toString(eval(std::string("so.") + c.state + "Sound")) + " stove"}))
            << c.hook;
    }
}

TEST_F(StatusWorld, EveryHookAnswersNoValue) {
    source();
    make("so", R"({ class = "StatusObject", name = "lamp", reactToStockState = true,
                    reactToWorkState = true, reactToTableState = true })");
    // A plain table is enough as a stock holder: the hook needs just these fields and the
    // `checkStock` method.
    run("holder = { usesStock = true, stock = 1, maxStock = 2, checkStock = function() return true "
        "end }");
    // The stock hook is called with a full holder and with an empty table, so the path that
    // changes no state is held to the same rule.
    for (const char* call :
         {"so:status_onStartPreparing(src)", "so:status_onBecomeAvailable(src)",
          "so:status_onDecay(src)", "so:status_onDeactivate(src)",
          "so:status_onDisplayStockChange(holder)", "so:status_onDisplayStockChange({})",
          "so:status_onWorkStart(src, 500)", "so:status_onWorkFinish(src, false)",
          "so:status_onTableEmpty(src)", "so:status_onTableOccupied(src)",
          "so:status_onTableBusy(src, 800)", "so:status_onTableDirty(src)", "so:onWinFinishDay()",
          "so:statusInit('ready')", "so:statusUpdate('ready', false, src)"})
        EXPECT_EQ(eval(std::string("select('#', ") + call + ")").number(), 0) << call;
}

TEST_F(StatusWorld, StatesOfGroupsNotEnabledChangeNothing) {
    source();
    // Sounds and a hidden work state are set for the groups that are not enabled, so a hook that
    // wrongly got through would leave a trace in the records or in `visible`.
    make("so", R"({ class = "StatusObject", name = "lamp", alpha = 0.3, inactiveAlpha = 0.3,
                    stockedSound = "clink", workstartSound = "tap", tableBusySound = "bell",
                    workstartVisible = false })");
    run("holder = { usesStock = true, stock = 1, maxStock = 2, checkStock = function() return true "
        "end }");
    clearRecords();
    run(R"(
        so:status_onDisplayStockChange(holder)
        so:status_onWorkStart(src, 500)
        so:status_onWorkFinish(src, true)
        so:status_onTableEmpty(src)
        so:status_onTableBusy(src, 500)
    )");
    // Long enough for a fade of the default 120 ms to finish, so one started by mistake would show
    // in the alpha.
    game.advance(500);
    EXPECT_EQ(str("so.curStatus"), "inactive");
    EXPECT_EQ(str("so.visible"), "true");
    EXPECT_NEAR(eval("so.alpha").number(), 0.3, 1e-6);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(StatusDay, ATableListenerIgnoresDeactivationAndTheEndOfDay) {
    source();
    make("so", R"({ class = "StatusObject", name = "plate", startState = "tableEmpty",
                    tableBusyDoAnimation = true, tableBusyAnimation = "eat", tableBusyCycles = 1 })");
    run("so:status_onDeactivate(src)");
    playToTheEnd();
    EXPECT_EQ(text("so.curStatus"), "tableEmpty");
    // The listener must still answer after the day has ended; the two ignored events have not
    // switched it off.
    run("so:status_onTableBusy(src, 1600)");
    EXPECT_EQ(str("so.curStatus"), "tableBusy");
    EXPECT_EQ(str("so.currentAnimation"), "eat");
    // Eight frames of one cycle fitted to the group's 1600 ms.
    EXPECT_EQ(eval("so.currentFrameTime").number(), 200);
    run("so:status_onTableDirty(src)");
    EXPECT_EQ(str("so.curStatus"), "tableDirty");
}

TEST_F(StatusDay, TheEndOfDayShowsInactiveWithoutASource) {
    source();
    make("so", R"({ class = "StatusObject", name = "lamp", startState = "ready",
                    inactiveSound = "off", inactiveAlpha = 0 })");
    // The loop is started before the records are cleared, so only a stop could appear in the list
    // checked below.
    run("src:loopSample('simmer')");
    clearRecords();
    playToTheEnd();
    EXPECT_EQ(text("so.curStatus"), "inactive");
    // The sound plays on the status object; the source's loop is not its to stop.
    EXPECT_EQ(soundsOfTheWonDay(), (Strings{"sound: off lamp"}));
    // The fade to alpha 0 needs time after the state has changed; 200 ms is enough for it here.
    game().advance(200);
    EXPECT_EQ(eval("so.alpha").number(), 0);
}

// ---- the look ----

TEST_F(StatusWorld, AHiddenStateStillFadesItsAlpha) {
    source();
    make("so", R"({ class = "StatusObject", name = "lamp", inactiveAlpha = 1,
                    readyVisible = false, readyAlpha = 0.2, readyFadeTime = 400 })");
    run("so:status_onBecomeAvailable(src)");
    EXPECT_EQ(str("so.visible"), "false");
    EXPECT_EQ(eval("so.alpha").number(), 1);  // the fade has only begun
    // Half of the 400 ms fade, so the alpha lies strictly between 1 and 0.2. Another 300 ms
    // carries it past the end.
    game.advance(200);
    double half = eval("so.alpha").number();
    EXPECT_LT(half, 1);
    EXPECT_GT(half, 0.2);
    game.advance(300);
    EXPECT_NEAR(eval("so.alpha").number(), 0.2, 1e-6);
    // A state shown again restarts its fade from the present alpha.
    run("so:status_onStartPreparing(src)");
    EXPECT_EQ(str("so.visible"), "true");
    // No fade time is given for this state, and 200 ms is enough to bring the alpha from 0.2 back
    // to 1.
    game.advance(200);
    EXPECT_NEAR(eval("so.alpha").number(), 1, 1e-6);
}

TEST_F(StatusWorld, AStateFrameOfMinusOneLeavesTheFrame) {
    struct Case {
        // Pasted into the descriptor as script text, so "nil" leaves the key out altogether.
        const char* frameKey;
        double expected;
    };
    // Zero is a real frame and must be applied; only -1 or a missing key keeps the 5 set
    // beforehand.
    const Case cases[] = {{"-1", 5}, {"0", 0}, {"3", 3}, {"nil", 5}};
    source();
    for (const Case& c : cases) {
        make("so", std::string(R"({ class = "StatusObject", name = "lamp", readyFrame = )") +
                       c.frameKey + " }");
        // Set after construction, so the frame seen at the end can only be this one or one set by
        // the hook.
        run("so.frame = 5");
        run("so:status_onBecomeAvailable(src)");
        EXPECT_EQ(eval("so.frame").number(), c.expected) << c.frameKey;
    }
}

TEST_F(StatusWorld, OnlyAnAnimatedStateWithAPositiveDurationIsFitted) {
    struct Case {
        const char* extra;
        double duration;
        const char* animation;
        double frameTime;
    };
    // The first row fits 8 frames times 2 cycles into 1600 ms, which gives 100 ms a frame. A
    // duration of 0 falls back to the default of 50, and a negative one to the state's own 30. In
    // the last row the state names an animation but is not told to animate, so none is started.
    const Case cases[] = {
        {"workstartDoAnimation = true, workstartCycles = 2", 1600, "spin", 100},
        {"workstartDoAnimation = true, workstartCycles = 2", 0, "spin", 50},
        {"workstartDoAnimation = true, workstartFrameTime = 30", -5, "spin", 30},
        {"", 1600, "", 0},
    };
    source();
    for (const Case& c : cases) {
        make("so", std::string(R"({ class = "StatusObject", name = "lamp", reactToWorkState = true,
                                    defaultFrameTime = 50, workstartAnimation = "spin", )") +
                       c.extra + " }");
        run("so:status_onWorkStart(src, " + std::to_string(c.duration) + ")");
        EXPECT_EQ(str("so.curStatus"), "workstart");
        EXPECT_EQ(str("so.currentAnimation"), c.animation) << c.extra << " " << c.duration;
        // A zero in the table means that no animation runs and there is no frame time to compare.
        if (c.frameTime > 0) {
            EXPECT_EQ(eval("so.currentFrameTime").number(), c.frameTime)
                << c.extra << " " << c.duration;
        }
    }
}

TEST_F(StatusDay, TheBaseAnimationComesFromTheSourceProduct) {
    source();
    make("so", R"({ class = "StatusObject", name = "lamp", baseAnimation = "plain",
                    baseAnimationPrefix = "lamp_", readyBaseFromIngredient = true,
                    inactiveBaseFromIngredient = true })");
    EXPECT_EQ(str("so.baseAnimation"), "plain");  // the start has no product to take
    run("so:status_onBecomeAvailable(src)");
    // The prefix "lamp_" and the source's `ingredientName` "soup" are joined; the object name
    // "stove" plays no part.
    EXPECT_EQ(str("so.baseAnimation"), "lamp_soup");
    // A state that does not take it never restores the earlier base.
    run("so:status_onDecay(src)");
    EXPECT_EQ(str("so.baseAnimation"), "lamp_soup");
    // The inactive state also asks for the product's base, but the end of the day brings no
    // source, so the last base has to stay.
    playToTheEnd();
    EXPECT_EQ(text("so.baseAnimation"), "lamp_soup");

    // Without a prefix the base name can't be formed, so entering the state raises an error
    // instead of using the bare product name. Building the object is still fine, as its start
    // state doesn't ask for it.
    make("bad", R"({ class = "StatusObject", name = "bad", readyBaseFromIngredient = true })");
    EXPECT_EQ(errorOf([&] { run("bad:status_onBecomeAvailable(src)"); }),
              "no baseAnimation Prefix set");
}

// ---- sounds ----

TEST_F(StatusWorld, OnlyALoopingStateKeepsTheLoopOfItsSoundObject) {
    source();
    make("so", R"({ class = "StatusObject", name = "lamp", reactToStockState = true,
                    prepareSound = "simmer", prepareLoopSound = true,
                    readySound = "ding", decaySound = "fizz", decayLoopSound = true })");
    // With `checkStock` answering false the holder counts as empty, which leads to "stockEmpty".
    run("holder = { usesStock = true, stock = 0, maxStock = 2, checkStock = function() return "
        "false end }");
    clearRecords();
    run("so:status_onStartPreparing(src)");
    run("so:status_onBecomeAvailable(src)");
    run("so:status_onDecay(src)");
    run("so:status_onDeactivate(src)");
    // A stock state sounds on the status object itself: its own (empty) loop is stopped.
    run("so:status_onDisplayStockChange(holder)");
    // On "ready" the ding is recorded before the simmer stops, so a state's own sound comes ahead
    // of silencing the previous loop. Decay starts a loop and stops nothing, since none is running
    // by then. The final stock change adds no record.
    EXPECT_EQ(sounds(),
              (Strings{"loop start: simmer stove", "sound: ding stove", "loop stop: simmer stove",
                       "loop start: fizz stove", "loop stop: fizz stove"}));
    EXPECT_EQ(str("so.curStatus"), "stockEmpty");
}

TEST_F(StatusWorld, WithoutASourceTheStatusObjectLoopsItself) {
    make("so", R"({ class = "StatusObject", name = "lamp", startState = "stocked",
                    maxStockSound = "hum", maxStockLoopSound = true, stockedSound = "" })");
    // `checkStock` reads the holder's own stock, so changing that one field later is enough to
    // move from "maxStock" to "stocked".
    run(R"(holder = { usesStock = true, stock = 2, maxStock = 2,
                      checkStock = function(self) return self.stock > 0 end })");
    run("so:status_onDisplayStockChange(holder)");
    run("holder.stock = 1");
    run("so:status_onDisplayStockChange(holder)");
    // Both records end in "lamp": stock hooks pass a holder and no source, so the status object
    // has to start and stop the loop on itself.
    EXPECT_EQ(sounds(), (Strings{"loop start: hum lamp", "loop stop: hum lamp"}));
}

// ---- stock ----

TEST_F(StatusWorld, StockChangesPickTheirStateEmptinessFirst) {
    struct Case {
        const char* holder;
        const char* state;
    };
    // The first row is full by its numbers, 3 of 3, yet `checkStock` says no, and emptiness wins.
    // With stock to give, 3 of 3 is "maxStock" and 1 of 3 is "stocked". A holder whose `usesStock`
    // is false or missing leaves the state alone, and the last row shows that `checkStock` isn't
    // needed then.
    const Case cases[] = {
        {"{ usesStock = true, stock = 3, maxStock = 3, checkStock = function() return false end }",
         "stockEmpty"},
        {"{ usesStock = true, stock = 3, maxStock = 3, checkStock = function() return true end }",
         "maxStock"},
        {"{ usesStock = true, stock = 1, maxStock = 3, checkStock = function() return true end }",
         "stocked"},
        {"{ usesStock = false, stock = 0, maxStock = 3, checkStock = function() return false end }",
         "prepare"},
        {"{ stock = 0, maxStock = 3 }", "prepare"},
    };
    for (const Case& c : cases) {
        // The start state lies outside the stock group, so "prepare" at the end means that no
        // stock state was chosen. The key is needed because that start state does not enable the
        // group.
        make("so", R"({ class = "StatusObject", name = "shelfsign", startState = "prepare",
                        reactToStockState = true })");
        run(std::string("holder = ") + c.holder);
        run("so:status_onDisplayStockChange(holder)");
        EXPECT_EQ(str("so.curStatus"), c.state) << c.holder;
    }
}

// ---- extra click areas ----

TEST_F(StatusWorld, AClickAreaOfTheSourceFollowsTheSourceClickability) {
    struct Case {
        const char* source;
        const char* clickable;
    };
    // The area becomes clickable only if the source is clickable, visible and has an alpha above
    // zero. An alpha of 0.1 is enough; each of the other rows fails exactly one of the three
    // conditions.
    const Case cases[] = {
        {"clickable = true, visible = true, alpha = 1", "true"},
        {"clickable = false, visible = true, alpha = 1", "false"},
        {"clickable = true, visible = false, alpha = 1", "false"},
        {"clickable = true, visible = true, alpha = 0", "false"},
        {"clickable = true, visible = true, alpha = 0.1", "true"},
    };
    for (const Case& c : cases) {
        make("so", R"({ class = "StatusObject", name = "handle", clickable = false })");
        make("src", std::string(R"({ class = "Object", name = "stove", )") + c.source + " }");
        // The link is set after both objects exist. The source must hold the status object itself
        // for the two to be matched.
        run("src.additionalClick3 = so");
        run("so:status_onBecomeAvailable(src)");
        EXPECT_EQ(str("so.clickable"), c.clickable) << c.source;
    }
    // Not one of the source's click areas: left as it is.
    make("so", R"({ class = "StatusObject", name = "handle", clickable = false })");
    // One slot holds a plain string and another the source itself. Neither is the status object,
    // so its clickability must not be touched.
    make("src", R"({ class = "Object", name = "stove", additionalClick6 = "x" })");
    run("src.additionalClick1 = src");
    run("so:status_onBecomeAvailable(src)");
    EXPECT_EQ(str("so.clickable"), "false");
}

// ---- through the level ----

namespace {

// Registered as a code module under a script path, so loading a level by that path runs this
// function in place of a script from disk. The chunk leaves its description in the global
// `levelDesc`.
engine::CodeModule statusLevel("script/levels/status_room", [](State& S, Args) {
    std::string error;
    Function* f = compileChunk(S, R"(
        levelDesc = {
            possibleProducts = {},
            values = { shiftDuration = 500 },
            hero = { name = "merevinn", x = 300, y = 800 },
            objects = {
                { class = "StatusObject", name = "lamp", startState = "ready",
                  inactiveAlpha = 0.25, inactiveFadeTime = 0 },
                { class = "StatusObject", name = "plate", startState = "tableOccupied" },
            },
        }
    )",
                               &error);
    // A chunk that doesn't compile yields a null function, so the compiler's message is reported
    // before the call below could use it.
    if (!f) S.error(error);
    S.call(Value(f), {});
    return Values();
});

}  // namespace

TEST_F(StatusWorld, AWonDayTurnsProductListenersInactive) {
    platform::LevelSetup setup;
    setup.script = "script/levels/status_room";
    game.loadLevel(setup);
    Table* lamp = game.find("lamp");
    Table* plate = game.find("plate");
    ASSERT_TRUE(lamp && plate);
    EXPECT_EQ(lamp->getString("curStatus"), "ready");
    // Well past the 500 ms shift, so the day has ended. The lamp's fade time of 0 means that its
    // alpha needs no further wait.
    game.advance(1500);
    EXPECT_EQ(records({"shift"}).back(), "shift: end");
    EXPECT_EQ(lamp->getString("curStatus"), "inactive");
    EXPECT_NEAR(lamp->get("alpha").number(), 0.25, 1e-6);
    // The plate's start state enables the table group alone, so "inactive" is not a state it can
    // enter.
    EXPECT_EQ(plate->getString("curStatus"), "tableOccupied");
}

namespace {

// The hero starts at the bench's own coordinates, so there is no distance to walk before the work
// begins. The bench's 1600 ms is the duration that the lamp's animation is fitted to.
engine::CodeModule workLevel("script/levels/status_work_room", [](State& S, Args) {
    std::string error;
    Function* f = compileChunk(S, R"(
        levelDesc = {
            possibleProducts = {},
            hero = { name = "merevinn", x = 600, y = 800 },
            objects = {
                { class = "Workbench", name = "bench", x = 600, y = 800, workDuration = 1600 },
                { class = "StatusObject", name = "lamp", reactToWorkState = true,
                  workstartDoAnimation = true, workstartAnimation = "glow", workstartCycles = 1,
                  workstartSound = "whirr", workstartLoopSound = true },
            },
        }
    )",
                               &error);
    if (!f) S.error(error);
    S.call(Value(f), {});
    return Values();
});

}  // namespace

TEST_F(StatusWorld, AWorkStartReachesTheStatusObjectsOfTheWorkedObject) {
    // The class has to exist before the level is loaded, because the level builds an object of it.
    engine::deriveScriptClass(S, "Workbench", "Object");
    run(R"(
        local Workbench = getClass("Workbench")
        function Workbench:onWorkStart(task)
            local answer = getClass("Object").onWorkStart(self, task)
            self:defaultOnWorkStart(task)
            return answer
        end
    )");
    platform::LevelSetup setup;
    setup.script = "script/levels/status_work_room";
    game.loadLevel(setup);
    Table* lamp = game.find("lamp");
    Table* bench = game.find("bench");
    ASSERT_TRUE(lamp && bench);
    // The bench's list of status objects is filled by hand here, which makes the lamp a listener
    // of this bench.
    Table* list = S.newTable();
    list->append(Value(lamp));
    bench->set("statusObjects", Value(list));
    clearRecords();

    game.clickOn("bench");
    // A short advance is enough for the click to be handled and the work to start, while most of
    // the 1600 ms is still ahead.
    game.advance(100);
    EXPECT_EQ(lamp->getString("curStatus"), "workstart");
    EXPECT_EQ(lamp->getString("currentAnimation"), "glow");
    // Eight frames of one cycle fitted to the bench's 1600 ms of work.
    EXPECT_EQ(lamp->get("currentFrameTime").number(), 200);
    // The loop is recorded on the bench: the worked object is passed as the source, so it carries
    // the sound.
    EXPECT_EQ(records({"loop start"}), (Strings{"loop start: whirr bench"}));
}

// Through a real product source: its timer drives the dial and its states the lamp.
TEST_F(StatusWorld, ATimedSourceDrivesItsDialAndItsLamp) {
    // The data roots are set before the level is loaded, so that the fixture's data can be found.
    engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"});
    // The test needs the real product source, and is skipped where that class is not registered as
    // a code module.
    if (!engine::hasCodeModule("script/objects/IngredientButton")) GTEST_SKIP();
    platform::LevelSetup setup;
    setup.script = "script/levels/status_fixture";
    game.loadLevel(setup);
    Table* dial = game.find("cookdial");
    Table* lamp = game.find("lamp");
    ASSERT_TRUE(dial && lamp);
    EXPECT_EQ(lamp->getString("curStatus"), "prepare");
    EXPECT_EQ(dial->getString("curStatus"), "prepare");

    // Each phase takes a third of a turn. Half of prepare in 450 ms makes that phase 900 ms long,
    // and gives 60 degrees. At 1200 ms the clock is 300 ms into ready, half of its 600, so 120 +
    // 60 = 180. Decay therefore starts at 1500 ms and 240 degrees, and 1650 ms lies inside it.
    game.advance(450);  // half of the prepare phase: a sixth of a turn
    EXPECT_NEAR(dial->get("rotation").number(), 60, 5);
    game.advance(750);  // half of the ready phase
    EXPECT_EQ(dial->getString("curStatus"), "ready");
    EXPECT_NEAR(dial->get("rotation").number(), 180, 5);
    game.advance(450);  // into decay
    EXPECT_EQ(lamp->getString("curStatus"), "decay");
    EXPECT_GT(dial->get("rotation").number(), 240);
    game.advance(300);  // the product is gone: the dial is back at 0
    EXPECT_EQ(dial->getString("curStatus"), "inactive");
    EXPECT_EQ(dial->get("rotation").number(), 0);
    // The dial stands first in the list and loops nothing, so on "ready" it silences the pot's
    // simmer before the lamp's ding plays.
    EXPECT_EQ(sounds(), (Strings{"loop start: simmer pot", "loop stop: simmer pot",
                                 "sound: ding pot", "sound: fizz pot"}));
}
