// The hidden-object event on the hidden ward: a key over the shelf and a spoon found through the
// bed's sheet. A find counts once, with its floater and the object's own sound; an object that
// cannot be seen finds nothing, nor does one clicked before the event has started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

struct HiddenWard : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/hidden_ward", {"key", "shelf", "spoon", "sheet"});
    }
    void start() {
        game().fireTrigger("startEvent");
        game().advance(1100);  // the start, and the fade-in of what it shows
    }
};

TEST_F(HiddenWard, HiddenObjectsWinTheHitTestAndAreSilentlyHighlighted) {
    EXPECT_EQ(num("key.isInsidePriority"), 10);
    EXPECT_EQ(num("shelf.isInsidePriority"), 5);
    EXPECT_EQ(game().hitAt(300, 300), eval("key").table());  // drawn under the shelf
}

TEST_F(HiddenWard, AVisibleObjectIsFoundOnceAndAnUnseenOneNotAtAll) {
    // Before the start the key is no item yet: its sound, no find.
    game().clickOn("key");
    EXPECT_EQ(text("event.itemsDone"), "0");
    EXPECT_EQ(of("sound"), (Strings{"key_jingle key"}));

    start();
    EXPECT_EQ(text("key.highlightSound"), "");
    EXPECT_EQ(text("key.drawOutline"), "false");
    game().clickOn("key");
    game().clickOn("key");
    EXPECT_EQ(text("event.itemsDone"), "1");
    EXPECT_EQ(text("event.items[1].done"), "true");
    EXPECT_EQ(of("floater").size(), 1u);
    EXPECT_EQ(of("sound"), (Strings{"key_jingle key", "event_item_complete -", "key_jingle key",
                                    "key_jingle key"}));

    run("spoon.visible = false");
    game().clickOn("sheet");
    EXPECT_EQ(text("event.itemsDone"), "1");
    run("spoon.visible = true");
    game().clickOn("sheet");
    EXPECT_EQ(text("event.itemsDone"), "2");
    EXPECT_EQ(text("event.won"), "true");
}

}  // namespace
