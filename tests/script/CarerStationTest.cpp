/*
 * Plays whole treatments at the carer's crib and at the crime-scene marker in a running level, and
 * reads the outcome back from script globals and from the engine's records. A test spawns a
 * patient, waits for a named state, clicks the medicine and the station, then checks which gesture
 * chain was chosen and how the patient's animations, timer and states changed. Each click depends
 * on the state before it, so the waits between the clicks are part of the scenario. The ward can
 * be loaded again in the middle of a test to compare a second setup from a clean start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/GestureWard.h"

using Strings = std::vector<std::string>;

namespace {

// The carer's ward: the crib with its tap and range, the crime-scene marker, the wait station
// and the photo call.
struct CarerWard : gesturetests::TreatmentWard {
    // Some tests call this again to start over with a new level, so it has to set every script
    // global they use. The records are cleared last, which keeps the load itself out of later
    // checks.
    void SetUp() override {
        loadWard("script/levels/carer_ward");
        // names() lists the six animation fields in a fixed order. The tostring matters: an unset
        // field becomes the word nil and keeps its place, where a real nil would leave a hole and
        // shift the names after it.
        run("crib = level:getObject('crib1'); tap = level:getObject('crib1-tap') "
            "range = level:getObject('crib1-range'); marker = level:getObject('marker1') "
            "function names(m) "
            "  local out = {} "
            "  for _, k in ipairs({ 'Idle', 'Active', 'Complete', 'LowMiss', 'HighMiss', 'Last' }) "
            "do "
            "    out[#out + 1] = tostring(m['customer' .. k .. 'Animation']) "
            "  end "
            "  return table.concat(out, ' ') "
            "end");
        game.engine().records.clear();
    }
    // A patient with a baby gets the medicine at the crib; the medicine names the gesture.
    void treatAtCrib(const char* baby, const char* gesture = "tap") {
        run(std::string("levelDesc.productSettings['#s3-2'].gesture = '") + gesture + "'");
        spawn("crib");
        run(std::string("g.babyId = '") + baby + "'");
        // The medicine must be on the tray before the crib is clicked, or she would arrive with
        // nothing to deliver. Leaving 'Ordering' is the sign that the delivery was accepted.
        until("g.state == 'Ordering'");
        game.clickOn("meds");
        until("#level:getTray(hero).products == 1");
        game.clickOn("crib1");
        until("g.state ~= 'Ordering'");
    }
};

}  // namespace

TEST_F(CarerWard, TheCribFindsItsCarerAndBabies) {
    EXPECT_EQ(str("crib.fakeCarer.name"), "nanny");
    EXPECT_EQ(str("#crib.babyObjects .. ' ' .. crib.babyObjects[1].name"), "1 baby1");
    EXPECT_EQ(str("table.concat(crib.babyId, ',')"), "boy,girl");
    EXPECT_EQ(str("crib.walkEmotion .. ' ' .. crib.calmDuration"), "baby 0");
    EXPECT_EQ(num("crib.actionPositions[1].x + crib.deliverPositions[1].y"), 0);
}

TEST_F(CarerWard, EveryPatientAnimationOfTheChainTakesTheBabysSuffixForOnePatient) {
    treatAtCrib("_s");
    EXPECT_EQ(str("crib.mechanic.name"), "crib1-tap");
    // This chain has no miss animations, so those two stay nil instead of gaining a suffix, and
    // the closing wave is left as it is.
    EXPECT_EQ(str("names(tap)"), "rock_s hush_s smile_s nil nil wave");
    EXPECT_EQ(str("names(range)"), "hold_s lift_s cuddle_s sag_s startle_s wave");
    // The state timer is set far beyond any treatment here, so the chain and not the clock ends
    // the meal.
    EXPECT_EQ(num("g.stateTimer.duration"), 999999);
    run("g:leave()");
    until("crib.group == nil");
    game.advance(3000, 10);
    // The second patient gets rock_t and not rock_s_t: the suffix goes on the original name, which
    // the mechanic keeps in its orig fields.
    treatAtCrib("_t");
    EXPECT_EQ(str("names(tap)"), "rock_t hush_t smile_t nil nil wave");
    EXPECT_EQ(str("names(range)"), "hold_t lift_t cuddle_t sag_t startle_t wave");
    EXPECT_EQ(str("range.origCustomerHighMissAnimation"), "startle");
}

TEST_F(CarerWard, TheFirstProductDeliveredChoosesTheChain) {
    // Both products have a chain for this crib's patient to follow, and the order of delivery
    // decides: drops come first, so soothe wins over the tap that meds would give.
    bring({"drops", "meds"}, "crib1", "crib", ", eatingDuration = 2400");
    EXPECT_EQ(str("crib.mechanic.name"), "crib1-soothe");
    run("crib:stopMechanic()");
    EXPECT_EQ(num("level:getObject('crib1-soothe').actualState"), 0);
    // Without a chain for the first product the engine's timer ends the meal.
    SetUp();
    bring({"syrup", "meds"}, "crib1", "crib", ", eatingDuration = 2400");
    EXPECT_EQ(str("g.state"), "Eating");
    EXPECT_TRUE(eval("crib.mechanic == nil").truthy());
    EXPECT_EQ(num("g.stateTimer.duration"), 2400);
    EXPECT_TRUE(eval("crib.eatingState").truthy());
}

TEST_F(CarerWard, ThePatientPaysThenCarriesTheBabyToTheCradle) {
    treatAtCrib("_s", "soothe");
    std::string group = str("g.name");
    // The gesture accepts the finishing click in this state, so the test waits for it before
    // clicking.
    until("level:getObject('crib1-soothe').actualState == 11");
    game.clickOn("crib1-soothe");
    until("g.state ~= 'HidingGesture'");
    EXPECT_EQ(str("g.state"), "WalkToCradle");
    EXPECT_FALSE(eval("crib.eatingState").truthy());
    Strings order = game.recordLines({"score", "group"});
    // Gives the position of the first record that starts with the prefix, or the size of the list
    // when there is none, so two positions can be compared as earlier and later.
    auto at = [&](const std::string& prefix) {
        return std::find_if(order.begin(), order.end(),
                            [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
               order.begin();
    };
    EXPECT_LT(at("score: " + group + " pays "), at("group: " + group + " Paying"));
    EXPECT_LT(at("group: " + group + " Paying"), at("group: " + group + " WalkToCradle"));
    // The crib is already free while the patient is still walking to the cradle.
    EXPECT_TRUE(eval("crib.group == nil").truthy());
    until("g.state == 'Leaving'");
}

TEST_F(CarerWard, TheCribGoesUnclickableForATreatmentEvenWhenTheTableTakesThePayment) {
    for (bool whileActive : {false, true}) {
        SCOPED_TRACE(whileActive);
        SetUp();
        // Both switches are set after the reload, which would discard them, and before the
        // treatment that reads them.
        run(std::string("levelDesc.clickTableToPay = true; crib.clickableWhileGestureActive = ") +
            (whileActive ? "true" : "false"));
        treatAtCrib("_s", "soothe");
        EXPECT_EQ(str("crib.mechanic.name"), "crib1-soothe");
        EXPECT_EQ(eval("crib.clickable").truthy(), whileActive);
    }
}

TEST_F(CarerWard, APatientMadeClickableCountsAsTheCribUntilTakenOutFirst) {
    spawn("crib");
    until("g.state == 'Ordering'");
    run("patient = g.customers[1]; crib:makeCarerClickable()");
    EXPECT_TRUE(eval("crib.clickableCustomer == patient and patient.clickable").truthy());
    // The click names the patient, yet the hero walks to the crib and empties her tray there.
    game.clickOn(str("patient.name"));
    until("#level:getTray(hero).products == 0 and hero.x == 900");  // the crib's work
    // Taking the patient out first breaks the link, so the patient turns unclickable while the
    // crib stays clickable.
    run("crib:removeCarerClickable()");
    EXPECT_FALSE(eval("patient.clickable").truthy());
    EXPECT_TRUE(eval("crib.clickable").truthy());
    // Made unclickable while still in the controller, it takes the crib with it.
    run("crib:makeCarerClickable(); patient.clickable = false");
    EXPECT_FALSE(eval("crib.clickable").truthy());
}

TEST_F(CarerWard, TheMarkerTreatsWithTheLastProductAndKeepsItsLook) {
    spawn("scene");
    until("g.state == 'Thinking'");
    EXPECT_EQ(of("steps"), (Strings{str("g.name") + " 0/1"}));
    run("g:leave()");
    until("marker.group == nil");
    game.advance(3000, 10);
    // Unlike the crib, the marker goes by the last delivery: plaster after drops starts the tap
    // chain.
    bring({"drops", "plaster"}, "marker1", "scene");
    EXPECT_EQ(str("marker.mechanic.name"), "marker1-tap");
    EXPECT_EQ(str("marker.baseAnimation"), "dressroom_empty_left");
    EXPECT_FALSE(eval("marker.clickable").truthy());
    EXPECT_EQ(num("g.stateTimer.duration"), 999999);
    run("g:leave()");
    until("marker.group == nil");
    // Emptying the plate would be the moment for a station to change its look; the marker keeps
    // its base animation and can be clicked again.
    run("marker:setPlateState('empty')");
    EXPECT_EQ(str("marker.baseAnimation"), "dressroom_empty_left");
    EXPECT_TRUE(eval("marker.clickable").truthy());
}
