// The floater request rules over the styles of the data module script/Floaters: what the
// engine shows for a request to the level's `createFloater`.
#pragma once

#include "vm/State.h"

namespace platform {

// What a floater request shows, as a new table: a copy of the style that the request's `id`
// names in `floaters`, with the request's fields over it. A record field (such as `bonus`) is
// merged key by key, so a request's bonus key replaces the style's and keeps its colours; any
// other field, lists included, replaces the style's. A request without `id`, or whose `id`
// names no style, shows its own fields. The bonus line shows the points, so it is dropped when
// the request brings no `bonusScore`. Neither the request nor the style is changed.
vm::Table* floaterLook(vm::State& S, vm::Table* request);

}  // namespace platform
