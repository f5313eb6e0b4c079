/*
 * Turns script values into sorted assignment text or JSON, puts that text on disk, and reads the
 * assignment text back. A save builds its text first, then checks the path and size, makes the
 * folders, writes a temporary file and renames it over the target. Saves whose path contains
 * ".dtt" also copy the previous content to a backup, which readSerializedFile falls back to when
 * the main file gives nothing. The reader accepts what the writer's rules produce and gives nil
 * for a text it refuses, so nesting and size limits are shared by both sides. openSaveFile offers
 * the writing half to scripts.
 */
#include "engine/SaveFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Files.h"
#include "engine/Print.h"
#include "engine/Runtime.h"
#include "engine/Utilities.h"
#include "vm/Literal.h"

namespace engine {

namespace {

using vm::Table;
using vm::Value;

// Saved text is written behind this mark, which counts towards the size limit; readSerialized
// strips it before parsing.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// A list of 30 items may still go on one line; with 31 the constructor puts each item on its own
// line.
constexpr size_t kMaxInlineItems = 30;

// ---- literal and key forms ----

bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    auto alpha = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (!alpha(s.front())) return false;
    return std::all_of(s.begin(), s.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

// A field named with one of these words cannot follow a dot, so keyForm writes it in brackets.
bool isReservedWord(std::string_view s) {
    static const std::unordered_set<std::string_view> words = {
        "and", "break",    "do",     "else", "elseif", "end",   "false",
        "for", "function", "if",     "in",   "local",  "nil",   "not",
        "or",  "repeat",   "return", "then", "true",   "until", "while"};
    return words.count(s) > 0;
}

// NaN has no literal; it is treated like a value of another kind.
bool isLiteral(Value v) {
    return v.isBool() || v.isString() || (v.isNumber() && !std::isnan(v.number()));
}

std::string literalText(Value v) {
    if (v.isBool()) return v.boolean() ? "true" : "false";
    if (v.isString()) return quoteText(v.str());
    // "inf" would read back as a name; an overflowing literal reads back as infinity.
    if (std::isinf(v.number())) return v.number() > 0 ? "1e999" : "-1e999";
    return vm::State::numberToString(v.number());
}

// The key as a path segment (".name", "[10]", "[\"end\"]"), or bare ("name") inside a
// constructor.
std::string keyForm(vm::State& S, Value key, bool dotted) {
    if (key.isString() && isIdentifier(key.str()) && !isReservedWord(key.str()))
        return (dotted ? "." : "") + std::string(key.str());
    if (isLiteral(key)) return "[" + literalText(key) + "]";
    // A table or function as key raises and ends the whole serialization, while a value of such a
    // kind is left out or written as text.
    S.error(std::string("Trying to serialize a key that is a ") + key.typeName());
}

// Sorting makes the output independent of table iteration order. The reader refuses an entry whose
// holder is not built yet, so "a = a or {}" has to come ahead of "a.b = 1".
void sortNaturally(std::vector<std::string>& items) {
    std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        return naturalCompare(a, b) < 0;
    });
}

std::string join(const std::vector<std::string>& items, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += sep;
        out += items[i];
    }
    return out;
}

// The list part as the constructor sees it: items 1..n up to the first hole.
size_t listLength(const Table* t) {
    size_t n = 0;
    while (!t->rawgeti(static_cast<int64_t>(n) + 1).isNil())
        ++n;
    return n;
}

// With n = 2, the keys 1 and 2 belong to the list; 0, 1.5 and 4 do not and are written as fields.
bool isListKey(Value key, size_t n) {
    if (!key.isNumber()) return false;
    double d = key.number();
    return d >= 1 && d <= static_cast<double>(n) && d == std::floor(d);
}

// The reader parses with the same nesting limit, so a deeper table is refused here instead of
// giving a save that cannot be loaded.
[[noreturn]] void tooDeep(vm::State& S) {
    S.error("Trying to serialize a table nested deeper than " + std::to_string(kMaxSaveNesting) +
            " levels");
}

// ---- the SerializedTable writer ----

