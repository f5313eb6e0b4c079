/*
 * Puts the machine's properties where scripts look for them: flags as globals, quality and screen
 * size as functions on the WM table.
 */
#include "platform/services/Platform.h"

#include <utility>

#include "engine/ClassSystem.h"

namespace platform {

void setPlatformFlags(vm::State& S, const PlatformFlags& f) {
    const std::pair<const char*, bool> flags[] = {
        {"isWindows", f.isWindows},
        {"isWin32", f.isWin32},
        {"isOSX", f.isOSX},
        {"isPhone", f.isPhone},
        {"iOS", f.iOS},
        {"isiPhone", f.isiPhone},
        {"isiPad", f.isiPad},
        {"isiOSUniversal", f.isiOSUniversal},
        {"isKindle", f.isKindle},
        {"isAndroidStore", f.isAndroidStore},
    };
    for (const auto& [name, on] : flags) {
        // An off flag stays nil, which scripts read as false. One set by an earlier call is not
        // cleared.
        if (on) S.setGlobal(name, vm::Value(true));
    }
}

void registerScreenServices(vm::State& S, const ScreenOptions& screen) {
    const std::string& q = screen.bundleQuality;
    if (q != "high" && q != "medium" && q != "low")
        S.error("Unknown bundle quality '" + q + "' (high, medium or low)");
    // The negated form refuses NaN as well as zero and negative sizes.
    if (!(screen.unitWidth > 0) || !(screen.unitHeight > 0))
        S.error("The screen needs a width and a height above 0");
    vm::Table* W = engine::wm(S);
    // Captured by value: the function stays in the WM table after `screen`, a reference, may be
    // gone. Width and height are copied for the same reason.
    W->rawset("getBundleQuality", S.fn("WM.getBundleQuality", [q](vm::State& S, vm::Args) {
        return vm::Values(S.str(q));
    }));
    double w = screen.unitWidth, h = screen.unitHeight;
    W->rawset("getUnitWidth", S.fn("WM.getUnitWidth",
                                   [w](vm::State&, vm::Args) { return vm::Values(vm::Value(w)); }));
    W->rawset("getUnitHeight", S.fn("WM.getUnitHeight", [h](vm::State&, vm::Args) {
        return vm::Values(vm::Value(h));
    }));
}

}  // namespace platform
