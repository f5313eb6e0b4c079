/*
 * Builds objects from descriptor tables in a game with no level loaded and drives their script
 * methods from C++. Results are read from the objects' tables and from the game's record log. The
 * stationary helper tests put a native function on the instance in place of the class's method, so
 * that calls can be counted. Time moves in two ways: one test calls an object's tick itself,
 * others advance the whole game.
 */
#include <gtest/gtest.h>

#include "engine/ClassSystem.h"
#include "platform/Game.h"

using namespace vm;
using platform::Game;
using Strings = std::vector<std::string>;

namespace {

struct Objects : ::testing::Test {
    Game game;
    State& S = game.state();
    // Builds an object from a class, a name and further fields. The extra fields are written last,
    // so one that repeats "class" or "name" replaces the argument.
    Table* make(const char* cls, const char* name,
                std::initializer_list<std::pair<std::string_view, Item>> more = {}) {
        Table* d = tableOf(S, {{"class", cls}, {"name", name}});
        for (const auto& [k, v] : more)
            d->rawset(k, v.in(S));
        return game.build(d);
    }
};

}  // namespace

TEST_F(Objects, ClassChains) {
    struct Case {
        const char* cls;
        const char* base;
    };
    // Each row checks one link, the direct base. Together they give longer chains: Customer,
    // PimCharacter, Character, Object, SpriteExt, Sprite.
    for (const Case& c :
         {Case{"SpriteExt", "Sprite"}, Case{"Object", "SpriteExt"}, Case{"Character", "Object"},
          Case{"PimCharacter", "Character"}, Case{"StationaryCharacter", "Character"},
          Case{"Customer", "PimCharacter"}, Case{"IngredientButton", "Object"},
          Case{"Table", "Object"}, Case{"BalloonDialog", "Dialog"}, Case{"TypeLabel", "Label"}}) {
        Table* cls = engine::getClass(S, c.cls);
        // An assertion and not an expectation, because the next line dereferences the class.
        ASSERT_NE(cls, nullptr) << c.cls;
        EXPECT_EQ(cls->get("super").table(), engine::getClass(S, c.base)) << c.cls;
    }
}

TEST_F(Objects, ClickableDefaultsAndTheEnginesClickRule) {
    struct Case {
        const char* cls;
        bool clickable;
    };
    // Character derives from Object but does not keep its clickable default.
    for (const Case& c : {Case{"Object", true}, Case{"Button", true}, Case{"Character", false},
                          Case{"Sprite", false}}) {
        EXPECT_EQ(make(c.cls, "x")->get("clickable").truthy(), c.clickable) << c.cls;
    }
    // The engine takes the click (true: no work) when the object cannot be clicked.
    Table* bed = make("Object", "bed");
    EXPECT_FALSE(bed->call("native_onClick").first().truthy());
    for (const char* setup : {"clickable", "visible", "alpha"}) {
        // A new object for each setting, so that only one thing at a time stands in the way of the
        // click.
        Table* o = make("Object", "o");
        o->set(setup, std::string_view(setup) == "alpha" ? Value(0) : Value(false));
        EXPECT_TRUE(o->call("onClick").first().truthy()) << setup;
    }
    // A field in the descriptor wins over the class default, which for Character is false.
    Table* helper = make("Character", "nadia", {{"clickable", true}});
    EXPECT_TRUE(helper->get("clickable").truthy());
}

TEST_F(Objects, TheEnginesWorkerIsTheHero) {
    Table* bed = make("Object", "bed");
    EXPECT_TRUE(bed->call("native_getWorkCharacter").first().isNil());
    Table* hero = make("PimCharacter", "merevinn");
    // The worker is looked up at the time of the call: the bed was built before there was a hero,
    // and its next answer is the hero all the same.
    S.setGlobal("hero", Value(hero));
    EXPECT_EQ(bed->call("getWorkCharacter").first().table(), hero);
    EXPECT_TRUE(hero->call("getWorkCharacter").first().isNil());  // not on itself
    EXPECT_TRUE(bed->call("native_onWorkStart", S.newTable()).first().boolean());
}