class Writer {
  public:
    Writer(vm::State& S, std::optional<double> compactFrom) : S(S), compactFrom_(compactFrom) {}

    // The walk from the root. With the empty root name the root is written as its right side
    // alone, and a table root (having no path to write fields under) as one constructor.
    void walkRoot(const std::string& root, Value v) {
        if (!root.empty()) return walk(root, v, 1);
        if (Table* t = v.table()) {
            // The root has no path here, so a cycle back to it is reported instead of being
            // written as a reference.
            met_[t] = std::nullopt;
            entries_.push_back(constructor(t, "", 1));
        } else if (isLiteral(v)) {
            entries_.push_back(literalText(v));
        }
    }

    std::string finish(std::string_view endText) {
        sortNaturally(entries_);
        return join(entries_, "\n") + std::string(endText);
    }

  private:
    void walk(const std::string& path, Value v, int level) {
        if (Table* t = v.table()) {
            if (auto it = met_.find(t); it != met_.end()) {
                // If "t.a" was written first and t.b holds the same table, the line is "t.b =
                // t.a".
                if (it->second)
                    entries_.push_back(path + " = " + *it->second);
                else
                    reportIllegal(t);
                return;
            }
            if (level > kMaxSaveNesting) tooDeep(S);
            // Recorded before the children are walked, so a cycle finds the table in `met_` and
            // stops there.
            met_[t] = path;
            if (t->empty()) {
                entries_.push_back(path + " = " + path + " or {}");
            } else if (isCompact(t, level)) {
                entries_.push_back(path + " = " + constructor(t, "", level));
            } else {
                // The "or {}" form keeps a table that is already there when the text is applied,
                // so the child lines merge into it instead of replacing it.
                entries_.push_back(path + " = " + path + " or {}");
                t->forEach([&](Value k, Value item) {
                    walk(path + keyForm(S, k, true), item, level + 1);
                });
            }
        } else if (isLiteral(v)) {
            // Functions, engine handles and NaN match neither branch and leave no line.
            entries_.push_back(path + " = " + literalText(v));
        }
    }

    // The class's own `__allowCompactSerialize` decides first, in either direction. Otherwise the
    // level counts: with a compact level of 2 the root at level 1 is spread over lines and its
    // child tables become constructors; with 0 the root is one constructor too; without a level
    // none is.
    bool isCompact(Table* t, int level) const {
        if (Table* cls = t->meta()) {
            Value own = cls->rawget("__allowCompactSerialize");
            if (!own.isNil()) return own.truthy();
        }
        return compactFrom_ && level >= *compactFrom_;
    }

    void reportIllegal(Table* t) {
        printLine(S, "Error: value marked as 'illegal' (" + oneLineText(S, Value(t)) + ")");
    }

    // A value inside a constructor; nothing when it is left out.
    std::optional<std::string> itemText(Value v, const std::string& indent, int depth) {
        if (Table* t = v.table()) {
            if (auto it = met_.find(t); it != met_.end()) {
                if (it->second) return *it->second;
                reportIllegal(t);
                return std::nullopt;
            }
            // Marked without a path before descending, so a table that contains itself is reported
            // on the second meeting instead of recursing.
            met_[t] = std::nullopt;
            return constructor(t, indent, depth + 1);
        }
        if (isLiteral(v)) return literalText(v);
        // Inside a constructor a function or NaN becomes its quoted text, whereas `walk` drops
        // such a value.
        return quoteText(S.toString(v));
    }

