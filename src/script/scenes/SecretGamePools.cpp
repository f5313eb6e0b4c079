// What the runner makes once a run and reuses: the pool of course sprites that the floor takes
// from and gives back, the still background and the strips of the three midground layers and the
// foreground, which the run loop chains and recycles.
#include <string>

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

// Free sprites wait above the screen until the floor places them.
constexpr double kPoolY = -300;
// Strips wait left of the screen until the run loop chains them on.
constexpr double kStripX = -3000;
constexpr double kStripWidth = 2048;
constexpr double kBackgroundStep = 2047;

struct PoolKind {
    int type;
    int count;
    const char* image;
    const char* second;  // taken by turns with `image` when set
    const char* anchor;
};
constexpr PoolKind kPool[] = {
    {50, 8, "bush_00:minigame", "bush_01:minigame", "center"},
    {1, 18, "floor_grass:minigame", nullptr, "top"},
    {2, 18, "floor_mud:minigame", nullptr, "top"},
    {3, 18, "floor_water:minigame", nullptr, "top"},
    {10, 5, "obstacle_hay:minigame", nullptr, "bottom"},
    {20, 50, "button#fruit3-b:room5_icons", nullptr, "bottom"},
    {21, 6, "button#truffle1-b:room5_icons", nullptr, "bottom"},
};

// The decorations of the nearest midground's six strips: trees stand on their foot, bushes sit
// on their middle.
struct Decoration {
    int strip;  // 1 to 6
    bool tree;
    double x, y;
};
constexpr Decoration kDecorations[] = {
    {1, true, 720, 1150},  {2, true, 1480, 1110}, {3, false, 1100, 1040}, {4, true, 560, 1180},
    {4, true, 1640, 1120}, {5, false, 880, 990},  {6, true, 1320, 1170},  {6, false, 540, 970},
};

// The foreground bushes, by strip, each at (x, y) within its strip.
struct Foreground {
    int strip;  // 1 to 3
    double x, y;
};
constexpr Foreground kForeground[] = {
    {1, 200, 0}, {1, 700, 30}, {1, 1200, 10}, {1, 1700, 50}, {2, 900, 20}, {3, 1400, 40},
};

Table* sprite(State& S, const char* image, const char* anchor, double x, double y) {
    return node(S, {{"class", "Sprite"}, {"image", image}, {"anchor", anchor}, {"x", x}, {"y", y}});
}

Table* strip(State& S, Table* layer, double width, double y = 0) {
    Table* s = newChild(layer, node(S, {{"class", "GameNode"}, {"x", kStripX}, {"y", y}}));
    s->set("isUsed"_key, Value(false));
    s->rawset("width"_key, Value(width));
    return s;
}

void buildPool(State& S, Table* self) {
    Table* level = nodeField(self, "level"_key);
    Table* pool = S.newTable();
    for (const PoolKind& k : kPool) {
        for (int i = 0; i < k.count; ++i) {
            const char* image = k.second && i % 2 == 1 ? k.second : k.image;
            Table* s = newChild(level, sprite(S, image, k.anchor, 0, kPoolY));
            s->set("isUsed"_key, Value(false));
            s->set("type"_key, Value(k.type));
            s->set("active"_key, Value(false));
            pool->append(Value(s));
        }
    }
    self->set("spritePool"_key, Value(pool));
}

void buildBackground(State& S, Table* self) {
    Table* layer = nodeField(self, "bgLayer"_key);
    Table* list = S.newTable();
    for (double x : {0.0, kBackgroundStep})
        list->append(Value(newChild(layer, sprite(S, "background:minigame", "topLeft", x, 0))));
    self->set("background"_key, Value(list));
}

Table* farStrips(State& S, Table* layer) {
    Table* list = S.newTable();
    for (int i = 0; i < 3; ++i) {
        Table* s = strip(S, layer, kStripWidth);
        newChild(s, sprite(S, "middleground_3:minigame", "topLeft", 0, 0));
        list->append(Value(s));
    }
    return list;
}

