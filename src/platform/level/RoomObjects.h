// The engine's side of the room objects: the level's queries they ask (where one can walk, which
// resources exist, the characters in the room, meta-difficulty values), the hidden mouse's
// per-frame tick and the interface's mouse icon, the dropper's engine class and the path
// followers.
#pragma once

#include "vm/State.h"

namespace platform {

using vm::Table;

class Engine;

// Registers the level queries on `Level`, `mouseTick` on `PimLevel`, the engine class
// `DropperObject` (over `Character`) and the path followers.
void registerRoomObjects(Engine& e, Table* levelClass, Table* pimLevelClass);

// The interface's mouse icon "gui_mouse", made under the level when the room hides a mouse
// (an object of a class named "Mouse" or derived from it).
void addMouseIcon(Engine& e, Table* level);

// `OnRailsObject` (over `Character`) and `OnRailsObjectSelector` (over `SpriteExt`): a small
// waypoint walker and the spawner that enables its followers one after another.
void registerPathFollowers(Engine& e);

}  // namespace platform