    std::string constructor(Table* t, const std::string& indent, int depth) {
        if (depth > kMaxSaveNesting) tooDeep(S);
        if (t->empty()) return "{}";
        size_t n = listLength(t);
        // The one-line form needs a list part within the limit and no table or string among the
        // values; a class can forbid it. For example {1, 2, x = 3} gives "{ 1, 2, x=3, }".
        bool inlineAllowed = !(t->meta() && t->meta()->rawget("__allowInlineSerialize").isFalse());
        bool simple = n <= kMaxInlineItems;
        t->forEach([&](Value, Value v) { simple = simple && !v.isTable() && !v.isString(); });

        std::vector<std::string> items;
        std::vector<std::string> fields;
        if (inlineAllowed && simple) {
            // itemText gives nothing only for tables, and `simple` has ruled those out, so its
            // result can be dereferenced directly here and in the field loop.
            for (size_t i = 1; i <= n; ++i)
                items.push_back(*itemText(t->rawgeti(static_cast<int64_t>(i)), indent, depth));
            t->forEach([&](Value k, Value v) {
                if (!isListKey(k, n))
                    fields.push_back(keyForm(S, k, false) + "=" + *itemText(v, indent, depth));
            });
            sortNaturally(fields);
            items.insert(items.end(), fields.begin(), fields.end());
            return "{ " + join(items, ", ") + ", }";
        }

        std::string inner = indent + "\t";
        // Items are indented one tab deeper than the braces. itemText may leave a table out here,
        // so its result is tested before a line is added.
        for (size_t i = 1; i <= n; ++i) {
            if (auto text = itemText(t->rawgeti(static_cast<int64_t>(i)), inner, depth))
                items.push_back(inner + *text);
        }
        t->forEach([&](Value k, Value v) {
            if (isListKey(k, n)) return;
            std::string key = keyForm(S, k, false);
            if (auto text = itemText(v, inner, depth))
                fields.push_back(inner + key + " = " + *text);
        });
        sortNaturally(fields);
        items.insert(items.end(), fields.begin(), fields.end());
        // Every item left out: "{\n,\n}" would not read back.
        if (items.empty()) return "{}";
        return "{\n" + join(items, ",\n") + ",\n" + indent + "}";
    }

    vm::State& S;
    // Nothing here means that the level makes no table compact.
    std::optional<double> compactFrom_;
    // Tables met in this call and the path they were first written at (none inside a constructor).
    std::unordered_map<Table*, std::optional<std::string>> met_;
    std::vector<std::string> entries_;
};

// ---- JSON ----

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    // The bytes are taken as unsigned so that those from 0x80 up, as in UTF-8 text, pass through
    // unchanged instead of looking smaller than 0x20.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// `value` and `table` call each other down the tree. `open_` holds just the tables around the
// current one, so a table used twice side by side is written twice, and a table inside itself
// raises.
class JsonWriter {
  public:
    JsonWriter(vm::State& S, bool whitespace) : S(S), ws_(whitespace) {}

    std::string value(Value v, const std::string& indent) {
        switch (v.type()) {
            case vm::Type::Boolean:
                return v.boolean() ? "true" : "false";
            case vm::Type::Number:
                // JSON has no literal for infinities or NaN.
                return std::isfinite(v.number()) ? vm::State::numberToString(v.number()) : "null";
            case vm::Type::String:
                return jsonString(v.str());
            case vm::Type::Table:
                return table(v.table(), indent);
            default:  // nothing, functions and engine handles
                return "null";
        }
    }

  private:
    std::string table(Table* t, const std::string& indent) {
        if (open_.count(t)) S.error("Trying to save a recursive table into JSON. Impossibru!");
        if (open_.size() >= static_cast<size_t>(kMaxSaveNesting)) tooDeep(S);
        open_.insert(t);
        std::string inner = indent + "\t";
        size_t n = t->length();
        bool isArray = true;
        // A table is an array when its keys all lie in 1..length, so an empty table is written as
        // an array. A mix such as {1, x = 2} is treated as an object and raises on its number key.
        t->forEach([&](Value k, Value) { isArray = isArray && isListKey(k, n); });

        std::vector<std::string> items;
        if (isArray) {
            for (size_t i = 1; i <= n; ++i)
                items.push_back(value(t->rawgeti(static_cast<int64_t>(i)), inner));
        } else {
            // Object fields come out in table iteration order; unlike the assignment form they are
            // not sorted.
            t->forEach([&](Value k, Value v) {
                if (!k.isString())
                    S.error(std::string("Cannot serialize a key of type '") + k.typeName() +
                            "' key: '" + S.toString(k));
                items.push_back(jsonString(k.str()) + (ws_ ? ": " : ":") + value(v, inner));
            });
        }
        open_.erase(t);

        std::string out = isArray ? "[" : "{";
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) out += ws_ ? ", " : ",";
            if (ws_) out += "\n" + inner;
            out += items[i];
        }
        if (ws_) out += "\n" + indent;
        return out + (isArray ? "]" : "}");
    }

    vm::State& S;
    bool ws_;
    std::unordered_set<Table*> open_;  // the enclosing tables of the one being written
};

