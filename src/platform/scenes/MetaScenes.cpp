/*
 * Gives the scenes around the levels their behaviour: the map, the trophy room, the shop, the
 * splash and loading screens, and the moments that play as sprites. Showing a scene builds or
 * fills its nodes from global tables, and clicks are then told apart by the button's name, which
 * leads to another scene, a dialog or a record. Fields placed on nodes carry data between steps,
 * such as the `room` a map button hands to the shop or the `letter` a later dialog answer writes
 * to. The splash and the moments advance only by the time passed to their ticks.
 */
#include "platform/scenes/MetaScenes.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"
#include "platform/scenes/SceneManager.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// How far a swipe must travel to turn the map's page.
constexpr double kSwipeDistance = 150;

Table* selfNode(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self)) S.error(std::string(op) + " needs an engine node as self");
    return self;
}

// Asks the `engine::wm` table's function `fn` for a size; `dflt` stands in when the answer is not
// a number.
double screenSize(State& S, const char* fn, double dflt) {
    return S.call(engine::wm(S)->rawget(fn), {}).first().numberOr(dflt);
}

std::string num(double d) {
    return State::numberToString(d);
}

Table* child(Table* node, std::string_view name) {
    return findByName(node, name);
}

// A null table gives null, as does an entry that is not a table, so lookups into missing lists can
// be chained without a check at each level. Indices start at 1.
Table* listAt(Table* t, int64_t i) {
    return t ? t->rawgeti(i).table() : nullptr;
}

// The dialog comes back as a value that may hold no table; `openLetter` checks for that before
// using it.
Value openDialogOn(State& S, Table* scene, const char* name) {
    return scene->call("openDialog"_key, S.str(name)).first();
}

// ---- MapScene ----

// The strip of pages under the scene's `scroll`: each page a node holding its day buttons, pins
// and shop button at their strip positions; the scene's `animateEpisode` hears each page.
void buildMapStrip(State& S, Table* scene) {
    Engine& e = engineOf(S);
    Table* scroll = child(scene, "scroll");
    if (!scroll) S.error("The map has no 'scroll' node");
    Table* world = e.create(vm::tableOf(S, {{"class", "GameNode"}, {"name", "world"}}), scroll);
    Table* days = scene->get("dayPositions"_key).table();
    Table* pins = scene->get("pinPositions"_key).table();
    Table* shops = scene->get("shop_button_position"_key).table();
    // `dayPositions` alone decides how many pages there are; pins or shop places listed for a page
    // beyond it are not built.
    size_t pages = days ? days->length() : 0;
    for (size_t p = 1; p <= pages; ++p) {
        auto ep = static_cast<int64_t>(p);
        Table* page = e.create(vm::tableOf(S, {{"class", "GameNode"},
                                               {"name", "page" + std::to_string(p)},
                                               {"episode", static_cast<double>(p)}}),
                               world);
        Table* spots = listAt(days, ep);
        for (size_t s = 1; spots && s <= spots->length(); ++s) {
            Table* at = listAt(spots, static_cast<int64_t>(s));
            // An entry that is not a table is passed over but keeps its number, so the names and
            // the `shift` of later buttons still match their index in the list.
            if (!at) continue;
            // `episode` and `shift` are what `mapButton` reads on a click; the name only tells it
            // that this is a day button.
            e.create(vm::tableOf(S, {{"class", "Button"},
                                     {"name", "day_" + std::to_string(p) + "_" + std::to_string(s)},
                                     {"style", "day_button"},
                                     {"x", at->get("x"_key)},
                                     {"y", at->get("y"_key)},
                                     {"episode", static_cast<double>(p)},
                                     {"shift", static_cast<double>(s)}}),
                     page);
        }
        // Slots may be empty: the list is walked up to its largest index.
        if (Table* slots = listAt(pins, ep)) {
            // The pin's name takes the slot's own key, not a running count: pins in slots 1 and 4
            // of page 2 become "pin_2_1" and "pin_2_4". Keys that are not numbers are ignored.
            slots->forEach([&](Value k, Value v) {
                Table* at = v.table();
                if (!k.isNumber() || !at) return;
                e.create(
                    vm::tableOf(S, {{"class", "Sprite"},
                                    {"name", "pin_" + std::to_string(p) + "_" + num(k.number())},
                                    {"x", at->get("x"_key)},
                                    {"y", at->get("y"_key)}}),
                    page);
            });
        }
        if (Table* at = listAt(shops, ep)) {
            // The `room` on the button equals the page number and travels on to the shop scene
            // when it is clicked.
            e.create(vm::tableOf(S, {{"class", "Button"},
                                     {"name", "shop_" + std::to_string(p)},
                                     {"style", "btn"},
                                     {"x", at->get("x"_key)},
                                     {"y", at->get("y"_key)},
                                     {"room", static_cast<double>(p)}}),
                     page);
        }
        // Called once the page holds all its buttons and pins, so the script can find them by
        // name.
        if (scene->get("animateEpisode"_key).isFunction())
            scene->call("animateEpisode"_key, Value(page), Value(static_cast<double>(p)),
                        Value(world));
    }
    scroll->set("world"_key, Value(world));
    scroll->set("pageWidth"_key, Value(scene->get("dayWidth"_key).numberOr(2048)));
    // A map without day positions still counts as one page, so the scroll never gets a page count
    // of zero.
    scroll->set("pageCount"_key, Value(static_cast<double>(std::max<size_t>(pages, 1))));
    scroll->set("width"_key, Value(screenSize(S, "getUnitWidth", 2048)));
    scroll->set("height"_key, Value(screenSize(S, "getUnitHeight", 1536)));
}

