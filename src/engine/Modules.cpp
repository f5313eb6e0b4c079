#include "engine/Modules.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/ClassSystem.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/TextFiles.h"
#include "vm/Evaluator.h"
#include "vm/Literal.h"

#ifndef VELLAMORE_DATA_DIR
#define VELLAMORE_DATA_DIR "data"
#endif

namespace engine {

namespace {

using vm::Assignment;

std::map<std::string, ModuleBody, std::less<>>& codeModules() {
    static std::map<std::string, ModuleBody, std::less<>> modules;
    return modules;
}

std::map<std::string, ModuleKind, std::less<>>& moduleKinds() {
    static std::map<std::string, ModuleKind, std::less<>> kinds;
    return kinds;
}

// Module paths come from the game's own code; anything that could leave the data folders is
// refused rather than opened.
bool isModulePath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.size() > 512) return false;
    for (char c : p) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '/' || c == '.';
        if (!ok) return false;
    }
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view seg = p.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string stripExtension(std::string_view p) {
    if (p.size() > 4 && p.substr(p.size() - 4) == ".lua") p.remove_suffix(4);
    return std::string(p);
}

// The data file of a module path, or "" when no data root has it. A file that a link leads out
// of its root is refused, not read.
std::string findDataFile(vm::State& S, const std::string& path) {
    for (const std::string& root : dataRootsOf(S)) {
        std::string file = root + "/" + path + ".lua";
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        std::string error;
        if (!pathInside(root, file, &error)) S.error(error);
        return file;
    }
    return "";
}

std::string pathText(vm::State& S, const std::vector<vm::Value>& path, size_t n) {
    std::string text;
    for (size_t i = 0; i < n && i < path.size(); ++i) {
        const vm::Value& k = path[i];
        if (i == 0) {
            text += S.toString(k);
        } else if (k.isString()) {
            text += "." + std::string(k.str());
        } else {
            text += "[" + S.toString(k) + "]";
        }
    }
    return text;
}

struct DataError {
    std::string message;
};

// The table that holds the last key of `path`: the globals for a one-segment path.
vm::Table* holderOf(vm::State& S, const std::vector<vm::Value>& path) {
    vm::Table* t = S.globals();
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        vm::Value next = i == 0 ? t->rawget(path[i]) : t->index(path[i]);
        if (!next.isTable()) {
            throw DataError{"cannot assign to '" + pathText(S, path, path.size()) + "': '" +
                            pathText(S, path, i + 1) + "' is " +
                            (next.isNil() ? "nil" : std::string("a ") + next.typeName())};
        }
        t = next.table();
    }
    return t;
}

vm::Value lookup(vm::State& S, const std::vector<vm::Value>& path) {
    vm::Value v = S.globals()->rawget(path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        if (!v.isTable()) {
            throw DataError{"cannot read '" + pathText(S, path, path.size()) + "': '" +
                            pathText(S, path, i) + "' is " +
                            (v.isNil() ? "nil" : std::string("a ") + v.typeName())};
        }
        v = v.table()->index(path[i]);
    }
    return v;
}

void store(vm::State& S, const std::vector<vm::Value>& path, vm::Value v) {
    vm::Table* holder = holderOf(S, path);
    if (path.size() == 1) {
        holder->rawset(path.front(), v);
    } else {
        holder->setIndex(path.back(), v);
    }
}

// Level scripts are code by nature (they load their room and adjust its description), so they run
// on the evaluator, with the same globals and bounds as every data text; all other data modules
// are literal assignments.
bool isLevelScript(std::string_view path) {
    return path.starts_with("script/levels/");
}

vm::Values runLevelScript(vm::State& S, std::string_view text, const std::string& file) {
    // The game's own writer starts its files with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string error;
    vm::Function* f = vm::compileChunk(S, text, &error);
    if (!f) {
        // "[chunk]:L: message" names the line; the file takes the chunk's place.
        std::string where = error.starts_with("[chunk]") ? error.substr(7) : ": " + error;
        S.error(file + where);
    }
    try {
        return S.call(vm::Value(f), {});
    } catch (const vm::ScriptError& e) {
        // An error from a data file the script loaded names that file already.
        std::string message = e.what();
        if (message.find(".lua:") != std::string::npos) throw;
        int line = e.outermostLine();
        S.error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message);
    }
}

}  // namespace

void registerCodeModule(std::string path, ModuleBody body, ModuleKind kind) {
    moduleKinds()[path] = kind;
    codeModules()[std::move(path)] = std::move(body);
}

std::vector<std::string> gameLayerModules() {
    std::vector<std::string> paths;
    for (const auto& [path, kind] : moduleKinds()) {
        if (kind != ModuleKind::GameLayer || !path.starts_with("script/")) continue;
        // Content: a level load runs its level script by name, which runs its room files.
        bool content = false;
        for (std::string_view folder : {"script/levels/", "script/rooms/", "script/animations/"})
            content = content || path.starts_with(folder);
        if (!content) paths.push_back(path);
    }
    return paths;
}

