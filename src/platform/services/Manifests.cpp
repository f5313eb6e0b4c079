/*
 * Turns the tables the manifests leave in the script state into plain C++ records, so later code
 * needs no script values. The list readers fetch a global through globalTable, walk it and pass
 * archive and resource entries to readArchive or readResource, where a Reader checks field by
 * field. A bad entry ends the whole read through State::error, with its place in the message.
 * unpackArchiveFile works on a finished entry instead and reports failure in its result.
 * fillTemplate is the plain text helper under textVersionLine.
 */
#include "platform/services/Manifests.h"

#include <cmath>

#include "platform/services/Lzma.h"

namespace platform {

namespace {

using vm::State;
using vm::Table;
using vm::Value;

// File paths below the data root: no way out of it, no absolute path.
bool isDataPath(std::string_view p) {
    // Only '/' splits segments below, so a backslash is refused outright; otherwise "a\..\b" would
    // pass as one harmless-looking segment.
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The `<=` gives a trailing slash its own empty segment: for "a/" the second round starts at
    // 2, equal to the size, finds "" and refuses the path. For "a/b" start ends at 4, past the
    // size of 3.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view seg = p.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        // Read as unsigned, bytes from 0x80 up stay above 0x20, so UTF-8 names pass and only
        // control characters are refused.
        for (unsigned char c : seg) {
            if (c < 0x20 || c == 0x7f) return false;
        }
        start = end + 1;
    }
    return true;
}

// Typed field access for one manifest record. `where_` names the record and is put before each
// message, so a nested record needs a Reader of its own to be named exactly.
class Reader {
  public:
    Reader(State& S, std::string where) : S_(S), where_(std::move(where)) {}

    [[noreturn]] void fail(const std::string& what) const { S_.error(where_ + ": " + what); }

    // A field that is not required gives "" when absent, so the caller cannot tell absent from
    // empty. A required one must be a text but may still be empty.
    std::string text(Table* t, const char* key, bool required) const {
        Value v = t->rawget(key);
        if (v.isNil() && !required) return "";
        if (!v.isString()) fail(std::string("'") + key + "' is not a text");
        return std::string(v.str());
    }
    // Written as `!(n >= 0)` so that NaN is refused along with negatives. The upper bound is 2^53,
    // up to which a double holds every whole number exactly; it also rules out infinity and keeps
    // the cast in range.
    uint64_t size(Table* t, const char* key) const {
        Value v = t->rawget(key);
        double n = v.number();
        if (!v.isNumber() || !(n >= 0) || n != std::floor(n) || n > 9007199254740992.0)
            fail(std::string("'") + key + "' is not a whole number of bytes");
        return static_cast<uint64_t>(n);
    }
    // Negative values are allowed here, unlike in size(). The limit of 1e9 lies below the largest
    // 32-bit int, 2147483647, so the cast cannot overflow; NaN fails the floor comparison.
    int integer(Table* t, const char* key) const {
        Value v = t->rawget(key);
        double n = v.number();
        if (!v.isNumber() || n != std::floor(n) || std::fabs(n) > 1e9)
            fail(std::string("'") + key + "' is not a whole number");
        return static_cast<int>(n);
    }
    // An absent flag is accepted, but a number or a text is an error rather than being read as
    // true.
    bool flag(Table* t, const char* key) const {
        Value v = t->rawget(key);
        if (!v.isNil() && !v.isBool()) fail(std::string("'") + key + "' is not true or false");
        return v.boolean();
    }

