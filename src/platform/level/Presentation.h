// What a story shows over the whole screen besides its bars: the level's music (track, mood,
// volume and fades) and the focus layer that darkens the room around one character.
#pragma once

#include "vm/State.h"

namespace platform {

using vm::Table;

class Engine;

// Registers on `Level` the music operations `setMusicAndMood` (a request record {music, mood,
// quickFade}, or the track, mood, quickFade, loopMusic and volume in that order) and
// `fadeMusic(volume, duration)`, and `getFocusLayer()`; registers the class `FocusLayer`.
// Records: "music" (the track, "fade to <volume> over <ms>"), "mood", "focus".
void registerPresentation(Engine& e, Table* levelClass);

// Gives a new level its focus layer (`focusLayer`, hidden, floor 1800) and its floater layer
// (`floaterLayer`, floor 1500), both above the room and the top layer.
void addPresentationLayers(Engine& e, Table* level);

}  // namespace platform
