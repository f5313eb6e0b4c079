#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

struct Scenes : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/scene_fixture");
    }
};

}  // namespace

TEST_F(Scenes, TheLevelPlaysInTheSceneAtTheRootAndDialogsOpenAboveIt) {
    EXPECT_EQ(text("scene.className .. ' ' .. scene.parent.name"), "GameScene root");
    EXPECT_TRUE(eval("level.parent == scene").truthy());
    EXPECT_TRUE(eval("scene:getDialogLayer().parent == scene").truthy());
    // A dialog's button over the source takes the click there.
    run("d = scene:openDialog({ class = 'Dialog', name = 'quiz', children = {"
        "  { class = 'Button', name = 'answer', x = 500, y = 800, width = 200, height = 80 } } })");
    EXPECT_TRUE(eval("d.parent == scene:getDialogLayer()").truthy());
    EXPECT_EQ(of("dialog"), Strings{"open quiz"});
    Table* hit = game().hitAt(500, 800);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(st().toString(hit->get("name")), "answer");
    run("d:removeFromParent()");
    EXPECT_EQ(st().toString(game().hitAt(500, 800)->get("name")), "src");
}

TEST_F(Scenes, DialogLayerNodesTickEveryFrameUntilTheyGo) {
    run("d = scene:openDialog({ class = 'Dialog', name = 'quiz', "
        "  onTick = function(self, ms) note('quiz', ms) end, children = {"
        "  { class = 'Sprite', name = 'clock', onTick = function(self, ms) note('clock', ms) end }"
        "} })");
    game().advance(32);
    EXPECT_EQ(log, (Strings{"quiz 16", "clock 16", "quiz 16", "clock 16"}));
    log.clear();
    run("d:removeFromParent()");
    game().advance(32);
    EXPECT_TRUE(log.empty());
}

TEST_F(Scenes, TheLevelsNodesTickOnceAFrame) {
    // The scene ticks what lies outside the level; the level ticks its own nodes.
    run("level:getObject('src').onTick = function(self, ms) note('src', ms) end");
    game().advance(16);
    EXPECT_EQ(log, Strings{"src 16"});
}

TEST_F(Scenes, ANodeTicksWhatItsClassOrItselfGivesAtTheTimeItTicks) {
    // Three nodes a, b, c (b of a class without a tick) in the level and under the dialog layer;
    // after a first frame the change runs, and the next frame shows who ticks what.
    struct Case {
        const char* change;
        Strings next;
    };
    const Case cases[] = {
        {"", {"a class", "c class"}},
        {"function Ticker:onTick() note(self.name, 'replaced') end", {"a replaced", "c replaced"}},
        {"Ticker.onTick = nil", {}},
        {"a.onTick = function(self) note(self.name, 'own') end", {"a own", "c class"}},
        {"b.onTick = function(self) note(self.name, 'own') end", {"a class", "b own", "c class"}},
        {"b.tick = function(self) note(self.name, 'tick') end", {"a class", "b tick", "c class"}},
        {"a.onTick = function() note('a own') end; a.onTick = nil", {"a class", "c class"}},
        {"function Quiet:tick() note(self.name, 'tick') end", {"a class", "b tick", "c class"}},
        {"setmetatable(c, Other)", {"a class", "c other"}},
        {"setmetatable(b, Other)", {"a class", "b other", "c class"}},
        // A tick that changes a later node's tick in the same frame: that node ticks the new.
        {"a.onTick = function() note('a own'); c.onTick = function() note('c new') end end",
         {"a own", "c new"}},
        {"a.onTick = function() note('a own'); b.onTick = function() note('b new') end end",
         {"a own", "b new", "c class"}},
        // Removed in the frame: skipped; added in the frame: ticks from the next.
        {"a.onTick = function() note('a own'); c:removeFromParent() end", {"a own"}},
        {"a.onTick = function() note('a own'); make({ class = 'Ticker', name = 'd' }) end",
         {"a own", "c class"}},
        // Other ways to give a tick (a raw write, a parent class, a getter), a new draw order,
        // and class, tree or unrelated changes made by a tick during the frame.
        {"rawset(b, 'onTick', function(self) note(self.name, 'raw') end)",
         {"a class", "b raw", "c class"}},
        {"function Calm:onTick() note(self.name, 'calm') end", {"a class", "b calm", "c class"}},
        {"Quiet.setGetter('onTick', function(self) return function() note('b got') end end)",
         {"a class", "b got", "c class"}},
        {"a.floor = 5", {"c class", "a class"}},
        {"c.floor = -5", {"c class", "a class"}},
        {"a.onTick = function() note('a own'); c.floor = -5 end", {"a own", "c class"}},
        {"a.onTick = function() note('a own'); b.onTick = function() note('b new') end; "
         "c:removeFromParent() end",
         {"a own", "b new"}},
        {"a.onTick = function() note('a own'); setmetatable(b, Other) end",
         {"a own", "b other", "c class"}},
        {"a.onTick = function() note('a own'); rawset(c, 'onTick', nil); Ticker.onTick = nil end",
         {"a own"}},
        {"a.onTick = function() note('a own'); local t = {onTick = 1} end", {"a own", "c class"}},
        {"a.onTick = function() note('a own'); b:addChild(c) end", {"a own", "c class"}},
    };
    for (const char* parent : {"level.gameLayer", "scene:getDialogLayer()"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(parent) + ": " + c.change);
            newGame();
            loadLevel("script/levels/scene_fixture");
            run("Ticker = deriveScriptClass('Ticker', 'Sprite')\n"
                "function Ticker:onTick() note(self.name, 'class') end\n"
                "Other = deriveScriptClass('OtherTicker', 'Sprite')\n"
                "function Other:onTick() note(self.name, 'other') end\n"
                "Calm = deriveScriptClass('Calm', 'Sprite')\n"
                "Quiet = deriveScriptClass('Quiet', 'Calm')\n"
                "function make(desc) return " +
                std::string(parent) +
                ":newChild(desc) end\n"
                "a = make({ class = 'Ticker', name = 'a' })\n"
                "b = make({ class = 'Quiet', name = 'b' })\n"
                "c = make({ class = 'Ticker', name = 'c' })");
            game().advance(16);
            EXPECT_EQ(log, (Strings{"a class", "c class"}));
            run(c.change);
            log.clear();
            game().advance(16);
            EXPECT_EQ(log, c.next);
        }
    }
}

