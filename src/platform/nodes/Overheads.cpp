// The icon that floats above a sprite (its overhead): made by `createOverhead`, shown at the next
// frame, taken away by `removeOverhead`, at once or with its shrinking animation.
#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kPopMs = 200;     // the pop from nothing to full size
constexpr double kRemoveMs = 200;  // the shrink of an animated removal

Table* spriteSelf(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self)) S.error(std::string(op) + " must be called on a sprite");
    return self;
}

void removeOverheadOf(Engine& e, Table* self, bool animated) {
    Table* node = self->rawget("overhead"_key).table();
    if (!node) return;
    self->rawset("overhead"_key, Value());
    Node* n = nodeOf(node);
    e.record("overhead", recordName(Value(self)) + " off" + (animated ? " animated" : ""));
    if (!animated || !n || n->removed || !n->visible) {
        e.removeNode(node);
        return;
    }
    n->overheadPending = false;
    node->call("animate"_key,
               Value(vm::tableOf(e.state, {{"scale", 0}, {"alpha", 0}, {"duration", kRemoveMs}})),
               Value(vm::tableOf(e.state, {{"remove", true}})));
}

std::string flags(Table* node) {
    std::string out;
    for (const char* key : {"doPop", "showDuringStory", "balloon", "checkParent"})
        if (node->rawget(key).truthy()) out += std::string(" ") + key;
    return out;
}

// The icon comes up: it shows, plays its frames at the owner's `overheadFrameTime` (read now, so
// a caller may set it right after making the icon) and pops. Records "icon".
void show(Engine& e, Table* node) {
    Node* n = nodeOf(node);
    Table* owner = node->rawget("owner"_key).table();
    n->overheadPending = false;
    n->visible = true;
    Value ft = owner ? owner->get("overheadFrameTime"_key) : Value();
    double frameTime = ft.isNumber() && ft.number() > 0 ? ft.number() : 0;
    FramePlay play;
    play.frameTime = frameTime;
    play.whenFinished = "stay";
    // An icon not meant for stories holds its frame while one runs, as other sprites do.
    play.duringStory = node->rawget("showDuringStory"_key).truthy();
    playFrameAnimation(e, node, play);
    if (node->rawget("doPop"_key).truthy()) {
        n->scaleX = n->scaleY = 0;
        node->call("animate"_key,
                   Value(vm::tableOf(e.state, {{"scale", 1}, {"duration", kPopMs}})));
    }
    e.record("icon", recordName(Value(owner)) + " " +
                         e.state.toString(node->get("baseAnimation"_key)) +
                         (frameTime > 0 ? " at " + State::numberToString(frameTime) + " ms" : ""));
}

}  // namespace

void registerOverheads(Engine&, Table* sp) {
    // One overhead per sprite, a child node kept in `overhead`; a new one replaces it.
    // removeOverhead(animated).
    defineMethod(sp, "removeOverhead", [](State& S, Args a) {
        removeOverheadOf(engineOf(S), spriteSelf(S, a, "removeOverhead"), vm::arg(a, 1).truthy());
        return Values();
    });
    // createOverhead(icon, soundId, doPop, showDuringStory, balloon, checkParent).
    defineMethod(sp, "createOverhead", [](State& S, Args a) {
        Table* self = spriteSelf(S, a, "createOverhead");
        Engine& e = engineOf(S);
        removeOverheadOf(e, self, false);
        Table* desc = vm::tableOf(S, {{"class", "Sprite"}, {"visible", false}});
        desc->rawset("name"_key, S.str(recordName(Value(self)) + "_overhead"));
        desc->rawset("baseAnimation"_key, vm::arg(a, 1));
        Table* node = e.create(desc, self);
        node->rawset("owner"_key, Value(self));
        const char* keys[] = {"doPop", "showDuringStory", "balloon", "checkParent"};
        for (size_t i = 0; i < 4; ++i)
            node->rawset(keys[i], Value(vm::arg(a, 3 + i).truthy()));
        nodeOf(node)->overheadPending = true;
        markActive(node, kAnimating);
        self->rawset("overhead"_key, Value(node));
        e.record("overhead",
                 recordName(Value(self)) + " " + S.toString(vm::arg(a, 1)) + flags(node));
        std::string sound = soundName(S, vm::arg(a, 2));
        if (!sound.empty()) e.record("sound", sound + " " + recordName(Value(self)));
        return Values(Value(node));
    });
}

void showOverhead(Engine& e, Table* node) {
    Node* n = nodeOf(node);
    if (!n || n->removed || !n->overheadPending) return;
    show(e, node);
}

}  // namespace platform