// The page the map opens on: where it last rested, else the player's episode.
double startPage(State& S) {
    // Pages count from 0 while episodes count from 1, so episode 3 opens page 2. `lastMapSpot` is
    // used as it stands and so must already count from 0. Without a player the map opens on page
    // 0.
    Table* player = S.global("player"_key).table();
    if (!player) return 0;
    Value spot = player->get("lastMapSpot"_key);
    if (spot.isNumber()) return spot.number();
    return player->get("episode"_key).numberOr(1) - 1;
}

Values mapShow(State& S, Args a) {
    Table* self = selfNode(S, a, "onShow");
    // The strip has to come first: it gives the scroll its world, page width and page count, and
    // it raises an error when there is no `scroll` node, so the pointer needs no check below.
    buildMapStrip(S, self);
    Table* scroll = child(self, "scroll");
    scroll->hook("show"_key);
    scroll->call("scrollToPage"_key, Value(startPage(S)), Value(true));
    return {};
}

// Dispatches on the button's name, with "shop_" and "day_" matched as prefixes because the strip
// numbers its buttons. The answer is true for any button, also one that is merely recorded;
// without a button nothing is returned.
Values mapButton(State& S, Args a) {
    Table* self = selfNode(S, a, "onButtonClicked");
    Table* button = vm::arg(a, 1).table();
    if (!button) return {};
    Engine& e = engineOf(S);
    std::string name = recordName(Value(button));
    Table* scroll = child(self, "scroll");
    // Without a scroll node the two arrow names fall through to the last branch and are only
    // recorded.
    if (name == "scrollLeft" && scroll) {
        scroll->call("previousPage"_key);
    } else if (name == "scrollRight" && scroll) {
        scroll->call("nextPage"_key);
    } else if (name == "trophy") {
        gotoScene(e, createScene(e, "trophy"));
    } else if (name == "moments") {
        openDialogOn(S, self, "memorable_moments");
    } else if (name.rfind("shop_", 0) == 0) {
        Table* shop = createScene(e, "shop");
        // Set before the scene change, since the shop's `onShow` builds its catalogue from `room`
        // and would otherwise fall back to the player's episode.
        shop->set("room"_key, button->get("room"_key));
        gotoScene(e, shop);
    } else if (name.rfind("day_", 0) == 0) {
        e.record("map", "play episode " + num(button->get("episode"_key).numberOr(0)) + " shift " +
                            num(button->get("shift"_key).numberOr(0)));
    } else {
        e.record("map", "button " + name);
    }
    return Values(Value(true));
}

