/*
 * Drives the scenes and dialogs outside a level through Lua snippets and simulated clicks, then
 * checks node properties, texts and the engine's records. A table of expected node paths is
 * compared with the Lua registries and then built entry by entry on two screen shapes. Other tests
 * follow single behaviours through time, such as the map's scrolling or the splash's order of
 * events. SetUp starts a game on the 4:3 screen, and a test that needs another screen or untouched
 * Lua globals calls start() again, which replaces the whole game. Some checks pack several small
 * numbers into one, as in x * 10000 + y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/scenes/SceneFixture.h"
#include "support/Errors.h"

using namespace vm;
using testsupport::kScreens;
using Strings = std::vector<std::string>;

namespace {

struct MetaScenes : testsupport::SceneFixture {
    void SetUp() override { start(); }
    // Whether the path of names leads to a node: its first name anywhere under the scene on
    // screen (its dialogs too), each next one below the one before.
    bool reaches(const std::string& path) {
        // The pattern splits the path at its slashes, so "ui/back" looks up "ui" from the scene
        // and then "back" from that node. The first missing name ends the walk with false, which
        // keeps a wrong path from raising a Lua error.
        return eval("(function() local n = scene for name in string.gmatch('" + path +
                    "', '[^/]+') do n = n:getChildByName(name) if not n then return false end end "
                    "return true end)()")
            .truthy();
    }
};

// The registry is the name of a global Lua table and the name is a key in it. An empty list of
// paths still has its scene opened and its name checked.
struct Built {
    const char* registry;
    const char* name;
    std::vector<const char*> paths;  // nodes by their path from the scene
};

// Any scene or dialog added to the registries needs an entry here, or the comparison of the two
// lists fails. The order of entries is free, because both lists are sorted first.
const Built kBuilt[] = {
    {"scenes",
     "map",
     {"scroll",
      "scrollLeft",
      "scrollRight",
      "trophy/collectables_left/collectables_left_text",
      "neighbors/collectables_left",
      "moments/collectables_left",
      "metagame/collectables_left/collectables_left_text",
      "abilities",
      "chapterTitle/chapterTitleContainer",
      "chapterTitle/episodeTitleLabel",
      "hud_counter_group",
      "daily/daily_btn/clock_bg/clock_center/clock_frame/clock_frame_passed",
      "daily/daily_btn/clock_bg/clock_center/clock_pointer/clock_pointer_img",
      "daily/daily_btn/clock_bg/clock_center/clock_pointer_little/clock_pointer_little_img",
      "daily/daily_btn/clock_bg/clock_center/clock_center_img",
      "daily/daily_btn/clock_bg/time_bg/timeH",
      "daily/daily_btn/clock_bg/time_bg/timeS",
      "daily/daily_btn/clock_bg/little_diamond_1/little_diamond_2",
      "menu/message_count_container/unread_message_count",
      "scroll/world/page1/day_1_15",
      "scroll/world/page7/day_7_1",
      "scroll/world/page4/pin_4_6",
      "scroll/world/page1/shop_1"}},
    {"scenes", "shop", {"ui/hud_counter_group", "ui/back", "chair_01/chair_01_tag/shop_tag_label"}},
    {"scenes",
     "trophy",
     {"back", "button_facebook_share/txt_button", "button_native_share/send_share",
      "button_native_share/txt_button", "button_native_share/extra_diamond", "bottom/text_box/icon",
      "bottom/text_box/infoParent/title", "bottom/text_box/infoParent/description",
      "bottom/text_box/infoParent/counter", "bottom/text_box/opener", "bottom/text_box/opener2",
      "gameservices"}},
    {"scenes",
     "secret",
     {"backButton", "continueButton/txt_button", "gameLogo", "startGameLabel", "grumbo/_run",
      "grumbo/_slide-lunetless-dirty", "lunet/_jump", "splashes/mud_splash", "level", "midLayer3"}},
    {"scenes", "splash", {}},
    {"scenes", "fail", {}},
    {"scenes",
     "loading",
     {"background", "bar", "barFilled", "leftContainer/downloading_bar_info/downloading_text",
      "leftContainer/downloading_bar_info/downloading_percentage",
      "leftContainer/downloading_bar_info/downloadSpinner"}},
    {"dialogs",
     "trophy_detail_popup",
     {"trophy_detail_popup/shadow", "trophy_detail_popup/background/fold",
      "trophy_detail_popup/background/image", "trophy_detail_popup/background/header",
      "trophy_detail_popup/background/message",
      "trophy_detail_popup/background/touch_to_write/letterText",
      "trophy_detail_popup/background/corner4", "trophy_detail_popup/background/link",
      "trophy_detail_popup/background/logo"}},
    {"dialogs",
     "trophy_detail_textinput",
     {"trophy_detail_textinput/letterTextInput", "trophy_detail_textinput/cancel",
      "trophy_detail_textinput/accept"}},
    {"dialogs",
     "memorable_moment_ingame",
     {"lovemoment_item/button_close", "lovemoment_item/sprite_item", "lovemoment_item/header_text",
      "lovemoment_item/desc_text", "lovemoment_item/button_continue/txt_button",
      "lovemoment_item/button_share/txt_button"}},
    {"dialogs",
     "memorable_moments",
     {"memorable_moments/bg", "memorable_moments/book", "memorable_moments/pageL",
      "memorable_moments/pageR", "memorable_moments/prev", "memorable_moments/next",
      "memorable_moments/back"}},
    {"dialogs",
     "engine_yes_no",
     {"engine_yes_no/close", "engine_yes_no/dialogTitle", "engine_yes_no/warning",
      "engine_yes_no/message", "engine_yes_no/button_yes/txt_button",
      "engine_yes_no/button_no/txt_button"}},
    {"dialogs",
     "engine_error",
     {"engine_error/header", "engine_error/message", "engine_error/button_ok/txt_button"}},
    {"dialogs",
     "yes_no",
     {"yes_no/close", "yes_no/dialogTitle", "yes_no/button_yes", "yes_no/button_no"}},
    {"dialogs",
     "thanks_sharing",
     {"thanks_sharing/header", "thanks_sharing/message", "thanks_sharing/button_ok"}},
    {"dialogs",
     "customer_support",
     {"customer_support/message", "customer_support/button_ok/txt_button"}},
    {"dialogs", "shift_close", {"shift_close/back", "shift_close/level_closed"}},
    {"dialogs",
     "surprisebox_dialog1",
     {"surprisebox_dialog1/content/content_text",
      "surprisebox_dialog1/buttonrow/get_button/txt_button"}},
};

}  // namespace

TEST_F(MetaScenes, EveryRegisteredSceneAndDialogIsBuiltOnBothScreens) {
    // The table covers the registries whole.
    std::vector<std::string> registered;
    // Prefixing the registry keeps a scene and a dialog of the same name apart, as in "scenes map"
    // and "dialogs yes_no".
    for (const char* reg : {"scenes", "dialogs"}) {
        Table* t = st().global(reg).table();
        t->forEach([&](Value k, Value) {
            registered.push_back(std::string(reg) + " " + std::string(k.str()));
        });
    }
    // The transition lives among the scenes but is not built like one, so it is counted as covered
    // by hand.
    std::vector<std::string> covered{"scenes splashTransition"};
    for (const Built& b : kBuilt)
        covered.push_back(std::string(b.registry) + " " + b.name);
    // Walking a Lua table promises no order, so the lists can be compared only once sorted.
    std::sort(registered.begin(), registered.end());
    std::sort(covered.begin(), covered.end());
    EXPECT_EQ(registered, covered);

    // Each pair of screen and entry gets a new game, so nodes left by one entry cannot satisfy the
    // paths of the next.
    for (const testsupport::Screen& screen : kScreens) {
        for (const Built& b : kBuilt) {
            SCOPED_TRACE(std::string(screen.name) + " " + b.name);
            start(screen);
            if (std::string(b.registry) == "scenes") {
                run(std::string("WM.gotoScene('") + b.name + "')");
                EXPECT_EQ(text("scene.name"), b.name);
            } else {
                // A string is true in Lua, so the `and` yields 'map' and the dialog opens over the
                // map. Its paths begin with the dialog's own name because the search starts at the
                // scene.
                run(std::string(
                        "WM.gotoScene('hall_of_fame_probe' and 'map')\nd = scene:openDialog('") +
                    b.name + "')");
            }
            for (const char* p : b.paths)
                EXPECT_TRUE(reaches(p)) << p;
        }
    }
}

// The expected sizes are worked out from the screen given to start(). On the 2048 wide screen a
// question dialog is 2048 * 2 / 3, about 1365.3, and its message 200 less; the letter's background
// is 2048 - 180 = 1868.
TEST_F(MetaScenes, SizesThatFollowTheScreenAreTakenWhenTheModulesRun) {
    for (const testsupport::Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        start(screen);
        double w = screen.width, h = screen.height;
        run("WM.gotoScene('trophy')\nletter = scene:openDialog('trophy_detail_popup')\n"
            "ask = scene:openDialog('engine_yes_no')\nyn = scene:openDialog('yes_no')\n"
            "err = scene:openDialog('engine_error')");
        EXPECT_EQ(num("ask.width"), w * 2 / 3);
        EXPECT_EQ(num("yn.width"), w * 2 / 3);
        EXPECT_EQ(num("err.width"), w * 2 / 3);
        EXPECT_EQ(num("ask:getChild('message').maxWidth"), w * 2 / 3 - 200);
        EXPECT_EQ(num("letter:getChild('background').width"), w - 180);
        EXPECT_EQ(num("letter:getChild('background').height"), h - 180);
        // The scale is a quotient, so it is compared with a tolerance: 1868 / 1080 is about 1.73
        // on the 4:3 screen.
        EXPECT_NEAR(num("letter:getChild('shadow').scale"), (w - 180) / 1080, 1e-9);
        for (const char* setup : {"headerSetup", "messageSetup", "textboxSetup"})
            EXPECT_EQ(num(std::string("trophy_detail[5].") + setup + ".x"), 0.75 * (w - 180))
                << setup;
        // Two heights in one number: 340 and 520 give 3400520, so a change in either one fails the
        // check.
        EXPECT_EQ(num("trophy_detail[5].headerSetup.y * 10000 + trophy_detail[5].messageSetup.y"),
                  340 * 10000 + 520);
        EXPECT_EQ(num("trophy_detail[5].textboxSetup.y"), 1050);
        // The dialog keeps its width after the screen turns.
        game().resizeScreen(1024, 768);
        // A dialog opened only now still follows the old width. Worked out from the new 1024 it
        // would be about 683 wide, so the definition must keep the size it took at start.
        EXPECT_EQ(num("scene:openDialog('engine_yes_no').width"), w * 2 / 3);
    }
}

TEST_F(MetaScenes, TheMapDimsTheDailyChallengeAndSlidesTheTitleAsTheStripMoves) {
    run("WM.gotoScene('map')");
    // Lets the map settle before its title is read.
    game().advance(400);
    EXPECT_EQ(text("scene:getChild('episodeTitleLabel').text"), text("texts.TITLE_2lines_room1"));
    EXPECT_EQ(num("scene:getChild('chapterTitle').alpha"), 1);
    game().engine().records.clear();

    struct Move {
        const char* name;
        void (*act)(platform::Game&);
    } moves[] = {
        {"the right arrow", [](platform::Game& g) { g.clickOn("scrollRight"); }},
        {"a swipe to the left",
         [](platform::Game& g) {
             // The finger travels 300 to the left, which has to turn the page just as the arrow
             // does.
             g.press(1500, 400);
             g.move(1200, 400);
             g.release(1200, 400);
         }},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        // Both moves start from page 0; without this the second would begin where the first one
        // ended and reach another page.
        run("WM.gotoScene('map')\nscene:getChild('scroll'):scrollToPage(0, true)");
        game().advance(400);
        // Scrolling back to page 0 may leave records of its own, and the last check wants just
        // those of the move.
        game().engine().records.clear();
        m.act(game());
        // At 200 the strip is still under way: the daily group is dimmed and disabled, the title
        // faded out and shifted by 400. By 1000 in total all of this is undone and the title shows
        // the new page's text.
        game().advance(200);
        EXPECT_EQ(num("scene:getChild('daily').alpha"), 0.25);
        EXPECT_FALSE(eval("scene:getChild('daily').enabled").truthy());
        EXPECT_EQ(num("scene:getChild('chapterTitle').alpha"), 0);
        EXPECT_EQ(num("scene:getChild('chapterTitle').x"), -400);
        game().advance(800);
        EXPECT_EQ(num("scene:getChild('daily').alpha"), 1);
        EXPECT_TRUE(eval("scene:getChild('daily').enabled").truthy());
        EXPECT_EQ(num("scene:getChild('chapterTitle').alpha"), 1);
        EXPECT_EQ(num("scene:getChild('chapterTitle').x"), 0);
        EXPECT_EQ(text("scene:getChild('episodeTitleLabel').text"), "The Diagnostics\nWing");
        EXPECT_EQ(num("player.lastMapSpot"), 1);
        // Exactly one record is expected, so the spot is stored once for a move and not at every
        // tick.
        EXPECT_EQ(of("player"), Strings{"last map spot 1"});
    }
}

TEST_F(MetaScenes, TheDailyGroupStandsAtTheBottomMiddleOfTheScreen) {
    for (const testsupport::Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        start(screen);
        run("WM.gotoScene('map')");
        // The group's position follows the real screen: x is 1024 on the 4:3 screen and 1366 on
        // the phone, with y at 1536 on both.
        EXPECT_EQ(num("scene:getChild('daily').x"), screen.width / 2);
        EXPECT_EQ(num("scene:getChild('daily').y"), screen.height);
    }
}

TEST_F(MetaScenes, TheTitleIsShownAtMostSevenHundredWide) {
    struct Case {
        int letters;
        double scale;
    } cases[] = {{28, 0.5}, {14, 1}, {7, 1}};
    // A scale of 0.5 for 28 letters means they measure 1400, or 50 a letter. Fourteen then fill
    // the 700 exactly, and seven stay at scale 1, so a short title is not stretched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        start();
        // The text is replaced before the map opens, and the game is started anew for each case so
        // that no earlier text remains. Page 1 is the one that shows room2's title, since pages
        // count from 0.
        run("texts.TITLE_2lines_room2 = string.rep('W', " + std::to_string(c.letters) +
            ")\nWM.gotoScene('map')\nscene:getChild('scroll'):scrollToPage(1)");
        game().advance(800);
        EXPECT_EQ(num("scene:getChild('episodeTitleLabel').scaleX"), c.scale);
        EXPECT_EQ(num("scene:getChild('episodeTitleLabel').scaleY"), c.scale);
    }
}

TEST_F(MetaScenes, TheEpilogueHasOneDayButtonAndNoPins) {
    // Pages count from 0 in the call but from 1 in the node names, so 6 leads to 'page7'.
    run("WM.gotoScene('map')\nscene:getChild('scroll'):scrollToPage(6)");
    game().advance(800);
    EXPECT_EQ(text("scene:getChild('episodeTitleLabel').text"), "Back Where\nIt Began");
    EXPECT_EQ(
        text("(function() local t = {} for _, c in ipairs(scene:getChild('page7').children) do "
             "t[#t + 1] = c.name end return table.concat(t, ',') end)()"),
        "day_7_1");
    // Positions are in the strip's space: the 2048 wide pages before this one come first, so 6 *
    // 2048 + 1821 = 14109. The same sum for a pin of the third page gives 2 * 2048 + 1735 = 5831.
    EXPECT_EQ(num("scene:getChild('day_7_1').x"), 6 * 2048 + 1821);
    EXPECT_EQ(num("#scene:getChild('page1').children"), 15 + 4 + 1);
    EXPECT_EQ(num("scene:getChild('pin_3_7').x"), 2 * 2048 + 1735);
}

TEST_F(MetaScenes, TheMapsButtonsLeadToTheRoomsItNames) {
    run("WM.gotoScene('map')");
    game().advance(400);
    game().clickOn("day_1_3");
    EXPECT_EQ(of("map"), Strings{"play episode 1 shift 3"});
    game().clickOn("moments");
    EXPECT_EQ(of("dialog"), Strings{"open memorable_moments"});
    // The album has to be closed before the trophy button is used. The same name 'back' later
    // finds the trophy room's own button, as the search covers whatever scene is on screen.
    game().clickOn("back");
    game().clickOn("trophy");
    EXPECT_EQ(text("scene.name"), "trophy");
    game().clickOn("back");
    EXPECT_EQ(text("scene.name"), "map");
}

TEST_F(MetaScenes, TheTrophyRoomOpensALetterTakesANoteAndSharesItsLink) {
    // The selection comes first, because both the title below and the letter behind the opener
    // show the selected trophy.
    run("WM.gotoScene('trophy')\nscene:selectTrophy(13)");
    EXPECT_EQ(text("scene:getChild('title').textId"), "TROPHY13_HEADER");
    game().clickOn("opener");
    EXPECT_EQ(text("scene:getChild('header').textId"), "TROPHY13_HEADER");
    EXPECT_EQ(text("scene:getChild('message').textId"), "TROPHY13_DETAIL");
    EXPECT_EQ(text("scene:getChild('touch_to_write').textId"), "TROPHY_TAP_TO_WRITE");
    // Typing alone changes nothing lasting: accept copies the note into the letter, while cancel
    // drops it and leaves the earlier note in place.
    game().clickOn("touch_to_write");
    run("scene:getChild('letterTextInput'):typeText('Thank you all!')");
    game().clickOn("accept");
    EXPECT_EQ(text("scene:getChild('letterText').text"), "Thank you all!");
    game().clickOn("touch_to_write");
    run("scene:getChild('letterTextInput'):typeText('Never mind')");
    game().clickOn("cancel");
    EXPECT_EQ(text("scene:getChild('letterText').text"), "Thank you all!");
    // The letter is closed first, as the share button belongs to the trophy room beneath it.
    run("scene:getChild('trophy_detail_popup'):close()");
    game().clickOn("button_native_share");
    EXPECT_EQ(of("service"), Strings{"share native https://share.example.invalid/yk8l5ph2"});
}

TEST_F(MetaScenes, OnlyTheFriendsTrophyHasAGoalAndEveryLetterTheSamePrompt) {
    EXPECT_EQ(num("#trophy_detail"), 16);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        std::string t = "trophy_detail[" + std::to_string(n) + "]";
        // A missing field reads as the text "nil", so a goal given to any other trophy fails here.
        EXPECT_EQ(text(t + ".goal"), n == 13 ? "5" : "nil");
        EXPECT_EQ(text(t + ".goalDesktop"), n == 13 ? "15" : "nil");
        EXPECT_EQ(text(t + ".textboxSetup.textId"), "TROPHY_TAP_TO_WRITE");
        EXPECT_EQ(text(t + ".headerSetup.textId"), "TROPHY" + std::to_string(n) + "_HEADER");
        EXPECT_EQ(text(t + ".messageSetup.textId"), "TROPHY" + std::to_string(n) + "_DETAIL");
        std::string url = text(t + ".url");
        EXPECT_EQ(url.size(), 8u);
        EXPECT_EQ(url[0], 'y');
        // The setups hold only text ids, so this makes sure that each header and detail id has a
        // string behind it in the loaded language.
        for (const char* key : {"HEADER", "DETAIL"})
            EXPECT_TRUE(eval("texts.TROPHY" + std::to_string(n) + "_" + key).isString());
    }
}

TEST_F(MetaScenes, TheSplashIsScaledByTheScreensWidthAndCentred) {
    struct Case {
        double w, h;
        bool sub;
    } cases[] = {{2048, 1536, false}, {2732, 1536, true}, {1024, 768, true}};
    // The scale is the width over 2048, so a 1024 wide screen gives 0.5. The child's place is
    // divided by that scale, 512 / 0.5 = 1024, to undo the scaling of its parent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        start();
        run("WM.gotoScene('splash')");
        // The child must exist before the resize that places it. The first case leaves it out, so
        // the resize also has to work without one.
        if (c.sub) run("scene:newChild({ class = 'Sprite', name = 'sub' })");
        game().resizeScreen(c.w, c.h);
        double s = c.w / 2048;
        EXPECT_EQ(num("scene.scale"), s);
        // Both halves of the centre in one number: for 2048 by 1536 they are 1024 and 768, packed
        // as 10240768.
        EXPECT_EQ(num("scene.x") * 10000 + num("scene.y"), c.w / 2 * 10000 + c.h / 2);
        if (c.sub) {
            EXPECT_EQ(num("scene:getChild('sub').x"), (c.w / 2) / s);
        }
    }
}

TEST_F(MetaScenes, TheSplashRunsTheBuildsOrderThroughItsTransition) {
    // The video's length and the transition are set before the scene is entered. The advance of
    // 10000 leaves ample room for a video of 5000 and a transition of 300.
    run("videoDurations = videoDurations or {}; videoDurations.intro = 5000\n"
        "WM.setTransition('splashTransition')\nWM.gotoScene('splash')");
    game().advance(10000);
    EXPECT_EQ(of("scene"), (Strings{"transition splashTransition 300", "goto splash"}));
    EXPECT_EQ(of("splash"), (Strings{"show branding2", "video intro", "end"}));
}

TEST_F(MetaScenes, TheFailScenesBallGameSettings) {
    // These values are read straight from the registered definitions, with no scene opened. Lua
    // lists count from 1, so colors[2] is the second colour.
    EXPECT_EQ(text("scenes.fail.class .. ' ' .. scenes.fail.anchor"), "FailScene center");
    EXPECT_EQ(num("scenes.fail.rotateSpeedInc"), 0.00001);
    EXPECT_EQ(num("scenes.fail.ballsToPlaceInc"), 1);
    EXPECT_EQ(text("scenes.fail.colors[2].r .. ',' .. scenes.fail.colors[2].g .. ',' .. "
                   "scenes.fail.colors[2].b"),
              "255,0,255");
    EXPECT_EQ(num("scenes.splashTransition.time"), 300);
}

TEST_F(MetaScenes, TheSurpriseBoxIsSpentAndClosedByItsButton) {
    run("WM.gotoScene('map')\nbox = scene:openDialog('surprisebox_dialog1')");
    EXPECT_EQ(num("box:getChild('content').x"), 40);
    EXPECT_EQ(num("box:getChild('content').width"), 620);
    EXPECT_EQ(num("box:getChild('buttonrow').x * 10000 + box:getChild('buttonrow').y"),
              350 * 10000 + 1120);
    EXPECT_EQ(num("box:getChild('content_text').textSize"), 30);
    EXPECT_EQ(text("box:getChild('content_text').font"), "main_stroke_font:fonts");
    // The global `box` still refers to the dialog after it closes, so its state and its deletion
    // mark can be read. The records fix the order: the state turns to spent before the dialog
    // closes.
    game().clickOn("get_button");
    EXPECT_EQ(text("box.surpriseBoxState"), "spent");
    EXPECT_TRUE(eval("box.__deleted").truthy());
    EXPECT_EQ(of("dialog"), (Strings{"open surprisebox_dialog1", "surprisebox_dialog1 state spent",
                                     "close surprisebox_dialog1"}));
}

TEST_F(MetaScenes, TheSurpriseBoxWithoutItsDialogOrParentOnlyLogs) {
    // The button is built from its definition directly under the scene, and the layout is called
    // with a table that has no parent. Both must log and return instead of raising an error.
    run("b = scene:newChild(dialogs.surprisebox_dialog1.components[2].children[1])\nb.dialog = "
        "nil\nb:onClick()\n"
        "c = dialogs.surprisebox_dialog1.components[1]\nc.layout({ parent = nil })");
    EXPECT_EQ(of("log"), (Strings{"dialog not set!", "no parent! content_text"}));
}

TEST_F(MetaScenes, TheLoadingSceneShowsADownloadsProgress) {
    run("WM.gotoScene('loading')");
    EXPECT_EQ(text("scene:getChild('downloading_text').text"), "Downloading...");
    EXPECT_EQ(text("scene:getChild('downloading_percentage').text"), "0%");
    // The label rounds the half up, from 42.5 to 43%, where cutting off would show 42%. The bar
    // keeps the unrounded fraction.
    run("scene:setProgress(0.425)");
    EXPECT_EQ(text("scene:getChild('downloading_percentage').text"), "43%");
    EXPECT_EQ(num("scene:getChild('barFilled').scaleX"), 0.425);
}

TEST_F(MetaScenes, ABalloonDescriptionIsCompletedAsTheObjectsBalloonsAre) {
    // Empty input shows the defaults. Two results come back: the definition of the balloon's node
    // and the completed description.
    run("def, desc = createMessageDialogDescription({})");
    EXPECT_EQ(text("desc.textId"), "");
    EXPECT_EQ(text("desc.dialogId"), "");
    EXPECT_EQ(text("desc.tipType .. ' ' .. desc.tipSide .. ' ' .. desc.maxLineCount"),
              "point center 4");
    EXPECT_EQ(text("def.class .. ' ' .. def.children[1].name .. ' ' .. def.children[2].class"),
              "BalloonDialog tip TypeLabel");
    EXPECT_EQ(
        text("def.children[2].font .. ' ' .. def.children[2].anchor .. ' ' .. def.children[2].y"),
        "main_font:fonts top -15");
    EXPECT_EQ(num("def.children[2].textSize"), 40);
    EXPECT_EQ(num("def.children[2].maxWidth"), 550);
    // Three paddings in one number: 11, 20 and 24 give 112024.
    EXPECT_EQ(num("def.topPadding * 10000 + def.sidePadding * 100 + def.bottomPadding"),
              11 * 10000 + 20 * 100 + 24);
    EXPECT_EQ(num("def.contentOffsetY"), 0);
    EXPECT_EQ(num("def.offset.x * 100 + def.offset.y"), 0);
    // Without a portrait there are just the tip and the label; the portrait asked for below
    // becomes the third child.
    EXPECT_EQ(num("#def.children"), 2);

    run("given = { text = 'Hi', offset = { 5, 7 }, portraitSection = 'faces', portraitAnimation = "
        "'merevinn',"
        " content = {}, labelWidth = 600, textSize = 50 }\ndef, desc = "
        "createMessageDialogDescription(given)");
    // The caller's table must stay as it was, nested content included, so that it can be used
    // again. The defaults go into the returned description only.
    EXPECT_TRUE(eval("given.dialogId == nil and given.content.y == nil").truthy());
    // With a text but no text id, the dialog id is a number in this range. A text id serves as the
    // dialog id itself, as HELLO does below.
    EXPECT_TRUE(eval("desc.dialogId >= 1 and desc.dialogId <= 999999").truthy());
    EXPECT_EQ(text("desc.content.class .. ' ' .. desc.content.y"), "Sprite 10");
    // A pair is read by position: { 5, 7 } becomes x 5 and y 7, packed as 507. A single number
    // counts for both axes, so 3 gives 303 further down.
    EXPECT_EQ(num("def.offset.x * 100 + def.offset.y"), 507);
    EXPECT_EQ(text("def.children[3].name .. ' ' .. def.children[3].anchor .. ' ' .. "
                   "def.children[3].baseAnimation"),
              "portrait right merevinn");

    // A phone's balloons are wider and their text larger.
    start(kScreens[1]);
    run("def, desc = createMessageDialogDescription({ textId = 'HELLO', offset = 3 })");
    EXPECT_EQ(text("desc.dialogId"), "HELLO");
    // The factor of 1.15 turns 550 into 632.5 and 40 into 46. It has no exact binary form, hence
    // the tolerance.
    EXPECT_NEAR(num("def.children[2].maxWidth"), 550 * 1.15, 1e-9);
    EXPECT_NEAR(num("def.children[2].textSize"), 40 * 1.15, 1e-9);
    EXPECT_EQ(num("def.offset.x * 100 + def.offset.y"), 303);
}
