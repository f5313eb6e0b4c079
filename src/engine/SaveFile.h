// The save-file writer (`SerializedTable` texts, the "return" form, JSON) and its reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Files.h"
#include "vm/State.h"

namespace engine {

// The text that rebuilds `value` under `rootName`: one sorted assignment per entry. An absent or
// false value writes the global of that name. `compactLevel` (a number; nil or negative: never)
// is the nesting level from which tables are written as constructors; `endText` (nil: the
// default) follows the entries.
std::string serialize(vm::State& S, vm::Value rootName, vm::Value value,
                      vm::Value compactLevel = {}, vm::Value endText = {});

// JSON text of a value; `whitespace` adds line breaks and tab indents.
std::string serializeToJSON(vm::State& S, vm::Value value, bool whitespace = false);

// Writes the byte-order mark and `text` to `path`, replacing the file whole: the bytes go to a
// temporary file beside it that is then renamed over it, so a failed or interrupted write never
// leaves half a file (temporaries of crashed saves go at the next save beside them). The path
// must lead into the saved-data folder and the bytes fit `kMaxSaveFileBytes`. Gives the error
// ("<path>: <reason>"), or nothing on success. An empty path writes nothing and gives nothing.
std::optional<std::string> saveStringToFile(vm::State& S, std::string_view text,
                                            std::string_view path);

struct SaveResult {
    std::string text;
    std::optional<std::string> error;
};

// Backs up the old content of a ".dtt" file to "_backup.dtt", then writes `serialize` of the
// table (plus a line break) to `path`. The new content is on disk before the backup changes; a
// backup that fails is the error and nothing is saved.
SaveResult serializeTable(vm::State& S, vm::Value rootName, vm::Value table, std::string_view path,
                          vm::Value compactLevel = {});

// "return " and the table as one constructor, written to `path`.
SaveResult serializeTableReturnStyle(vm::State& S, vm::Value table, std::string_view path);

// Reads a `SerializedTable` file back without running anything: the value built under
// `rootName`, or nil when the file is missing, outside the data and saved-data folders, too
// large, cut short (it does not end as the writer ends a file) or does not read (never
// half-built); for a ".dtt" file its "_backup.dtt" is tried then. No global is touched. The
// text form takes any text the writer's `serialize` gives.
vm::Value readSerializedFile(vm::State& S, const std::string& path, std::string_view rootName);
vm::Value readSerializedText(vm::State& S, std::string_view text, std::string_view rootName);

// The largest save the writer makes and the reader takes, and the deepest nesting both handle.
inline constexpr size_t kMaxSaveFileBytes = kMaxFileBytes;
inline constexpr int kMaxSaveNesting = 200;

// Makes the folders of a file path (everything before its last "/"). False when that fails.
bool createFilePath(std::string_view filePath);

}  // namespace engine
