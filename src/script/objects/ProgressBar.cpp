// script/objects/ProgressBar: the bar widget. A sprite with a background, a fill revealed by
// clipping and an optional percentage label; bars are built from the descriptors of the
// `blueprints` registry (data module script/BarBlueprints) and driven by setProgress and finish.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::superInit;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Shows a progress value by revealing part of a front sprite. init builds the back, front and
// label children that the descriptor asks for. setProgress and finish store the value and the
// label's text and then call update, which turns the stored value into a clip rectangle, or
// removes the clipping once the value reaches 1. Since update works from fields alone, it can be
// called again whenever the front or the margins change.
constexpr const char* kClass = "ProgressBar";
constexpr const char* kBlueprints = "script/BarBlueprints";
// Keeps rounding from announcing the end too early: 0.996 gives 99.6, which would print as "100%",
// but the cap turns it into "99%".
constexpr double kDefaultMaxPercentage = 99;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a progress bar");
}

// Rounds to a whole number, so 42.6 becomes "43%". The doubled sign in the format prints one
// percent sign.
std::string percentText(double shown) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f%%", shown);
    return buf;
}

// ---- operations ----

Values update(State& S, Args a) {
    Table* self = selfOf(S, a, "update");
    Table* front = self->get("front"_key).table();
    if (!front) return {};
    double progress = self->get("progress"_key).numberOr(0);
    if (progress >= 1) {
        // A full bar drops the clipping instead of widening it, so the parts covered by the
        // margins show as well.
        front->call("removeClipShape"_key);
        return {};
    }
    double w = front->get("width"_key).numberOr(0);
    double h = front->get("height"_key).numberOr(0);
    // The fill's corner: its position less its anchor point.
    Table* anchor = front->get("anchor"_key).table();
    // Without an anchor table the sprite is taken as centred: x 100 and width 80 put the left edge
    // at 60. An anchor that lacks a coordinate counts as 0 there.
    double left =
        front->get("x"_key).numberOr(0) - (anchor ? anchor->get("x"_key).numberOr(0) : w / 2);
    double top =
        front->get("y"_key).numberOr(0) - (anchor ? anchor->get("y"_key).numberOr(0) : h / 2);
    double startClip = self->get("startClip"_key).numberOr(0);
    double endClip = self->get("endClip"_key).numberOr(0);
    Table* rect;
    if (self->get("horizontal"_key).truthy()) {
        // The progress is spread over the width between the margins. For width 200, startClip 10,
        // endClip 20 and progress 0.5 the shown part is 10 + 170 * 0.5 = 95, and at 0 it is still
        // 10.
        double shown = startClip + (w - startClip - endClip) * progress;
        rect = vm::tableOf(S, {{"x", left}, {"y", top}, {"width", shown}, {"height", h}});
    } else {
        // The fill rises from the bottom edge.
        double shown = (h - startClip - endClip) * progress + endClip;
        rect =
            vm::tableOf(S, {{"x", left}, {"y", top + h - shown}, {"width", w}, {"height", shown}});
    }
    front->set("clipRect"_key, Value(rect));
    return {};
}

Values setProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "setProgress");
    Value arg = vm::arg(a, 1);
    check(S, arg.isNumber(), "setProgress needs a number");
    double p = arg.number();
    // NaN would pass every comparison below; it counts as no progress.
    if (std::isnan(p) || p <= 0) p = 0;
    // Values above 1 are stored as they come. The tests for p >= 1 here and in update treat them
    // as full.
    self->set("progress"_key, Value(p));
    if (Table* label = self->get("label"_key).table()) {
        Value cap = self->get("maxPercentage"_key);
        if (p >= 1) {
            label->set("text"_key, S.str("100%"));
        } else if (p <= 0) {
            label->set("text"_key, S.str("0%"));
        } else if (cap.isNumber()) {
            label->set("text"_key, S.str(percentText(std::min(cap.number(), p * 100))));
        }
    }
    self->call("update"_key);
    return {};
}

Values finish(State& S, Args a) {
    Table* self = selfOf(S, a, "finish");
    self->set("progress"_key, Value(1));
    if (Table* label = self->get("label"_key).table()) label->set("text"_key, S.str("100%"));
    self->call("update"_key);
    return {};
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    Table* desc = vm::arg(a, 1).table();
    // Set before the base copies the descriptor, so that the descriptor's own values win.
    self->set("progress"_key, Value(0));
    self->set("maxPercentage"_key, Value(kDefaultMaxPercentage));
    superInit(S, kClass, a);

    // Bars are horizontal unless the descriptor says exactly false; a missing value counts as
    // true.
    self->set("horizontal"_key, Value(!(desc && desc->get("horizontal"_key) == Value(false))));
    for (const char* part : {"back", "front", "label"}) {
        Table* partDesc = desc ? desc->get(part).table() : nullptr;
        // Each of these fields may hold the descriptor's table copied by the base. It is replaced
        // by the built child, or by nil when the part is absent, so update and setProgress find
        // sprites there.
        self->set(part, partDesc ? self->call("newChild"_key, Value(partDesc)).first() : Value());
    }
    for (const char* margin : {"startClip", "endClip"}) {
        if (self->get(margin).isNil()) self->set(margin, Value(0));
    }
    // Comes last because it needs the front and both margins. It clips a new bar to its starting
    // progress before the first setProgress.
    self->call("update"_key);
    return {};
}

// ---- the module ----

Values progressBarModule(State& S, Args) {
    check(S, engine::getClass(S, "SpriteExt"_key) != nullptr,
          "The engine class SpriteExt must be registered");
    Table* cls = engine::deriveScriptClass(S, kClass, "SpriteExt");
    defineMethod(cls, "init", init);
    defineMethod(cls, "setProgress", setProgress);
    defineMethod(cls, "update", update);
    defineMethod(cls, "finish", finish);
    engine::runModule(S, kBlueprints);
    return {};
}

// The name must match the path that other modules pass to runModule, as the pinata's module does.
engine::CodeModule registration("script/objects/ProgressBar", progressBarModule);

}  // namespace
