// script/scenes/Dialogs: the stand-alone dialogs the engine opens by name (its own question and
// error, the yes/no question, the thanks after sharing, the customer-support note, the
// shift-closed stamp and the surprise box), the download screen, and the builder of a speech
// balloon's definition from a balloon description. Sizes that follow the screen are computed
// once, when the module runs.
#include <string>

#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/scenes/SceneData.h"

namespace script::scenes {

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Stands in when a description has no numeric `labelWidth`. On a phone it is then widened by
// kPhoneText, so the text wraps at 550 * 1.15 = 632.5.
constexpr double kBalloonWidth = 550;  // defaultMessageBalloonWidth
// Scales both a balloon's wrap width and its text size on phones, so the two grow in step: a 40
// text becomes 46 while 550 becomes 632.5.
constexpr double kPhoneText = 1.15;

// A standard button with its text on the label `txt_button`.
Table* button(State& S, const char* name, const char* textId, double x, double y) {
    // The label is not a child node of the button: it hangs in the button's `label` field, which
    // is where support() reaches in to move it.
    Table* b =
        node(S, {{"class", "Button"}, {"name", name}, {"style", "stdbtn"}, {"x", x}, {"y", y}});
    Table* label =
        vm::tableOf(S, {{"class", "Label"}, {"name", "txt_button"}, {"style", "stdbtn_txt"}});
    // With a null textId the field is left out. engineError() relies on this: its button carries
    // neither a text nor a text id from here.
    if (textId) label->rawset("textId", S.str(textId));
    b->rawset("label", Value(label));
    return b;
}

// The wrap width stays 200 short of the dialog's width, so centred text keeps 100 units free on
// either side: a dialog 1024 wide wraps at 824.
Table* message(State& S, double width) {
    return node(S, {{"class", "Label"},
                    {"name", "message"},
                    {"style", "paleblue_txt"},
                    {"textSize", 50},
                    {"align", "center"},
                    {"wordWrap", true},
                    {"maxWidth", width - 200}});
}

// Shared frame of the dialogs here: the plain fields go in first, then the node list under
// `components`. That key is written last, so a `components` entry among the fields would be
// replaced.
Table* dialog(State& S, std::initializer_list<std::pair<std::string_view, Item>> fields,
              std::initializer_list<Table*> components) {
    Table* d = vm::tableOf(S, fields);
    d->rawset("components", Value(nodes(S, components)));
    return d;
}

// The engine's question and the game's yes/no question share their nodes: yes right of the
// middle, no left of it.
Table* question(State& S, const char* cls, const char* setup, double height, double titleY,
                double apart, double buttonsY) {
    // Positions inside the dialog are measured from its middle, with y growing downwards. For a
    // screen 1536 units wide the dialog is 1024 wide, which puts the close button at x 452 and the
    // warning icon at x -392. At a height of 600 the close button's y is -240, near the top edge.
    double width = unitWidth(S) * 2 / 3;
    return dialog(S,
                  {{"class", cls},
                   {"width", width},
                   {"height", height},
                   {"autoCenter", true},
                   {"anchor", "center"},
                   {"setup", setup},
                   {"okButtonImage", "button:ui"},
                   {"makeMessageAnchor", "top"}},
                  {node(S, {{"class", "Button"},
                            {"name", "close"},
                            {"style", "btn_close"},
                            {"x", width / 2 - 60},
                            {"y", -height / 2 + 60}}),
                   node(S, {{"class", "Label"},
                            {"name", "dialogTitle"},
                            {"style", "dialog_header_text"},
                            {"y", -titleY}}),
                   node(S, {{"class", "Sprite"},
                            {"name", "warning"},
                            {"image", "warning_icon:ui"},
                            {"x", -width / 2 + 120}}),
                   message(S, width), button(S, "button_yes", "BUTTON_YES", apart, buttonsY),
                   button(S, "button_no", "BUTTON_NO", -apart, buttonsY)});
}

// Uses the same two-thirds width as question(), so message() wraps alike in both. The height is
// fixed at 600, so the edges lie at -300 and 300 and the header at -215 and button at 180 fall
// inside. The header gets no text here.
Table* engineError(State& S) {
    double width = unitWidth(S) * 2 / 3;
    return dialog(S,
                  {{"class", "PimDialog"},
                   {"width", width},
                   {"height", 600},
                   {"autoCenter", true},
                   {"setup", "dialog_default"}},
                  {node(S, {{"class", "Label"},
                            {"name", "header"},
                            {"style", "dialog_header_text"},
                            {"y", -215}}),
                   message(S, width), button(S, "button_ok", nullptr, 0, 180)});
}

Table* thanks(State& S) {
    // Only the message grows on a phone, to 57.2; the header keeps its 44. The flag is read when
    // the dialog is built, so a later change of it does not reach this definition.
    double size = flag(S, "isPhone") ? 44 * 1.3 : 44;
    return dialog(S,
                  {{"class", "PimDialog"},
                   {"width", 1160},
                   {"height", 600},
                   {"minWidth", 1160},
                   {"minHeight", 600},
                   {"autoCenter", true},
                   {"setup", "dialog_default"}},
                  {node(S, {{"class", "Label"},
                            {"name", "header"},
                            {"style", "txt"},
                            {"color0", 0xffffff},
                            {"textSize", 44},
                            {"textId", "GAME_TITLE"},
                            {"y", -200}}),
                   node(S, {{"class", "Label"},
                            {"name", "message"},
                            {"style", "txt"},
                            {"textSize", size},
                            {"maxWidth", 850},
                            {"align", "center"},
                            {"wordWrap", true},
                            {"textId", "THANKS_SHARING"}}),
                   button(S, "button_ok", "BUTTON_OK", 0, 200)});
}

Table* support(State& S) {
    // Built ahead of the dialog because its label has to be moved before the button goes into the
    // component list.
    Table* ok = button(S, "button_ok", "BUTTON_OK", 0, 180);
    // Relies on button() having put a table under `label`; there is no check here, so a change to
    // button() must keep that field. Only the label's y changes, and the button itself stays at
    // 180.
    ok->get("label").table()->rawset("y", Value(-80));
    return dialog(S,
                  {{"class", "PimDialog"}, {"autoCenter", true}, {"setup", "dialog_default_small"}},
                  {node(S, {{"class", "Label"},
                            {"name", "message"},
                            {"style", "txt"},
                            {"textSize", 50},
                            {"maxWidth", 850},
                            {"align", "center"},
                            {"wordWrap", true},
                            {"textId", "CS_DESC"}}),
                   ok});
}

// The dialog covers the whole screen and its nodes are placed from the left edge: x is w / 2, so
// 1024 on a 2048 wide screen, where question() uses 0 for the middle. The y values 550 and 600 are
// fixed and do not follow the height.
Table* shiftClosed(State& S) {
    double w = unitWidth(S), h = unitHeight(S);
    return dialog(S,
                  {{"class", "ShiftClosedDialog"},
                   {"width", w},
                   {"height", h},
                   {"autoCenter", true},
                   {"modal", false},
                   {"initialAnimValues", vm::tableOf(S, {{"scale", 2}, {"alpha", 0}})}},
                  {node(S, {{"class", "Sprite"},
                            {"name", "back"},
                            {"image", "shift_closed:gamescene"},
                            {"scale", 1.3},
                            {"x", w / 2},
                            {"y", 550}}),
                   node(S, {{"class", "Label"},
                            {"name", "level_closed"},
                            {"style", "stdbtn_txt_shift_close"},
                            {"textSize", 130},
                            {"textId", "SHIFT_CLOSED"},
                            {"rotation", -10},
                            {"x", w / 2},
                            {"y", 600}})});
}

// The surprise box's layout hooks read the dialog's size when the engine lays it out.
Table* parentOrLog(State& S, Table* self, const char* what) {
    // The parent is looked up at each layout call instead of being stored. When there is none, the
    // script's own `print` reports it and the null result tells the hook to leave the node as it
    // is.
    Table* parent = self->get("parent").table();
    if (!parent) S.call(S.global("print"), {S.str(std::string("no parent! ") + what)});
    return parent;
}

// Leaves a margin of 40 on both sides: x is 40 and the width is 80 less than the parent's, so a
// parent 700 wide gives content 620 wide. The height is not touched.
Values contentLayout(State& S, Args a) {
    Table* self = selfArg(S, a, "layout", "the surprise box's content");
    Table* parent = parentOrLog(S, self, "content_text");
    if (!parent) return {};
    double width = parent->get("width").numberOr(0);
    self->set("x", Value(40));
    self->set("width", Value(width - 80));
    return {};
}

// Centres the row across the parent and puts it 80 above the bottom edge. A parent of 700 by 1200
// gives x 350 and y 1120.
Values rowLayout(State& S, Args a) {
    Table* self = selfArg(S, a, "layout", "the surprise box's button row");
    Table* parent = parentOrLog(S, self, "buttonrow");
    if (!parent) return {};
    self->set("x", Value(parent->get("width").numberOr(0) / 2));
    self->set("y", Value(parent->get("height").numberOr(0) - 80));
    return {};
}

// The box is spent and the dialog closes; the coins are the dialog's to grant.
Values getItClick(State& S, Args a) {
    Table* self = selfArg(S, a, "onClick", "the surprise box's button");
    // This local hides the builder function dialog() for the rest of the body. The field is not
    // set by surpriseBox(), so it has to be present on the button by the time of the click.
    Table* dialog = self->get("dialog").table();
    if (!dialog) {
        S.call(S.global("print"), {S.str("dialog not set!")});
        return {};
    }
    // The box is marked as spent before the dialog is told to close, so the state is already
    // settled when `close` runs.
    dialog->call("setSurpriseBoxState", S.str("spent"));
    dialog->call("close");
    // A handled click returns true, while the early return above gives no value at all, so a
    // caller can tell the two apart.
    return Values(Value(true));
}

// Wires the three hooks above to their nodes: contentLayout to the content, rowLayout to the
// button row and getItClick to the button. Each is set on its node before the dialog is put
// together. The two layouts take their numbers from the parent, so a change of the dialog's size
// needs no change in them.
Table* surpriseBox(State& S) {
    Table* content = node(S, {{"class", "Sprite"}, {"name", "content"}, {"anchor", "topLeft"}},
                          {node(S, {{"class", "Label"},
                                    {"name", "content_text"},
                                    {"font", "main_stroke_font:fonts@30"},
                                    {"color1", 0x000000},
                                    {"text", "Press the button to get extra coins!"}})});
    content->rawset("layout", S.fn("content.layout", contentLayout));
    Table* get = node(S, {{"class", "Button"},
                          {"name", "get_button"},
                          {"style", "stdbtn"},
                          {"width", 140},
                          {"height", 40},
                          {"matchSizeToLabel", true}});
    // The label is made by hand because button() takes a text id and this one carries its text
    // literally. It keeps the name `txt_button` that button() uses.
    get->rawset("label", Value(vm::tableOf(S, {{"class", "Label"},
                                               {"name", "txt_button"},
                                               {"style", "stdbtn_txt"},
                                               {"text", "Get It!"}})));
    get->rawset("onClick", S.fn("get_button.onClick", getItClick));
    Table* row = node(S, {{"class", "Sprite"}, {"name", "buttonrow"}, {"anchor", "center"}}, {get});
    row->rawset("layout", S.fn("buttonrow.layout", rowLayout));
    return dialog(S,
                  {{"class", "SurpriseBoxDialog"},
                   {"width", 700},
                   {"height", 1200},
                   {"setup", "dialog_default"},
                   {"frameSetup", "dialog_daily_frame"}},
                  {content, row});
}

Table* loading(State& S) {
    double w = unitWidth(S), h = unitHeight(S);
    // The progress panel is built first and hung in `leftContainer` below, so its text, percentage
    // and spinner move with that container. The side borders take 85 + 382 = 467 of the width of
    // 1000 and leave 533 between them; a width below 467 would leave nothing for the middle.
    Table* info = node(S,
                       {{"class", "BorderSprite"},
                        {"name", "downloading_bar_info"},
                        {"image", "downloading_bar_info:ui"},
                        {"width", 1000},
                        {"borderLeft", 85},
                        {"borderRight", 382},
                        {"borderTop", 27},
                        {"borderBottom", 27}},
                       {node(S, {{"class", "Label"},
                                 {"name", "downloading_text"},
                                 {"style", "txt"},
                                 {"color0", 0xff8a00},
                                 {"textSize", 80},
                                 {"align", "left"},
                                 {"anchor", "left"},
                                 {"x", -420},
                                 {"text", "Downloading..."}}),
                        node(S, {{"class", "Label"},
                                 {"name", "downloading_percentage"},
                                 {"style", "txt"},
                                 {"color0", 0xffffff},
                                 {"textSize", 80},
                                 {"align", "right"},
                                 {"anchor", "right"},
                                 {"x", 300},
                                 {"text", "0%"}}),
                        node(S, {{"class", "Sprite"},
                                 {"name", "downloadSpinner"},
                                 {"image", "downloading_spinner:ui"},
                                 {"x", 420},
                                 {"defaultFrameTime", 60},
                                 {"play", true}})});
    // The name is the same as the key under which dialogsModule() adds the scene; keep the two
    // alike when renaming.
    Table* scene = vm::tableOf(S, {{"class", "LoadingScene"}, {"name", "loading"}});
    // `bar` and `barFilled` share one position, the middle of the screen, so moving one means
    // moving the other. The panel's container sits at 0.68 of the height, which is y 1360 on a
    // screen 2000 high.
    scene->rawset(
        "components",
        Value(nodes(
            S,
            {node(S, {{"class", "Sprite"},
                      {"name", "background"},
                      {"image", "share_background:ui_compressed"},
                      {"anchor", "topLeft"},
                      {"x", 0},
                      {"y", 0},
                      {"width", w},
                      {"height", h}}),
             node(S, {{"class", "Sprite"},
                      {"name", "bar"},
                      {"image", "downloading_bar:ui_compressed"},
                      {"x", w / 2},
                      {"y", h / 2}}),
             node(S, {{"class", "Sprite"},
                      {"name", "barFilled"},
                      {"image", "downloading_bar_filled:ui"},
                      {"x", w / 2},
                      {"y", h / 2}}),
             node(S,
                  {{"class", "GameNode"}, {"name", "leftContainer"}, {"x", w / 2}, {"y", 0.68 * h}},
                  {info})})));
    return scene;
}

// ---- createMessageDialogDescription ----

Value orDefault(Value v, Value dflt) {
    // Only nil is replaced. A padding given as 0 stays 0 and does not fall back to the default.
    return v.isNil() ? dflt : v;
}

// The type is tested first, so `str()` is reached only for a value that is a string.
bool nonEmptyText(Value v) {
    return v.isString() && !v.str().empty();
}

// Accepts three forms of offset. The number 12 gives (12, 12), a table is read axis by axis, and
// anything else, nil included, gives (0, 0).
Table* offsetPoint(State& S, Value offset) {
    double x = 0, y = 0;
    if (offset.isNumber()) {
        x = y = offset.number();
    } else if (Table* t = offset.table()) {
        Value px = t->get("x"), py = t->get("y");
        // A named field wins over the list position, and each axis decides for itself: a table
        // with x = 5 and 7 in its second slot gives (5, 7). An axis found in neither form is 0.
        x = px.isNumber() ? px.number() : t->rawgeti(1).numberOr(0);
        y = py.isNumber() ? py.number() : t->rawgeti(2).numberOr(0);
    }
    return point(S, x, y);
}

// The balloon of a description, completed as the level object's balloons are: a pair of the
// definition of a `BalloonDialog` and the completed copy of the description.
Values createMessageDialogDescription(State& S, Args a) {
    // Without a table as first argument the function works on an empty description, so the result
    // is still a complete balloon made of defaults.
    Table* given = vm::arg(a, 0).table();
    // Its records are copied too: a content node is completed on the copy.
    Table* desc = given ? engine::copy(S, Value(given), 2) : S.newTable();
    bool phone = flag(S, "isPhone");
    // Has to come before the `dialogId` step, which reads `textId`. A description with neither
    // text nor id takes the textId set here as its dialogId as well, so a random number is drawn
    // only for one that has `text` but no `textId`.
    if (desc->get("text").isNil() && desc->get("textId").isNil()) desc->set("textId", S.str(""));
    if (desc->get("dialogId").isNil()) {
        Value id = desc->get("textId");
        desc->set("dialogId", id.isNil() ? Value(engine::random(S, 1, 999999)) : id);
    }
    fill(desc, "tipType", S.str("point"));
    fill(desc, "tipSide", S.str("center"));
    fill(desc, "maxLineCount", Value(4));
    // The phone factor applies to a given width too, so 400 becomes 460. The scaled width is
    // written back to the copy, so the returned description must not be passed in again on a
    // phone: 632.5 would grow to 727.375.
    double width = desc->get("labelWidth").numberOr(kBalloonWidth) * (phone ? kPhoneText : 1);
    desc->set("labelWidth", Value(width));
    if (Table* content = desc->get("content").table()) {
        fill(content, "y", Value(10));
        fill(content, "class", S.str("Sprite"));
    }
    // Unlike the width, the scaled size goes only to the label, and the copy keeps the `textSize`
    // it was given. The line height equals the text size, so both are 46 for the default on a
    // phone.
    double size = desc->get("textSize").numberOr(40) * (phone ? kPhoneText : 1);
    Table* label = vm::tableOf(S, {{"class", "TypeLabel"},
                                   {"name", "message"},
                                   {"wordWrap", true},
                                   {"y", -15},
                                   {"textSize", size},
                                   {"lineHeight", size},
                                   {"maxWidth", width}});
    // Both fields are passed on as they stand. The step that sets `textId` above makes sure that
    // at least one of them is not nil.
    label->rawset("text", desc->get("text"));
    label->rawset("textId", desc->get("textId"));
    label->rawset("font", orDefault(desc->get("font"), S.str("main_font:fonts")));
    label->rawset("anchor", orDefault(desc->get("anchor"), S.str("top")));
    label->rawset("x", desc->get("labelX"));
    Table* list = S.newTable();
    list->append(Value(node(S, {{"class", "Sprite"}, {"name", "tip"}})));
    list->append(Value(label));
    Value section = desc->get("portraitSection"), animation = desc->get("portraitAnimation");
    // A portrait needs both its section and its animation as non-empty text. With only one of them
    // the balloon is built with just the tip and the message.
    if (nonEmptyText(section) && nonEmptyText(animation)) {
        list->append(Value(vm::tableOf(S, {{"class", "SpriteExt"},
                                           {"name", "portrait"},
                                           {"anchor", "right"},
                                           {"defaultSection", section},
                                           {"baseAnimation", animation}})));
    }
    Table* def = vm::tableOf(S, {{"class", "BalloonDialog"}});
    // A balloon keeps its nodes under `children`, whereas dialog() uses `components`.
    def->rawset("children", Value(list));
    // These defaults go to the definition only. The returned description still has nil for a
    // padding it was not given.
    def->rawset("topPadding", orDefault(desc->get("topPadding"), Value(11)));
    def->rawset("sidePadding", orDefault(desc->get("sidePadding"), Value(20)));
    def->rawset("bottomPadding", orDefault(desc->get("bottomPadding"), Value(24)));
    def->rawset("contentOffsetY", orDefault(desc->get("contentOffsetY"), Value(0)));
    // The one field here that changes its name on the way: `restrict` in the description,
    // `restrictScreenPosition` in the definition. It has no default.
    def->rawset("restrictScreenPosition", desc->get("restrict"));
    def->rawset("offset", Value(offsetPoint(S, desc->get("offset"))));
    // These keep their names and are read after the defaults were filled in, so `tipType`,
    // `tipSide`, `maxLineCount` and `dialogId` arrive completed. An option added to descriptions
    // reaches the definition only if it is listed here or set above.
    for (const char* key :
         {"textId", "choiceId", "customTip", "doPopIn", "doPopOut", "content", "customImage",
          "onTaskSkip", "tipType", "tipSide", "maxLineCount", "dialogId"})
        def->rawset(key, desc->get(key));
    return Values{Value(def), Value(desc)};
}

// Every dialog is built right here, with the screen size and phone flag of this moment. The
// balloon builder is only registered, and reads the flag again at each call.
Values dialogsModule(State& S, Args) {
    add(S, "dialogs", "engine_yes_no",
        question(S, "PimDialog", "dialog_default", 600, 215, 200, 180));
    add(S, "dialogs", "engine_error", engineError(S));
    // Taller than the engine's question, at 640 against 600, with its buttons 350 from the middle
    // instead of 200 and its title nearer the middle.
    add(S, "dialogs", "yes_no",
        question(S, "YesNoDialog", "dialog_default_small", 640, 180, 350, 180));
    add(S, "dialogs", "thanks_sharing", thanks(S));
    add(S, "dialogs", "customer_support", support(S));
    add(S, "dialogs", "shift_close", shiftClosed(S));
    add(S, "dialogs", "surprisebox_dialog1", surpriseBox(S));
    add(S, "scenes", "loading", loading(S));
    S.setGlobal("createMessageDialogDescription",
                S.fn("createMessageDialogDescription", createMessageDialogDescription));
    return {};
}

// Nothing here calls dialogsModule() directly: this object's constructor receives the name and the
// function during static initialisation.
engine::CodeModule registration("script/scenes/Dialogs", dialogsModule);

}  // namespace

}  // namespace script::scenes