Values mapMouseDown(State& S, Args a) {
    Table* self = selfNode(S, a, "onMouseLeftDown");
    // Keeps the x where the press began for `mapMouseUp`; a press without a position leaves no
    // start, so its release turns no page.
    self->rawset("__swipeFrom"_key, vm::arg(a, 1));
    return {};
}

// A swipe to the left brings the next page, to the right the one before.
Values mapMouseUp(State& S, Args a) {
    Table* self = selfNode(S, a, "onMouseLeftUp");
    Value from = self->rawget("__swipeFrom"_key);
    // The start is used up by the first release, so a release without a new press does nothing.
    self->rawset("__swipeFrom"_key, Value());
    Table* scroll = child(self, "scroll");
    if (!from.isNumber() || !scroll) return {};
    // A press at 800 released at 640 gives -160 and turns to the next page; released at 700 it
    // gives -100, too short for a turn. A release without a position counts as no movement.
    double dx = vm::arg(a, 1).numberOr(from.number()) - from.number();
    if (dx <= -kSwipeDistance) scroll->call("nextPage"_key);
    if (dx >= kSwipeDistance) scroll->call("previousPage"_key);
    return {};
}

void registerMap(Engine& e) {
    Table* map = registerEngineClass(e, "MapScene", "PimScene");
    defineMethod(map, "onShow", mapShow);
    defineMethod(map, "onButtonClicked", mapButton);
    defineMethod(map, "onMouseLeftDown", mapMouseDown);
    defineMethod(map, "onMouseLeftUp", mapMouseUp);
    // What the map does when a minigame opens from it is its own; the record shows it was told.
    defineMethod(map, "sendMiniGameStartedEvent", [](State& S, Args a) {
        selfNode(S, a, "sendMiniGameStartedEvent");
        engineOf(S).record("map", "minigame started");
        return Values();
    });
}

// ---- TrophyScene ----

Table* trophyRecord(State& S, double n) {
    // Null when the global list is missing or has no such entry. A fraction is cut off, so 2.7
    // finds trophy 2.
    Table* list = S.global("trophy_detail"_key).table();
    return list ? list->rawgeti(static_cast<int64_t>(n)).table() : nullptr;
}

// The information box shows trophy n: its heading and its letter's text.
Values trophySelect(State& S, Args a) {
    Table* self = selfNode(S, a, "selectTrophy");
    double n = vm::arg(a, 1).numberOr(1);
    // Checked before anything is changed, so a wrong number leaves the earlier selection and its
    // texts in place.
    if (!trophyRecord(S, n)) S.error("There is no trophy " + num(n));
    self->set("selectedTrophy"_key, Value(n));
    // The texts are set as ids built from the number: trophy 3 gives "TROPHY3_HEADER" and
    // "TROPHY3_DETAIL". A box without one of the two nodes simply goes without that text.
    std::string key = "TROPHY" + num(n);
    if (Table* title = child(self, "title")) title->set("textId"_key, S.str(key + "_HEADER"));
    if (Table* desc = child(self, "description")) desc->set("textId"_key, S.str(key + "_DETAIL"));
    return {};
}

