#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

// The waiting corner: a rug, a bench and a screen at one spot, and a 200 × 80 notice board.
struct Nodes : testsupport::FixtureLevel {
    void SetUp() override { load(); }
    void load() {
        newGame();
        loadLevel("script/levels/nodes_fixture", {"rug", "bench", "screen", "board"});
        run("function corner(list) local out = {} "
            "for _, n in ipairs(list) do "
            "if n == rug or n == bench or n == screen then out[#out + 1] = n.name end end "
            "return table.concat(out, ' ') end");
    }
    // The three overlapping objects from back to front: as the game layer keeps its children
    // (the draw order) and as the engine's walk meets them.
    std::string drawOrder() { return text("corner(level.gameLayer.children)"); }
    std::string walkOrder() {
        return text(
            "(function() local list, layer = {}, level.gameLayer "
            "local n = layer:getNext(layer) "
            "while n do list[#list + 1] = n; n = n:getNext(layer) end "
            "return corner(list) end)()");
    }
    std::string point(const std::string& expr) {
        return text("(function() local p = " + expr + " return p.x .. ',' .. p.y end)()");
    }
};

}  // namespace

TEST_F(Nodes, TheLevelItsLayersAndSpritesAllAnimate) {
    for (const char* node : {"level", "level.gameLayer", "level.topLayer", "board"}) {
        load();
        std::string n = node;
        run(n + ".x = 0 " + n +
            ":animate({ x = 100, duration = 200 }, { alpha = 0.5, duration = 100 })");
        game().advance(100);
        EXPECT_EQ(num(n + ".x"), 50) << node;
        game().advance(200);
        EXPECT_EQ(num(n + ".x"), 100) << node;
        EXPECT_EQ(num(n + ".alpha"), 0.5) << node;
        // A timer on the node, stopped with the node's animations.
        run("ticks = 0 " + n + ":doEvery(50, function() ticks = ticks + 1 end)");
        game().advance(200);
        EXPECT_EQ(num("ticks"), 3) << node;
        run(n + ":cancelAnimations()");
        game().advance(200);
        EXPECT_EQ(num("ticks"), 3) << node;
    }
    // The level's move carries the room on screen.
    load();
    run("level:animate({ x = -300, duration = 100 })");
    game().advance(100);
    EXPECT_EQ(num("board.screenX"), 700);
    EXPECT_EQ(num("board.x"), 1000);
}

TEST_F(Nodes, FloorDecidesWhatDrawsInFrontAndWhatAClickHits) {
    struct Case {
        const char* floors;  // script run before the click
        const char* order;   // the room's objects from back to front
        const char* hit;
    };
    const Case cases[] = {
        {"", "rug bench screen", "screen"},  // equal floors: the later in front
        {"screen.floor = -1", "screen rug bench", "bench"},
        {"rug.floor = 10", "bench screen rug", "rug"},
        {"bench.floor = 5; rug.floor = 5", "screen rug bench", "bench"},  // added before
        // Back to an equal floor, a node returns to its place by insertion.
        {"bench.floor = 5; bench.floor = 0", "rug bench screen", "screen"},
        {"screen.visible = false; bench.floor = -2", "bench rug screen", "rug"},
        {"bench:setup({ floor = 3, alpha = 0.5 })", "rug screen bench", "bench"},
    };
    for (const Case& c : cases) {
        load();
        run(c.floors);
        EXPECT_EQ(drawOrder(), c.order) << c.floors;
        EXPECT_EQ(walkOrder(), c.order) << c.floors;
        game().click(600, 500);
        EXPECT_EQ(of("click"), Strings{c.hit}) << c.floors;
    }
}

