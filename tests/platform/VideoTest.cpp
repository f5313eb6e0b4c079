/*
 * Plays a single video node and checks what it records and when its end hook fires. A helper sets
 * up a game with the given bundle quality and data lengths, builds the node from script fields,
 * plays it and returns the "video" and "hook" lines. The table of cases covers a length from the
 * node, one from the data, none at all, and a file the bundle does not hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/Script.h"
#include "vm/Build.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// A video node on its own, its end noted in the record by its hook.
Strings played(const char* fields, const char* lengths, const char* quality, int64_t ms) {
    platform::EngineOptions opts;
    opts.screen.bundleQuality = quality;
    platform::Game game(opts);
    State& S = game.state();
    testsupport::runScript(S, std::string("videoDurations = ") + lengths);
    Table* desc = vm::tableOf(S, {{"class", "TheoraVideo"}, {"name", "video"}});
    testsupport::runScript(S, std::string("videoFields = ") + fields);
    // Copies the fields written as script text onto the description, so a case can add or leave
    // out any of them; this has to happen before the node is built.
    S.global("videoFields").table()->forEach([&](Value k, Value v) { desc->rawset(k, v); });
    Table* video = game.build(desc);
    video->set("onEndReached", S.fn("end", [&game](State&, Args) {
        game.engine().record("hook", "ended at " + std::to_string(game.now()));
        return Values();
    }));
    video->call("play");
    // Ticks of 10 ms set the resolution of the times the hook notes.
    game.advance(ms, 10);
    return game.recordLines({"video", "hook"});
}

}  // namespace

TEST(Video, AVideoLastsTheLengthItsNodeOrTheDataGives) {
    // A video with no known length, or one absent from the low-quality bundle, still reaches its
    // end and calls the hook, at the first tick and thus at 10, so whatever waits for it can go
    // on.
    struct Case {
        const char* fields;
        const char* lengths;
        const char* quality;
        Strings lines;
    } cases[] = {
        {"{ file = 'videos/a.ogv', duration = 500 }",
         "{}",
         "high",
         {"video: play videos/a.ogv", "video: end videos/a.ogv", "hook: ended at 500"}},
        {"{ file = 'videos/a.ogv', customStream = 'a_voice:sound' }",
         "{ ['videos/a.ogv'] = 300 }",
         "medium",
         {"video: play videos/a.ogv with a_voice:sound", "video: end videos/a.ogv",
          "hook: ended at 300"}},
        {"{ file = 'videos/unknown.ogv' }",
         "{}",
         "high",
         {"video: play videos/unknown.ogv", "video: end videos/unknown.ogv", "hook: ended at 10"}},
        {"{ file = 'videos/a.ogv', duration = 500 }",
         "{}",
         "low",
         {"video: not in this bundle: videos/a.ogv", "video: end videos/a.ogv",
          "hook: ended at 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " " + c.quality);
        EXPECT_EQ(played(c.fields, c.lengths, c.quality, 1000), c.lines);
    }
}
