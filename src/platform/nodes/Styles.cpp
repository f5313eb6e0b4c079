/*
 * Fills a node from up to two style tables, with the order of the array setting their rank: the
 * descriptor's own keys win, then `style`, then `setup`. Both names are looked up before the first
 * write, so an unknown one stops with the node untouched.
 */
#include "platform/nodes/Styles.h"

#include <string>

namespace platform {

namespace {

vm::Table* namedStyle(vm::State& S, vm::Value name) {
    vm::Table* setups = S.global("setups"_key).table();
    vm::Table* style = setups ? setups->rawget(name).table() : nullptr;
    if (!style) S.error("Unknown style '" + std::string(name.str()) + "' in setups");
    return style;
}

}  // namespace

void applyStyles(vm::State& S, vm::Table* node, vm::Table* desc) {
    vm::Table* styles[2] = {};
    vm::Value style = desc->rawget("style"), setup = desc->rawget("setup");
    if (style.isTable()) styles[0] = style.table();
    if (style.isString()) styles[0] = namedStyle(S, style);
    if (setup.isString()) styles[1] = namedStyle(S, setup);
    vm::Table* given = nullptr;  // keys a style already gave
    for (vm::Table* st : styles) {
        if (!st) continue;
        st->forEach([&](vm::Value k, vm::Value v) {
            // With style {x=1} and setup {x=2, y=3}, x stays 1 and y becomes 3.
            if (!desc->rawget(k).isNil() || (given && !given->rawget(k).isNil())) return;
            node->setIndex(k, v);
            if (!given) given = S.newTable();
            given->rawset(k, vm::Value(true));
        });
    }
}

}  // namespace platform
