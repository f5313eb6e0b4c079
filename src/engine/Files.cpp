/*
 * Turns paths given by scripts into resolved paths inside permitted folders, and reads files under
 * a size limit. A given path is joined to the saved-data folder when relative, resolved through
 * its links, and then compared element by element with each permitted root, which is resolved the
 * same way. The folders come from the script state, so each call sees their current setting.
 * Failures return nothing and fill `error` when the caller passed one. Checking a path and reading
 * a file are separate steps: the reader takes whatever path it is handed.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string defaultSavedDataDir() {
    const char* env = std::getenv("VELLAMORE_SAVED_DATA");
    // A variable that is set but empty counts as unset, so the result is not an empty string,
    // which `savedDataDir` relies on when it looks at the last character.
    if (env && *env) return env;
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? "saved" : (cwd / "saved").string();
}

// The path with every link and "." or ".." resolved, as far as it exists; the rest is joined
// as written.
std::optional<fs::path> resolved(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    if (ec) return std::nullopt;
    fs::path r = fs::weakly_canonical(abs, ec);
    if (ec) return std::nullopt;
    return r;
}

bool within(const fs::path& file, const fs::path& root) {
    // Whole path elements are compared, not characters: with the root "/a/saved", "/a/saved/x" is
    // inside and "/a/saved2" is not. The root itself counts as inside.
    auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // A trailing "/" on the root leaves an empty last element.
    return r == root.end() || (std::next(r) == root.end() && r->empty());
}

std::optional<std::string> insideAny(std::string_view given, const std::vector<std::string>& roots,
                                     const std::string& base, const char* where,
                                     std::string* error) {
    std::string shown(given);
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = shown + ": " + why;
        return std::nullopt;
    };
    // A zero byte would end the C string handed to `stat` early, so the checked path and the used
    // path could differ.
    if (given.empty() || given.find('\0') != std::string_view::npos)
        return refuse("not a file path");
    fs::path p(shown);
    if (p.is_relative()) p = fs::path(base) / p;
    std::optional<fs::path> file = resolved(p);
    if (!file) return refuse("cannot be resolved");
    for (const std::string& root : roots) {
        std::optional<fs::path> r = resolved(root);
        // A root that cannot be resolved is passed over, and the remaining roots still get their
        // turn.
        if (r && within(*file, *r)) {
            struct stat st {};
            // A failing `stat` does not refuse the path, as a file about to be written need not
            // exist yet. Folders pass too; pipes, sockets and devices do not.
            if (::stat(file->c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
                return refuse("not a regular file");
            return file->string();
        }
    }
    return refuse(std::string("outside the ") + where);
}

}  // namespace

void setSavedDataDir(vm::State& S, std::string dir) {
    S.fileRoots.savedData = std::move(dir);
}

std::string savedDataDir(vm::State& S) {
    std::string dir = S.fileRoots.savedData.empty() ? defaultSavedDataDir() : S.fileRoots.savedData;
    if (dir.back() != '/') dir += '/';
    return dir;
}

const std::vector<std::string>& dataRootsOf(vm::State& S) {
    return S.fileRoots.data;
}

std::optional<std::string> writablePath(vm::State& S, std::string_view path, std::string* error) {
    std::string saved = savedDataDir(S);
    return insideAny(path, {saved}, saved, "saved-data folder", error);
}

std::optional<std::string> readablePath(vm::State& S, std::string_view path, std::string* error) {
    std::string saved = savedDataDir(S);
    std::vector<std::string> roots = S.fileRoots.data;
    roots.push_back(saved);
    return insideAny(path, roots, saved, "data and saved-data folders", error);
}

std::optional<std::string> pathInside(const std::string& root, const std::string& file,
                                      std::string* error) {
    std::optional<fs::path> r = resolved(root);
    std::optional<fs::path> f = resolved(file);
    if (r && f && within(*f, *r)) return f->string();
    if (error) *error = file + ": leads outside the data folder " + root;
    return std::nullopt;
}

std::optional<std::string> readBoundedFile(const std::string& file, size_t limit,
                                           std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = file + ": " + why;
        return std::nullopt;
    };
    // Non-blocking, so opening a pipe with no writer does not wait; the check below refuses it.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    // Closes the descriptor on each of the returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    if (static_cast<uint64_t>(st.st_size) > limit)
        return fail("larger than " + std::to_string(limit) + " bytes");
    std::string out(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    // One byte more than the size, so a file that grew while read is seen.
    for (;;) {
        // A file of 10 bytes fills the buffer at once; it then grows to 4106, the next read
        // returns 0, and the result is cut back to 10.
        if (got == out.size()) {
            if (out.size() > limit) return fail("larger than " + std::to_string(limit) + " bytes");
            out.resize(out.size() + 4096);
        }
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            // A signal interrupted the read before it delivered data, so the same read is tried
            // again.
            if (errno == EINTR) continue;
            return fail(std::strerror(errno));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    // The extra 4096 bytes can carry the last reads past the limit, so the final count is tested
    // as well.
    if (got > limit) return fail("larger than " + std::to_string(limit) + " bytes");
    out.resize(got);
    return out;
}

}  // namespace engine
