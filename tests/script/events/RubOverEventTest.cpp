// The rub-over event on the rub ward: the pointer's paths over the 200 × 100 window add the
// counted frames' milliseconds and the distance travelled; the window is polished at 10000; its
// sparkle stops 1500 ms after the pointer has left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

constexpr double kX = 600, kY = 400;  // the window's centre

struct RubWard : testsupport::FixtureLevel {
    void start() {
        newGame();
        loadLevel("script/levels/rub_ward", {"window"});
        game().advance(100);
        // The pointer comes to rest over the window; the first frame over it only starts the
        // sparkle and takes the place as the last counted one.
        game().move(kX, kY);
        game().advance(16);
    }
    double progress() { return num("event.items[1].progress"); }
};

TEST_F(RubWard, PathsOverTheWindowCountPastTheThresholds) {
    struct Move {
        double dx, dy, added;
    };
    struct Case {
        const char* path;
        std::vector<Move> moves;
    };
    const std::vector<Case> cases = {
        {"resting", {{0, 0, 0}, {0, 0, 0}}},
        {"ten across", {{10, 0, 0}}},
        {"twelve across", {{12, 0, 28}, {12, 0, 28}}},
        {"five down", {{0, 5, 0}}},
        {"six down", {{0, 6, 22}}},
        {"slow drift", {{4, 0, 0}, {4, 0, 0}, {4, 0, 28}}},
        {"diagonal", {{9, 12, 31}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        start();
        EXPECT_EQ(progress(), 0);
        double x = kX, y = kY, before = 0;
        for (const Move& m : c.moves) {
            x += m.dx;
            y += m.dy;
            game().move(x, y);
            game().advance(16);
            EXPECT_EQ(progress() - before, m.added) << x << "," << y;
            before = progress();
        }
    }
}

TEST_F(RubWard, TheWindowIsPolishedAtTenThousand) {
    start();
    EXPECT_EQ(text("level.challengeManager.goal"), "10");
    double x = kX;
    int frames = 0;
    while (progress() < 9990 && frames < 1000) {
        x = x == kX ? kX + 12 : kX;
        game().move(x, kY);
        game().advance(16);
        ++frames;
    }
    EXPECT_EQ(frames, 357);  // 357 × 28 = 9996
    EXPECT_EQ(text("event.items[1].done"), "false");
    EXPECT_EQ(text("window.rubObjectFinished"), "nil");
    game().move(x == kX ? kX + 12 : kX, kY);
    game().advance(16);
    EXPECT_EQ(progress(), 10024);
    EXPECT_EQ(text("event.items[1].done"), "true");
    EXPECT_EQ(text("window.rubObjectFinished"), "true");
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("event.visible"), "false");
}

TEST_F(RubWard, TheSparkleStopsOnceAfterThePointerLeaves) {
    start();
    auto stops = [&] {
        Strings fx = of("effect");
        return std::count(fx.begin(), fx.end(), "window_sparkle stop");
    };
    EXPECT_EQ(of("effect").back(), "window_sparkle start");
    game().move(100, 100);
    game().advance(1500);
    EXPECT_EQ(stops(), 0);
    game().advance(100);
    EXPECT_EQ(stops(), 1);
    game().advance(3000);
    EXPECT_EQ(stops(), 1);
    game().engine().records.clear();
    game().move(kX, kY);
    game().advance(16);
    EXPECT_EQ(of("effect"), (Strings{"window_sparkle start"}));
}

}  // namespace
