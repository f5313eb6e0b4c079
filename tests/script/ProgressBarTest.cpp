/*
 * Builds progress bars from script descriptors and checks what a progress value does to the
 * label's text and to the clip rectangle that uncovers the front sprite. The fixture loads the
 * script modules into a new state, builds a bar and publishes it as the global `bar`, which the
 * later snippets act on and read back as text. Two parameterized suites reuse the fixture, one for
 * progress values and one for the registered blueprints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;
using platform::Game;
using testsupport::errorOf;

namespace {

// Bars built from descriptor texts; the fill is a 200 × 40 sprite at (50, 20), anchored at its
// top-left corner unless a case says otherwise, so the clip rectangle reads in plain numbers.
struct BarWorld : ::testing::Test {
    Game game;
    State& S = game.state();

    void SetUp() override {
        // The base script comes first, then the object class, then the bar. Loading gives back a
        // value that is run only if it is a function.
        for (const char* m :
             {"script/Main", "script/objects/Object", "script/objects/ProgressBar"}) {
            Value f = engine::loadModule(S, S.str(m), Value(false));
            if (f.isFunction()) S.call(f, {});
        }
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    // Puts "return" in front, so it takes a single expression; statements go through run.
    Value eval(const std::string& expr) { return run("return " + expr); }
    std::string str(const std::string& expr) { return S.toString(eval(expr)); }

    // `extra` is spliced into the bar's descriptor (ending with a comma).
    Table* make(const std::string& extra, bool withFront = true, bool withLabel = true) {
        std::string desc = "{ class = 'ProgressBar', name = 'bar', " + extra +
                           " back = { class = 'Sprite', name = 'back' }, ";
        if (withFront) {
            desc +=
                "front = { class = 'Sprite', name = 'front', anchor = 'topLeft', x = 50, "
                "y = 20, width = 200, height = 40 }, ";
        }
        if (withLabel) desc += "label = { class = 'Label', name = 'label', text = 'start' }, ";
        desc += "}";
        // The descriptor text is evaluated to a table first, and the bar is built from that table.
        // A second call replaces the global `bar`.
        Table* bar = game.build(eval(desc).table());
        S.setGlobal("bar", Value(bar));
        return bar;
    }
    // The fill's clip as "x,y wxh", or "none".
    std::string clip() {
        // The function wrapper lets a missing clip rectangle read as "none" instead of failing on
        // a nil index.
        return str(
            "(function(r) if not r then return 'none' end "
            "return r.x .. ',' .. r.y .. ' ' .. r.width .. 'x' .. r.height end)"
            "(bar.front.clipRect)");
    }
};

TEST_F(BarWorld, DefaultsAndConstruction) {
    make("");
    EXPECT_EQ(str("bar.progress"), "0");
    EXPECT_EQ(str("bar.maxPercentage"), "99");
    EXPECT_EQ(str("bar.horizontal"), "true");
    EXPECT_EQ(str("bar.startClip .. ',' .. bar.endClip"), "0,0");
    EXPECT_EQ(str("bar.back.name .. ' ' .. bar.front.name .. ' ' .. bar.label.name"),
              "back front label");
    EXPECT_EQ(str("bar.front.parent == bar and bar.back.parent == bar"), "true");
    EXPECT_EQ(str("bar.label.text"), "start");  // construction leaves the label alone
    // An empty bar has a clip of width 0, which hides the whole fill. No clip at all means the
    // opposite: the fill is fully shown.
    EXPECT_EQ(clip(), "50,20 0x40");
    EXPECT_EQ(str("bar.className .. ' ' .. tostring(bar.onLevelInitialized ~= nil)"),
              "ProgressBar true");
}

TEST_F(BarWorld, DescriptorReplacesDefaults) {
    make("progress = 0.5, maxPercentage = 40, horizontal = false, startClip = 2,");
    EXPECT_EQ(str("bar.progress .. ' ' .. bar.maxPercentage .. ' ' .. tostring(bar.horizontal)"),
              "0.5 40 false");
    // The fill spans y 20 to 60. The start margin of 2 leaves 38 to move through, half of that is
    // 19, and it is measured up from the bottom: 60 - 19 = 41.
    EXPECT_EQ(clip(), "50,41 200x19");  // the initial progress is applied at construction
}

// One row of the table below. The progress is kept as script text so that a row can pass 0/0, and
// the expected values are compared as text too.
struct ProgressCase {
    const char* name;
    const char* extra;  // descriptor keys
    const char* p;      // an expression
    const char* progress;
    const char* label;
    const char* clip;
};

class ProgressCases : public BarWorld, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressCases, LabelAndClip) {
    const ProgressCase& c = GetParam();
    make(c.extra);
    run(std::string("bar:setProgress(") + c.p + ")");
    EXPECT_EQ(str("bar.progress"), c.progress);
    EXPECT_EQ(str("bar.label.text"), c.label);
    EXPECT_EQ(clip(), c.clip);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgressCases,
    ::testing::Values(
        ProgressCase{"half", "", "0.5", "0.5", "50%", "50,20 100x40"},
        ProgressCase{"negativeKeepsStartMargin", "startClip = 10, endClip = 30,", "-0.3", "0", "0%",
                     "50,20 10x40"},
        ProgressCase{"negativeVerticalKeepsEndMargin",
                     "horizontal = false, startClip = 10, endClip = 6,", "-1", "0", "0%",
                     "50,54 200x6"},
        // 0.4 formats as "0": the format rule, not the zero branch; the fill shows 0.4 %.
        ProgressCase{"tinyFormatsToZero", "", "0.004", "0.004", "0%", "50,20 0.8x40"},
        ProgressCase{"almostFullIsCapped", "", "0.996", "0.996", "99%", "50,20 199.2x40"},
        ProgressCase{"roundsToNearest", "", "0.426", "0.426", "43%", "50,20 85.2x40"},
        ProgressCase{"overFullNotCapped", "", "1.5", "1.5", "100%", "none"},
        ProgressCase{"exactlyFull", "", "1", "1", "100%", "none"},
        ProgressCase{"lowCapOnLabelOnly", "maxPercentage = 50,", "0.8", "0.8", "50%",
                     "50,20 160x40"},
        ProgressCase{"noCapLeavesLabel", "maxPercentage = false,", "0.3", "0.3", "start",
                     "50,20 60x40"},
        ProgressCase{"noCapStillShowsEnds", "maxPercentage = false,", "0", "0", "0%", "50,20 0x40"},
        ProgressCase{"marginsSpanHorizontal", "startClip = 20, endClip = 80,", "0.5", "0.5", "50%",
                     "50,20 70x40"},
        ProgressCase{"verticalRisesFromBottom", "horizontal = false, endClip = 4,", "0.25", "0.25",
                     "25%", "50,47 200x13"},
        ProgressCase{"notANumberIsNothing", "", "0/0", "0", "0%", "50,20 0x40"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarWorld, OverFullThenLowerClipsAgain) {
    make("");
    run("bar:setProgress(1.5)");
    EXPECT_EQ(clip(), "none");
    // Going over full removed the clip, so a lower value has to put one back.
    run("bar:setProgress(0.5)");
    EXPECT_EQ(clip(), "50,20 100x40");
    EXPECT_EQ(str("bar.label.text"), "50%");
}

TEST_F(BarWorld, FinishFillsAndLabels) {
    make("");
    run("bar:setProgress(0.2) bar:finish()");
    EXPECT_EQ(str("bar.progress"), "1");
    EXPECT_EQ(str("bar.label.text"), "100%");
    EXPECT_EQ(clip(), "none");
}

TEST_F(BarWorld, ClipFollowsTheFillsAnchor) {
    make("");
    // The clip starts at the sprite's top-left corner, worked out from its anchor. Centred, that
    // is 50 - 100 = -50 and 20 - 20 = 0; anchored at the bottom right it is 50 - 200 = -150 and 20
    // - 40 = -20. The progress is set again after each change of anchor, before the clip is read.
    run("bar.front.anchor = '' bar:setProgress(0.5)");  // centred: the corner is half a size off
    EXPECT_EQ(clip(), "-50,0 100x40");
    run("bar.front.anchor = 'bottomRight' bar:setProgress(0.5)");
    EXPECT_EQ(clip(), "-150,-20 100x40");
}

TEST_F(BarWorld, WithoutFrontOnlyLabelAndProgress) {
    make("", /*withFront=*/false);
    // With no front sprite to clip, the progress is still stored and the label still written.
    run("bar:setProgress(0.7)");
    EXPECT_EQ(str("bar.progress .. ' ' .. bar.label.text"), "0.7 70%");
    EXPECT_EQ(str("bar.front"), "nil");
    run("bar:finish()");
    EXPECT_EQ(str("bar.label.text"), "100%");
}