// The letter of the trophy in the box, its setups laid over its heading, text and note box.
void openLetter(State& S, Table* scene) {
    double n = scene->get("selectedTrophy"_key).numberOr(1);
    Table* trophy = trophyRecord(S, n);
    // The dialog is opened before the trophy's record is checked, so the popup appears even for a
    // trophy without one; in that case no setup is applied and `letter` keeps its old value.
    Table* letter = openDialogOn(S, scene, "trophy_detail_popup").table();
    if (!trophy || !letter) return;
    const std::pair<const char*, const char*> parts[] = {
        {"header", "headerSetup"}, {"message", "messageSetup"}, {"touch_to_write", "textboxSetup"}};
    for (const auto& [node, setup] : parts) {
        Table* t = child(letter, node);
        Value fields = trophy->get(setup);
        // A part is laid out only if the letter has the node and the trophy has a table for it;
        // otherwise the popup's own layout stays.
        if (t && fields.isTable()) t->call("setup"_key, fields);
    }
    if (Table* image = child(letter, "image"))
        image->set("image"_key, S.str("trophy_" + num(n) + ":trophy_scene"));
    // Remembered for `trophyAnswer`, which gets only the input dialog and needs the letter to
    // write the note on.
    scene->set("letter"_key, Value(letter));
}

// Joins the global base text and the trophy's `url` with nothing between them, so any separator
// must be part of one of the two. A missing half counts as empty.
std::string shareLink(State& S, Table* scene) {
    Table* trophy = trophyRecord(S, scene->get("selectedTrophy"_key).numberOr(1));
    Value base = S.global("share_achievement"_key);
    return (base.isString() ? std::string(base.str()) : "") +
           (trophy ? trophy->getString("url", "") : "");
}

// Names not listed here do nothing, yet the click still counts as handled, as the answer is true
// whenever there is a button.
Values trophyButton(State& S, Args a) {
    Table* self = selfNode(S, a, "onButtonClicked");
    Table* button = vm::arg(a, 1).table();
    if (!button) return {};
    Engine& e = engineOf(S);
    std::string name = recordName(Value(button));
    Table* W = engine::wm(S);
    if (name == "back") {
        gotoScene(e, createScene(e, "map"));
    } else if (name == "opener" || name == "opener2") {
        openLetter(S, self);
    } else if (name == "touch_to_write") {
        openDialogOn(S, self, "trophy_detail_textinput");
    } else if (name == "button_facebook_share" || name == "button_native_share") {
        // The button's name picks the first argument, "native" or "facebook"; the link is the same
        // for both and belongs to the trophy selected at the moment.
        S.call(W->rawget("share"), {S.str(name == "button_native_share" ? "native" : "facebook"),
                                    S.str(shareLink(S, self))});
    } else if (name == "gameservices") {
        S.call(W->rawget("showGameServices"), {});
    }
    return Values(Value(true));
}

// The note typed in the input lands on the letter's note box once accepted.
Values trophyAnswer(State& S, Args a) {
    Table* self = selfNode(S, a, "onDialogAnswer");
    Table* dialog = vm::arg(a, 1).table();
    Value answer = vm::arg(a, 2);
    // Answers of other dialogs and any answer but "accept" leave the note alone. The dialog's name
    // must match the one `trophyButton` opens.
    if (!dialog || recordName(Value(dialog)) != "trophy_detail_textinput") return {};
    if (!answer.isString() || answer.str() != "accept") return {};
    Table* input = child(dialog, "letterTextInput");
    Table* letter = self->get("letter"_key).table();
    // `letter` is null until `openLetter` has run, and then the typed text goes nowhere.
    Table* note = letter ? child(letter, "letterText") : nullptr;
    if (input && note) note->set("text"_key, input->get("text"_key));
    return {};
}

void registerTrophy(Engine& e) {
    Table* tr = registerEngineClass(e, "TrophyScene", "PimScene");
    defineMethod(tr, "onShow", [](State& S, Args a) {
        Table* self = selfNode(S, a, "onShow");
        // The first trophy is selected only if it exists, because `selectTrophy` raises an error
        // for an unknown number and an empty list would stop the scene from showing.
        if (trophyRecord(S, 1)) self->call("selectTrophy"_key, Value(1));
        return Values();
    });
    defineMethod(tr, "selectTrophy", trophySelect);
    defineMethod(tr, "onButtonClicked", trophyButton);
    defineMethod(tr, "onDialogAnswer", trophyAnswer);
}

