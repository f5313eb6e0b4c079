/*
 * Drives the game's pointer calls and checks which objects react and in what order. The fixture
 * builds objects whose handlers write to a shared log and puts a bare table in the global level,
 * so the tests can compare whole event sequences. The cases cover press and release, hit testing,
 * tasks that take a click, extra click areas and highlighting. Positions are given in the same
 * coordinates that the level's release handler receives.
 */
#include <gtest/gtest.h>

#include "engine/ClassSystem.h"
#include "platform/Game.h"
#include "support/Errors.h"

using namespace vm;
using platform::Game;
using Strings = std::vector<std::string>;

namespace {

// Objects whose pointer handlers log "<name> <handler>"; the level logs its release.
struct Input : ::testing::Test {
    Game game;
    // Members are initialized in the order they are declared, so game has to stand before this
    // reference into it.
    State& S = game.state();
    Strings log;

    void SetUp() override {
        Table* cls = engine::deriveScriptClass(S, "Pad", "Object");
        for (const char* h : {"onMouseDown", "onMouseUp", "onClick", "onMouseOver", "onMouseOut"}) {
            std::string hook = h;
            // The handler sits on the class, so all pads share it, and the first argument tells
            // which object was hit. The hook name is captured by value because the handler
            // outlives the loop.
            cls->rawset(h, S.fn(hook, [this, hook](State&, Args a) {
                log.push_back(a[0].table()->getString("name") + " " + hook);
                return Values();
            }));
        }
        Table* level = S.newTable();
        // The first argument is the level itself, so the coordinates start at index 1.
        level->rawset("onMouseUp", S.fn("onMouseUp", [this](State& S, Args a) {
            log.push_back("level onMouseUp " + S.toString(a[1]) + "," + S.toString(a[2]));
            return Values();
        }));
        S.setGlobal("level", Value(level));
    }
    Table* pad(const char* name, double x, double y,
               std::initializer_list<std::pair<std::string_view, Item>> more = {}) {
        Table* d = tableOf(S, {{"class", "Pad"}, {"name", name}, {"x", x}, {"y", y}});
        // The extra fields are written last, so a test can override the name, class or position
        // set above.
        for (const auto& [k, v] : more)
            d->rawset(k, v.in(S));
        return game.build(d);
    }
};

}  // namespace

TEST_F(Input, AReleaseRunsTheObjectThenItsClickThenTheLevel) {
    pad("bed", 100, 100);
    game.clickOn("bed");
    EXPECT_EQ(log, (Strings{"bed onMouseDown", "bed onMouseUp", "bed onClick",
                            "level onMouseUp 100,100"}));
    EXPECT_EQ(game.recordsOf("click"), Strings{"bed"});
}

TEST_F(Input, PressAndReleaseOnDifferentObjectsIsNoClick) {
    pad("bed", 100, 100);
    pad("desk", 400, 100);
    game.pressOn("bed");
    game.move(400, 100);
    // The release goes to bed, which took the press, although the pointer is over desk. Desk gets
    // neither onMouseUp nor onClick.
    game.releaseOn("desk");
    // The pressed bed is under the pointer until it moves away.
    EXPECT_EQ(log, (Strings{"bed onMouseDown", "bed onMouseOut", "desk onMouseOver",
                            "bed onMouseUp", "level onMouseUp 400,100"}));
}

