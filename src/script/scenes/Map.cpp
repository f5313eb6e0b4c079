// script/scenes/Map: the world map the engine's map scene runs: the strip of seven pages with
// the places of their day buttons, pins and shop buttons, the interface over it (the chapter
// title, the daily-challenge clock, the trophy, neighbours, moments, presents and abilities
// buttons, the coin counter and the settings), the hooks that dim the daily challenge and slide
// the title while the strip moves, and the day buttons' style.
#include <string>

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

// Page p starts at kPageWidth * p on the strip, so the fourth page, p = 3, starts at 6144. The
// scene gets the same value as `dayWidth`, which keeps the positions and the page step in
// agreement.
constexpr double kPageWidth = 2048;
// Six rooms and the epilogue. The page table in pinPositions() must have this many rows, and
// shopButtons() counts the six rooms on its own.
constexpr int kPages = 7;
// Widest a chapter title may be before titleShow() scales it down.
constexpr double kTitleMaxWidth = 700;
// Serves both as a fade's length and as the wait before the title fades in. Those add up to 400,
// the length of the title's slide, so changing this value alone makes the two end at different
// times.
constexpr double kFade = 200;

// The fifteen shifts' places within a room page, in shift order.
constexpr double kDays[15][2] = {
    {136.5, 933},   {378, 982.5},   {243, 1198.5}, {532.5, 1218},   {840, 1113},
    {685.5, 961.5}, {922.5, 828},   {1149, 732},   {1156.5, 964.5}, {1272, 1191},
    {1426.5, 987},  {1554, 1213.5}, {1683, 997.5}, {1900.5, 954},   {1821, 750},
};

// `slot` is the key under which the pin is stored in its page's table, not its place in the list.
// The coordinates are relative to the page.
struct Pin {
    int slot;
    double x, y;
};

// Gives one list of points per page, in shift order, with x counted along the whole strip. The
// first shift of the second page is at 2048 + 136.5 = 2184.5.
Table* dayPositions(State& S) {
    Table* pages = S.newTable();
    for (int p = 0; p < kPages; ++p) {
        Table* days = S.newTable();
        double start = kPageWidth * p;
        // The last page starts at 2048 * 6 = 12288, so its only shift lies at x 14109, y 750. It
        // is the first entry in that page's list although it uses the place of the fifteenth.
        if (p == kPages - 1) {
            // The epilogue has one shift, where the rooms have their last.
            days->append(Value(point(S, start + kDays[14][0], kDays[14][1])));
        } else {
            for (const auto& d : kDays)
                days->append(Value(point(S, start + d[0], d[1])));
        }
        pages->append(Value(days));
    }
    return pages;
}

// Builds a table of points per page, keyed by slot. The slots have gaps, as on the first page,
// which has 1, 3, 4 and 5, so a reader must look them up by number and not count on an unbroken
// list.
Table* pinPositions(State& S) {
    const Pin first[] = {{1, 222, 1701}, {3, 1064, 1487}, {4, 1439, 1452}, {5, 1735, 1961}};
    const Pin third[] = {{1, 222, 1701}, {4, 1064, 1487}, {7, 1735, 1961}};
    const Pin fourth[] = {{1, 222, 1701}, {3, 1064, 1487}, {6, 1355.24, 523.2}, {9, 1735, 1961}};
    const Pin fifth[] = {{2, 222, 1701}, {4, 1064, 1487}, {5, 1355.24, 523.2}, {9, 1735, 1961}};
    const Pin sixth[] = {{2, 222, 1701}, {4, 1064, 1487}, {6, 1355.24, 523.2}, {9, 1735, 1961}};
    struct Page {
        const Pin* pins;
        size_t count;
    };
    // One row per page in page order; the first two pages share a set. The counts are written by
    // hand and must equal the length of the array beside them, since the loop below trusts them.
    // The epilogue's null pointer is never followed because its count is 0.
    const Page pages[] = {{first, 4}, {first, 4}, {third, 3},  {fourth, 4},
                          {fifth, 4}, {sixth, 4}, {nullptr, 0}};
    Table* list = S.newTable();
    for (int p = 0; p < kPages; ++p) {
        Table* slots = S.newTable();
        for (size_t i = 0; i < pages[p].count; ++i) {
            const Pin& pin = pages[p].pins[i];
            // Stored by slot instead of appended, which would close the gaps. Slot 7 of the third
            // page lands at x 4096 + 1735 = 5831.
            slots->rawseti(pin.slot, Value(point(S, kPageWidth * p + pin.x, pin.y)));
        }
        // Done for a page without pins as well: its empty table keeps the list's index in line
        // with the page.
        list->append(Value(slots));
    }
    return list;
}