TEST_F(Scenes, GetChildFindsANodeAnywhereInTheScene) {
    run("scene:openDialog({ class = 'Dialog', name = 'quiz' })");
    struct Case {
        const char* expr;
        const char* found;
    };
    for (const Case& c :
         {Case{"scene:getChild('src')", "src"}, Case{"scene:getChild('quiz')", "quiz"},
          Case{"scene:getChild('dialogLayer')", "dialogLayer"},
          Case{"scene:getChild('nowhere')", "nil"}, Case{"scene:getChild(7)", "nil"}}) {
        EXPECT_EQ(text("(" + std::string(c.expr) + " or {}).name"), c.found) << c.expr;
    }
    run("cover = scene:getDialogLayer():newChild({ class = 'Sprite', name = 'COVER_' })");
    EXPECT_TRUE(eval("scene:getChild('COVER_') == cover").truthy());
}

TEST_F(Scenes, ADialogOpensByItsRegistryName) {
    run("dialogs = { yes_no = { class = 'Dialog', name = 'yes_no', autoCenter = true } }");
    run("d = scene:openDialog('yes_no')");
    EXPECT_EQ(text("d.className .. ' ' .. tostring(d.autoCenter)"), "Dialog true");
    EXPECT_EQ(of("dialog"), Strings{"open yes_no"});
    EXPECT_EQ(errorOf([&] { run("scene:openDialog('surprise')"); }),
              "Unknown dialog 'surprise' in dialogs");
    EXPECT_EQ(errorOf([&] { run("scene:openDialog()"); }),
              "openDialog needs a descriptor or the name of a dialog");
}

TEST_F(Scenes, ANewLevelPlaysInANewScene) {
    // The scene the engine starts with, with a dialog open: the level's own scene replaces it.
    // (A level loaded over another plays in a fresh state, where the old scene is gone too.)
    newGame();
    run("old, d = scene, scene:openDialog({ class = 'Dialog', name = 'quiz' })");
    loadLevel("script/levels/scene_fixture");
    EXPECT_FALSE(eval("scene == old").truthy());
    EXPECT_TRUE(eval("old.__deleted and d.__deleted").truthy());
    EXPECT_EQ(text("scene:getChild('quiz')"), "nil");
    EXPECT_TRUE(eval("level.parent == scene").truthy());
}

TEST(SceneWithoutLevel, TheEngineStartsWithASceneWhoseDialogsTick) {
    platform::Game game;
    State& S = game.state();
    int ticks = 0;
    S.setGlobal("count", S.fn("count", [&](State&, Args) {
        ++ticks;
        return Values();
    }));
    testsupport::runScript(S,
                           "scene:openDialog({ class = 'Dialog', name = 'loading', onTick = "
                           "function() count() end })");
    game.advance(48);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Scenes, EveryLevelLoadRunsTheConstantsTheFloatersAndTheHints) {
    for (const char* global : {"achievementIds", "floaters", "hintDesc", "getAchievementId"})
        EXPECT_FALSE(st().global(global).isNil()) << global;
    run("floaters = nil; hintDesc = nil; achievementIds = nil");
    loadLevel("script/levels/scene_fixture");
    for (const char* global : {"achievementIds", "floaters", "hintDesc"})
        EXPECT_FALSE(st().global(global).isNil()) << global;
}

TEST_F(Scenes, ALevelsEventTicksWhatItGainsByAClassLinkedLater) {
    // A plain table the level took as its event, linked to a class only after frames ran.
    run("e = {} level.event = e cls = { onTick = function() note('event') end }");
    game().advance(16);
    run("setmetatable(e, cls)");
    game().advance(16);
    EXPECT_EQ(log, Strings{"event"});
}

// A source with nothing to run is passed by in the frame; a tick before it in the frame that
// gives it a timer has it run that timer from the same frame, one after it from the next.
TEST_F(Scenes, AnIdleSourceGivenATimerByAnEarlierTickRunsItInTheSameFrame) {
    struct Case {
        double floor;        // the giver's place: before the source (below its floor) or after
        size_t availableBy;  // frames from the giving until the source is available again
    };
    for (const Case& c : {Case{-5, 2}, Case{5, 3}}) {
        SCOPED_TRACE(c.floor);
        newGame();
        loadLevel("script/levels/scene_fixture");
        run("src = level:getObject('src'); src.prepareDuration = 32; give = false\n"
            "giver = level.gameLayer:newChild({ class = 'Sprite', name = 'giver', floor = " +
            std::to_string(c.floor) +
            " })\n"
            "giver.onTick = function() if give then give = false; src.state = 'prepare' end end");
        game().advance(48);
        game().dropRecords();
        run("give = true");
        size_t frames = 0;
        while (of("state") != Strings{"src prepare", "src available"} && frames < 10) {
            game().advance(16);
            ++frames;
        }
        EXPECT_EQ(frames, c.availableBy);
    }
}