TEST_F(Objects, WorkPositionIsTheObjectsOwnUntilGiven) {
    Table* bed = make("Object", "bed", {{"x", 10}, {"y", 20}});
    // With no workPos given, the object's own x and y stand in for it.
    EXPECT_EQ(bed->get("workPos").table()->get("y").number(), 20);
    Table* cot = make("Object", "cot", {{"workPos", Value(tableOf(S, {{"x", 1}, {"y", 2}}))}});
    EXPECT_EQ(cot->get("workPos").table()->get("x").number(), 1);
    EXPECT_EQ(cot->call("getWorkPos").first().table()->get("y").number(), 2);
}

TEST_F(Objects, CalcValueAppliesModifiersThenUpgrades) {
    Table* cooker = make("Object", "cooker", {{"workDuration", 1000}, {"label", "hot"}});
    // The object's own multiplier comes before its adder: 1000 × 0.5 + 100 = 600. Adding first
    // would give 550, and 220 instead of 240 at the end.
    cooker->set("valueMultipliers", Value(tableOf(S, {{"workDuration", 0.5}})));
    cooker->set("valueAdders", Value(tableOf(S, {{"workDuration", 100}})));
    // Builds one upgrade entry: the value it changes, the object it is for, as a name or a list of
    // names, and the factor.
    auto upgrade = [&](Value object, double value) {
        return Value(tableOf(S, {{"id", "workDuration"}, {"object", object}, {"value", value}}));
    };
    Table* player = S.global("player").table();
    // The first entry applies because its list contains "cooker". The second names only the oven,
    // and its factor of 999 would show at once if it were applied here.
    player->call("addUpgrade",
                 tableOf(S, {{"upgradeGroup", "shop_room1_ovens"},
                             {"valueMultipliers",
                              listOf(S, {upgrade(Value(listOf(S, {"oven", "cooker"})), 0.8),
                                         upgrade(S.str("oven"), 999)})}}));
    // Upgrades from different groups multiply: 600 × 0.8 = 480, then × 0.5 = 240.
    player->call("addUpgrade",
                 tableOf(S, {{"upgradeGroup", "shop_room1_cookers"},
                             {"valueMultipliers", listOf(S, {upgrade(S.str("cooker"), 0.5)})}}));
    // (1000 × 0.5 + 100) × 0.8 × 0.5
    EXPECT_EQ(cooker->call("calcValue", "workDuration").first().number(), 240);
    // A value the object lacks gives the fallback passed in, or nil when there is none.
    EXPECT_EQ(cooker->call("calcValue", "missing", 7).first().number(), 7);
    EXPECT_TRUE(cooker->call("calcValue", "missing").first().isNil());
    EXPECT_EQ(cooker->call("calcValue", "label").first().str(), "hot");  // not a number
    cooker->set("decay", Value(2.7));
    // The fraction is dropped, not rounded: 2.7 gives 2 and not 3.
    EXPECT_EQ(cooker->call("calcValueI", "decay").first().number(), 2);
}

TEST_F(Objects, ControllerLookAndHints) {
    Table* bed = make("Object", "bed", {{"stock", 3}});
    Table* pillow = make("Object", "pillow");
    bed->call("addObjectToController", pillow);
    EXPECT_EQ(game.hitAt(0, 0), bed);  // the later pillow is on top, and belongs to the bed
    // Once released, the pillow answers for its own hits again.
    bed->call("removeObjectFromController", pillow);
    EXPECT_EQ(game.hitAt(0, 0), pillow);
    bed->call("updateAppearance");
    EXPECT_EQ(game.recordsOf("look"), Strings{"bed stock=3"});

    Table* hints = S.global("hints").table();
    hints->call("successfulSequence", "entertainer");
    hints->call("doTrayFullTip");
    EXPECT_TRUE(hints->call("isSequenceDone", "entertainer").first().truthy());
    // A sequence never reported as successful counts as not done.
    EXPECT_FALSE(hints->call("isSequenceDone", "mouse").first().truthy());
    EXPECT_EQ(game.recordsOf("hint"), (Strings{"done entertainer", "trayFull"}));
}

