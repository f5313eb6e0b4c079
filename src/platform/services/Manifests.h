// What the engine reads of the generated manifests (script/CompiledArchives,
// script/CompiledResources) and of the text version (script/TextVersion), after they ran.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vm/State.h"

namespace platform {

// ---- archives ----

struct ArchiveEntry {
    std::string filePath;
    uint64_t fileSize = 0;  // as stored and downloaded
    bool isCompressed = false;
    uint64_t decompressedFileSize = 0;
    std::string compressionAlgorithm;
    std::string downloadURL;
};

// The entries of the global `archiveList`. An entry out of form is an error naming its place and
// field: a path that could leave the data folder, a size that is no whole number, compression
// fields on an uncompressed file, a download address that does not end in the path.
std::vector<ArchiveEntry> readArchiveList(vm::State& S);

// The archive manager stand-in: it downloads nothing and runs nothing. Given a file's bytes as
// stored, it gives the bytes the game uses; code modules load only from what ships with the
// project, never from an archive.
struct Unpacked {
    bool ok = false;
    std::string data;
    std::string error;
};
Unpacked unpackArchiveFile(const ArchiveEntry& entry, std::string_view stored);

// ---- resources ----

struct Frame {
    int x = 0, y = 0, w = 0, h = 0;
    int sw = 0, sh = 0;
    int sourceWidth = 0, sourceHeight = 0;
    bool isCompressed = false;
    std::string filePath;
};

struct Resource {
    std::string key;  // the file path of a path-keyed entry, else ""
    std::string cls;  // "Script", "Font", "Video" or "Image"
    std::string id;
    std::string sections;
    std::string file;
    int w = 0, h = 0;
    std::vector<Frame> frames;
    std::string content, sizes;
};

class ResourceIndex {
  public:
    // Reads the global `resourceList`; an entry out of form is an error naming it.
    static ResourceIndex read(vm::State& S);

    const std::vector<Resource>& all() const { return resources_; }
    // A script module by its module path (with or without ".lua").
    const Resource* scriptModule(std::string_view modulePath) const;
    // A resource by its reference "<id>:<section>", or null.
    const Resource* find(std::string_view reference) const;
    // Atlas pages the frames name that no archive entry holds.
    std::vector<std::string> missingPages(const std::vector<ArchiveEntry>& archives) const;

  private:
    std::vector<Resource> resources_;
};

// The global `sectionsMapping`: bundle names with their sections, in the manifest's order.
std::vector<std::pair<std::string, std::vector<std::string>>> readSectionsMapping(vm::State& S);

// ---- text version ----

// `TEXT_VERSION_FMT` of the loaded texts filled with `textVersionOriginal` and
// `textVersionTranslation`. The template is data, so it is filled here, not by printf: it must
// hold exactly two "%s" (and may hold "%%").
std::string textVersionLine(vm::State& S);
// Fills `format`'s "%s" placeholders with `args` in order; gives false when the template holds
// another directive or a placeholder count other than args.size().
bool fillTemplate(std::string_view format, const std::vector<std::string>& args, std::string& out);

}  // namespace platform