// One button per room at the same spot of its page, and none for the epilogue. The sixth room's is
// at 10240 + 399 = 10639.
Table* shopButtons(State& S) {
    Table* list = S.newTable();
    for (int room = 0; room < 6; ++room)
        list->append(Value(point(S, kPageWidth * room + 399, 682)));
    return list;
}

// Returns two lists, one for each colour, with the same colour repeated eight times in each. The
// colour is therefore chosen by the outer index and the inner one makes no difference as long as
// the entries stay equal.
Table* gradients(State& S) {
    Table* both = S.newTable();
    for (double colour : {0x003e8f, 0x298dd9}) {
        Table* list = S.newTable();
        for (int i = 0; i < 8; ++i)
            list->append(Value(colour));
        both->append(Value(list));
    }
    return both;
}

// ---- hooks ----

// The node the strip keeps under `key`, looked up on the scene the first time.
Table* kept(State& S, Table* scroll, const char* key, const char* name) {
    // Only a successful lookup is stored on the strip. A node that is not on the scene yet is
    // searched for again at the next call.
    Table* t = scroll->get(key).table();
    if (!t) {
        t = sceneChild(S, name);
        if (t) scroll->set(key, Value(t));
    }
    return t;
}

// The page is handed on to both `hide` hooks, although titleHide() and dailyHide() do not read it.
// The two nodes are checked separately, so one that is missing does not keep the other from being
// hidden.
Values scrollStart(State& S, Args a) {
    Table* self = selfArg(S, a, "scrollStart", "the map's strip");
    Value page = vm::arg(a, 1);
    if (Table* daily = kept(S, self, "dailyChallengeButton", "daily")) daily->call("hide", page);
    if (Table* title = kept(S, self, "chapterTitleGroup", "chapterTitle"))
        title->call("hide", page);
    return {};
}

// Undoes scrollStart(): both nodes are shown again, and titleShow() uses the page to choose its
// text. The player, if there is one, is then told the page as the last spot on the map.
Values scrollStop(State& S, Args a) {
    Table* self = selfArg(S, a, "scrollStop", "the map's strip");
    Value page = vm::arg(a, 1);
    if (Table* daily = kept(S, self, "dailyChallengeButton", "daily")) daily->call("show", page);
    if (Table* title = kept(S, self, "chapterTitleGroup", "chapterTitle"))
        title->call("show", page);
    if (Table* player = S.global("player").table()) player->call("setLastMapSpot", page);
    return {};
}

// Shown again, the strip looks its daily-challenge group up afresh.
Values scrollShow(State& S, Args a) {
    // Setting nil makes kept() miss and search the scene again. The title's stored node under
    // `chapterTitleGroup` is not cleared here.
    selfArg(S, a, "show", "the map's strip")->set("dailyChallengeButton", Value());
    return {};
}

