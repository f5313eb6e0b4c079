// A player for unattended runs: it looks at what the screen shows (orders over the patients, the
// tray and the compound being mixed on it, the sources' looks and stock, the cookers' dishes,
// the plates, the queue at the counter) and clicks as a person would.
#pragma once

#include "platform/Game.h"

namespace play {

class Autoplayer {
  public:
    explicit Autoplayer(platform::Game& game) : game_(game) {}

    // One look at the room; clicks at most once, and only while the protagonist is idle. A
    // story comes first: a yes/no balloon is answered yes, a click-to-continue prompt clicked,
    // the object the hint arrow shows clicked, and while a story plays its balloons are clicked
    // away.
    void step();

  private:
    platform::Game& game_;

    bool answerStory();
};

}  // namespace play
