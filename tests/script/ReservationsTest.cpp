#include <gtest/gtest.h>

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
using Strings = std::vector<std::string>;

namespace {

// The clinic level with a phone; clock sprites are plain tables that note their fade.
struct Reservations : ::testing::Test {
    Game game;
    State& S = game.state();
    Table* level = nullptr;

    void SetUp() override {
        engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"});
        engine::deriveScriptClass(S, "HookNode", "Sprite");
        run(R"(characterTypes = {
            default = { class = "PimCharacter", walkSpeed = 700, baseAnimation = "base",
                        moodPos = { x = 70, y = -280 } },
            patient_1 = { walkSpeed = 500, baseAnimation = "patient", moodPos = { y = -300 } },
            tovin = { name = "tovin", walkSpeed = 600 } })");
        level = game.loadLevel("script/levels/clinic_level", "script/animations/clinic_level");
        S.setGlobal("level", Value(level));
        run(R"(
            phone = level:add({ class = "SpriteExt", name = "phone", x = 40, y = 50 })
            level.reservationPhone = "phone"
            level.counterKeyScore = 250
        )");
        reset();
    }
    // A fresh clock and log for the next case.
    void reset() {
        run(R"(
            log = {}
            event = nil
            clock = { name = "clock1", animate = function(_, s)
                log[#log + 1] = "clock alpha " .. s.alpha .. " in " .. s.duration end }
        )");
        game.engine().records.clear();
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    std::string str(const std::string& expr) { return S.toString(run("return " + expr)); }
    Strings floaters() { return game.recordsOf("floater"); }
};

TEST_F(Reservations, AnAnsweredCallMarksTheClockAndFinishes) {
    run(R"(
        event = { onReservationCallCreated = function(_, p, d) log[#log + 1] = "created " .. p.name end,
                  onReservationCallFinished = function(_, p) log[#log + 1] = "finished " .. p.name end }
        level:onReservationCreated(3, clock, 8000)
    )");
    EXPECT_EQ(game.recordsOf("phone"), (Strings{"ring phone size 3 for 8000 clock clock1"}));
    EXPECT_EQ(str("level.reservationPhone == phone"), "true");  // looked up once, kept
    EXPECT_EQ(str("phone.ringDesc.ringingOverhead .. ' ' .. "
                  "tostring(phone.ringDesc.ringingOverheadNeedsBalloon)"),
              "exclamation:gamescene false");
    EXPECT_EQ(str("phone.ringDesc.chatBalloons[1][1] .. ' ' .. phone.ringDesc.chatBalloons[1][2] "
                  ".. ' ' .."
                  "phone.ringDesc.chatBalloons[2][1] .. ' ' .. phone.ringDesc.chatBalloons[2][2]"),
              "reservation3 phone reservation3 actor");
    run("phone:answerRing(true)");
    EXPECT_EQ(str("tostring(clock.reservationSuccess)"), "true");
    EXPECT_EQ(str("table.concat(log, '; ')"),
              "created phone; clock alpha 1 in 100; finished phone");
    EXPECT_TRUE(floaters().empty());
}

TEST_F(Reservations, ACancelledAnswerStillCounts) {
    run("level:onReservationCreated(2, clock, 8000) phone:answerRing(false)");
    EXPECT_EQ(str("tostring(clock.reservationSuccess)"), "true");
    EXPECT_EQ(str("#log"), "0");  // no finish: the clock did not fade in
}

TEST_F(Reservations, AMissedCallShowsItsFloaterAndTheGroupNeverSpawns) {
    struct Case {
        const char* event;
    };
    for (Case c :
         {Case{"nil"}, Case{"{}"},
          Case{"{ onReservationCallMissed = function(_, p) log[#log + 1] = 'missed' end }"}}) {
        SCOPED_TRACE(c.event);
        reset();
        run(std::string("event = ") + c.event);
        run("level:onReservationCreated(4, clock, 8000) phone:missRing()");
        EXPECT_EQ(floaters(),
                  (Strings{"generic align=center textId=RESERVATION_CALL_MISSED x=40 y=50"}));
        EXPECT_EQ(str("tostring(clock.reservationSuccess)"), "nil");
        EXPECT_EQ(str("#log"),
                  std::string(c.event).find("missed") != std::string::npos ? "1" : "0");
        // The spawn entry carrying this clock waits for a success that never comes.
        run(R"(spawned = false
               level.spawnCustomerGroup = function() spawned = true end
               level:handleTrigger("spawn", { clockSprite = clock }))");
        EXPECT_EQ(str("tostring(spawned)"), "false");
    }
}

TEST_F(Reservations, KeptAndFailedReservations) {
    run(R"(
        local main = level:add({ class = "SpriteExt", name = "main", x = 5, y = 6 })
        local tbl = level:add({ class = "SpriteExt", name = "table1", x = 7, y = 8 })
        event = { onReservationSuccess = function(_, g, t) log[#log + 1] = "kept " .. t.name end }
        level:onReservationFailed({ main = main })
        level:onReservationSuccess({ main = main }, tbl)
    )");
    Strings f = floaters();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], "generic align=center textId=RESERVATION_FAILED x=5 y=6");
    EXPECT_NE(f[1].find("reservationSuccess"), std::string::npos);
    EXPECT_NE(f[1].find("bonusScore=250"), std::string::npos);
    EXPECT_NE(f[1].find("textId=RESERVATION_SUCCESS"), std::string::npos);
    EXPECT_EQ(str("table.concat(log, '; ')"), "kept table1");
}

TEST_F(Reservations, ReservationProducts) {
    run(R"(level.productSettings = { sign = { reservation = true }, soup = {} })");
    EXPECT_EQ(str("tostring(level:isReservationProduct({ name = 'sign' }))"), "true");
    EXPECT_EQ(str("tostring(level:isReservationProduct({ name = 'soup' }))"), "false");
    EXPECT_EQ(str("tostring(level:isReservationProduct({ name = 'none' }))"), "false");
}

TEST_F(Reservations, APhoneNameWithoutASpriteCannotRing) {
    run("level.reservationPhone = 'nowhere'");
    EXPECT_NE(
        errorOf([&] { run("level:onReservationCreated(2, clock, 1000)"); }).find("names no sprite"),
        std::string::npos);
}

struct DripCase {
    const char* name;
    const char* args;
    const char* steps;  // the step shapes, in order
};

class Drips : public Reservations, public ::testing::WithParamInterface<DripCase> {};

TEST_P(Drips, StepsOfTheDrop) {
    run(R"(
        local realAdd = level.add
        level.add = function(l, d)
            local s = realAdd(l, d)
            drop = s
            s.animate = function(_, ...) steps = { ... } end
            return s
        end
    )");
    run(std::string("level:createWaterDrip(") + GetParam().args + ")");
    std::string shapes = str(R"((function()
        local out = {}
        for _, s in ipairs(steps) do
            if s.call then out[#out + 1] = "call"
            elseif s.remove then out[#out + 1] = "remove"
            elseif s.type then out[#out + 1] = s.type .. " " .. s.loops .. " " .. s.frameTime
            elseif s.style then out[#out + 1] = s.style .. " " .. s.duration .. " y" .. s.y
            else out[#out + 1] = "frames " .. s.frameTime end
        end
        return table.concat(out, ", ")
    end)())");
    EXPECT_EQ(shapes, GetParam().steps);
    EXPECT_EQ(str("drop.floor .. ' ' .. drop.x .. ' ' .. drop.y"),
              std::string(GetParam().name) == "ownFloor" ? "500 30 100" : "2000 30 100");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Drips,
    ::testing::Values(DripCase{"defaults", "30, 100, 900",
                               "call, pingpong 1 100, call, easeIn 1000 y900, remove"},
                      DripCase{"twoLoops", "30, 100, 900, nil, false, nil, 50, 2",
                               "call, pingpong 3 50, call, easeIn 1000 y900, remove"},
                      DripCase{"noLoopsFallsAtOnce", "30, 100, 900, nil, false, 0.4, nil, 0",
                               "call, easeIn 2000 y900, remove"},
                      DripCase{"ownFloor", "30, 100, 900, 500, true, nil, nil, 0, 150",
                               "call, easeIn 1000 y900, call, frames 150, remove"}),
    [](const ::testing::TestParamInfo<DripCase>& i) { return std::string(i.param.name); });

TEST_F(Reservations, TheDropRemovesItselfAfterItsFall) {
    run("drop = level:createWaterDrip(30, 100, 900, nil, false, nil, nil, 0)");
    game.advance(1200);
    EXPECT_EQ(str("tostring(drop.__deleted)"), "true");
}

}  // namespace

// The drop plays its base animation for the fall, so the fall lasts its own time: with eight
// frames of "suspended" the ping pong takes 1400 ms, then 1000 ms of fall.
TEST_F(Reservations, TheDropLeavesAfterItsLoopAndItsFall) {
    struct Case {
        const char* sizes;  // the data's size table
        int64_t leavesAfter;
    };
    for (const Case& c :
         {Case{"{}", 2400}, Case{"{ ['waterdrip:room4_icons'] = { frames = 5 } }", 2400},
          Case{"{ ['waterdrip_suspended:room4_icons'] = { frames = 4 } }", 1600}}) {
        run("level.spawnCustomerGroup = function() end");  // the ward stays empty meanwhile
        run(std::string("imageSizes = ") + c.sizes +
            "\ndrop = level:createWaterDrip(30, 100, 900)");
        Table* drop = run("return drop").table();
        game.advance(c.leavesAfter - 10, 10);
        EXPECT_FALSE(drop->rawget("__deleted").truthy()) << c.sizes;
        game.advance(10, 10);
        EXPECT_TRUE(drop->rawget("__deleted").truthy()) << c.sizes;
    }
}