// ---- files ----

std::string failure(std::string_view path, int err) {
    return std::string(path) + ": " + std::strerror(err);
}

// A single write may take fewer bytes than asked: of 10 bytes 4 may go out, and the loop sends the
// other 6. An interrupted call is repeated; on another failure errno is left for the caller to
// report.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Temporaries of saves that a crash cut short: "<name>.tmp-<pid>" of a process that is gone.
void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string digits = name.substr(prefix.size());
        // Nine digits at most keep the number within the range of std::stol and a 32-bit pid_t, so
        // the conversion cannot throw.
        if (digits.empty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid == ::getpid()) continue;                      // ours is handled where it is made
        // Signal 0 delivers nothing and just asks whether the process exists; EPERM means that it
        // does but may not be signalled by us.
        if (::kill(pid, 0) == 0 || errno == EPERM) continue;  // a live save of another process
        if (it->is_regular_file(ec)) ::unlink(it->path().c_str());
    }
}

// A complete new content, on disk beside its target, not yet in its place.
struct PendingFile {
    // The temporary file this object owns, or empty when there is none: before it is created and
    // after a rename, removal or move. The destructor deletes whatever is still named here.
    std::string tmp;
    std::string target;
    // The path as the caller gave it, used in messages; `target` is the resolved one.
    std::string shown;
    std::optional<std::string> error;

    PendingFile() = default;
    // The source's `tmp` has to end up empty, or its destructor would delete the file that now
    // belongs to the new object.
    PendingFile(PendingFile&& o) noexcept
        : tmp(std::exchange(o.tmp, {})),
          target(std::move(o.target)),
          shown(std::move(o.shown)),
          error(std::move(o.error)) {}
    PendingFile& operator=(PendingFile&&) = delete;

    // Puts the content in place of the target, whole; afterwards the pending file is gone.
    std::optional<std::string> commit() {
        // An error from the preparation comes back unchanged, so callers can chain prepareFile and
        // commit without a check in between.
        if (error) return error;
        if (::rename(tmp.c_str(), target.c_str()) != 0) return abandon(errno);
        tmp.clear();
        return std::nullopt;
    }
    // The error number arrives as an argument, fixed before unlink can change errno.
    std::string abandon(int err) {
        if (!tmp.empty()) ::unlink(tmp.c_str());
        tmp.clear();
        return failure(shown, err);
    }
    ~PendingFile() {
        if (!tmp.empty()) ::unlink(tmp.c_str());
    }
};