Values titleShow(State& S, Args a) {
    Table* self = selfArg(S, a, "show", "the chapter title");
    // Pages count from 0 and the text keys from 1, so page 0 reads `TITLE_2lines_room1`. A missing
    // page number is taken as page 0.
    double page = vm::arg(a, 1).numberOr(0);
    // Two animations are started so that the slide and the fade overlap: the slide takes 400,
    // while the other waits 200 and then fades for 200, so both finish together. `orig_x` is the
    // place titleHide() moved the node away from.
    animate(S, self,
            {Value(vm::tableOf(S, {{"x", self->get("orig_x").numberOr(0)}, {"duration", 400}}))});
    animate(S, self,
            {Value(vm::tableOf(S, {{"delay", kFade}})),
             Value(vm::tableOf(S, {{"alpha", 1}, {"duration", kFade}}))});
    Table* label = sceneChild(S, "episodeTitleLabel");
    // By now the animations are running, so without the label the title still slides in, with its
    // text unchanged.
    if (!label) return {};
    Table* texts = S.global("texts").table();
    std::string key = "TITLE_2lines_room" + State::numberToString(page + 1);
    Value text = texts ? texts->get(key) : Value();
    // When the text is missing, or the whole `texts` table is, the key itself is shown in its
    // place.
    label->set("text", text.isString() ? text : S.str(key));
    // The previous title may have left the label shrunk. The scale is reset before the width is
    // read, and also because a title that fits sets no scale of its own below.
    label->set("scaleX", Value(1));
    label->set("scaleY", Value(1));
    double width = label->get("width").numberOr(0);
    // Both axes get the same factor, which keeps the letters' proportions: a title 1000 wide is
    // scaled by 0.7. A title of exactly 700 is left alone.
    if (width > kTitleMaxWidth) {
        label->set("scaleX", Value(kTitleMaxWidth / width));
        label->set("scaleY", Value(kTitleMaxWidth / width));
    }
    return {};
}

Values titleHide(State& S, Args a) {
    Table* self = selfArg(S, a, "hide", "the chapter title");
    // Fade and slide share a single step, so the title leaves in 200, half the time titleShow()
    // needs to bring it in.
    animate(S, self, {Value(vm::tableOf(S, {{"alpha", 0}, {"x", -400}, {"duration", kFade}}))});
    return {};
}

// The group is anchored at its bottom, so this places it at the middle of the screen's lower edge:
// (1024, 1536) on a screen of 2048 by 1536. The size is read at every layout, unlike the width
// mapScene() takes once for the top buttons.
Values dailyLayout(State& S, Args a) {
    Table* self = selfArg(S, a, "layout", "the daily-challenge group");
    self->set("x", Value(unitWidth(S) / 2));
    self->set("y", Value(unitHeight(S)));
    return {};
}

Values dailyShow(State& S, Args a) {
    Table* self = selfArg(S, a, "show", "the daily-challenge group");
    // Enabled at once, before the fade has finished, so the group does not wait for full
    // brightness.
    self->set("enabled", Value(true));
    animate(S, self, {Value(vm::tableOf(S, {{"alpha", 1}, {"duration", kFade}}))});
    return {};
}

// While the strip moves the group stays in view, dimmed and disabled.
Values dailyHide(State& S, Args a) {
    Table* self = selfArg(S, a, "hide", "the daily-challenge group");
    // Disabled immediately and not at the end of the fade. dailyShow() has to follow to undo both
    // this and the dimming.
    self->set("enabled", Value(false));
    animate(S, self, {Value(vm::tableOf(S, {{"alpha", 0.25}, {"duration", kFade}}))});
    return {};
}

// The place for a page's ambient animations; no page has any.
Values animateEpisode(State&, Args) {
    return {};
}

// ---- nodes ----

// A button's count badge, hidden until the scene has something to count.
Table* badge(State& S, double textSize) {
    // The sprite and its text each carry their own `visible` flag, and both start out false, so
    // showing a count means setting the two of them.
    return node(S,
                {{"class", "Sprite"},
                 {"name", "collectables_left"},
                 {"image", "collectables_left:ui"},
                 {"visible", false}},
                {node(S, {{"class", "Label"},
                          {"name", "collectables_left_text"},
                          {"style", "txt"},
                          {"text", "0"},
                          {"textSize", textSize},
                          {"visible", false}})});
}

