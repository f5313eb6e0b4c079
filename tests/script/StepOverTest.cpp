/*
 * Plays a step-over table through its treatment in a scripted level and checks two things it
 * drives: the sprite that shows the treatment and the highlight it lends to the seated patient.
 * The tests share their objects as script globals, which SetUp and seatGroup bind and later
 * scripts read by name. seatGroup has to come before treat, because treat delivers to the group g
 * that seatGroup spawned. Game time passes only inside the advance calls, so a check placed
 * directly after a script call sees what that call did at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"
#include "vm/Build.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// Adds no C++ fields of its own. What the tests share lives in the level and in script globals, so
// a test may call SetUp again to start over from a freshly loaded level.
struct StepOverTables : testsupport::WardLevel {
    StepOverTables() : WardLevel(3) {}

    void SetUp() override {
        loadWard("script/levels/stepover_fixture");
        // These globals point into the level just loaded. A test that loads another level has to
        // bind the ones it uses again.
        run("tray = level:getTray(hero); stepper = level:getObject('stepper') "
            "bare = level:getObject('bare'); meds = level:getObject('meds') "
            "sprite = level:getObject('treatAnim')");
        // Loading may leave records of its own. Dropping them lets the tests compare whole record
        // lists.
        game.engine().records.clear();
    }

    // A group of one at the step-over table, seated and waiting for its treatment.
    void seatGroup(int eatingMs = 6000) {
        run("g = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
            "thinkingDuration = 100, eatingDuration = " +
            std::to_string(eatingMs) + ", heartDuration = 60000 }) ");
        // At most 200 frames of 16 ms, 3200 ms in all, which leaves ample room for the 100 ms of
        // thinking. A group that gets stuck ends the loop and fails the assertion below.
        for (int i = 0; i < 200 && str("g.state") != "Ordering"; ++i)
            game.advance(16);
        ASSERT_EQ(str("g.state"), "Ordering");
        ASSERT_EQ(eval("g.table"), eval("stepper"));
        run("patient = g.customers[1]");
    }
    // Tests the condition before each frame, so one that already holds costs no game time. It
    // gives up after 1000 frames, or 16 seconds of game time.
    void until(const std::string& cond) {
        for (int i = 0; i < 1000 && !eval(cond).truthy(); ++i)
            game.advance(16);
        ASSERT_TRUE(eval(cond).truthy()) << cond;
    }
    void treat() {
        // Puts the product on the tray and delivers it by script, without clicks or a walk. No
        // time passes and the protagonist plays no animation, so the sprite's own records stand
        // alone.
        run("tray:commitProduct(hero, '#s3-2', nil, meds); g:deliverProductsFromTray(tray)");
        ASSERT_EQ(str("g.state"), "Eating");
    }
};

TEST_F(StepOverTables, TheSpriteIsFoundHiddenAndGivenTheAnimationSection) {
    EXPECT_EQ(eval("stepper.animationSprite"), eval("sprite"));
    EXPECT_FALSE(eval("sprite.visible").truthy());
    EXPECT_EQ(str("sprite.defaultSection"), "stepover_anims");
    EXPECT_TRUE(eval("bare.animationSprite").isNil());  // the level has no sprite of that name
    EXPECT_FALSE(eval("stepper.overwriteCustomerHighlight").truthy());
}

TEST_F(StepOverTables, TheTreatmentPlaysTheProductsAnimationOnceOverTheEatingTime) {
    seatGroup(6000);
    treat();
    EXPECT_TRUE(eval("sprite.visible").truthy());
    EXPECT_EQ(str("sprite.baseAnimation"), "treat_s3-2");
    EXPECT_EQ(of("anim"), (Strings{"treatAnim treat_s3-2"}));
    EXPECT_EQ(num("sprite.frameCount"), 12);
    EXPECT_EQ(num("sprite.currentFrameTime"), 500);  // 6000 ms over 12 frames
    EXPECT_EQ(num("sprite.cyclesLeft"), 1);
    // Stops 100 ms short of the 6000 ms, where the cycle must still run. The next 100 ms reach the
    // end of both the eating and the cycle.
    game.advance(5900, 10);
    EXPECT_TRUE(eval("sprite.isCyclingAnimation").truthy());
    game.advance(100, 10);
    EXPECT_NE(str("g.state"), "Eating");
    EXPECT_EQ(of("anim").back(), "treatAnim idle");  // the one cycle is over
}

TEST_F(StepOverTables, OnlyTheFirstDeliveredProductChoosesTheAnimation) {
    struct Case {
        std::vector<const char*> brought;  // in the order the patient gets them
        const char* anim;                  // "" when nothing new plays
    };
    for (const Case& c : {Case{{"meds"}, "treatAnim treat_s3-2"}, Case{{"bandage", "meds"}, ""},
                          Case{{"meds", "bandage"}, "treatAnim treat_s3-2"}}) {
        SCOPED_TRACE(std::string(c.brought.front()) + " " + std::to_string(c.brought.size()));
        // Every row needs a fresh level, or the group and the sprite animation of the row before
        // would still be there. The value of `before` is read after this for the same reason.
        SetUp();
        std::string order, before = str("tostring(sprite.baseAnimation)");
        // Builds the script list of product names, with a comma only between entries. Both
        // products of a two-product row land in one step of the order.
        for (const char* s : c.brought)
            order += std::string(order.empty() ? "" : ", ") + "level:getObject('" + s +
                     "').ingredientName";
        run("g = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
            "thinkingDuration = 100, eatingDuration = 2400, heartDuration = 60000, "
            "customOrder = { steps = { { " +
            order + " } } } })");
        for (int i = 0; i < 200 && str("g.state") != "Ordering"; ++i)
            game.advance(16);
        ASSERT_EQ(str("g.state"), "Ordering");
        // Carries one product per trip and waits for the tray to empty, so the order of `brought`
        // is the order of delivery.
        for (const char* s : c.brought) {
            game.clickOn(s);
            until("#tray.products == 1");
            run("sprite.visible = false");  // shown again as the treatment starts
            game.clickOn("stepper");
            until("#tray.products == 0");
        }
        ASSERT_EQ(str("g.state"), "Eating");
        EXPECT_TRUE(eval("sprite.visible").truthy());
        Strings played;  // by the sprite, not by the protagonist on her way
        // Searching backwards from position 0 can match only at the start of the text, which makes
        // this a prefix test.
        for (const auto& a : of("anim"))
            if (a.rfind("treatAnim ", 0) == 0) played.push_back(a);
        EXPECT_EQ(played, *c.anim ? Strings{c.anim} : Strings{});
        EXPECT_EQ(str("tostring(sprite.baseAnimation)"), *c.anim ? "treat_s3-2" : before);
        if (*c.anim) {
            // 2400 ms of eating over the 12 frames of the animation.
            EXPECT_EQ(num("sprite.currentFrameTime"), 200);
        }
    }
}

TEST_F(StepOverTables, ThePatientsHighlightFollowsTheTableWhileSeatedAndWaiting) {
    EXPECT_FALSE(eval("stepper.overwriteCustomerHighlight").truthy());
    seatGroup();
    EXPECT_TRUE(eval("stepper.overwriteCustomerHighlight").truthy());
    EXPECT_EQ(eval("stepper.oldGroup"), eval("g"));
    // The second, different value shows that the alpha is copied again on a later frame and not
    // just when the patient sits down.
    for (double alpha : {0.6, 0.25}) {
        SCOPED_TRACE(alpha);
        run("stepper.highlightCurrentAlpha = " + std::to_string(alpha));
        game.advance(16);
        EXPECT_TRUE(eval("patient.overwriteHighlightOnGameplay").truthy());
        EXPECT_DOUBLE_EQ(num("patient.highlightCurrentAlpha"), alpha);
    }
    treat();
    EXPECT_FALSE(eval("stepper.overwriteCustomerHighlight").truthy());
    EXPECT_TRUE(eval("patient.overwriteHighlightOnGameplay").truthy());  // until the next frame
    game.advance(16);
    EXPECT_FALSE(eval("patient.overwriteHighlightOnGameplay").truthy());
    EXPECT_TRUE(eval("stepper.oldGroup").isNil());
}

TEST_F(StepOverTables, AGroupThatLeavesBeforeItsTreatmentGetsItsHighlightBack) {
    seatGroup();
    game.advance(16);
    ASSERT_TRUE(eval("patient.overwriteHighlightOnGameplay").truthy());
    // No treatment has started, so the sprite is shown by hand; otherwise its hiding could not be
    // seen.
    run("sprite.visible = true; g:leave()");
    EXPECT_FALSE(eval("sprite.visible").truthy());  // the table is empty again
    game.advance(16);
    EXPECT_FALSE(eval("patient.overwriteHighlightOnGameplay").truthy());
    EXPECT_FALSE(eval("stepper.overwriteCustomerHighlight").truthy());
    EXPECT_TRUE(eval("stepper.oldGroup").isNil());
}

TEST_F(StepOverTables, TheSpriteHidesWhenTheTableIsEmptyOrDirty) {
    struct Case {
        const char* plate;
        bool visible;
    };
    for (Case c :
         {Case{"empty", false}, Case{"dirty", false}, Case{"busy", true}, Case{"occupied", true}}) {
        SCOPED_TRACE(c.plate);
        // Showing the sprite first makes a hidden one the work of this plate state. For the busy
        // and occupied rows it shows that the table leaves the sprite as it is.
        run(std::string("sprite.visible = true; stepper:setPlateState('") + c.plate + "')");
        EXPECT_EQ(eval("sprite.visible").truthy(), c.visible);
    }
}

TEST_F(StepOverTables, WithoutAnimationsOrSpriteTheTableRunsPlain) {
    loadWard("script/levels/stepover_plain_fixture");
    run("tray = level:getTray(hero); stepper = level:getObject('stepper') "
        "meds = level:getObject('meds'); sprite = level:getObject('treatAnim')");
    game.engine().records.clear();
    // seatGroup compares the group's table with `stepper`, so that name must already point into
    // this level.
    seatGroup(6000);
    treat();
    EXPECT_EQ(str("sprite.defaultSection"), "room3");
    EXPECT_TRUE(eval("sprite.visible").truthy());
    EXPECT_TRUE(of("anim").empty());
    // The table whose sprite is missing treats plainly too.
    loadWard("script/levels/stepover_fixture");
    run("tray = level:getTray(hero); meds = level:getObject('meds')");
    game.engine().records.clear();
    // Spawned by hand because seatGroup asks for the place 'table' and expects to land on
    // `stepper`; this group belongs at `bare`.
    run("g = level:spawnCustomerGroup({ place = 'bed', customers = { 'patient_1' }, "
        "thinkingDuration = 100, eatingDuration = 6000, heartDuration = 60000 }) ");
    for (int i = 0; i < 200 && str("g.state") != "Ordering"; ++i)
        game.advance(16);
    ASSERT_EQ(str("g.state"), "Ordering");
    ASSERT_EQ(str("g.table.name"), "bare");
    treat();
    EXPECT_TRUE(of("anim").empty());
}

TEST_F(StepOverTables, MisuseIsReported) {
    Table* cls = engine::getClass(S, "StepOver");
    ASSERT_NE(cls, nullptr);
    for (const char* method : {"onStartEating", "onTableStateChanged", "onTick"}) {
        SCOPED_TRACE(method);
        // The number 1 stands where the table should be, and each message must begin with the name
        // of the method that was called.
        EXPECT_EQ(errorOf([&] { S.call(cls->get(method), {Value(1)}); }),
                  std::string(method) + " must be called on a step-over table");
    }
}

}  // namespace
