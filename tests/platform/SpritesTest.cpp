/*
 * Drives scripted sprites and labels through their script-facing properties and calls, and checks
 * the state they show as game time is moved by hand. A test builds nodes from descriptor tables,
 * calls methods such as playAnimation, then runs the clock with advance(total, tick) and reads
 * back frames, cycle state and sizes. Effects with no property to read, such as sounds or started
 * animations, are checked through the text records the game keeps by kind, in the order they were
 * made. Globals that supply frame counts, image sizes or texts are set before the node that looks
 * them up is built or played. Cases that need a clock and records of their own build a separate
 * Game instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ClassSystem.h"
#include "platform/Game.h"

using namespace vm;
using platform::Game;
using Strings = std::vector<std::string>;

namespace {

// googletest constructs this anew for each test, so globals, records and elapsed time do not carry
// over from one test to the next.
struct Sprites : ::testing::Test {
    Game game;
    // Members are initialised in declaration order: S refers into game, and nurse is built from
    // both, so these three lines cannot be reordered.
    State& S = game.state();
    Table* nurse = game.build(tableOf(S, {{"class", "Sprite"}, {"name", "nurse"}}));
};

}  // namespace

// Two cycles of 8 frames at 100 ms last 1600 ms. At 1590 ms the sprite is on step 15, which is
// frame 7 of the second cycle with one cycle still left; the next 10 ms tick ends it.
TEST_F(Sprites, CountedAnimationsEndByTheirEndBehaviour) {
    struct Case {
        const char* whenFinished;
        const char* after;  // the animation once the cycles are done
        // True for "default" because the idle animation that takes over is itself running; "stay"
        // leaves the sprite on the finished animation with nothing running.
        bool running;
    };
    for (const Case& c : {Case{"default", "idle", true}, Case{"stay", "wave", false}}) {
        Game g;
        Table* s = g.build(tableOf(g.state(), {{"class", "Sprite"}, {"name", "nurse"}}));
        s->call("playAnimation", "wave", 2, 100, c.whenFinished);  // 8 frames by default
        g.advance(1590, 10);
        EXPECT_TRUE(s->get("isCyclingAnimation").truthy()) << c.whenFinished;
        EXPECT_EQ(s->get("frame").number(), 7);
        EXPECT_EQ(s->get("cyclesLeft").number(), 1);
        g.advance(10, 10);
        EXPECT_FALSE(s->get("isCyclingAnimation").truthy());
        EXPECT_EQ(s->get("currentAnimation").str(), c.after) << c.whenFinished;
        EXPECT_EQ(s->get("isAnimating").truthy(), c.running);
        // The first record is the wave in both cases; with "default" the switch to idle comes
        // after it.
        EXPECT_EQ(g.recordsOf("anim").front(), "nurse wave");
    }
}

// A cycle count of -1 means no end. 10000 ms at 50 ms over 8 frames is 25 full cycles, yet
// cyclesLeft is still -1: it is not counted down, and isCyclingAnimation is false although the
// animation runs.
TEST_F(Sprites, EndlessAnimationsNeverCountAsCycling) {
    nurse->call("playAnimation", "work", -1, 50);
    game.advance(10000, 100);
    EXPECT_TRUE(nurse->get("isAnimating").truthy());
    EXPECT_FALSE(nurse->get("isCyclingAnimation").truthy());
    EXPECT_EQ(nurse->get("cyclesLeft").number(), -1);
}

// Each name is settled by a different step of the lookup: "bow" by the sprite's own
// animationFrames, "hug" by the global key "nurse_hug", "wave" by its bare name in the global
// table, and "idle" by the fallback of 8.
TEST_F(Sprites, FrameCountsComeFromTheSpriteThenTheGlobalTableThenEight) {
    S.setGlobal("animationFrameCounts", Value(tableOf(S, {{"nurse_hug", 12}, {"wave", 3}})));
    // Without this the key "nurse_hug" could not be formed, since it joins the base animation and
    // the animation name with an underscore.
    nurse->set("baseAnimation", S.str("nurse"));
    nurse->set("animationFrames", Value(tableOf(S, {{"bow", 5}})));
    for (auto [name, frames] : {std::pair{"bow", 5}, {"hug", 12}, {"wave", 3}, {"idle", 8}}) {
        nurse->call("playAnimation", name, 1, 100);
        EXPECT_EQ(nurse->get("frameCount").number(), frames) << name;
    }
}

// The fitted frame time is duration / (cycles * frames): 800 / (2 * 8) = 50.
TEST_F(Sprites, MatchFrameTimeFitsTheCyclesIntoADuration) {
    nurse->set("prepareDuration", Value(1200));
    struct Case {
        int cycles;
        Value duration;
        double frameTime;
    };
    // A string names a property of the sprite holding the duration, so "prepareDuration" gives
    // 1200 / (3 * 8) = 50. Endless cycles or a duration of 0 leave nothing to divide, and the 100
    // ms passed to playAnimation stays.
    for (const Case& c : {Case{2, Value(800), 50}, Case{-1, Value(800), 100},
                          Case{3, S.str("prepareDuration"), 50}, Case{2, Value(0), 100}}) {
        nurse->call("playAnimation", "work", c.cycles, 100);
        nurse->call("matchFrameTimeTo", c.duration);
        EXPECT_EQ(nurse->get("currentFrameTime").number(), c.frameTime) << c.cycles;
    }
    // A fitted counted animation ends when its duration is over.
    nurse->call("playAnimation", "work", 2, -1, "stay");
    // 400 / (2 * 8) gives 25 ms a frame, so the animation is still cycling at 390 ms and over at
    // 400.
    nurse->call("matchFrameTimeTo", 400);
    game.advance(390, 10);
    EXPECT_TRUE(nurse->get("isCyclingAnimation").truthy());
    game.advance(10, 10);
    EXPECT_FALSE(nurse->get("isCyclingAnimation").truthy());
}

// Only 100 of the 2400 ms have passed when the animation is finished early. The call jumps to
// frame 7 and keeps "hug" as the current animation, even though "default" was asked for as the end
// behaviour.
TEST_F(Sprites, FinishingACycleAnimationStaysOnItsLastFrame) {
    nurse->call("playAnimation", "hug", 3, 100, "default");
    game.advance(100, 10);
    nurse->call("finishCycleAnimation");
    EXPECT_FALSE(nurse->get("isCyclingAnimation").truthy());
    EXPECT_EQ(nurse->get("frame").number(), 7);
    EXPECT_EQ(nurse->get("currentAnimation").str(), "hug");
}

TEST_F(Sprites, DefaultAnimationDirectionEmotionAndAppearances) {
    nurse->call("playDefaultAnimation");
    nurse->set("defaultAnimation", S.str("stand"));
    // This one call leaves two records, the default animation and then the mood, which is why
    // three records follow from two calls.
    nurse->call("playDefaultAnimationWithMood");
    EXPECT_EQ(game.recordsOf("anim"), (Strings{"nurse idle", "nurse stand", "nurse with mood"}));

    EXPECT_EQ(nurse->get("direction").str(), "down");
    nurse->set("direction", S.str("up"));
    nurse->set("direction", Value());  // unset: keeps facing as it was
    EXPECT_EQ(nurse->get("direction").str(), "up");

    // Setting the value the sprite already has leaves no second record.
    nurse->set("emotion", S.str("happy"));
    nurse->set("emotion", S.str("happy"));
    nurse->set("emotion", S.str(""));
    EXPECT_EQ(game.recordsOf("emotion"), (Strings{"nurse=happy", "nurse="}));

    nurse->call("setAppearance", "hat", "red", 3);
    // An appearance may be set without a value; its record then has no "=" part, and its entry in
    // appearances still reads as true.
    nurse->call("setAppearance", "stationary");
    EXPECT_TRUE(nurse->call("hasAppearance", "hat").first().truthy());
    nurse->call("removeAppearance", "hat");
    // Removing an appearance that is no longer there is harmless and leaves no record.
    nurse->call("removeAppearance", "hat");
    EXPECT_FALSE(nurse->call("hasAppearance", "hat").first().truthy());
    EXPECT_TRUE(nurse->get("appearances").table()->get("stationary").truthy());
    EXPECT_EQ(game.recordsOf("appearance"),
              (Strings{"nurse +hat=red", "nurse +stationary", "nurse -hat"}));
}

TEST_F(Sprites, SoundsAsStaticsAndAsOperations) {
    // The same operations are reached in two ways: as statics of SpriteExt, where the sprite is
    // the first argument, and as methods of the sprite itself. A nil sprite shows as "-" in the
    // record.
    Table* ext = S.global("classes").table()->rawget("SpriteExt").table();
    ext->callStatic("playSample", Value(), "event_item_complete");
    nurse->call("playSample", tableOf(S, {{"sound", "product_clicked:sound"}, {"volume", 0.5}}));
    // A sound can be given as one "name:section" string or as separate name and section fields,
    // which are joined to "bell:sounds".
    nurse->call("playSample", tableOf(S, {{"name", "bell"}, {"section", "sounds"}}));
    nurse->call("loopSample", "mop", 1, 0, 1);
    // A sprite holds one loop at a time, so starting "hum" stops "mop" first or along with it.
    // That accounts for two stop records from a single effective stop call.
    ext->callStatic("loopSample", Value(nurse), "hum");  // replaces the loop
    ext->callStatic("stopLoopSample", Value(nurse));
    nurse->call("stopLoopSample");  // no loop: nothing
    EXPECT_EQ(
        game.recordsOf("sound"),
        (Strings{"event_item_complete -", "product_clicked:sound nurse", "bell:sounds nurse"}));
    EXPECT_EQ(game.recordsOf("loop start"), (Strings{"mop nurse", "hum nurse"}));
    EXPECT_EQ(game.recordsOf("loop stop"), (Strings{"mop nurse", "hum nurse"}));
}

// With "stay", the forward strip holds frame 5, the reversed one frame 0, and the ping pong one
// goes up and back down to hold frame 0.
TEST_F(Sprites, PlaybackModesOverASixFrameStrip) {
    struct Case {
        Value flip, mode;
        std::vector<int> frames;  // at the start, then after each tick of 100 ms
        const char* record;
    };
    for (const Case& c :
         {Case{Value(), Value(), {0, 1, 2, 3, 4, 5, 5}, "nurse strip"},
          Case{Value(), S.str("Default"), {0, 1, 2, 3, 4, 5, 5}, "nurse strip"},
          Case{Value(), S.str("Reversed"), {5, 4, 3, 2, 1, 0, 0}, "nurse strip reversed"},
          Case{Value(true),
               S.str("Ping pong"),
               {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0},
               "nurse strip ping pong flipped"}}) {
        Game g;
        Table* s = g.build(tableOf(g.state(), {{"class", "Sprite"}, {"name", "nurse"}}));
        s->set("animationFrames", Value(tableOf(g.state(), {{"strip", 6}})));
        s->call("playAnimation", "strip", 1, 100, "stay", c.flip, Value(), c.mode);
        std::vector<int> seen{static_cast<int>(s->get("frame").number())};
        // The length of the expected list sets how many ticks are run; its last entry repeats the
        // one before to show that the frame holds once the cycle is over.
        while (seen.size() < c.frames.size()) {
            g.advance(100, 100);
            seen.push_back(static_cast<int>(s->get("frame").number()));
        }
        EXPECT_EQ(seen, c.frames) << g.recordsOf("anim").back();
        EXPECT_FALSE(s->get("isCyclingAnimation").truthy());
        // Comparing the whole list also shows that the end of the cycle started no other
        // animation.
        EXPECT_EQ(g.recordsOf("anim"), Strings{c.record});
    }
}

// The error comes out of the playAnimation call itself, before any time is advanced.
TEST_F(Sprites, AnUnknownPlaybackModeIsAnError) {
    EXPECT_THROW(nurse->call("playAnimation", "wave", 1, 100, "stay", Value(), Value(), "Sideways"),
                 vm::ScriptError);
}

TEST_F(Sprites, TheEmptyNamePlaysTheBaseAnimation) {
    S.setGlobal(
        "imageSizes",
        Value(tableOf(S, {{"waterdrip:room4_icons",
                           Value(tableOf(S, {{"width", 40}, {"height", 64}, {"frames", 5}}))}})));
    Table* drop = game.build(tableOf(S, {{"class", "Sprite"},
                                         {"name", "drop"},
                                         {"baseAnimation", "waterdrip"},
                                         {"defaultSection", "room4_icons"}}));
    // The strip is found under "waterdrip:room4_icons", the base animation joined to the default
    // section. Its 5 frames at 100 ms end at 500 ms on frame 4. The record names the base
    // animation, while currentAnimation keeps the name that was passed.
    drop->call("playAnimation", "", 1, 100, "stay");
    EXPECT_EQ(drop->get("frameCount").number(), 5);
    EXPECT_EQ(drop->get("currentAnimation").str(), "");
    game.advance(490, 10);
    EXPECT_TRUE(drop->get("isCyclingAnimation").truthy());
    game.advance(10, 10);
    EXPECT_FALSE(drop->get("isCyclingAnimation").truthy());
    EXPECT_EQ(drop->get("frame").number(), 4);
    // A sprite with neither a base animation nor an image has nothing to play.
    nurse->call("playAnimation", "");
    EXPECT_EQ(game.recordsOf("anim"), Strings{"drop waterdrip"});
}

// Only "bed:room1" is in the size table, so the sizes of the other known images come from the
// manifest. An image found in neither gets a size of 0 by 0 and one frame.
TEST_F(Sprites, ASpriteTakesItsSizeFromTheManifestOrTheSizeTable) {
    S.setGlobal(
        "imageSizes",
        Value(tableOf(S, {{"bed:room1", Value(tableOf(S, {{"width", 300}, {"height", 180}}))}})));
    struct Case {
        Table* desc;
        double width, height;
        int frames;
    };
    for (const Case& c : {
             Case{tableOf(S, {{"class", "Sprite"}, {"image", "IMAGE_ERROR:dev"}}), 149, 149, 4},
             Case{tableOf(S, {{"class", "Sprite"}, {"image", "branding2:branding"}}), 1024, 768, 1},
             // The sprite's own size wins over its image's.
             Case{tableOf(S, {{"class", "Sprite"}, {"image", "IMAGE_ERROR:dev"}, {"width", 50}}),
                  50, 149, 4},
             // A name without a section is looked up in the sprite's section.
             Case{tableOf(S, {{"class", "Sprite"}, {"defaultSection", "room1"}, {"image", "bed"}}),
                  300, 180, 1},
             Case{tableOf(S, {{"class", "Sprite"}, {"image", "unknown:dev"}}), 0, 0, 1},
         }) {
        Table* s = game.build(c.desc);
        EXPECT_EQ(s->get("width").number(), c.width) << S.toString(c.desc->get("image"));
        EXPECT_EQ(s->get("height").number(), c.height) << S.toString(c.desc->get("image"));
        EXPECT_EQ(s->get("frameCount").number(), c.frames) << S.toString(c.desc->get("image"));
    }
    // Reading the manifest leaves the game's own manifest globals as they were.
    EXPECT_TRUE(S.global("resourceList").isNil());
}

// The expected width is half the text size for each character of the longest line, and the height
// is one text size per line. "Hello" at 40 is 5 * 20 = 100 wide; the two-line text at the default
// size of 30 is 4 * 15 = 60 wide and 2 * 30 = 60 high.
TEST_F(Sprites, LabelsMeasureTheirText) {
    S.setGlobal("texts", Value(tableOf(S, {{"SCORE", "Score"}})));
    S.setGlobal("setups", Value(tableOf(S, {{"outline", Value(tableOf(S, {{"textSize", 90}}))}})));
    struct Case {
        Table* desc;
        double width, height;
    };
    for (const Case& c : {
             Case{tableOf(S, {{"class", "Label"}, {"text", "Hello"}, {"textSize", 40}}), 100, 40},
             Case{tableOf(S, {{"class", "Label"}, {"textId", "SCORE"}, {"style", "outline"}}), 225,
                  90},
             Case{tableOf(S, {{"class", "Label"}, {"text", "ab\nabcd"}}), 60, 60},
             Case{tableOf(S, {{"class", "Label"}, {"text", "\xc3\xa9t\xc3\xa9"}}), 45, 30},
             Case{tableOf(S, {{"class", "Label"}, {"textId", "NO_SUCH_KEY"}, {"textSize", 10}}), 55,
                  10},
             Case{tableOf(S, {{"class", "Label"}, {"text", "wide"}, {"width", 500}}), 500, 30},
         }) {
        Table* l = game.build(c.desc);
        EXPECT_EQ(l->get("width").number(), c.width) << S.toString(l->get("text"));
        EXPECT_EQ(l->get("height").number(), c.height) << S.toString(l->get("text"));
    }
}

TEST_F(Sprites, AThresholdSpriteKeepsItsImageMaskAndProgress) {
    Table* fill = game.build(tableOf(S, {{"class", "ThresholdSprite"},
                                         {"image", "circle_fill:special_stations"},
                                         {"thresholdMask", "circle_border_mask:special_stations"},
                                         {"anchor", "center"}}));
    EXPECT_EQ(fill->get("image").str(), "circle_fill:special_stations");
    EXPECT_EQ(fill->get("thresholdMask").str(), "circle_border_mask:special_stations");
    EXPECT_EQ(fill->get("progress").number(), 0);
    fill->set("progress", Value(0.75));
    EXPECT_EQ(fill->get("progress").number(), 0.75);
    EXPECT_TRUE(engine::derivesFrom(Value(fill), "Sprite"));
}

// A written frame is not rounded, so 2.5 reads back as 2.5. The later playAnimation replaces the
// frameCount of 5 with the wave's 8, which is why the last frame is 7 and not 4.
TEST_F(Sprites, AFrameIsKeptAsWrittenAndTheLastFrameHolds) {
    nurse->set("frameCount", Value(5));
    nurse->set("frame", Value(2.5));
    EXPECT_EQ(nurse->get("frame").number(), 2.5);
    nurse->call("playAnimation", "wave", -1, 100);
    game.advance(150, 50);
    nurse->call("showLastFrame");
    EXPECT_FALSE(nurse->get("isAnimating").truthy());
    EXPECT_EQ(nurse->get("frame").number(), 7);  // the wave's eight frames
    game.advance(500, 50);
    EXPECT_EQ(nurse->get("frame").number(), 7);
}

// An existing node is attached as it is and returned, while a plain descriptor yields a new table
// that differs from it. In both cases the parent is set.
TEST_F(Sprites, AddChildTakesANodeOrBuildsOneFromADescriptor) {
    Table* cap = game.build(tableOf(S, {{"class", "Sprite"}, {"name", "cap"}}));
    EXPECT_EQ(nurse->call("addChild", Value(cap)).first().table(), cap);
    EXPECT_EQ(cap->get("parent").table(), nurse);
    Table* desc = tableOf(S, {{"class", "Sprite"}, {"name", "badge"}, {"y", -40}});
    Table* badge = nurse->call("addChild", Value(desc)).first().table();
    // A fatal check, because the lines below dereference badge.
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(badge, desc);
    EXPECT_EQ(badge->get("parent").table(), nurse);
    EXPECT_EQ(badge->get("y").number(), -40);
    EXPECT_EQ(nurse->call("getChild", "badge").first().table(), badge);
}

TEST_F(Sprites, AnOwnFrameTimeRunsTheImagesFramesAndTheCurrentFrameRestartsThem) {
    S.setGlobal(
        "imageSizes",
        Value(tableOf(
            S, {{"splash:fx", tableOf(S, {{"width", 300}, {"height", 200}, {"frames", 8}})}})));
    // An own frameTime starts the image's frames without a playAnimation call. The cycle is 8 * 50
    // = 400 ms: 320 ms is frame 6, and 420 ms is 20 ms into the second round, frame 0.
    Table* splash = game.build(tableOf(
        S, {{"class", "Sprite"}, {"name", "splash"}, {"frameTime", 50}, {"image", "splash:fx"}}));
    EXPECT_EQ(splash->get("frameTime").number(), 50);
    EXPECT_TRUE(splash->get("isAnimating").truthy());
    game.advance(320, 10);
    EXPECT_EQ(splash->get("currentFrame").number(), 6);
    game.advance(100, 10);  // round again from the last frame
    EXPECT_EQ(splash->get("currentFrame").number(), 0);
    splash->set("currentFrame", Value(0));
    // Counted from the start of frame 0, 110 ms at 50 ms a frame is frame 2.
    game.advance(110, 10);
    EXPECT_EQ(splash->get("currentFrame").number(), 2);
    // Held where it is at 0; a sprite without a frame time of its own keeps the frame it is given.
    splash->set("frameTime", Value(0));
    game.advance(200, 10);
    EXPECT_EQ(splash->get("currentFrame").number(), 2);
    Table* still = game.build(tableOf(S, {{"class", "Sprite"}, {"image", "splash:fx"}}));
    still->set("currentFrame", Value(3));
    game.advance(200, 10);
    EXPECT_EQ(still->get("currentFrame").number(), 3);
    EXPECT_FALSE(still->get("isAnimating").truthy());
}

// Sprites with equal floor run in the order they were built, and a lower floor runs earlier.
// Starting, stopping or restarting an animation must not change that place.
TEST_F(Sprites, AnimationsRunInTreeOrderHoweverTheyStartStopAndMove) {
    auto sprite = [&](const char* name, double floor) {
        return game.build(tableOf(S, {{"class", "Sprite"}, {"name", name}, {"floor", floor}}));
    };
    Table* a = sprite("a", 0);
    Table* b = sprite("b", 0);
    Table* c = sprite("c", 0);
    for (Table* s : {a, b, c})
        s->call("playAnimation", "walk");
    game.advance(10, 10);
    // Short waves started in the given order end in the same frame: who goes back to the
    // default animation first shows the order the frame ran them in.
    auto endTogether = [&](std::initializer_list<Table*> starts) {
        // Clears what earlier rounds recorded, so that only the endings of this round are
        // collected.
        game.dropRecords();
        for (Table* s : starts)
            s->call("playAnimation", "wave", 1, 10);
        // One cycle of 8 frames at 10 ms is 80 ms, so the waves all end in the last tick.
        game.advance(80, 10);
        Strings ended;
        for (const std::string& r : game.recordsOf("anim"))
            if (r.ends_with(" idle")) ended.push_back(r);
        return ended;
    };
    EXPECT_EQ(endTogether({c, a}), (Strings{"a idle", "c idle"}));
    b->call("stopAnimation");
    game.advance(10, 10);
    EXPECT_EQ(endTogether({c, b}), (Strings{"b idle", "c idle"}));
    Table* d = sprite("d", -1);  // before the others
    d->call("playAnimation", "walk");
    a->call("remove");
    // The removed sprite is started as well, but it no longer runs with the tree, so no "a idle"
    // appears.
    EXPECT_EQ(endTogether({c, a, d}), (Strings{"d idle", "c idle"}));
    c->set("floor", Value(-2));
    EXPECT_EQ(endTogether({d, b, c}), (Strings{"c idle", "d idle", "b idle"}));
}

// Recomputes the expected frame from one running time and compares it at every tick, so a small
// drift that builds up over many cycles would show.
TEST_F(Sprites, LongRunsShowTheFrameOfTheirPlaceInTheCycle) {
    // Frame times that do not divide the tick, run for many cycles, with the time rescaled and
    // the frame moved on the way: each tick shows the frame of fmod(time, cycle).
    struct Case {
        double frameTime;
        int64_t tickMs;
        const char* mode;
        int steps;  // frames of one cycle over the eight-frame strip
    };
    for (const Case& c :
         {Case{1000.0 / 7, 16, "Default", 8}, Case{40.0 / 700 * 1000, 16, "Default", 8},
          Case{2.9, 1, "Reversed", 8}, Case{33.3, 17, "Ping pong", 14}}) {
        Game g;
        Table* s = g.build(tableOf(g.state(), {{"class", "Sprite"}, {"name", "nurse"}}));
        s->call("playAnimation", "walk", -1, c.frameTime, "stay", Value(), Value(), c.mode);
        double frameTime = c.frameTime, time = 0;
        // Reads time and frameTime by reference, so it follows the changes made in the loop. The
        // min guards the end of the cycle, where rounding in the division could give a step equal
        // to c.steps.
        auto step = [&] {
            return std::min(c.steps - 1,
                            static_cast<int>(std::fmod(time, c.steps * frameTime) / frameTime));
        };
        // Maps a step to a strip frame. Ping pong has 14 steps because the two end frames are not
        // repeated: steps 0 to 7 go up, then step 8 is frame 6 and step 13 is frame 1.
        auto frameOf = [&](int i) {
            if (std::string_view(c.mode) == "Reversed") return 7 - i;
            return i < 8 ? i : 14 - i;
        };
        for (int tick = 1; tick <= 60000; ++tick) {
            if (tick == 20000) {
                double faster = frameTime * 1.5;
                s->set("currentFrameTime", Value(faster));
                // A new frame time keeps the place in the cycle, not the elapsed time: 2.5 frames
                // in stays 2.5 frames in, so the time grows by the same factor of 1.5.
                time *= faster / frameTime;
                frameTime = faster;
            }
            if (tick == 40000) {
                // Frame 3 shows from the end of the steps before it.
                s->set("currentFrame", Value(3));
                time = 0;
                // Stops at the first step that shows frame 3: step 3 for the forward and ping pong
                // modes, step 4 for the reversed one, since 7 - 4 = 3.
                for (int i = 0; frameOf(i) != 3; ++i)
                    time += frameTime;
            }
            g.advance(c.tickMs, c.tickMs);
            time += static_cast<double>(c.tickMs);
            // The fatal form ends the test at the first wrong tick instead of reporting thousands
            // that follow from it.
            ASSERT_EQ(s->get("frame").number(), frameOf(step()))
                << c.frameTime << " at tick " << tick;
        }
    }
}

// A frame written while a frame animation runs shows until the next tick, which shows the frame
// of the animation's place in its cycle again.
TEST_F(Sprites, AFrameWrittenWhileAnAnimationRunsLastsUntilTheNextTick) {
    nurse->call("playAnimation", "wave", -1, 100);
    game.advance(130, 10);
    EXPECT_EQ(nurse->get("frame").number(), 1);
    nurse->set("frame", Value(5));
    EXPECT_EQ(nurse->get("frame").number(), 5);
    game.advance(10, 10);
    EXPECT_EQ(nurse->get("frame").number(), 1);
    // The total is now 130 + 10 + 60 = 200 ms, exactly the start of frame 2, so writing frame 5
    // did not shift the animation's time. Writing currentFrame, as in the long runs above, does
    // move it.
    game.advance(60, 10);
    EXPECT_EQ(nurse->get("frame").number(), 2);
}
