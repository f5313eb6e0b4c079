// Files that data can reach: every path a script gives is resolved (links included) and kept
// inside its folder, and every read is bounded before it happens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vm/State.h"

namespace engine {

// The largest file the game reads or writes: data modules, level scripts and save files alike.
inline constexpr size_t kMaxFileBytes = 4u << 20;

// The folders of a state: the data roots (read), and the saved-data folder (read and written).
// The default saved-data folder is $VELLAMORE_SAVED_DATA, else "saved" under the current
// directory; `savedDataDir` always ends with "/".
void setSavedDataDir(vm::State& S, std::string dir);
std::string savedDataDir(vm::State& S);
const std::vector<std::string>& dataRootsOf(vm::State& S);

// Where a given path really leads, when that is inside the saved-data folder (writable) or
// inside a data root or the saved-data folder (readable). A relative path is taken from the
// saved-data folder. Nothing: `error` names the path and why.
std::optional<std::string> writablePath(vm::State& S, std::string_view path, std::string* error);
std::optional<std::string> readablePath(vm::State& S, std::string_view path, std::string* error);
// Where `file` (a path below `root`) really leads, when that stays inside `root`.
std::optional<std::string> pathInside(const std::string& root, const std::string& file,
                                      std::string* error);

// The whole content of a regular file of at most `limit` bytes. The size is checked on the
// opened file before anything is read, and nothing waits on a pipe or a device.
std::optional<std::string> readBoundedFile(const std::string& file, size_t limit,
                                           std::string* error);

}  // namespace engine
