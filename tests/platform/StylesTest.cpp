/*
 * Checks how nodes built from script descriptors pick up their looks from the shared `setups`
 * table. A descriptor refers to a style by name or by passing the table itself, under `style` or
 * `setup`, and the built node's fields are read back as text. The last tests check that the named
 * styles and the fade blueprints hold what such descriptors rely on.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Game.h"
#include "support/Errors.h"
#include "support/Script.h"

using namespace vm;
using testsupport::errorOf;

namespace {

struct Styles : ::testing::Test {
    platform::Game game;
    // Refers into `game`, which therefore has to be declared first.
    State& S = game.state();
    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    // Turns the result into a string, so numbers and booleans are compared in their printed form,
    // such as "40" or "true".
    std::string text(const std::string& expr) { return S.toString(run("return " + expr)); }
};

}  // namespace

TEST_F(Styles, ANodeTakesTheFieldsOfItsStyleThatItsDescriptorLeavesOut) {
    struct Case {
        const char* desc;
        const char* expect;  // textSize, font, color1
    };
    // In the second case the descriptor's own 50 and 1 beat the style's 40 and 2236962, while the
    // font, which it leaves out, still comes from the style.
    const Case cases[] = {
        {"{ class = 'Label', style = 'outline_small' }", "40 main_stroke_font:fonts 2236962"},
        {"{ class = 'Label', style = 'outline_small', textSize = 50, color1 = 1 }",
         "50 main_stroke_font:fonts 1"},
        {"{ class = 'Label', style = setups.stdbtn_txt }", "50 main_stroke_font:fonts 1924979"},
        {"{ class = 'Label', setup = 'outline' }", "60 main_stroke_font:fonts 2771563"},
        // The node's style first, then the dialog style.
        {"{ class = 'Label', style = 'outline_small', setup = 'outline' }",
         "40 main_stroke_font:fonts 2236962"},
        {"{ class = 'Label' }", "nil nil nil"},
    };
    for (const Case& c : cases) {
        run(std::string("n = scene:newChild(") + c.desc + ")");
        // A field that no style filled is nil, and joining nil to a string is an error in Lua,
        // hence the `tostring` around each one.
        EXPECT_EQ(text("tostring(n.textSize) .. ' ' .. tostring(n.font) .. ' ' .. "
                       "tostring(n.color1)"),
                  c.expect)
            << c.desc;
    }
}

// Only the first label gets its size from a style, so equal measures show that the style is
// applied before the text is measured. One line of text is as high as its size, 40.
TEST_F(Styles, ALabelMeasuresItsTextAtItsStylesSize) {
    run("a = scene:newChild({ class = 'Label', text = 'Sing along', style = 'outline_small' })");
    run("b = scene:newChild({ class = 'Label', text = 'Sing along', textSize = 40 })");
    EXPECT_EQ(text("a.width == b.width and a.height == b.height"), "true");
    EXPECT_EQ(text("a.height"), "40");
}

TEST_F(Styles, AButtonTakesItsLooksAndItsClick) {
    run("b = scene:newChild({ class = 'Button', name = 'skipButton', style = 'btn' })");
    EXPECT_EQ(text("b.image .. ' ' .. b.onSound .. ' ' .. b.downScale"),
              "button:ui button_click 0.95");
    // `silent_btn` is passed as a table and names no sound, so `onSound` must stay nil instead of
    // being filled from elsewhere.
    run("q = scene:newChild({ class = 'Button', name = 'yes', style = setups.silent_btn })");
    EXPECT_EQ(text("q.image .. ' ' .. tostring(q.onSound)"), "button:ui nil");
}

// A misspelt name has to fail while the node or dialog is being built, through `style` and `setup`
// alike, and not leave it silently without its looks.
TEST_F(Styles, AnUnknownStyleNameIsAnErrorNamingIt) {
    EXPECT_EQ(errorOf([&] { run("scene:newChild({ class = 'Label', style = 'shiny' })"); }),
              "Unknown style 'shiny' in setups");
    EXPECT_EQ(
        errorOf([&] { run("scene:openDialog({ class = 'Dialog', setup = 'dialog_glass' })"); }),
        "Unknown style 'dialog_glass' in setups");
}

TEST_F(Styles, TheStylesTheGameNamesAreThere) {
    // The two type names are joined, so a missing field shows up as "nil" inside the result and
    // fails the comparison.
    for (const char* name : {"outline", "outline_small", "stdbtn_txt"})
        EXPECT_EQ(text(std::string("type(setups.") + name + ".font) .. type(setups." + name +
                       ".textSize)"),
                  "stringnumber")
            << name;
    for (const char* name : {"btn", "silent_btn"})
        EXPECT_EQ(text(std::string("type(setups.") + name + ".image)"), "string") << name;
}

TEST_F(Styles, AFadeCoverBuiltFromItsBlueprintCoversTheView) {
    // The cover starts 300 left of the origin and is 3027 wide, so it reaches from -300 to 2727.
    for (const char* name : {"fade_black", "fade_white"}) {
        run(std::string("c = scene:getDialogLayer():newChild(blueprints.") + name + ")");
        EXPECT_EQ(text("c.className .. ' ' .. c.x .. ' ' .. c.y .. ' ' .. c.width .. 'x' .. "
                       "c.height .. ' ' .. c.draw"),
                  "Sprite -300 0 3027x1536 color")
            << name;
    }
    // A sum of 1 fits red at 1 for white and 0 for black; two covers of the same one of these
    // colors would give 2 or 0.
    EXPECT_EQ(text("blueprints.fade_white.color.r + blueprints.fade_black.color.r"), "1");
}
