// What the engine tells the scripts about the machine it runs on: the platform flags, the
// bundle quality and the screen's size in layout units.
#pragma once

#include <string>

#include "vm/State.h"

namespace platform {

// The platform flags of a build. The engine sets each flag that is on as a global `true` before
// any module loads; a flag that is off is not set at all. The Linux build sets none of them.
struct PlatformFlags {
    bool isWindows = false;
    bool isWin32 = false;
    bool isOSX = false;
    bool isPhone = false;  // a phone-sized screen (bigger buttons)
    bool iOS = false;
    // The stores, as the achievement ids know them.
    bool isiPhone = false;
    bool isiPad = false;
    bool isiOSUniversal = false;
    bool isKindle = false;
    bool isAndroidStore = false;
};

struct ScreenOptions {
    std::string bundleQuality = "high";  // "high", "medium" or "low"
    // The screen in layout units: a 4:3 screen shows 2048 of the room's 2427 design pixels.
    double unitWidth = 2048;
    double unitHeight = 1536;
};

// Sets the flags that are on as globals.
void setPlatformFlags(vm::State& S, const PlatformFlags& flags);

// `WM.getBundleQuality`, `WM.getUnitWidth` and `WM.getUnitHeight`. An unknown quality or a
// screen without size is refused.
void registerScreenServices(vm::State& S, const ScreenOptions& screen);

}  // namespace platform
