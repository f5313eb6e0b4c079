// The runner's endless floor: column after column read from the level chunks and placed from
// the sprite pool just past the right edge of the screen, the ground actions and the points for
// passed hay bales put on the distance scheduler, the next chunk chosen when one ends, the
// difficulty level raised, and sprites that left the screen given back to the pool.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "script/scenes/SecretGame.h"

namespace script::scenes::runner {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// One column is 200 units wide. generateFloorColumn moves the placing pointer on by this much, and
// generateFloor uses the same step as its margin past the right edge.
constexpr double kColumn = 200;
constexpr double kRowStep = 100;
// Sprite types as the pool knows them. The three ground types are also what lastFloorType holds,
// so they must stay different from 0, which stands for a column without ground.
constexpr int kGrass = 1, kMud = 2, kWater = 3, kHayBale = 10, kSmallPickup = 20, kBigPickup = 21,
              kBush = 50;
// The draw is a whole number from 0 to 100, and 0 to 32 pass, so 33 of 101 grass columns get a
// bush on average.
constexpr double kBushChance = 33;  // in 101

double num(const Table* t, const vm::Key& k) {
    return t->getNumber(k);
}

// Stops with a script error when the record is missing, so callers use the result untested. They
// fetch it anew after calling a method that may have replaced the record.
Table* genState(State& S, Table* self) {
    Table* g = self->get("levelGenerateState"_key).table();
    if (!g) S.error("The runner has no floor generation state (restartGame makes it)");
    return g;
}

// Null stands for a name that is no string, an unknown group or chunks not loaded. The pickers
// treat it like an empty group.
Table* chunkGroup(State& S, Value name) {
    Table* chunks = engine::getClass(S, kClass)->get("levelChunks"_key).table();
    return chunks && name.isString() ? chunks->rawget(name).table() : nullptr;
}

// D(P): the scrolled distance at which a column at x = P in the level reaches Grumbo.
double passDistance(Table* self, double p) {
    return p - (px(self, "screenCenter"_key) + px(self, "grumboOffset"_key));
}

Table* grumboControl(Table* self) {
    Table* grumbo = nodeField(self, "grumbo"_key);
    return grumbo ? grumbo->get("control"_key).table() : nullptr;
}

Table* grumboState(Table* self) {
    Table* grumbo = nodeField(self, "grumbo"_key);
    return grumbo ? grumbo->get("state"_key).table() : nullptr;
}

// A missing control or operation gives nil instead of an error, so a scene without Grumbo runs
// through the ground actions. The operation gets no arguments, not even the control table.
Value controlCall(State& S, Table* self, const vm::Key& op) {
    Table* c = grumboControl(self);
    Value f = c ? c->get(op) : Value();
    return callable(f) ? callWith(S, f, {}).first() : Value();
}

void schedule(Table* self, double distance, Value action) {
    self->call("scheduleAt"_key, Value(distance), action);
}

// ---- the scheduled actions ----

Value passAward(State& S, Table* self) {
    // The points are read when the action runs, not when the column is placed, so awards scheduled
    // far ahead add up correctly with points gained in between.
    return S.fn("SecretGame.passAward", [self](State& S, Args) {
        self->set("gamePoints"_key,
                  Value(num(self, "gamePoints"_key) + num(self, "obstacleCatchPoints"_key)));
        self->call("playSound"_key, S.str("JumpHaybale"));
        return Values();
    });
}

// The closure runs long after this call returns, so it keeps its own copy of the name. The method
// is called on the scene by that name when the distance is reached.
Value methodAction(State& S, Table* self, const char* method) {
    std::string m = method;
    return S.fn(std::string("SecretGame.") + method,
                [self, m](State&, Args) { return self->call(m); });
}

Value unslideAction(State& S, Table* self) {
    return S.fn("SecretGame.unslide", [self](State& S, Args) {
        controlCall(S, self, "unslide"_key);
        return Values();
    });
}

// A splash starts again from its first frame and shows.
void splash(Table* self, const vm::Key& field) {
    if (Table* s = nodeField(self, field)) {
        s->set("currentFrame"_key, Value(0));
        s->set("visible"_key, Value(true));
    }
}

double speedRule(State& S, Table* self, const vm::Key& rule) {
    return callWith(S, tweakables(S)->rawget(rule), {Value(self)}).first().numberOr(0);
}

// Only a landing counts: Grumbo in the air or already sliding passes over.
bool landsOnIt(State& S, Table* self) {
    // A missing state fails the test first, which is why checkWaterSlide can read grumboState
    // without testing it again. The sliding test also lets the checks of the following mud or
    // water columns pass without effect during one slide.
    Table* st = grumboState(self);
    return st && controlCall(S, self, "isTouchingGround"_key).truthy() &&
           !st->getBool("sliding"_key);
}

// The speed taken away follows the acceleration at the moment of landing: speedChange gives
// acceleration times 5000, so 0.0001 costs 0.5 of levelSpeed.
Values checkMudSlide(State& S, Args a) {
    Table* self = sceneArg(S, a, "checkMudSlide");
    if (!landsOnIt(S, self)) return {};
    controlCall(S, self, "dirty"_key);
    controlCall(S, self, "slide"_key);
    splash(self, "grumboMudSplash"_key);
    self->call("playSound"_key, S.str("HitMud"));
    self->set("levelSpeed"_key, Value(num(self, "levelSpeed"_key) -
                                      speedRule(S, self, "CalculateSpeedDecreaseDirt"_key)));
    return {};
}

// Water washes a dirty Grumbo; a clean one it speeds up.
Values checkWaterSlide(State& S, Args a) {
    Table* self = sceneArg(S, a, "checkWaterSlide");
    if (!landsOnIt(S, self)) return {};
    controlCall(S, self, "slide"_key);
    splash(self, "grumboWaterSplash"_key);
    self->call("playSound"_key, S.str("HitWater"));
    // One landing either washes or speeds up. A dirty Grumbo gets no boost from the water that
    // cleans him and needs another water landing for it.
    if (grumboState(self)->getBool("dirty"_key)) {
        controlCall(S, self, "wash"_key);
    } else {
        self->set("levelSpeed"_key, Value(num(self, "levelSpeed"_key) +
                                          speedRule(S, self, "CalculateSpeedBoostWater"_key)));
        self->call("playSound"_key, S.str("SpeedBoost"));
    }
    return {};
}

// ---- placing ----

Values reclaimLevelSprites(State& S, Args a) {
    Table* self = sceneArg(S, a, "reclaimLevelSprites");
    Table* floors = self->get("floors"_key).table();
    Table* level = nodeField(self, "level"_key);
    if (!floors || !level) return {};
    // Sprite positions are relative to the level node, so its x turns them into screen positions.
    // A sprite at 400 with width 200 is gone once the level stands at -650, as 400 + 200 - 650 is
    // -50.
    double lx = num(level, "x"_key);
    // Kept in placement order; the ones off the left edge are free again but stay as they are.
    Table* kept = S.newTable();
    for (size_t i = 1; i <= floors->length(); ++i) {
        Table* s = floors->rawgeti(static_cast<int64_t>(i)).table();
        if (!s) continue;
        if (num(s, "x"_key) + num(s, "width"_key) + lx < 0) {
            // This flag is what returns a sprite to the pool. Leaving it out of the kept list as
            // well stops the floor from freeing it again after it has been placed elsewhere.
            s->set("isUsed"_key, Value(false));
        } else {
            kept->append(Value(s));
        }
    }
    // The list is emptied from its end, so its length shrinks on every pass, and is then refilled.
    // It stays the same table, so other holders of it see the new contents.
    while (floors->length() > 0)
        floors->rawseti(static_cast<int64_t>(floors->length()), Value());
    for (size_t i = 1; i <= kept->length(); ++i)
        floors->append(kept->rawgeti(static_cast<int64_t>(i)));
    (void)S;
    return {};
}

// Fills up to one column past the right edge. With a width of 2000 and the level at -500, columns
// are added while the pointer is below 2700: one at 2600 is placed, the pointer becomes 2800 and
// the loop ends.
Values generateFloor(State& S, Args a) {
    Table* self = sceneArg(S, a, "generateFloor");
    // Reclaiming comes first, so that the columns placed below can use the sprites that have just
    // left the screen.
    self->call("reclaimLevelSprites"_key);
    Table* g = genState(S, self);
    Table* level = nodeField(self, "level"_key);
    double uw = num(self, "uw"_key);
    while (num(g, "floorAddPositionPointer"_key) + (level ? num(level, "x"_key) : 0) - kColumn <
           uw) {
        self->call("generateFloorColumn"_key, g->get("currentColumn"_key));
        // The reading may have moved to another chunk and the record with it.
        g = genState(S, self);
        // When a chunk ends, getFloorColumn sets currentColumn to 1 and returns that first column
        // at once. The step here then makes column 2 the next one, with none read twice or
        // skipped.
        g->set("currentColumn"_key, Value(num(g, "currentColumn"_key) + 1));
    }
    return {};
}

// Null means the pool gave nothing and the cell stays empty. A placed sprite has to be in floors,
// since reclaimLevelSprites finds there what it may free.
Table* place(State& S, Table* self, int type, double x, double y) {
    Table* s = self->call("getAvailableSpriteFromPool"_key, Value(type)).first().table();
    if (!s) return nullptr;
    s->set("x"_key, Value(x));
    s->set("y"_key, Value(y));
    Table* floors = self->get("floors"_key).table();
    if (floors) floors->append(Value(s));
    (void)S;
    return s;
}

Values generateFloorColumn(State& S, Args a) {
    Table* self = sceneArg(S, a, "generateFloorColumn");
    Table* g = genState(S, self);
    double p = num(g, "floorAddPositionPointer"_key);
    double d = passDistance(self, p);
    double floorY = num(self, "floorPosition"_key);
    double groundY = floorY + num(self, "verticalGroundOffset"_key);
    double shadow = tweak(S, "HayBaleShadowHeight"_key);
    // Reading can switch the chunk and raise the level. The position and distance above depend on
    // neither, so they remain valid.
    Value cells = self->call("getFloorColumn"_key, vm::arg(a, 1)).first();
    // The view points into the text held by cells, which therefore has to live until the loop is
    // done.
    std::string_view column = cells.isString() ? cells.str() : std::string_view();
    int ground = 0;
    bool hayBale = false;
    for (size_t i = 0; i < column.size(); ++i) {
        // Rows count from 1 at the top, to match kChunkRows.
        int row = static_cast<int>(i) + 1;
        int type = 0;
        switch (column[i]) {
            case '=':
                type = ground = kGrass;
                break;
            case '_':
                type = ground = kMud;
                break;
            case '~':
                type = ground = kWater;
                break;
            case 'H':
                type = kHayBale;
                break;
            case 'C':
                type = kSmallPickup;
                break;
            case 'T':
                type = kBigPickup;
                break;
            case ' ':
                break;
            default:
                // The continue belongs to the for loop, and with i at the column's size it ends
                // the loop. Cells above the unknown one stay placed. Chunks that passed checkChunk
                // do not come here.
                debugPrint(S, std::string("Unrecognized token: \"") + column[i] + "\"");
                i = column.size();
                continue;
        }
        // One award a column, however many bales it stacks.
        if (type == kHayBale && !hayBale) {
            hayBale = true;
            // The award falls due one column later than the bale's own distance, when the whole
            // column has gone by. A column reaching Grumbo at 2400 pays at 2600.
            schedule(self, d + kColumn, passAward(S, self));
        }
        if (type == 0) continue;
        // Row 10 lies at the floor position and the rows above it go up by 100: row 7 is 300
        // higher, at floorY - 300. Row 11 uses the ground line, whatever its cell holds.
        double y = row < kChunkRows
                       ? floorY + kRowStep * (row - 10) + (type == kHayBale ? shadow : 0)
                       : groundY;
        place(S, self, type, p, y);
    }
    // A column without ground schedules no ground action and leaves lastFloorType alone. Mud, a
    // gap and then grass still end the slide at the grass, while grass, a gap and grass schedule
    // nothing.
    if (ground != 0) {
        if (ground == kGrass && num(g, "lastFloorType"_key) != kGrass)
            schedule(self, d, unslideAction(S, self));
        g->set("lastFloorType"_key, Value(ground));
        if (ground == kMud) schedule(self, d, methodAction(S, self, "checkMudSlide"));
        if (ground == kWater) schedule(self, d, methodAction(S, self, "checkWaterSlide"));
        // The bush does not go through place because its position is scattered around the column.
        // It joins floors all the same, or it would stay in use for good after leaving the screen.
        if (ground == kGrass && randomWhole(S, 0, 100) < kBushChance) {
            if (Table* bush =
                    self->call("getAvailableSpriteFromPool"_key, Value(kBush)).first().table()) {
                bush->set("x"_key, Value(p + randomWhole(S, -30, 30)));
                bush->set("y"_key, Value(groundY + randomWhole(S, 10, 30)));
                bush->set("scale"_key, Value(engine::random(S, 0.8, 1.3)));
                if (Table* floors = self->get("floors"_key).table()) floors->append(Value(bush));
            }
        }
    }
    // The pointer moves on even when the column was empty or unreadable. The loop in generateFloor
    // depends on this to end.
    g->set("floorAddPositionPointer"_key, Value(p + kColumn));
    return {};
}

// ---- reading and choosing chunks ----

Values getLevelChunk(State& S, Args a) {
    // A nil second index means the entry itself is the chunk text; otherwise the entry is a list
    // of variants. Whatever cannot be found gives nil, which getFloorColumn turns into an empty
    // column.
    Table* self = sceneArg(S, a, "getLevelChunk");
    Table* g = genState(S, self);
    Table* group = chunkGroup(S, g->get("currentGroup"_key));
    if (!group) return {};
    Value entry = group->rawget(g->get("currentIndex"_key));
    Value variant = g->get("currentSecondIndex"_key);
    if (!variant.isNil()) {
        Table* variants = entry.table();
        return Values(variants ? variants->rawget(variant) : Value());
    }
    return Values(entry);
}

void levelUp(State& S, Table* self) {
    double top = tweak(S, "LevelMax"_key);
    double level = std::min(top, num(self, "difficultyLevel"_key) + 1);
    self->set("difficultyLevel"_key, Value(level));
    self->set("chunkChangeCountLevel"_key, Value(0));
    double from = tweak(S, "AccelerationStart"_key), to = tweak(S, "AccelerationMax"_key);
    // Level 1 gives exactly AccelerationStart. With a start of 1, a maximum of 3 and LevelMax 10,
    // level 6 gives 1 + 2 * 5 / 10 = 2. checkTweakables keeps LevelMax at 1 or more, so the
    // division holds.
    self->set("acceleration"_key, Value(from + (to - from) * (level - 1) / top));
    debugPrint(S, "difficultyLevel: " + State::numberToString(level));
}

// The characters of one column of the current chunk, top row first; past the chunk's end the
// next chunk is chosen and its first column read.
Values getFloorColumn(State& S, Args a) {
    Table* self = sceneArg(S, a, "getFloorColumn");
    double column = std::max(1.0, std::floor(vm::arg(a, 1).numberOr(1)));
    Value chunk = self->call("getLevelChunk"_key).first();
    if (!chunk.isString()) return Values(S.str(""));
    std::string_view text = chunk.str();
    std::string cells;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        size_t width = end - from;
        // checkChunk made all rows equally wide, so a column past the end shows on the first row,
        // before any cell is gathered. Column 9 of a chunk 8 wide switches to the next chunk.
        if (static_cast<double>(width) < column) {
            Table* g = genState(S, self);
            self->call("pickNewLevelChunk"_key, g->get("currentGroup"_key),
                       g->get("currentIndex"_key), g->get("currentSecondIndex"_key));
            g = genState(S, self);
            g->set("currentColumn"_key, Value(1));
            if (self->get("playing"_key).truthy()) {
                // Counted after the pick, so the choice above still saw the old count. With
                // LevelupAfterXChunks at 5, the sixth change raises the level and levelUp sets the
                // count back to 0.
                double count = num(self, "chunkChangeCountLevel"_key) + 1;
                self->set("chunkChangeCountLevel"_key, Value(count));
                if (count > tweak(S, "LevelupAfterXChunks"_key)) levelUp(S, self);
            }
            // The call repeats itself at most until a chunk with a first column is found, and
            // checked chunks have at least one.
            return self->call("getFloorColumn"_key, Value(1));
        }
        cells += text[from + static_cast<size_t>(column) - 1];
        from = end + 1;
    }
    return Values(S.str(cells));
}