TEST_F(BarWorld, WithoutLabelOnlyClips) {
    make("", true, /*withLabel=*/false);
    // Without a label each call must pass without an error. The last one also has to restore the
    // clip that finish removed: 200 × 0.75 = 150.
    run("bar:setProgress(0.25) bar:finish() bar:setProgress(0.75)");
    EXPECT_EQ(str("bar.label"), "nil");
    EXPECT_EQ(clip(), "50,20 150x40");
}

TEST_F(BarWorld, ClipsAreRecorded) {
    make("");
    // Drops what building the bar recorded, so that only the three calls below count. The second
    // finish changes nothing and adds no line.
    game.engine().records.clear();
    run("bar:setProgress(0.5) bar:finish() bar:finish()");
    std::vector<std::string> clips = game.recordsOf("clip");
    EXPECT_EQ(clips, (std::vector<std::string>{"front 50,20 100x40", "front off"}));
}

TEST_F(BarWorld, ErrorsName) {
    make("");
    EXPECT_NE(errorOf([&] { run("bar:setProgress('half')"); }).find("setProgress needs a number"),
              std::string::npos);
    EXPECT_NE(errorOf([&] {
                  // Called with a dot, the 5 takes the place of the bar itself, and the error
                  // names that mistake rather than a bad number.
                  run("bar.setProgress(5, 0.5)");
              }).find("setProgress must be called on a progress bar"),
              std::string::npos);
    EXPECT_NE(
        errorOf([&] { run("bar.front.clipRect = 3"); }).find("'clipRect' must be a rectangle"),
        std::string::npos);
}

