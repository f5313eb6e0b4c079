// A player for unattended runs: it looks at what the screen shows (orders over the patients, the
// tray and the compound being mixed on it, the sources' looks and stock, the cookers' dishes,
// the plates, the queue at the counter) and clicks as a person would.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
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
    // protagonist with an icon over his head is answered. In a story scene (no shift on) it
    // also watches the room's clickable objects light up and, once the show is over, clicks
    // them in the order they shone; and while a mini-gameplay's instructions are up and people
    // of the room take clicks, it takes a thing and offers it to each person in turn until one
    // takes it, remembering who already has theirs.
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

    // Lights: each object's resting look, those lit now, every one that has shone, those still
    // to be stepped on and when the last light went out.
    std::map<vm::Table*, std::string> restLooks_;
    std::set<vm::Table*> lit_, shone_;
    std::deque<vm::Table*> toStep_;
    int64_t lastLightOut_ = 0;
    // Hands: what the story rules clicked at the last look, the thing she went to take, the one
    // she carries, who would not take it and who has taken theirs.
    vm::Table* clicked_ = nullptr;
    vm::Table* taking_ = nullptr;
    vm::Table* carried_ = nullptr;
    std::vector<vm::Table*> refused_, thanked_;

    bool answerStory(bool storyScene);
    bool performGesture();
    void watchLights();
    bool followLights();
    void watchHands(vm::Table* hero, bool busy);
    bool handOver(vm::Table* hero, bool busy);
    const std::vector<vm::Table*>& objects();
};

}  // namespace play