void choose(State& S, Table* g, Value group, Value index, Value variant) {
    g->set("currentGroup"_key, group);
    g->set("currentIndex"_key, index);
    g->set("currentSecondIndex"_key, variant);
    debugPrint(S, "picked new levelChunk: " + S.toString(group) + " " + S.toString(index) + " " +
                      S.toString(variant));
}

Values pickNewLevelChunk(State& S, Args a) {
    Table* self = sceneArg(S, a, "pickNewLevelChunk");
    Table* g = genState(S, self);
    Value group = vm::arg(a, 1), entry = vm::arg(a, 2), variant = vm::arg(a, 3);
    std::string_view name = group.isString() ? group.str() : std::string_view();
    // Starts the choice over in another group, with 1 as the previous entry and no previous
    // variant.
    auto again = [&](const char* next) {
        return self->call("pickNewLevelChunk"_key, S.str(next), Value(1), Value());
    };
    // Tutorials are played in order, without chance. After entry 3 of 3, entry 4 is nil and the
    // choice goes to the fillers, which during play pass it on to the main chunks.
    if (name == "tutorials") {
        Value next(entry.numberOr(0) + 1);
        Table* list = chunkGroup(S, group);
        if (!list || list->rawget(next).isNil()) return again("fillers");
        // Group and index are stored before the variant is picked, because pickNewSecondIndex
        // reads them from the record. The other branches below keep the same order.
        g->set("currentGroup"_key, group);
        g->set("currentIndex"_key, next);
        Value v = self->call("pickNewSecondIndex"_key, variant).first();
        choose(S, g, group, next, v);
        return {};
    }
    bool playing = self->get("playing"_key).truthy();
    if (name == "fillers" && playing) return again("chunks");
    // An interlude is one chunk long. The new choice runs the test below again, so another
    // interlude can follow directly.
    if (name == "poor" || name == "rich") return again("chunks");
    // The chance of an interlude grows with the chunks passed on this level: 3 of 6 gives 3 / 6 /
    // 2 = 0.25, and a count of 0 gives none.
    if (name == "chunks" && randomUnit(S) < num(self, "chunkChangeCountLevel"_key) /
                                                tweak(S, "LevelupAfterXChunks"_key) / 2) {
        // The higher the level, the likelier the rich group: level 3 of 10 gives 0.3.
        Value interlude = S.str(
            randomUnit(S) < num(self, "difficultyLevel"_key) / tweak(S, "LevelMax"_key) ? "rich"
                                                                                        : "poor");
        g->set("currentGroup"_key, interlude);
        // Any entry of the interlude may come: there is no previous one in its group.
        Value index = self->call("pickNewFirstIndex"_key, Value()).first();
        g->set("currentIndex"_key, index);
        Value v = self->call("pickNewSecondIndex"_key, Value()).first();
        choose(S, g, interlude, index, v);
        return {};
    }
    Value kept = self->call("pickNewGroupName"_key, group).first();
    g->set("currentGroup"_key, kept);
    Value index = self->call("pickNewFirstIndex"_key, entry).first();
    g->set("currentIndex"_key, index);
    Value v = self->call("pickNewSecondIndex"_key, variant).first();
    choose(S, g, kept, index, v);
    return {};
}

