// script/scenes/Shop: what the shop scene is given beside the shop data: the sprite of a
// catalogue object with its highlight and hit test, its price tag, the tag's label and the
// scene's own controls.
#include <algorithm>

#include "engine/Modules.h"
#include "script/Support.h"
#include "script/scenes/SceneData.h"

namespace script::scenes {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// A full fade of the highlight takes 200 ms.
constexpr double kHighlightPerMs = 0.005;

// The base class ticks first, then the highlight's alpha moves by 0.005 per millisecond: up while
// "mouse_is_over" is truthy, down otherwise. A 16 ms frame shifts it by 0.08.
Values shopObjectTick(State& S, Args a) {
    Table* self = selfArg(S, a, "onTick", "a shop object");
    // A missing or non-numeric time counts as 0, which leaves the highlight where it is.
    double ms = vm::arg(a, 1).numberOr(0);
    baseCall(S, "SpriteExt", "tick", self, {Value(ms)});
    Table* highlight = self->get("highlight").table();
    // An object without a highlight gets the base tick and nothing more.
    if (!highlight) return {};
    double step = kHighlightPerMs * ms * (self->get("mouse_is_over").truthy() ? 1 : -1);
    // The clamp keeps alpha in 0 to 1 whatever the frame length. A 500 ms frame gives a step of
    // 2.5 but ends at 1, so the next fade out starts from 1 at once.
    highlight->set("alpha",
                   Value(std::clamp(highlight->get("alpha").numberOr(0) + step, 0.0, 1.0)));
    return {};
}

// On the object, or on its tag.
Values shopObjectInside(State& S, Args a) {
    Table* self = selfArg(S, a, "isInsideItem", "a shop object");
    Value x = vm::arg(a, 1), y = vm::arg(a, 2);
    // The sprite's own test comes first, and a hit there returns without asking the tag.
    if (baseCall(S, "SpriteExt", "isInside", self, {x, y}).first().truthy())
        return Values(Value(true));
    // The tag is optional: without one the && stops before the call and the answer is false. It
    // gets the same x and y as the sprite.
    Table* tag = self->get("_tag").table();
    return Values(Value(tag && tag->call("isInside", x, y).first().truthy()));
}

Values shopModule(State& S, Args) {
    Table* object = engine::deriveScriptClass(S, "ShopObject", "SpriteExt");
    defineMethod(object, "onTick", shopObjectTick);
    defineMethod(object, "isInsideItem", shopObjectInside);
    engine::deriveScriptClass(S, "Pricetag", "SpriteExt");

    add(S, "blueprints", "shop_tag_label",
        vm::tableOf(S, {{"class", "Label"},
                        {"name", "shop_tag_label"},
                        {"style", "stdbtn_txt"},
                        {"x", 101},
                        {"y", 45.8},
                        {"anchor", "center"},
                        {"align", "center"},
                        {"rotation", 9},
                        {"roundPos", false},
                        {"textSize", 55},
                        {"color1", 0xB93E00}}));

    Table* ui = node(
        S, {{"class", "Sprite"}, {"name", "ui"}, {"anchor", "topLeft"}, {"SkipScreenshot", true}},
        {node(S, {{"class", "GameNode"},
                  {"name", "hud_counter_group"},
                  {"style", "hud_currency"},
                  {"y", 120}}),
         node(S, {{"class", "Button"},
                  {"name", "back"},
                  {"style", "btn_back"},
                  {"x", 90},
                  {"y", 90}})});
    Table* scene = vm::tableOf(S, {{"class", "ShopScene"},
                                   {"name", "shop"},
                                   {"roundAllPositions", true},
                                   {"scaleToFitScreen", false}});
    // The controls are attached before the scene is registered under "shop".
    scene->rawset("components", Value(nodes(S, {ui})));
    add(S, "scenes", "shop", scene);
    return {};
}

engine::CodeModule registration("script/scenes/Shop", shopModule);

}  // namespace

}  // namespace script::scenes
