/*
 * Finds the size of an image from its reference, and measures label text without a font. `find`
 * asks the global `imageSizes` at each call, and on a miss the manifest, whose contents are kept
 * in `manifest_` and `listed_` after a single read.
 */
#include "platform/services/Images.h"

#include <algorithm>

#include "engine/Modules.h"
#include "platform/services/Manifests.h"

namespace platform {

namespace {

using vm::State;
using vm::Table;
using vm::Value;

// Puts a global back as it was when the guard was made, however the scope is left.
class KeepGlobal {
  public:
    // Keeps the name as a pointer, so the text must outlive the guard; the callers pass literals.
    KeepGlobal(State& S, const char* name) : S_(S), name_(name), value_(S.global(name)) {}
    ~KeepGlobal() { S_.setGlobal(name_, value_); }
    KeepGlobal(const KeepGlobal&) = delete;
    KeepGlobal& operator=(const KeepGlobal&) = delete;

  private:
    State& S_;
    const char* name_;
    Value value_;
};

// Anything but a table counts as no entry. Missing or negative sizes become 0, and there is at
// least one frame.
std::optional<ImageSize> fromTable(Value v) {
    Table* t = v.table();
    if (!t) return std::nullopt;
    ImageSize s;
    s.width = std::max(0.0, t->get("width").numberOr(0));
    s.height = std::max(0.0, t->get("height").numberOr(0));
    s.frames = std::max(1, static_cast<int>(t->get("frames").numberOr(1)));
    return s;
}

}  // namespace

std::optional<ImageSize> ImageSizes::find(State& S, std::string_view reference) {
    if (reference.empty()) return std::nullopt;
    if (Table* table = S.global("imageSizes"_key).table()) {
        if (auto s = fromTable(table->rawget(reference))) return s;
    }
    if (!read_) readManifest(S);
    auto it = manifest_.find(reference);
    if (it == manifest_.end()) return std::nullopt;
    return it->second;
}

bool ImageSizes::has(State& S, std::string_view reference) {
    // Comes first also because a miss in `find` has loaded the manifest, which fills `listed_`.
    if (find(S, reference)) return true;
    return listed_.find(reference) != listed_.end();
}

void ImageSizes::readManifest(State& S) {
    // Set before loading, so a missing or failing manifest is not tried again.
    read_ = true;
    Value run = engine::loadModule(S, S.str("script/CompiledResources"), Value(false));
    if (run.isNil()) return;
    // The manifest assigns its lists as globals; the game's own view of them stays as it was.
    KeepGlobal list(S, "resourceList"), mapping(S, "sectionsMapping");
    S.call(run, {});
    // Has to be read before the function ends, when the guards put the old lists back.
    ResourceIndex index = ResourceIndex::read(S);
    for (const Resource& r : index.all()) {
        if (!r.id.empty()) listed_.insert(r.id + ":" + r.sections);
        if (r.cls != "Image") continue;
        ImageSize s{static_cast<double>(r.w), static_cast<double>(r.h),
                    std::max(1, static_cast<int>(r.frames.size()))};
        // `emplace` keeps the first size when a reference is listed twice.
        manifest_.emplace(r.id + ":" + r.sections, s);
    }
}

// With `defaultSection` "menu", "logo" becomes "logo:menu", while "logo:game" stays as it is.
std::string imageReference(Table* node, std::string_view name) {
    if (name.empty() || name.find(':') != std::string_view::npos) return std::string(name);
    Value section = node ? node->get("defaultSection") : Value();
    if (!section.isString() || section.str().empty()) return std::string(name);
    return std::string(name) + ":" + std::string(section.str());
}

// "ab\nc" at size 30 has lines of 30 and 15, giving 30 wide and 60 high. Empty text still counts
// as one line.
TextBox measureText(std::string_view text, double textSize) {
    double widest = 0, line = 0;
    int lines = 1;
    for (unsigned char c : text) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {  // one advance per character, not per byte
            line += kTextAdvance * textSize;
        }
    }
    widest = std::max(widest, line);
    return {widest, lines * textSize};
}

}  // namespace platform
