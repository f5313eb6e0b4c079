// The outro as shipped: Tovin down in the ward corridor, brought back by six gestures the player
// performs in turn (a rub, a tap, two holds, a rub and a tap), each played out on Tovin, and the
// scene moving on once he is awake and the last lines are said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/level/Level.h"
#include "platform/services/Texts.h"
#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

const char* kRub = "story_gesture_rub1";
const char* kTap = "story_gesture_tap1";
const char* kHold = "story_gesture_hold1";

struct OutroScene : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        engine::setDataRoots(st(), {});  // the shipped data alone
        platform::loadTexts(st(), "en.lproj");
        platform::LevelSetup setup;
        setup.script = "script/levels/outro_scene_1";
        setup.tuning = true;
        level = game().loadLevel(setup);
    }
    std::string gesture(const char* name) { return "level:getObject('" + std::string(name) + "')"; }
    // The gesture that waits for the player now, "" for none.
    std::string armed() {
        for (const char* name : {kRub, kTap, kHold})
            if (num(gesture(name) + ".actualState") == 11) return name;
        return "";
    }
    // Clicks each balloon away until a gesture waits for the player or the scene moves on.
    std::string toTheNextGesture() {
        for (int t = 0; t < 60000; t += 100) {
            if (level->get("nextLevelRequested").truthy()) return "";
            std::string name = armed();
            if (!name.empty()) return name;
            game().advance(100, 10);
            if (t % 500 == 0) game().click(5, 5);
        }
        return "never";
    }
    // The player's gesture on the object, as a person would perform it.
    void perform(const std::string& name) {
        double x = 0, y = 0;
        ASSERT_TRUE(platform::centreOf(eval(gesture(name.c_str())).table(), x, y));
        if (name == kTap) {
            for (int i = 0; i < 3; ++i) {
                game().click(x, y);
                game().advance(100, 10);
            }
        } else if (name == kHold) {
            game().press(x, y);
            game().advance(3500, 10);
            game().release(x, y);
        } else {
            game().press(x, y);
            for (int i = 0; i < 60 && num(gesture(kRub) + ".actualState") == 12; ++i) {
                game().move(x + (i % 2 ? 30 : -30), y);
                game().advance(16, 16);
            }
            game().release(x, y);
        }
        game().advance(600, 10);  // the completion plays 500 ms, then the scene goes on
    }
    std::string lastAnimOf(const std::string& actor) {
        std::string last;
        for (const std::string& line : of("anim"))
            if (line.starts_with(actor + " ")) last = line.substr(actor.size() + 1);
        return last;
    }
};

}  // namespace

TEST_F(OutroScene, SixGesturesInTurnBringTovinBackAndTheSceneMovesOn) {
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);
    struct Step {
        const char* gesture;
        const char* idle;      // what Tovin plays while it waits, "" for none
        const char* active;    // once the player acts on it, "" for none
        const char* complete;  // once it is done
    };
    const Step steps[] = {
        {kRub, "", "movehead", "movehead"},
        {kTap, "heartpush", "heartpush", "outro_idle3"},
        {kHold, "outro_idle3", "breath", "idle_outro"},
        {kHold, "outro_idle3", "checkpulse", "idle_outro"},
        {kRub, "", "", "movehead"},
        {kTap, "heartpush", "heartpush", "wakeup"},
    };
    std::string before = "merevin_kneel";  // she kneels over him: from now on his animations
    for (const Step& s : steps) {
        SCOPED_TRACE(s.gesture);
        ASSERT_EQ(toTheNextGesture(), s.gesture);
        EXPECT_EQ(num(gesture(s.gesture) + ".x"), 1154);
        EXPECT_EQ(num(gesture(s.gesture) + ".y"), 916);
        EXPECT_EQ(lastAnimOf("tovin"), *s.idle ? s.idle : before);
        game().engine().records.clear();
        perform(s.gesture);
        std::string tovin;
        for (const std::string& line : of("anim"))
            if (line.starts_with("tovin ")) tovin += line.substr(6) + " ";
        size_t done = tovin.rfind(std::string(s.complete) + " ");
        ASSERT_NE(done, std::string::npos) << tovin;
        if (*s.active) {
            EXPECT_LT(tovin.find(std::string(s.active) + " "), done) << tovin;
        }
        EXPECT_TRUE(of("effect").empty());  // a story gesture plays no station effects
        before = s.complete;
    }
    ASSERT_EQ(toTheNextGesture(), "");
    EXPECT_TRUE(level->get("nextLevelRequested").truthy());
    EXPECT_EQ(text("hero.visible"), "false");  // her kneeling figure is Tovin's
    EXPECT_EQ(text("level.music"), "em_tenderness");
}

TEST_F(OutroScene, WithoutInputTheSceneStaysOnTheCurrentGesture) {
    ASSERT_EQ(toTheNextGesture(), kRub);
    game().advance(60000, 10);
    EXPECT_EQ(armed(), kRub);
    EXPECT_FALSE(level->get("nextLevelRequested").truthy());
    Strings shown = of("shown");
    ASSERT_EQ(shown.size(), 1u);  // Haskel's first line, nothing after it
    EXPECT_EQ(shown[0], "haskel: " + text("texts.EP5_DAY50_DAY_END3"));

    // The lines between the first and second gestures, then the tap that waits in turn.
    perform(kRub);
    ASSERT_EQ(toTheNextGesture(), kTap);
    shown = of("shown");
    Strings speakers;
    for (const std::string& line : shown)
        speakers.push_back(line.substr(0, line.find(':')));
    EXPECT_EQ(speakers, (Strings{"haskel", "haskel", "tovin"}));
    EXPECT_EQ(text("level.music"), "em_intense_stripped");
    game().advance(60000, 10);
    EXPECT_EQ(armed(), kTap);
}
