/*
 * Plays whole shifts and story scenes through play::Session and checks what comes out: the
 * timeline lines handed to the run callback, the summary, and the records the game holds. The
 * usual order is to fill PlayOptions, build the session, run it and then read the results; one
 * test steps the game's clock by hand instead. Two helpers play the same shipped level: one gives
 * the lines and totals of a fresh run, the other keeps one finished session per seed, so that
 * several tests can read its records without playing it again. That kept game is shared, so its
 * users may only read it. The exact counts and texts belong to the level data, and a change there
 * shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "play/Play.h"
#include "support/Errors.h"
#include "support/Script.h"

using testsupport::errorOf;

namespace {

// What is left of a run once its session is gone: the lines in the order they were reported, and
// the closing totals.
struct Played {
    std::vector<std::string> timeline;
    play::Summary summary;
};

// The session lives only inside this call, so each call plays the shift from the beginning and
// nothing carries over between two calls with the same seed.
Played playShipped(uint64_t seed, bool autoplay, bool trace = false) {
    play::PlayOptions o;
    o.level = "room1_shift";
    o.seed = seed;
    o.autoplay = autoplay;
    o.trace = trace;
    play::Session session(o);
    Played p;
    // The callback appends to p, which outlives the run. The summary is read afterwards, when the
    // totals are complete.
    session.run([&](const std::string& line) { p.timeline.push_back(line); });
    p.summary = session.summary();
    return p;
}

// The shipped shift played once per seed by the autoplayer, kept for the tests that read its
// records.
platform::Game& autoplayed(uint64_t seed) {
    // The map outlives the tests and each session sits behind its own pointer, so a reference
    // handed out earlier stays good when another seed is added. Tests with the same seed get the
    // same game and must not advance it.
    static std::map<uint64_t, std::unique_ptr<play::Session>> runs;
    // A seed not seen before gets an empty pointer here, which the check below takes as not yet
    // played.
    auto& run = runs[seed];
    if (!run) {
        play::PlayOptions o;
        o.level = "room1_shift";
        o.seed = seed;
        o.autoplay = true;
        // A run drops its records once they are shown unless it is told to keep them, as the last
        // test here checks; without this there would be nothing to read afterwards.
        o.keepRecords = true;
        run = std::make_unique<play::Session>(o);
        run->run([](const std::string&) {});
    }
    return run->game();
}

std::vector<platform::Record> recordsOf(platform::Game& game, const std::string& kind) {
    std::vector<platform::Record> out;
    for (const platform::Record& r : game.records())
        if (r.kind == kind) out.push_back(r);
    return out;
}

}  // namespace

// The number of patients is fixed, while the outcome of the play is held only within bounds: 25
// served of 29 leaves room for 4 that are lost or do not pay.
TEST(Play, TheAutoplayerServesTheShippedShiftAndReachesOneStar) {
    Played p = playShipped(1, true);
    const play::Summary& s = p.summary;
    EXPECT_EQ(s.patients, 29);
    EXPECT_GE(s.served, 25);
    EXPECT_LE(s.lost + s.unpaid, 4);
    // The star score is optional; the assert ends the test before an absent one is dereferenced.
    ASSERT_TRUE(s.star1Score.has_value());
    EXPECT_GE(s.score, *s.star1Score);
    EXPECT_TRUE(s.won);
    EXPECT_GT(s.combos, 0);
    EXPECT_EQ(p.timeline.back(), "04:30.0  shift end");
}

// Uses the same seed as the test above, so that the autoplayer is the only difference. All 29
// patients end as lost, and not merely as unserved.
TEST(Play, UnattendedEveryPatientLeavesUnserved) {
    play::Summary s = playShipped(1, false).summary;
    EXPECT_EQ(s.patients, 29);
    EXPECT_EQ(s.served, 0);
    EXPECT_EQ(s.lost, 29);
    EXPECT_EQ(s.score, 0);
    EXPECT_FALSE(s.won);
}

TEST(Play, AStorySceneEndsWhenItMovesOnToTheNextLevel) {
    play::PlayOptions o;
    o.level = "story_room1_1";
    play::Session session(o);
    session.run([](const std::string&) {});
    play::Summary s = session.summary();
    EXPECT_TRUE(s.movedOn);
    EXPECT_EQ(s.patients, 0);
    EXPECT_GT(s.simulatedMs, 0);
    EXPECT_LT(s.simulatedMs, 30000);  // the opening's length, far short of a shift
    EXPECT_NE(play::summaryText(s).find("scene: on to the next level after"), std::string::npos);
}

// The level is chosen by episode and shift, with no level name given. A step line reads
// episode:shift, step of total, level and kind, so 1:10 comes out as a single step that plays
// room1_7.
TEST(Play, AShiftOfTheEpisodesPlaysItsStepsAsTheirShift) {
    play::PlayOptions o;
    o.episode = 1;
    o.shift = 10;
    play::Session session(o);
    std::vector<std::string> timeline;
    session.run([&](const std::string& line) { timeline.push_back(line); });
    // Stops the test before the two indexed reads below could run past the end of a short
    // timeline.
    ASSERT_GE(timeline.size(), 3u);
    EXPECT_EQ(timeline[0], "00:00.0  1:10 step 1/1 room1_7 play");
    EXPECT_EQ(timeline[1], "00:00.0  chooser shown");
    play::Summary s = session.summary();
    EXPECT_EQ(s.steps, 1);
    EXPECT_EQ(s.stepsPlayed, 1);
    EXPECT_GT(s.patients, 0);
    // The star row of the episode's tenth shift, as the map would start it.
    ASSERT_TRUE(s.star1Score.has_value());
    // The expected text spans a line break, so the shift's line must follow the steps line
    // directly. A lost shift still counts as a played step.
    EXPECT_NE(play::summaryText(s).find("steps: 1 of 1 played\nshift: lost after"),
              std::string::npos);
}

TEST(Play, TheAutoplayerPlaysTheFirstShiftThroughItsTutorial) {
    play::PlayOptions o;
    o.episode = 1;
    o.shift = 1;
    o.autoplay = true;
    play::Session session(o);
    std::vector<std::string> timeline;
    session.run([&](const std::string& line) { timeline.push_back(line); });
    // The bag's pieces fetched as Tovin asks for them and every line clicked away: on to the
    // lobby.
    auto at = [&](const std::string& tail) {
        // Compares only the end of a line, which leaves out the time stamp in front and so does
        // not tie the test to the autoplayer's exact pace. The result is end() when no line fits.
        return std::find_if(timeline.begin(), timeline.end(),
                            [&](const std::string& l) { return l.ends_with(tail); });
    };
    EXPECT_NE(at("1:1 step 2/4 hospital_lobby_1 story"), timeline.end());
    EXPECT_GE(session.summary().stepsPlayed, 1);
    // In the research ward it takes the tutorial, following each arrow, to Tovin's last line,
    // then plays the shift to its end.
    EXPECT_NE(at("1:1 step 4/4 room1_1 play"), timeline.end());
    EXPECT_NE(at("tovin: Ready for your first real shift, Doctor?"), timeline.end());
    play::Summary s = session.summary();
    // Equals the total in the step lines above (4/4), so no step stopped the run on the way.
    EXPECT_EQ(s.stepsPlayed, 4);
    EXPECT_EQ(s.patients, 9);  // the tutorial's patient and the shift's eight
    EXPECT_EQ(s.lost, 0);
    EXPECT_TRUE(s.won);
}

TEST(Play, TheAutoplayerPerformsTheOutrosGesturesAndTheSceneMovesOn) {
    // The unattended pass is the control: it shows that the gestures, and not the passing of time,
    // move the scene on.
    for (bool autoplay : {true, false}) {
        play::PlayOptions o;
        o.level = "outro_scene_1";
        o.autoplay = autoplay;
        play::Session session(o);
        std::vector<std::string> timeline;
        session.run([&](const std::string& line) { timeline.push_back(line); });
        // Tovin speaks after the first gesture and once he is awake; unattended the first waits.
        auto tovin = std::count_if(timeline.begin(), timeline.end(), [](const std::string& l) {
            // The two blanks behind the time stamp tie the match to the speaker's place in the
            // line.
            return l.find("  tovin: ") != std::string::npos;
        });
        EXPECT_EQ(session.summary().movedOn, autoplay) << autoplay;
        EXPECT_EQ(tovin, autoplay ? 2 : 0) << autoplay;
    }
}

TEST(Play, TheAutoplayerStepsTheDanceAndHandsOverThePresentsAndTheScenesMoveOn) {
    // One scene to play, with the cutscene and click records expected of it, in order. The
    // receivers, when given, are script text for the inside of a list.
    struct Case {
        const char* level;
        std::vector<std::string> scenes, clicks;
        const char* receivers = nullptr;  // another order of the presents' receivers
    };
    std::vector<std::string> presents = {"preShift", "StartStoryGameplay"};
    // Adds TakeFetch1, GiveFetch1 up to TakeFetch5, GiveFetch5, which makes 13 names with the two
    // before and the one after. Both present cases share the list: an offer that is refused adds a
    // click (11 instead of 10) but no scene.
    for (int i = 1; i <= 5; ++i) {
        presents.push_back("TakeFetch" + std::to_string(i));
        presents.push_back("GiveFetch" + std::to_string(i));
    }
    presents.push_back("EndStoryGameplay");
    // The dance's rows as the spots light up, each stepped once without a wasted click though
    // the arrow stays on the first spot; each present is offered, after the first that the
    // arrows show, to whoever has not had theirs until one takes it.
    for (const Case& c : {Case{"room2_story3",
                               {"preShift", "StartStoryGameplay", "dance1_merev", "danceCombo2",
                                "dance2_merev", "EndStoryGameplay"},
                               {"spot1", "spot2", "spot3", "spot3", "spot2", "spot1"}},
                          Case{"room2_story2",
                               presents,
                               {"fetch1", "peskel", "fetch2", "obrec", "fetch3", "ysalt", "fetch4",
                                "weylin", "fetch5", "ilsed"}},
                          // The second present is Ysalt's: Obrec refuses it and takes the third.
                          Case{"room2_story2",
                               presents,
                               {"fetch1", "peskel", "fetch2", "obrec", "ysalt", "fetch3", "obrec",
                                "fetch4", "weylin", "fetch5", "ilsed"},
                               "'peskel', 'ysalt', 'obrec', 'weylin', 'ilsed'"}}) {
        for (bool autoplay : {true, false}) {
            SCOPED_TRACE(std::string(c.level) + (autoplay ? " autoplayed" : " unattended") +
                         (c.receivers ? c.receivers : ""));
            play::PlayOptions o;
            o.level = c.level;
            o.autoplay = autoplay;
            o.keepRecords = true;
            play::Session session(o);
            // Wraps the level's own startStoryGameplay: the original runs first and the list of
            // receivers is replaced after it, so the original's set-up cannot overwrite the new
            // order. The wrapper has to be in place before run plays the scene.
            if (c.receivers)
                testsupport::runScript(session.game().state(),
                                       std::string("local start = level.startStoryGameplay\n"
                                                   "level.startStoryGameplay = function(self)\n"
                                                   "    start(self)\n"
                                                   "    self.fetchActors = { ") +
                                           c.receivers + " }\nend");
            session.run([](const std::string&) {});
            EXPECT_EQ(session.summary().movedOn, autoplay);
            // Unattended it is enough that the scene does not move on; the scenes and clicks
            // listed describe the autoplayed run.
            if (!autoplay) continue;
            // Whole lists are compared, so a repeated or wasted click fails as well as a missing
            // one.
            EXPECT_EQ(session.game().recordsOf("cutscene"), c.scenes);
            EXPECT_EQ(session.game().recordsOf("click"), c.clicks);
        }
    }
}

TEST(Play, TheAutoplayerAnswersBramosCallsAndHoldsHimThroughEachFit) {
    play::PlayOptions o;
    o.episode = 1;
    o.shift = 15;
    o.autoplay = true;
    o.keepRecords = true;
    play::Session session(o);
    session.run([](const std::string&) {});
    std::vector<std::string> scenes;
    int closedByThemselves = 0;
    for (const platform::Record& r : session.game().records()) {
        if (r.kind == "cutscene") scenes.push_back(r.text);
        // Counts the hide records of one particular balloon. The 7 expected below is also the
        // number of eventThanks scenes in the list.
        if (r.kind == "balloon" && r.text == "hide EP1_DAY10_DAY_START11") ++closedByThemselves;
    }
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"preShift", "eventStart", "eventThanks1", "eventThanks2",
                                        "eventThanks3", "eventThanks4", "eventThanks5",
                                        "eventThanks6", "eventThanks7", "postShift"}));
    EXPECT_EQ(closedByThemselves, 7);
    EXPECT_TRUE(session.summary().won);
}

TEST(Play, AShiftStopsWhereAStorySceneNeverMovesOn) {
    play::PlayOptions o;
    o.episode = 1;
    o.shift = 1;
    o.dataRoots = {std::string(VELLAMORE_FIXTURES) + "/data/play_stalled", VELLAMORE_DATA_DIR};
    play::Session session(o);
    session.run([](const std::string&) {});
    play::Summary s = session.summary();
    // A step counts once its level is over. The very first scene stalls, so the count stays at 0
    // and stoppedAt gives the name of that scene's level.
    EXPECT_EQ(s.stepsPlayed, 0);
    EXPECT_EQ(s.stoppedAt, "intro_scene_1");
    // The search text ends just before the time, which leaves the moment of giving up open.
    EXPECT_NE(play::summaryText(s).find("scene: intro_scene_1 did not move on by "),
              std::string::npos);
}

TEST(Play, TheSameSeedGivesTheSameRun) {
    // Two separate sessions are compared line by line, time stamps included. The run with seed 4
    // guards against a seed that is accepted but has no effect.
    Played a = playShipped(3, true, true), b = playShipped(3, true, true);
    EXPECT_EQ(a.timeline, b.timeline);
    EXPECT_NE(a.timeline, playShipped(4, true, true).timeline);
    // The trace shows every patient's road; the plain timeline only its milestones.
    EXPECT_GT(a.timeline.size(), playShipped(3, true).timeline.size());
}

TEST(Play, DataErrorsNameTheFileAndLine) {
    auto errorFor = [](const std::string& level) {
        play::PlayOptions o;
        o.level = level;
        o.dataRoots = {std::string(VELLAMORE_FIXTURES) + "/data", VELLAMORE_DATA_DIR};
        // Building the session is enough to raise these errors, so nothing is run. errorOf turns
        // the exception into its message.
        return errorOf([&] { play::Session session(o); });
    };
    EXPECT_NE(errorFor("play_broken_room").find("script/rooms/broken.lua:line 3"),
              std::string::npos)
        << errorFor("play_broken_room");
    EXPECT_NE(errorFor("play_broken_script").find("script/levels/play_broken_script.lua:3:"),
              std::string::npos)
        << errorFor("play_broken_script");
}

TEST(Play, ASceneRowThatFailsNamesItsFileSceneAndRow) {
    play::PlayOptions o;
    o.level = "play_broken_scene";
    o.dataRoots = {std::string(VELLAMORE_FIXTURES) + "/data", VELLAMORE_DATA_DIR};
    // In contrast to the broken files above, this level builds without an error; the failure comes
    // only when the scene's row is reached during the run.
    play::Session session(o);
    // The whole message is compared: the file, the cutscene, the row, the task with its actor and
    // last the failed assertion.
    EXPECT_EQ(errorOf([&] { session.run([](const std::string&) {}); }),
              "script/animations/play_broken_scene_animations.lua: cutscene 'preShift', row 3 "
              "(PositionTask of 'obrec', who is not in the level): assertion failed!");
}

TEST(Play, TheLevelsStartMoodItsUpgradesAndItsDoorReachTheGroupsItSpawns) {
    // Without an upgrade the groups start with 3 hearts. The bought value of 4 takes the place of
    // that number; added to it, it would give 7.
    struct Case {
        const char* bought;  // a shop group the player has bought, as script text
        double hearts;
    };
    for (Case c :
         {Case{"", 3},
          Case{"{ upgradeGroup = 'shop_calm', values = { { id = 'startMood', value = 4 } } }",
               4}}) {
        SCOPED_TRACE(c.bought);
        play::PlayOptions o;
        o.level = "room1_calm";
        o.dataRoots = {std::string(VELLAMORE_FIXTURES) + "/data", VELLAMORE_DATA_DIR};
        play::Session session(o);
        platform::Game& game = session.game();
        // The first case buys nothing. The upgrade goes in before the clock moves, ahead of the
        // groups' spawning, as they must already start with it.
        if (*c.bought)
            testsupport::runScript(game.state(),
                                   std::string("player:addUpgrade(") + c.bought + ")");
        // Steps the game directly instead of calling run, to stop while the groups are still in
        // the level: 2100 ms in steps of 16 ms, by which time both have spawned.
        game.advance(2100, 16);
        vm::State& S = game.state();
        vm::Table* groups = S.global("level").table()->get("customerGroups").table();
        // The list is a script table and counts from 1. The assert makes sure that both entries
        // exist before the loop reads them.
        ASSERT_EQ(groups->length(), 2u);
        for (int64_t i = 1; i <= 2; ++i) {
            vm::Table* g = groups->rawgeti(i).table();
            EXPECT_EQ(g->get("startMood").number(), c.hearts) << i;
            // startMood is what the group was given and mood what it has now; they agree as long
            // as no heart has been lost in these first two seconds.
            EXPECT_EQ(g->get("mood").number(), c.hearts) << i;
            // They came in through the ward's door.
            vm::Table* desc = g->get("customerDescs").table()->rawgeti(1).table();
            EXPECT_EQ(desc->get("x").number(), 2300) << i;
            EXPECT_EQ(desc->get("y").number(), 1300) << i;
        }
    }
}

TEST(Play, ARoomWithACookerAndATreeNeedsNoListOfModules) {
    // Every class the game layer defines builds from its name in a played level.
    play::PlayOptions o;
    o.level = "orchard_shift";
    // Only the fixture folder is given, so the level has to build and play without the shipped
    // data.
    o.dataRoots = {std::string(VELLAMORE_FIXTURES) + "/data"};
    play::Session session(o);
    vm::Table* level = session.game().level();
    auto classOf = [&](const char* name) {
        // An object that is not found comes out as "none", which makes the comparison fail with a
        // readable word.
        vm::Table* obj = level->call("getObject", name).first().table();
        return obj ? std::string(obj->get("className").str()) : std::string("none");
    };
    EXPECT_EQ(classOf("stove"), "Cooker");
    EXPECT_EQ(classOf("appletree"), "Tree");
    EXPECT_EQ(classOf("apple1"), "Grow");
    EXPECT_EQ(classOf("bed1"), "Table");
    // Their game-layer halves ran: the stove found its pans, the tree its apples.
    vm::Table* stove = level->call("getObject", "stove").first().table();
    vm::Table* tree = level->call("getObject", "appletree").first().table();
    EXPECT_EQ(stove->get("buttons").table()->length(), 2u);
    EXPECT_EQ(tree->get("fruits").table()->length(), 2u);
    std::vector<std::string> timeline;
    session.run([&](const std::string& line) { timeline.push_back(line); });
    EXPECT_EQ(session.summary().patients, 2);
    EXPECT_EQ(timeline.back(), "00:20.0  shift end");
}

TEST(ResearchWard, ACompoundIsMixedOnTheTrayInTheOrderOfItsRecipeAndDelivered) {
    platform::Game& game = autoplayed(1);
    // The three-part recipe: reagent, serum, then the remedy, each added to what the tray holds.
    std::vector<std::string> tray = game.recordsOf("tray");
    auto at = [&](const std::string& text) {
        return std::find(tray.begin(), tray.end(), text) - tray.begin();
    };
    // A text that is not found gives the position behind the last record, which is the size of the
    // list; the assert below catches that case.
    auto mixed = at("product merevinn #s1-4#s1-6#s1-2");
    ASSERT_LT(mixed, static_cast<long>(tray.size()));
    // The records are read backwards from the finished product: the commit of all three parts, the
    // start of the third, and further back the commits of two parts and of one. The record at
    // mixed - 4 is not looked at.
    EXPECT_EQ(tray[mixed - 1], "commit merevinn [#s1-4#s1-6#s1-2]");
    EXPECT_TRUE(tray[mixed - 2].starts_with("start merevinn #s1-2 ")) << tray[mixed - 2];
    EXPECT_EQ(tray[mixed - 3], "commit merevinn [#s1-4#s1-6]");
    EXPECT_EQ(tray[mixed - 5], "commit merevinn [#s1-4]");
    // It went to the patients who ordered it.
    auto given = std::find_if(tray.begin() + mixed, tray.end(), [](const std::string& t) {
        return t.starts_with("remove #s1-4#s1-6#s1-2 to CustomerGroup ");
    });
    EXPECT_NE(given, tray.end());
    // Neither part alone is a product: nothing else was carried between them.
    EXPECT_EQ(std::count(tray.begin(), tray.end(), "product merevinn #s1-4"), 0);
}

TEST(ResearchWard, TheIncubatorsDishesAreWorkedOnlyWhenTheirCultureIsReady) {
    platform::Game& game = autoplayed(1);
    std::map<std::string, std::string> state;  // of each dish, as the records tell it
    int takes = 0;
    // Walks the records in their order and remembers the latest state of each dish, so each piece
    // of work is judged by the state the dish had at that moment.
    for (const platform::Record& r : game.records()) {
        if (r.kind == "state" && r.text.starts_with("dish")) {
            // Cuts at the first blank: "dish1 available" becomes the dish "dish1" and its state
            // "available".
            std::string dish = r.text.substr(0, r.text.find(' '));
            state[dish] = r.text.substr(dish.size() + 1);
        }
        if (r.kind == "work" && r.text.starts_with("merevinn dish")) {
            // Skips the 9 characters of "merevinn " including the blank and keeps the dish's name.
            std::string dish = r.text.substr(9);
            // A dish that was worked before it had reported a state has an empty entry in the map
            // and fails here too.
            EXPECT_EQ(state[dish], "available") << r.time << " " << dish;
            ++takes;
        }
    }
    EXPECT_GE(takes, 6);  // every couch patient wants two cultures
    // A take frees the dish; fed again, it grows for its preparation time before it is ready.
    std::vector<std::string> dish1;
    for (const platform::Record& r : recordsOf(game, "state"))
        if (r.text.starts_with("dish1 ")) dish1.push_back(r.text.substr(6));
    // Four entries are needed for the slice below, which covers one full round from inactive back
    // to inactive.
    ASSERT_GE(dish1.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(dish1.begin(), dish1.begin() + 4)),
              (std::vector<std::string>{"inactive", "prepare", "available", "inactive"}));
}

TEST(ResearchWard, TheAssistantRefillsTheSampleRackDuringTheShift) {
    platform::Game& game = autoplayed(1);
    // The rack's stock falls with each take and rises again, one sample at a time, without
    // the protagonist going to the shelf.
    int refills = 0;
    // The stock assumed before the first record. A rise by exactly one counts as a refill: 3, 2,
    // 1, 2 gives one.
    double last = 3;
    for (const platform::Record& r : recordsOf(game, "stock")) {
        if (!r.text.starts_with("source7 ")) continue;
        // Moves past the 6 characters of "stock="; atof then reads the number and ignores what
        // follows it.
        double now = std::atof(r.text.substr(r.text.find("stock=") + 6).c_str());
        if (now == last + 1) ++refills;
        last = now;
    }
    EXPECT_GE(refills, 4);
    for (const std::string& w : game.recordsOf("work"))
        EXPECT_NE(w, "merevinn supplyShelf");
}

TEST(ResearchWard, APaymentChainTakesFourPatientsAndEarnsItsComboBonus) {
    platform::Game& game = autoplayed(1);
    std::vector<platform::Record> combos = recordsOf(game, "combo");
    auto four = std::find_if(combos.begin(), combos.end(), [](const platform::Record& r) {
        return r.text.starts_with("4 from 4 groups, +40 = ");
    });
    ASSERT_NE(four, combos.end());
    // Four payments, one every 1200 ms while she stays at the register.
    std::vector<int64_t> paid;
    // Looks back 5000 ms from the combo's record. Four payments 1200 ms apart span 3600 ms; a
    // fifth would lie only 4800 ms back if the last one falls together with the combo, so the
    // exact count of 4 also rules out a longer chain.
    for (const platform::Record& r : recordsOf(game, "score"))
        if (r.text.find(" pays ") != std::string::npos && r.time <= four->time &&
            r.time > four->time - 5000)
            paid.push_back(r.time);
    ASSERT_EQ(paid.size(), 4u);
    // Game time moves in steps, so the gaps may miss 1200 ms by up to 32 ms.
    for (size_t i = 1; i < paid.size(); ++i)
        EXPECT_NEAR(paid[i] - paid[i - 1], 1200, 32);
}

TEST(ResearchWard, EverySeedFromOneToTwentyReachesTheOneStarScore) {
    // Each seed is played afresh. A missing star score ends the test at once, while a score that
    // is too low is reported with its seed and the loop goes on.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        play::Summary s = playShipped(seed, true).summary;
        ASSERT_TRUE(s.star1Score.has_value());
        EXPECT_GE(s.score, *s.star1Score) << "seed " << seed;
        EXPECT_EQ(s.patients, 29) << "seed " << seed;
    }
}

TEST(ResearchWard, TheTraceShowsHeartsDeliveriesAndWhatTheProtagonistWorkedAt) {
    Played traced = playShipped(1, true, true), plain = playShipped(1, true);
    auto has = [](const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    // Each text must appear with the trace and be absent without it. Both runs share seed and
    // autoplayer, so only the trace can make the difference.
    for (const char* part :
         {"group 1 orders ", "group 1 hearts 4", "group 1 gets #s1-",
          "merevinn works at source4 (#s1-4)", "merevinn mixes #s1-4#s1-6",
          "merevinn carries #s1-4#s1-6#s1-2", "merevinn serves table", "merevinn cleans table",
          "merevinn serves couch", "dish1 available", "source7 stock 2"}) {
        EXPECT_TRUE(has(traced.timeline, part)) << part;
        EXPECT_FALSE(has(plain.timeline, part)) << part;
    }
    // The plain timeline keeps to the milestones.
    EXPECT_LT(plain.timeline.size(), 100u);
    EXPECT_GT(traced.timeline.size(), 5 * plain.timeline.size());
}

TEST(ResearchWard, TheProtagonistFillsHerTrayBeforeSheGoesRound) {
    platform::Game& game = autoplayed(1);
    // held follows the tray, up with each product carried and down with each removal. A full round
    // is counted when a removal finds three products: on the way from 3 to 0 that happens once, at
    // the first delivery.
    int held = 0, most = 0, fullRounds = 0;
    for (const std::string& t : game.recordsOf("tray")) {
        if (t.starts_with("product merevinn ")) most = std::max(most, ++held);
        if (t.starts_with("remove ")) {
            if (held == 3) ++fullRounds;
            --held;
        }
    }
    EXPECT_EQ(most, 3);  // the ward's tray size
    EXPECT_GE(fullRounds, 5);
}

TEST(ResearchWard, CouchPatientsComeForTheCultureAndTheFullRecipeIsLaidOutAtTables) {
    platform::Game& game = autoplayed(1);
    std::map<std::string, std::string> place;  // group name -> where it was sent
    // The place follows the 7 characters of " place=". Its first 5 characters are enough, since
    // "couch" and "table" both have that length.
    for (const std::string& s : game.recordsOf("spawn"))
        place[s.substr(0, s.find(" place="))] = s.substr(s.find(" place=") + 7, 5);
    int couches = 0, tables = 0, recipes = 0;
    for (const std::string& o : game.recordsOf("order")) {
        // The group's name ends at the first " #". The steps keep the blank in front, which is why
        // the expected text below begins with one.
        size_t cut = o.find(" #");
        std::string group = o.substr(0, cut), steps = o.substr(cut);
        bool culture = steps.find("#s1-5.ready") != std::string::npos;
        bool recipe = steps.find("#s1-4#s1-6#s1-2") != std::string::npos;
        if (place[group] == "couch") {
            ++couches;
            EXPECT_EQ(steps, " #s1-5.ready | #s1-5.ready") << group;
            EXPECT_FALSE(recipe) << group;
        } else {
            ++tables;
            EXPECT_FALSE(culture) << group;
            // Adds 0 or 1. A table may order something shorter, so the total only has to be above
            // 0.
            recipes += recipe;
        }
    }
    // Counted per order record, 7 + 16 = 23, and not per patient, of whom this shift has 29.
    EXPECT_EQ(couches, 7);
    EXPECT_EQ(tables, 16);
    EXPECT_GT(recipes, 0);
}

TEST(Play, APlayedShiftDropsTheRecordsItHasShown) {
    // keepRecords is left at its default here, unlike in autoplayed; that is the behaviour under
    // test.
    play::PlayOptions o;
    o.level = "room1_shift";
    o.autoplay = true;
    play::Session session(o);
    std::vector<std::string> timeline;
    session.run([&](const std::string& line) { timeline.push_back(line); });
    EXPECT_EQ(timeline.back(), "04:30.0  shift end");
    // Every record became a line or was passed over; none is kept for later.
    EXPECT_TRUE(session.game().records().empty());
}