// Anchored at the top right, so `x` is the button's right edge. mapScene() steps it by 230 from w
// - 20 to w - 710 to line the four buttons up from right to left.
Table* topButton(State& S, const char* name, const char* image, double x, double textSize) {
    return node(S,
                {{"class", "Button"},
                 {"name", name},
                 {"style", "btn"},
                 {"image", image},
                 {"anchor", "topRight"},
                 {"x", x},
                 {"y", 20}},
                {badge(S, textSize)});
}

// The image hangs inside an empty node that serves as the pivot. Its bottom edge is `above` units
// over that pivot, so turning the outer node swings the hand around the clock's centre. The image
// is named after the node with `_img` added, as in `clock_pointer_img`.
Table* hand(State& S, const char* name, const char* image, double above) {
    return node(S, {{"class", "GameNode"}, {"name", name}, {"rotation", 0}},
                {node(S, {{"class", "Sprite"},
                          {"name", std::string(name) + "_img"},
                          {"image", image},
                          {"anchor", "bottom"},
                          {"y", -above}})});
}

Table* timeLabel(State& S, const char* name, const char* text, const char* align, double x) {
    return node(S, {{"class", "Label"},
                    {"name", name},
                    {"style", "dialog_header_text"},
                    {"text", text},
                    {"textSize", 56},
                    {"align", align},
                    {"x", x}});
}

Table* clock(State& S) {
    // The hands and the centre piece all sit at the face's own origin, which is why they need no x
    // or y. They are siblings of the scaled frame, not its children, so its factor of 1.7619
    // applies to the frame and the passed part only.
    Table* face = node(S, {{"class", "GameNode"}, {"name", "clock_center"}},
                       {node(S,
                             {{"class", "Sprite"},
                              {"name", "clock_frame"},
                              {"image", "clock_frame:map_ui"},
                              {"scale", 1.7619}},
                             {node(S, {{"class", "ThresholdSprite"},
                                       {"name", "clock_frame_passed"},
                                       {"image", "clock_frame_passed:map_ui"},
                                       {"thresholdMask", "clock_frame_threshold:map_ui"}})}),
                        hand(S, "clock_pointer", "clock_hand:map_ui", 33.5),
                        hand(S, "clock_pointer_little", "clock_hand_little:map_ui", 40),
                        node(S, {{"class", "Sprite"},
                                 {"name", "clock_center_img"},
                                 {"image", "clock_center:map_ui"}})});
    // The time is split into five labels so each part can be set alone. The minutes stand at 0
    // with the separators 40 to either side. The hours at -60 align right and the seconds at 60
    // align left, so both grow away from the middle.
    Table* readOut = node(
        S,
        {{"class", "BorderSprite"},
         {"name", "time_bg"},
         {"image", "clock_button:map_ui"},
         {"width", 300},
         {"borderLeft", 55},
         {"borderRight", 55},
         {"borderTop", 55},
         {"borderBottom", 55},
         {"y", 170}},
        {timeLabel(S, "timeH", "00", "right", -60), timeLabel(S, "timeSepL", ":", "center", -40),
         timeLabel(S, "timeM", "00", "center", 0), timeLabel(S, "timeSepR", ":", "center", 40),
         timeLabel(S, "timeS", "00", "left", 60)});
    // The second and third diamonds are children of the first and are placed relative to it. Seen
    // from the clock, the three stand at x -60, 0 and 60, with the middle one 20 higher, so moving
    // the first moves them all.
    Table* diamonds = node(S,
                           {{"class", "Sprite"},
                            {"name", "little_diamond_1"},
                            {"image", "diamond_little:shift_start_ui"},
                            {"x", -60},
                            {"y", -190}},
                           {node(S, {{"class", "Sprite"},
                                     {"name", "little_diamond_2"},
                                     {"image", "diamond_little:shift_start_ui"},
                                     {"x", 60},
                                     {"y", -20},
                                     {"scale", 1.2}}),
                            node(S, {{"class", "Sprite"},
                                     {"name", "little_diamond_3"},
                                     {"image", "diamond_little:shift_start_ui"},
                                     {"x", 120}})});
    return node(S, {{"class", "Sprite"}, {"name", "clock_bg"}, {"image", "clock:map_ui"}},
                {face, readOut, diamonds});
}