// Writes `head` and `body` to a temporary file in the target's folder and syncs it; `commit`
// then renames it over the target, so no failure or crash ever leaves half a file.
PendingFile prepareFile(std::string path, const std::string& shown, std::string_view head,
                        std::string_view body) {
    PendingFile pf;
    pf.shown = shown;
    auto fail = [&](int err) {
        pf.error = pf.abandon(err);
        return std::move(pf);
    };
    std::error_code ec;
    // A link keeps pointing at the saved file, as when writing through it.
    if (std::filesystem::is_symlink(path, ec)) {
        auto target = std::filesystem::canonical(path, ec);
        if (!ec) path = target.string();
    }
    pf.target = path;
    struct stat old {};
    bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return fail(EISDIR);
        // The rename would replace a file we may not write; refuse as opening it would.
        if (::access(path.c_str(), W_OK) != 0) return fail(errno);
    }
    removeStaleTemporaries(path);
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    auto openTmp = [&] {
        // O_EXCL makes an existing name fail with EEXIST instead of being reused. The umask
        // narrows the mode for a new target; an existing target's mode is copied below.
        return ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    };
    int fd = openTmp();
    if (fd < 0 && errno == EEXIST) {  // left by a crash of an earlier run with our pid
        // One retry follows the removal. If the removal fails, errno is set back to EEXIST so that
        // the message names the original cause.
        if (::unlink(tmp.c_str()) == 0)
            fd = openTmp();
        else
            errno = EEXIST;
    }
    if (fd < 0) return fail(errno);
    // Set only once the open has succeeded, so the cleanup does not delete a file that this call
    // failed to create.
    pf.tmp = tmp;
    // The rename puts a new file in the old one's place, so the old permission bits are carried
    // over first; the mask drops the file type bits.
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) {
        int err = errno;
        ::close(fd);
        return fail(err);
    }
    // The sync comes before the rename; otherwise a crash could leave the new name pointing at
    // content that had not reached the disk.
    if (!writeAll(fd, head) || !writeAll(fd, body) || ::fsync(fd) != 0) {
        // Saved before close, which may overwrite errno.
        int err = errno;
        ::close(fd);
        return fail(err);
    }
    if (::close(fd) != 0) return fail(errno);
    return pf;
}

// Where a save to `path` goes, or the error: inside the saved-data folder, and within the size
// that the reader takes back.
std::optional<std::string> saveTarget(vm::State& S, std::string_view path, size_t bytes,
                                      std::string* error) {
    std::optional<std::string> real = writablePath(S, path, error);
    if (!real) return std::nullopt;
    if (bytes > kMaxSaveFileBytes) {
        *error = std::string(path) + ": a save may hold at most " +
                 std::to_string(kMaxSaveFileBytes) + " bytes, this one " + std::to_string(bytes);
        return std::nullopt;
    }
    return real;
}

void makeFolders(vm::State& S, std::string_view path) {
    // A function at `WM.create_file_path` takes precedence over the built-in one. Its result is
    // ignored: a folder that is still missing shows up as an open error in prepareFile.
    Value f = wm(S)->rawget("create_file_path");
    if (f.isFunction())
        S.call(f, {S.str(path)});
    else
        createFilePath(path);
}

// Nil, a non-number or a negative level all mean that no level makes a table compact.
std::optional<double> compactLevelOf(Value v) {
    if (!v.isNumber() || v.number() < 0) return std::nullopt;
    return v.number();
}

// A file path argument: nothing for nil.
std::string pathArg(vm::State& S, Value v, const char* fn) {
    // The empty path tells the savers to produce text without writing a file. A number is taken as
    // its text, so 12 names the file "12".
    if (v.isNil()) return "";
    if (v.isString()) return std::string(v.str());
    if (v.isNumber()) return vm::State::numberToString(v.number());
    S.error(std::string(fn) + ": the file path must be a text");
}

Value errorValue(vm::State& S, const std::optional<std::string>& err) {
    return err ? S.str(*err) : Value();
}

// ---- the reader ----

bool isKeyValue(Value k) {
    return k.isString() || k.isBool() || (k.isNumber() && !std::isnan(k.number()));
}

}  // namespace

std::string serialize(vm::State& S, Value rootName, Value value, Value compactLevel,
                      Value endText) {
    std::optional<double> compactFrom = compactLevelOf(compactLevel);
    // Nil or false as the value means the global of that name, so serialize("config") writes the
    // global `config`. A NaN name is kept away from the table lookup.
    if (!value.truthy()) {
        value = rootName.isNil() || (rootName.isNumber() && std::isnan(rootName.number()))
                    ? Value()
                    : S.globals()->rawget(rootName);
        if (value.isNil()) {
            check(S, rootName.isString(),
                  "Argument to serialize should be the *name* of a variable");
            printLine(S, "Variable '" + std::string(rootName.str()) + "' does not exist");
            return "";
        }
    }
    check(S, rootName.isString(), "Argument to serialize should be the *name* of a variable");
    std::string end;
    // A given end text wins. By default there is none at compact level 0 and one line break
    // otherwise; the file writers add another break, and endsAsWritten relies on these endings.
    if (endText.isString() || endText.isNumber())
        end = S.concatText(endText);
    else
        end = compactFrom && *compactFrom == 0 ? "" : "\n";

    Writer w(S, compactFrom);
    w.walkRoot(std::string(rootName.str()), value);
    return w.finish(end);
}