TEST_F(Nodes, AnAnchorSetByNameReadsBackAsAPointAndPlacesTheBox) {
    struct Case {
        const char* anchor;
        const char* point;   // in the board's own pixels (200 × 80)
        const char* corner;  // left,top at (1000, 300), at scale 1 and at scale 2
        const char* scaled;
    };
    const Case cases[] = {
        {"'center'", "100,40", "900,260", "800,220"},
        {"''", "100,40", "900,260", "800,220"},
        {"'left'", "0,40", "1000,260", "1000,220"},
        {"'topRight'", "200,0", "800,300", "600,300"},
        {"'bottom'", "100,80", "900,220", "800,140"},
        {"'bottomLeft'", "0,80", "1000,220", "1000,140"},
        {"{ x = 30, y = 10 }", "30,10", "970,290", "940,280"},
    };
    for (const Case& c : cases) {
        run(std::string("board.scale = 1; board.anchor = ") + c.anchor);
        EXPECT_EQ(point("board.anchor"), c.point) << c.anchor;
        EXPECT_EQ(text("board.left .. ',' .. board.top"), c.corner) << c.anchor;
        run("board.scale = 2");
        EXPECT_EQ(text("board.left .. ',' .. board.top"), c.scaled) << c.anchor;
    }
    // The box is the one clicks hit: the edge is inside, a pixel beyond it is not.
    run("board.scale = 1; board.anchor = 'topLeft'");
    EXPECT_EQ(text("tostring(board:isInside(1000, 300)) .. tostring(board:isInside(1200, 380)) "
                   ".. tostring(board:isInside(999, 300)) .. tostring(board:isInside(1100, 381))"),
              "truetruefalsefalse");
    EXPECT_EQ(game().hitAt(1199, 379), eval("board").table());
    EXPECT_EQ(game().hitAt(999, 300), nullptr);
    // Through the parents: the room moved by the level.
    run("level.x = 50; level.y = -20");
    EXPECT_EQ(text("board.screenX .. ',' .. board.screenY"), "1050,280");
    EXPECT_EQ(text("tostring(board:isInside(1050, 280)) .. tostring(board:isInside(1000, 300))"),
              "truefalse");
    EXPECT_EQ(testsupport::errorOf([&] { run("board.anchor = 'middle'"); }),
              "Unknown anchor 'middle'");
}

TEST_F(Nodes, RelocatingTheAnchorKeepsTheNodeWhereItIsOnScreen) {
    struct Case {
        const char* setup;  // the board at (1000, 300), anchored at its centre, then this
        const char* to;
        const char* position;  // x,y after the move
    };
    const Case cases[] = {
        {"", "'topLeft'", "900,260"},
        {"", "'center'", "1000,300"},
        {"", "'bottomRight'", "1100,340"},
        {"board.scale = 2", "'topLeft'", "800,220"},
        {"board.scaleX = -1", "'left'", "1100,300"},  // mirrored: its left edge is on the right
        {"board.rotation = 90", "'topLeft'", "1040,200"},
        {"board.anchor = 'topLeft'; board.x = 900; board.y = 260", "{ x = 150, y = 20 }",
         "1050,280"},
    };
    for (const Case& c : cases) {
        load();
        run("board.anchor = 'center'");
        run(c.setup);
        std::string box = text("board.left .. ',' .. board.top");
        std::string onScreen = point("board.screenCenter");
        run(std::string("board:relocateAnchor(") + c.to + ")");
        EXPECT_EQ(text("board.x .. ',' .. board.y"), c.position) << c.setup << " " << c.to;
        EXPECT_EQ(text("board.left .. ',' .. board.top"), box) << c.setup << " " << c.to;
        EXPECT_EQ(point("board.screenCenter"), onScreen) << c.setup << " " << c.to;
    }
}

TEST_F(Nodes, AnObsoleteNodeGoesAtTheEndOfTheTick) {
    struct Case {
        const char* during;  // what the rug's first tick does
        const char* ticks;   // the bench's ticks seen over three ticks
        bool gone;
    };
    const Case cases[] = {
        {"bench.obsolete = true", "1", true},
        {"bench.obsolete = true; bench.obsolete = false", "123", false},
        {"", "123", false},
    };
    for (const Case& c : cases) {
        load();
        run(std::string("seen = '' rug.onTick = function(self) if not marked then marked = true ") +
            c.during + " end end bench.onTick = function(self) seen = seen .. #seen + 1 end");
        game().advance(16, 16);
        // Still in the room for the rest of the tick that marked it.
        EXPECT_EQ(text("seen"), "1") << c.during;
        EXPECT_EQ(eval("bench.__deleted").truthy(), c.gone) << c.during;
        EXPECT_EQ(game().find("bench") == nullptr, c.gone) << c.during;
        game().advance(32, 16);
        EXPECT_EQ(text("seen"), c.ticks) << c.during;
    }
    // A descriptor's `obsolete` holds until the first tick ends; `remove` is at once.
    EXPECT_EQ(
        text("tostring(level:add({ class = 'Object', name = 'crate', obsolete = true }).obsolete)"),
        "true");
    EXPECT_NE(game().find("crate"), nullptr);
    game().advance(16);
    EXPECT_EQ(game().find("crate"), nullptr);
    run("screen:remove()");
    EXPECT_TRUE(eval("screen.__deleted").truthy());
    EXPECT_EQ(game().find("screen"), nullptr);
}