TEST_F(Objects, ABalloonIsGoneAfterItsHidingTime) {
    Table* nurse = make("PimCharacter", "nurse");
    Table* balloon = nurse
                         ->call("newChild", tableOf(S, {{"class", "BalloonDialog"},
                                                        {"owner", Value(nurse)},
                                                        {"dialogId", "HELLO"}}))
                         .first()
                         .table();
    // The owner's table of open messages, keyed by dialog id, is filled by hand here so that the
    // test can see the balloon take its entry out when it goes.
    nurse->set("messageDialogs", Value(tableOf(S, {{"HELLO", Value(balloon)}})));
    balloon->call("onShow");
    balloon->call("onHide", 300);
    // The second call must not cut the 300 ms short or record another "hide": the balloon is still
    // there at 290 and gone at 310.
    balloon->call("onHide", 0);  // already hiding
    game.advance(290, 10);
    EXPECT_FALSE(balloon->rawget("__deleted").truthy());
    game.advance(20, 10);
    EXPECT_TRUE(balloon->rawget("__deleted").truthy());
    EXPECT_TRUE(nurse->get("messageDialogs").table()->get("HELLO").isNil());
    EXPECT_EQ(game.recordsOf("balloon"),
              (Strings{"show HELLO on nurse", "hide HELLO", "gone HELLO"}));
}

TEST_F(Objects, AStationaryHelperAwayFromItsPostIsSentBack) {
    // Standing at x = 50 with its post at 0,0, the helper counts as away.
    Table* helper = make("StationaryCharacter", "nadia", {{"x", 50}});
    helper->set("waitPosition", Value(tableOf(S, {{"x", 0}, {"y", 0}})));
    int calls = 0;
    // Set on the instance, this hides the class's method, so the helper is not really moved and
    // stays away from its post throughout.
    helper->rawset("backToWaitPosition", S.fn("back", [&](State&, Args) {
        ++calls;
        return Values();
    }));
    // Nine ticks make 900 ms. The reset starts the count again, so nine more make 900 and not
    // 1800, and it is the tenth after the reset, at 1000, that sends the helper back.
    for (int i = 0; i < 9; ++i)
        helper->call("tick", 100);
    helper->call("resetStationaryTimer");
    for (int i = 0; i < 9; ++i)
        helper->call("tick", 100);
    EXPECT_EQ(calls, 0);
    helper->call("tick", 100);
    EXPECT_EQ(calls, 1);
}

// A helper is sent back only without a task, and at its post only when it has no delay to wait.
TEST_F(Objects, AStationaryHelperIsSentBackOnlyWithoutATask) {
    struct Case {
        double x;
        double delay;  // negative: none given
        bool task;
        int sent;
    };
    // A task holds the helper in every row that has one. Without a task, a delay of 0 sends it
    // back from x = 50 and even at its post, but with no delay given it is left alone there.
    for (const Case& c : {Case{0, 0, false, 1}, Case{0, 0, true, 0}, Case{0, -1, false, 0},
                          Case{50, 0, true, 0}, Case{50, 0, false, 1}, Case{50, -1, true, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "x " << c.x << " delay " << c.delay << " task " << c.task);
        // Under the scene, which ticks it each frame.
        Table* helper = game.build(
            tableOf(S, {{"class", "StationaryCharacter"}, {"name", "nadia"}, {"x", c.x}, {"y", 0}}),
            S.global("scene").table());
        helper->set("waitPosition", Value(tableOf(S, {{"x", 0}, {"y", 0}})));
        // For a negative delay the field is left unset, so the class's own default applies.
        if (c.delay >= 0) helper->set("stationaryReturnDelay", Value(c.delay));
        int sent = 0;
        helper->rawset("backToWaitPosition", S.fn("back", [&](State&, Args) {
            ++sent;
            return Values();
        }));
        if (c.task)
            S.global("taskSystem")
                .table()
                ->call("addTask", tableOf(S, {{"class", "ScriptTask"},
                                              {"actor", Value(helper)},
                                              {"duration", -1}}));
        game.advance(100, 100);
        EXPECT_EQ(sent, c.sent);
        // Removed while `sent` is still alive: the callback refers to it, and the next row's
        // advance would otherwise tick this helper as well.
        helper->call("remove");
    }
}