Table* mapScene(State& S) {
    double w = unitWidth(S);
    Table* texts = S.global("texts").table();
    // Only the label's starting text, and nil when there is no `texts` table. titleShow() replaces
    // it with the two-line text of the page.
    Value firstTitle = texts ? texts->get("TITLE_room1") : Value();

    Table* scroll = node(S, {{"class", "SwipeSpriteLight"},
                             {"name", "scroll"},
                             {"style", "btn"},
                             {"x", 0},
                             {"y", 0},
                             {"leftArrowImage", "arrow_left:ui"},
                             {"rightArrowImage", "arrow_right:ui"},
                             {"clickSound", "button:ui"},
                             {"rubberBand", 0},
                             {"buttonsY", 1300}});
    // The strip drives the title and the daily challenge through these hooks. The fields in which
    // it keeps those two nodes are not set here; kept() fills them on first use.
    scroll->rawset("scrollStart", S.fn("scroll.scrollStart", scrollStart));
    scroll->rawset("scrollStop", S.fn("scroll.scrollStop", scrollStop));
    scroll->rawset("show", S.fn("scroll.show", scrollShow));

    // Starts fully transparent and appears only through its `show` hook. `orig_x` is where that
    // hook slides it back to, so it has to change together with `x`. The names `chapterTitle` and
    // `episodeTitleLabel` are the ones the hooks search for.
    Table* title = node(S,
                        {{"class", "Sprite"},
                         {"name", "chapterTitle"},
                         {"anchor", "topLeft"},
                         {"x", 0},
                         {"y", 0},
                         {"orig_x", 0},
                         {"rotation", 0},
                         {"alpha", 0}},
                        {node(S, {{"class", "Sprite"},
                                  {"name", "chapterTitleContainer"},
                                  {"image", "eptitle_chapter_bg:map_scene"}}),
                         node(S, {{"class", "Label"},
                                  {"name", "episodeTitleLabel"},
                                  {"style", "episode_title_map"},
                                  {"x", 100},
                                  {"y", 170},
                                  {"anchor", "center"},
                                  {"align", "center"},
                                  {"lineHeight", 100},
                                  {"rotation", -20},
                                  {"text", firstTitle}})});
    title->rawset("show", S.fn("chapterTitle.show", titleShow));
    title->rawset("hide", S.fn("chapterTitle.hide", titleHide));

    // The group has no position here because dailyLayout() supplies it. The button is centred 250
    // above the group's origin and is 400 high, so it reaches from 450 to 50 above the screen's
    // lower edge. scrollStart() and scrollStop() find the group by the name `daily`.
    Table* daily = node(S, {{"class", "Sprite"}, {"name", "daily"}, {"anchor", "bottom"}},
                        {node(S,
                              {{"class", "Button"},
                               {"name", "daily_btn"},
                               {"style", "btn"},
                               {"width", 350},
                               {"height", 400},
                               {"anchor", "center"},
                               {"y", -250},
                               {"highlightImage", "clock_highlight:map_ui"}},
                              {clock(S)})});
    daily->rawset("layout", S.fn("daily.layout", dailyLayout));
    daily->rawset("show", S.fn("daily.show", dailyShow));
    daily->rawset("hide", S.fn("daily.hide", dailyHide));

    // Here only the container is hidden, and the count inside has no `visible` flag of its own, in
    // contrast to badge(). The label also starts without a text.
    Table* menu = node(S,
                       {{"class", "Button"},
                        {"name", "menu"},
                        {"style", "btn_settings"},
                        {"anchor", "topLeft"},
                        {"x", 20},
                        {"y", 20}},
                       {node(S,
                             {{"class", "Sprite"},
                              {"name", "message_count_container"},
                              {"image", "collectables_left:ui"},
                              {"visible", false}},
                             {node(S, {{"class", "Label"},
                                       {"name", "unread_message_count"},
                                       {"style", "txt"},
                                       {"textSize", 50}})})});

    // The position tables are built once with the scene and index pages in the same order, so a
    // page added or moved has to be changed in all of them.
    Table* map =
        vm::tableOf(S, {{"class", "MapScene"},
                        {"name", "map"},
                        {"color", vm::tableOf(S, {{"a", 1}, {"r", 0}, {"g", 0}, {"b", 0}})},
                        {"draw", "color"},
                        {"gradients", gradients(S)},
                        {"skyHeight", 600},
                        {"skySpriteHeight", 800},
                        {"visibleHeight4_3", 1536},
                        {"visibleHeight16_9", 1400},
                        {"visibleHeight16_9_mobile", 1220},
                        {"backgroundMiddle", 1280},
                        {"zoomedOutVisibleHeight", 2500},
                        {"mapIntroScrollDuration", 4000},
                        {"dayWidth", kPageWidth},
                        {"dayPositions", dayPositions(S)},
                        {"pinPositions", pinPositions(S)},
                        {"shop_button_position", shopButtons(S)}});
    // The function does nothing, but setting it gives the scene something to call under this name.
    map->rawset("animateEpisode", S.fn("map.animateEpisode", animateEpisode));
    // The strip, title, daily group and menu were built beforehand, the first three because their
    // hooks had to be attached. The right arrow's x follows the page width, 2048 - 30 = 2018,
    // while the four top buttons follow the screen's width w.
    map->rawset("components",
                Value(nodes(S, {scroll,
                                node(S, {{"class", "Button"},
                                         {"name", "scrollLeft"},
                                         {"style", "btn"},
                                         {"image", "arrow_left:ui"},
                                         {"anchor", "left"},
                                         {"x", 15},
                                         {"y", 660}}),
                                node(S, {{"class", "Button"},
                                         {"name", "scrollRight"},
                                         {"style", "btn"},
                                         {"image", "arrow_right:ui"},
                                         {"anchor", "right"},
                                         {"x", kPageWidth - 30},
                                         {"y", 660}}),
                                topButton(S, "trophy", "button_trophy:map_ui", w - 20, 42),
                                topButton(S, "neighbors", "button_neighbors:map_ui", w - 250, 42),
                                topButton(S, "moments", "button_trophy:map_ui", w - 480, 42),
                                topButton(S, "metagame", "button_presents:map_ui", w - 710, 50),
                                node(S, {{"class", "Button"},
                                         {"name", "abilities"},
                                         {"style", "btn"},
                                         {"image", "button_abilities:map_ui"},
                                         {"anchor", "topRight"},
                                         {"visible", true},
                                         {"x", 0},
                                         {"y", 50}}),
                                title,
                                node(S, {{"class", "GameNode"},
                                         {"name", "hud_counter_group"},
                                         {"style", "hud_currency"}}),
                                daily, menu})));
    return map;
}

Values mapModule(State& S, Args) {
    // The key `map` matches the scene's own name field.
    add(S, "scenes", "map", mapScene(S));
    // The day buttons share one button group, flash on phones and neither shrink nor light up.
    add(S, "setups", "day_button",
        vm::tableOf(S, {{"mobileFlash", true},
                        {"feedback", "feedback:particles"},
                        {"onSound", "checkbox_on"},
                        {"offSound", "checkbox_off"},
                        {"soundSection", "default"},
                        {"downScale", 1},
                        {"highlightAlpha", 0},
                        {"group", 12345}}));
    return {};
}

// Passes mapModule() on under the script's name while static objects are constructed. The scene
// itself is built only when that function is run.
engine::CodeModule registration("script/scenes/Map", mapModule);

}  // namespace

}  // namespace script::scenes