std::string serializeToJSON(vm::State& S, Value value, bool whitespace) {
    return JsonWriter(S, whitespace).value(value, "");
}

std::optional<std::string> saveStringToFile(vm::State& S, std::string_view text,
                                            std::string_view path) {
    // An empty path writes nothing and counts as success.
    if (path.empty()) return std::nullopt;
    std::string error;
    std::optional<std::string> real = saveTarget(S, path, kBom.size() + text.size(), &error);
    if (!real) return error;
    // Folders are made only after the location and size have been accepted, so a refused save
    // leaves no new folders behind.
    makeFolders(S, *real);
    return prepareFile(*real, std::string(path), kBom, text).commit();
}

SaveResult serializeTable(vm::State& S, Value rootName, Value table, std::string_view path,
                          Value compactLevel) {
    // The text first: a table that cannot be written leaves both files as they are.
    SaveResult r;
    // With the added break a text of several lines ends in an empty line, while one at compact
    // level 0 ends in a single break.
    r.text = serialize(S, rootName, table, compactLevel) + "\n";
    // The last ".dtt" in the path marks where the backup suffix goes; a path without it is saved
    // with no backup.
    size_t at = path.rfind(".dtt");
    if (path.empty() || at == std::string_view::npos) {
        r.error = saveStringToFile(S, r.text, path);
        return r;
    }
    std::string error;
    std::optional<std::string> real = saveTarget(S, path, kBom.size() + r.text.size(), &error);
    if (!real) {
        r.error = error;
        return r;
    }
    makeFolders(S, *real);
    // The new content is complete on disk before the backup changes, so a save that fails
    // leaves the older backup as it was; a backup that fails stops the save.
    PendingFile next = prepareFile(*real, std::string(path), kBom, r.text);
    if (next.error) {
        r.error = next.error;
        return r;
    }
    struct stat st {};
    // A first save has no previous content, so there is nothing to back up.
    if (::stat(real->c_str(), &st) == 0) {
        std::string backup(path);
        // "save.dtt" becomes "save_backup.dtt"; readSerializedFile derives the same name, so both
        // must change together.
        backup.replace(at, 4, "_backup.dtt");
        std::optional<std::string> old = readBoundedFile(*real, kMaxSaveFileBytes, &error);
        // The backup path is looked up only when the old content was read. `error` carries the
        // reason of a failed step to the check below and is cleared once the backup is in place.
        std::optional<std::string> backupReal = old ? writablePath(S, backup, &error) : old;
        if (backupReal) {
            makeFolders(S, *backupReal);
            // The old bytes are copied as they stand, with an empty head, so that no second
            // byte-order mark is put in front.
            if (auto failed = prepareFile(*backupReal, backup, "", *old).commit())
                error = *failed;
            else
                error.clear();
        }
        if (!error.empty()) {
            r.error = "the backup failed, so nothing was saved: " + error;
            // Leaving here destroys `next`, which deletes its temporary file; the current save
            // stays as it was.
            return r;
        }
    }
    r.error = next.commit();
    return r;
}

SaveResult serializeTableReturnStyle(vm::State& S, Value table, std::string_view path) {
    SaveResult r;
    // The empty root name gives the right side alone, and level 0 adds no end text: {1, 2} becomes
    // "return { 1, 2, }" and a line break. This style goes through saveStringToFile and so makes
    // no backup.
    r.text = "return " + serialize(S, S.str(""), table, Value(0)) + "\n";
    r.error = saveStringToFile(S, r.text, path);
    return r;
}

