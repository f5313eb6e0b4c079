// Speech balloons of level objects: the balloon descriptor built from a description, the
// registry of balloons by dialog id on their owner, the ok and yes/no buttons, and the chain a
// balloon click travels (task, owner, level, event, then the scene).
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/nodes/SceneTree.h"
#include "script/Support.h"
#include "script/objects/Object.h"
#include "vm/Build.h"

namespace script {

namespace {

using engine::check;
using engine::defineMethod;
using script::callable;
using script::callWith;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Builds speech balloons for level objects and routes their clicks. The ok and yes/no calls only
// add buttons and a skip handler to a copied description and pass it to showMessageDialog, which
// fills in defaults, creates the balloon as a child of the owner and hands it to
// setupBalloonDialog. That step files the balloon in the owner's messageDialogs table and puts one
// click handler on its whole node tree. Finding, hiding and removing all work from that table, so
// a balloon has to pass through setup before it can be reached by its id.
constexpr double kPhoneTextFactor = 1.15;
constexpr double kPhoneButtonScale = 1.2;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a level object");
}

// Tells an answer from no answer in the click chain. Only nil and false pass the click on; a
// handler that returns 0 or an empty string has decided.
bool decides(Value v) {
    return !v.isNil() && !v.isFalse();
}

bool onPhone(State& S) {
    return S.global("isPhone").truthy();
}

// A raw read, so only a mark on the node itself counts and nothing is looked up through its class.
// The node must not be null; callers test that first.
bool gone(Table* node) {
    return node->rawget("__deleted"_key).truthy();
}

Value orDefault(Value v, Value dflt) {
    return v.isNil() ? dflt : v;
}

// The copy the open operations work on: the description's own fields, one level deep.
Table* shallowCopy(State& S, Value desc) {
    Table* copy = S.newTable();
    if (Table* t = desc.table()) t->forEach([&](Value k, Value v) { copy->rawset(k, v); });
    return copy;
}

// Accepts a table with x and y, a table with entries 1 and 2, or two plain values, and gives a new
// table each time. Each axis is resolved separately: {x=5, 7, 9} becomes x 5 and y 9, since only y
// falls back to its position. A missing axis becomes 0.
Table* toPoint(State& S, Value a, Value b) {
    Value x, y;
    if (Table* t = a.table()) {
        x = orDefault(t->get("x"_key), t->rawgeti(1));
        y = orDefault(t->get("y"_key), t->rawgeti(2));
    } else {
        x = a;
        y = b;
    }
    Table* p = S.newTable();
    p->rawset("x"_key, orDefault(x, Value(0)));
    p->rawset("y"_key, orDefault(y, Value(0)));
    return p;
}

// Lookups pass create as false and must cope with null for an owner that never had a balloon; only
// the setup step creates the table.
Table* registryOf(State& S, Table* owner, bool create) {
    Table* reg = owner->get("messageDialogs"_key).table();
    if (!reg && create) {
        reg = S.newTable();
        owner->set("messageDialogs"_key, Value(reg));
    }
    return reg;
}

// Takes a snapshot of the registry. The callers run script handlers and clear entries while
// looping, which would disturb a walk over the live table. Entries that are not tables are left
// out, and a null registry gives an empty list.
std::vector<std::pair<Value, Table*>> entriesOf(Table* reg) {
    std::vector<std::pair<Value, Table*>> out;
    if (reg) {
        reg->forEach([&](Value k, Value v) {
            if (Table* b = v.table()) out.emplace_back(k, b);
        });
    }
    return out;
}

// Either half may be empty: an id can be known without a balloon, and a balloon can have no id.
struct Found {
    Table* balloon = nullptr;
    Value id;
};

// Resolves what a caller passed, a balloon or a string id, into both halves. A value of another
// type, a number included, leaves both empty, so a balloon filed under a generated number is
// reached here through its table.
Found balloonAndId(State& S, Table* owner, Value x) {
    Found f;
    Table* reg = registryOf(S, owner, false);
    if (Table* b = x.table()) {
        f.balloon = b;
        for (auto& [k, v] : entriesOf(reg)) {
            if (v == b) {
                f.id = k;
                break;
            }
        }
        // The key the balloon is filed under wins; its own dialogId serves only when it is not in
        // the registry.
        if (f.id.isNil()) f.id = b->get("dialogId"_key);
        return f;
    }
    if (x.isString()) {
        f.id = x;
        f.balloon = reg ? reg->index(x).table() : nullptr;
        // A balloon may be filed under a key other than its dialogId, so a failed direct lookup is
        // followed by a search of that field. The first match is taken.
        if (!f.balloon) {
            for (auto& [k, v] : entriesOf(reg)) {
                if (v->get("dialogId"_key) == x) {
                    f.balloon = v;
                    break;
                }
            }
        }
    }
    return f;
}

// Hiding is left to the balloon's own onHide, which gets the delay. A balloon without such a
// handler is left as it is.
void hideOne(State& S, Table* balloon, Value ms) {
    if (!balloon || gone(balloon)) return;
    Value f = balloon->get("onHide"_key);
    if (callable(f)) callWith(S, f, {Value(balloon), ms});
}

void removeOne(State& S, Table* balloon) {
    if (!balloon || gone(balloon)) return;
    Value f = balloon->get("removeFromParent"_key);
    if (callable(f)) callWith(S, f, {Value(balloon)});
}

// Hides a balloon and, unless the second argument is exactly false, the others on this owner with
// the same dialogId. The registry is not touched here, so the entry outlasts this call.
Values hideMessageDialog(State& S, Args a) {
    Table* self = selfOf(S, a, "hideMessageDialog");
    Found f = balloonAndId(S, self, vm::arg(a, 1));
    bool all = !vm::arg(a, 2).isFalse();
    Value ms = orDefault(vm::arg(a, 3), Value(0));
    hideOne(S, f.balloon, ms);
    if (all && !f.id.isNil()) {
        for (auto& [k, v] : entriesOf(registryOf(S, self, false))) {
            // The balloon named by the caller has been hidden above and is skipped, so its onHide
            // does not run twice.
            if (v != f.balloon && v->get("dialogId"_key) == f.id) hideOne(S, v, ms);
        }
    }
    return {};
}

// Takes the balloon off its parent and clears its registry entry, then by default does the same
// for others sharing the dialogId. Without an id there is no entry to clear, and only the balloon
// itself goes.
Values removeMessageDialog(State& S, Args a) {
    Table* self = selfOf(S, a, "removeMessageDialog");
    Found f = balloonAndId(S, self, vm::arg(a, 1));
    bool all = !vm::arg(a, 2).isFalse();
    removeOne(S, f.balloon);
    if (f.id.isNil()) return {};
    // Fetched after removeOne, because removeFromParent runs other code that may have changed the
    // owner's table.
    Table* reg = registryOf(S, self, false);
    if (!reg) return {};
    reg->setIndex(f.id, Value());
    if (all) {
        for (auto& [k, v] : entriesOf(reg)) {
            if (v->get("dialogId"_key) != f.id) continue;
            // The entry goes before the balloon, so code run by the removal no longer finds it
            // under this key.
            reg->setIndex(k, Value());
            removeOne(S, v);
        }
    }
    return {};
}

Values getMessageDialogAndId(State& S, Args a) {
    Found f = balloonAndId(S, selfOf(S, a, "getMessageDialogAndId"), vm::arg(a, 1));
    return Values{Value(f.balloon), f.id};
}

Values findMessageDialog(State& S, Args a) {
    Table* self = selfOf(S, a, "findMessageDialog");
    Value id = vm::arg(a, 1);
    // A description may be passed in place of an id. The order dialogId, then textId is the one
    // showMessageDialog uses to choose the id, so the same description finds the balloon it
    // opened.
    if (Table* t = id.table()) id = orDefault(t->get("dialogId"_key), t->get("textId"_key));
    Table* reg = registryOf(S, self, false);
    if (!reg || id.isNil()) return {};
    Table* b = reg->index(id).table();
    // A balloon the engine has already deleted is gone even if its entry was left behind.
    if (!b || gone(b)) return {};
    return Values(Value(b));
}

// The chain a click of the balloon runs. Any answer other than false or nothing decides; when
// nobody decides the scene gets the command and this balloon starts hiding.
Value clickChain(State& S, Table* owner, Table* desc, Table* balloon) {
    return S.fn("balloon.onClick", [owner, desc, balloon](State& S, Args a) {
        Table* node = vm::arg(a, 0).table();
        // The command is the name of the clicked node, so a click on the ok button sends "ok".
        Value command = node ? node->get("name"_key) : Value();
        Value id = desc->get("dialogId"_key);
        Value handled;
        auto ask = [&](Table* who, bool withOwner) {
            // Once someone has answered, the remaining calls fall through here, which is what
            // makes the order of the ask lines below the order of precedence.
            if (decides(handled) || !who) return;
            Value f = who->get("onMessageClick"_key);
            if (!callable(f)) return;
            handled = withOwner ? callWith(S, f, {Value(who), command, id, Value(owner)}).first()
                                : callWith(S, f, {Value(who), command, id}).first();
        };
        // The task is read from the description at click time. All but the owner get the owner as
        // an extra last argument, since they may serve several objects.
        ask(desc->get("task"_key).table(), true);
        ask(owner, false);
        ask(S.global("level").table(), true);
        ask(S.global("event").table(), true);
        // A handler that decides also takes over the hiding: the balloon stays up unless that
        // handler closes it.
        if (!decides(handled)) {
            if (Table* scene = S.global("scene").table()) {
                Value f = scene->get("native_handleCommand"_key);
                if (callable(f)) callWith(S, f, {Value(scene), command, Value(owner)});
            }
            // The false limits the hiding to this balloon, so others with the same dialogId stay.
            owner->call("hideMessageDialog"_key, Value(balloon), Value(false),
                        orDefault(desc->get("delayBeforeHide"_key), Value(0)));
        }
        return Values(Value(true));
    });
}

// Makes a created balloon usable: click handler, registry entry, onShow, name and position, in
// that order. By the time onShow runs, the balloon can be found by its id and its buttons respond.
// A missing description is treated as an empty one, which leaves the balloon out of the registry.
Values setupBalloonDialog(State& S, Args a) {
    Table* self = selfOf(S, a, "setupBalloonDialog");
    Table* balloon = vm::arg(a, 1).table();
    check(S, balloon != nullptr, "setupBalloonDialog needs the balloon");
    Table* desc = vm::arg(a, 2).table();
    if (!desc) desc = S.newTable();
    // An onClick given in the description replaces the whole chain, including the automatic
    // hiding.
    if (desc->get("onClick"_key).isNil())
        desc->set("onClick"_key, clickChain(S, self, desc, balloon));

    Table* reg = registryOf(S, self, true);
    Value id = desc->get("dialogId"_key);
    if (!id.isNil()) {
        // The old balloon has to go before the new one is filed. If A holds "hello" and B arrives
        // with the same id, A's removal clears the entry and B is then stored. In the other order,
        // A would no longer be found as an entry, its dialogId would be used instead, and that
        // would wipe B's entry.
        if (Table* old = reg->index(id).table()) self->call("removeMessageDialog"_key, Value(old));
        reg->setIndex(id, Value(balloon));
    }

    Value onClick = desc->get("onClick"_key);
    balloon->set("onClick"_key, onClick);
    // Each node below the balloon gets the same handler, replacing one it had. The handler tells
    // the buttons apart by the node passed to it.
    for (Table* n = platform::getNext(balloon, balloon); n; n = platform::getNext(n, balloon))
        n->set("onClick"_key, onClick);

    Value show = balloon->get("onShow"_key);
    if (callable(show)) callWith(S, show, {Value(balloon)});
    Value name = balloon->get("name"_key);
    if (!name.isString() || name.str().empty())
        balloon->set("name"_key, id.isNil() ? S.str("Unnamed Message Dialog") : id);
    Value place = self->get("calcMessagePosition"_key);
    if (callable(place)) callWith(S, place, {Value(self)});
    return Values(Value(balloon));
}

// Turns a description into a balloon: defaults go into the copy, the child nodes and the node
// definition are built from it, the owner creates the node, and the setup step finishes it. The
// result is whatever that setup step returns, normally the balloon.
Values showMessageDialog(State& S, Args a) {
    Table* self = selfOf(S, a, "showMessageDialog");
    Table* d = shallowCopy(S, vm::arg(a, 1));
    bool phone = onPhone(S);
    // Width and text size grow by the same factor, so lines break in about the same places. On a
    // phone the defaults 550 and 40 become 632.5 and 46.
    double factor = phone ? kPhoneTextFactor : 1;

    if (d->get("text"_key).isNil() && d->get("textId"_key).isNil()) d->set("textId"_key, S.str(""));
    if (d->get("dialogId"_key).isNil()) {
        Value textId = d->get("textId"_key);
        // With a textId the id repeats, so showing the same text again on this owner replaces the
        // earlier balloon. Text given directly has no such key and gets a random number, so such
        // balloons normally stand side by side.
        d->set("dialogId"_key, textId.isNil() ? Value(engine::random(S, 1, 999999)) : textId);
    }
    for (auto [key, dflt] : {std::pair{"tipType", "point"}, std::pair{"tipSide", "center"},
                             std::pair{"bubbleLayer", ""}}) {
        if (d->get(key).isNil()) d->set(key, S.str(dflt));
    }
    if (d->get("maxLineCount"_key).isNil()) d->set("maxLineCount"_key, Value(4));
    double width =
        d->get("labelWidth"_key).numberOr(S.global("defaultMessageBalloonWidth").numberOr(550));
    d->set("labelWidth"_key, Value(width * factor));
    // The description was copied one level deep only, so these defaults are written into the
    // content table the caller passed.
    if (Table* content = d->get("content"_key).table()) {
        if (content->get("y"_key).isNil()) content->set("y"_key, Value(10));
        if (content->get("class"_key).isNil()) content->set("class"_key, S.str("Sprite"));
    }
    double textSize = d->get("textSize"_key).numberOr(40) * factor;
    d->set("textSize"_key, Value(textSize));
    if (d->get("textColor"_key).isNil()) d->set("textColor"_key, Value(0x000000));

    Table* children = S.newTable();
    children->append(Value(vm::tableOf(S, {{"class", "Sprite"}, {"name", "tip"}})));
    Table* message = vm::tableOf(S, {{"class", "TypeLabel"}, {"name", "message"}});
    message->rawset("text"_key, d->get("text"_key));
    message->rawset("maxWidth"_key, d->get("labelWidth"_key));
    message->rawset("wrapStyle"_key, S.str("word"));
    message->rawset("font"_key, orDefault(d->get("font"_key), S.str("main_font:fonts")));
    message->rawset("color0"_key, d->get("textColor"_key));
    for (const char* k : {"alpha1", "alpha2", "alpha3"})
        message->rawset(k, Value(0));
    message->rawset("anchor"_key, orDefault(d->get("anchor"_key), S.str("top")));
    message->rawset("x"_key, d->get("labelX"_key));
    message->rawset("textSize"_key, Value(textSize));
    message->rawset("lineHeight"_key, Value(textSize));
    message->rawset("y"_key, Value(-15));
    children->append(Value(message));
    Value section = d->get("portraitSection"_key), portraitAnim = d->get("portraitAnimation"_key);
    // The portrait needs both the section and the animation; with just one of them the balloon is
    // built without it.
    if (section.isString() && !section.str().empty() && portraitAnim.isString() &&
        !portraitAnim.str().empty()) {
        Table* portrait = vm::tableOf(S, {{"class", "SpriteExt"},
                                          {"name", "portrait"},
                                          {"x", 0},
                                          {"y", 0},
                                          {"anchor", "right"}});
        portrait->rawset("defaultSection"_key, section);
        portrait->rawset("baseAnimation"_key, portraitAnim);
        children->append(Value(portrait));
    }

    Table* def = vm::tableOf(S, {{"class", "BalloonDialog"}});
    def->rawset("owner"_key, Value(self));
    def->rawset("dialogId"_key, d->get("dialogId"_key));
    def->rawset("anchor"_key, S.str("top"));
    def->rawset("topPadding"_key, orDefault(d->get("topPadding"_key), Value(11)));
    def->rawset("sidePadding"_key, orDefault(d->get("sidePadding"_key), Value(20)));
    def->rawset("bottomPadding"_key, orDefault(d->get("bottomPadding"_key), Value(24)));
    def->rawset("contentOffsetY"_key, orDefault(d->get("contentOffsetY"_key), Value(0)));
    for (const char* k : {"textId", "choiceId", "tipType", "customTip", "tipSide", "maxLineCount"})
        def->rawset(k, d->get(k));
    def->rawset("restrictScreenPosition"_key, d->get("restrict"_key));
    def->rawset("doPopIn"_key, d->get("doPopIn"_key));
    def->rawset("doPopOut"_key, d->get("doPopOut"_key));
    def->rawset("children"_key, Value(children));
    def->rawset("content"_key, d->get("content"_key));
    def->rawset("customImage"_key, d->get("customImage"_key));
    // Converted even when absent, so the balloon gets a point table, with 0 and 0 as the default.
    def->rawset("offset"_key, Value(toPoint(S, d->get("offset"_key), Value())));
    def->rawset("onTaskSkip"_key, d->get("onTaskSkip"_key));
    def->rawset("bubbleLayer"_key, d->get("bubbleLayer"_key));

    Value balloon = self->call("newChild"_key, Value(def)).first();
    check(S, balloon.isTable(), "newChild gave no balloon");
    // Looked up on the owner first, so an object may supply its own setup step; the one on the
    // Object class is used when the owner has none.
    Value setup = self->get("setupBalloonDialog"_key);
    if (!callable(setup)) setup = engine::getClass(S, "Object"_key)->get("setupBalloonDialog"_key);
    // The description goes along, not the node definition, because task, onClick and
    // delayBeforeHide are read from it and were not copied into the definition.
    return Values(callWith(S, setup, {Value(self), balloon, Value(d)}).first());
}

// ---- buttons ----

Table* buttonLabel(State& S, const char* name, const char* anchor, const char* textId,
                   const char* align) {
    Table* setups = S.global("setups").table();
    Table* label = vm::tableOf(S, {{"class", "Label"},
                                   {"name", name},
                                   {"anchor", anchor},
                                   {"textId", textId},
                                   {"align", align},
                                   {"textSize", 66}});
    // Without a setups table the style is left unset, and the label is still built. The button
    // below follows the same rule.
    label->rawset("style"_key, setups ? setups->get("outline"_key) : Value());
    label->rawset("color1"_key, Value(0x0097b7));
    label->rawset("color0"_key, Value(0xa5f8fd));
    return label;
}

Table* button(State& S, const char* name, const char* anchor, Value x, const char* style,
              Table* label) {
    Table* setups = S.global("setups").table();
    Table* b = vm::tableOf(S, {{"class", "Button"}, {"name", name}, {"anchor", anchor}, {"y", 32}});
    b->rawset("x"_key, x);
    b->rawset("style"_key, setups ? setups->get(style) : Value());
    b->rawset("matchSizeToLabel"_key, Value(true));
    // On a phone the button is enlarged as a whole, so its label size of 66 needs no factor of its
    // own.
    b->rawset("scale"_key, Value(onPhone(S) ? kPhoneButtonScale : 1.0));
    b->rawset("children"_key, Value(vm::listOf(S, {Value(label)})));
    return b;
}

// Skipping the task presses this button of the balloon.
Value pressOnSkip(State& S, const char* buttonName) {
    // Copied into a string so that the handler owns the name and does not depend on the caller's
    // pointer when it runs later.
    std::string name = buttonName;
    return S.fn("balloon.onTaskSkip", [name](State& S, Args a) {
        Table* balloon = vm::arg(a, 0).table();
        if (!balloon || gone(balloon)) return Values();
        Value getChild = balloon->get("getChild"_key);
        Table* node = callable(getChild)
                          ? callWith(S, getChild, {Value(balloon), S.str(name)}).first().table()
                          : platform::findByName(balloon, name);
        // A description with its own content may have no button of this name; skipping then does
        // nothing here.
        if (!node) return Values();
        Value f = node->get("onClick"_key);
        // This is the handler setup put on the button, and it gets the button as its first
        // argument. A skip therefore takes the same path as a real click, with the same command.
        if (callable(f)) callWith(S, f, {Value(node)});
        return Values();
    });
}

Values showOkMessage(State& S, Args a) {
    Table* self = selfOf(S, a, "showOkMessage");
    Table* d = shallowCopy(S, vm::arg(a, 1));
    if (d->get("contentOffsetY"_key).isNil()) d->set("contentOffsetY"_key, Value(0));
    if (d->get("content"_key).isNil()) {
        Table* content = S.newTable();
        // Setting y here, 0 by default, keeps showMessageDialog from applying its own default of
        // 10; the missing class is still filled in there.
        content->rawset("y"_key, d->get("contentOffsetY"_key));
        Table* ok = button(S, "ok", "top", Value(0), "btn",
                           buttonLabel(S, "balloon_ok", "top", "BUTTON_OK", "center"));
        content->rawset("children"_key, Value(vm::listOf(S, {Value(ok)})));
        d->set("content"_key, Value(content));
    }
    // Set after the copy, so it replaces an onTaskSkip from the caller, also when the caller
    // brought the content.
    d->set("onTaskSkip"_key, pressOnSkip(S, "ok"));
    return Values(self->call("showMessageDialog"_key, Value(d)).first());
}

// Works like the ok variant with two buttons. Skipping the task counts as the answer no.
Values showYesNoMessage(State& S, Args a) {
    Table* self = selfOf(S, a, "showYesNoMessage");
    Table* d = shallowCopy(S, vm::arg(a, 1));
    if (d->get("contentOffsetY"_key).isNil()) d->set("contentOffsetY"_key, Value(0));
    if (d->get("spacing"_key).isNil()) d->set("spacing"_key, Value(30));
    if (d->get("content"_key).isNil()) {
        Table* content = vm::tableOf(S, {{"anchor", "bottom"}});
        content->rawset("y"_key, d->get("contentOffsetY"_key));
        Table* yes = button(S, "yes", "topRight", Value(50), "silent_btn",
                            buttonLabel(S, "balloon_yes", "topRight", "BUTTON_YES", "center"));
        Table* no =
            button(S, "no", "topLeft", Value(d->get("spacing"_key).numberOr(30) / 2), "silent_btn",
                   buttonLabel(S, "balloon_no", "topLeft", "BUTTON_NO", "right"));
        content->rawset("children"_key, Value(vm::listOf(S, {Value(yes), Value(no)})));
        d->set("content"_key, Value(content));
    }
    d->set("onTaskSkip"_key, pressOnSkip(S, "no"));
    return Values(self->call("showMessageDialog"_key, Value(d)).first());
}

Values showInputMessage(State& S, Args) {
    check(S, false, "Text typing in dialog bubbles has not been implemented yet!");
    return {};
}

}  // namespace

// Installs the balloon methods on the class it is given, which should be the Object class, since
// showMessageDialog falls back to that class for its setup step. It also publishes toPoint as a
// global for scripts.
void defineSpeechBalloons(State& S, Table* objectClass) {
    defineMethod(objectClass, "showMessageDialog", showMessageDialog);
    defineMethod(objectClass, "setupBalloonDialog", setupBalloonDialog);
    defineMethod(objectClass, "showOkMessage", showOkMessage);
    defineMethod(objectClass, "showYesNoMessage", showYesNoMessage);
    defineMethod(objectClass, "showInputMessage", showInputMessage);
    defineMethod(objectClass, "getMessageDialogAndId", getMessageDialogAndId);
    defineMethod(objectClass, "findMessageDialog", findMessageDialog);
    defineMethod(objectClass, "hideMessageDialog", hideMessageDialog);
    defineMethod(objectClass, "removeMessageDialog", removeMessageDialog);
    S.setGlobal("toPoint", S.fn("toPoint", [](State& S, Args a) {
        return Values(Value(toPoint(S, vm::arg(a, 0), vm::arg(a, 1))));
    }));
}

}  // namespace script
