/*
 * Checks how the look of a floater is put together from a request and a style, and what the
 * shipped styles contain. The first tests put a small style set into the global floaters and call
 * floaterLook, which finds the style by the request's id and lays the request's fields over it.
 * The others run script/Floaters to fill that global and then read the styles from it. The global
 * has to be set before a look by id is asked for, and each test starts with a Game of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/level/Floaters.h"

using namespace vm;

namespace {

struct Floaters : ::testing::Test {
    // Declared before S, because members are initialised in this order and S refers into the
    // game's state.
    platform::Game game;
    State& S = game.state();
    Table* styles() { return S.global("floaters").table(); }
    Table* style(const char* id) { return styles()->rawget(id).table(); }
    // Passes a null table through, so nested calls can reach down several levels without a check
    // at each. A missing key gives null too, which the sounds comparison for quickBonus relies on.
    Table* sub(Table* t, const char* key) { return t ? t->rawget(key).table() : nullptr; }
    Table* look(std::initializer_list<std::pair<std::string_view, Item>> request) {
        return platform::floaterLook(S, tableOf(S, request));
    }
};

// A style like the data's: a bonus line with its colours, a list of sounds.
Table* plainStyle(State& S) {
    // Two sounds and a nested bonus table, so that a list and a keyed table can be seen to merge
    // differently.
    return tableOf(S, {
                          {"font", "f:fonts"},
                          {"textSize", 70},
                          {"sounds", listOf(S, {"a:sound", "b:sound"})},
                          {"bonus", tableOf(S, {{"textId", "ALL_DONE_FMT"},
                                                {"fontColor", listOf(S, {"yellow"})}})},
                      });
}

// ---- the request rules, over a small style set ----

TEST_F(Floaters, RequestFieldsWinOverTheStyle) {
    Table* plain = plainStyle(S);
    S.setGlobal("floaters", Value(tableOf(S, {{"plain", plain}})));
    // Covers three kinds of field at once: textId, x and y are new to the style, bonus is a table
    // with only one of its two keys given, and sounds is a list shorter than the style's. The
    // bonusScore is needed too, since without it the look would have no bonus line to inspect.
    Table* l = look({{"id", "plain"},
                     {"textId", "ONE"},
                     {"x", 10},
                     {"y", 20},
                     {"bonusScore", 50},
                     {"bonus", tableOf(S, {{"textId", "ONE_DONE_FMT"}})},
                     {"sounds", listOf(S, {"c:sound"})}});
    EXPECT_EQ(l->rawget("font").str(), "f:fonts");
    EXPECT_EQ(l->rawget("textId").str(), "ONE");
    EXPECT_EQ(l->rawget("x").number(), 10);
    EXPECT_EQ(l->rawget("bonusScore").number(), 50);
    // The bonus key is replaced and the bonus colours stay; a list is replaced whole.
    EXPECT_EQ(sub(l, "bonus")->rawget("textId").str(), "ONE_DONE_FMT");
    EXPECT_EQ(sub(sub(l, "bonus"), "fontColor")->rawgeti(1).str(), "yellow");
    EXPECT_EQ(sub(l, "sounds")->length(), 1u);
    // The style is left as it was, and the look shares none of its tables.
    EXPECT_EQ(sub(plain, "bonus")->rawget("textId").str(), "ALL_DONE_FMT");
    EXPECT_TRUE(plain->rawget("x").isNil());
    EXPECT_NE(sub(l, "bonus"), sub(plain, "bonus"));
}

TEST_F(Floaters, TheBonusLineNeedsPoints) {
    S.setGlobal("floaters", Value(tableOf(S, {{"plain", plainStyle(S)}})));
    struct Case {
        Value score;
        bool bonusLine;
    };
    // A score of 0 still counts as points given; only an absent score drops the line, even though
    // the style has one.
    const Case cases[] = {{Value(), false}, {Value(0), true}, {Value(25), true}};
    for (const Case& c : cases) {
        Table* request = tableOf(S, {{"id", "plain"}});
        // Storing nil leaves the key absent, so the first case is a request without any score.
        request->rawset("bonusScore", c.score);
        EXPECT_EQ(platform::floaterLook(S, request)->rawget("bonus").isTable(), c.bonusLine)
            << S.toString(c.score);
    }
}

TEST_F(Floaters, ARequestWithoutAStyleShowsItsOwnFields) {
    Table* plain = plainStyle(S);
    S.setGlobal("floaters", Value(tableOf(S, {{"plain", plain}})));
    // A style record sent itself, with its position set on it: no id.
    plain->rawset("x", Value(5));
    Table* sent = platform::floaterLook(S, plain);
    EXPECT_EQ(sent->rawget("x").number(), 5);
    EXPECT_EQ(sent->rawget("font").str(), "f:fonts");
    // An id that matches no style is no error: the look has the request's fields and nothing else.
    Table* unknown = look({{"id", "nothing"}, {"textId", "T"}});
    EXPECT_EQ(unknown->rawget("textId").str(), "T");
    EXPECT_TRUE(unknown->rawget("font").isNil());
    // Even with no style set at all the request still gets its look.
    S.setGlobal("floaters", Value());
    EXPECT_EQ(look({{"id", "plain"}, {"textId", "T"}})->rawget("textId").str(), "T");
}

// ---- the style set ----

TEST_F(Floaters, AliasesAreTheGenericRecord) {
    engine::runModule(S, "script/Floaters");
    Table* generic = style("generic");
    ASSERT_NE(generic, nullptr);
    for (const char* id : {"eventItemDone", "eventDone", "mouse"})
        EXPECT_EQ(style(id), generic) << id;
    // So a request by an alias looks exactly like one by "generic".
    std::function<std::string(Table*)> text = [&](Table* t) {
        std::string out = "{";
        // Nested tables are written out by recursion, so a difference at any depth shows in the
        // string. The text follows the iteration order of the tables.
        t->forEach([&](Value k, Value v) {
            out += S.toString(k) + "=" + (v.isTable() ? text(v.table()) : S.toString(v)) + ",";
        });
        return out + "}";
    };
    Table* byGeneric = look({{"id", "generic"}, {"textId", "MOUSE_FOUND"}, {"bonusScore", 100}});
    Table* byMouse = look({{"id", "mouse"}, {"textId", "MOUSE_FOUND"}, {"bonusScore", 100}});
    // The look keeps the id it was asked for by, the one field in which the two may differ, so it
    // is made equal before comparing.
    byMouse->rawset("id", S.str("generic"));
    EXPECT_EQ(text(byMouse), text(byGeneric));
}

TEST_F(Floaters, StylesShareTheCoinJumpAndTheSoundList) {
    engine::runModule(S, "script/Floaters");
    // Compared by address below: the styles must hold this very table, not an equal copy, so a
    // change to it reaches them all.
    Table* setup = sub(sub(style("generic"), "coinJump"), "setup");
    ASSERT_NE(setup, nullptr);
    Table* sounds = S.global("deliveryCoinJumpSounds").table();
    struct Case {
        const char* id;
        bool sounds;
        const char* trail;
    };
    const Case cases[] = {
        {"generic", true, "deliver_full_order"},
        {"fullOrder", true, "deliver_full_order"},
        {"deliverCombo", true, "deliver_combo"},
        {"quickBonus", false, "heart_trail"},
        {"ostrand_request", true, "heart_trail"},
        {"reservationSuccess", true, "deliver_full_order"},
    };
    for (const Case& c : cases) {
        Table* s = style(c.id);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->rawget("font").str(), "main_stroke_font:fonts") << c.id;
        EXPECT_EQ(sub(sub(s, "coinJump"), "setup"), setup) << c.id;
        // The trail differs between styles although the setup is shared, so each trail needs a
        // coinJump table of its own around the common setup.
        EXPECT_EQ(sub(s, "coinJump")->rawget("tailEffect").str(), c.trail) << c.id;
        // A style without sounds is expected to give null here.
        EXPECT_EQ(sub(s, "sounds"), c.sounds ? sounds : nullptr) << c.id;
    }
    // An absent delay and a delay of 0 are kept apart: generic names none, fullOrder sets it to
    // zero.
    EXPECT_TRUE(sub(style("generic"), "coinJump")->rawget("delay").isNil());
    EXPECT_EQ(sub(style("fullOrder"), "coinJump")->rawget("delay").number(), 0);
}

TEST_F(Floaters, ColoursAreWholeStepsOfOne255th) {
    engine::runModule(S, "script/Floaters");
    // channel values in 0..255, as the colour tables give them
    auto channels = [&](Table* pair) {
        std::string out;
        for (int i = 1; i <= 2; ++i) {
            Table* c = pair->rawgeti(i).table();
            for (const char* ch : {"r", "g", "b"}) {
                // Channels are stored as fractions of 1. A stored 225/255 comes back as 225 within
                // the tolerance, while a rounded 0.88 would give 224.4 and fail.
                double v = c->rawget(ch).number() * 255;
                EXPECT_NEAR(v, std::round(v), 1e-9);
                // Rounded, not cut off, so that a product just below a whole number does not lose
                // one.
                out += std::to_string(static_cast<int>(std::lround(v))) + " ";
            }
        }
        return out;
    };
    struct Case {
        const char* id;
        const char* field;
        const char* expected;
    };
    // Six numbers, red, green and blue of the first colour and then of the second, each followed
    // by a space as channels writes them.
    const char* yellow = "255 225 15 170 80 0 ";
    const char* purple = "237 167 254 109 23 6 ";
    const Case cases[] = {
        {"generic", "fontColor", "161 255 0 38 92 6 "},
        {"generic", "bonus", yellow},
        {"fullOrder", "fontColor", "58 234 255 15 80 129 "},
        {"deliverCombo", "fontColor", purple},
        {"deliverCombo", "extraText", purple},
        {"quickBonus", "fontColor", "0 255 0 0 128 0 "},
        {"ostrand_request", "fontColor", purple},
        {"ostrand_request", "extraText", yellow},
    };
    for (const Case& c : cases) {
        Table* s = style(c.id);
        // The main text's colours lie directly in the style; those of bonus and extraText lie one
        // table deeper.
        Table* pair = std::string(c.field) == "fontColor" ? sub(s, "fontColor")
                                                          : sub(sub(s, c.field), "fontColor");
        ASSERT_NE(pair, nullptr) << c.id << " " << c.field;
        EXPECT_EQ(channels(pair), c.expected) << c.id << " " << c.field;
    }
    // This entry of the style set is itself a pair of colours, with no fontColor around it.
    EXPECT_EQ(channels(style("zeroFloaterColor")), "255 128 128 255 0 0 ");
}

}  // namespace