  private:
    State& S_;
    std::string where_;
};

// Gives a table or raises the error, so callers use the result without a null check.
Table* globalTable(State& S, const char* name) {
    Table* t = S.global(name).table();
    if (!t) S.error(std::string(name) + " is not a table (has its manifest run?)");
    return t;
}

// Builds one entry in a fixed order: the path is checked before the address is compared with it,
// and the compression fields are read only once `isCompressed` is settled.
ArchiveEntry readArchive(State& S, Table* t, size_t index) {
    Reader r(S, "archiveList[" + std::to_string(index) + "]");
    ArchiveEntry e;
    e.filePath = r.text(t, "filePath", true);
    if (!isDataPath(e.filePath)) r.fail("'filePath' is not a path below the data root");
    e.fileSize = r.size(t, "fileSize");
    e.downloadURL = r.text(t, "downloadURL", true);
    std::string_view url = e.downloadURL;
    // The size test comes first because the subtraction would wrap for an address shorter than the
    // path. With path "a/b.bin" (7) and address "x/a/b.bin" (9), the tail from 2 on is compared.
    if (url.size() <= e.filePath.size() || url.substr(url.size() - e.filePath.size()) != e.filePath)
        r.fail("'downloadURL' does not end in the file's path");
    Value compressed = t->rawget("isCompressed");
    // An explicit false is an error: an uncompressed file is marked by leaving the field out.
    if (!compressed.isNil() && !compressed.boolean())
        r.fail("'isCompressed' is present only as true");
    e.isCompressed = compressed.boolean();
    // The two compression fields come together with the flag or not at all, so an uncompressed
    // entry keeps a decompressed size of 0 and an empty algorithm.
    if (e.isCompressed) {
        e.decompressedFileSize = r.size(t, "decompressedFileSize");
        e.compressionAlgorithm = r.text(t, "compressionAlgorithm", true);
        if (e.compressionAlgorithm != "LZMA")
            r.fail("unknown compression '" + e.compressionAlgorithm + "'");
    } else if (!t->rawget("decompressedFileSize").isNil() ||
               !t->rawget("compressionAlgorithm").isNil()) {
        r.fail("compression fields on a file that is not compressed");
    }
    return e;
}

// Checks what holds for an entry whatever its key; ResourceIndex::read fills `key` afterwards and
// applies the rules that depend on it. Size and frames are read for images only, and stay 0 and
// empty for the other classes.
Resource readResource(State& S, Table* t, const std::string& where) {
    Reader r(S, where);
    Resource res;
    res.cls = r.text(t, "class", true);
    if (res.cls != "Script" && res.cls != "Font" && res.cls != "Video" && res.cls != "Image")
        r.fail("unknown class '" + res.cls + "'");
    res.id = r.text(t, "id", false);
    res.sections = r.text(t, "sections", true);
    res.file = r.text(t, "file", false);
    res.content = r.text(t, "content", false);
    res.sizes = r.text(t, "sizes", false);
    if (res.cls == "Image") {
        res.w = r.integer(t, "w");
        res.h = r.integer(t, "h");
        Table* f = t->rawget("f").table();
        if (!f) r.fail("'f' is not a list of frames");
        for (size_t i = 1; i <= f->length(); ++i) {
            Table* ft = f->rawgeti(static_cast<int64_t>(i)).table();
            // Made before the null check so that the error can name the frame, such as
            // "resourceList[4].f[2]".
            Reader fr(S, where + ".f[" + std::to_string(i) + "]");
            if (!ft) fr.fail("is not a frame record");
            Frame fm;
            fm.x = fr.integer(ft, "x");
            fm.y = fr.integer(ft, "y");
            fm.w = fr.integer(ft, "w");
            fm.h = fr.integer(ft, "h");
            fm.sw = fr.integer(ft, "sw");
            fm.sh = fr.integer(ft, "sh");
            fm.sourceWidth = fr.integer(ft, "sourceWidth");
            fm.sourceHeight = fr.integer(ft, "sourceHeight");
            fm.isCompressed = fr.flag(ft, "isCompressed");
            fm.filePath = fr.text(ft, "filePath", true);
            if (!isDataPath(fm.filePath)) fr.fail("'filePath' is not a path below the data root");
            res.frames.push_back(std::move(fm));
        }
    }
    // Only scripts may go without an id, since scriptModule finds them by key; the other classes
    // are looked up by id in find().
    if (res.cls != "Script" && res.id.empty()) r.fail("a " + res.cls + " needs an id");
    return res;
}

}  // namespace

// ---- archives ----

std::vector<ArchiveEntry> readArchiveList(State& S) {
    Table* list = globalTable(S, "archiveList");
    std::vector<ArchiveEntry> out;
    // Script lists count from 1. Order and duplicates are kept as listed.
    for (size_t i = 1; i <= list->length(); ++i) {
        Table* t = list->rawgeti(static_cast<int64_t>(i)).table();
        if (!t) S.error("archiveList[" + std::to_string(i) + "] is not an entry");
        out.push_back(readArchive(S, t, i));
    }
    return out;
}

Unpacked unpackArchiveFile(const ArchiveEntry& e, std::string_view stored) {
    // Checked before decoding, so a cut or swapped file is reported by its size and never reaches
    // the decoder.
    if (stored.size() != e.fileSize)
        return {false, "", e.filePath + ": the stored file is not of its listed size"};
    if (!e.isCompressed) return {true, std::string(stored), ""};
    // readArchive refuses this too, but an entry is a plain struct that a caller can fill by other
    // means.
    if (e.compressionAlgorithm != "LZMA")
        return {false, "", e.filePath + ": unknown compression '" + e.compressionAlgorithm + "'"};
    // The listed size is passed as the exact output size, so a stream that unpacks to any other
    // length is an error.
    LzmaResult r = lzmaDecode(stored, e.decompressedFileSize);
    if (!r.ok) return {false, "", e.filePath + ": " + r.error};
    return {true, std::move(r.data), ""};
}

// ---- resources ----

