/*
 * Tests how the engine builds a level from a description table, runs its hooks and shift, fires
 * triggers, ticks nodes and records what would be shown. Most cases build the description in code,
 * start the level and step time by hand, then compare hook calls and game records with the
 * expected sequence. A second fixture loads level scripts from the fixture data without the game
 * layer. The last one plays a fixture level in the harness to follow the shift clock frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "branding/Branding.h"
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/level/Level.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using platform::Game;
using platform::ShiftPhase;

namespace {

// The engine's level alone, without the game layer's level module: the description's own
// functions stand in for the hooks and record what the engine calls.
struct LevelRuntime : ::testing::Test {
    Game game;
    State& S = game.state();
    std::vector<std::string> calls;

    // Makes a script function that logs its name and then gives the answer of `then`, or no values
    // when `then` is empty. Both are captured by value, because the function is called long after
    // this returns.
    Value recorder(const std::string& name, std::function<Values(Args)> then = nullptr) {
        return S.fn(name, [this, name, then](State&, Args a) {
            calls.push_back(name);
            return then ? then(a) : Values();
        });
    }
    // Builds a description with all hooks recorded. The values table starts empty, so a case that
    // needs the shift clock adds shiftDuration itself.
    Table* describe(std::initializer_list<std::pair<std::string_view, Item>> more = {}) {
        Table* d = tableOf(S, {{"values", tableOf(S, {})}});
        for (const char* hook : {"preInitializeLevel", "initializeLevel", "onLevelInitialized",
                                 "onProductsInitialized", "onShiftStartBegin", "onShiftStartEnd",
                                 "onWinFinishDay", "onLevelEnd"})
            d->rawset(hook, recorder(hook));
        // Written after the hooks, so a case can replace one of them by name.
        for (const auto& [k, v] : more)
            d->rawset(k, v.in(S));
        return d;
    }
    Table* build(Table* desc) { return platform::buildLevel(game.engine(), desc); }
    Table* start(Table* desc) {
        Table* level = build(desc);
        platform::startLevel(game.engine(), level);
        return level;
    }
    // Steps in frames of 100 ms, the engine before the level. A length between frames is rounded
    // up: 250 gives three frames, or 300 ms.
    void advance(Table* level, int64_t ms) {
        for (int64_t t = 0; t < ms; t += 100) {
            game.engine().tick(100);
            platform::tickLevel(game.engine(), level, 100);
        }
    }
    std::vector<std::string> shiftRecords() { return game.recordsOf("shift"); }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(LevelRuntime, TheDescriptionBecomesTheLevel) {
    // With the global description cleared, the level has to come from the table passed to
    // buildLevel.
    S.setGlobal("levelDesc", Value());
    Table* seen = nullptr;
    Table* cls = engine::deriveScriptClass(S, "SeesLevel", "Sprite");
    cls->rawset("init", S.fn("SeesLevel.init", [&](State& S, Args a) {
        // The override has to run the base init itself, with the object and its descriptor, or the
        // sprite would not be set up.
        cls->callStatic("superInit", a[0], a[1]);
        seen = S.global("level").table();
        return Values();
    }));
    Value own = recorder("own handleTrigger");
    Table* desc = describe(
        {{"closeDelay", 2500},
         {"handleTrigger", own},
         {"hero", tableOf(S, {{"x", 5}, {"y", 6}})},
         {"objects", listOf(S, {tableOf(S, {{"class", "SeesLevel"}, {"name", "bed1"}})})}});
    Table* level = build(desc);

    EXPECT_EQ(level->get("className").str(), "PimLevel");
    EXPECT_EQ(level->get("closeDelay").number(), 2500);
    EXPECT_EQ(level->get("handleTrigger"), own);  // replaces the class method for this level
    // The class keeps its own method, so a later level of the same class is not affected by this
    // description.
    EXPECT_NE(engine::getClass(S, "PimLevel")->get("handleTrigger"), own);
    EXPECT_EQ(S.global("level").table(), level);
    EXPECT_EQ(seen, level);  // set before the objects were built

    Table* layer = level->get("gameLayer").table();
    ASSERT_NE(layer, nullptr);
    Table* bed = level->call("getObject", "bed1").first().table();
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->get("parent").table(), layer);

    Table* hero = S.global("hero").table();
    ASSERT_NE(hero, nullptr);
    // The description gives just a position, so the name and the class come from the engine's
    // defaults.
    EXPECT_EQ(hero->get("name").str(), "merevinn");
    EXPECT_EQ(hero->get("className").str(), "PimCharacter");
    EXPECT_EQ(level->get("hero").table(), hero);
    // The hero has a tray, while for another object getTray answers nil instead of raising an
    // error.
    EXPECT_TRUE(level->call("getTray", Value(hero)).first().isTable());
    EXPECT_TRUE(level->call("getTray", Value(bed)).first().isNil());

    // No player was set up by the test, so building the level has to create one with these
    // defaults.
    Table* player = S.global("player").table();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->get("skipAllStory").truthy());
    EXPECT_EQ(player->get("metaDifficultyFrac").number(), 0.5);
    EXPECT_EQ(level->get("score").number(), 0);
    EXPECT_EQ(level->get("customerGroups").table()->length(), 0u);
}

TEST_F(LevelRuntime, AnObjectOfAnUnknownClassIsNamedInTheError) {
    Table* desc = describe(
        {{"objects", listOf(S, {tableOf(S, {{"class", "NoSuchClass"}, {"name", "ghost"}})})}});
    // The position in the list counts from 1, as in Lua. The search is for a part of the text, so
    // the rest of the message may change.
    EXPECT_NE(testsupport::errorOf([&] { build(desc); }).find("level object 1 ('ghost')"),
              std::string::npos);
}

TEST_F(LevelRuntime, HooksRunInOrderAndTheShiftStartsOnce) {
    Table* level = start(describe());
    EXPECT_EQ(calls, (Strings{"preInitializeLevel", "initializeLevel", "onLevelInitialized",
                              "onProductsInitialized", "onShiftStartBegin", "onShiftStartEnd"}));
    EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Running);
    calls.clear();
    // The shift is already running, so this call must not run the start hooks a second time.
    level->call("shiftStart");
    EXPECT_TRUE(calls.empty());
    // The first start left no "start" record, because the recorded onShiftStartEnd replaces the
    // engine's own method that writes it.
    EXPECT_EQ(shiftRecords(), (Strings{"start ignored"}));
}

TEST_F(LevelRuntime, AutoStartShiftFalseWaitsForTheStart) {
    Table* level = start(describe({{"autoStartShift", false}}));
    EXPECT_EQ(calls.back(), "onProductsInitialized");
    EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Waiting);
    EXPECT_FALSE(level->call("isPlaying").first().truthy());
    EXPECT_FALSE(level->get("needsToAddLevelTime").truthy());
    level->call("shiftStart");
    EXPECT_EQ(calls.back(), "onShiftStartEnd");
    EXPECT_TRUE(level->call("isPlaying").first().truthy());
    EXPECT_TRUE(level->get("needsToAddLevelTime").truthy());  // the shift's clock runs
    // Finishing stops the clock at once by clearing the flag that the start had set.
    level->call("finishShift");
    EXPECT_FALSE(level->get("needsToAddLevelTime").truthy());
}

TEST_F(LevelRuntime, WithoutTheGameLayersHookTheEnginesShiftStartRuns) {
    Table* desc = describe();
    // Writing nil removes the hook from the description, so the class method is no longer covered
    // by it.
    desc->rawset("onShiftStartEnd", Value());
    start(desc);
    EXPECT_EQ(shiftRecords(), (Strings{"start"}));
}

// The shift clock closes the shift: the chain's answer decides who closes the level.
TEST_F(LevelRuntime, TheShiftClockEndsTheShift) {
    struct Case {
        const char* name;
        bool gameplay;
        double score;
        bool won;
    };
    // The story level wins with a score of 0, because the star limit applies to gameplay levels.
    // There 50 of 100 loses and exactly 100 wins.
    for (const Case& c :
         {Case{"story level", false, 0, true}, Case{"below one star", true, 50, false},
          Case{"at one star", true, 100, true}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The three cases share one game, so records left by the case before would spoil the
        // comparison.
        game.engine().records.clear();
        Table* desc =
            describe({{"isGamePlayLevel", c.gameplay},
                      {"star1Score", 100},
                      {"score", c.score},
                      {"createPostShiftAnimation", recorder("createPostShiftAnimation")}});
        // The length is 1000 ms: nine frames leave the shift running and the tenth, at 1000, ends
        // it.
        desc->get("values").table()->rawset("shiftDuration", Value(1000));
        Table* level = start(desc);
        advance(level, 900);
        EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Running);
        // Drops the hooks of the start, so that what follows holds just the calls made by the end
        // of the shift.
        calls.clear();
        advance(level, 100);
        // No chain was answered, so the engine closes the level itself.
        Strings expected{"createPostShiftAnimation"};
        // A lost shift skips this hook but still runs onLevelEnd.
        if (c.won) expected.push_back("onWinFinishDay");
        expected.push_back("onLevelEnd");
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Closed);
        // The pendingFinish record marks the engine closing the level on its own. A level closed
        // through its chain has finishEnd in that place.
        EXPECT_EQ(shiftRecords(),
                  (Strings{"finish", "pendingFinish", c.won ? "won" : "lost", "end"}));
    }
}

TEST_F(LevelRuntime, AnAnsweredChainClosesTheLevelWhenItSaysSo) {
    Table* chain = S.newTable();
    // Answering with a table tells the engine that a chain will run, so the level stays in the
    // finishing phase until onShiftFinishEnd is called.
    Table* level = start(describe(
        {{"createPostShiftAnimation",
          recorder("createPostShiftAnimation", [&](Args) { return Values(Value(chain)); })}}));
    level->call("finishShift");
    EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Finishing);
    level->call("finishShift");  // once only
    level->call("onShiftFinishEnd");
    // A closed level ignores this call and, unlike a second finishShift, leaves no record of it.
    level->call("shiftPendingFinish");  // already closed
    EXPECT_EQ(shiftRecords(), (Strings{"finish", "finish ignored", "finishEnd", "won", "end"}));
    // A closed level cannot be started again, so the call is recorded as ignored.
    level->call("shiftStart");
    EXPECT_EQ(shiftRecords().back(), "start ignored");
}

TEST_F(LevelRuntime, TheTriggerSystemFiresEachEntryAfterItsDelay) {
    std::vector<std::string> fired;
    // Delays add up along the list: the first entry fires at 300 and the second at 300 + 200 = 500
    // after the start. The third is vetoed, and the last has no trigger name and never fires.
    Table* entries = listOf(S, {tableOf(S, {{"trigger", "spawn"}, {"delay", 300}, {"n", 1}}),
                                tableOf(S, {{"trigger", "spawn"}, {"delay", 200}, {"n", 2}}),
                                tableOf(S, {{"trigger", "bonus"}, {"delay", 0}, {"n", 3}}),
                                tableOf(S, {{"delay", 100}, {"n", 4}})});
    Value fire = S.fn("fireTrigger", [&](State& S, Args a) {
        Table* meta = a[2].table();
        fired.push_back(std::string(a[1].str()) + " " + S.toString(meta->get("n")) + "@" +
                        std::to_string(game.now()));
        meta->rawset("n", Value(99));  // handlers may write into their meta
        return Values();
    });
    // An answer of false drops the entry, while no answer at all lets it through.
    Value veto = S.fn("shouldCreateTrigger", [](State&, Args a) {
        return a[1].str() == "bonus" ? Values(Value(false)) : Values();
    });
    Table* level = start(
        describe({{"autoStartShift", false},
                  {"fireTrigger", fire},
                  {"shouldCreateTrigger", veto},
                  {"trigger", tableOf(S, {{"class", "TriggerSystem"}, {"triggers", entries}})}}));
    Table* ts = level->get("triggerSystem").table();
    ASSERT_NE(ts, nullptr);
    EXPECT_EQ(ts->get("className").str(), "TriggerSystem");
    advance(level, 1000);
    EXPECT_TRUE(fired.empty());  // the spawn table waits for the shift

    // Delays count from this start, so the 1000 ms spent waiting before it do not bring the first
    // entry closer.
    level->call("shiftStart");
    int64_t start = game.now();
    advance(level, 1000);
    EXPECT_EQ(fired, (Strings{"spawn 1@" + std::to_string(start + 300),
                              "spawn 2@" + std::to_string(start + 500)}));
    EXPECT_EQ(game.recordsOf("trigger"), (Strings{"vetoed bonus"}));
    // The handler wrote 99 into its meta. The entry still holds 1, so handlers get a copy and a
    // description can be used again.
    EXPECT_EQ(entries->rawgeti(1).table()->get("n").number(), 1);  // the description is untouched
    // Vetoed and nameless entries must not stay in the queue either.
    EXPECT_EQ(ts->call("pendingCount").first().number(), 0);
}

TEST_F(LevelRuntime, TriggersListedOnTheLevelWinOverTheTriggerTable) {
    std::vector<std::string> fired;
    Value fire = S.fn("fireTrigger", [&](State&, Args a) {
        fired.emplace_back(a[1].str());
        return Values();
    });
    Table* level = start(describe(
        {{"fireTrigger", fire},
         {"triggers", listOf(S, {tableOf(S, {{"trigger", "fromList"}})})},
         {"trigger",
          tableOf(S, {{"triggers", listOf(S, {tableOf(S, {{"trigger", "fromTable"}})})}})}}));
    // Neither entry has a delay, so one frame is enough for a trigger to fire, and the one under
    // the trigger table would show up here if it were used too.
    advance(level, 100);
    EXPECT_EQ(fired, (Strings{"fromList"}));
}

TEST_F(LevelRuntime, NodesTickWhileTheLevelLives) {
    std::vector<double> ticks;
    Table* cls = engine::deriveScriptClass(S, "Ticker", "Sprite");
    // The second argument is the frame's length in milliseconds, so 200 ms arrive as two ticks of
    // 100.
    cls->rawset("onTick", S.fn("Ticker.onTick", [&](State&, Args a) {
        ticks.push_back(a[1].number());
        return Values();
    }));
    Table* level = start(
        describe({{"objects", listOf(S, {tableOf(S, {{"class", "Ticker"}, {"name", "clock"}})})}}));
    advance(level, 200);
    EXPECT_EQ(ticks, (std::vector<double>{100, 100}));
    // Past the level's end its nodes tick on (the extra customer counts time then), until the
    // level is removed.
    level->call("shiftPendingFinish");
    advance(level, 200);
    EXPECT_EQ(ticks.size(), 4u);
    // Removal, not the end of the shift, stops the ticks: the count stays at four although time
    // moves on.
    level->call("removeFromParent");
    advance(level, 200);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(LevelRuntime, AFloaterShowsItsTextAndBonusInTheLoadedLanguage) {
    Table* level = start(describe());
    // The fixture leaves out the game layer, so the two modules this case needs are run by hand
    // after the level has started.
    engine::runModule(S, "branding/branding");
    engine::runModule(S, "script/Floaters");
    struct Case {
        const char* code;
        const char* id;
        Value points;
        const char* shown;  // "" for nothing shown
    } cases[] = {
        {"en", "fullOrder", Value(50), "floater fullOrder: Full Order! +50"},
        {"de", "fullOrder", Value(50), "floater fullOrder: Komplette Bestellung! +50"},
        {"ja", "deliverCombo", Value(30), "floater deliverCombo: コンボ！ +30"},
        {"fr", "fullOrder", Value(), "floater fullOrder: Commande complète !"},  // no points
        {"de", "generic", Value(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.id);
        branding::loadLanguage(S, c.code);
        // Done after the language is loaded, so the records checked below come from this floater
        // alone.
        game.dropRecords();
        Table* req = tableOf(S, {{"id", c.id}, {"x", 10}, {"y", 20}});
        // A nil value leaves the field absent, which is how a floater without points is asked for.
        req->rawset("bonusScore", c.points);
        level->call("createFloater", req);
        // An empty expected text stands for an empty list, since a floater that shows nothing
        // leaves no record rather than a blank one.
        EXPECT_EQ(game.recordsOf("shown"), *c.shown ? Strings{c.shown} : Strings{});
    }
}

TEST_F(LevelRuntime, EngineOperationsRecordWhatWouldShow) {
    Table* level = start(describe());
    level->call("setMusicAndMood", tableOf(S, {{"mood", "tense"}, {"quickFade", true}}));
    // An empty mood is recorded and stored as such, so it clears the mood. A request without a
    // music field, like the one before, leaves no music record.
    level->call("setMusicAndMood", tableOf(S, {{"music", "theme2"}, {"mood", ""}}));
    EXPECT_EQ(game.recordsOf("mood"), (Strings{"tense quick", ""}));
    EXPECT_EQ(game.recordsOf("music"), (Strings{"theme2"}));
    EXPECT_EQ(level->get("musicMood").str(), "");

    level->call("createFloater",
                tableOf(S, {{"id", "generic"}, {"textId", "HELLO"}, {"x", 10}, {"y", 20}}));
    EXPECT_EQ(game.recordsOf("floater"), (Strings{"generic textId=HELLO x=10 y=20"}));

    // Without a productScore in the values, a product counts 10, so two give 20. With productScore
    // at 5, the next single product brings the total to 25.
    level->call("onProductsDelivered", Value(), listOf(S, {"#a", "#b"}), Value());
    level->get("values").table()->rawset("productScore", Value(5));
    level->call("onProductsDelivered", Value(), listOf(S, {"#a"}), Value());
    EXPECT_EQ(game.recordsOf("score"), (Strings{"+20 = 20", "+5 = 25"}));
    EXPECT_EQ(level->get("score").number(), 25);

    // An object added while the level runs lands in the same layer as the described ones and can
    // be found by name.
    Table* node =
        level->call("add", tableOf(S, {{"class", "Sprite"}, {"name", "late"}})).first().table();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->get("parent").table(), level->get("gameLayer").table());
    EXPECT_EQ(level->call("getSpriteExt", "late").first().table(), node);
    EXPECT_TRUE(level->call("getSpriteExt", "nobody").first().isNil());
}

TEST_F(LevelRuntime, TheBaseTriggerHandlerTakesTheEnginesNames) {
    std::vector<std::string> created;
    Table* ts = S.global("taskSystem").table();
    // Replaces the task system's own method, so the test sees the requested name without playing
    // an animation.
    ts->rawset("createAnimation", S.fn("createAnimation", [&](State&, Args a) {
        created.emplace_back(a[1].str());
        return Values();
    }));
    Table* level = start(describe());
    Table* base = engine::getClass(S, "Level");
    // Takes the method from the base class and passes the level as its receiver, because a call on
    // the level would reach an override in a derived class or in the description.
    base->get("handleTrigger")
        .function()
        ->call({Value(level), S.str("animation"), Value(tableOf(S, {{"name", "intro"}}))});
    base->get("handleTrigger").function()->call({Value(level), S.str("nextLevel"), Value()});
    EXPECT_EQ(created, (Strings{"intro"}));
    // The request is kept as a flag on the level.
    EXPECT_TRUE(level->get("nextLevelRequested").truthy());
    EXPECT_EQ(game.recordsOf("trigger"), (Strings{"animation intro", "nextLevel"}));
}

TEST_F(LevelRuntime, CharactersKeepLocationAndAppearances) {
    Table* c = game.build(tableOf(S, {{"class", "PimCharacter"}, {"x", 3}, {"y", 4}}));
    Table* at = c->get("location").table();
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->get("x").number(), 3);
    // Assigning the location writes through to the object's own coordinates, and reading it gives
    // a table made from them.
    c->set("location", tableOf(S, {{"x", 7}, {"y", 8}}));
    EXPECT_EQ(c->get("y").number(), 8);
    c->call("setAppearance", "helper", "stationary");
    c->call("removeAppearance", "helper");
    // Removing an appearance clears its entry but keeps the table of appearances itself.
    EXPECT_TRUE(c->get("appearances").table()->get("helper").isNil());
}

// ---- the harness ----

struct LevelLoading : ::testing::Test {
    Game game;
    State& S = game.state();
    void SetUp() override { engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"}); }
    // Switches the game layer off, so these cases depend on the engine and the fixture data alone.
    platform::LevelSetup engineOnly(std::string script, std::string cutscenes = "") {
        platform::LevelSetup setup;
        setup.script = std::move(script);
        setup.cutscenes = std::move(cutscenes);
        setup.gameLayer = false;
        return setup;
    }
};

TEST_F(LevelLoading, ADataLevelLoadsWithItsCutscenes) {
    // An entry left in the registry before the load shows whether loading a cutscene file starts
    // from an empty one.
    S.setGlobal("animationsDesc", Value(tableOf(S, {{"stale", tableOf(S, {{"id", "old"}})}})));
    Table* level = game.loadLevel(
        engineOnly("script/levels/story_fixture", "script/animations/story_fixture"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(game.level(), level);
    EXPECT_EQ(level->get("musicMood").str(), "calm");
    EXPECT_EQ(S.global("hero").table()->get("name").str(), "merevinn");
    Table* list = S.global("animationsList").table();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->length(), 1u);  // the registry was emptied before the file ran
    EXPECT_EQ(list->rawgeti(1).table()->get("id").str(), "preShift");
    EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Waiting);
    EXPECT_TRUE(S.global("levelDesc").isTable());  // still readable while the level runs
}

TEST_F(LevelLoading, AScriptMustLeaveALevelDescription) {
    // A script that cannot be found raises a script error instead of giving back a null level.
    EXPECT_THROW(game.loadLevel(engineOnly("script/levels/no_such_level")), ScriptError);
    // A code module registered under a script path is loaded as if it were that file. This one
    // runs without error but sets no description.
    engine::registerCodeModule("script/levels/leaves_nothing",
                               [](State&, Args) { return Values(); });
    EXPECT_NE(testsupport::errorOf([&] {
                  game.loadLevel(engineOnly("script/levels/leaves_nothing"));
              }).find("left no levelDesc"),
              std::string::npos);
}

TEST_F(LevelRuntime, TheHintArrowFollowsEveryWayAnObjectComesToAsk) {
    Table* lampClass = engine::deriveScriptClass(S, "Lamp", "Sprite");
    auto object = [&](const char* cls, const char* name) {
        return tableOf(S, {{"class", cls}, {"name", name}});
    };
    // The order of the list matters: when several objects ask for the arrow, the earlier one gets
    // it, so lamp comes before chart and chart before cap.
    Table* level =
        start(describe({{"objects", listOf(S, {object("Lamp", "lamp"), object("Sprite", "chart"),
                                               object("Sprite", "cap")})}}));
    auto node = [&](const char* name) { return level->call("getSpriteExt", name).first().table(); };
    // The flag is captured by reference, so a test can change the answer later without touching
    // the function. The variable passed in must outlive the function; a literal true would leave
    // it referring to a dead temporary.
    auto answer = [&](const bool& flag) {
        return S.fn("asks", [&flag](State&, Args) { return Values(Value(flag)); });
    };
    // Gives the newest arrow record, not one made in this frame, so an arrow that stays where it
    // is still reads as the same name.
    auto frame = [&] {
        advance(level, 100);
        Strings seen = game.recordsOf("hintArrow");
        return seen.empty() ? std::string() : seen.back();
    };
    const bool yes = true;
    bool lampAsks = false;
    EXPECT_EQ(frame(), "");
    node("chart")->set("needsHintArrow", answer(yes));  // an object's own question
    EXPECT_EQ(frame(), "chart");
    // The class gains its question after the object was built. It answers false for now, so the
    // arrow stays on chart.
    lampClass->rawset("needsHintArrow", answer(lampAsks));  // one its class gains later
    EXPECT_EQ(frame(), "chart");
    lampAsks = true;  // the answer changes with nothing written
    EXPECT_EQ(frame(), "lamp");
    // With the class's question gone, the arrow has to fall back to chart, which still asks.
    lampClass->rawset("needsHintArrow", Value());
    EXPECT_EQ(frame(), "chart");
    // Here the question is not stored at all: a getter makes a new function each time the field is
    // read.
    lampClass->callStatic("setGetter", S.str("needsHintArrow"),
                          S.fn("getter", [&](State&, Args) { return Values(answer(yes)); }));
    EXPECT_EQ(frame(), "lamp");
    // Clears the getter, or lamp would go on winning over the objects after it.
    lampClass->callStatic("setGetter", S.str("needsHintArrow"), Value());
    // A question that puts the question on an object after it: that one is asked in the same
    // frame.
    node("chart")->set("needsHintArrow", S.fn("passes", [&](State&, Args) {
        node("cap")->set("needsHintArrow", answer(yes));
        return Values(Value(false));
    }));
    // Chart answers no after giving cap its question, and cap comes later in the list, so the same
    // frame reaches it.
    EXPECT_EQ(frame(), "cap");
}

namespace {

// A short gameplay shift of the fixture data, played in the harness.
struct ShiftClock : testsupport::FixtureLevel {};

}  // namespace

// The shift runs as long as the level's values say when each frame comes, whoever changed them.
TEST_F(ShiftClock, TheShiftLastsAsLongAsItsValuesSayNow) {
    struct Case {
        const char* write;
        double length;
        // The finish is the length rounded up to a multiple of 16: 2000 is 125 frames exactly,
        // 3000 needs 188 frames (3008) and 2500 needs 157 (2512). A length of 1000 is already past
        // when it is written at 1008, so the next frame, 1024, ends the shift.
        int64_t finish;  // the frame the shift's finish begins in, -1 for not within the test
    };
    // Frames of 16 ms: the finish comes in the first frame that reaches the length.
    const Case cases[] = {
        {"", 2000, 2000},
        {"level.values.shiftDuration = 3000", 3000, 3008},
        {"rawset(level.values, 'shiftDuration', 3000)", 3000, 3008},
        {"level.values = { maxTraySize = 3, shiftDuration = 2500 }", 2500, 2512},
        {"level.values.shiftDuration = 1000", 1000, 1024},
        {"level.values.shiftDuration = nil", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        // A new game for each case also starts with no records, which matters because the first
        // shift record is examined below.
        newGame();
        loadLevel("script/levels/progression_fixture");
        // 63 frames of 16 ms, just past the middle of the 2000 ms shift: 1008 / 2000 = 0.504.
        game().advance(1008);
        EXPECT_NEAR(num("level.elapsedTimeFraction"), 1008.0 / 2000, 1e-9);
        // The raw write skips metamethods and another case replaces the whole values table, so a
        // clock that relied on noticing writes to the old table would miss them.
        run(c.write);
        int64_t finish = -1;
        // Stops at the first finish or at 4000 ms, beyond the longest length tested. With no
        // duration the loop runs out and finish stays -1.
        for (int64_t t = 1008; t < 4000 && finish < 0; t += 16) {
            game().advance(16);
            if (!of("shift").empty() && of("shift").front() == "finish") finish = t + 16;
            // The fraction is checked up to the frame before the finish. The second condition also
            // leaves out the case without a duration, whose length of 0 would be divided by.
            if (finish < 0 && c.finish > 0) {
                // The time already played is measured against the new length, so the fraction can
                // fall: with 3000 it goes from 0.504 to 1024 / 3000, about 0.341, in one frame.
                EXPECT_NEAR(num("level.elapsedTimeFraction"), double(t + 16) / c.length, 1e-9);
                EXPECT_EQ(text("level.isShiftClosed"), "false");
            }
        }
        EXPECT_EQ(finish, c.finish);
        if (c.finish > 0) {
            // The level counts as closed from the frame in which the finish begins.
            EXPECT_EQ(text("level.isShiftClosed"), "true");
        }
    }
}
