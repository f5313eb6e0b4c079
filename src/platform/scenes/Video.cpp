/*
 * Imitates video playback with the animator: `play` queues one step as long as the video and a
 * second that calls the node's `onEndReached`. The length comes from the node or from the global
 * `videoDurations`, and a video that is not shipped gets length 0 but takes the same path.
 */
#include "platform/scenes/Video.h"

#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

Table* videoArg(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self)) S.error(std::string(op) + " must be called on a video node");
    return self;
}

// How long the video runs: its own `duration`, else the length the data lists for its file.
double lengthOf(State& S, Table* video) {
    // Read raw, so a `duration` on the class does not count. A 0 here still wins over the list,
    // and negative lengths become 0.
    Value own = video->rawget("duration");
    if (own.isNumber()) return std::max(0.0, own.number());
    Table* lengths = S.global("videoDurations"_key).table();
    Value listed = lengths ? lengths->get(video->getString("file", "")) : Value();
    return listed.isNumber() ? std::max(0.0, listed.number()) : 0;
}

// The member pointer lets one function serve both width and height; it is captured by value
// because the accessors outlive this call. Setting -5 or a value that is no number stores 0.
void sizeProp(State& S, Table* cls, const char* key, double Node::*field) {
    std::string k(key);
    cls->callStatic("setAccessors", S.str(key),
                    S.fn(k + ".get",
                         [field](State& S, Args a) {
                             return Values(Value(nodeOf(videoArg(S, a, "size"))->*field));
                         }),
                    S.fn(k + ".set", [field](State& S, Args a) {
                        nodeOf(videoArg(S, a, "size"))->*field =
                            std::max(0.0, vm::arg(a, 1).numberOr(0));
                        return Values();
                    }));
}

}  // namespace

void registerVideo(Engine& e) {
    State& S = e.state;
    Table* video = registerEngineClass(e, "TheoraVideo", "Sprite");
    // The layout size is the video's own: it is given, not read from an image.
    sizeProp(S, video, "width", &Node::width);
    sizeProp(S, video, "height", &Node::height);
    defineMethod(video, "play", [](State& S, Args a) {
        Table* self = videoArg(S, a, "play");
        Engine& eng = engineOf(S);
        std::string file = self->getString("file", "");
        Value stream = self->get("customStream");
        // A low-quality bundle ships no videos: the node reports its end at once.
        bool shipped = eng.options.screen.bundleQuality != "low";
        eng.record("video", (shipped ? "play " : "not in this bundle: ") + file +
                                (stream.isNil() ? "" : " with " + S.toString(stream)));
        // Drops the end still pending from an earlier `play`, so that starting again does not
        // report two ends.
        eng.animator.cancelAllOf(self);
        Animation* an = animationOf(Value(eng.animator.begin(S, self, "video")));
        StepSpec run;
        run.duration = shipped ? lengthOf(S, self) : 0;
        an->addStep(run);
        StepSpec end;
        // Keeps the file name from the start of the play, so the record stays right if the node's
        // `file` changes meanwhile.
        end.call = S.fn("TheoraVideo.end", [self, file](State& S, Args) {
            // The node may have been removed while the video ran; its hook is then not called.
            if (self->rawget("__deleted").truthy()) return Values();
            engineOf(S).record("video", "end " + file);
            self->hook("onEndReached");
            return Values();
        });
        an->addStep(end);
        return Values();
    });
}

}  // namespace platform