namespace {

// The writer ends every file with an empty line, or writes the whole table as one constructor;
// a file cut short at a line break has neither end.
bool endsAsWritten(std::string_view text, const vm::ReadResult& read) {
    std::string_view t = text;
    auto dropBreak = [&t] {
        if (!t.ends_with('\n')) return false;
        t.remove_suffix(1);
        if (t.ends_with('\r')) t.remove_suffix(1);
        return true;
    };
    // "a = a or {}", "a.b = 1" and an empty line pass. Cut after the second line, the text has one
    // break and two statements and is refused. A single break is enough when the text is one plain
    // value assignment. Breaks written as "\r\n" count as well.
    if (!dropBreak()) return false;
    if (t.ends_with('\n')) return true;
    return read.statements.size() == 1 && read.statements[0].kind == vm::Assignment::Kind::Value;
}

// Replays the assignments on tables of its own with raw access, so the script globals stay
// untouched. The first entry that breaks a rule makes the whole result nil rather than a partly
// filled table.
Value readSerialized(vm::State& S, std::string_view text, std::string_view rootName,
                     bool wholeFile) {
    if (text.size() > kMaxSaveFileBytes) return {};
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    vm::ReadLimits limits;
    limits.maxBytes = kMaxSaveFileBytes;
    limits.maxDepth = kMaxSaveNesting;
    vm::ReadResult read = vm::readAssignments(S, text, limits);
    if (!read.ok) return {};
    if (wholeFile && !endsAsWritten(text, read)) return {};

    // Built aside and given only once every entry has read.
    Value root;
    for (const vm::Assignment& a : read.statements) {
        const std::vector<Value>& path = a.target;
        // The deepest table the writer allows has a path of kMaxSaveNesting segments, and its
        // fields have one more.
        if (path.empty() || path.size() > static_cast<size_t>(kMaxSaveNesting) + 1) return {};
        if (!path[0].isString() || path[0].str() != rootName) return {};
        if (!std::all_of(path.begin() + 1, path.end(), isKeyValue)) return {};
        // References are checked for their target but not applied, so a table saved at two places
        // comes back at the first one alone.
        if (a.kind == vm::Assignment::Kind::Reference) continue;
        bool orEmpty = a.kind == vm::Assignment::Kind::OrEmptyTable;
        // An "or {}" entry must name its own target on both sides; "a.b = a.c or {}" is refused.
        if (orEmpty && a.source != path) return {};

        if (path.size() == 1) {
            // A plain value replaces the root, while an "or {}" line keeps a root table already
            // built.
            if (!orEmpty)
                root = a.value;
            else if (!root.isTable())
                root = Value(S.newTable());
            continue;
        }
        // For "a.b.c = 1" the loop takes one step, from the root to its field b, and c is then set
        // there. A missing or non-table holder refuses the text.
        Value holder = root;
        for (size_t i = 1; i + 1 < path.size() && holder.isTable(); ++i)
            holder = holder.table()->rawget(path[i]);
        if (!holder.isTable()) return {};
        Table* h = holder.table();
        if (!orEmpty)
            h->rawset(path.back(), a.value);
        else if (!h->rawget(path.back()).isTable())
            h->rawset(path.back(), Value(S.newTable()));
    }
    return root;
}

// The reasons are dropped: a file that is missing, too large, cut short or malformed gives nil
// alike, which is what lets the caller try the backup.
Value readSaveAt(vm::State& S, std::string_view path, std::string_view rootName) {
    std::optional<std::string> real = readablePath(S, path, nullptr);
    if (!real) return {};
    std::optional<std::string> text = readBoundedFile(*real, kMaxSaveFileBytes, nullptr);
    if (!text) return {};
    return readSerialized(S, *text, rootName, true);
}

}  // namespace

Value readSerializedText(vm::State& S, std::string_view text, std::string_view rootName) {
    // A text that is not a whole file need not have the writer's ending.
    return readSerialized(S, text, rootName, false);
}

