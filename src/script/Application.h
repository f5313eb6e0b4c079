// script/Application: the engine component list and the room's design resolution.
#pragma once

#include <string_view>

#include "vm/State.h"

namespace script {

// The four numbers the window's widest shape is computed from.
inline constexpr double kRoomWidth = 2427;
inline constexpr double kRoomHeight = 1536;
inline constexpr double kAllowedLevelCutoff = 80 + 190;
inline constexpr double kGuiBarRatio = 275.0 / 1296;

inline constexpr double kMinAspectRatio = 4.0 / 3;
// The GUI bar beside the room, plus the room shown with the allowed height cut away.
inline constexpr double kMaxAspectRatio =
    kGuiBarRatio + kRoomWidth / (kRoomHeight - kAllowedLevelCutoff);

// The ordered component list the module returns. The `dev_only` entries are in it only when
// `devBuild` is true. Every call builds new tables.
vm::Table* componentList(vm::State& S, bool devBuild);

// Creates the global `resolutionData` when no table of that name exists and sets its seven
// fields, replacing earlier values. Gives the table.
vm::Table* publishResolutionData(vm::State& S);

// The entry of `list` whose `name` is `name`, or null.
vm::Table* findComponent(vm::Table* list, std::string_view name);

// The settings of the `GameWindow` entry.
struct WindowSettings {
    double width = 0, height = 0;  // the window, in screen pixels
    double builtForWidth = 0, builtForHeight = 0;
    double unitWidth = 0, unitHeight = 0;  // 0: follows the screen's shape
    double minAspectRatio = 0, maxAspectRatio = 0;
};
// Reads them from a component list; a missing entry or a setting that is not a number is an
// error naming it.
WindowSettings windowSettings(vm::State& S, vm::Table* list);

// How a screen of one shape shows the room.
struct ScreenFit {
    double unitWidth = 0;        // the window's width in units
    double unitHeight = 0;       // the window's height in units
    double aspectRatio = 0;      // the shape the window takes, within the window's limits
    double roomLossPerSide = 0;  // room width hidden on the left and on the right
    bool letterboxed = false;    // the screen's shape lies outside the limits
};
// A window whose unit width is 0 takes the screen's shape, held between the minimum and maximum
// ratios, over its fixed unit height. `screenAspect` is width / height and must be a positive
// finite number.
ScreenFit fitScreen(vm::State& S, const WindowSettings& window, double roomWidth,
                    double screenAspect);

}  // namespace script
