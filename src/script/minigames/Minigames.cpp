// script/minigames/Minigames: what the treatment minigames are made of. The container dialog and
// the games' play are the engine's; here are the names of the game classes, the defaults every
// game and the container start from, the plain click game, the pattern of a game with a
// tutorial, and the yoga game's body, guides and poses.
#include <array>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/Support.h"
#include "script/scenes/SceneData.h"
#include "vm/Build.h"

namespace script::minigames {

namespace {

using engine::check;
using engine::defineMethod;
using scenes::node;
using scenes::nodes;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Fills script tables that the engine's minigame code works from, and defines two small games on
// top of them. The module function publishes the class names, puts defaults on the engine's
// Minigame class, derives ClickGame and TemplateMinigame from Sprite, and adds data to the
// engine's Yoga class. The derived games keep no score of their own: they reach their container
// through the `minigame` field and report tutorial and score to it. Yoga gets data alone, built
// from the two constant arrays, whose entries match by position. The Minigame and Yoga classes
// have to exist before the module runs.
constexpr const char* kClassNames[] = {
    "Stitch",      "BubbleTap",   "AdjustDrip",      "ApplyCream", "MakePills",
    "FillUp",      "SearchMeds",  "CutsCuts",        "HookUp",     "Massage",
    "ResetJoints", "WhackPunch",  "UltrasoundClots", "CheckScan",  "MatchXRay",
    "Anaesthetic", "CheckStable", "SuckMess",        "Boss",       "RandomGame",
};

// Script lists count from 1, so the first number given is entry 1. Each call builds a new table,
// so no two owners share a list.
Table* numbers(State& S, std::initializer_list<double> list) {
    Table* t = S.newTable();
    for (double d : list)
        t->append(Value(d));
    return t;
}

Table* gameDefaults(State& S) {
    // A lost game gets the longer closing delay, 1000 against 400 for a won one.
    return vm::tableOf(S, {{"name", "game"},
                           {"pivot", "center"},
                           {"autoCenter", true},
                           {"closeDelayWon", 400},
                           {"closeDelayLost", 1000}});
}

Table* containerDefaults(State& S) {
    // Kept in a variable because its clipRect is added before it takes its place among the
    // children of gui.
    Table* portrait = node(S, {{"class", "Sprite"}, {"name", "portrait"}, {"scale", 0.9}});
    portrait->rawset("clipRect", Value(numbers(S, {-999, 0, 9999, 178})));
    // The fill is a child of the bar and not its neighbour, so it belongs to the bar's own
    // coordinates.
    Table* timebar = node(
        S, {{"class", "Sprite"}, {"name", "timebar"}, {"image", "timebar:minigames"}},
        {node(
            S,
            {{"class", "Sprite"}, {"name", "timebar_fill"}, {"image", "timebar_fill:minigames"}})});
    Table* gui = node(
        S, {{"class", "GameNode"}, {"name", "gui"}},
        {node(S, {{"class", "Sprite"}, {"name", "back"}, {"anchor", "center"}}),
         node(S, {{"class", "Label"},
                  {"name", "goal"},
                  {"style", "outline50"},
                  {"anchor", "center"},
                  {"roundPos", false}}),
         portrait, node(S, {{"class", "GameNode"}, {"name", "health"}}),
         node(S,
              {{"class", "Label"}, {"name", "name"}, {"style", "outline30"}, {"roundPos", false}}),
         node(S,
              {{"class", "Label"}, {"name", "age"}, {"style", "outline30"}, {"roundPos", false}}),
         timebar});
    // Starts hidden together with its background and OK button, so something has to make the node
    // visible before a tutorial can use it.
    Table* tutorial = node(S, {{"class", "GameNode"}, {"name", "tutorial"}, {"visible", false}},
                           {node(S, {{"class", "Sprite"}, {"name", "tutorial_bg"}}),
                            node(S, {{"class", "Button"},
                                     {"name", "tutorial_ok"},
                                     {"textId", "BUTTON_OK"},
                                     {"style", "txt_btn"},
                                     {"anchor", "bottomRight"}})});
    Table* resident = node(S, {{"class", "Object"}, {"name", "resident"}, {"anchor", "top"}});
    resident->rawset("messageDialogOffset", Value(scenes::point(S, 0, 20)));
    // The width of 1626 is repeated in the yoga background, and kPatientX and kGuideX are derived
    // from it. A change here has to be carried over to those places.
    Table* c = vm::tableOf(S, {{"name", "minigameContainer"},
                               {"doDarkenBackground", true},
                               {"anchor", "center"},
                               {"autoCenter", true},
                               {"movable", false},
                               {"clickAnywhereToCloseOk", true},
                               {"width", 1626},
                               {"height", 1236}});
    // The three trees hang from the container as its components, side by side; `portrait` and
    // `timebar` are already inside gui.
    c->rawset("components", Value(nodes(S, {gui, tutorial, resident})));
    return c;
}

// ---- ClickGame ----

Table* containerOf(State& S, Args a, const char* op) {
    Table* self = selfArg(S, a, op, "a minigame");
    // The `minigame` field has to be set before a handler that needs the container runs. Otherwise
    // the check stops with the name of that handler, passed in as `op`.
    Table* container = self->get("minigame"_key).table();
    check(S, container != nullptr, std::string(op) + ": the game is in no minigame container");
    return container;
}

Values clickStart(State& S, Args a) {
    // This game has no tutorial to play, so it reports the tutorial as finished as soon as it
    // starts.
    containerOf(S, a, "onStart")->call("onTutorialFinished"_key);
    return {};
}

Values scoreOne(State& S, Args a, const char* op) {
    // Adds one point per call. ClickGame calls it when a touch begins, TemplateMinigame when a
    // touch ends.
    containerOf(S, a, op)->call("incMinigameScore"_key, Value(1));
    return {};
}

// ---- TemplateMinigame ----

bool inFirstTutorialState(Table* container) {
    // A missing state reads as 0 and so counts as no tutorial, which leaves both the message and
    // the resident's click without effect.
    return container->get("tutorialState"_key).numberOr(0) == 1;
}

Values templateShow(State& S, Args a) {
    // With a goal of 1 and one point per finished touch, a single touch is enough to reach the
    // goal.
    containerOf(S, a, "onShow")->set("goal"_key, Value(1));
    return {};
}

Values templateStart(State& S, Args a) {
    Table* container = containerOf(S, a, "onStart");
    // The message appears in the same state in which templateResidentClick ends the tutorial, so
    // the two tests have to stay alike.
    if (inFirstTutorialState(container))
        container->call("showResidentMessage"_key, S.str("TemplateMinigame_tutorial1"), Value(1),
                        S.str("yes"), Value(scenes::point(S, 1232.17, 448.27)));
    return {};
}

Values templateResidentClick(State& S, Args a) {
    Table* container = containerOf(S, a, "onResidentClick");
    // A click on the resident outside the first tutorial state is ignored, so it can't report the
    // tutorial as finished again later.
    if (inFirstTutorialState(container)) container->call("onTutorialFinished"_key);
    return {};
}

Values templateTick(State& S, Args a) {
    // Passes the elapsed time on to the game's own `tick` method, since this handler does no other
    // work.
    selfArg(S, a, "onTick", "a minigame")->call("tick"_key, vm::arg(a, 1));
    return {};
}

Values templateTouchBegin(State& S, Args a) {
    // `isDown` is true from the start of a touch until templateTouchEnd has scored it.
    selfArg(S, a, "onTouchBegin", "a minigame")->set("isDown"_key, Value(true));
    return {};
}

Values templateTouchEnd(State& S, Args a) {
    // The point is given first, so code reached through the score call still sees `isDown` as
    // true.
    scoreOne(S, a, "onTouchEnd");
    selfArg(S, a, "onTouchEnd", "a minigame")->set("isDown"_key, Value(false));
    return {};
}

// An empty body for handlers the template has to show but doesn't use. Defined on the class, it
// takes the place of an inherited method of the same name.
Values nothing(State&, Args) {
    return {};
}

void templateMinigame(State& S) {
    Table* cls = engine::deriveScriptClass(S, "TemplateMinigame", "Sprite");
    // State 1 is the one inFirstTutorialState tests for; if the tutorial moves to another number,
    // both have to change.
    cls->rawset("inputBlockingTutorialStates"_key, Value(numbers(S, {1})));
    // There is a single variation, with the tutorial on and a chance of 100, so it has no other to
    // compete with.
    Table* only = vm::tableOf(S, {{"tutorial", true}, {"chance", 100}});
    only->rawset("hearts"_key, Value(numbers(S, {20000, 18000, 15000})));
    cls->rawset("variations"_key, Value(vm::listOf(S, {only})));
    defineMethod(cls, "onShow", templateShow);
    defineMethod(cls, "onStart", templateStart);
    defineMethod(cls, "onResidentClick", templateResidentClick);
    defineMethod(cls, "onTick", templateTick);
    defineMethod(cls, "onTouchBegin", templateTouchBegin);
    defineMethod(cls, "onTouchMove", nothing);
    defineMethod(cls, "onTouchEnd", templateTouchEnd);
    defineMethod(cls, "onFinish", nothing);
    defineMethod(cls, "onHide", nothing);
    S.setGlobal("TemplateMinigame", Value(cls));
}

// ---- Yoga ----

// Body parts and their guides, in the order of a pose: head, left arm, right arm, left leg,
// right leg. The left limbs hang from their right edge and the right ones from their left edge,
// where they meet the body; the patient stands on the left half, the guides on the right.
struct Part {
    // `button` and `guide` become keys of the Yoga class, so changing one changes the name under
    // which the part is found there.
    const char* button;
    const char* image;
    const char* guide;
    const char* guideImage;
    // Goes into the guide's table as `ok_image`, next to the normal picture, so a guide carries
    // both of its looks.
    const char* guideOk;
    const char* anchor;
    // Measured from the middle of the figure. The same offset serves patient and guide: for the
    // left arm, -70 gives -406 - 70 = -476 on the left and 406 - 70 = 336 on the right.
    double x, y;
};

constexpr std::array<Part, 5> kParts = {{
    {"merevinn_head", "head:yoga_minigame", "guide_head", "head_guides:yoga_minigame",
     "head_guides_ok:yoga_minigame", "center", 0, -300},
    {"merevinn_hands_left", "hands_left:yoga_minigame", "guide_hands_left",
     "hand_guides_left:yoga_minigame", "hands_guides_left_ok:yoga_minigame", "right", -70, -150},
    {"merevinn_right_hands", "right_hands:yoga_minigame", "guide_right_hands",
     "hand_guides_right:yoga_minigame", "hands_guides_right_ok:yoga_minigame", "left", 70, -150},
    {"merevinn_legs_left", "legs_left:yoga_minigame", "guide_legs_left",
     "legs_guides_left:yoga_minigame", "legs_guides_left_ok:yoga_minigame", "right", -20, 160},
    {"merevinn_right_legs", "right_legs:yoga_minigame", "guide_right_legs",
     "legs_guides_right:yoga_minigame", "legs_guides_right_ok:yoga_minigame", "left", 20, 160},
}};

// Half of the width is 813, and half of that 406.5, which is rounded to 406 here and for the
// guides.
constexpr double kPatientX = -406;  // middle of the left half of the 1626-wide game
constexpr double kGuideX = 406;

// Frames from 0: the head and the legs have three, the arms five. Each pose asks one more part
// to move than the one before it.
struct Pose {
    const char* difficulty;
    // The five numbers follow the order of kParts, in `target` as well. Adding or moving a part
    // means changing kParts and both lists of every pose together.
    std::array<double, 5> start;
    std::array<double, 5> target;
};

// In "Dif2" the left arm goes from 0 to 3 and the right leg from 0 to 2, while the other three
// parts already match. New numbers have to stay within 0 to 2 for head and legs and 0 to 4 for the
// arms.
constexpr std::array<Pose, 5> kPoses = {{
    {"Dif1", {1, 2, 0, 1, 1}, {1, 2, 3, 1, 1}},
    {"Dif2", {1, 0, 2, 1, 0}, {1, 3, 2, 1, 2}},
    {"Dif3", {2, 4, 1, 0, 1}, {0, 1, 1, 2, 1}},
    {"Dif4", {0, 3, 0, 2, 2}, {2, 0, 4, 2, 0}},
    {"Dif5", {2, 0, 4, 0, 2}, {1, 3, 1, 2, 0}},
}};

// Does for a std::array what `numbers` does for a braced list, because an initializer_list can't
// be made from an existing array. Entry 1 of the result is the head.
Table* frames(State& S, const std::array<double, 5>& list) {
    Table* t = S.newTable();
    for (double d : list)
        t->append(Value(d));
    return t;
}

Table* yogaVariation(State& S, const Pose& pose) {
    Table* v = vm::tableOf(S, {{"difficulty", pose.difficulty}});
    // `starting_position` and `passcode` are read as a pair: a part has to be moved when its two
    // entries differ.
    v->rawset("starting_position"_key, Value(frames(S, pose.start)));
    v->rawset("passcode"_key, Value(frames(S, pose.target)));
    // The body is placed on the patient's side only; the guides on the right have no body picture
    // in this list.
    v->rawset("shapes"_key, Value(nodes(S, {node(S, {{"name", "background_minigame"},
                                                     {"image", "background:yoga_minigame"},
                                                     {"width", 1626},
                                                     {"height", 1046},
                                                     {"anchor", "center"}}),
                                            node(S, {{"class", "Sprite"},
                                                     {"name", "test"},
                                                     {"image", "body:yoga_minigame"},
                                                     {"anchor", "center"},
                                                     {"x", kPatientX}})})));
    v->rawset("hearts"_key, Value(numbers(S, {60000, 15000, 5000})));
    return v;
}

void yoga(State& S) {
    // Yoga is taken from the engine and extended, not derived like the other games, so its absence
    // is an error.
    Table* cls = engine::getClass(S, "Yoga"_key);
    check(S, cls != nullptr, "The engine has no Yoga class");
    cls->rawset("heartPoints"_key, Value(10));
    for (const Part& p : kParts) {
        // A new table is built for each part and placed directly on the class, where all Yoga
        // games that read it share it.
        cls->rawset(p.button, Value(vm::tableOf(S, {{"class", "Button"},
                                                    {"image", p.image},
                                                    {"anchor", p.anchor},
                                                    {"visible", true},
                                                    {"x", kPatientX + p.x},
                                                    {"y", p.y}})));
        cls->rawset(p.guide, Value(vm::tableOf(S, {{"image", p.guideImage},
                                                   {"ok_image", p.guideOk},
                                                   {"anchor", p.anchor},
                                                   {"x", kGuideX + p.x},
                                                   {"y", p.y}})));
    }
    Table* variations = S.newTable();
    // Appended in the order of kPoses, so variation 1 is "Dif1" and variation 5 is "Dif5".
    for (const Pose& pose : kPoses)
        variations->append(Value(yogaVariation(S, pose)));
    cls->rawset("variations"_key, Value(variations));
    S.setGlobal("Yoga", Value(cls));
}

Values minigamesModule(State& S, Args) {
    Table* names = S.newTable();
    for (const char* n : kClassNames)
        names->append(S.str(n));
    S.setGlobal("minigameClassNames", Value(names));

    Table* container = engine::getClass(S, "Minigame"_key);
    // This stops the module before any game class is defined, so a missing container class doesn't
    // leave half of them behind.
    check(S, container != nullptr, "The engine has no Minigame class");
    container->rawset("gameDefaults"_key, Value(gameDefaults(S)));
    container->rawset("containerDefaults"_key, Value(containerDefaults(S)));

    Table* click = engine::deriveScriptClass(S, "ClickGame", "Sprite");
    click->rawset("hearts"_key, Value(numbers(S, {999999, 888888, 777777})));
    defineMethod(click, "onStart", clickStart);
    // scoreOne needs the handler's name for its error message and so doesn't have the shape of a
    // method; the lambda supplies the name.
    defineMethod(click, "onTouchBegin",
                 [](State& S, Args a) { return scoreOne(S, a, "onTouchBegin"); });
    S.setGlobal("ClickGame", Value(click));

    // Both functions set their own globals, so nothing is returned or kept here.
    templateMinigame(S);
    yoga(S);
    return {};
}

engine::CodeModule registration("script/minigames/Minigames", minigamesModule);

}  // namespace

}  // namespace script::minigames
