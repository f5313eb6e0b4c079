// script/scenes/SecretGameOver: the end of a runner run: the score stored in the high-score file,
// the veil and the score flying to the middle, the coin burst, the list of the six best runs
// with the new row highlighted, the keyboard that names it, and the continue button that saves
// the name and starts the next run.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Print.h"
#include "engine/SaveFile.h"
#include "script/Support.h"
#include "script/scenes/SceneData.h"
#include "script/scenes/SecretGame.h"

namespace script::scenes::runner {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kScoresFile = "secretscoresr24.dat";
// The name the table is written under in the file. readScores asks for the same one, so changing
// it makes existing files read as broken.
constexpr const char* kScoresRoot = "secretScores";
// The order here is the order on the board. The 48 characters fill nine rows of five and three
// places of the tenth; backspace takes the fourth, so one more character would land on top of it.
constexpr const char* kKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?&@*$#+-0123456789_. ";
constexpr double kKeyPitch = 84;
constexpr int kKeysPerRow = 5;
// Limits the nodes made for one burst: a run of 1000 points still shows 200 coins.
constexpr int kMaxCoins = 200;
constexpr double kHighlightColour = 0x356EB9;

// A field that is missing or not a number counts as the default.
double field(Table* self, const vm::Key& key, double dflt = 0) {
    return self->get(key).numberOr(dflt);
}

// The parent builds the node from the description and the node it answers with is returned, so
// callers can go on to animate it or store it.
Table* addTo(Table* parent, Table* desc) {
    return parent->call("addChild"_key, Value(desc)).first().table();
}

// After `ms` on the node's clock, `fn` runs once.
void after(State& S, Table* node, double ms, Value fn) {
    animate(S, node,
            {Value(vm::tableOf(S, {{"delay", ms}})), Value(vm::tableOf(S, {{"call", fn}}))});
}

// ---- the high-score file ----

std::string scoresPath(State& S) {
    // Without a save directory the path is the bare file name. The slash is added just for a
    // directory that is not empty.
    Value dir = S.call(engine::wm(S)->rawget("getSavedDataDir"), {}).first();
    std::string path = dir.isString() ? std::string(dir.str()) : "";
    if (!path.empty()) path += "/";
    return path + kScoresFile;
}

// A file that is there but does not read as a table of scores is kept beside it under
// ".broken", so that the table written next replaces nothing a player might want back.
void keepBrokenFile(State& S, const std::string& path) {
    // The script's path is first turned into the real one. If that fails, or no regular file is
    // there, nothing is moved and the message promises no copy.
    std::optional<std::string> real = engine::writablePath(S, path, nullptr);
    std::error_code ec;
    if (!real || !std::filesystem::is_regular_file(*real, ec)) {
        engine::printLine(S, "The high scores in '" + path +
                                 "' do not read as a score table; the list starts empty");
        return;
    }
    // The error code form does not throw and clears ec on success, so the message below names the
    // kept file only if the rename worked.
    std::filesystem::rename(*real, *real + ".broken", ec);
    engine::printLine(
        S, "The high scores in '" + path + "' do not read as a score table; the list starts empty" +
               (ec ? std::string() : " and the file is kept as '" + path + ".broken'"));
}

bool present(const std::string& path) {
    std::error_code ec;
    // The link itself is looked at, not its target, so a link that leads nowhere still counts as
    // present. ec is tested after the status call has set it.
    return std::filesystem::symlink_status(path, ec).type() !=
               std::filesystem::file_type::not_found &&
           !ec;
}

// The entries of the file in their numbered order: gaps are closed, and anything that is not a
// record of a text `name` and a number `points` is left out of the record.
Table* readScores(State& S, const std::string& path) {
    Table* list = S.newTable();
    Value read = engine::readSerializedFile(S, path, kScoresRoot);
    Table* root = read.table();
    if (!root) {
        // No file at all is the normal first run and gives an empty list without a message. A file
        // that exists but gave no table is set aside before anything is written over it.
        if (present(path)) keepBrokenFile(S, path);
        return list;
    }
    std::vector<int64_t> numbers;
    // The walk over the table promises no order, so the usable keys are gathered first and sorted
    // afterwards. Keys 7, 1, 2.5 and 3 become 1, 3, 7 and end up as entries 1, 2 and 3.
    root->forEach([&](Value k, Value v) {
        if (!k.isNumber() || !v.isTable()) return;
        double n = k.number();
        // Whole numbers below 9e15 are held exactly by a double and fit the integer type, so the
        // cast changes no key.
        if (n >= 1 && n == std::floor(n) && n < 9e15) numbers.push_back(static_cast<int64_t>(n));
    });
    std::sort(numbers.begin(), numbers.end());
    for (int64_t n : numbers) {
        Table* got = root->rawgeti(n).table();
        // A fresh record takes over the two known fields with their types checked. Other content
        // of the file is dropped and will be gone after the next write.
        Table* entry = S.newTable();
        if (Value name = got->rawget("name"_key); name.isString()) entry->rawset("name"_key, name);
        if (Value points = got->rawget("points"_key); points.isNumber())
            entry->rawset("points"_key, points);
        list->append(Value(entry));
    }
    return list;
}

// Best first; runs of equal points keep their order, and entries without points go last.
void sortScores(Table* list) {
    std::vector<Table*> entries;
    for (size_t i = 1; i <= list->length(); ++i)
        entries.push_back(list->rawgeti(static_cast<int64_t>(i)).table());
    // The comparison must be a strict order: an entry without points comes before nothing, and two
    // such entries count as equal. Points of 50, none, 80 and 50 sort to 80, 50, 50, none, with
    // the two 50s in their old order.
    std::stable_sort(entries.begin(), entries.end(), [](Table* a, Table* b) {
        Value pa = a->rawget("points"_key), pb = b->rawget("points"_key);
        if (!pa.isNumber()) return false;
        return !pb.isNumber() || pa.number() > pb.number();
    });
    // The list keeps its length, so each slot is simply overwritten with the entry now due there.
    for (size_t i = 0; i < entries.size(); ++i)
        list->rawseti(static_cast<int64_t>(i + 1), Value(entries[i]));
}

// A file that cannot be written goes unreported: the next game over reads what it held.
void writeScores(State& S, Table* self) {
    Value path = self->get("secretScoresPath"_key);
    Value scores = self->get("secretScores"_key);
    // Both fields are set by onGameOverAnimationFinished. Until then there is nothing to write and
    // the call does nothing.
    if (!path.isString() || !scores.isTable()) return;
    engine::serializeTable(S, S.str(kScoresRoot), scores, path.str());
}

// ---- the sequence ----

Values createGameOverAnimation(State& S, Args a) {
    // Goes straight on to the next step without an animation of its own.
    sceneArg(S, a, "createGameOverAnimation")->call("onGameOverAnimationFinished"_key);
    return {};
}

Values onGameOverAnimationFinished(State& S, Args a) {
    Table* self = sceneArg(S, a, "onGameOverAnimationFinished");
    std::string path = scoresPath(S);
    Table* scores = readScores(S, path);
    double points = field(self, "gamePoints"_key);
    // The entry is made for a run without points too, so scoreTable is always replaced here. As it
    // is not in the list then, no row matches it and no keyboard appears.
    Table* entry = vm::tableOf(S, {{"name", ""}, {"points", points}});
    if (points > 0) scores->append(Value(entry));
    // Sorting comes before trimming, so the lowest runs are cut. The new run was appended last and
    // stays behind older runs of equal points: with six runs at 100, a seventh at 100 is the one
    // dropped.
    sortScores(scores);
    double most = field(self, "maxSecretScores"_key, 6);
    while (static_cast<double>(scores->length()) > most)
        engine::removeAt(scores, static_cast<int64_t>(scores->length()));
    self->set("secretScoresPath"_key, S.str(path));
    self->set("secretScores"_key, Value(scores));
    // This is the same table as the one in the list, not a copy. Typing changes the name in it,
    // the next writeScores saves that name, and showHighscoreList finds the row by comparing the
    // two.
    self->set("scoreTable"_key, Value(entry));
    // Saved already here with an empty name, so the run is kept even if the player leaves before
    // pressing continue.
    writeScores(S, self);
    after(S, self, 150, S.fn("SecretGame.scoreAnimation", [self](State&, Args) {
        self->call("startGameOverScoreAnimation"_key);
        return Values();
    }));
    return {};
}

// The label flies to `x`, `y`, waits and fades, while it swells to `peak` and settles at `end`.
void flyToMiddle(State& S, Table* self, Table* label, double x, double y, double peak, double end) {
    // The anchor moves to the centre first, so that the label's middle arrives at the target and
    // the swelling spreads evenly around it.
    label->call("relocateAnchor"_key, S.str("center"));
    self->call("addChild"_key, Value(label));
    animate(S, label,
            {Value(vm::tableOf(S, {{"x", x}, {"y", y}, {"duration", 500}, {"style", "easeInOut"}})),
             Value(vm::tableOf(S, {{"delay", 1500}})),
             Value(vm::tableOf(S, {{"alpha", 0}, {"duration", 500}}))});
    // Runs beside the first animation. The two scale steps take 250 ms each and so end together
    // with the 500 ms flight.
    animate(S, label,
            {Value(vm::tableOf(S, {{"scale", peak}, {"duration", 250}, {"style", "easeInOut"}})),
             Value(vm::tableOf(S, {{"scale", end}, {"duration", 250}, {"style", "easeInOut"}}))});
}

// Sets the scene for the rest of the sequence: veil, labels and button positions now, the coins
// after 1500 ms. The labels begin to fade at 2000 ms, so the burst starts while they still stand
// in the middle.
Values startGameOverScoreAnimation(State& S, Args a) {
    Table* self = sceneArg(S, a, "startGameOverScoreAnimation");
    double uw = field(self, "uw"_key), uh = field(self, "uh"_key);
    Table* veil = addTo(self, vm::tableOf(S, {{"class", "Sprite"},
                                              {"name", "blackBackground"},
                                              {"draw", "color"},
                                              {"color", "black"},
                                              {"anchor", "topLeft"},
                                              {"x", 0},
                                              {"y", 0},
                                              {"width", uw},
                                              {"height", uh},
                                              {"alpha", 0}}));
    self->set("blackBackground"_key, Value(veil));
    animate(S, veil, {Value(vm::tableOf(S, {{"alpha", 0.75}, {"duration", 400}}))});
    // Added again, the buttons stand in front of the veil.
    for (const vm::Key* key : {&"backButton"_key, &"continueButton"_key})
        if (Table* button = nodeField(self, *key)) self->call("addChild"_key, Value(button));
    if (Table* cont = nodeField(self, "continueButton"_key)) {
        // Parks the button beyond the lower right corner, from where showHighscoreList slides it
        // in.
        cont->set("x"_key, Value(uw + 200));
        cont->set("y"_key, Value(uh + 200));
    }
    Table* value = nodeField(self, "distanceLabel"_key);
    double valueHeight = 0;
    if (value) {
        flyToMiddle(S, self, value, uw / 2, uh / 2, 0.8, 3);
        // The caption stands one and a half of these heights above the middle. On a screen 1200
        // high with a label of 100, that is 600 - 150 = 450. Without a value label the caption
        // goes to the middle itself.
        valueHeight = field(value, "height"_key);
    }
    if (Table* caption = nodeField(self, "distanceTextLabel"_key))
        flyToMiddle(S, self, caption, uw / 2, uh / 2 - 1.5 * valueHeight, 0.5, 1);
    after(S, self, 1500, S.fn("SecretGame.coins", [self](State&, Args) {
        self->call("createEnormousCoinExplosion"_key);
        return Values();
    }));
    return {};
}

Values createEnormousCoinExplosion(State& S, Args a) {
    Table* self = sceneArg(S, a, "createEnormousCoinExplosion");
    // One coin for each full point, up to the limit.
    int n = static_cast<int>(std::min<double>(field(self, "gamePoints"_key), kMaxCoins));
    if (n <= 0) {
        // Without coins the list comes at once. Going on would divide the circle by zero.
        self->call("showHighscoreList"_key);
        return {};
    }
    double uw = field(self, "uw"_key), uh = field(self, "uh"_key);
    double step = 2 * std::numbers::pi / n;
    for (int i = 1; i <= n; ++i) {
        const char* image = randomWhole(S, 1, 2) == 2 ? "button#fruit3-b:room5_icons"
                                                      : "button#truffle1-a:room5_icons";
        Table* coin = addTo(self, vm::tableOf(S, {{"class", "Sprite"},
                                                  {"name", "coin"},
                                                  {"image", image},
                                                  {"frameTime", 80},
                                                  {"scale", 0.2},
                                                  {"visible", false},
                                                  {"x", uw / 2},
                                                  {"y", uh / 2},
                                                  {"anchor", "center"}}));
        double frames = field(coin, "frameCount"_key, 1);
        // Coins start on different frames so they do not turn in step. Frames count from 0, so the
        // draw is held within the last one: of 8 frames, a draw of 8 becomes 7, and a single frame
        // gives 0.
        coin->set("frame"_key,
                  Value(std::clamp(randomWhole(S, 1, frames), 0.0, std::max(0.0, frames - 1))));
        // Each coin gets its own slice of the circle and a random place in it, which spreads them
        // without a visible pattern. With 4 coins the first flies somewhere between 90 and 180
        // degrees.
        double angle = step * i + engine::random(S, 0, step);
        // The starts are spread over up to 12 ms a coin, which is 2400 ms for 200 coins.
        double delay = randomWhole(S, 0, 12.0 * n);
        // Coins wait unseen in the middle until their turn. The targets lie on an ellipse that
        // touches the screen's edges: at 90 degrees the sine is 1 and the cosine 0, which gives x
        // = uw and y = uh / 2.
        animate(
            S, coin,
            {Value(vm::tableOf(S, {{"delay", delay}})), Value(vm::tableOf(S, {{"visible", true}})),
             Value(vm::tableOf(S, {{"x", uw * (std::sin(angle) + 1) / 2},
                                   {"y", uh * (std::cos(angle) + 1) / 2},
                                   {"scale", 1.3},
                                   {"duration", 500},
                                   {"style", "easeOut"}}))});
        // The fade begins 300 ms into the flight and lasts 200, so it ends with the 500 ms flight.
        // The coin then removes itself, leaving no nodes behind for the next run.
        animate(S, coin,
                {Value(vm::tableOf(S, {{"delay", delay + 300}})),
                 Value(vm::tableOf(S, {{"alpha", 0}, {"duration", 200}})),
                 Value(vm::tableOf(S, {{"remove", true}}))});
    }
    self->call("playSound"_key, S.str("GameEnd"));
    // The list does not wait for the last coin: with 200 coins it comes after 1800 ms, while the
    // latest start can be at 2400.
    after(S, self, 200 + 8.0 * n, S.fn("SecretGame.list", [self](State&, Args) {
        self->call("showHighscoreList"_key);
        return Values();
    }));
    return {};
}

// ---- the list and the keyboard ----

void fadeIn(State& S, Table* node, double delay) {
    // Expects a node made with alpha 0, as rowLabel does; the delay lets the rows appear one after
    // another.
    animate(S, node,
            {Value(vm::tableOf(S, {{"delay", delay}})),
             Value(vm::tableOf(S, {{"alpha", 1}, {"duration", 200}}))});
}

// Swings between invisible and `top`, taking `fade` ms each way. The highlight uses a slow 600,
// the cursor a quick 100.
void blink(State& S, Table* node, double delay, double top, double fade) {
    animate(S, node,
            {Value(vm::tableOf(S, {{"delay", delay}})),
             Value(vm::tableOf(S, {{"blink", vm::tableOf(S, {{"startAlpha", 0},
                                                             {"endAlpha", top},
                                                             {"fadeIn", fade},
                                                             {"fadeOut", fade}})}}))});
}

// Labels start invisible and show once fadeIn or blink is run on them.
Table* rowLabel(State& S, Table* parent, const char* anchor, double x, double y) {
    return addTo(parent, vm::tableOf(S, {{"class", "Label"},
                                         {"style", "outline"},
                                         {"textSize", 100},
                                         {"anchor", anchor},
                                         {"x", x},
                                         {"y", y},
                                         {"alpha", 0}}));
}

// The same text in the same place, in the highlight's blue.
Table* highlightCopy(State& S, Table* parent, Table* label, const char* anchor) {
    Table* copy = rowLabel(S, parent, anchor, field(label, "x"_key), field(label, "y"_key));
    // The text is copied as it is now and does not follow the label. updateNameDisplay therefore
    // writes a changed name to both.
    copy->set("text"_key, label->get("text"_key));
    copy->set("color0"_key, Value(kHighlightColour));
    copy->set("color1"_key, Value(kHighlightColour));
    return copy;
}

// The typed name lives in the score entry itself, with no buffer beside it, so whatever is shown
// is also what gets saved.
std::string typedName(Table* self) {
    Table* entry = self->get("scoreTable"_key).table();
    return entry ? entry->getString("name", "") : "";
}

void setTypedName(State& S, Table* self, const std::string& name) {
    if (Table* entry = self->get("scoreTable"_key).table()) entry->set("name"_key, S.str(name));
}

// Brings the row, its highlight and the cursor in line with the entry's name. It runs after every
// key press and once when the list is built, and it skips nodes that do not exist.
void updateNameDisplay(State& S, Table* self) {
    std::string name = typedName(self);
    // Stays enabled for an empty name too; deletePress leaves that unchanged.
    if (Table* del = nodeField(self, "backspace"_key)) del->set("enabled"_key, Value(true));
    Table* label = nodeField(self, "scoreLabel"_key);
    for (Table* shown : {label, nodeField(self, "scoreLabelHL"_key)})
        if (shown) shown->set("text"_key, S.str(name));
    Table* cursor = nodeField(self, "underscore"_key);
    if (!cursor || !label) return;
    double x = field(label, "x"_key);
    // The text was set above, before the width is asked for here. With the label at 300 and 240
    // wide the cursor goes to 520; an empty name puts it at the label's own x.
    cursor->set("x"_key, Value(name.empty() ? x : x + field(label, "width"_key) - 20));
    // The cursor vanishes once the name is full, which shows that further keys are ignored.
    cursor->set("visible"_key, Value(static_cast<double>(name.size()) <
                                     field(self, "maxScoreNameLength"_key, 14)));
}

// Each button has its own closure holding its character. At the length limit the name stays as it
// is and only the display is refreshed.
Value keyPress(State& S, Table* self, char c) {
    return S.fn("SecretGame.key", [self, c](State& S, Args) {
        std::string name = typedName(self);
        if (static_cast<double>(name.size()) < field(self, "maxScoreNameLength"_key, 14))
            setTypedName(S, self, name + c);
        updateNameDisplay(S, self);
        return Values();
    });
}

Value deletePress(State& S, Table* self) {
    return S.fn("SecretGame.backspace", [self](State& S, Args) {
        std::string name = typedName(self);
        // Cutting one byte removes one whole character, since the board offers single-byte
        // characters only.
        if (!name.empty()) setTypedName(S, self, name.substr(0, name.size() - 1));
        updateNameDisplay(S, self);
        return Values();
    });
}

Table* keyButton(State& S, Table* keyboard, const std::string& name, const char* image, double x,
                 double y) {
    return addTo(keyboard, vm::tableOf(S, {{"class", "Button"},
                                           {"name", name},
                                           {"image", image},
                                           {"downScale", 0.9},
                                           {"anchor", "topLeft"},
                                           {"x", x},
                                           {"y", y}}));
}

// 10 rows of 80 + 4, the gap below them and the board's own y of 100 fill the screen's height.
Values keyboardLayout(State& S, Table* self, Table* keyboard) {
    // A screen 1010 high gives a scale of 1, and both directions share it so the keys stay square.
    double scale = field(self, "uh"_key) / 1010;
    keyboard->set("scaleX"_key, Value(scale));
    keyboard->set("scaleY"_key, Value(scale));
    // Leaves 50 units to the right edge. The width is five columns of 84, or 420, times the scale:
    // on a screen 2000 wide at scale 1, x is 1530.
    keyboard->set("x"_key, Value(field(self, "uw"_key) - 50 - 420 * scale));
    (void)S;
    return {};
}

void buildKeyboard(State& S, Table* self, Table* parent) {
    Table* keyboard =
        addTo(parent, vm::tableOf(S, {{"class", "Sprite"}, {"name", "keyboard"}, {"y", 100}}));
    self->set("keyboard"_key, Value(keyboard));
    // The board carries its layout as a method of its own, so its size can be worked out again
    // from the scene's current uw and uh. It receives the board as its first argument.
    keyboard->set("layout"_key, S.fn("SecretGame.keyboard.layout", [self](State& S, Args a) {
        Table* board = vm::arg(a, 0).table();
        return board ? keyboardLayout(S, self, board) : Values();
    }));
    keyboard->call("layout"_key);
    std::string keys = kKeys;
    for (size_t k = 0; k < keys.size(); ++k) {
        // The remainder gives the column and the quotient the row: the eighth key, k = 7, stands
        // in column 2 of row 1, at 168 and 84.
        double x = kKeyPitch * static_cast<double>(k % kKeysPerRow);
        double y = kKeyPitch * static_cast<double>(k / kKeysPerRow);
        Table* key = keyButton(S, keyboard, std::string("key_") + keys[k], "letter:minigame", x, y);
        key->set("onClick"_key, keyPress(S, self, keys[k]));
        // Added after its button, the letter is drawn over it, and the offset of 40 centres it on
        // a key 80 wide.
        addTo(keyboard, vm::tableOf(S, {{"class", "Label"},
                                        {"style", "txt"},
                                        {"text", std::string(1, keys[k])},
                                        {"textSize", 50},
                                        {"color0", 0xFFFFFF},
                                        {"anchor", "center"},
                                        {"x", x + 40},
                                        {"y", y + 40}}));
    }
    // Fourth place of the tenth row, right after the last character: x 252, y 756.
    Table* del =
        keyButton(S, keyboard, "backspace", "backspace:minigame", 3 * kKeyPitch, 9 * kKeyPitch);
    del->set("enabled"_key, Value(false));
    del->set("onClick"_key, deletePress(S, self));
    // Kept on the scene because updateNameDisplay looks the button up there.
    self->set("backspace"_key, Value(del));
}

Values showHighscoreList(State& S, Args a) {
    Table* self = sceneArg(S, a, "showHighscoreList");
    double uw = field(self, "uw"_key), uh = field(self, "uh"_key);
    // List, message and keyboard all hang below this one node, so the continue button can fade and
    // remove them together.
    Table* parent = addTo(self, vm::tableOf(S, {{"class", "Sprite"}, {"name", "highscoreParent"}}));
    self->set("highscoreParent"_key, Value(parent));
    Table* scores = self->get("secretScores"_key).table();
    Table* entry = self->get("scoreTable"_key).table();
    // Reached when no earlier run was stored and this one brought no points.
    if (!scores || scores->length() == 0) {
        addTo(parent, vm::tableOf(S, {{"class", "Label"},
                                      {"name", "noHighscores"},
                                      {"style", "outline"},
                                      {"textSize", 120},
                                      {"textId", "NO_HIGHSCORES"},
                                      {"anchor", "center"},
                                      {"x", uw / 2},
                                      {"y", uh / 2 + 192}}));
    } else {
        Table* list = addTo(
            parent,
            vm::tableOf(S, {{"class", "GameNode"}, {"name", "scoreList"}, {"x", 280}, {"y", 350}}));
        self->set("scoreList"_key, Value(list));
        bool highlighted = false;
        for (size_t i = 0; i < scores->length(); ++i) {
            Table* row = scores->rawgeti(static_cast<int64_t>(i + 1)).table();
            // Rows stand 200 apart and appear 100 ms after one another: the third row is at y 400
            // and starts at 200 ms.
            double y = 200.0 * static_cast<double>(i), delay = 100.0 * static_cast<double>(i);
            Table* icon = addTo(list, vm::tableOf(S, {{"class", "Sprite"},
                                                      {"image", "grumbo_die:grumbo"},
                                                      {"frameTime", 0},
                                                      {"anchor", "center"},
                                                      {"scale", 0.8},
                                                      {"x", 0},
                                                      {"y", y},
                                                      {"alpha", 0}}));
            Table* points = rowLabel(S, list, "right", 250, y);
            points->set("textId"_key, S.str("SECRET_METERS"));
            Value p = row ? row->get("points"_key) : Value();
            points->set("text"_key, S.str(State::numberToString(p.isNumber() ? p.number() : 1)));
            Table* name = rowLabel(S, list, "left", 300, y);
            name->set("text"_key, S.str(row ? row->getString("name", "") : ""));
            for (Table* shown : {icon, points, name})
                fadeIn(S, shown, delay);
            // Compares the tables themselves, not their contents, so an older run with the same
            // name and points is not taken for the new one. If the new run missed the list, no row
            // matches and there is no naming.
            if (highlighted || !row || row != entry) continue;
            highlighted = true;
            blink(S, highlightCopy(S, list, points, "right"), delay, 0.7, 600);
            Table* copy = highlightCopy(S, list, name, "left");
            blink(S, copy, delay, 0.7, 600);
            // The cursor is a label of its own, so it can blink and move without touching the
            // name.
            Table* cursor = rowLabel(S, list, "left", 300, y);
            cursor->set("text"_key, S.str("_"));
            cursor->set("name"_key, S.str("underscore"));
            blink(S, cursor, 0, 1, 100);
            self->set("underscore"_key, Value(cursor));
            // The keyboard and the fields below have to be in place before updateNameDisplay,
            // which finds backspace, both name labels and the cursor through the scene.
            buildKeyboard(S, self, parent);
            self->set("scoreLabel"_key, Value(name));
            self->set("scoreLabelHL"_key, Value(copy));
            updateNameDisplay(S, self);
        }
    }
    if (Table* cont = nodeField(self, "continueButton"_key)) {
        // All three are set anew because onContinueButtonClicked left the button disabled, hidden
        // and transparent after an earlier run.
        cont->set("enabled"_key, Value(true));
        cont->set("visible"_key, Value(true));
        cont->set("alpha"_key, Value(0));
        // Slides in from outside the lower right corner, after a wait of 400 ms, and comes to rest
        // 10 units inside it.
        animate(S, cont,
                {Value(vm::tableOf(S, {{"delay", 400}})),
                 Value(vm::tableOf(
                     S, {{"x", uw - 10}, {"y", uh - 10}, {"alpha", 1}, {"duration", 400}})),
                 Value(vm::tableOf(S, {{"enabled", true}}))});
    }
    return {};
}

Values onContinueButtonClicked(State& S, Args a) {
    Table* self = sceneArg(S, a, "onContinueButtonClicked");
    // The second write of this run's scores: the first had an empty name, this one holds what was
    // typed.
    writeScores(S, self);
    double uw = field(self, "uw"_key), uh = field(self, "uh"_key);
    if (Table* cont = nodeField(self, "continueButton"_key)) {
        // Disabled at once, so that a second press during the slide cannot schedule another
        // restart.
        cont->set("enabled"_key, Value(false));
        animate(S, cont,
                {Value(vm::tableOf(
                     S, {{"x", uw + 200}, {"y", uh + 200}, {"alpha", 0}, {"duration", 100}})),
                 Value(vm::tableOf(S, {{"visible", false}}))});
    }
    // The two top nodes take everything below them along. The loop needs the fields still set, so
    // they are cleared afterwards.
    for (const vm::Key* key : {&"blackBackground"_key, &"highscoreParent"_key})
        if (Table* node = nodeField(self, *key))
            animate(S, node,
                    {Value(vm::tableOf(S, {{"alpha", 0}, {"duration", 100}})),
                     Value(vm::tableOf(S, {{"remove", true}}))});
    // Without this the next run would find nodes that are being removed and write names into them.
    // The scores and the entry may stay, since the next game over replaces them.
    for (const vm::Key* key :
         {&"blackBackground"_key, &"highscoreParent"_key, &"backspace"_key, &"scoreLabel"_key,
          &"scoreLabelHL"_key, &"underscore"_key, &"keyboard"_key, &"scoreList"_key})
        self->set(*key, Value());
    // The wait of 500 ms outlasts the 100 ms fades, so the old nodes are gone when the new run
    // begins.
    after(S, self, 500, S.fn("SecretGame.restart", [self](State&, Args) {
        self->call("restartGame"_key, Value(false));
        return Values();
    }));
    return {};
}

}  // namespace

// The steps of the sequence start one another through the scene by these names, partly from
// timers, so a name changed here has to change in those calls as well.
void defineGameOver(State& S, Table* cls) {
    (void)S;
    defineMethod(cls, "createGameOverAnimation", createGameOverAnimation);
    defineMethod(cls, "onGameOverAnimationFinished", onGameOverAnimationFinished);
    defineMethod(cls, "startGameOverScoreAnimation", startGameOverScoreAnimation);
    defineMethod(cls, "createEnormousCoinExplosion", createEnormousCoinExplosion);
    defineMethod(cls, "showHighscoreList", showHighscoreList);
    defineMethod(cls, "onContinueButtonClicked", onContinueButtonClicked);
}

}  // namespace script::scenes::runner
