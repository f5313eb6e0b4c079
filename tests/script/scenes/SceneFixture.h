// The meta-game scenes in the harness: a game with the English texts and the whole game layer,
// on a screen of the test's choosing, and no level.
#pragma once

#include <memory>
#include <string>

#include "branding/Branding.h"
#include "engine/Modules.h"
#include "support/FixtureLevel.h"

namespace testsupport {

struct Screen {
    const char* name;
    double width, height;
    bool phone;
};

// The design's 4:3 screen and a 16:9 phone.
inline constexpr Screen kScreens[] = {{"4:3", 2048, 1536, false}, {"16:9 phone", 2732, 1536, true}};

struct SceneFixture : GameTest {
    std::unique_ptr<platform::Game> owned;
    platform::Game& game() { return *owned; }
    vm::State& st() { return owned->state(); }

    void start(const Screen& screen = kScreens[0]) {
        platform::EngineOptions opts;
        opts.screen.unitWidth = screen.width;
        opts.screen.unitHeight = screen.height;
        opts.platform.isPhone = screen.phone;
        owned = std::make_unique<platform::Game>(opts);
        useFixtureData(st());
        engine::runModule(st(), "branding/branding");
        branding::loadLanguage(st(), "en");
        owned->loadGameLayer();
        owned->engine().records.clear();
    }

  protected:
    platform::Game& harness() override { return *owned; }
};

}  // namespace testsupport
