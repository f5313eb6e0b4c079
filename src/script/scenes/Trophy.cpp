// script/scenes/Trophy: the trophy room the engine's trophy scene runs: the sixteen trophies
// with their share codes and the setups of their letters, the room's controls and information
// box, the open letter and the note input. The letter's paper and its right page follow the
// screen's width, computed once when the module runs.
#include <string>

#include "engine/Modules.h"
#include "script/scenes/SceneData.h"

namespace script::scenes {

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// The letter covers the screen less this on every side.
constexpr double kInset = 90;

// Both pointers refer to string literals, which live as long as the program, so nothing here owns
// or frees them.
struct Trophy {
    const char* name;
    const char* url;
};

// Each share code is eight letters and digits, the first a "y".
constexpr Trophy kTrophies[16] = {
    {"tutorial_completed", "y4tk2m9a"},
    {"level5_completed", "y7qp3xv1"},
    {"location1_completed", "yb2n8cw5"},
    {"location2_completed", "yh6r1dz4"},
    {"location3_completed", "ym3s7ke8"},
    {"location4_completed", "yq9v4fa2"},
    {"location5_completed", "yt1w6gb7"},
    {"location6_completed", "yx5a2hc3"},
    {"events_completed", "y2c8jd6n"},
    {"all_shop_items_bought", "y6e3le9p"},
    {"all_product_upgrades_unlocked", "y9g7mf1r"},
    {"all_mice_found", "yd4j2ng5"},
    {"have_x_facebook_friends_playing", "yk8l5ph2"},
    {"all_levels_3_stars", "yn1o9qj6"},
    {"all_challenges_3_stars", "yr6p3rk8"},
    {"all_metagame_completed", "yv2s7sm4"},
};

// Builds one table per trophy, in the order of kTrophies. The position in that array also picks
// the texts: entry 0 gets TROPHY1_HEADER and TROPHY1_DETAIL, entry 15 gets TROPHY16_HEADER and
// TROPHY16_DETAIL. Reordering the array therefore gives trophies each other's texts. The pageX
// passed in is shared by the three setups of each trophy, which keeps them in one column.
Table* trophyList(State& S, double pageX) {
    Table* list = S.newTable();
    // The bound must match the size of kTrophies. The index is zero-based, while the number in the
    // text ids starts at 1.
    for (int i = 0; i < 16; ++i) {
        std::string n = std::to_string(i + 1);
        Table* t = vm::tableOf(S, {{"name", kTrophies[i].name}, {"url", kTrophies[i].url}});
        // The thirteenth entry is "have_x_facebook_friends_playing", the only one with goals: 5,
        // and 15 under "goalDesktop". The test goes by position, not by name, so inserting an
        // entry ahead of it would hand the goals to a different trophy.
        if (i + 1 == 13) {
            t->rawset("goal", Value(5));
            t->rawset("goalDesktop", Value(15));
        }
        // The "header" label in letterDialog has only a width limit and wrapping. Font, size,
        // colours and position are kept here, per trophy.
        t->rawset("headerSetup", Value(vm::tableOf(S, {{"textId", "TROPHY" + n + "_HEADER"},
                                                       {"font", "main_stroke_font:fonts"},
                                                       {"textSize", 100},
                                                       {"color0", 0x8a3b0f},
                                                       {"color1", 0xfff1d0},
                                                       {"x", pageX},
                                                       {"y", 340}})));
        // This one adds its own wrapping and a width of 900, while the "message" label in
        // letterDialog sets just a maximum height of 300.
        t->rawset("messageSetup", Value(vm::tableOf(S, {{"textId", "TROPHY" + n + "_DETAIL"},
                                                        {"font", "main_font:fonts"},
                                                        {"textSize", 80},
                                                        {"maxWidth", 900},
                                                        {"wordWrap", true},
                                                        {"x", pageX},
                                                        {"y", 520}})));
        // The prompt's text id carries no number, so the sixteen trophies share one text. Each
        // still gets a table of its own, and changing one trophy's setup leaves the others as they
        // are.
        t->rawset("textboxSetup", Value(vm::tableOf(S, {{"textId", "TROPHY_TAP_TO_WRITE"},
                                                        {"font", "main_font:fonts"},
                                                        {"textSize", 70},
                                                        {"align", "center"},
                                                        {"selectionAlpha", 0.6},
                                                        {"borderAlpha", 0.9},
                                                        {"x", pageX},
                                                        {"y", 1050}})));
        list->append(Value(t));
    }
    return list;
}

// The class is written after the caller's fields, so callers leave it out, and a "class" they did
// pass would be replaced. The result is a plain table without children; parents that need children
// are built with node.
Table* label(State& S, std::initializer_list<std::pair<std::string_view, Item>> fields) {
    Table* t = vm::tableOf(S, fields);
    t->rawset("class", S.str("Label"));
    return t;
}

// Positions are worked out from the screen size as it is when this runs and stored as plain
// numbers. On a 2048 by 1536 screen the bottom group lands at 1024, 1406, the share buttons at x
// 1348 and 1788, and "gameservices" at x 2018.
Table* trophyScene(State& S) {
    double w = unitWidth(S), h = unitHeight(S);
    // The starting y equals y1, so a change to one of them should be made to both.
    Table* description = label(S, {{"name", "description"},
                                   {"style", "paleblue_txt"},
                                   {"textSize", 38},
                                   {"lineHeight", 50},
                                   {"maxWidth", 1280},
                                   {"wordWrap", true},
                                   {"align", "center"},
                                   {"y", 22},
                                   {"y1", 22},
                                   {"y2", -2}});
    // The side borders of 111 leave 1478 of the 1700 width between them, and the top and bottom
    // borders of 117 leave just 26 of the 260 height. A height below 234 would make the borders
    // overlap.
    Table* box = node(S,
                      {{"class", "SpriteExt"},
                       {"name", "text_box"},
                       {"image", "trophy_info:ui"},
                       {"width", 1700},
                       {"height", 260},
                       {"borderLeft", 111},
                       {"borderRight", 111},
                       {"borderTop", 117},
                       {"borderBottom", 117},
                       {"SkipScreenshot", true}},
                      {node(S, {{"class", "Sprite"},
                                {"name", "icon"},
                                {"image", "info_button:trophies_ui"},
                                {"x", -720}}),
                       node(S, {{"class", "Sprite"}, {"name", "infoParent"}},
                            {label(S, {{"name", "title"},
                                       {"style", "dialog_header_text"},
                                       {"textSize", 60},
                                       {"align", "center"},
                                       {"y", -60}}),
                             description,
                             label(S, {{"name", "counter"},
                                       {"style", "paleblue_txt"},
                                       {"textSize", 43},
                                       {"maxWidth", 1280},
                                       {"align", "center"},
                                       {"y", 80}})}),
                       node(S, {{"class", "Button"},
                                {"name", "opener"},
                                {"setup", "btn"},
                                {"width", 250},
                                {"height", 240},
                                {"mobileFlash", false}}),
                       node(S, {{"class", "Button"},
                                {"name", "opener2"},
                                {"setup", "btn"},
                                {"width", 1702},
                                {"height", 240},
                                {"mobileFlash", false}})});
    // The offset of 130 is half the box's height of 260, so the two numbers belong together: a
    // taller box needs a larger offset to keep its place against the bottom edge.
    Table* bottom =
        node(S, {{"class", "GameNode"}, {"name", "bottom"}, {"x", w / 2}, {"y", h - 130}}, {box});
    Table* facebook = node(S, {{"class", "Button"},
                               {"name", "button_facebook_share"},
                               {"setup", "stdbtn_fb_logo"},
                               {"x", w - 700},
                               {"y", 120},
                               {"SkipScreenshot", true}});
    // The text goes into the button's "label" field and not into its list of children. The native
    // share button below does the same with its text, but has its two pictures as children.
    facebook->rawset(
        "label",
        Value(label(
            S, {{"name", "txt_button"}, {"textId", "BUTTON_SHARE"}, {"style", "stdbtn_fb_txt"}})));
    // The "extra_diamond" picture starts hidden; nothing in this module shows it.
    Table* native = node(S,
                         {{"class", "Button"},
                          {"name", "button_native_share"},
                          {"setup", "stdbtn"},
                          {"width", 400},
                          {"height", 180},
                          {"x", w - 260},
                          {"y", 120},
                          {"SkipScreenshot", true}},
                         {node(S, {{"class", "Sprite"},
                                   {"name", "send_share"},
                                   {"image", "button_share_icon:ui"},
                                   {"x", -120}}),
                          node(S, {{"class", "Sprite"},
                                   {"name", "extra_diamond"},
                                   {"image", "diamonds_x3:ui"},
                                   {"visible", false},
                                   {"x", 150},
                                   {"y", -80}})});
    // The text is moved 40 to the right because the "send_share" icon takes the left side of the
    // button at x -120.
    native->rawset("label", Value(label(S, {{"name", "txt_button"},
                                            {"textId", "BUTTON_SEND"},
                                            {"style", "stdbtn_txt"},
                                            {"x", 40}})));
    Table* scene =
        vm::tableOf(S, {{"class", "TrophyScene"}, {"name", "trophy"}, {"roundAllPositions", true}});
    // The tables built above reach the scene only through this list, so a new control has to be
    // added here as well. The text box is not listed itself, since it comes in as the child of
    // "bottom".
    scene->rawset("components", Value(nodes(S, {node(S, {{"class", "Button"},
                                                         {"name", "back"},
                                                         {"setup", "btn_back"},
                                                         {"anchor", "topLeft"},
                                                         {"x", 30},
                                                         {"y", 30},
                                                         {"SkipScreenshot", true}}),
                                                facebook, native, bottom,
                                                node(S, {{"class", "Button"},
                                                         {"name", "gameservices"},
                                                         {"setup", "btn"},
                                                         {"anchor", "topRight"},
                                                         {"x", w - 30},
                                                         {"y", 260},
                                                         {"SkipScreenshot", true}})})));
    return scene;
}

// Corners are numbered 1 top left, 2 top right, 3 bottom left, 4 bottom right. One picture serves
// all four: a scale of -1 mirrors it about its top left anchor, so it extends inwards from its
// point. With a paper of 1868 by 1356, corner 4 sits at 1848, 1336 with both scales at -1, and
// corner 1 at 20, 20 unmirrored.
Table* corner(State& S, int i, double pw, double ph) {
    bool right = i == 2 || i == 4, bottom = i >= 3;
    return node(S, {{"class", "Sprite"},
                    {"name", "corner" + std::to_string(i)},
                    {"image", "corner_1:trophy_scene"},
                    {"anchor", "topLeft"},
                    {"x", right ? pw - 20 : 20},
                    {"y", bottom ? ph - 20 : 20},
                    {"scaleX", right ? -1 : 1},
                    {"scaleY", bottom ? -1 : 1}});
}

// Two coordinate systems meet here. The paper and the shadow are placed in the dialog, which
// starts at the screen's top left, while everything on the paper counts from the paper's own top
// left corner and so uses pw and ph.
Table* letterDialog(State& S) {
    double w = unitWidth(S), h = unitHeight(S);
    // The inset is taken off twice, once for each side: 2048 by 1536 becomes 1868 by 1356.
    // trophyModule repeats the width formula for the right page, so both must change together.
    double pw = w - 2 * kInset, ph = h - 2 * kInset;
    // The button has no position here, and its text starts out empty.
    Table* note = node(S,
                       {{"class", "Button"},
                        {"name", "touch_to_write"},
                        {"image", "paper_box:ui"},
                        {"borderLeft", 160},
                        {"borderRight", 160},
                        {"borderTop", 140},
                        {"borderBottom", 140},
                        {"width", 322},
                        {"height", 295}},
                       {label(S, {{"name", "letterText"},
                                  {"style", "txt"},
                                  {"textSize", 40},
                                  {"maxWidth", 800},
                                  {"wordWrap", true},
                                  {"text", ""}})});
    // The fold is anchored by its top right corner at half the paper's width, so it ends on the
    // centre line and lies over the left page. The link's y of ph + 90 - 120 comes to 30 above the
    // paper's lower edge, and the link starts hidden.
    Table* paper =
        node(S,
             {{"class", "Sprite"},
              {"name", "background"},
              {"image", "paper:trophy_scene"},
              {"anchor", "topLeft"},
              {"x", kInset},
              {"y", kInset},
              {"width", pw},
              {"height", ph}},
             {node(S, {{"class", "Sprite"},
                       {"name", "fold"},
                       {"image", "paper_gradient:trophy_scene"},
                       {"anchor", "topRight"},
                       {"x", pw / 2},
                       {"y", 0},
                       {"height", ph}}),
              node(S, {{"class", "Sprite"},
                       {"name", "image"},
                       {"image", "trophy_1:trophy_scene"},
                       {"x", w / 4},
                       {"y", ph / 2},
                       {"scale", 0.8}}),
              label(S, {{"name", "header"}, {"maxWidth", 1200}, {"wordWrap", true}}),
              label(S, {{"name", "message"}, {"maxHeight", 300}}), note, corner(S, 1, pw, ph),
              corner(S, 2, pw, ph), corner(S, 3, pw, ph), corner(S, 4, pw, ph),
              label(S, {{"name", "link"},
                        {"style", "txt"},
                        {"textSize", 70},
                        {"color0", 0xff8a00},
                        {"anchor", "bottom"},
                        {"x", pw / 2},
                        {"y", ph + kInset - 120},
                        {"visible", false}}),
              node(S, {{"class", "Sprite"},
                       {"name", "logo"},
                       {"image", "screenshot_logo:trophy_scene"},
                       {"anchor", "top"},
                       {"x", pw / 2},
                       {"y", 0}})});
    // With the dialog at 0, 0, anchored top left and not centred automatically, its coordinates
    // match the screen's. The paper relies on this: its x and y of kInset give equal margins only
    // from that origin.
    Table* dialog = vm::tableOf(S, {{"class", "PimDialog"},
                                    {"name", "trophy_detail_popup"},
                                    {"x", 0},
                                    {"y", 0},
                                    {"anchor", "topLeft"},
                                    {"autoCenter", false},
                                    {"modal", true},
                                    {"doDarkenBackground", false}});
    // The shadow's scale follows the paper's width, so it grows with the screen: a paper 1868 wide
    // gives about 1.73. Its top edge sits at the screen's middle height.
    dialog->rawset("components", Value(nodes(S, {node(S, {{"class", "Sprite"},
                                                          {"name", "shadow"},
                                                          {"image", "shadow:trophy_scene"},
                                                          {"anchor", "top"},
                                                          {"x", w / 2},
                                                          {"y", h / 2},
                                                          {"scale", pw / 1080}}),
                                                 paper})));
    return dialog;
}

// The width and the maximum text width are both 1390 and should stay equal, so that text wraps at
// the edge of the field. The caret's on and off times are equal too, which gives an even blink.
Table* noteInput(State& S) {
    Table* input = node(S, {{"class", "InputLabel"},
                            {"name", "letterTextInput"},
                            {"image", "text_edit_box_dot_line:trophies_ui"},
                            {"width", 1390},
                            {"maxWidth", 1390},
                            {"caretImage", "caret"},
                            {"caretOffsetY", 26},
                            {"caretOnTime", 500},
                            {"caretOffTime", 500},
                            {"selectionColor", 0x7fb2ff},
                            {"borderColor", 0x1d5f73},
                            {"style", "txt"},
                            {"textSize", 60},
                            {"text", ""}});
    // Unlike the letter's dialog, this one asks for the background to be darkened. Both are modal.
    Table* dialog = vm::tableOf(S, {{"class", "PimDialog"},
                                    {"name", "trophy_detail_textinput"},
                                    {"width", 1000},
                                    {"height", 400},
                                    {"modal", true},
                                    {"doDarkenBackground", true},
                                    {"autoCenter", false},
                                    {"image", "text_edit_box:trophies_ui"}});
    // Cancel and accept mirror each other around the dialog's x of 0, at -300 and 300 on the same
    // line.
    dialog->rawset("components", Value(nodes(S, {input,
                                                 node(S, {{"class", "Button"},
                                                          {"name", "cancel"},
                                                          {"style", "btn_cancel"},
                                                          {"x", -300},
                                                          {"y", 150}}),
                                                 node(S, {{"class", "Button"},
                                                          {"name", "accept"},
                                                          {"style", "btn_accept"},
                                                          {"x", 300},
                                                          {"y", 150}})})));
    return dialog;
}

Values trophyModule(State& S, Args) {
    // Three quarters of the paper's width is the middle of its right half: on a screen 2048 wide,
    // 0.75 * 1868 = 1401. The value counts from the paper's left edge, not the screen's.
    double pageX = 0.75 * (unitWidth(S) - 2 * kInset);
    // The trophy list becomes a script global, while the scene and the two dialogs are registered
    // by group and name. Those registered names repeat the "name" fields inside the tables, so
    // renaming one means changing both places.
    S.setGlobal("trophy_detail", Value(trophyList(S, pageX)));
    add(S, "scenes", "trophy", trophyScene(S));
    add(S, "dialogs", "trophy_detail_popup", letterDialog(S));
    add(S, "dialogs", "trophy_detail_textinput", noteInput(S));
    return {};
}

// Constructing this object at program start ties the module's name to its function. The unnamed
// namespace keeps it local to this source, so other modules can use the same variable name.
engine::CodeModule registration("script/scenes/Trophy", trophyModule);

}  // namespace

}  // namespace script::scenes
