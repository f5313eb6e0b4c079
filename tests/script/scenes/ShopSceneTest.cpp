/*
 * Runs the shop scene through script and checks its hover highlight, hit testing and way out. The
 * fixture enters the shop and leaves the chair in a script variable, which the tests then read
 * while moving the pointer and stepping game time.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/scenes/SceneFixture.h"

using namespace vm;

namespace {

struct ShopScene : testsupport::SceneFixture {
    void SetUp() override {
        start();
        run("WM.gotoScene('shop')\nchair = scene:getChild('chair_01')");
    }
};

}  // namespace

TEST_F(ShopScene, TheHighlightRampsUpUnderThePointerAndDownWithout) {
    double x = num("chair.x"), y = num("chair.y");
    game().move(x, y);
    struct Sample {
        int64_t after;
        double alpha;
    } samples[] = {{100, 0.5}, {100, 1}, {300, 1}};
    // Alpha climbs 0.5 per 100 ms, so it is full after 200 ms; the last sample runs 300 ms more to
    // show that it stays capped at 1.
    for (const Sample& s : samples) {
        game().advance(s.after, 10);
        EXPECT_NEAR(num("chair.highlight.alpha"), s.alpha, 1e-9);
    }
    game().move(10, 10);
    game().advance(100, 10);
    EXPECT_NEAR(num("chair.highlight.alpha"), 0.5, 1e-9);
    game().advance(100, 10);
    EXPECT_NEAR(num("chair.highlight.alpha"), 0, 1e-9);
    // One long tick moves it all the way at once.
    game().move(x, y);
    game().advance(300, 300);
    // At that rate 300 ms would give 1.5, so the exact 1 depends on the cap.
    EXPECT_EQ(num("chair.highlight.alpha"), 1);
}

TEST_F(ShopScene, TheHitTestTakesTheTagAndAnObjectWithoutOneIsHitOnItself) {
    double tx = num("chair._tag.screenX"), ty = num("chair._tag.screenY");
    EXPECT_TRUE(eval("chair:isInsideItem(" + std::to_string(tx) + ", " + std::to_string(ty) + ")")
                    .truthy());
    EXPECT_EQ(text("chair._tag.className .. ' ' .. chair._tag.children[1].text"), "Pricetag 150");
    EXPECT_EQ(num("chair._tag.children[1].rotation"), 9);
    // The lamp has no tag, so its own position must hit, while a point 200 to the right must miss.
    run("lamp = scene:newChild({ class = 'ShopObject', name = 'lamp', x = 1500, y = 300 })");
    game().advance(50, 10);
    EXPECT_TRUE(eval("lamp:isInsideItem(1500, 300)").truthy());
    EXPECT_FALSE(eval("lamp:isInsideItem(1700, 300)").truthy());
}

TEST_F(ShopScene, TheBackButtonLeadsToTheMap) {
    game().clickOn("back");
    EXPECT_EQ(text("scene.name"), "map");
}