ResourceIndex ResourceIndex::read(State& S) {
    Table* list = globalTable(S, "resourceList");
    ResourceIndex index;
    // The table mixes two kinds of entry. A text key is the resource's own path and becomes `key`;
    // with another key, such as 3, `key` stays "" and the entry must name its `file`.
    list->forEach([&](Value k, Value v) {
        std::string where = "resourceList[" + S.toString(k) + "]";
        Table* t = v.table();
        if (!t) S.error(where + " is not an entry");
        Resource res = readResource(S, t, where);
        if (k.isString()) {
            res.key = std::string(k.str());
            if (!isDataPath(res.key))
                S.error(where + ": the key is not a path below the data root");
            if (res.cls == "Script" && !res.id.empty()) S.error(where + ": a script has no id");
        } else if (res.file.empty()) {
            S.error(where + ": a list entry needs its 'file'");
        }
        index.resources_.push_back(std::move(res));
    });
    return index;
}

// "script/Foo" and "script/Foo.lua" find the same entry. The length test guards the subtraction
// for names under four characters. Scripts from list entries have an empty key and so never match.
// The pointer refers into the index and must not outlive it.
const Resource* ResourceIndex::scriptModule(std::string_view modulePath) const {
    std::string file(modulePath);
    if (file.size() < 4 || file.substr(file.size() - 4) != ".lua") file += ".lua";
    for (const Resource& r : resources_) {
        if (r.cls == "Script" && r.key == file) return &r;
    }
    return nullptr;
}

const Resource* ResourceIndex::find(std::string_view reference) const {
    // The last colon splits, so an id may hold colons itself: "a:b:game" is id "a:b" in section
    // "game". The section is compared with the whole `sections` text.
    size_t colon = reference.rfind(':');
    if (colon == std::string_view::npos) return nullptr;
    std::string_view id = reference.substr(0, colon);
    std::string_view section = reference.substr(colon + 1);
    // Scripts may have an empty id, so without this test ":x" could match one of them.
    if (id.empty()) return nullptr;
    for (const Resource& r : resources_) {
        if (r.id == id && r.sections == section) return &r;
    }
    return nullptr;
}

std::vector<std::string> ResourceIndex::missingPages(
    const std::vector<ArchiveEntry>& archives) const {
    std::vector<std::string> missing;
    for (const Resource& r : resources_) {
        for (const Frame& f : r.frames) {
            bool held = false;
            for (const ArchiveEntry& a : archives)
                held = held || a.filePath == f.filePath;
            // Frames often share a page; this keeps each missing page once, in the order first
            // met.
            bool listed = false;
            for (const std::string& m : missing)
                listed = listed || m == f.filePath;
            if (!held && !listed) missing.push_back(f.filePath);
        }
    }
    return missing;
}

std::vector<std::pair<std::string, std::vector<std::string>>> readSectionsMapping(State& S) {
    Table* map = globalTable(S, "sectionsMapping");
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    // Pairs in a vector keep the order of the walk, which a map sorted by name would lose.
    map->forEach([&](Value k, Value v) {
        std::string where = "sectionsMapping[" + S.toString(k) + "]";
        Table* sections = v.table();
        if (!k.isString() || !sections) S.error(where + " is not a bundle's section list");
        std::vector<std::string> names;
        for (size_t i = 1; i <= sections->length(); ++i) {
            Value s = sections->rawgeti(static_cast<int64_t>(i));
            if (!s.isString()) S.error(where + " holds a section name that is not a text");
            names.emplace_back(s.str());
        }
        out.emplace_back(std::string(k.str()), std::move(names));
    });
    return out;
}

// ---- text version ----

bool fillTemplate(std::string_view format, const std::vector<std::string>& args, std::string& out) {
    // On failure `out` keeps the part filled so far, so callers must use it only after true. As it
    // is cleared first, `format` must not view the same string.
    out.clear();
    size_t used = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 >= format.size()) return false;
        char d = format[++i];
        if (d == '%') {
            out += '%';
        } else if (d == 's' && used < args.size()) {
            out += args[used++];
        } else {
            return false;
        }
    }
    // Too many placeholders have failed above; this catches too few.
    return used == args.size();
}

std::string textVersionLine(State& S) {
    Table* texts = S.global("texts"_key).table();
    Value fmt = texts ? texts->rawget("TEXT_VERSION_FMT") : Value();
    if (!fmt.isString()) S.error("The texts have no TEXT_VERSION_FMT");
    auto version = [&](const char* name) {
        Value v = S.global(name);
        double n = v.number();
        // Up to 1e15 the double is exact and the cast fits. Going through an integer prints "3",
        // where std::to_string of the double would give "3.000000".
        if (!v.isNumber() || !(n >= 0) || n != std::floor(n) || n > 1e15)
            S.error(std::string(name) + " is not a version number");
        return std::to_string(static_cast<long long>(n));
    };
    std::string line;
    if (!fillTemplate(fmt.str(),
                      {version("textVersionOriginal"), version("textVersionTranslation")}, line)) {
        S.error("TEXT_VERSION_FMT must hold two %s placeholders and no other directive");
    }
    return line;
}

}  // namespace platform