// Keeps the group it is given. pickNewLevelChunk stores the answer, so a different name returned
// here would change the group of the next chunk.
Values pickNewGroupName(State&, Args a) {
    return Values(vm::arg(a, 1));
}

// Main chunks come from a window around the place of the difficulty level; other groups from
// anywhere, but never the entry just played.
Values pickNewFirstIndex(State& S, Args a) {
    Table* self = sceneArg(S, a, "pickNewFirstIndex");
    Table* g = genState(S, self);
    Value group = g->get("currentGroup"_key);
    Table* list = chunkGroup(S, group);
    double n = list ? static_cast<double>(list->length()) : 0;
    Value previous = vm::arg(a, 1);
    // With one entry or none there is nothing to draw from, and the loop below could not end if
    // the single entry were the previous one.
    if (n <= 1) return Values(previous.isNumber() && n == 1 ? previous : Value(1));
    if (group.isString() && group.str() == "chunks") {
        // With 40 chunks, a divider of 8, and level 3 of 10, the radius is 5 and the centre 12, so
        // entries 7 to 17 are drawn from. The window is cut at 1 and n, and the previous chunk may
        // come again.
        double r = std::ceil(n / tweak(S, "ChunkRandomSearchRadiusDivider"_key));
        double c = std::floor(num(self, "difficultyLevel"_key) / tweak(S, "LevelMax"_key) * n);
        return Values(Value(randomWhole(S, std::max(c - r, 1.0), std::min(c + r, n))));
    }
    double pick = randomWhole(S, 1, n);
    while (previous.isNumber() && pick == previous.number())
        pick = randomWhole(S, 1, n);
    return Values(Value(pick));
}