// ---- ShopScene ----

// The room's catalogue: each object a `ShopObject` with its highlight and its `Pricetag`,
// whose label comes from the blueprint "shop_tag_label".
void buildCatalogue(State& S, Table* scene) {
    Engine& e = engineOf(S);
    double room = scene->get("room"_key).numberOr(0);
    // A room that is missing or below 1 means the shop was not opened from a map button: the
    // player's episode is taken, or 1 without a player. The result is written back, so the scene
    // names the room it really shows.
    if (room < 1) {
        Table* player = S.global("player"_key).table();
        room = player ? player->get("episode"_key).numberOr(1) : 1;
    }
    scene->set("room"_key, Value(room));
    Table* catalogues = S.global("ShopUpgrades"_key).table();
    // Rooms are looked up by name, room 3 under "room3". A room without a list yields an empty
    // catalogue, not an error.
    Table* items = catalogues ? catalogues->rawget("room" + num(room)).table() : nullptr;
    Table* blueprints = S.global("blueprints"_key).table();
    Table* tagLabel = blueprints ? blueprints->rawget("shop_tag_label").table() : nullptr;
    // The label's blueprint is required even when the room has nothing to sell.
    if (!tagLabel) S.error("Unknown blueprint 'shop_tag_label' in blueprints");
    Table* list = S.newTable();
    for (size_t i = 1; items && i <= items->length(); ++i) {
        Table* item = listAt(items, static_cast<int64_t>(i));
        // A skipped entry leaves a gap in the row, since the place comes from the index: items 1
        // and 3 stand at x 200 and 700 whether or not item 2 exists.
        if (!item) continue;
        std::string name = item->getString("object", "item" + std::to_string(i));
        // Laid out in a row across the room, as the shop scene has no places of its own.
        Table* obj = e.create(vm::tableOf(S, {{"class", "ShopObject"},
                                              {"name", name},
                                              {"x", 200.0 + 250.0 * static_cast<double>(i - 1)},
                                              {"y", 800}}),
                              scene);
        // A child of the object that starts invisible with alpha 0; it is kept in the `highlight`
        // field so it can be reached without a search by name.
        Table* highlight = e.create(
            vm::tableOf(S, {{"class", "Sprite"}, {"name", name + "_highlight"}, {"alpha", 0}}),
            obj);
        obj->set("highlight"_key, Value(highlight));
        obj->set("mouse_is_over"_key, Value(false));
        Table* tag = e.create(vm::tableOf(S, {{"class", "Pricetag"},
                                              {"name", name + "_tag"},
                                              {"x", item->get("tagx"_key)},
                                              {"y", item->get("tagy"_key)}}),
                              obj);
        // Each tag needs its own copy, because the price is written into it; writing into the
        // blueprint would change the label for every tag. A missing price shows as 0.
        Table* label = engine::copy(S, Value(tagLabel));
        label->rawset("text"_key, S.str(num(item->get("price"_key).numberOr(0))));
        e.create(label, tag);
        obj->set("_tag"_key, Value(tag));
        obj->set("shopItem"_key, Value(item));
        list->append(Value(obj));
    }
    // This is the list `shopTick` walks; it is set even when empty.
    scene->set("catalogue"_key, Value(list));
}

// The pointer's object: the catalogue object it lies on.
Values shopTick(State& S, Args a) {
    Table* self = selfNode(S, a, "onTick");
    Table* list = self->get("catalogue"_key).table();
    Engine& e = engineOf(S);
    for (size_t i = 1; list && i <= list->length(); ++i) {
        Table* obj = listAt(list, static_cast<int64_t>(i));
        // Deleted objects may still be in the catalogue, so they are left out before a method is
        // called on them.
        if (!obj || obj->rawget("__deleted"_key).truthy()) continue;
        // Tested again on every tick against the engine's cursor, so the flag also changes when an
        // object moves under a resting pointer. Objects that overlap can be flagged together.
        bool over =
            obj->call("isInsideItem"_key, Value(e.cursorX), Value(e.cursorY)).first().truthy();
        obj->set("mouse_is_over"_key, Value(over));
    }
    return {};
}