Table* houseStrips(State& S, Table* layer) {
    Table* list = S.newTable();
    for (int i = 0; i < 3; ++i) {
        Table* s = strip(S, layer, kStripWidth);
        newChild(s, sprite(S, "middleground_2:minigame", "topLeft", 0, 0));
        if (i < 2) {
            Table* house =
                sprite(S, "house:minigame", "center", i == 0 ? 1800 : 300, i == 0 ? 850 : 780);
            house->rawset("scale"_key, Value(1));
            newChild(s, house);
        }
        list->append(Value(s));
    }
    return list;
}

// Every tree and bush is of its own size, new with each run.
Table* nearStrips(State& S, Table* layer) {
    Table* list = S.newTable();
    for (int i = 1; i <= 6; ++i) {
        Table* s = strip(S, layer, kStripWidth);
        newChild(s, sprite(S, "middleground_1:minigame", "topLeft", 0, 200));
        for (const Decoration& d : kDecorations) {
            if (d.strip != i) continue;
            Table* desc = d.tree ? sprite(S, "tree_00:minigame", "bottom", d.x, d.y)
                                 : sprite(S, "bush_background:minigame", "center", d.x, d.y);
            desc->rawset("scale"_key, Value(0.85 + 0.3 * randomUnit(S)));
            newChild(s, desc);
        }
        list->append(Value(s));
    }
    return list;
}

// The foreground stands in front of the actors, so its layer is added after them.
void buildForeground(State& S, Table* self, Table* fourth) {
    Table* layer = newComponent(self, node(S, {{"class", "GameNode"}, {"name", "midLayer3"}}));
    self->set("midLayer3"_key, Value(layer));
    double uw = self->getNumber("uw"_key), uh = self->getNumber("uh"_key);
    for (int i = 1; i <= 3; ++i) {
        Table* s = strip(S, layer, uw, uh + 50);
        for (const Foreground& f : kForeground) {
            if (f.strip == i)
                newChild(s, sprite(S, "bush__foreground_00:minigame", "bottom", f.x, f.y));
        }
        fourth->append(Value(s));
    }
}

Values doOnce(State& S, Args a) {
    Table* self = sceneArg(S, a, "doOnce");
    if (self->get("onceDone"_key).truthy()) return {};
    buildPool(S, self);
    buildBackground(S, self);
    Table* fourth = S.newTable();
    self->set("midgrounds"_key,
              Value(vm::listOf(
                  S, {Value(farStrips(S, nodeField(self, "midLayer0"_key))),
                      Value(houseStrips(S, nodeField(self, "midLayer1"_key))),
                      Value(nearStrips(S, nodeField(self, "midLayer2"_key))), Value(fourth)})));
    buildActorNodes(S, self);
    buildForeground(S, self, fourth);
    setUpActors(S, self);
    self->set("onceDone"_key, Value(true));
    return {};
}

// The first free sprite of the kind, in pool order, made ready for the course; none when every
// one is placed.
Values getAvailableSpriteFromPool(State& S, Args a) {
    Table* self = sceneArg(S, a, "getAvailableSpriteFromPool");
    Value type = vm::arg(a, 1);
    Table* pool = self->get("spritePool"_key).table();
    if (!pool) return {};
    for (size_t i = 1; i <= pool->length(); ++i) {
        Table* s = pool->rawgeti(static_cast<int64_t>(i)).table();
        if (!s || s->get("type"_key) != type || s->get("isUsed"_key).truthy()) continue;
        s->set("isUsed"_key, Value(true));
        s->set("visible"_key, Value(true));
        s->set("active"_key, Value(true));
        return Values(Value(s));
    }
    return {};
}

}  // namespace

void definePools(State& S, Table* cls) {
    (void)S;
    defineMethod(cls, "doOnce", doOnce);
    defineMethod(cls, "getAvailableSpriteFromPool", getAvailableSpriteFromPool);
}

}  // namespace script::scenes::runner
