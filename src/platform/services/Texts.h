// The text registry `texts` as the engine fills it: one language's folder of eight text files,
// and `WM.getText`.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vm/State.h"

namespace platform {

// The files every language folder holds under localization/<folder>/script/.
inline constexpr std::array<std::string_view, 8> kTextFiles = {
    "Credits",    "Room1_Text", "Room2_Text", "Room3_Text",
    "Room4_Text", "Room5_Text", "Room6_Text", "Text",
};

// Fills `texts` afresh with the eight files of a language folder ("de.lproj"). The registry is
// made empty first, so the files may run in any order and no text of another language stays.
// A missing file or a malformed line is an error naming the file (and the line).
void loadTexts(vm::State& S, std::string_view folder);

// The registry's texts, kept while a level's script state is renewed: the next level shows the
// language the player chose without reading its files again.
struct KeptTexts {
    bool present = false;
    std::vector<std::pair<std::string, std::string>> entries;
};
KeptTexts keepTexts(vm::State& S);
void restoreTexts(vm::State& S, const KeptTexts& kept);

// What a label, balloon or floater shows: its own `text` when it has one, else the registry's
// text for `textId`, else the key itself ("" without either).
std::string shownText(vm::State& S, vm::Value text, vm::Value textId);

// What a floater shows of its look (the style under the request): its text, then its bonus
// template filled with the points, "" when it shows no text. A bonus template that is not one
// "%s" (and "%%") shows as written.
std::string floaterText(vm::State& S, vm::Table* look, vm::Value points);

// `WM.getText(key)`: the registry's text of the key, or nothing.
void registerTextServices(vm::State& S);

}  // namespace platform