void registerShop(Engine& e) {
    Table* sh = registerEngineClass(e, "ShopScene", "PimScene");
    defineMethod(sh, "onShow", [](State& S, Args a) {
        buildCatalogue(S, selfNode(S, a, "onShow"));
        return Values();
    });
    defineMethod(sh, "onTick", shopTick);
    defineMethod(sh, "onButtonClicked", [](State& S, Args a) {
        Table* button = vm::arg(a, 1).table();
        Engine& e = engineOf(S);
        if (button && recordName(Value(button)) == "back") gotoScene(e, createScene(e, "map"));
        // Every click is answered with true, though only "back" leads anywhere.
        return Values(Value(true));
    });
}

// ---- SplashScene, LoadingScene, FailScene ----

// The splash runs the build's `splashScreenOrder`: a picture fades in, stays and fades out; a
// video lasts its `videoDurations` entry. Records "splash".
Values splashTick(State& S, Args a) {
    Table* self = selfNode(S, a, "onTick");
    Table* order = S.global("splashScreenOrder"_key).table();
    if (!order || self->rawget("__splashDone"_key).truthy()) return {};
    Engine& e = engineOf(S);
    double index = self->rawget("__splashIndex"_key).numberOr(0);
    // Index and time left both start at 0, so the first tick goes straight into the loop and
    // starts entry 1, with that tick's time already taken off it.
    double left = self->rawget("__splashLeft"_key).numberOr(0) - vm::arg(a, 1).numberOr(0);
    // One long tick can pass several entries, and its surplus shortens the next: with 100 left, a
    // tick of 250 gives -150, and an entry of 1000 then has 850 left.
    while (left <= 0) {
        index += 1;
        Table* entry = listAt(order, static_cast<int64_t>(index));
        if (!entry) {
            // The flag stops later ticks at the top of the function, so "end" is recorded once;
            // index and time left need no saving here.
            self->rawset("__splashDone"_key, Value(true));
            e.record("splash", "end");
            return {};
        }
        std::string name = entry->getString("splashName", "");
        double time = 0;
        if (entry->get("video"_key).truthy()) {
            Table* durations = S.global("videoDurations"_key).table();
            // A video without a known duration takes no time: it is recorded and passed over in
            // the same tick.
            time = durations ? durations->rawget(name).numberOr(0) : 0;
            e.record("splash", "video " + name);
        } else {
            // The fade time counts twice, once for fading in and once for fading out: a fade of
            // 500 and a display of 2000 make 3000.
            time = 2 * S.global("SPLASH_FADE_TIME"_key).numberOr(0) +
                   S.global("SPLASH_DISPLAY_TIME"_key).numberOr(0);
            e.record("splash", "show " + name);
        }
        left += time;
        // An entry without a duration also drops the surplus, so the next one starts with its full
        // time: -150 becomes 0, and an entry of 1000 keeps 1000.
        if (time <= 0 && left <= 0) left = 0;
        if (left <= 0) continue;
    }
    self->rawset("__splashIndex"_key, Value(index));
    self->rawset("__splashLeft"_key, Value(left));
    return {};
}

void registerSplash(Engine& e) {
    Table* sp = registerEngineClass(e, "SplashScene", "PimScene");
    defineMethod(sp, "onTick", splashTick);
    Table* ld = registerEngineClass(e, "LoadingScene", "PimScene");
    // A download's progress, a fraction: the filled bar's width and the percentage.
    defineMethod(ld, "setProgress", [](State& S, Args a) {
        Table* self = selfNode(S, a, "setProgress");
        // Progress is held between 0 and 1 so the bar cannot grow past its full width; 1.3 counts
        // as 1 and a missing value as 0.
        double f = std::clamp(vm::arg(a, 1).numberOr(0), 0.0, 1.0);
        if (Table* bar = child(self, "barFilled")) bar->set("scaleX"_key, Value(f));
        // The percentage is rounded to a whole number while the bar keeps the exact fraction:
        // 0.456 shows "46%" beside a bar scaled to 0.456.
        if (Table* label = child(self, "downloading_percentage"))
            label->set("text"_key, S.str(num(std::round(f * 100)) + "%"));
        return Values();
    });
    registerEngineClass(e, "FailScene", "PimScene");
}

