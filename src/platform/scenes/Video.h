// The engine's video node `TheoraVideo`: it opens no file; a played video lasts the time its
// node's `duration` or the global `videoDurations[file]` gives (0 when neither does), then calls
// its `onEndReached`. A low-quality bundle ships no videos: there a video ends at once.
// Recorded as "video".
#pragma once

namespace platform {

class Engine;

void registerVideo(Engine& e);

}  // namespace platform
