// Step animations on the simulated clock: sequences of steps and groups of steps run together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// One step as the builder understood it; unknown keys are ignored.
struct StepSpec {
    std::optional<double> duration, delay;
    std::optional<double> alpha, x, y, scaleX, scaleY, rotation;
    std::optional<int> frame;
    std::optional<double> frameTime;
    int startFrame = 0;
    int loops = 1;  // frame-run passes; negative runs forever
    bool pingpong = false;
    std::optional<bool> visible, enabled;
    bool remove = false;
    Value call;
    engine::Curve curve = engine::linear;
    struct Blink {
        double startAlpha = 1, endAlpha = 0, fadeIn = 200, fadeOut = 200;
        int loops = -1;  // without `loops`: until cancelled
    };
    std::optional<Blink> blink;
    struct Wave {
        bool onX = true;
        double centre = 0, amplitude = 0;
        int loops = 1;
    };
    std::optional<Wave> wave;
    struct Wobble {
        double startRot = 0, endRot = 0, startRotMax = 0, endRotMax = 0;  // radians
        int loops = 1;
    };
    std::optional<Wobble> wobble;
    std::optional<std::string> particle;
    std::string emitter;
    double ex = 0, ey = 0;
};

StepSpec parseStep(Table* step);

// The native part of a modifier root made by `beginAnimation`.
class Animation : public vm::NativeObject {
  public:
    Table* self = nullptr;
    Table* target = nullptr;  // the sprite it animates; null for an empty root
    std::string name;
    std::vector<std::vector<StepSpec>> items;  // each item: one step, or a group run together
    bool inGroup = false;
    bool cancelled = false;
    bool done = false;

    void addStep(StepSpec s);
    void beginGroup();
    void endGroup();
    // Runs the animation for `dt` ms.
    void advance(Engine& e, double dt);
    bool finished() const { return cancelled || done; }

  private:
    struct Run {
        const StepSpec* spec;
        double t = 0;
        double fromAlpha = 1, fromX = 0, fromY = 0, fromScaleX = 1, fromScaleY = 1,
               fromRotation = 0;
        bool ended = false;
    };
    void startItem(Engine& e);
    // Advances one step; gives the time left over once it has ended, or a negative number.
    double advanceRun(Engine& e, Run& r, double dt);
    void apply(Run& r, double t, bool atEnd);

    size_t index_ = 0;
    bool itemStarted_ = false;
    std::vector<Run> runs_;
};

class Animator {
  public:
    // A new animation root on `target` (or none), made as a script object of class ModifierRoot.
    Table* begin(vm::State& S, Table* target, std::string name);
    // Runs every animation that existed when the pass began; ones made during the pass wait for
    // the next.
    void pass(Engine& e, double dt);
    void cancel(Table* anim);
    void cancelAllOf(Table* target);
    size_t running() const;

  private:
    std::vector<Table*> list_;
};

Animation* animationOf(Value v);

}  // namespace platform
