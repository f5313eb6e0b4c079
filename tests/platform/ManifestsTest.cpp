/*
 * Checks how packed archive files, the archive and resource manifests, and the text version line
 * are read, both with small hand-built inputs and with the modules and fixture files the project
 * carries. Manifest data travels through script globals: a test runs a module or builds a table,
 * leaves it in "archiveList" or "resourceList", and the platform reader then takes it from the
 * State. The decoder and template tests need no State and call the platform functions directly.
 * Refusals show up in two ways, as a result with ok false or as a script error whose text is
 * searched for the offending field.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "branding/Branding.h"
#include "engine/Modules.h"
#include "engine/Runtime.h"
#include "platform/services/Lzma.h"
#include "platform/services/Manifests.h"
#include "script/Application.h"
#include "support/Errors.h"
#include "vm/Build.h"

using namespace vm;
using std::string;

using testsupport::errorOf;

namespace {

// Reads in binary mode so packed bytes arrive unchanged. A file that can't be opened records a
// test failure and yields an empty string; EXPECT is used because the ASSERT macros return without
// a value and so can't stand in a function that returns a string.
string fixture(const string& name) {
    std::ifstream in(string(VELLAMORE_FIXTURES) + "/archives/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The ".lzma" header with the unpacked size written in, as a tool may store it.
string withSize(string packed, uint64_t size) {
    // The size field is eight bytes, little-endian, at offset 5, after one properties byte and
    // four dictionary-size bytes. A size of 300 (0x012C) puts 0x2C at offset 5, 0x01 at offset 6
    // and zeros in the rest. The input must already hold the full 13-byte header, since the
    // indexing isn't checked.
    for (int i = 0; i < 8; ++i)
        packed[5 + i] = static_cast<char>(size >> (8 * i));
    return packed;
}

// GoogleTest builds a new fixture object for each test, so every test gets its own State and the
// globals one test sets can't reach another. The runtime is opened before the test body because
// the bodies run modules straight away.
struct Manifests : ::testing::Test {
    State S;
    void SetUp() override { engine::openRuntime(S); }
};

}  // namespace

// Each stream is decoded twice, because both header forms must give the same bytes. The settings
// differ between fixtures so that the literal and position contexts are exercised with more than
// one layout.
TEST(Lzma, DecodesStreamsOfEveryShape) {
    struct Case {
        const char* packed;
        const char* original;
    };
    const Case cases[] = {
        {"text.txt.lzma", "text.txt"},        // long matches and repeats
        {"text-lc4.txt.lzma", "text.txt"},    // lc 4, pb 4
        {"mixed.bin.lzma", "mixed.bin"},      // literals, runs, far matches
        {"mixed-lp2.bin.lzma", "mixed.bin"},  // lc 0, lp 2, pb 0
        {"empty.lzma", nullptr},
    };
    for (const Case& c : cases) {
        string packed = fixture(c.packed);
        // A null original stands for empty content, so the expected size passed below is 0 and the
        // decoder must succeed with no output.
        string original = c.original ? fixture(c.original) : string();
        // As the tool wrote it (end marker, no size), and with the size in the header.
        for (const string& form : {packed, withSize(packed, original.size())}) {
            // The expected size comes from the caller even when the header carries one, which is
            // what a manifest entry supplies in real use.
            platform::LzmaResult r = platform::lzmaDecode(form, original.size());
            ASSERT_TRUE(r.ok) << c.packed << ": " << r.error;
            EXPECT_TRUE(r.data == original) << c.packed;
        }
    }
}

// Starts from one good stream and spoils one thing per case, so a refusal can be traced to that
// one thing. The expected size is the real one except where the case is about the size.
TEST(Lzma, RefusesWhatDoesNotDecodeToTheExpectedSize) {
    string packed = fixture("mixed.bin.lzma");
    size_t size = fixture("mixed.bin").size();
    string badProps = packed;
    // The properties byte packs three settings as (pb * 5 + lp) * 9 + lc. With the largest values,
    // pb 4, lp 4 and lc 8, that is 224, so 225 is the first value that can't be valid.
    badProps[0] = static_cast<char>(225);
    struct Case {
        const char* what;
        string data;
        uint64_t expected;
    };
    // The two cut headers differ: 13 bytes are a complete header with no stream behind it, while 7
    // bytes end after two of the eight size bytes. The size mismatches are tried with and without
    // a size in the header, as the end of the data is found differently in each.
    const Case cases[] = {
        {"one byte short expected", packed, size - 1},
        {"one byte more expected", packed, size + 1},
        {"sized, one byte more expected", withSize(packed, size), size + 1},
        {"header says another size", withSize(packed, size - 1), size},
        {"truncated", packed.substr(0, packed.size() - 40), size},
        {"header only", packed.substr(0, 13), size},
        {"incomplete header", packed.substr(0, 7), size},
        {"invalid properties", badProps, size},
        {"absurd size", packed, uint64_t(1) << 40},
    };
    for (const Case& c : cases) {
        platform::LzmaResult r = platform::lzmaDecode(c.data, c.expected);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        // Holds for failures too: whatever was decoded before the refusal may stay in data, but
        // never more than the caller expected.
        EXPECT_LE(r.data.size(), c.expected) << c.what;
    }
    // Damage in the middle never passes for the file.
    string damaged = packed;
    // XOR with a non-zero value is certain to change the byte, whatever it was. The format carries
    // no checksum, so a damaged stream may still decode to the right length; hence the check below
    // refuses only the combination of success and identical content.
    damaged[packed.size() / 2] = static_cast<char>(damaged[packed.size() / 2] ^ 0x5a);
    platform::LzmaResult r = platform::lzmaDecode(damaged, size);
    EXPECT_FALSE(r.ok && r.data == fixture("mixed.bin"));
}

// An entry's fileSize describes the stored bytes and decompressedFileSize the result, and both
// have to agree with what is found. An uncompressed entry hands its data through unchanged.
TEST(ArchiveManager, UsesFilesAsTheyAreOrDecompressesThem) {
    string original = fixture("text.txt");
    string packed = fixture("text.txt.lzma");
    // The values are positional: path, stored size, compressed flag, unpacked size, algorithm,
    // address. The plain entry leaves the unpacked size at 0 and the algorithm empty because
    // neither applies to it.
    platform::ArchiveEntry plain{"branding/branding.lua", original.size(), false, 0, "", "u"};
    platform::ArchiveEntry lzma{"images/p.png.pvr.lzma", packed.size(), true,
                                original.size(),         "LZMA",        "u"};
    platform::Unpacked r = platform::unpackArchiveFile(plain, original);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.data == original);
    r = platform::unpackArchiveFile(lzma, packed);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.data == original);

    // A stored file of another size, or a compressed one that does not come to its size.
    EXPECT_FALSE(platform::unpackArchiveFile(plain, original.substr(1)).ok);
    // The stream itself is intact here; the added byte makes the stored data one longer than
    // fileSize.
    EXPECT_FALSE(platform::unpackArchiveFile(lzma, packed + "x").ok);
    // The stored size still matches, so this copy gets past that check and fails on the unpacked
    // size alone. The message must name the file, since a caller working through many entries
    // needs to know which one failed.
    platform::ArchiveEntry wrongSize = lzma;
    wrongSize.decompressedFileSize += 1;
    r = platform::unpackArchiveFile(wrongSize, packed);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("images/p.png.pvr.lzma"), string::npos) << r.error;
}

// Every bad entry is the good one with a single change, and the two good ones prove that the base
// form is accepted. Without them a reader that refused everything would pass.
TEST_F(Manifests, ArchiveEntriesOutOfFormAreRefused) {
    struct Case {
        const char* what;
        // Entries are built by a call rather than stored as tables, so each table is made only
        // when its case runs.
        std::function<Table*()> entry;
        const char* message;
    };
    const string url = "https://content.example.invalid/g/";
    // Gives the smallest valid entry, with an address that ends in the entry's own path. Cases
    // then overwrite or add fields with rawset.
    auto entry = [this, url](const char* path) {
        return tableOf(S, {{"filePath", path}, {"fileSize", 10}, {"downloadURL", url + path}});
    };
    const Case cases[] = {
        {"a good one", [&] { return entry("fonts/a.ttf"); }, nullptr},
        {"a good compressed one",
         [&] {
             Table* t = entry("images/a.lzma");
             t->rawset("isCompressed", Value(true));
             t->rawset("decompressedFileSize", Value(40));
             t->rawset("compressionAlgorithm", S.str("LZMA"));
             return t;
         },
         nullptr},
        {"leaves the data root", [&] { return entry("../etc/passwd"); }, "'filePath'"},
        {"absolute", [&] { return entry("/etc/passwd"); }, "'filePath'"},
        {"fractional size",
         [&] {
             Table* t = entry("a.ogv");
             t->rawset("fileSize", Value(1.5));
             return t;
         },
         "'fileSize'"},
        {"negative size",
         [&] {
             Table* t = entry("a.ogv");
             t->rawset("fileSize", Value(-1));
             return t;
         },
         "'fileSize'"},
        {"address elsewhere",
         [&] {
             Table* t = entry("a.ogv");
             // The base address is unchanged but the file name isn't the one in filePath, which is
             // enough for a refusal.
             t->rawset("downloadURL", S.str(url + "b.ogv"));
             return t;
         },
         "'downloadURL'"},
        {"isCompressed false",
         [&] {
             // An uncompressed entry leaves the field out; writing it as false is refused, so
             // presence and true mean the same thing.
             Table* t = entry("a.ogv");
             t->rawset("isCompressed", Value(false));
             return t;
         },
         "'isCompressed'"},
        {"compression fields alone",
         [&] {
             Table* t = entry("a.ogv");
             t->rawset("decompressedFileSize", Value(40));
             return t;
         },
         "compression fields"},
        {"other algorithm",
         [&] {
             // All three compression fields are present and well formed, leaving the algorithm
             // name as the only reason to refuse.
             Table* t = entry("a.zip");
             t->rawset("isCompressed", Value(true));
             t->rawset("decompressedFileSize", Value(40));
             t->rawset("compressionAlgorithm", S.str("ZIP"));
             return t;
         },
         "unknown compression"},
    };
    for (const Case& c : cases) {
        Table* list = S.newTable();
        list->append(Value(c.entry()));
        S.setGlobal("archiveList", Value(list));
        // errorOf turns the outcome into text, and "<no error>" is what it gives when nothing was
        // thrown.
        string err = errorOf([&] { platform::readArchiveList(S); });
        if (!c.message) {
            EXPECT_EQ(err, "<no error>") << c.what;
        } else {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. The index is 1 because script lists count from one and each list holds a
            // single entry.
            EXPECT_EQ(err.rfind("archiveList[1]: ", 0), 0u) << c.what << ": " << err;
            EXPECT_NE(err.find(c.message), string::npos) << c.what << ": " << err;
        }
    }
}

TEST_F(Manifests, ShippedArchiveManifest) {
    engine::runModule(S, "script/CompiledArchives");
    std::vector<platform::ArchiveEntry> list = platform::readArchiveList(S);
    ASSERT_FALSE(list.empty());
    std::set<string> kinds;
    for (const platform::ArchiveEntry& e : list) {
        // Takes the text from the last dot, so "images/p.png.pvr.lzma" counts as ".lzma". A path
        // with no dot would make substr throw, which fails the test.
        kinds.insert(e.filePath.substr(e.filePath.rfind('.')));
        EXPECT_NE(e.downloadURL.find(".example.invalid/"), string::npos) << e.filePath;
        if (e.isCompressed) {
            EXPECT_EQ(e.compressionAlgorithm, "LZMA") << e.filePath;
        }
    }
    for (const char* kind : {".lua", ".ogv", ".png", ".ttf", ".lzma"})
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
}

// The archive module is run as well because the last check compares the atlas pages with the
// archive list.
TEST_F(Manifests, ShippedResourceManifest) {
    engine::runModule(S, "script/CompiledArchives");
    engine::runModule(S, "script/CompiledResources");
    platform::ResourceIndex index = platform::ResourceIndex::read(S);

    const platform::Resource* branding = index.scriptModule("branding/branding");
    ASSERT_NE(branding, nullptr);
    EXPECT_EQ(branding->sections, "script");
    EXPECT_TRUE(branding->id.empty());
    // Comparing pointers shows that the name with and without ".lua" leads to the same resource,
    // not to two equal ones.
    EXPECT_EQ(index.scriptModule("branding/branding.lua"), branding);
    EXPECT_EQ(index.scriptModule("branding/nothing"), nullptr);

    struct Case {
        const char* reference;
        size_t frames;
        size_t pages;
    };
    // References are written as id, colon, section. The last row is a resource that exists but has
    // no frames, which is different from a reference that isn't found.
    const Case cases[] = {
        {"IMAGE_ERROR:dev", 4, 2},  // a four-frame animation over two pages
        {"CONFIG_ICON:dev", 1, 1},
        {"branding2:branding", 1, 1},
        {"intro:branding", 0, 0},
    };
    for (const Case& c : cases) {
        const platform::Resource* r = index.find(c.reference);
        ASSERT_NE(r, nullptr) << c.reference;
        EXPECT_EQ(r->frames.size(), c.frames) << c.reference;
        // A set collapses repeated paths, so four frames drawn from two pages count as 2 while
        // frames.size() stays 4.
        std::set<string> pages;
        for (const platform::Frame& f : r->frames) {
            pages.insert(f.filePath);
            EXPECT_LE(f.w, f.sw) << c.reference;  // stored pixels never exceed the full size
            EXPECT_LE(f.h, f.sh) << c.reference;
        }
        EXPECT_EQ(pages.size(), c.pages) << c.reference;
    }
    // These are, in turn, a known id under another section, an id with no section, an empty id and
    // an unknown id. Each gives null rather than a near match.
    for (const char* missing : {"IMAGE_ERROR:fonts", "IMAGE_ERROR", ":dev", "nothing:dev"})
        EXPECT_EQ(index.find(missing), nullptr) << missing;
    // Every atlas page a frame names is a file of the archive manifest.
    EXPECT_TRUE(index.missingPages(platform::readArchiveList(S)).empty());
}

TEST_F(Manifests, SectionsMappingKeepsTheBundleOrder) {
    engine::runModule(S, "script/CompiledResources");
    auto mapping = platform::readSectionsMapping(S);
    std::vector<string> bundles;
    for (const auto& [name, sections] : mapping) {
        bundles.push_back(name);
        EXPECT_TRUE(sections.empty()) << name;
    }
    // The order is part of the expectation and isn't alphabetical: "bundle_splash" comes before
    // "bundle_map", and "bundle_room2_1" before "bundle_room2". Holding the mapping in a sorted
    // container would break it.
    const std::vector<string> expected = {
        "bundle_splash",     "bundle_map",        "bundle_metagame",   "bundle_trophy",
        "bundle_room1",      "bundle_shop_room1", "bundle_room2_1",    "bundle_room2",
        "bundle_shop_room2", "bundle_room3",      "bundle_shop_room3", "bundle_room4",
        "bundle_shop_room4", "bundle_room5",      "bundle_shop_room5", "bundle_room6",
        "bundle_shop_room6"};
    EXPECT_EQ(bundles, expected);
}

// The module names come from the component tables of the application script, so a configuration
// key that points to a module that can't be run or read fails here.
TEST_F(Manifests, TheManagersConfigurationModulesAllRead) {
    Table* list = engine::runModule(S, "script/Application").table();
    for (const char* key : {"configuration", "highConfiguration", "lowConfiguration"}) {
        // Clears the list left by the previous key. Otherwise a module that set nothing would pass
        // on the old entries.
        S.setGlobal("archiveList", Value());
        engine::runModule(S, script::findComponent(list, "ArchiveManager")->rawget(key).str());
        EXPECT_FALSE(platform::readArchiveList(S).empty()) << key;
    }
    for (const char* key : {"gameResources", "editorResources", "compiledFile",
                            "localizedCompiledFile", "highCompiledFile", "lowCompiledFile"}) {
        // Cleared for the same reason as the archive list above.
        S.setGlobal("resourceList", Value());
        engine::runModule(S, script::findComponent(list, "ResourceManager")->rawget(key).str());
        EXPECT_FALSE(platform::ResourceIndex::read(S).all().empty()) << key;
    }
}

TEST_F(Manifests, ResourceEntriesOutOfFormAreRefused) {
    struct Case {
        const char* what;
        // Cases fill the list themselves because position matters: scripts sit under their path as
        // a string key, while the other classes are appended as numbered entries.
        std::function<void(Table*)> fill;
        const char* message;
    };
    const Case cases[] = {
        {"unknown class",
         [&](Table* l) {
             l->append(Value(
                 tableOf(S, {{"class", "Sound"}, {"id", "a"}, {"sections", "s"}, {"file", "a"}})));
         },
         "unknown class"},
        {"list entry without a file",
         [&](Table* l) {
             l->append(Value(tableOf(S, {{"class", "Video"}, {"id", "a"}, {"sections", "s"}})));
         },
         "'file'"},
        {"script with an id",
         [&](Table* l) {
             // Scripts are found by their key, so an id on one is refused even when the rest is
             // valid.
             l->rawset(
                 "a.lua",
                 Value(tableOf(S, {{"class", "Script"}, {"id", "a"}, {"sections", "script"}})));
         },
         "no id"},
        {"key outside the data root",
         [&](Table* l) {
             l->rawset("../a.lua",
                       Value(tableOf(S, {{"class", "Script"}, {"sections", "script"}})));
         },
         "the key"},
        {"image without frames",
         [&](Table* l) {
             l->append(Value(tableOf(S, {{"class", "Image"},
                                         {"id", "a"},
                                         {"sections", "s"},
                                         {"file", "a"},
                                         {"w", 1},
                                         {"h", 1}})));
         },
         "'f'"},
        {"frame without its page",
         [&](Table* l) {
             // Every number a frame needs is here and only the page path is absent. The expected
             // text ".f[1]: 'filePath'" shows that the error gives the frame's place inside the
             // entry.
             Table* frame = tableOf(S, {{"x", 0},
                                        {"y", 0},
                                        {"w", 1},
                                        {"h", 1},
                                        {"sw", 1},
                                        {"sh", 1},
                                        {"sourceWidth", 1},
                                        {"sourceHeight", 1}});
             l->append(Value(tableOf(S, {{"class", "Image"},
                                         {"id", "a"},
                                         {"sections", "s"},
                                         {"file", "a"},
                                         {"w", 1},
                                         {"h", 1},
                                         {"f", listOf(S, {frame})}})));
         },
         ".f[1]: 'filePath'"},
    };
    for (const Case& c : cases) {
        Table* list = S.newTable();
        c.fill(list);
        S.setGlobal("resourceList", Value(list));
        string err = errorOf([&] { platform::ResourceIndex::read(S); });
        // A list that was wrongly accepted yields "<no error>", which contains none of the
        // expected texts, so it fails here as well.
        EXPECT_NE(err.find(c.message), string::npos) << c.what << ": " << err;
    }
}

// First checks that the shipped module defines its numbers, then replaces two of them so the
// expected line doesn't depend on shipped values.
TEST_F(Manifests, TextVersionLine) {
    engine::runModule(S, "branding/branding");
    engine::runModule(S, "script/TextVersion");
    for (const char* name :
         {"textVersionOriginal", "textVersionTranslation", "textVersionMastersTranslation"})
        EXPECT_TRUE(S.global(name).isNumber()) << name;
    branding::loadLanguage(S, "en");
    S.setGlobal("textVersionOriginal", Value(12));  // the two numbers go to their own places
    S.setGlobal("textVersionTranslation", Value(34));
    EXPECT_EQ(platform::textVersionLine(S), "Texts: 12 (Original) - 34 (Translation)");

    // 3.5 passes the isNumber check used above, yet the line takes whole numbers only and throws
    // instead of rounding.
    S.setGlobal("textVersionTranslation", Value(3.5));
    EXPECT_THROW(platform::textVersionLine(S), ScriptError);
}

// A format may hold "%s" and "%%" and nothing else after a percent sign, and the number of "%s"
// must equal the number of values. Too few, too many, another letter or a lone "%" at the end all
// refuse the whole format.
TEST(TextTemplate, OnlyTextPlaceholdersAreFilled) {
    struct Case {
        const char* format;
        std::vector<string> args;
        const char* out;  // null: refused
    };
    // In the second row "%%" becomes "%" without using a value, then "a" and "b" fill the two
    // places, giving "100% a/b".
    const Case cases[] = {
        {"Texts: %s (Original) - %s (Translation)",
         {"1", "2"},
         "Texts: 1 (Original) - 2 (Translation)"},
        {"100%% %s/%s", {"a", "b"}, "100% a/b"},
        {"%s%s", {"%s", "%n"}, "%s%n"},  // filled values are not read again
        {"%d and %s", {"1", "2"}, nullptr},
        {"%s and %n", {"1", "2"}, nullptr},
        {"only %s", {"1", "2"}, nullptr},
        {"%s %s %s", {"1", "2"}, nullptr},
        {"%s %s %", {"1", "2"}, nullptr},
    };
    for (const Case& c : cases) {
        string out;
        bool ok = platform::fillTemplate(c.format, c.args, out);
        EXPECT_EQ(ok, c.out != nullptr) << c.format;
        // Both conditions are needed: if a format that should be refused is accepted, c.out is
        // null and must not be compared as text.
        if (ok && c.out) {
            EXPECT_EQ(out, c.out) << c.format;
        }
    }
}