// Gives nil when the chosen entry is a plain chunk text, which tells getLevelChunk to use the
// entry itself. The previous number is avoided even if it belonged to another entry, and a single
// variant returns early because the loop could not avoid it.
Values pickNewSecondIndex(State& S, Args a) {
    Table* self = sceneArg(S, a, "pickNewSecondIndex");
    Table* g = genState(S, self);
    Table* list = chunkGroup(S, g->get("currentGroup"_key));
    Table* variants = list ? list->rawget(g->get("currentIndex"_key)).table() : nullptr;
    if (!variants) return {};
    double m = static_cast<double>(variants->length());
    if (m <= 1) return Values(Value(1));
    Value previous = vm::arg(a, 1);
    double pick = randomWhole(S, 1, m);
    while (previous.isNumber() && pick == previous.number())
        pick = randomWhole(S, 1, m);
    return Values(Value(pick));
}

}  // namespace

// The functions above call each other through the scene by these names, and methodAction holds two
// of them as text. A renamed method has to be changed in all those places.
void defineFloor(State& S, Table* cls) {
    (void)S;
    defineMethod(cls, "generateFloor", generateFloor);
    defineMethod(cls, "generateFloorColumn", generateFloorColumn);
    defineMethod(cls, "getFloorColumn", getFloorColumn);
    defineMethod(cls, "getLevelChunk", getLevelChunk);
    defineMethod(cls, "pickNewLevelChunk", pickNewLevelChunk);
    defineMethod(cls, "pickNewGroupName", pickNewGroupName);
    defineMethod(cls, "pickNewFirstIndex", pickNewFirstIndex);
    defineMethod(cls, "pickNewSecondIndex", pickNewSecondIndex);
    defineMethod(cls, "reclaimLevelSprites", reclaimLevelSprites);
    defineMethod(cls, "checkMudSlide", checkMudSlide);
    defineMethod(cls, "checkWaterSlide", checkWaterSlide);
}

}  // namespace script::scenes::runner