// ---- Moment ----

// The moment runs its phases on its own clock: it is `finished` once its start, moment and end
// have passed. A floating item is made at `floatingThingPos` and handed to `initFloatingThing`.
void registerMoment(Engine& e) {
    Table* mo = registerEngineClass(e, "Moment", "Sprite");
    defineMethod(mo, "init", [](State& S, Args a) {
        Table* self = selfNode(S, a, "init");
        Value desc = vm::arg(a, 1);
        // The setup is copied first, since the id, the item's position and later the durations are
        // all read from the moment itself.
        if (desc.isTable()) self->call("copySetupTable"_key, desc);
        self->set("finished"_key, Value(false));
        self->rawset("__elapsed"_key, Value(0));
        Engine& e = engineOf(S);
        e.record("moment", "start " + S.toString(self->get("momentId"_key)));
        if (Table* pos = self->get("floatingThingPos"_key).table()) {
            Table* item = e.create(vm::tableOf(S, {{"class", "Sprite"},
                                                   {"name", "floatingThing"},
                                                   {"x", pos->get("x"_key).numberOr(0)},
                                                   {"y", pos->get("y"_key).numberOr(0)}}),
                                   self);
            // The field is set before the hook runs, so the script's `initFloatingThing` finds the
            // item on the moment as well as in its argument.
            self->set("floatingThing"_key, Value(item));
            self->hook("initFloatingThing"_key, Value(item));
        }
        return Values();
    });
    defineMethod(mo, "tick", [](State& S, Args a) {
        Table* self = selfNode(S, a, "tick");
        // A finished moment ignores further ticks, so its end is recorded once.
        if (self->get("finished"_key).truthy()) return Values();
        double elapsed = self->rawget("__elapsed"_key).numberOr(0) + vm::arg(a, 1).numberOr(0);
        self->rawset("__elapsed"_key, Value(elapsed));
        // A missing phase counts as 0. Phases of 300, 2000 and 500 finish the moment at 2800;
        // without any durations it is finished on its first tick.
        double total = self->get("startDuration"_key).numberOr(0) +
                       self->get("momentDuration"_key).numberOr(0) +
                       self->get("endDuration"_key).numberOr(0);
        if (elapsed >= total) {
            self->set("finished"_key, Value(true));
            engineOf(S).record("moment", "end " + S.toString(self->get("momentId"_key)));
        }
        return Values();
    });
    // The player catches the photo: a memorable moment goes into the album.
    defineMethod(mo, "catchPhoto", [](State& S, Args a) {
        // Each catch is recorded, but only the type "MemorableMoment" reaches the album, and only
        // if there is a player. Neither the clock nor `finished` is touched, so the moment plays
        // on to its end.
        Table* self = selfNode(S, a, "catchPhoto");
        Value id = self->get("momentId"_key);
        engineOf(S).record("moment", "caught " + S.toString(id));
        Table* player = S.global("player"_key).table();
        Value type = self->get("momentType"_key);
        if (player && type.isString() && type.str() == "MemorableMoment")
            player->call("addMemorableMoment"_key, id);
        return Values();
    });
}

}  // namespace

void registerMetaScenes(Engine& e) {
    registerMap(e);
    registerTrophy(e);
    registerShop(e);
    // Also brings in `LoadingScene` and `FailScene`, which have no call of their own here.
    registerSplash(e);
    registerMoment(e);
}

}  // namespace platform
