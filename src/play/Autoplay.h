// A player for unattended runs: it looks at what the screen shows (orders over the patients, the
// tray and the compound being mixed on it, the sources' looks and stock, the cookers' dishes,
// the plates, the queue at the counter) and clicks as a person would.
#pragma once

#include <vector>

#include "platform/Game.h"

namespace play {

class Autoplayer {
  public:
    explicit Autoplayer(platform::Game& game) : game_(game) {}

    // One look at the room; clicks at most once, and only while the protagonist is idle. A
    // story comes first: a story gesture that waits is performed (a tap tapped, a hold held, a
    // rub rubbed to and fro until it is done), a yes/no balloon is answered yes, a
    // click-to-continue prompt clicked, the object the hint arrow shows clicked, and while a
    // story plays its balloons are clicked away. Then somebody of the room who calls for the
    // protagonist with an icon over his head is answered.
    void step();

  private:
    platform::Game& game_;
    // The story gesture held or rubbed now, where it is pressed and the strokes made on it.
    vm::Table* held_ = nullptr;
    double heldX_ = 0, heldY_ = 0;
    int strokes_ = 0;
    // The level's objects as this look found them: one look asks the level once.
    std::vector<vm::Table*> objects_;
    bool objectsSeen_ = false;

    bool answerStory();
    bool performGesture();
    const std::vector<vm::Table*>& objects();
};

}  // namespace play
