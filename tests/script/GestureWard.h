// The gesture ward of the gesture tests: one treatment bed with its tap chain, the poison tap,
// loose gestures to link, the medicine and the protagonist.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace gesturetests {

// A ward whose beds are played by clicks: a patient is spawned for a place, the protagonist
// fetches the medicine and brings it to the patient's station.
struct TreatmentWard : testsupport::WardLevel {
    TreatmentWard() : WardLevel(5) {}

    // `extra` adds fields to the spawn entry (", customOrder = ...").
    void spawn(const char* place = "bed", const std::string& extra = "") {
        run(std::string("g = level:spawnCustomerGroup({ place = '") + place +
            "', customers = { 'patient_1' }, "
            "thinkingDuration = 100, payingDuration = 200, heartDuration = 60000" +
            extra + " })");
    }
    void until(const std::string& expr, int64_t limit = 10000) {
        for (int64_t t = 0; t < limit && !eval(expr).truthy(); t += 10)
            game.advance(10, 10);
        ASSERT_TRUE(eval(expr).truthy()) << expr;
    }
    // A patient at the station gets the medicine from the protagonist's hands.
    void treat(const char* station = "bed1", const char* place = "bed") {
        spawn(place);
        until("g.state == 'Ordering'");
        game.clickOn("meds");
        until("#level:getTray(hero).products == 1");
        game.clickOn(station);
        until("g.state ~= 'Ordering'");
    }
    // A patient at the station orders what the sources make, and the protagonist brings it one
    // product at a time in the sources' order; `extra` as for spawn.
    void bring(const std::vector<const char*>& sources, const char* station = "bed1",
               const char* place = "bed", const std::string& extra = "") {
        std::string order;
        for (const char* s : sources)
            order += std::string(order.empty() ? "" : ", ") + "level:getObject('" + s +
                     "').ingredientName";
        spawn(place, ", customOrder = { steps = { { " + order + " } } }" + extra);
        until("g.state == 'Ordering'");
        for (const char* s : sources) {
            game.clickOn(s);
            until("#level:getTray(hero).products == 1");
            game.clickOn(station);
            until("#level:getTray(hero).products == 0");
        }
        until("g.state ~= 'Ordering'");
    }
};

// The treatment bed of the gesture ward, played by clicks: the protagonist fetches the medicine
// and brings it to the patient on the bed, who is then treated with taps.
struct GestureWard : TreatmentWard {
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
    void taps(const char* name, int n) {
        for (int i = 0; i < n; ++i)
            game.clickOn(name);
    }
    std::string snapshot() { return str("snapshot()"); }
};

// The ward of the gestures that follow the pointer: the bed with its hold, rubs and circle, the
// throw station with its range.
struct PointerWard : TreatmentWard {
    void SetUp() override {
        loadWard("script/levels/pointer_gestures_fixture");
        run("bed = level:getObject('bed1'); hold = level:getObject('bed1-hold') "
            "rub = level:getObject('bed1-rub'); rub2 = level:getObject('bed1-rub2') "
            "circle = level:getObject('bed1-circle'); knob = circle.circleButton "
            "throw = level:getObject('throw1'); range = level:getObject('throw1-range')");
        game.engine().records.clear();
    }
    // The medicine names the gesture; a patient is treated at the station with it.
    void treatWith(const char* gesture, const char* station = "bed1", const char* place = "bed") {
        run(std::string("levelDesc.productSettings['#s3-2'].gesture = '") + gesture + "'");
        treat(station, place);
    }
    // One tick of 10 ms with the pointer dragged to the point.
    void dragTo(double x, double y) {
        game.move(x, y);
        game.advance(10, 10);
    }
};

}  // namespace gesturetests