bool hasCodeModule(std::string_view path) {
    return codeModules().count(path) > 0;
}

void setDataRoots(vm::State& S, const std::vector<std::string>& roots) {
    std::vector<std::string>& kept = S.fileRoots.data;
    kept = roots;
    if (std::find(kept.begin(), kept.end(), VELLAMORE_DATA_DIR) == kept.end())
        kept.push_back(VELLAMORE_DATA_DIR);
    // Scripts see a copy; the loader reads only the state's own list.
    vm::Table* list = S.newTable();
    for (const std::string& r : kept)
        list->append(S.str(r));
    wm(S)->rawset("dataRoots", vm::Value(list));
}

void applyDataFile(vm::State& S, std::string_view text, const std::string& file) {
    vm::ReadResult r = vm::readAssignments(S, text);
    if (!r.ok) S.error(file + ":" + r.error);
    for (const Assignment& a : r.statements) {
        try {
            switch (a.kind) {
                case Assignment::Kind::Value:
                    store(S, a.target, a.value);
                    break;
                case Assignment::Kind::OrEmptyTable: {
                    vm::Value current = lookup(S, a.source);
                    store(S, a.target, current.truthy() ? current : vm::Value(S.newTable()));
                    break;
                }
                case Assignment::Kind::Reference:
                    store(S, a.target, lookup(S, a.source));
                    break;
            }
        } catch (const DataError& e) {
            S.error(file + ":line " + std::to_string(a.line) + ": " + e.message);
        }
    }
}

vm::Value loadModule(vm::State& S, vm::Value pathValue, vm::Value mandatory) {
    if (!pathValue.isString()) S.error("A module path must be a text");
    std::string path = stripExtension(pathValue.str());
    if (!isModulePath(path)) S.error("Invalid module path '" + std::string(pathValue.str()) + "'");
    auto it = codeModules().find(path);
    if (it != codeModules().end()) {
        ModuleBody body = it->second;
        return S.fn(path, [body](vm::State& S, vm::Args a) { return body(S, a); });
    }
    std::string file = findDataFile(S, path);
    if (file.empty()) {
        if (mandatory.isFalse()) return vm::Value();
        S.error("Cannot find the module '" + path + "' (no code module and no data file " + path +
                ".lua)");
    }
    // The file is read when the module runs, so each run builds its tables anew.
    bool script = isLevelScript(path);
    bool texts = isTextFilePath(path);
    return S.fn(path, [file, script, texts](vm::State& S, vm::Args) {
        std::string error;
        std::optional<std::string> read = readBoundedFile(file, kMaxFileBytes, &error);
        if (!read) S.error(error);
        const std::string& text = *read;
        if (script) return runLevelScript(S, text, file);
        if (texts) {
            applyTextFile(S, text, file);
        } else {
            applyDataFile(S, text, file);
        }
        return vm::Values();
    });
}

vm::Value runModule(vm::State& S, std::string_view path) {
    vm::Value f = loadModule(S, S.str(path), vm::Value());
    return f.isFunction() ? S.call(f, {}).first() : f;
}

void openModules(vm::State& S) {
    vm::Table* W = wm(S);
    if (S.fileRoots.data.empty()) setDataRoots(S, {VELLAMORE_DATA_DIR});
    W->rawset("loadfile", S.fn("WM.loadfile", [](vm::State& S, vm::Args a) {
        return vm::Values(loadModule(S, vm::arg(a, 0), vm::arg(a, 1)));
    }));
    // The standard loader, under its second name only: a data file by path, nothing run.
    if (S.global("script_loadfile").isNil()) {
        S.setGlobal("script_loadfile", S.fn("script_loadfile", [](vm::State& S, vm::Args a) {
            vm::Value path = vm::arg(a, 0);
            try {
                vm::Value f = loadModule(S, path, vm::Value(false));
                if (f.isNil())
                    return vm::Values{vm::Value(), S.str("cannot open " + S.toString(path))};
                return vm::Values(f);
            } catch (const vm::ScriptError& e) {
                return vm::Values{vm::Value(), S.str(e.what())};
            }
        }));
    }
    S.setGlobal("loadfile", vm::Value());
    S.setGlobal("dofile", S.fn("dofile", [](vm::State& S, vm::Args a) {
        vm::Value f = S.call(wm(S)->rawget("loadfile"), {vm::arg(a, 0), vm::arg(a, 1)}).first();
        if (!f.truthy()) return vm::Values(f);
        return vm::Values(S.call(f, {}).first());
    }));
}

}  // namespace engine
