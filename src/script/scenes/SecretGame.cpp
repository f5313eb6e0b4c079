// script/scenes/SecretGame: the hidden runner minigame. Grumbo carries Lunet through an endless
// course that scrolls past; a tap jumps, a second tap in the air sends Lunet up on her own. This
// file holds the scene class over the engine's `PimScene`, the way in from the map, the scene's
// screen, constants and sounds, the restart of a run and the distance scheduler.
#include "script/scenes/SecretGame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "script/scenes/SceneData.h"

namespace script::scenes::runner {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Implements the scene class of the runner minigame as native methods on a script table, with the
// run's state kept in fields of that table. Showing the scene adds its screen nodes, sets the
// constants, measures the screen and then restarts the run; a restart brings back the title and
// replaces the counters, layers and schedule. Screen size has to be measured before labels are
// placed, and the level speed set before jump durations are worked out, because the later steps
// read the fields of the earlier ones. The map icon leads in by creating the scene under its
// registered name and switching to it. The helpers at the end read the class's Tweakables, draw
// random numbers and print debug lines.
constexpr double kMenuMargin = 10;
constexpr double kLogoY = 0.15;  // of the screen's height
constexpr double kFadeMs = 500;

struct SoundEntry {
    const char* key;
    const char* id;
};
// The first column is the name playSound is called with and the second the sample it plays.
// setConstants copies the pairs into the scene's sounds table, so a new row here is enough to make
// a new name playable.
constexpr SoundEntry kSounds[] = {
    {"GameStart", "episode_start"},
    {"GameEnd", "pinata"},
    {"HitMud", "rest3_add_fruit_jam_to_jar"},
    {"HitWater", "sfx_throw_bottle_in_ocean"},
    {"HitHaybale", "travelpreperations_thud"},
    {"JumpHaybale", "coin1"},
    {"HitSmallPickup", "coin2"},
    {"HitBigPickup", "coin3"},
    {"Jump", "rest_6_grab_wreath"},
    {"DoubleJump", "sfx_little_tamsel_find"},
    {"DoubleJumpEnd", "remove_hat"},
    {"SpeedBoost", "food_to_tray"},
};

// The run animations of Grumbo, which the restart puts back on their first frame.
constexpr const char* kRunAnims[] = {"run", "rundirty", "runlunetless", "runlunetlessdirty"};

// A null textId leaves the key out, as for the distance value, which has no fixed text of its own.
Table* label(State& S, const char* name, const char* anchor, double size, const char* textId) {
    Table* t = node(S, {{"class", "Label"},
                        {"name", name},
                        {"style", "outline"},
                        {"anchor", anchor},
                        {"textSize", size},
                        {"alpha", 1}});
    if (textId) t->rawset("textId"_key, S.str(textId));
    return t;
}

// The six screen nodes, children of the scene so that they stand in front of its layers.
void addScreenNodes(State& S, Table* self) {
    // Stores what addChild returns in a field of the scene, and the other methods find the node
    // again through that field. Inside this function the name hides the registry helper add, which
    // takes different arguments.
    auto add = [&](const vm::Key& field, Table* desc) {
        self->set(field, self->call("addChild"_key, Value(desc)).first());
    };
    add("backButton"_key, node(S, {{"class", "Button"},
                                   {"name", "backButton"},
                                   {"image", "button_back:gamescene"},
                                   {"anchor", "topLeft"}}));
    // Starts invisible, since there is nothing to continue before a game over. Its position is
    // left to calculatePositions.
    Table* cont = node(S, {{"class", "Button"},
                           {"name", "continueButton"},
                           {"anchor", "bottomRight"},
                           {"visible", false},
                           {"style", "stdbtn"}});
    cont->rawset("label"_key, Value(node(S, {{"class", "Label"},
                                             {"name", "txt_button"},
                                             {"style", "stdbtn_txt"},
                                             {"textId", "BUTTON_CONTINUE"}})));
    add("continueButton"_key, cont);
    add("distanceTextLabel"_key, label(S, "distanceTextLabel", "right", 90, "SCORE"));
    add("distanceLabel"_key, label(S, "distanceLabel", "left", 90, nullptr));
    add("gameLogo"_key, node(S, {{"class", "Sprite"},
                                 {"name", "gameLogo"},
                                 {"image", "logo:minigame"},
                                 {"anchor", "top"},
                                 {"x", 0.5 * unitWidth(S)},
                                 {"y", kLogoY * unitHeight(S)}}));
    add("startGameLabel"_key, label(S, "startGameLabel", "bottom", 60, "CLICK_TO_CONTINUE"));
}

void setConstants(State& S, Table* self) {
    self->set("grumboOffset"_key, Value(point(S, -512, 0)));
    self->set("grumboAnimOffset"_key, Value(point(S, 0, 42)));
    self->set("lunetOffset"_key, Value(point(S, 0, 0)));
    self->set("lunetAnimOffset"_key, Value(point(S, 0, 76)));
    self->set("pixelsMovedPerCycle"_key, Value(400));
    self->set("moveCycleFrameCount"_key, Value(12));
    // The two values above divided: 400 pixels over 12 frames is about 33.3 pixels a frame. Change
    // all three together.
    self->set("pixelsMovedPerFrame"_key, Value(400.0 / 12));
    self->set("dustParticleEmitter"_key, S.str("click_fix"));
    self->set("blingParticleEmitter"_key, S.str("event_done_blast"));
    self->set("dustParticleOffset"_key, Value(point(S, -30, -330)));
    self->set("maxSecretScores"_key, Value(6));
    self->set("maxScoreNameLength"_key, Value(14));
    // Until this table is stored, playSound finds no names and stays silent.
    Table* sounds = S.newTable();
    for (const SoundEntry& s : kSounds)
        sounds->rawset(s.key, S.str(s.id));
    self->set("sounds"_key, Value(sounds));
}

Values onShow(State& S, Args a) {
    Table* self = sceneArg(S, a, "onShow");
    // The nodes come first: calculatePositions places the continue button, and restartGame
    // animates the logo and lines up the labels. The constants must also stand before a run
    // begins.
    addScreenNodes(S, self);
    setConstants(S, self);
    self->call("calculatePositions"_key);
    // Cleared here directly so that the first title does not start with a flag left unset. On
    // later restarts the title's animation clears it.
    self->set("gameStarting"_key, Value(false));
    self->call("restartGame"_key, Value(true));
    return {};
}

// Measures first, because updateLabelPositions works from the uw and uh fields that
// calculatePositions stores. It changes positions only, so a run in progress keeps its state.
Values layout(State& S, Args a) {
    Table* self = sceneArg(S, a, "layout");
    self->call("calculatePositions"_key);
    if (Table* back = nodeField(self, "backButton"_key)) {
        back->set("x"_key, Value(kMenuMargin));
        back->set("y"_key, Value(kMenuMargin));
    }
    self->call("updateLabelPositions"_key);
    return {};
}

// Stores the screen's size and what follows from it. Nodes that do not exist yet are skipped, so
// it can run before the game-over cover has been made.
Values calculatePositions(State& S, Args a) {
    Table* self = sceneArg(S, a, "calculatePositions");
    double uw = unitWidth(S), uh = unitHeight(S);
    self->set("uw"_key, Value(uw));
    self->set("uh"_key, Value(uh));
    self->set("screenCenter"_key, Value(point(S, uw / 2, uh / 2)));
    // 85 percent of the way down the screen: a height of 1536 puts the floor at 1305.6.
    self->set("floorPosition"_key, Value(uh / 5 * 4.25));
    self->set("haybaleUnit"_key, Value(200));
    if (Table* cont = nodeField(self, "continueButton"_key)) {
        cont->set("x"_key, Value(uw - kMenuMargin));
        cont->set("y"_key, Value(uh - kMenuMargin));
    }
    // The game-over cover fills the screen, whatever its image's own size.
    if (Table* cover = nodeField(self, "blackBackground"_key)) {
        double w = cover->getNumber("width"_key), h = cover->getNumber("height"_key);
        // A size of zero would mean dividing by zero, so such a cover keeps its scale. Otherwise
        // each axis is stretched separately: a width of 512 on a screen of 2048 gives scaleX 4.
        if (w > 0 && h > 0) {
            cover->set("scaleX"_key, Value(uw / w));
            cover->set("scaleY"_key, Value(uh / h));
        }
    }
    return {};
}

// The score labels on one line around the centre and the start label on the bottom edge,
// whatever the game-over animation did to them.
Values updateLabelPositions(State& S, Args a) {
    Table* self = sceneArg(S, a, "updateLabelPositions");
    double uw = self->getNumber("uw"_key), uh = self->getNumber("uh"_key);
    Table* caption = nodeField(self, "distanceTextLabel"_key);
    Table* value = nodeField(self, "distanceLabel"_key);
    Table* start = nodeField(self, "startGameLabel"_key);
    // The caption ends at 50 right of centre and the value begins at 100, which leaves a gap of 50
    // between them however long either text is. At a width of 2048 that is 1074 and 1124. Both are
    // needed, because the value takes its height on screen from the caption.
    if (caption && value) {
        double y = caption->getNumber("height"_key) / 2 + 150;
        // The anchor is moved before x and y are written, so the position set last is the one that
        // stands.
        caption->call("relocateAnchor"_key, S.str("right"));
        caption->set("x"_key, Value(uw / 2 + 50));
        caption->set("y"_key, Value(y));
        caption->set("alpha"_key, Value(1));
        value->set("scale"_key, Value(1));
        value->set("anchor"_key, S.str("left"));
        value->set("x"_key, Value(uw / 2 + 100));
        value->set("y"_key, Value(y));
        value->set("alpha"_key, Value(1));
    }
    if (start) {
        start->set("x"_key, Value(uw / 2 + 50));
        // One label height above the bottom edge: with uh = 1536 and a height of 60, y is 1476.
        start->set("y"_key, Value(uh - start->getNumber("height"_key)));
    }
    return {};
}

// Sounds come from Grumbo's running animation, the one node that is always there in a run.
Values playSound(State& S, Args a) {
    Table* self = sceneArg(S, a, "playSound");
    Table* sounds = self->get("sounds"_key).table();
    Value id = sounds ? sounds->rawget(vm::arg(a, 1)) : Value();
    if (id.isNil()) return {};
    // Stays nil when Grumbo or his animations are not there. The sample is then still requested,
    // only without a source node.
    Value source;
    if (Table* grumbo = nodeField(self, "grumbo"_key)) {
        if (Table* anims = grumbo->get("anims"_key).table()) source = anims->get("run"_key);
    }
    Table* ext = engine::getClass(S, "SpriteExt");
    callWith(S, ext->get("playSample"_key), {source, id});
    return {};
}

// Duration is distance over speed, with 200 pixels to a unit: 3 units at a speed of 0.6 take 600 /
// 0.6 = 1000. A faster level therefore shortens the jump in time while its length on the ground
// stays the same. It must be called again whenever levelSpeed changes, and the speed must not be
// zero.
Values calculateJumpDurations(State& S, Args a) {
    Table* self = sceneArg(S, a, "calculateJumpDurations");
    double speed = self->getNumber("levelSpeed"_key);
    self->set("grumboJumpDuration"_key, Value(200 * tweak(S, "JumpDistanceUnits"_key) / speed));
    self->set("lunetJumpDuration"_key,
              Value(200 * tweak(S, "DoubleJumpDistanceUnits"_key) / speed));
    return {};
}

// Built anew for each restart, so nothing the last run wrote into its generator state carries
// over. Group index and column count from 1.
Table* freshGenerateState(State& S) {
    return vm::tableOf(S, {{"floorAddPositionPointer", -128},
                           {"lastFloorType", -1},
                           {"currentGroup", "fillers"},
                           {"currentIndex", 1},
                           {"currentColumn", 1}});
}

// The title comes back: the logo and the start label fade in, and clicks start a run again once
// the logo is in place.
void showTitle(State& S, Table* self) {
    if (Table* logo = nodeField(self, "gameLogo"_key)) {
        Table* back = vm::tableOf(S, {{"y", kLogoY * unitHeight(S)},
                                      {"alpha", 1},
                                      {"duration", kFadeMs},
                                      {"style", "easeIn"}});
        // A second step after the fade, so the flag falls only when the logo has finished moving.
        // Without a logo this step does not exist and gameStarting keeps its value.
        Table* ready = S.newTable();
        ready->rawset("call"_key, S.fn("SecretGame.titleReady", [self](State&, Args) {
            self->set("gameStarting"_key, Value(false));
            return Values();
        }));
        logo->call("animate"_key, Value(back), Value(ready));
    }
    if (Table* start = nodeField(self, "startGameLabel"_key)) {
        start->call(
            "animate"_key,
            Value(vm::tableOf(S, {{"alpha", 1}, {"duration", kFadeMs}, {"style", "easeIn"}})));
    }
    // Hidden through visible, not alpha. updateLabelPositions sets alpha back to 1 later in the
    // same restart, and the labels still stay off the title screen.
    for (const vm::Key* k : {&"distanceTextLabel"_key, &"distanceLabel"_key}) {
        if (Table* l = nodeField(self, *k)) l->set("visible"_key, Value(false));
    }
}

// Puts counters and difficulty back to their starting values. The Tweakables are read again on
// each restart, so a changed value takes effect from the next run. Heights use the same 200 pixels
// to a unit as the jump distances: 1.5 units is 300.
void resetRun(State& S, Table* self) {
    for (const vm::Key* k : {&"gameTime"_key, &"gamePoints"_key, &"pixelsRan"_key,
                             &"chunkChangeCountLevel"_key, &"positionSinceLastFrameChange_Run"_key})
        self->set(*k, Value(0));
    self->set("obstacleCatchPoints"_key, Value(1));
    self->set("fruitCatchPoints"_key, Value(2));
    self->set("truffleCatchPoints"_key, Value(5));
    self->set("acceleration"_key, Value(tweak(S, "AccelerationStart"_key)));
    // calculateJumpDurations divides by this, so it has to be set before that is called.
    self->set("levelSpeed"_key, Value(tweak(S, "SpeedStart"_key)));
    self->set("grumboJumpHeight"_key, Value(200 * tweak(S, "JumpHeightUnits"_key)));
    self->set("lunetJumpHeight"_key, Value(200 * tweak(S, "DoubleJumpHeightUnits"_key)));
    self->set("verticalGroundOffset"_key, Value(tweak(S, "VerticalGroundOffset"_key)));
    self->set("difficultyLevel"_key, Value(1));
}

// The layers of the run, drawn in this order; the previous run's go, with all they hold.
void newLayers(State& S, Table* self) {
    for (const vm::Key* k : {&"bgLayer"_key, &"midLayer0"_key, &"midLayer1"_key, &"midLayer2"_key,
                             &"level"_key, &"midLayer3"_key}) {
        // The old layers are removed before any new one is made, since their fields are about to
        // be overwritten and would no longer lead to them. On the first run there are none.
        if (Table* old = nodeField(self, *k)) old->call("remove"_key);
    }
    auto layer = [&](const vm::Key& field, const char* name) {
        self->set(field,
                  Value(newComponent(self, node(S, {{"class", "GameNode"}, {"name", name}}))));
    };
    layer("bgLayer"_key, "bgLayer");
    layer("midLayer0"_key, "midLayer0");
    layer("midLayer1"_key, "midLayer1");
    layer("midLayer2"_key, "midLayer2");
    self->set("level"_key, Value(newComponent(self, node(S, {{"class", "GameNode"},
                                                             {"name", "level"},
                                                             {"x", 0},
                                                             {"y", 0},
                                                             {"anchor", "topLeft"}}))));
}

// Puts everything back to the start of a run and shows the title; playing stays false. The order
// matters: counters and speed first, then empty layers, then doOnce, and last the steps that read
// what those have set.
Values restartGame(State& S, Args a) {
    Table* self = sceneArg(S, a, "restartGame");
    self->set("playing"_key, Value(false));
    self->set("died"_key, Value(false));
    self->set("levelGenerateState"_key, Value(freshGenerateState(S)));
    showTitle(S, self);
    resetRun(S, self);
    newLayers(S, self);
    // Fresh tables for both. pixelsRan is back at 0, and an action left over from the last run
    // would otherwise fire again when the new run reached its distance.
    self->set("floors"_key, Value(S.newTable()));
    self->set("pixelSchedule"_key, Value(S.newTable()));
    // The undo comes before the flag is cleared and doOnce is called again, so the last run's
    // one-time work is taken back before it is repeated.
    self->hook("undoOnce"_key);
    self->set("onceDone"_key, Value(false));
    self->call("doOnce"_key);
    // Looked up only after doOnce, so that the nodes reset below are the ones in place for the new
    // run.
    Table* grumbo = nodeField(self, "grumbo"_key);
    Table* lunet = nodeField(self, "lunet"_key);
    if (Table* anims = grumbo ? grumbo->get("anims"_key).table() : nullptr) {
        // All four are rewound, not just the one showing, so a later switch between them does not
        // begin mid-stride. Animations that are missing or no longer alive are passed over.
        for (const char* k : kRunAnims) {
            if (Table* n = alive(anims->get(k))) n->set("currentFrame"_key, Value(0));
        }
    }
    if (Table* anims = lunet ? lunet->get("anims"_key).table() : nullptr) {
        if (Table* n = alive(anims->get("jump"_key))) n->set("currentFrame"_key, Value(0));
    }
    // Picks the animation only after the frames are rewound and the run's flags are reset, since
    // it goes by that state.
    if (grumbo) grumbo->call("setAnimationBasedOnState"_key);
    if (lunet) lunet->call("setAnimationBasedOnState"_key);
    self->call("updateLabelPositions"_key);
    self->call("calculateJumpDurations"_key);
    return {};
}

// Each whole distance holds one action: a later one stored under the same whole number takes
// the earlier one's place.
Values scheduleAt(State& S, Args a) {
    Table* self = sceneArg(S, a, "scheduleAt");
    Value d = vm::arg(a, 1);
    if (!d.isNumber()) S.error("scheduleAt needs a distance");
    Table* schedule = self->get("pixelSchedule"_key).table();
    if (!schedule) {
        schedule = S.newTable();
        self->set("pixelSchedule"_key, Value(schedule));
    }
    // The distance is rounded down: 120.9 is stored under 120 and becomes due once pixelsRan is
    // above 120. Storing nil clears the action at that distance.
    schedule->rawset(Value(std::floor(d.number())), vm::arg(a, 2));
    return {};
}

// The actions Grumbo has passed run in the order he passed them.
Values updateSchedule(State& S, Args a) {
    Table* self = sceneArg(S, a, "updateSchedule");
    Table* schedule = self->get("pixelSchedule"_key).table();
    if (!schedule) return {};
    double ran = self->getNumber("pixelsRan"_key);
    std::vector<double> due;
    // Due distances are only collected here, because the loop below removes entries and must not
    // do so while the table is being walked. The comparison is strict: an action at 300 waits
    // while pixelsRan is exactly 300.
    schedule->forEach([&](Value k, Value v) {
        if (k.isNumber() && !v.isNil() && k.number() < ran) due.push_back(k.number());
    });
    // The table gives no promise to list its keys by distance, so the order is made here.
    std::sort(due.begin(), due.end());
    for (double k : due) {
        // Read again at its turn, so if an earlier action replaced or cleared this one, the change
        // counts.
        Value action = schedule->rawget(Value(k));
        // Removed before it is called, so an action may schedule another at the same distance
        // without having it wiped. That new one waits for the next update.
        schedule->rawset(Value(k), Value());
        if (callable(action)) callWith(S, action, {});
    }
    return {};
}

// The scene's buttons: back to the map and, after a game over, on to the next run.
Values onButtonClicked(State& S, Args a) {
    Table* self = sceneArg(S, a, "onButtonClicked");
    Table* button = vm::arg(a, 1).table();
    // Needed before the comparisons: with no button, a button field that is empty too would count
    // as a match.
    if (!button) return {};
    if (button == self->get("backButton"_key).table()) {
        self->hook("onCloseButtonClicked"_key);
        return Values(Value(true));
    }
    if (button == self->get("continueButton"_key).table()) {
        self->hook("onContinueButtonClicked"_key);
        return Values(Value(true));
    }
    return {};
}

// ---- the way in from the map ----

Table* wobble(State& S, double ms, double rot, int loops) {
    Table* w = vm::tableOf(S, {{"startRot", rot},
                               {"startRotMax", -rot},
                               {"endRot", 0},
                               {"endRotMax", 0},
                               {"loops", loops}});
    Table* step = vm::tableOf(S, {{"duration", ms}, {"style", "easeInOut"}});
    step->rawset("wobble"_key, Value(w));
    return step;
}

// A click starts the game unless the map's secretGameTimerPaused flag is set. createAndStart sets
// that flag, so clicking again while the switch is under way gives just the small wobble.
Values iconClick(State& S, Table* icon, Table* parent, Value world) {
    // Taken once, up front, because createAndStart goes to another scene and the global may name
    // that one afterwards.
    Table* map = S.global("scene").table();
    Table* cls = engine::getClass(S, kClass);
    if (!map || !map->get("secretGameTimerPaused"_key).truthy()) {
        // The flourish first: the switch takes the map, icon and all, off the screen.
        icon->call("animate"_key, Value(wobble(S, 2000, 0.2, 15)));
        newChild(parent, vm::tableOf(S, {{"class", "ParticleEffect"},
                                         {"x", icon->getNumber("x"_key)},
                                         {"y", icon->getNumber("y"_key)},
                                         {"library", "effects:particles"},
                                         {"emitter", "click_fix"},
                                         {"play", true},
                                         {"scale", 3}}));
        callWith(S, cls->get("createAndStart"_key), {world, Value(true)});
    } else {
        icon->call("animate"_key, Value(wobble(S, 1000, 0.1, 4)));
    }
    // The map that was clicked hears it, even when the runner has already taken the screen.
    if (map) map->hook("sendMiniGameStartedEvent"_key);
    return Values(Value(true));
}

// The pin turns into the runner's icon once the player has come far enough in the story.
Values createClickableMapIcon(State& S, Args a) {
    Table* parent = vm::arg(a, 0).table();
    Value world = vm::arg(a, 1);
    Table* source = vm::arg(a, 2).table();
    Table* player = S.global("player").table();
    if (!player || !source || !parent) return {};
    double episode = player->getNumber("unlockedEpisode"_key);
    double shift = player->getNumber("unlockedShift"_key);
    // Episode 6 counts from shift 12 on, and later episodes count from any shift: 6/11 is refused,
    // while 6/12 and 7/1 pass.
    if (!((episode == 6 && shift > 11) || episode > 6)) return {};
    Table* holder = source->get("parent"_key).table();
    if (!holder) return {};
    Table* desc = node(S, {{"class", "Button"},
                           {"name", "secretGameIcon"},
                           {"image", "pin5:room5_map"},
                           {"style", "btn"},
                           {"downScale", 1},
                           {"highlightAlpha", 0}});
    // The icon takes over the pin's place by copying its position fields. Fields the pin does not
    // have are left out, so the button keeps its own defaults for them.
    for (const vm::Key* k : {&"x"_key, &"y"_key, &"anchor"_key, &"pivot"_key}) {
        Value v = source->get(*k);
        if (!v.isNil()) desc->set(*k, v);
    }
    Table* icon = newChild(holder, desc);
    // The pin is hidden, not removed, so it stays in the tree under the same holder as the icon.
    source->set("visible"_key, Value(false));
    icon->rawset("onClick"_key, S.fn("SecretGame.iconClick", [icon, parent, world](State& S, Args) {
        return iconClick(S, icon, parent, world);
    }));
    // The first idle wobble comes after 15 seconds, and the callback's answer then sets each
    // further wait to between one and three minutes.
    icon->call("doEvery"_key, Value(15000), S.fn("SecretGame.iconIdle", [icon](State& S, Args) {
        icon->call("animate"_key, Value(wobble(S, 1000, 0.05, 4)));
        return Values(Value(randomWhole(S, 60000, 180000)));
    }));
    return Values(Value(icon));
}

// Also the callback of a repeating timer: its answer is the wait until the next call.
Values createAndStart(State& S, Args) {
    if (Table* map = S.global("scene").table()) map->set("secretGameTimerPaused"_key, Value(true));
    Table* W = engine::wm(S);
    Value secret = callWith(S, W->get("createScene"_key), {S.str("secret")}).first();
    // The transition is chosen before the switch, so that it is in place when gotoScene runs.
    callWith(S, W->get("setTransition"_key), {S.str("defaultTransition")});
    callWith(S, W->get("gotoScene"_key), {secret});
    return Values(Value(randomWhole(S, 10000, 60000)));
}

// Derives the class, then fills it group by group. The derived class must exist first, because the
// calls below all write into it.
Values secretGameModule(State& S, Args) {
    engine::runModule(S, "script/Main");
    engine::check(S, engine::getClass(S, "PimScene") != nullptr,
                  "The engine class PimScene is not registered");
    Table* cls = engine::deriveScriptClass(S, S.str(kClass), S.str("PimScene"));
    loadData(S, cls);
    defineScene(S, cls);
    definePools(S, cls);
    defineActors(S, cls);
    defineFloor(S, cls);
    defineRunLoop(S, cls);
    defineGameOver(S, cls);
    // The name secret is the one createAndStart passes to createScene, so the two have to stay the
    // same.
    add(S, "scenes", "secret", vm::tableOf(S, {{"class", kClass}}));
    return {};
}

// Hands over the function without running it: the class comes into being only when the module is
// run.
engine::CodeModule registration("script/scenes/SecretGame", secretGameModule);

}  // namespace

