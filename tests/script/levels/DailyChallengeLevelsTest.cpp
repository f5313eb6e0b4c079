// The shipped daily challenges that bring something of their own into the room, loaded on the
// shipped data: the blackout's broken fixable with what it brings out hidden until mended, and
// the mice hiding in their corners and popping up within the first minute.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/ShippedData.h"

namespace {

struct DailyLevel {
    const char* name;
    std::string fix;                  // the fixable that is broken from the start, or ""
    std::vector<std::string> hidden;  // what it brings out once mended
    std::vector<std::string> mice;
};

void PrintTo(const DailyLevel& l, std::ostream* os) {
    *os << l.name;
}

const std::vector<DailyLevel> kLevels = {
    {"room1_dailychallenge1", "", {}, {"mouse1", "mouse2", "mouse3"}},
    {"room1_dailychallenge7", "fix_obj2", {}, {}},
    {"room2_dailychallenge5", "fix_obj1", {"fix_obj1_done"}, {}},
    {"room3_dailychallenge1", "", {}, {"mouse1", "mouse2", "mouse3"}},
    {"room4_dailychallenge2", "fix_obj1", {}, {}},
    {"room5_dailychallenge3", "", {}, {"mouse1", "mouse2", "mouse3"}},
    {"room5_dailychallenge5", "disinfection_table_fix", {"disinfection_table_fix_done"}, {}},
};

struct EachDailyLevel : testsupport::ShippedGame, ::testing::WithParamInterface<DailyLevel> {};

TEST_P(EachDailyLevel, BringsItsBreakdownAndItsMiceIntoTheShift) {
    const DailyLevel& l = GetParam();
    start();
    load(l.name);
    if (l.fix.empty()) {
        EXPECT_EQ(text("tostring(event)"), "nil");
    } else {
        EXPECT_EQ(text("event.className"), "FixEvent");
        EXPECT_EQ(text("(function() local names = {} for _, item in ipairs(event.items) do "
                       "names[#names + 1] = item.obj.name end "
                       "return table.concat(names, ' ') end)()"),
                  l.fix);
    }
    for (const std::string& h : l.hidden)
        EXPECT_EQ(text("tostring(level:getObject('" + h + "').visible)"), "false") << h;
    for (const std::string& m : l.mice) {
        EXPECT_EQ(text("level:getObject('" + m + "').className"), "Mouse") << m;
        EXPECT_EQ(text("tostring(level:getObject('" + m + "').showing)"), "false") << m;
    }
    // Within the first minute every mouse has popped up at least once.
    game().advance(60000, 16);
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Running);
    for (const std::string& m : l.mice)
        EXPECT_GT(num("level:getObject('" + m + "').showTimes"), 0) << m;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachDailyLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
