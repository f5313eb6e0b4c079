// script/scenes/Splash: the splash that shows the start-up pictures and the intro, the fade
// through black between them, and the settings of the fail scene's ball game.
#include "engine/Modules.h"
#include "script/Support.h"
#include "script/scenes/SceneData.h"

namespace script::scenes {

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr double kDesignWidth = 2048;

// Scaled by the screen's width alone and centred; the picture's "sub" stays at its middle.
Values splashLayout(State& S, Args a) {
    // Example: a 1024 by 768 screen gives a scale of 0.5 and puts the scene at 512, 384. Height
    // plays no part in the scale, so a taller screen only moves the centre down.
    Table* self = selfArg(S, a, "layout", "the splash scene");
    double w = unitWidth(S), h = unitHeight(S);
    double s = w / kDesignWidth;
    self->set("scale", Value(s));
    self->set("x", Value(w / 2));
    self->set("y", Value(h / 2));
    // The child sits inside the scaled scene, so the screen's middle is divided by the scale to
    // cancel it: 512 / 0.5 = 1024 and 384 / 0.5 = 768. A splash without "sub" is still scaled and
    // centred.
    if (Table* sub = self->call("getChild", S.str("sub")).first().table()) {
        sub->set("x", Value((w / 2) / s));
        sub->set("y", Value((h / 2) / s));
    }
    return {};
}

Table* colour(State& S, double r, double g, double b) {
    return vm::tableOf(S, {{"r", r}, {"g", g}, {"b", b}});
}

// Builds plain settings and computes nothing from them. The colours are a list of their own, in
// the order yellow, magenta, cyan, red, attached to the table as "colors" at the end.
Table* failScene(State& S) {
    Table* colours = S.newTable();
    colours->append(Value(colour(S, 255, 255, 0)));
    colours->append(Value(colour(S, 255, 0, 255)));
    colours->append(Value(colour(S, 0, 255, 255)));
    colours->append(Value(colour(S, 255, 0, 0)));
    Table* fail = vm::tableOf(S, {{"class", "FailScene"},
                                  {"anchor", "center"},
                                  {"doMatching", true},
                                  {"numBallsForMatch", 3},
                                  {"startLevel", 3},
                                  {"rotateSpeedBase", 0.001},
                                  {"rotateSpeedInc", 0.00001},
                                  {"centerYOffset", -100},
                                  {"centerScaleBase", 120},
                                  {"centerScaleInc", 0},
                                  {"numBallsAlreadyPlacedBase", 6},
                                  {"numBallsAlreadyPlacedInc", 0},
                                  {"ballsToPlaceBase", 0},
                                  {"ballsToPlaceInc", 1},
                                  {"todoPosYBase", 10},
                                  {"todoPosYInc", 90},
                                  {"pinHeightBase", 320},
                                  {"pinHeightInc", 0},
                                  {"pinWidth", 10},
                                  {"scoreLabelTextSize", 80},
                                  {"dotScaleBase", 70},
                                  {"dotScaleInc", 0},
                                  {"dotTextSize", 40},
                                  {"leeway", 2}});
    fail->rawset("colors", Value(colours));
    return fail;
}

Values splashModule(State& S, Args) {
    // The transition is registered in the same "scenes" group as the scenes themselves, so its
    // name must differ from theirs.
    add(S, "scenes", "splashTransition",
        vm::tableOf(S, {{"class", "FadeBlackTransition"}, {"time", 300}}));
    // The width is the constant that splashLayout divides by, so the scale is 1 when the screen is
    // exactly this wide. Changing the constant moves both together.
    Table* splash = vm::tableOf(S, {{"class", "SplashScene"},
                                    {"width", kDesignWidth},
                                    {"height", 1536},
                                    {"anchor", "center"}});
    // The function is stored on the scene's own table, and that scene is the self which
    // splashLayout reads from its arguments.
    splash->rawset("layout", S.fn("splash.layout", splashLayout));
    add(S, "scenes", "splash", splash);
    add(S, "scenes", "fail", failScene(S));
    return {};
}

engine::CodeModule registration("script/scenes/Splash", splashModule);

}  // namespace

}  // namespace script::scenes
