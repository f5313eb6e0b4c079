// Lookups over the hint layouts of the data module script/Hints (`hintDesc`, keyed by hint id).
#pragma once

#include <string_view>

#include "vm/State.h"

namespace script {

// The flag names a descriptor's `flags` text may hold, as bits.
enum HintFlag : unsigned {
    kBlockInputToLevel = 1u << 0,
    kUnblockInputToSubject = 1u << 1,
    kCloseOnClickAnywhere = 1u << 2,
    kCloseOnClickSubject = 1u << 3,
};

// A point and a node's box in level coordinates; y grows downwards, (x, y) is the top left.
struct HintPoint {
    double x = 0, y = 0;
};
struct HintBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// The descriptor of a hint id, or null.
vm::Table* hintDescriptor(vm::State& S, std::string_view id);

// The set of `flags`: comma-separated names in any order, blanks around them ignored. A name
// that is no flag is an error, so a misspelt flag never silently unblocks the level.
unsigned hintFlags(vm::State& S, vm::Table* desc);

// Whether `node` is one of the descriptor's `subjects`.
bool isHintSubject(vm::Table* desc, std::string_view node);

// Whether a click on the level node `node` reaches it while the hint shows.
bool hintLetsClickThrough(vm::State& S, vm::Table* desc, std::string_view node);

// Whether a click on `node` closes the hint.
bool hintClosesOnClick(vm::State& S, vm::Table* desc, std::string_view node);

// The point the pointer aims at: the middle of the target's top or bottom edge as
// `targetAnchor` says (its centre without one), moved by `targetOffset`.
HintPoint hintAimPoint(vm::Table* desc, const HintBox& target);

// Whether the hint shows a pointer: every `pointerType` but "None".
bool hintShowsPointer(vm::Table* desc);

}  // namespace script
