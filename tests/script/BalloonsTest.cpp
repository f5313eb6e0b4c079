/*
 * Tests the message balloons that script objects show, from opening and layout through lookup,
 * hiding and removal to the handling of clicks. The fixture loads a small level with two owners,
 * runs script snippets against it and reads the outcome either by evaluating expressions or from
 * the lines the engine records. Script handlers report through note(), which fills the fixture's
 * log, so the order of calls can be compared as text. Time moves when a test advances the game,
 * which is why delayed effects are checked after an explicit step. A last test covers toPoint
 * without loading a level.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "branding/Branding.h"
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/Nodes.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;
using platform::Game;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// A ward with a nurse at (500, 500) and a doctor at (1500, 500) who can show balloons.
engine::CodeModule ward("script/levels/balloon_ward", [](State& S, Args) {
    // The level description is plain script source, compiled and run when the module is called. It
    // leaves its result in the global levelDesc and returns no values.
    Function* f = compileChunk(S, R"(
        levelDesc = {
            possibleProducts = {},
            objects = {
                { class = "Object", name = "nurse", x = 500, y = 500 },
                { class = "Object", name = "doctor", x = 1500, y = 500 },
            },
        }
    )");
    S.call(Value(f), {});
    return Values();
});

// Sets up a game with the ward loaded for each test. The script globals nurse and doctor are the
// two owners, and balloons a test opens stay in their registries until they are replaced, hidden
// or removed, so several tests use distinct ids on purpose.
struct Balloons : ::testing::Test {
    Game game;
    // A reference into game, so game has to be declared before it: members are initialised in
    // declaration order.
    State& S = game.state();
    Table* level = nullptr;
    Strings log;

    void SetUp() override {
        // Gives scripts a note() function that joins its arguments with spaces and appends one
        // line to log. A nil argument is written as "nil", which lets tests see that a handler got
        // nothing for a parameter.
        S.setGlobal("note", S.fn("note", [this](State& S, Args a) {
            std::string line;
            for (size_t i = 0; i < a.size(); ++i)
                line += (i ? " " : "") + S.toString(a[i]);
            log.push_back(line);
            return Values();
        }));
        platform::LevelSetup setup;
        setup.script = "script/levels/balloon_ward";
        level = game.loadLevel(setup);
        testsupport::defineAnchorName(S);
        // The lookup goes through the level, so it has to follow loadLevel. The names are globals
        // because later snippets are separate chunks and could not see locals of this one.
        run("nurse, doctor = level:getObject('nurse'), level:getObject('doctor')");
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    // Turns an expression into a chunk by putting "return" in front, so it takes expressions and
    // not statements.
    Value eval(const std::string& expr) { return run("return " + expr); }
    // Compares values as text, which lets one table of cases cover strings, numbers and booleans
    // alike. It also keeps an empty string ("") apart from nil ("nil").
    std::string text(const std::string& expr) { return S.toString(eval(expr)); }
    // Returns the recorded lines of the given kinds, in one list when several kinds are asked for.
    // The kind is the word before the first colon, as in "balloon: hide T".
    Strings records(const std::set<std::string, std::less<>>& kinds) {
        return game.recordLines(kinds);
    }
    void clearRecords() { game.engine().records.clear(); }
};

}  // namespace

// ---- opening ----

TEST_F(Balloons, AShownBalloonIsRecordedWithItsTextInTheLoadedLanguage) {
    // The same textId gives a different text per language, while a literal text stays as written
    // and an unknown key is shown as the key itself. Each case uses its own dialogId, so no
    // balloon replaces the one before it.
    engine::runModule(S, "branding/branding");
    struct Case {
        const char* code;
        const char* desc;
        const char* shown;
    } cases[] = {
        {"en", "{ textId = 'BUTTON_CONTINUE', dialogId = 1 }", "shown: nurse: Continue"},
        {"de", "{ textId = 'BUTTON_CONTINUE', dialogId = 2 }", "shown: nurse: Weiter"},
        {"ko", "{ textId = 'BUTTON_CONTINUE', dialogId = 3 }", "shown: nurse: 계속"},
        {"de", "{ text = 'Hallo', dialogId = 4 }", "shown: nurse: Hallo"},  // its own text
        {"de", "{ textId = 'NO_SUCH_KEY', dialogId = 5 }", "shown: nurse: NO_SUCH_KEY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        branding::loadLanguage(S, c.code);
        // Clearing before the balloon opens leaves just this case's line to compare. The clock
        // then moves by 100 before the check, to give the balloon time to be shown.
        clearRecords();
        run(std::string("nurse:showMessageDialog(") + c.desc + ")");
        game.advance(100);
        EXPECT_EQ(records({"shown"}), Strings{c.shown});
    }
}

TEST_F(Balloons, ThePlainBalloonAndItsDefaults) {
    // Only textId is given, so the remaining values are defaults. The id falls back to textId and
    // the name to the id, which is why "WELCOME" turns up in three fields and as the registry key.
    run("desc = { textId = 'WELCOME' }; b = nurse:showMessageDialog(desc)");
    struct Field {
        const char* expr;
        const char* value;
    };
    const Field fields[] = {
        {"b.className", "BalloonDialog"},
        {"b.owner == nurse", "true"},
        {"b.parent == nurse", "true"},
        {"b.dialogId", "WELCOME"},
        {"b.textId", "WELCOME"},
        {"b.name", "WELCOME"},
        {"anchorName(b)", "top"},
        {"b.topPadding", "11"},
        {"b.sidePadding", "20"},
        {"b.bottomPadding", "24"},
        {"b.contentOffsetY", "0"},
        {"b.tipType", "point"},
        {"b.tipSide", "center"},
        {"b.maxLineCount", "4"},
        {"b.bubbleLayer", ""},
        {"b.offset.x .. ',' .. b.offset.y", "0,0"},
        {"b:getChild('tip').className", "Sprite"},
        {"b:getChild('message').className", "TypeLabel"},
        {"b:getChild('message').maxWidth", "550"},
        {"b:getChild('message').textSize", "40"},
        {"b:getChild('message').lineHeight", "40"},
        {"b:getChild('message').wrapStyle", "word"},
        {"b:getChild('message').font", "main_font:fonts"},
        {"b:getChild('message').color0", "0"},
        {"b:getChild('message').alpha2", "0"},
        {"anchorName(b:getChild('message'))", "top"},
        {"b:getChild('message').y", "-15"},
        {"b:getChild('portrait') == nil", "true"},
        {"nurse.messageDialogs.WELCOME == b", "true"},
        {"nurse:findMessageDialog('WELCOME') == b", "true"},
        // The caller's description is left as it was.
        {"desc.dialogId == nil and desc.tipType == nil", "true"},
    };
    for (const Field& f : fields)
        EXPECT_EQ(text(f.expr), f.value) << f.expr;
    EXPECT_EQ(records({"balloon"}), (Strings{"balloon: show WELCOME on nurse"}));
}

// The id comes from dialogId if given, then from textId, and for a bare text it is a whole number
// from 1 to 999999. An empty description ends up with an empty string for both ids. An offset may
// use named or positional fields, and a portrait needs both a section and a non-empty animation.
TEST_F(Balloons, IdsTextsAndWhatTheDescriptionGives) {
    struct Case {
        const char* desc;
        const char* expr;  // about the balloon `b`
        const char* value;
    };
    // Many expressions join several fields into one string. For example,
    // "longPointleft2uitruefalse3" is tipType, tipSide, maxLineCount, bubbleLayer,
    // restrictScreenPosition, doPopIn and choiceId in a row. The line height follows a given
    // textSize, so 20 appears for both.
    const Case cases[] = {
        {"{}", "b.textId .. '|' .. b.dialogId", "|"},
        {"{ text = 'Hi' }", "b.textId == nil", "true"},
        {"{ text = 'Hi' }", "b:getChild('message').text", "Hi"},
        {"{ text = 'Hi' }",
         "type(b.dialogId) == 'number' and b.dialogId >= 1 and b.dialogId <= 999999 and "
         "b.dialogId % 1 == 0",
         "true"},
        {"{ text = 'Hi', textId = 'K' }", "b.dialogId", "K"},
        {"{ textId = 'K', dialogId = 'D' }", "b.dialogId .. b.name", "DD"},
        {"{ textId = 'K', labelWidth = 300, textSize = 20, textColor = 255 }",
         "b:getChild('message').maxWidth .. ' ' .. b:getChild('message').lineHeight .. ' ' .. "
         "b:getChild('message').color0",
         "300 20 255"},
        {"{ textId = 'K', tipType = 'longPoint', tipSide = 'left', maxLineCount = 2, "
         "bubbleLayer = 'ui', restrict = true, doPopIn = false, choiceId = 3 }",
         "b.tipType .. b.tipSide .. b.maxLineCount .. b.bubbleLayer .. "
         "tostring(b.restrictScreenPosition) .. tostring(b.doPopIn) .. b.choiceId",
         "longPointleft2uitruefalse3"},
        {"{ textId = 'K', anchor = 'left', labelX = 12, font = 'small:fonts' }",
         "anchorName(b:getChild('message')) .. b:getChild('message').x .. "
         "b:getChild('message').font",
         "left12small:fonts"},
        {"{ textId = 'K', offset = { x = 5, y = -7 } }", "b.offset.x .. ',' .. b.offset.y", "5,-7"},
        {"{ textId = 'K', offset = { 8, 9 } }", "b.offset.x .. ',' .. b.offset.y", "8,9"},
        {"{ textId = 'K', portraitSection = 'faces', portraitAnimation = 'nurse_smile' }",
         "b:getChild('portrait').className .. b:getChild('portrait').defaultSection .. "
         "b:getChild('portrait').baseAnimation .. anchorName(b:getChild('portrait'))",
         "SpriteExtfacesnurse_smileright"},
        {"{ textId = 'K', portraitSection = 'faces', portraitAnimation = '' }",
         "b:getChild('portrait') == nil", "true"},
        {"{ textId = 'K', portraitAnimation = 'nurse_smile' }", "b:getChild('portrait') == nil",
         "true"},
        {"{ textId = 'K', topPadding = 1, sidePadding = 2, bottomPadding = 3, "
         "contentOffsetY = 4 }",
         "b.topPadding .. b.sidePadding .. b.bottomPadding .. b.contentOffsetY", "1234"},
    };
    for (const Case& c : cases) {
        // The cases with the id K replace each other on the doctor, so b has to be assigned anew
        // each time before its fields are read.
        run(std::string("b = doctor:showMessageDialog(") + c.desc + ")");
        EXPECT_EQ(text(c.expr), c.value) << c.desc << " / " << c.expr;
    }
}

// On a phone, label widths and text sizes grow by 15 percent: 550 becomes 632.5, 40 becomes 46 and
// a given width of 100 becomes 115. Buttons scale by 1.2 instead. The flag is read when a balloon
// opens, so clearing it brings the next button back to scale 1.
TEST_F(Balloons, OnAPhoneTextsGrowAndButtonsScale) {
    run("isPhone = true");
    run("b = nurse:showOkMessage({ textId = 'TIP' })");
    EXPECT_EQ(eval("b:getChild('message').maxWidth").number(), 632.5);
    EXPECT_EQ(eval("b:getChild('message').textSize").number(), 46);
    EXPECT_NEAR(eval("b:getChild('ok').scale").number(), 1.2, 1e-9);
    run("b = nurse:showMessageDialog({ textId = 'W', labelWidth = 100 })");
    EXPECT_NEAR(eval("b:getChild('message').maxWidth").number(), 115, 1e-9);
    run("isPhone = false; b = nurse:showOkMessage({ textId = 'TIP' })");
    EXPECT_EQ(eval("b:getChild('ok').scale").number(), 1);
}

// Unlike the description, which stays untouched, the content table is filled in place: the
// caller's own c gains y = 10 and the class Sprite. A y of 0 counts as given, because 0 is not
// false in a script.
TEST_F(Balloons, ContentDefaultsAreWrittenIntoTheSharedTable) {
    run("c = { name = 'box' }; b = nurse:showMessageDialog({ textId = 'A', content = c })");
    EXPECT_EQ(text("c.y .. c.class"), "10Sprite");
    run("c0 = { name = 'box0', y = 0 }; nurse:showMessageDialog({ textId = 'B', content = c0 })");
    EXPECT_EQ(text("c0.y"), "0");
}

TEST_F(Balloons, OkAndYesNoButtons) {
    // The content table of this balloon holds the button and its label as named children, which
    // getChild finds from the balloon itself.
    run("ok = nurse:showOkMessage({ textId = 'TIP' })");
    struct Field {
        const char* expr;
        const char* value;
    };
    const Field okFields[] = {
        {"ok:getChild('ok').className", "Button"},
        {"anchorName(ok:getChild('ok')) .. ok:getChild('ok').x .. ok:getChild('ok').y", "top032"},
        {"ok:getChild('ok').matchSizeToLabel", "true"},
        {"ok:getChild('balloon_ok').textId", "BUTTON_OK"},
        {"ok:getChild('balloon_ok').align", "center"},
        {"ok:getChild('balloon_ok').textSize", "66"},
        {"ok:getChild('balloon_ok').color1 .. ' ' .. ok:getChild('balloon_ok').color0",
         "38839 10877181"},
        {"ok.content.y", "0"},
    };
    for (const Field& f : okFields)
        EXPECT_EQ(text(f.expr), f.value) << f.expr;

    // The given contentOffsetY moves to the content's y, so 6 shows up there. The two buttons hang
    // on opposite top corners, each with an offset of its own.
    run("yn = doctor:showYesNoMessage({ textId = 'ASK', contentOffsetY = 6 })");
    const Field ynFields[] = {
        {"yn.content.y .. yn.content.anchor", "6bottom"},
        {"yn:getChild('yes').visible", "true"},
        {"yn:getChild('no').visible", "true"},  // both answers can be picked
        {"yn:getChild('yes').x .. anchorName(yn:getChild('yes'))", "50topRight"},
        {"yn:getChild('no').x .. anchorName(yn:getChild('no'))", "15topLeft"},
        {"yn:getChild('balloon_yes').textId", "BUTTON_YES"},
        {"yn:getChild('balloon_no').textId .. yn:getChild('balloon_no').align", "BUTTON_NOright"},
    };
    for (const Field& f : ynFields)
        EXPECT_EQ(text(f.expr), f.value) << f.expr;
    // A spacing of 80 puts "no" at 40, half of the given value.
    run("yn2 = doctor:showYesNoMessage({ textId = 'ASK2', spacing = 80 })");
    EXPECT_EQ(text("yn2:getChild('no').x"), "40");

    // Skipping the task presses "ok" or "no": the chain runs with that command.
    clearRecords();
    // The handlers are called with a dot, so each balloon is passed explicitly as its own first
    // argument.
    run("ok.onTaskSkip(ok); yn.onTaskSkip(yn)");
    EXPECT_EQ(records({"scene"}),
              (Strings{"scene: command ok from nurse", "scene: command no from doctor"}));
}

TEST_F(Balloons, TextTypingIsRefused) {
    // errorOf runs the snippet and hands back the error text, so the whole message is compared and
    // not just the fact that it failed.
    EXPECT_EQ(errorOf([&] { run("nurse:showInputMessage({ textId = 'NAME' })"); }),
              "Text typing in dialog bubbles has not been implemented yet!");
}

// ---- the registry ----

TEST_F(Balloons, ABalloonOfTheSameIdReplacesItsNamesake) {
    // Both descriptions are empty, so both balloons get the empty string as id. That is an id like
    // any other: the second balloon takes the first one's place, and the record shows two spaces
    // where the id would stand.
    run("first = nurse:showMessageDialog({}); second = nurse:showMessageDialog({})");
    EXPECT_TRUE(eval("first.__deleted").truthy());
    EXPECT_TRUE(eval("nurse:findMessageDialog('') == second").truthy());
    run("a = nurse:showMessageDialog({ textId = 'T' }); a2 = nurse:showMessageDialog({ textId = "
        "'T' })");
    EXPECT_TRUE(eval("a.__deleted").truthy());
    // Removed at once, without hiding.
    EXPECT_TRUE(records({"balloon"}) ==
                (Strings{"balloon: show  on nurse", "balloon: show  on nurse",
                         "balloon: show T on nurse", "balloon: show T on nurse"}));
    // Literal texts get their own ids and coexist; another owner keeps its own registry.
    run("l1 = nurse:showMessageDialog({ text = 'one' }); l2 = nurse:showMessageDialog({ text = "
        "'two' })");
    EXPECT_TRUE(eval("l1.dialogId ~= l2.dialogId and not l1.__deleted").truthy());
    // The registry belongs to the owner, so the doctor's T must leave the nurse's T alone.
    run("d = doctor:showMessageDialog({ textId = 'T' })");
    EXPECT_TRUE(eval("not a2.__deleted and nurse:findMessageDialog('T') == a2").truthy());
}

// A balloon can be looked up by itself, by its id or by a description that yields the id. The
// setup makes the registry key and the dialogId field disagree on purpose, to show which of the
// two each call goes by.
TEST_F(Balloons, FindingHidingAndRemoving) {
    run(R"(
        b = nurse:showMessageDialog({ textId = 'T' })
        -- a second balloon of the same id, registered under another key
        twin = nurse:showMessageDialog({ textId = 'U', dialogId = 'X' })
        twin.dialogId = 'T'
        nurse.messageDialogs.X = twin
    )");
    struct Lookup {
        const char* expr;
        const char* value;
    };
    // For twin the second result is the key X it is registered under, although its dialogId says
    // T. When a description matches nothing, its own id still comes back as the second result, as
    // Q does here.
    const Lookup lookups[] = {
        {"nurse:findMessageDialog(b) == b", "true"},
        {"nurse:findMessageDialog({ textId = 'T' }) == b", "true"},
        {"nurse:findMessageDialog('nothing') == nil", "true"},
        {"nurse:findMessageDialog(nil) == nil", "true"},
        {"select(2, nurse:getMessageDialogAndId(twin))", "X"},
        {"nurse:getMessageDialogAndId('T') == b", "true"},
        {"select(2, nurse:getMessageDialogAndId({ dialogId = 'Q' }))", "Q"},
        {"nurse:getMessageDialogAndId(42) == nil", "true"},
        {"doctor:getMessageDialogAndId('T') == nil", "true"},
    };
    for (const Lookup& l : lookups)
        EXPECT_EQ(text(l.expr), l.value) << l.expr;

    clearRecords();
    // The record is written when hiding starts, not when the balloon goes. With a delay of 250 the
    // balloon is still registered right after the call, and the later step of 300 takes the clock
    // past that delay.
    run("nurse:hideMessageDialog(b, false, 250)");
    EXPECT_EQ(records({"balloon"}), (Strings{"balloon: hide T"}));
    EXPECT_TRUE(eval("nurse:findMessageDialog('T') == b").truthy());  // hiding keeps it registered
    run("nurse:hideMessageDialog('T')");
    EXPECT_EQ(records({"balloon"}), (Strings{"balloon: hide T", "balloon: hide T"}));
    game.advance(300);
    EXPECT_TRUE(eval("nurse:findMessageDialog('T') == nil and b.__deleted").truthy());

    // Removing: a number finds nothing, the balloon itself or its id works.
    run("r = doctor:showMessageDialog({ textId = 'R' }); doctor:removeMessageDialog(777)");
    EXPECT_TRUE(eval("doctor:findMessageDialog('R') == r").truthy());
    run("doctor:removeMessageDialog(r)");
    EXPECT_TRUE(eval("r.__deleted and doctor:findMessageDialog('R') == nil").truthy());
    // r1 and r2 share the id S, but r2 sits under the key Y. Passing false limits the removal to
    // r1.
    run(R"(
        r1 = doctor:showMessageDialog({ textId = 'S' })
        r2 = doctor:showMessageDialog({ textId = 'V', dialogId = 'Y' })
        r2.dialogId = 'S'
        doctor.messageDialogs.Y = r2
        doctor:removeMessageDialog('S', false)
    )");
    EXPECT_TRUE(
        eval("r1.__deleted and not r2.__deleted and doctor.messageDialogs.Y == r2").truthy());
    // Without the false, the call reaches r2 through its dialogId, although no entry is left under
    // the key S, and clears the key it was registered under, Y.
    run("doctor:removeMessageDialog('S')");
    EXPECT_TRUE(eval("r2.__deleted and doctor.messageDialogs.Y == nil").truthy());
    // Hiding or removing what is not there does nothing.
    run("doctor:hideMessageDialog('gone'); doctor:removeMessageDialog('gone'); "
        "doctor:hideMessageDialog(5)");
}

// ---- clicks ----

struct ChainCase {
    const char* answers;  // script giving the handlers' answers
    // The lines note() must have logged, in the order the handlers were asked. The list ends with
    // the handler that took the click.
    Strings asked;
    // True when no handler takes the click, so that the scene receives the command and the balloon
    // hides; both are expected together or not at all.
    bool sceneAndHide;
};

// A click asks the task, the owner, the level and the event in turn, and stops at the first answer
// that is neither nil nor false. An answer of 0 therefore stops it too, as 0 is true in a script.
// The owner is called without an owner argument, hence the "-" in its line.
TEST_F(Balloons, AClickTravelsTheChain) {
    run(R"(
        function answerer(who)
            return function(self, command, id, owner, extra)
                note(who, command, id, owner and owner.name or "-", extra)
                return answers[who]
            end
        end
        task = { onMessageClick = answerer("task") }
        nurse.onMessageClick = answerer("owner")
        level.onMessageClick = answerer("level")
        event = { onMessageClick = answerer("event") }
    )");
    const ChainCase cases[] = {
        {"answers = {}",
         {"task ok TIP nurse nil", "owner ok TIP - nil", "level ok TIP nurse nil",
          "event ok TIP nurse nil"},
         true},
        {"answers = { task = 'mine' }", {"task ok TIP nurse nil"}, false},
        {"answers = { task = false, owner = false, level = false, event = false }",
         {"task ok TIP nurse nil", "owner ok TIP - nil", "level ok TIP nurse nil",
          "event ok TIP nurse nil"},
         true},
        {"answers = { level = true }",
         {"task ok TIP nurse nil", "owner ok TIP - nil", "level ok TIP nurse nil"},
         false},
        {"answers = { event = 0 }",
         {"task ok TIP nurse nil", "owner ok TIP - nil", "level ok TIP nurse nil",
          "event ok TIP nurse nil"},
         false},
    };
    for (const ChainCase& c : cases) {
        // The handlers read the global answers when they are called, so replacing that table
        // changes their behaviour without installing them again.
        run(c.answers);
        // Where the previous case took the click, its balloon is still open. Showing one with the
        // same id replaces it, so the click finds the new "ok" button.
        run("b = nurse:showOkMessage({ textId = 'TIP', task = task })");
        // Both logs are emptied after the balloon opens, so its own "show" record does not mix
        // with what the click causes.
        log.clear();
        clearRecords();
        game.clickOn("ok");
        EXPECT_EQ(log, c.asked) << c.answers;
        Strings expected;
        if (c.sceneAndHide) expected = {"scene: command ok from nurse", "balloon: hide TIP"};
        EXPECT_EQ(records({"scene", "balloon"}), expected) << c.answers;
        // Hiding finishes with the passing of time, so a short step is needed before asking
        // whether the balloon has left the registry. A click that was taken must leave it there.
        game.advance(50);
        EXPECT_EQ(eval("nurse:findMessageDialog('TIP') == nil").truthy(), c.sceneAndHide)
            << c.answers;
    }
}

TEST_F(Balloons, AnUnhandledClickHidesAfterTheDelayAndTheSceneMayBeMissing) {
    // The delay is 400: after 300 the balloon is still registered, and after 500 in total it is
    // gone.
    run("b = nurse:showOkMessage({ textId = 'TIP', delayBeforeHide = 400 })");
    game.clickOn("ok");
    game.advance(300);
    EXPECT_TRUE(eval("nurse:findMessageDialog('TIP') == b").truthy());
    game.advance(200);
    EXPECT_TRUE(eval("nurse:findMessageDialog('TIP') == nil").truthy());

    // With no scene there is nobody to receive the command, but the click must still count as
    // handled and hide the balloon. The handler is called directly here so that its return value
    // can be checked.
    run("scene = nil; b = nurse:showOkMessage({ textId = 'TIP' })");
    clearRecords();
    EXPECT_TRUE(eval("b:getChild('ok').onClick(b:getChild('ok'))").truthy());
    EXPECT_EQ(records({"scene", "balloon"}), (Strings{"balloon: hide TIP"}));
}

// An onClick in the description takes the place of the whole chain, so no command reaches the
// scene. The balloon and its message label share that one handler.
TEST_F(Balloons, OwnClickHandlerAndOwnSetup) {
    run(R"(
        b = nurse:showOkMessage({ textId = 'TIP', onClick = function(node) note("own", node.name) end })
    )");
    clearRecords();
    game.clickOn("ok");
    EXPECT_EQ(log, (Strings{"own ok"}));
    EXPECT_TRUE(records({"scene"}).empty());
    EXPECT_TRUE(eval("b.onClick == b:getChild('message').onClick").truthy());

    // An owner may define setupBalloonDialog itself. Its return value then becomes the result of
    // showMessageDialog, and the description it receives already has dialogId filled in from
    // textId.
    run(R"(
        function doctor:setupBalloonDialog(balloon, desc)
            note("setup", desc.dialogId)
            return "placed"
        end
        function doctor:calcMessagePosition() note("placed") end
    )");
    EXPECT_EQ(text("doctor:showMessageDialog({ textId = 'Z' })"), "placed");
    // The last line is from the override and not "placed", so the owner's own setup did not go on
    // to calcMessagePosition.
    EXPECT_EQ(log.back(), "setup Z");
    // The base set-up names an unnamed balloon and places it through the owner.
    run("nurse.calcMessagePosition = doctor.calcMessagePosition");
    // The nurse has no override, and the base method is called straight from the class with a
    // balloon made by hand. With neither a name nor a description it gets the fallback name, and
    // the borrowed calcMessagePosition logs that it was placed.
    run("u = nurse:newChild({ class = 'BalloonDialog' }); "
        "getClass('Object').setupBalloonDialog(nurse, u)");
    EXPECT_EQ(text("u.name"), "Unnamed Message Dialog");
    EXPECT_EQ(log.back(), "placed");
}

// Checks how toPoint reads its arguments: a table with named or positional fields, or two plain
// numbers, with 0 for what is absent. It needs no level, so it does without the fixture.
TEST(BalloonPoints, ToPoint) {
    Game game;
    State& S = game.state();
    // Loading returns the module's code as a function; the call after it runs that code, before
    // the cases below use toPoint.
    Value f = engine::loadModule(S, S.str("script/objects/Object"), Value(false));
    S.call(f, {});
    struct Case {
        const char* args;
        const char* point;
    };
    // Named and positional fields are not mixed: in { x = 1, 2 } the x decides for the named form,
    // the 2 is ignored and y becomes 0.
    const Case cases[] = {
        {"{ x = 3, y = 4 }", "3,4"},
        {"{ 5, 6 }", "5,6"},
        {"{ x = 1, 2 }", "1,0"},
        {"{}", "0,0"},
        {"7", "7,0"},
        {"7, 8", "7,8"},
        {"", "0,0"},
        {"nil, 2", "0,2"},
    };
    for (const Case& c : cases) {
        // The arguments are pasted into the source text, so the empty case is a real call without
        // arguments, which passing a nil value would not be.
        Function* fn = compileChunk(
            S, std::string("local p = toPoint(") + c.args + ") return p.x .. ',' .. p.y");
        ASSERT_NE(fn, nullptr);
        EXPECT_EQ(S.toString(S.call(Value(fn), {}).first()), c.point) << c.args;
    }
}
