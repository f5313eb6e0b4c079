/*
 * Exercises the runtime's file access on real folders: where scripts may write, which modules and
 * saves may be read and how large they may be, and what remains on disk after a save fails. The
 * fixture gives each test a new State and folder tree and points the engine at the data and
 * saved-data folders in it. Script functions are called as a script would call them and hand back
 * their error text as a result, while module loading raises its errors. The tests need POSIX
 * links, fifos and process ids, and they predict the names of the engine's temporary files from
 * this process's id.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/ClassSystem.h"
#include "engine/Files.h"
#include "engine/Modules.h"
#include "engine/Runtime.h"
#include "engine/SaveFile.h"
#include "support/Errors.h"
#include "vm/Build.h"

using namespace vm;
namespace fs = std::filesystem;

using testsupport::errorOf;

namespace {

// Binary mode keeps each byte as stored, so contents can be compared exactly. A file that cannot
// be opened gives an empty string and no error.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Makes missing parent folders first, so a test can name a nested path directly. An existing file
// is replaced, not appended to.
void writeBytes(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A state whose data root and saved-data folder are fresh folders, with a third folder beside
// them standing for the rest of the machine.
struct Files : ::testing::Test {
    State S;
    fs::path base, data, saved, outside;

    void SetUp() override {
        static int counter = 0;
        // The process id separates test programs running at the same time, and the static counter
        // separates the tests within one program.
        base = fs::temp_directory_path() /
               ("vellamore-files-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids are reused, so a folder left by an earlier run could bear this name.
        fs::remove_all(base);
        data = base / "data";
        saved = base / "saved";
        outside = base / "outside";
        for (const fs::path& p : {data / "script", saved, outside})
            fs::create_directories(p);
        engine::openRuntime(S);
        engine::setDataRoots(S, {data.string()});
        engine::setSavedDataDir(S, saved.string());
    }
    void TearDown() override {
        // With an error code, remove_all reports a file system failure there instead of throwing,
        // so trouble in clean-up does not fail a test.
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    Values call(Value f, std::initializer_list<Value> args) { return S.call(f, args); }
    Value global(const char* name) { return S.global(name); }
    Value wm(const char* name) { return engine::wm(S)->rawget(name); }
    bool anythingIn(const fs::path& dir) { return !fs::is_empty(dir); }
};

// ---- writes stay inside the saved-data folder ----

TEST_F(Files, EveryWritingFunctionRefusesPathsOutsideTheSavedDataFolder) {
    // The link lies inside the saved-data folder but leads out of it, so a check of the path's
    // text alone would accept "away/x.dtt".
    fs::create_symlink(outside, saved / "away");
    Table* t = listOf(S, {1});
    struct Writer {
        const char* name;
        // Hides where each function puts its error: the first result for saveStringToFile, the
        // second for the other writers.
        std::function<std::string(Files&, const std::string&)> write;  // the error given
    };
    const Writer writers[] = {
        {"saveStringToFile",
         [](Files& f, const std::string& p) {
             return std::string(
                 f.call(f.global("saveStringToFile"), {f.S.str("x"), f.S.str(p)})[0].str());
         }},
        {"serializeTable",
         [t](Files& f, const std::string& p) {
             return std::string(
                 f.call(f.global("serializeTable"), {f.S.str("p"), Value(t), f.S.str(p)})[1].str());
         }},
        {"serializeTableReturnStyle",
         [t](Files& f, const std::string& p) {
             return std::string(
                 f.call(f.global("serializeTableReturnStyle"), {Value(t), f.S.str(p)})[1].str());
         }},
        {"WM.create_file_path",
         [](Files& f, const std::string& p) {
             // The path is lengthened but still begins with the hostile one, so the search for
             // that path in the error works here as well. Folders made by mistake would show up in
             // outside.
             Values r = f.call(f.wm("create_file_path"), {f.S.str(p + "/deeper/file.dat")});
             EXPECT_FALSE(r[0].truthy());
             return std::string(r[1].str());
         }},
    };
    struct Hostile {
        const char* name;
        std::string path;
        const char* why;
    };
    const Hostile paths[] = {
        {"absolute", (outside / "x.dtt").string(), "outside the saved-data folder"},
        {"dot-dot", "../outside/x.dtt", "outside the saved-data folder"},
        {"dot-dot after a folder", "sub/../../outside/x.dtt", "outside the saved-data folder"},
        {"a link out", "away/x.dtt", "outside the saved-data folder"},
        {"the system", "/etc/vellamore.dtt", "outside the saved-data folder"},
    };
    for (const Writer& w : writers) {
        for (const Hostile& h : paths) {
            // The error must hold both the path just as the caller wrote it and the reason for the
            // refusal.
            std::string error = w.write(*this, h.path);
            EXPECT_NE(error.find(h.path), std::string::npos) << w.name << " " << h.name << error;
            EXPECT_NE(error.find(h.why), std::string::npos) << w.name << " " << h.name << error;
        }
    }
    // Looks at the disk as well as the messages, which catches a writer that reports an error
    // after it has already created something.
    EXPECT_FALSE(anythingIn(outside));
    EXPECT_FALSE(fs::exists("/etc/vellamore.dtt"));

    // Inside the folder: relative to it, or the folder's own absolute path.
    EXPECT_TRUE(call(global("saveStringToFile"), {S.str("x"), S.str("sub/a.dat")}).empty());
    EXPECT_TRUE(
        call(global("saveStringToFile"), {S.str("y"), S.str((saved / "b.dat").string())}).empty());
    // Nothing made "sub" beforehand, so the save itself must create missing folders.
    EXPECT_TRUE(fs::is_regular_file(saved / "sub/a.dat"));
    EXPECT_TRUE(fs::is_regular_file(saved / "b.dat"));
}

TEST_F(Files, AWriteNamesNothingButARegularFile) {
    // Opening a fifo for writing normally blocks until a reader appears, so a writer that did not
    // check the kind of file would hang here.
    ASSERT_EQ(::mkfifo((saved / "pipe.dat").c_str(), 0600), 0);
    std::string error(call(global("saveStringToFile"), {S.str("x"), S.str("pipe.dat")})[0].str());
    EXPECT_EQ(error, "pipe.dat: not a regular file");
}

// ---- reads stay inside the data roots and are bounded ----

TEST_F(Files, DataModulesThatLeaveTheRootOrAreNoRegularFileAreRefused) {
    // Reading /dev/zero never ends. The expected reason is still the link leading out of the data
    // folder, not the kind of file.
    fs::create_symlink("/dev/zero", data / "script/zero.lua");
    ASSERT_EQ(::mkfifo((data / "script/pipe.lua").c_str(), 0600), 0);
    // The files outside are valid modules that set a global, so running one would leave a trace
    // for the isNil checks further down.
    writeBytes(outside / "secret.lua", "secret = 1\n");
    fs::create_symlink(outside / "secret.lua", data / "script/linked.lua");
    fs::create_symlink(outside, data / "script/folder");
    writeBytes(outside / "inner.lua", "inner = 1\n");
    { std::ofstream big(data / "script/big.lua"); }
    // Stretches the empty file to one byte over the limit without writing the contents out.
    fs::resize_file(data / "script/big.lua", engine::kMaxFileBytes + 1);
    writeBytes(data / "script/levels/big.lua", std::string(engine::kMaxFileBytes + 1, ' '));

    struct Case {
        const char* module;
        const char* why;
    };
    const Case cases[] = {
        {"script/zero", "leads outside the data folder"},
        {"script/pipe", "not a regular file"},
        {"script/linked", "leads outside the data folder"},
        {"script/folder/inner", "leads outside the data folder"},
        {"script/big", "larger than 4194304 bytes"},
        {"script/levels/big", "larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        // A module name becomes a file name by adding the data root in front and ".lua" behind,
        // and the error must give that full path.
        std::string file = (data / c.module).string() + ".lua";
        std::string error = errorOf([&] { engine::runModule(S, c.module); });
        EXPECT_NE(error.find(file), std::string::npos) << c.module << ": " << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.module << ": " << error;
    }
    EXPECT_TRUE(S.global("secret").isNil());
    EXPECT_TRUE(S.global("inner").isNil());

    // The list scripts see is a copy: changing it opens nothing new.
    Table* roots = wm("dataRoots").table();
    // Puts the outside folder in the first place of the list. If the engine searched this table,
    // it would find secret.lua there and the call below would raise no error.
    roots->rawseti(1, S.str(outside.string()));
    EXPECT_NE(errorOf([&] { engine::runModule(S, "secret"); }).find("Cannot find the module"),
              std::string::npos);
}

TEST_F(Files, BoundedReadsCheckTheOpenedFile) {
    std::string error;
    // A device reports a size of 0 yet can be read without end, so a test of the size alone would
    // let this one through.
    EXPECT_FALSE(engine::readBoundedFile("/dev/zero", 100, &error));
    EXPECT_EQ(error, "/dev/zero: not a regular file");
    writeBytes(data / "ten.txt", "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with a limit of 9.
    EXPECT_EQ(engine::readBoundedFile((data / "ten.txt").string(), 10, &error), "0123456789");
    EXPECT_FALSE(engine::readBoundedFile((data / "ten.txt").string(), 9, &error));
    EXPECT_EQ(error, (data / "ten.txt").string() + ": larger than 9 bytes");
}

TEST_F(Files, SaveFilesAreReadOnlyFromTheDataAndSavedDataFolders) {
    // The empty line at the end marks a whole save. Without it a read would give nil from any
    // folder, and the checks below could not tell the folders apart.
    std::string text = "s = s or {}\ns.a = 1\n\n";
    writeBytes(outside / "s.dat", text);
    writeBytes(saved / "s.dat", text);
    writeBytes(data / "s.dat", text);
    // A refused path reads as nil and raises nothing.
    EXPECT_TRUE(engine::readSerializedFile(S, (outside / "s.dat").string(), "s").isNil());
    EXPECT_TRUE(engine::readSerializedFile(S, "../outside/s.dat", "s").isNil());
    EXPECT_TRUE(engine::readSerializedFile(S, "s.dat", "s").isTable());
    EXPECT_TRUE(engine::readSerializedFile(S, (data / "s.dat").string(), "s").isTable());
}

// ---- saves never lose data ----

TEST_F(Files, SavesKeepTheirDataWhateverHappens) {
    Value serializeTable = global("serializeTable");
    // save and read both use the variable name "p". The name is part of the file's text, so the
    // two must agree.
    auto save = [&](Value table, const char* path) {
        return call(serializeTable, {S.str("p"), table, S.str(path)});
    };
    auto read = [&](const char* path) { return engine::readSerializedFile(S, path, "p"); };

    // An over-size save is refused and the old file stays.
    save(Value(listOf(S, {1})), "slot.dtt");
    std::string first = readBytes(saved / "slot.dtt");
    Table* huge = S.newTable();
    // The string alone fills the limit, so the text that has to surround it pushes the save over.
    huge->rawset("text", S.str(std::string(engine::kMaxSaveFileBytes, 'x')));
    Values r = save(Value(huge), "slot.dtt");
    EXPECT_NE(r[1].str().find("slot.dtt: a save may hold at most 4194304 bytes"), std::string::npos)
        << r[1].str();
    EXPECT_EQ(readBytes(saved / "slot.dtt"), first);
    // The first save had no older file to keep, and the refused one must not have made a backup
    // either.
    EXPECT_FALSE(fs::exists(saved / "slot_backup.dtt"));
    EXPECT_NE(call(global("saveStringToFile"),
                   {S.str(std::string(engine::kMaxSaveFileBytes, 'x')), S.str("slot.dtt")})[0]
                  .str()
                  .find("a save may hold at most"),
              std::string::npos);
    EXPECT_EQ(readBytes(saved / "slot.dtt"), first);

    // A save cut at a line reads as absent, and its backup is read instead.
    save(Value(listOf(S, {2, 3})), "slot.dtt");  // the backup holds {1}
    std::string whole = readBytes(saved / "slot.dtt");
    // The file starts with a UTF-8 byte order mark and ends with an empty line. The exact text
    // matters because the cuts below search it for "p[1]" and "p[2]"; a failed search would leave
    // the text uncut.
    ASSERT_EQ(whole, "\xEF\xBB\xBFp = p or {}\np[1] = 2\np[2] = 3\n\n");
    EXPECT_EQ(read("slot.dtt").table()->length(), 2u);
    // The cuts drop the last newline, then the second entry, then both entries. What is left is
    // still valid script each time, so only the missing empty line shows that the save is
    // incomplete.
    for (const std::string& cut :
         {whole.substr(0, whole.size() - 1), whole.substr(0, whole.find("p[2]")),
          whole.substr(0, whole.find("p[1]"))}) {
        // Written straight to disk and not through save, which would replace the backup.
        writeBytes(saved / "slot.dtt", cut);
        Value back = read("slot.dtt");
        ASSERT_TRUE(back.isTable()) << cut;
        EXPECT_EQ(back.table()->length(), 1u) << cut;
        // The length is not proof enough: the second cut also holds one entry, but with the value
        // 2. A value of 1 can come only from the backup.
        EXPECT_EQ(back.table()->rawgeti(1), Value(1)) << cut;
    }
    // A ".dat" file has no backup: a cut one is absent. One constructor needs no empty line.
    writeBytes(saved / "scores.dat", "p = p or {}\np[1] = 2\n");
    EXPECT_TRUE(read("scores.dat").isNil());
    writeBytes(saved / "scores.dat", "p = {\n\t1,\n}\n");
    EXPECT_TRUE(read("scores.dat").isTable());
    // Only the newline after the closing brace is missing, and that alone makes the file count as
    // cut.
    writeBytes(saved / "scores.dat", "p = {\n\t1,\n}");
    EXPECT_TRUE(read("scores.dat").isNil());

    // A failed backup is reported and nothing is saved; the older backup stays.
    writeBytes(saved / "slot.dtt", whole);
    std::string backup = readBytes(saved / "slot_backup.dtt");
    // A folder now occupies the name the backup's temporary file would get, so creating that file
    // fails.
    fs::create_directories(saved / ("slot_backup.dtt.tmp-" + std::to_string(::getpid())));
    r = save(Value(listOf(S, {9})), "slot.dtt");
    EXPECT_EQ(r[1].str(), "the backup failed, so nothing was saved: slot_backup.dtt: File exists");
    EXPECT_EQ(readBytes(saved / "slot.dtt"), whole);
    EXPECT_EQ(readBytes(saved / "slot_backup.dtt"), backup);
    // Must go before the next part, or the backup would fail again and the save step would never
    // be reached.
    fs::remove(saved / ("slot_backup.dtt.tmp-" + std::to_string(::getpid())));

    // A failed save leaves the older backup as it was.
    fs::create_directories(saved / ("slot.dtt.tmp-" + std::to_string(::getpid())));
    r = save(Value(listOf(S, {9})), "slot.dtt");
    EXPECT_EQ(r[1].str(), "slot.dtt: File exists");
    EXPECT_EQ(readBytes(saved / "slot.dtt"), whole);
    // The backup still holds {1} and not the {2, 3} of slot.dtt, so a failed save does not cost
    // the older copy.
    EXPECT_EQ(readBytes(saved / "slot_backup.dtt"), backup);
    fs::remove(saved / ("slot.dtt.tmp-" + std::to_string(::getpid())));
}

TEST_F(Files, TemporariesOfCrashedSavesGoAtTheNextSave) {
    // Process ids past the system's largest stand for processes that are gone.
    writeBytes(saved / "slot.dtt.tmp-999999999", "half a sa");
    // A second leftover of the same file, to show that one save clears more than one.
    writeBytes(saved / "slot.dtt.tmp-999999998", "half");
    // Its process is gone too, but it belongs to another file, so saving slot.dtt must leave it
    // alone.
    writeBytes(saved / "other.dtt.tmp-999999999", "another file's");
    // The ending is not a process id, so the file is not taken for a leftover.
    writeBytes(saved / "slot.dtt.tmp-notapid", "not ours");
    call(global("serializeTable"), {S.str("p"), Value(listOf(S, {1})), S.str("slot.dtt")});
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(saved))
        names.push_back(e.path().filename().string());
    // A directory iterator gives entries in no fixed order, so they are sorted before comparing.
    std::sort(names.begin(), names.end());
    // The full list also shows that the save left no temporary of its own, and no backup, as there
    // was no older slot.dtt.
    EXPECT_EQ(names, (std::vector<std::string>{"other.dtt.tmp-999999999", "slot.dtt",
                                               "slot.dtt.tmp-notapid"}));
}

}  // namespace