Value readSerializedFile(vm::State& S, const std::string& path, std::string_view rootName) {
    Value v = readSaveAt(S, path, rootName);
    size_t at = path.rfind(".dtt");
    // The backup is tried only when the main file gave nil; a saved false is returned as it is.
    if (v.isNil() && at != std::string::npos) {
        std::string backup = path;
        backup.replace(at, 4, "_backup.dtt");
        v = readSaveAt(S, backup, rootName);
    }
    return v;
}

// What follows the last slash is taken as the file name: "saves/a/b.dtt" makes "saves/a". With no
// slash, or just a leading one, there is no folder to make.
bool createFilePath(std::string_view filePath) {
    size_t slash = filePath.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return true;
    std::filesystem::path dir(filePath.substr(0, slash));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories answers false for a folder that was already there, so the result comes
    // from looking at the folder itself.
    return std::filesystem::is_directory(dir, ec);
}

void openSaveFile(vm::State& S) {
    Value serializeFn = S.fn("serialize", [](vm::State& S, vm::Args a) {
        return vm::Values(
            S.str(serialize(S, vm::arg(a, 0), vm::arg(a, 1), vm::arg(a, 2), vm::arg(a, 3))));
    });
    S.setGlobal("serialize", serializeFn);
    // The same function is reachable as `serialize` and `table.serialize`; the `table` global is
    // created when it is missing.
    Table* tableLib = S.global("table").table();
    if (!tableLib) {
        tableLib = S.newTable();
        S.setGlobal("table", Value(tableLib));
    }
    tableLib->rawset("serialize", serializeFn);

    S.setGlobal("serializeTable", S.fn("serializeTable", [](vm::State& S, vm::Args a) {
        std::string path = pathArg(S, vm::arg(a, 2), "serializeTable");
        SaveResult r = serializeTable(S, vm::arg(a, 0), vm::arg(a, 1), path, vm::arg(a, 3));
        // Scripts get the text even when the save failed; the second result is the error, or nil.
        return vm::Values{S.str(r.text), errorValue(S, r.error)};
    }));
    S.setGlobal("saveStringToFile", S.fn("saveStringToFile", [](vm::State& S, vm::Args a) {
        Value text = vm::arg(a, 0);
        if (!text.isString() && !text.isNumber())
            S.error(std::string("saveStringToFile: the text must be a text, not a ") +
                    text.typeName());
        std::string path = pathArg(S, vm::arg(a, 1), "saveStringToFile");
        auto err = saveStringToFile(S, S.concatText(text), path);
        return err ? vm::Values(S.str(*err)) : vm::Values();
    }));
    S.setGlobal("serializeTableReturnStyle",
                S.fn("serializeTableReturnStyle", [](vm::State& S, vm::Args a) {
                    std::string path = pathArg(S, vm::arg(a, 1), "serializeTableReturnStyle");
                    SaveResult r = serializeTableReturnStyle(S, vm::arg(a, 0), path);
                    return vm::Values{S.str(r.text), errorValue(S, r.error)};
                }));
    S.setGlobal("serializeToJSON", S.fn("serializeToJSON", [](vm::State& S, vm::Args a) {
        return vm::Values(S.str(serializeToJSON(S, vm::arg(a, 0), vm::arg(a, 1).truthy())));
    }));

    Table* W = wm(S);
    // A function already set here is kept, and makeFolders will call it.
    if (W->rawget("create_file_path").isNil()) {
        W->rawset("create_file_path", S.fn("WM.create_file_path", [](vm::State& S, vm::Args a) {
            Value p = vm::arg(a, 0);
            if (!p.isString()) S.error("WM.create_file_path: the file path must be a text");
            std::string error;
            std::optional<std::string> real = writablePath(S, p.str(), &error);
            // A refused path gives false and the reason instead of raising.
            if (!real) return vm::Values{Value(false), S.str(error)};
            return vm::Values(Value(createFilePath(*real)));
        }));
    }
    if (W->rawget("getSavedDataDir").isNil()) {
        W->rawset("getSavedDataDir", S.fn("WM.getSavedDataDir", [](vm::State& S, vm::Args) {
            return vm::Values(S.str(savedDataDir(S)));
        }));
    }
}

}  // namespace engine
