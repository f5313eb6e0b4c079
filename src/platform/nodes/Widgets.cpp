/*
 * Adds the swiping strip, the text entry and the border sprite as classes, and extends the
 * existing `Button` and `Label` with accessors and a click. The three page methods of the strip
 * all end in `scrollTo`, which limits the page, moves the `world` node and stores the new page
 * once the move has finished. State lives in fields of the nodes themselves: `page` and
 * `scrolling` on a strip, `__label` on a button, `__font` on a label.
 */
#include "platform/nodes/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// Used when the strip has no numeric `scrollDuration`.
constexpr double kScrollDuration = 400;

// Stops with an error naming `op` unless the first argument is a table with an engine node behind
// it, so callers may follow `nodeOf(self)` without a check of their own.
Table* nodeSelf(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self)) S.error(std::string(op) + " needs an engine node as self");
    return self;
}

// Turns the strip to page `page`: at once, or over the scroll's time with `scrollStart` (given the
// page it leaves) before and `scrollStop` (given the page it rests on) after.
void scrollTo(State& S, Table* strip, double page, bool instant) {
    // At least one page is assumed, which keeps the clamp's upper bound from falling below 0. With
    // 3 pages, 2.7 becomes 2, 5 becomes 2 and -1 becomes 0.
    double count = std::max(1.0, strip->get("pageCount"_key).numberOr(1));
    page = std::clamp(std::floor(page), 0.0, count - 1);
    double from = strip->get("page"_key).numberOr(0);
    // An animated turn is dropped when it leads to the page in view, as `nextPage` does on the
    // last page, or while another turn runs. An instant one skips this test.
    if (!instant && (page == from || strip->get("scrolling"_key).truthy())) return;
    double width = strip->get("pageWidth"_key).numberOr(2048);
    Table* world = strip->get("world"_key).table();
    // `page` changes only here, so during a scroll it still names the page being left. Both fields
    // are stored before the hook, so a `scrollStop` handler sees the strip at rest and can start
    // another turn.
    Value rest = S.fn("SwipeSpriteLight.rest", [strip, page](State&, Args) {
        strip->set("page"_key, Value(page));
        strip->set("scrolling"_key, Value(false));
        strip->hook("scrollStop"_key, Value(page));
        return Values();
    });
    // Without a `world` there is nothing to animate, so the turn completes at once and
    // `scrollStart` is not sent. Page 2 at the default width puts x at -4096.
    if (instant || !world) {
        if (world) world->set("x"_key, Value(-page * width));
        S.call(rest, {});
        return;
    }
    // Set before the hook, so that an animated turn requested by a `scrollStart` handler is
    // dropped.
    strip->set("scrolling"_key, Value(true));
    strip->hook("scrollStart"_key, Value(from));
    Table* move =
        vm::tableOf(S, {{"x", -page * width},
                        {"duration", strip->get("scrollDuration"_key).numberOr(kScrollDuration)},
                        {"style", "easeOut"}});
    world->call("animate"_key, Value(move), Value(vm::tableOf(S, {{"call", rest}})));
}

void registerSwipe(Engine& e) {
    Table* sw = registerEngineClass(e, "SwipeSpriteLight", "Sprite");
    // The strip's pages lie side by side in its `world` node, `pageWidth` apart; `page` is the
    // one in view (from 0).
    defineMethod(sw, "scrollToPage", [](State& S, Args a) {
        Table* self = nodeSelf(S, a, "scrollToPage");
        // A missing page counts as 0; a truthy third argument jumps without animation.
        scrollTo(S, self, vm::arg(a, 1).numberOr(0), vm::arg(a, 2).truthy());
        return Values();
    });
    defineMethod(sw, "nextPage", [](State& S, Args a) {
        Table* self = nodeSelf(S, a, "nextPage");
        scrollTo(S, self, self->get("page"_key).numberOr(0) + 1, false);
        return Values();
    });
    defineMethod(sw, "previousPage", [](State& S, Args a) {
        Table* self = nodeSelf(S, a, "previousPage");
        scrollTo(S, self, self->get("page"_key).numberOr(0) - 1, false);
        return Values();
    });
}

