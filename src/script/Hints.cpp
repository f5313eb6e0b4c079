// Lookups over the hint layouts of the data module script/Hints (data/script/Hints.lua); the
// module itself is data, so nothing is registered here.
#include "script/Hints.h"

#include <string>

namespace script {

namespace {

using vm::State;
using vm::Table;
using vm::Value;

// Answers questions about a hint from its descriptor table without changing it. hintDescriptor
// finds the table; the two click tests then parse its flags text into bits on each call and
// consult the subject list where a flag limits the answer to subjects. Callers must check the
// descriptor for null first, because the other functions use it unchecked.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Names must match exactly, including case; 0 means unknown, which hintFlags turns into an error.
unsigned flagOf(std::string_view name) {
    if (name == "BlockInputToLevel") return kBlockInputToLevel;
    if (name == "UnblockInputToSubject") return kUnblockInputToSubject;
    if (name == "CloseOnClickAnywhere") return kCloseOnClickAnywhere;
    if (name == "CloseOnClickSubject") return kCloseOnClickSubject;
    return 0;
}

}  // namespace

Table* hintDescriptor(State& S, std::string_view id) {
    Table* all = S.global("hintDesc").table();
    return all ? all->rawget(id).table() : nullptr;
}

unsigned hintFlags(State& S, Table* desc) {
    std::string_view text = desc->rawget("flags").str();
    unsigned flags = 0;
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view name = trimmed(text.substr(0, comma));
        // Without this test the last name would loop forever, as npos + 1 wraps round to 0 and
        // gives the same text again.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // Empty pieces are skipped, so a doubled or trailing comma does no harm.
        if (name.empty()) continue;
        unsigned flag = flagOf(name);
        if (!flag) S.error("Unknown hint flag '" + std::string(name) + "'");
        flags |= flag;
    }
    return flags;
}

bool isHintSubject(Table* desc, std::string_view node) {
    Table* subjects = desc->rawget("subjects").table();
    if (!subjects) return false;
    for (size_t i = 1; i <= subjects->length(); ++i) {
        Value v = subjects->rawgeti(static_cast<int64_t>(i));
        if (v.isString() && v.str() == node) return true;
    }
    return false;
}

bool hintLetsClickThrough(State& S, Table* desc, std::string_view node) {
    unsigned flags = hintFlags(S, desc);
    if (!(flags & kBlockInputToLevel)) return true;
    // Once the level is blocked, a click needs both the unblock flag and a listed subject to get
    // through.
    return (flags & kUnblockInputToSubject) && isHintSubject(desc, node);
}

bool hintClosesOnClick(State& S, Table* desc, std::string_view node) {
    unsigned flags = hintFlags(S, desc);
    if (flags & kCloseOnClickAnywhere) return true;
    return (flags & kCloseOnClickSubject) && isHintSubject(desc, node);
}

// A box at (100, 50) sized 40 by 20 with anchor "top" gives (120, 50); an offset of (0, -10) moves
// that to (120, 40).
HintPoint hintAimPoint(Table* desc, const HintBox& target) {
    HintPoint p{target.x + target.width / 2, target.y + target.height / 2};
    std::string_view anchor = desc->rawget("targetAnchor").str();
    if (anchor == "top") p.y = target.y;
    if (anchor == "bottom") p.y = target.y + target.height;
    if (Table* offset = desc->rawget("targetOffset").table()) {
        p.x += offset->get("x").number();
        p.y += offset->get("y").number();
    }
    return p;
}

bool hintShowsPointer(Table* desc) {
    return desc->rawget("pointerType").str() != "None";
}

}  // namespace script
