// The nine shipped shifts with broken equipment, played through the harness on the shipped
// data: each mends in 45 seconds of work whatever its event's description says, hides what a
// mended object brings out, and plays its whole shift to the event's end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/services/Texts.h"
#include "support/ShippedData.h"

namespace {

using Strings = std::vector<std::string>;

struct FixLevel {
    const char* name;
    std::vector<std::string> fixes;   // the level's fix objects, in the room's order
    std::vector<std::string> hidden;  // what they bring out once mended
};

void PrintTo(const FixLevel& l, std::ostream* os) {
    *os << l.name;
}

const std::vector<FixLevel> kLevels = {
    {"room1_7", {"fix_obj1"}, {}},
    {"room1_8", {"fix_obj2"}, {}},
    {"room2_7", {"fix_obj1"}, {"fix_obj1_done"}},
    {"room3_3", {"fix_obj1"}, {"fix_obj1_done"}},
    {"room4_3", {"fix_obj1"}, {}},
    {"room4_4",
     {"fix_laser_chair-1", "fix_laser_chair-2", "fix_liquid_nitrogen_table-1",
      "fix_liquid_nitrogen_table-2", "fix_mirror-1", "fix_mirror-2"},
     {}},
    {"room5_4", {"questionnaire1"}, {"questionnaire2"}},
    {"room5_7", {"disinfection_table_fix"}, {"disinfection_table_fix_done"}},
    {"room5_8", {"event_baby"}, {"table_wait-2"}},
};

struct ShippedShift : testsupport::ShippedGame {
    std::string itemObjects() {
        return text(
            "(function() local names = {} for _, item in ipairs(event.items) do "
            "names[#names + 1] = item.obj.name .. '=' .. item.fixAmount end "
            "return table.concat(names, ' ') end)()");
    }
};

struct EachFixLevel : ShippedShift, ::testing::WithParamInterface<FixLevel> {};

TEST_P(EachFixLevel, MendsInFortyFiveSecondsAndPlaysItsShiftToTheEventsEnd) {
    const FixLevel& l = GetParam();
    start();
    load(l.name);
    EXPECT_EQ(text("event.className"), "FixEvent");
    EXPECT_EQ(num("event.fixAmount"), 45000);
    EXPECT_EQ(text("event.matchingItemType"), "FixableObject");
    std::string want;
    for (const std::string& f : l.fixes)
        want += (want.empty() ? "" : " ") + f + "=45000";
    EXPECT_EQ(itemObjects(), want);
    for (const std::string& h : l.hidden)
        EXPECT_EQ(text("level:getObject('" + h + "').visible"), "false") << h;
    EXPECT_EQ(text("levelDesc.hasEventBar"), "true");
    EXPECT_EQ(text("level.autoStartShift"), "true");

    playOut();
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Closed);
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");  // nobody mended anything
    EXPECT_GT(of("spawn").size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachFixLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShippedShift, TheFussyBabySettledBringsOutTheSecondBench) {
    start();
    load("room5_8");
    // The level's event description asks 30 seconds; the shift's own initialiser says 45.
    EXPECT_EQ(num("levelDesc.eventDesc.fixAmount"), 30000);
    EXPECT_EQ(itemObjects(), "event_baby=45000");
    EXPECT_EQ(text("level:getObject('table_wait-2').visible"), "false");

    game().clickOn("event_baby");
    game().advance(44000, 16);
    EXPECT_EQ(text("level:getObject('table_wait-2').visible"), "false");
    game().advance(3000, 16);
    EXPECT_EQ(text("level:getObject('table_wait-2').visible"), "true");
    EXPECT_EQ(text("event.won"), "true");
}

// The days whose mend has a scene of its own: mended in the shift, one broken piece after the
// other, the lines of the mend are said in their order by their speakers, and the shift goes on.
struct MendScene {
    const char* name;
    Strings fixes;  // mended one after the other
    Strings lines;  // "speaker: key"
};

void PrintTo(const MendScene& m, std::ostream* os) {
    *os << m.name;
}

struct EachMendScene : ShippedShift, ::testing::WithParamInterface<MendScene> {};

TEST_P(EachMendScene, TheMendedEquipmentHasItsLinesSaid) {
    const MendScene& m = GetParam();
    start();
    platform::loadTexts(st(), "en.lproj");
    load(m.name);
    for (int s = 0; s < 60 && platform::shiftPhase(level) != platform::ShiftPhase::Running; ++s)
        game().advance(1000, 16);
    ASSERT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Running);
    size_t before = of("shown").size();
    for (const std::string& fix : m.fixes) {
        double done = num("event.itemsDone or 0");
        game().clickOn(fix);
        for (int s = 0; s < 60 && num("event.itemsDone or 0") == done; ++s)
            game().advance(1000, 16);
        ASSERT_EQ(num("event.itemsDone"), done + 1) << fix;
    }
    ASSERT_EQ(text("event.won"), "true");
    game().advance(20000, 16);
    Strings shown = of("shown"), want;
    for (const std::string& line : m.lines) {
        size_t colon = line.find(": ");
        want.push_back(line.substr(0, colon + 2) + text("texts." + line.substr(colon + 2)));
    }
    EXPECT_EQ(Strings(shown.begin() + static_cast<long>(before), shown.end()), want);
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, EachMendScene,
    ::testing::Values(MendScene{"room3_3",
                                {"fix_obj1"},
                                {"merevinn: EP3_DAY3_DAY_START6", "obrec: EP3_DAY3_DAY_START7"}},
                      MendScene{"room4_3",
                                {"fix_obj1"},
                                {"merevinn: EP4_DAY33_DAY_START4", "haskel: EP4_DAY33_DAY_START5",
                                 "merevinn: EP4_DAY33_DAY_START6"}},
                      MendScene{
                          "room4_4",
                          {"fix_laser_chair-1", "fix_laser_chair-2", "fix_liquid_nitrogen_table-1",
                           "fix_liquid_nitrogen_table-2", "fix_mirror-1", "fix_mirror-2"},
                          {"haskel: EP4_DAY34_DAY_START5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShippedShift, DoFixStationsGivesTheSparesTheStationsLooksAndGoesOnToTheLevel) {
    start();
    load("room4_4");
    // A bought upgrade changes a station's look; the spare still shows its own.
    run("level:getObject('station_laser_chair-1').baseAnimation = 'station_laser_chair_gold'\n"
        "level.isGamePlayLevel = false");
    EXPECT_EQ(text("level:getObject('fix_laser_chair-1').baseAnimation"), "fix_laser_chair");

    game().fireTrigger("DoFixStations");
    EXPECT_EQ(text("level:getObject('fix_laser_chair-1').baseAnimation"),
              "station_laser_chair_gold");
    EXPECT_EQ(text("level:getObject('fix_liquid_nitrogen_table-2').baseAnimation"),
              "station_liquid_nitrogen_table");
    EXPECT_EQ(text("level:getObject('fix_mirror-1').baseAnimation"), "station_mirror");
    EXPECT_EQ(text("level.isGamePlayLevel"), "true");

    // A two-digit station passes too; an upgrade's own piece and a spare without its station
    // keep their looks.
    run("level:add({ class = 'Table', name = 'station_mirror-12', baseAnimation = 'mirror_tall' "
        "})\n"
        "level:add({ class = 'FixableObject', name = 'fix_mirror-12', baseAnimation = 'spare' })\n"
        "level:add({ class = 'Object', name = 'station_mirror_upgrade-1', baseAnimation = 'frame' "
        "})");
    game().fireTrigger("DoFixStations");
    EXPECT_EQ(text("level:getObject('fix_mirror-12').baseAnimation"), "mirror_tall");
    EXPECT_EQ(text("level:getObject('fix_mirror-1').baseAnimation"), "station_mirror");
    EXPECT_EQ(text("level:getObject('fix_laser_chair-2').baseAnimation"), "station_laser_chair");

    // The hook passes every trigger on: once the opening has started the shift, the spawn
    // table's first entry, two seconds in, still brings a patient in.
    for (int s = 0; s < 60 && platform::shiftPhase(level) != platform::ShiftPhase::Running; ++s)
        game().advance(500, 16);
    ASSERT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Running);
    size_t before = of("spawn").size();
    game().advance(2500, 16);
    EXPECT_EQ(of("spawn").size(), before + 1);
}

// The storm day: its opening gives the spares their stations' looks on its first frame, before
// the room is seen, then says the morning's lines; played through by the autoplayer, the day
// ends with the evening's.
TEST_F(ShippedShift, TheStormDaySetsItsSparesFirstAndSaysItsMorningAndEvening) {
    start();
    load("room4_4");
    run("level:getObject('station_mirror-2').baseAnimation = 'station_mirror_gilded'");
    game().advance(16, 16);
    EXPECT_EQ(of("trigger"), Strings{"DoFixStations"});
    EXPECT_EQ(text("level:getObject('fix_mirror-2').baseAnimation"), "station_mirror_gilded");
    EXPECT_EQ(text("level:getObject('fix_laser_chair-1').baseAnimation"), "station_laser_chair");
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);

    play::PlayOptions o;
    o.level = "room4_4";
    o.autoplay = true;
    o.language = "en";
    o.keepRecords = true;
    play::Session session(o);
    session.run([](const std::string&) {});
    EXPECT_TRUE(session.summary().won);
    vm::Table* texts = session.game().state().global("texts").table();
    ASSERT_NE(texts, nullptr);
    Strings want;
    for (const char* line : {"obrec: EP4_DAY34_DAY_START1", "merevinn: EP4_DAY34_DAY_START2",
                             "obrec: EP4_DAY34_DAY_START3", "haskel: EP4_DAY34_DAY_START4",
                             "obrec: EP4_DAY34_DAY_END1", "merevinn: EP4_DAY34_DAY_END2",
                             "obrec: EP4_DAY34_DAY_END3"}) {
        std::string l = line;
        size_t colon = l.find(": ");
        want.push_back(l.substr(0, colon + 2) +
                       std::string(texts->rawget(l.substr(colon + 2)).str()));
    }
    EXPECT_EQ(session.game().recordsOf("shown"), want);
    EXPECT_EQ(session.game().recordsOf("cutscene"), (Strings{"preShift", "postShift"}));
}

TEST_F(ShippedShift, TheNextLevelMendsByItsOwnDescriptionAgain) {
    start();
    load("room5_8");
    EXPECT_EQ(num("event.fixAmount"), 45000);
    // Loaded after it in the same game, a shift without an initialiser of its own mends by
    // its description and hides nothing.
    load("plain_fix_shift");
    EXPECT_EQ(num("event.fixAmount"), 20000);
    EXPECT_EQ(itemObjects(), "fix_obj1=20000");
    EXPECT_EQ(text("level:getObject('fix_obj1_done').visible"), "true");
}

}  // namespace
