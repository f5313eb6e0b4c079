// The gesture ward of the gesture tests: one treatment bed with its tap chain, the poison tap,
// loose gestures to link, the medicine and the protagonist.
#pragma once

#include <cstdint>
#include <string>

#include "support/FixtureLevel.h"

namespace gesturetests {

// The treatment bed of the gesture ward, played by clicks: the protagonist fetches the medicine
// and brings it to the patient on the bed, who is then treated with taps.
struct GestureWard : testsupport::WardLevel {
    GestureWard() : WardLevel(5) {}

    void SetUp() override {
        loadWard("script/levels/gestures_fixture");
        run("bed = level:getObject('bed1'); tap = level:getObject('bed1-tap') "
            "tap2 = level:getObject('bed1-tap2'); tox = level:getObject('bed1-toxtap') "
            "function snapshot() "
            "  local t = bed.completionGestures or {} "
            "  return bed.pendingMechanics .. ' {' .. table.concat(t, ', ') .. '} ' .. "
            "    tap.actualState .. ' ' .. tap2.actualState .. ' ' .. g.state "
            "end");
        game.engine().records.clear();
    }
    void spawn() {
        run("g = level:spawnCustomerGroup({ place = 'bed', customers = { 'patient_1' }, "
            "thinkingDuration = 100, payingDuration = 200, heartDuration = 60000 })");
    }
    void until(const std::string& expr, int64_t limit = 10000) {
        for (int64_t t = 0; t < limit && !eval(expr).truthy(); t += 10)
            game.advance(10, 10);
        ASSERT_TRUE(eval(expr).truthy()) << expr;
    }
    // A patient on the bed gets the medicine from the protagonist's hands.
    void treat() {
        spawn();
        until("g.state == 'Ordering'");
        game.clickOn("meds");
        until("#level:getTray(hero).products == 1");
        game.clickOn("bed1");
        until("g.state ~= 'Ordering'");
    }
    void taps(const char* name, int n) {
        for (int i = 0; i < n; ++i)
            game.clickOn(name);
    }
    std::string snapshot() { return str("snapshot()"); }
};

}  // namespace gesturetests