// Reads the table from the class itself and raises an error when it is not there, so callers need
// no null check.
Table* tweakables(State& S) {
    Table* cls = engine::getClass(S, kClass);
    Table* t = cls ? cls->rawget("Tweakables"_key).table() : nullptr;
    if (!t) S.error("The runner's Tweakables are not loaded");
    return t;
}

// A missing or mistyped setting stops with its key in the message instead of passing as 0, which
// as a start speed would become a division by zero in the jump durations.
double tweak(State& S, const vm::Key& key) {
    Value v = tweakables(S)->rawget(key);
    if (!v.isNumber()) S.error("Tweakables." + std::string(key.text()) + " is not a number");
    return v.number();
}

// The timers here pass bounds in milliseconds and return the result as their next wait.
double randomWhole(State& S, double lo, double hi) {
    return engine::random(S, lo, hi);
}

// Prefers the function kept in math.__old_random, called without arguments, and falls back on the
// engine's generator when that is not callable. An answer that is not a number counts as 0.
double randomUnit(State& S) {
    Table* math = S.global("math").table();
    Value f = math ? math->rawget("__old_random"_key) : Value();
    if (!callable(f)) return engine::random(S);
    return callWith(S, f, {}).first().numberOr(0);
}

// Goes through the script's global print, so a replacement set there is used. Without a callable
// print the line is dropped.
void debugPrint(State& S, const std::string& line) {
    Value print = S.global("print");
    if (callable(print)) callWith(S, print, {S.str(line)});
}

// The methods call each other through these names, as onShow does with restartGame, so a renamed
// entry must be renamed at its callers too. A version put on the class later under the same name
// takes over for those calls.
void defineScene(State& S, Table* cls) {
    (void)S;
    defineMethod(cls, "onShow", onShow);
    defineMethod(cls, "layout", layout);
    defineMethod(cls, "calculatePositions", calculatePositions);
    defineMethod(cls, "updateLabelPositions", updateLabelPositions);
    defineMethod(cls, "playSound", playSound);
    defineMethod(cls, "calculateJumpDurations", calculateJumpDurations);
    defineMethod(cls, "restartGame", restartGame);
    defineMethod(cls, "scheduleAt", scheduleAt);
    defineMethod(cls, "updateSchedule", updateSchedule);
    defineMethod(cls, "onButtonClicked", onButtonClicked);
    // This entry and the next are kept on the class but do not take the scene as their first
    // argument: they run from the map, before a runner scene exists.
    defineMethod(cls, "createClickableMapIcon", createClickableMapIcon);
    defineMethod(cls, "createAndStart", createAndStart);
}

}  // namespace script::scenes::runner