TEST_F(Input, TheTopmostShownClickableObjectIsHit) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<std::string_view, Item>> top;
        const char* hit;
    };
    const Case cases[] = {
        {"later sibling on top", {}, "top"},
        {"hidden", {{"visible", false}}, "bottom"},
        {"transparent", {{"alpha", 0}}, "bottom"},
        {"not clickable", {{"clickable", false}}, "bottom"},
        {"lower floor", {{"floor", -1}}, "bottom"},
        {"anchored away", {{"anchor", "topLeft"}}, "bottom"},  // its box starts at the point
        {"sized to miss", {{"width", 10}, {"height", 10}, {"x", 60}}, "bottom"},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps the objects of earlier cases from being hit.
        Game g;
        State& S = g.state();
        Table* bottom =
            g.build(tableOf(S, {{"class", "Object"}, {"name", "bottom"}, {"x", 50}, {"y", 50}}));
        Table* d = tableOf(S, {{"class", "Object"}, {"name", "top"}, {"x", 50}, {"y", 50}});
        for (const auto& [k, v] : c.top)
            d->rawset(k, v.in(S));
        g.build(d);
        // The point lies 5 left of and above the shared position 50,50. A top box that starts at
        // 50 misses it, and so does one 10 wide placed at x 60, which cannot reach further left
        // than 50.
        Table* hit = g.hitAt(45, 45);
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->getString("name"), c.hit) << c.name;
        (void)bottom;
    }
    // A child is drawn over its parent; a hidden parent hides its children.
    Game g;
    State& S2 = g.state();
    Table* parent = g.build(tableOf(S2, {{"class", "Object"}, {"name", "parent"}, {"x", 100}}));
    // A child's position is relative to its parent, so 100 - 100 puts it at x 0.
    g.build(tableOf(S2, {{"class", "Button"}, {"name", "child"}, {"x", -100}}), parent);
    EXPECT_EQ(g.hitAt(0, 0)->getString("name"), "child");
    parent->set("visible", Value(false));
    EXPECT_EQ(g.hitAt(0, 0), nullptr);
    EXPECT_EQ(testsupport::errorOf([&] { g.clickOn("nobody"); }), "No node named 'nobody'");
}

TEST_F(Input, RunningTasksTakeTheClickFirst) {
    pad("bed", 0, 0);
    Table* cls = engine::deriveScriptClass(S, "WaitForClick", "ScriptTask");
    // Returning true claims the click, which keeps it from the object's onClick.
    cls->rawset("click", S.fn("click", [this](State&, Args) {
        log.push_back("task click");
        return Values(Value(true));
    }));
    Table* task = S.global("taskSystem")
                      .table()
                      ->call("addTask", tableOf(S, {{"class", "WaitForClick"}, {"duration", -1}}))
                      .first()
                      .table();
    game.advance(10, 10);
    game.click(0, 0);
    // The task's entry stands where bed onClick would be. The object still sees the press and
    // release, and the level still gets its release.
    EXPECT_EQ(log,
              (Strings{"bed onMouseDown", "bed onMouseUp", "task click", "level onMouseUp 0,0"}));
    // A click on nothing still reaches the tasks.
    log.clear();
    game.click(500, 500);
    EXPECT_EQ(log, (Strings{"task click", "level onMouseUp 500,500"}));
    S.global("taskSystem").table()->call("cancelTask", task);
    log.clear();
    game.click(0, 0);
    // With the task cancelled, the third entry, after the press and the release, is the object's
    // click again.
    EXPECT_EQ(log[2], "bed onClick");
}

TEST_F(Input, AnExtraClickAreaActsForItsObject) {
    Table* bed = pad("bed", 0, 0);
    Table* sheet = game.build(tableOf(S, {{"class", "Sprite"}, {"name", "sheet"}, {"x", 300}}));
    sheet->set("clickable", Value(true));
    // From here on, pointer events on sheet run the handlers of bed, while the level still
    // receives the position of the sheet, 300,0.
    bed->call("addObjectToController", sheet);
    game.clickOn("sheet");
    EXPECT_EQ(
        log, (Strings{"bed onMouseDown", "bed onMouseUp", "bed onClick", "level onMouseUp 300,0"}));
}

TEST_F(Input, TheObjectUnderThePointerIsHighlightedUnlessItSaysNot) {
    Table* bed = pad("bed", 100, 100);
    Table* desk = pad("desk", 400, 100, {{"doHighlight", false}});
    game.move(100, 100);
    EXPECT_TRUE(bed->get("highlighted").truthy());
    game.move(400, 100);
    EXPECT_FALSE(bed->get("highlighted").truthy());
    // Leaving an object writes false rather than removing the field. Desk refuses highlighting, so
    // its field is not written at all and stays nil.
    EXPECT_TRUE(bed->get("highlighted").isBool());
    EXPECT_TRUE(desk->get("highlighted").isNil());
    game.move(100, 100);
    EXPECT_TRUE(bed->get("highlighted").truthy());
}