TEST_F(BarWorld, LocationMovesTheBar) {
    make("");
    // Assigning a table to `location` writes through to x and y, and reading `location` gives the
    // same values back.
    run("bar.location = { x = 12, y = 34 } bar.alpha = 0.5");
    EXPECT_EQ(str("bar.x .. ',' .. bar.y .. ' ' .. bar.location.x .. ' ' .. bar.alpha"),
              "12,34 12 0.5");
}

struct BlueprintCase {
    const char* name;
    bool label;
    bool horizontal;
};

class Blueprints : public BarWorld, public ::testing::WithParamInterface<BlueprintCase> {};

// Unlike make, this adds the bar as a child of a node, from a descriptor found in the global
// registry. The bar is then published under the usual name so that clip() and the snippets work on
// it.
TEST_P(Blueprints, BuildABarWithBackAndFront) {
    const BlueprintCase& c = GetParam();
    Table* bp = eval(std::string("blueprints.") + c.name).table();
    ASSERT_NE(bp, nullptr);
    Table* level = game.build(eval("{ class = 'GameNode', name = 'holder' }").table());
    S.setGlobal("holder", Value(level));
    S.setGlobal("bar", level->call("newChild", Value(bp)).first());
    EXPECT_EQ(str("bar.className"), "ProgressBar");
    EXPECT_EQ(str("bar.back ~= nil and bar.front ~= nil"), "true");
    EXPECT_EQ(str("bar.label ~= nil"), c.label ? "true" : "false");
    EXPECT_EQ(str("bar.horizontal"), c.horizontal ? "true" : "false");
    // The exact rectangle depends on the blueprint's sizes and margins, so the test asks only
    // whether a clip is there at half and gone when full.
    run("bar:setProgress(0.5)");
    EXPECT_NE(clip(), "none");
    run("bar:setProgress(1)");
    EXPECT_EQ(clip(), "none");
}

INSTANTIATE_TEST_SUITE_P(Registry, Blueprints,
                         ::testing::Values(BlueprintCase{"progressbar_default", true, true},
                                           BlueprintCase{"progressbar_pinata", false, false},
                                           BlueprintCase{"decreasingbar_requestAttention", false,
                                                         true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses a second game because SetUp has already run the modules in the first. The registry must
// exist before they run, to show that they add to the table they find instead of replacing it.
TEST_F(BarWorld, RegistryKeepsOtherBlueprints) {
    Game other;
    State& S2 = other.state();
    S2.setGlobal("blueprints", Value(vm::tableOf(S2, {{"mine", 1}})));
    for (const char* m : {"script/Main", "script/objects/Object", "script/objects/ProgressBar"}) {
        Value f = engine::loadModule(S2, S2.str(m), Value(false));
        if (f.isFunction()) S2.call(f, {});
    }
    Table* bp = S2.global("blueprints").table();
    ASSERT_NE(bp, nullptr);
    EXPECT_EQ(bp->get("mine").number(), 1);
    EXPECT_TRUE(bp->get("progressbar_default").isTable());
}

}  // namespace
