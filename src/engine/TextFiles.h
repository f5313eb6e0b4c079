// The reader of a language's text files (localization/<folder>/script/<file>): the registry
// statement `texts = texts or {}`, then one `texts["KEY"] = "text"` (or `= nil`) per line,
// comment lines and blank lines. Nothing else is accepted, so a translator's slip is caught at
// its line instead of silently changing another key.
#pragma once

#include <string>
#include <string_view>

#include "vm/State.h"

namespace engine {

// Applies one text file to the registry `texts`. A malformed line, or an assignment while no
// registry exists, raises "<file>:line <L>: <what>" and changes nothing of the registry.
void applyTextFile(vm::State& S, std::string_view text, const std::string& file);

// True for module paths that are text files (under localization/).
bool isTextFilePath(std::string_view path);

}  // namespace engine
