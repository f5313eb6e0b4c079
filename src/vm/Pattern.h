// The script language's text patterns: classes (%a %d ...), sets, the quantifiers * + - ?,
// anchors, captures (also position captures), back-references, %b and %f.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class State;

// What one "(...)" took: a part of the subject, or for "()" the position alone.
struct Capture {
    size_t start = 0;
    size_t len = 0;
    bool position = false;
};

struct Match {
    bool found = false;
    size_t start = 0;  // byte offsets into the subject; `end` is one past the match
    size_t end = 0;
    std::vector<Capture> caps;  // empty when the pattern has no captures
};

// Matches one pattern against one subject. Malformed patterns raise ScriptError when the faulty
// part is reached, as the script language does.
class Pattern {
  public:
    static constexpr size_t npos = std::string_view::npos;
    static constexpr int kMaxCaptures = 32;
    static constexpr int kMaxDepth = 200;

    // Every step of matching, backtracking included, counts against the budget of the script
    // call under way in `S`; outside one (or without a state) against a budget of its own.
    Pattern(std::string_view subject, std::string_view pattern, State* S = nullptr)
        : src_(subject), pat_(pattern), S_(S) {}

    // A leading "^" anchors a search at its start position.
    bool anchored() const { return !pat_.empty() && pat_[0] == '^'; }
    // Tries to match at exactly `pos`, the pattern read from `patStart` (1 skips an anchor).
    bool matchAt(size_t pos, Match& m, size_t patStart = 0);

  private:
    struct Cap {
        size_t start;
        ptrdiff_t len;  // kUnfinished while open, kPosition for "()"
    };
    static constexpr ptrdiff_t kUnfinished = -1;
    static constexpr ptrdiff_t kPosition = -2;

    size_t match(size_t s, size_t p);
    size_t classEnd(size_t p) const;
    bool singleMatch(size_t s, size_t p, size_t ep) const;
    bool matchSet(unsigned char c, size_t p, size_t ec) const;
    size_t maxExpand(size_t s, size_t p, size_t ep);
    size_t minExpand(size_t s, size_t p, size_t ep);
    size_t startCapture(size_t s, size_t p, ptrdiff_t what);
    size_t endCapture(size_t s, size_t p);
    size_t matchBalance(size_t s, size_t p);
    size_t matchBackReference(size_t s, char digit) const;
    void step(uint64_t n = 1) {
        pending_ += n;
        if (pending_ >= 4096) flush();
    }
    void flush();

    std::string_view src_;
    std::string_view pat_;
    State* S_;
    uint64_t pending_ = 0;
    uint64_t ownSteps_ = 0;
    int level_ = 0;
    int depth_ = 0;
    Cap caps_[kMaxCaptures];
};

// True when `pat` has no pattern syntax at all, so a plain search finds the same.
bool isPlainPattern(std::string_view pat);

// The first match of `pat` in `subject` at or after byte `init`; `plain` looks for the text
// itself. An `init` past the end finds nothing.
Match find(std::string_view subject, std::string_view pat, size_t init = 0, bool plain = false,
           State* S = nullptr);

// The text a capture took (empty for a position capture).
inline std::string_view captureText(std::string_view subject, const Capture& c) {
    return c.position ? std::string_view() : subject.substr(c.start, c.len);
}

}  // namespace vm
