// The story level of the task suites: Merevinn (the global `merevinn`) at (10, 20) on a level
// without a shift, with the task modules and the suite's cutscene module. `round(rows)` builds a
// root of the given rows, run one after another, as the global `round`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/FixtureLevel.h"

namespace testsupport {

struct StoryLevel : FixtureLevel {
    void loadStory(const std::string& cutsceneModule = "",
                   const platform::EngineOptions& opts = {}) {
        newGame(opts);
        cutscenes = cutsceneModule;
        loadLevel("script/levels/story_fixture", {"merevinn"});
    }

    // A root named "round" whose rows (a script list of task rows) run one after another.
    void round(const std::string& rows) {
        run("round = WM.anim.animation(scene, 'round')\nlocal item\nfor _, row in ipairs(" + rows +
            ") do\n  item = item and item:atEnd(row) or round:add(row)\nend");
    }
    // Ticks of 10 ms until the expression holds; one that never holds fails the test.
    void until(const std::string& expr, int64_t limit = 10000) {
        for (int64_t t = 0; t < limit; t += 10) {
            if (eval(expr).truthy()) return;
            game().advance(10, 10);
        }
        FAIL() << "never: " << expr;
    }
    // When the record line of that kind and text was made, -1 when never.
    int64_t timeOf(const std::string& kind, const std::string& text) {
        for (const platform::Record& r : game().records())
            if (r.kind == kind && r.text == text) return r.time;
        return -1;
    }
};

}  // namespace testsupport