// A text entry: what the player types lands in its `text`; the caret is the engine's to draw.
void registerInputLabel(Engine& e) {
    Table* in = registerEngineClass(e, "InputLabel", "Label");
    defineMethod(in, "typeText", [](State& S, Args a) {
        Table* self = nodeSelf(S, a, "typeText");
        std::string typed = self->getString("text", "") + S.toString(vm::arg(a, 1));
        double max = self->get("maxLength"_key).numberOr(0);
        // The limit counts bytes, and 0 or less means none. With `maxLength` 5, "abcd" followed by
        // "ef" is stored as "abcde"; the record below also gets this whole text, not just the
        // typed part.
        if (max > 0 && typed.size() > static_cast<size_t>(max))
            typed.resize(static_cast<size_t>(max));
        self->set("text"_key, S.str(typed));
        engineOf(S).record("input", recordName(Value(self)) + " " + typed);
        return Values();
    });
}

// A button's label: a descriptor built as its child and read back as that node.
void registerButtonParts(Engine& e) {
    State& S = e.state;
    Table* bt = engine::getClass(S, "Button");
    bt->callStatic("setAccessors", S.str("label"),
                   S.fn("label.get",
                        [](State& S, Args a) {
                            return Values(nodeSelf(S, a, "label")->rawget("__label"_key));
                        }),
                   S.fn("label.set", [](State& S, Args a) {
                       Table* self = nodeSelf(S, a, "label");
                       Table* desc = vm::arg(a, 1).table();
                       if (!desc) S.error("a button's 'label' must be a label descriptor");
                       if (desc->rawget("class"_key).isNil()) {
                           // The class is filled in on a copy, so the caller's descriptor stays as
                           // it was.
                           desc = engine::copy(S, Value(desc));
                           desc->rawset("class"_key, S.str("Label"));
                       }
                       // The previous label leaves the tree before its successor is built, so the
                       // button never holds two.
                       if (Table* old = self->rawget("__label"_key).table())
                           engineOf(S).removeNode(old);
                       self->rawset("__label"_key, Value(engineOf(S).create(desc, self)));
                       return Values();
                   }));
    // The engine's click of a button: the first node above it that answers `onButtonClicked`
    // (its dialog, its scene) decides what it does.
    defineMethod(bt, "onClick", [](State& S, Args a) {
        Table* self = nodeSelf(S, a, "onClick");
        // The search starts at the parent, not at the button itself. The handler's results are
        // passed back to the caller; with no handler up to the root, the click returns nothing.
        for (Table* up = nodeOf(self)->parent; up; up = nodeOf(up)->parent) {
            if (up->get("onButtonClicked"_key).isFunction())
                return up->call("onButtonClicked"_key, Value(self));
        }
        return Values();
    });
    // The same function under a second key stays reachable when `onClick` is replaced.
    bt->rawset("native_onClick", bt->rawget("onClick"));
}

// "<name>:<section>@<size>": the font, and the size the text takes.
void registerLabelFont(Engine& e) {
    State& S = e.state;
    Table* lb = engine::getClass(S, "Label");
    lb->callStatic(
        "setAccessors", S.str("font"),
        S.fn("font.get",
             [](State& S, Args a) { return Values(nodeSelf(S, a, "font")->rawget("__font"_key)); }),
        S.fn("font.set", [](State& S, Args a) {
            Table* self = nodeSelf(S, a, "font");
            Value v = vm::arg(a, 1);
            if (!v.isString()) {
                // Anything but a string clears the font and leaves `textSize` alone.
                self->rawset("__font"_key, Value());
                return Values();
            }
            std::string font(v.str());
            // The last '@' splits the text: "Main:fonts@24" sets `textSize` to 24 and keeps
            // "Main:fonts" as the font. The size is checked before either field is written, so a
            // bad one changes nothing.
            size_t at = font.rfind('@');
            if (at != std::string::npos) {
                double size = 0;
                if (!engine::parseNumber(std::string_view(font).substr(at + 1), size) ||
                    !(size > 0))
                    S.error("Bad text size in the font '" + font + "'");
                self->set("textSize"_key, Value(size));
                font.resize(at);
            }
            self->rawset("__font"_key, S.str(font));
            return Values();
        }));
}

}  // namespace

void registerWidgetClasses(Engine& e) {
    registerEngineClass(e, "BorderSprite", "Sprite");
    registerSwipe(e);
    registerInputLabel(e);
    registerButtonParts(e);
    registerLabelFont(e);
}

}  // namespace platform
