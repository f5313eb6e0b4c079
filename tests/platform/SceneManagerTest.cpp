/*
 * Registers small scenes, transitions and dialogs as script tables and checks what the engine
 * builds from them: the node tree, the hooks it calls, the draw order, hit tests and error
 * messages. Script hooks report through note() into the calls list, while the engine's own events
 * are read back from its records by kind, so the order within each can be compared. Time passes
 * only when a test advances the game, which lets it look at a fade or a page turn before and after
 * it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/nodes/Sprites.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The engine alone, with scenes of the test's own registered by script.
struct SceneManager : testsupport::GameTest {
    std::unique_ptr<platform::Game> owned = std::make_unique<platform::Game>();
    platform::Game& game() { return *owned; }
    vm::State& st() { return owned->state(); }

    void SetUp() override {
        // The registries are kept if the engine has already filled them, but calls starts empty,
        // so a test sees just its own hooks. Only the hall scene carries hooks; hallway is bare,
        // for tests that want no extra notes.
        run("scenes = scenes or {}; dialogs = dialogs or {}; calls = {}\n"
            "function note(s) calls[#calls + 1] = s end\n"
            "scenes.hall = { class = 'PimScene', components = {\n"
            "  { class = 'Sprite', name = 'floor' },\n"
            "  { class = 'Sprite', name = 'wall', children = { { class = 'Label', name = 'sign',\n"
            "      font = 'main_font:fonts@64', text = 'Ward' } } },\n"
            "  { class = 'Button', name = 'bell', x = 300, y = 300, width = 100, height = 100,\n"
            "    label = { name = 'txt_button', text = 'Ring' } } },\n"
            "  onShow = function(self) note('show') end,\n"
            "  layout = function(self) note('layout ' .. WM.getUnitWidth()) end,\n"
            "  onButtonClicked = function(self, b, d) note('button ' .. b.name) return true end }\n"
            "scenes.hallway = { class = 'PimScene', name = 'hallway' }\n"
            "scenes.fade = { class = 'FadeBlackTransition', time = 300 }");
    }

  protected:
    // The base fixture reaches the game through this override, so its helpers act on the game
    // owned here.
    platform::Game& harness() override { return game(); }
};

}  // namespace

TEST_F(SceneManager, AGotoBuildsTheSceneFromItsDescriptorAndCallsItsHooks) {
    run("hall = WM.gotoScene('hall')");
    EXPECT_TRUE(eval("scene == hall and hall.parent.name == 'root'").truthy());
    EXPECT_EQ(text("hall.name"), "hall");
    // Components in their order, children under them, the label's font with its size.
    EXPECT_EQ(text("hall.components[1].name .. ' ' .. hall.components[2].name .. ' ' .. "
                   "hall.components[3].name"),
              "floor wall bell");
    EXPECT_EQ(text("hall:getChild('sign').parent.name"), "wall");
    EXPECT_EQ(text("hall:getChild('sign').font"), "main_font:fonts");
    EXPECT_EQ(num("hall:getChild('sign').textSize"), 64);
    // The label is given as a field of the button's descriptor, not among its children, yet it
    // must still become a node whose parent is the button.
    EXPECT_EQ(
        text("hall:getChild('bell').label.name .. ' ' .. hall:getChild('bell').label.parent.name"),
        "txt_button bell");
    // The show hook runs before the first layout, and that layout already sees the default unit
    // width of 2048.
    EXPECT_EQ(text("table.concat(calls, ',')"), "show,layout 2048");
    EXPECT_EQ(of("scene"), Strings{"goto hall"});
    // A button's click goes to the scene; the screen turning lays the scene out again.
    game().clickOn("bell");
    game().resizeScreen(2732, 1536);
    EXPECT_EQ(text("table.concat(calls, ',')"), "show,layout 2048,button bell,layout 2732");
}

TEST_F(SceneManager, TheSceneBeforeLeavesAndATransitionFadesOverTheChange) {
    run("hall = WM.gotoScene('hall')");
    run("WM.setTransition('fade')");
    run("WM.gotoScene('hallway')");
    // The old scene is deleted by the goto itself, before any frame has run; the transition does
    // not keep it alive.
    EXPECT_TRUE(eval("hall.__deleted").truthy());
    EXPECT_EQ(text("scene.name"), "hallway");
    EXPECT_EQ(of("scene"), (Strings{"goto hall", "transition fade 300", "goto hallway"}));
    EXPECT_NE(game().find("fade"), nullptr);
    // Frames are 16 ms, so this runs twenty of them, enough to pass the fade's 300 ms and have its
    // node removed.
    game().advance(320);
    EXPECT_EQ(game().find("fade"), nullptr);
}

TEST_F(SceneManager, TheDefaultTransitionIsTheEnginesOwnFade) {
    // No scene of this name is registered in the setup, so the engine has to supply it, with the
    // same 300 ms as the record shows.
    run("WM.setTransition('defaultTransition')");
    run("WM.gotoScene('hallway')");
    EXPECT_EQ(of("scene"), (Strings{"transition defaultTransition 300", "goto hallway"}));
    game().advance(320);
    EXPECT_EQ(game().find("defaultTransition"), nullptr);
}

TEST_F(SceneManager, ComponentsDrawInTheirOrderBehindTheChildren) {
    // Components and children are added alternately on purpose. The last line makes a node as a
    // child first and then adds it as a component, which must move it forward to stand after
    // "back" and before "logo".
    run("hall = WM.gotoScene('hallway')\n"
        "hall:addChild({ class = 'Sprite', name = 'logo' })\n"
        "back = hall:addComponent({ class = 'GameNode', name = 'back' })\n"
        "hall:addChild({ class = 'Label', name = 'score' })\n"
        "hall:addComponent(hall:newChild({ class = 'GameNode', name = 'front' }))");
    std::string order;
    for (Table* t : platform::nodeOf(eval("hall").table())->children)
        order += platform::recordName(Value(t)) + " ";
    // The dialog layer comes last and so draws over the rest. The trailing space comes from the
    // loop, which adds one after each name.
    EXPECT_EQ(order, "back front logo score dialogLayer ");
    EXPECT_EQ(text("back.parent.name"), "hallway");
    EXPECT_NE(errorOf([&] { run("hall:addComponent(3)"); }).find("addComponent needs"),
              std::string::npos);
}

TEST_F(SceneManager, UnknownNamesAreErrorsNamingThem) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"WM.createScene('nowhere')", "Unknown scene 'nowhere' in scenes"},
        {"WM.setTransition('nowhere')", "Unknown scene 'nowhere' in scenes"},
        {"WM.gotoScene('fade')", "The scene 'fade' names no scene class"},
        {"scene:openDialog('nothing')", "Unknown dialog 'nothing' in dialogs"},
        {"scene:newChild('nobody')", "Unknown blueprint 'nobody' in blueprints"},
        {"scene:newChild({ class = 'Button', style = 'plaid' })",
         "Unknown style 'plaid' in setups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Only part of the message is compared, so text around it does not matter.
        EXPECT_NE(errorOf([&] { run(c.script); }).find(c.error), std::string::npos);
    }
}

TEST_F(SceneManager, ADialogIsCentredTellsItsButtonsAndClosesOnItsAnswer) {
    run("dialogs.ask = { class = 'YesNoDialog', autoCenter = true, width = 800, height = 400,\n"
        "  components = { { class = 'Button', name = 'button_yes', x = 200, y = 100 },\n"
        "                 { class = 'Button', name = 'button_no', x = -200, y = 100 } } }\n"
        "WM.gotoScene('hall')\n"
        "d = scene:openDialog('ask')\n"
        "d.onAnswer = function(self, answer) note('answer ' .. answer) end");
    // Both coordinates are packed into one number: 1024 * 10000 + 768 = 10240768, the middle of
    // the default 2048x1536 screen.
    EXPECT_EQ(num("d.x") * 10000 + num("d.y"), 1024 * 10000 + 768);
    EXPECT_TRUE(eval("d:getChild('button_yes').dialog == d").truthy());
    game().clickOn("button_yes");
    EXPECT_TRUE(eval("d.__deleted").truthy());
    // The answer is recorded before the dialog closes, so onAnswer can still be called on it.
    EXPECT_EQ(of("dialog"), (Strings{"open ask", "ask answer button_yes", "close ask"}));
    EXPECT_EQ(text("calls[#calls]"), "answer button_yes");
}

TEST_F(SceneManager, ADisabledGroupTakesNoClicksForItsChildren) {
    run("WM.gotoScene('hall')\n"
        "group = scene:newChild({ class = 'Sprite', name = 'group', x = 1000, y = 1000 })\n"
        "group:newChild({ class = 'Button', name = 'inner', width = 80, height = 80 })");
    EXPECT_EQ(st().toString(game().hitAt(1000, 1000)->get("name")), "inner");
    run("group.enabled = false");
    // The button itself is still enabled; its parent alone takes it out of the hit test, and
    // nothing else in the hall lies at this point.
    EXPECT_EQ(game().hitAt(1000, 1000), nullptr);
}

TEST_F(SceneManager, TheStripTurnsItsPagesWithItsHooksAround) {
    run("WM.gotoScene('hallway')\n"
        "strip = scene:newChild({ class = 'SwipeSpriteLight', name = 'strip', pageCount = 3,\n"
        "  pageWidth = 1000,\n"
        "  scrollStart = function(self, p) note('start ' .. p) end,\n"
        "  scrollStop = function(self, p) note('stop ' .. p) end })\n"
        "strip.world = strip:newChild({ class = 'GameNode', name = 'world' })\n"
        "strip:scrollToPage(2, true)");
    // Pages count from 0, so page 2 puts the world at -2 * 1000. The true passed above makes the
    // jump immediate: no frame has run yet.
    EXPECT_EQ(num("strip.world.x"), -2000);
    run("strip:previousPage()");
    // The jump gave a stop without a start. A turn names the page it leaves in scrollStart, here
    // 2, and the page it reaches in scrollStop, which comes only once the movement has ended.
    EXPECT_EQ(text("table.concat(calls, ',')"), "stop 2,start 2");
    game().advance(400);
    EXPECT_EQ(text("table.concat(calls, ',')"), "stop 2,start 2,stop 1");
    EXPECT_EQ(num("strip.world.x"), -1000);
    // The last page is as far as it goes.
    run("strip:scrollToPage(9)");
    game().advance(400);
    // Page 9 is cut down to pageCount - 1 = 2 rather than refused.
    EXPECT_EQ(num("strip.page"), 2);
}

TEST_F(SceneManager, TextEntriesBorderSpritesAndServicesAreRecorded) {
    run("WM.gotoScene('hallway')\n"
        "entry = scene:newChild({ class = 'InputLabel', name = 'entry', text = '', maxLength = 8 "
        "})\n"
        "entry:typeText('Get well')\n"
        "entry:typeText(' soon')\n"
        "box = scene:newChild({ class = 'BorderSprite', name = 'box', width = 300, borderLeft = 55 "
        "})\n"
        "WM.share('native', 'https://share.example.invalid/y4tk2m9a')\n"
        "WM.showGameServices()\n"
        "player:setLastMapSpot(3)");
    // "Get well" is exactly the 8 characters that maxLength allows, so the second typing adds
    // nothing.
    EXPECT_EQ(text("entry.text"), "Get well");
    EXPECT_EQ(num("box.width"), 300);
    EXPECT_EQ(of("service"),
              (Strings{"share native https://share.example.invalid/y4tk2m9a", "game services"}));
    EXPECT_EQ(num("player.lastMapSpot"), 3);
    EXPECT_EQ(of("player"), Strings{"last map spot 3"});
}

TEST_F(SceneManager, ASpriteWithOnlyABaseAnimationTakesThatImagesSize) {
    // The image sizes must be in place before the sprites are made, since a sprite takes its size
    // from them. The second sprite gives a width of its own, which has to win over the image's
    // 400.
    run("imageSizes = { ['curtain:story'] = { width = 400, height = 768, frames = 3 } }\n"
        "s = scene:newChild({ class = 'Sprite', baseAnimation = 'curtain:story' })\n"
        "t = scene:newChild({ class = 'Sprite', baseAnimation = 'curtain:story', width = 20 })");
    // Width and height are packed into one number again: 400 * 10000 + 768 = 4000768.
    EXPECT_EQ(num("s.width") * 10000 + num("s.height"), 400 * 10000 + 768);
    EXPECT_EQ(num("s.frameCount"), 3);
    EXPECT_EQ(num("t.width"), 20);
}
