/*
 * Finds matches of a Lua-style pattern in a byte string by backtracking. find() handles literal
 * patterns with a plain search and otherwise has one Pattern try successive start positions
 * through matchAt(), which resets the captures and depth and calls match(). match() walks the
 * pattern and hands quantifiers and captures to helpers that call it back for the rest of the
 * pattern, so their success means that everything after them matched too. Positions are byte
 * offsets from 0, npos means no match, and malformed patterns raise an error.
 */
#include "vm/Pattern.h"

#include <cstring>

#include "vm/Evaluator.h"
#include "vm/State.h"
#include "vm/Value.h"

namespace vm {

namespace {

constexpr char kEsc = '%';

[[noreturn]] void fail(const std::string& msg) {
    throw ScriptError(msg);
}

// ASCII classes, independent of the process locale so every machine matches the same.
bool isLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}
bool isUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
bool isAlpha(unsigned char c) {
    return isLower(c) || isUpper(c);
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool isSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isCntrl(unsigned char c) {
    // Bytes from 128 up belong to no class here, so `%a` rejects them and `%A` accepts them.
    return c < 32 || c == 127;
}
bool isGraph(unsigned char c) {
    return c > 32 && c < 127;
}
bool isPunct(unsigned char c) {
    return isGraph(c) && !isAlpha(c) && !isDigit(c);
}
bool isXDigit(unsigned char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// `cl` is the letter after '%'; an upper-case letter is the complement of its class.
bool matchClass(unsigned char c, unsigned char cl) {
    bool res;
    // Setting bit 0x20 folds the letter's case, so 'S' selects the isSpace case and the last line
    // inverts the result. Anything without a class, such as '.' in `%.`, is compared as it is.
    switch (cl | 0x20) {
        case 'a':
            res = isAlpha(c);
            break;
        case 'c':
            res = isCntrl(c);
            break;
        case 'd':
            res = isDigit(c);
            break;
        case 'g':
            res = isGraph(c);
            break;
        case 'l':
            res = isLower(c);
            break;
        case 'p':
            res = isPunct(c);
            break;
        case 's':
            res = isSpace(c);
            break;
        case 'u':
            res = isUpper(c);
            break;
        case 'w':
            res = isAlpha(c) || isDigit(c);
            break;
        case 'x':
            res = isXDigit(c);
            break;
        case 'z':  // the zero byte, still written by older data
            res = c == 0;
            break;
        default:
            return cl == c;
    }
    return isUpper(cl) ? !res : res;
}

}  // namespace

// Where the single-character class starting at `p` ends.
size_t Pattern::classEnd(size_t p) const {
    // `p` must lie inside the pattern. The result is one past the class: 2 for `%a` at 0, 5 for
    // `[a-z]`. An open bracket or a final '%' raises here, which lets matchSet() and singleMatch()
    // read the pattern without such checks.
    const size_t n = pat_.size();
    char c = pat_[p++];
    if (c == kEsc) {
        if (p >= n) fail("malformed pattern (ends with '%')");
        return p + 1;
    }
    if (c == '[') {
        if (p < n && pat_[p] == '^') ++p;
        // The first character of a set is taken as is, so "[]]" is a set holding ']'.
        do {
            // The loop condition goes on at the end of the pattern so that this test can report
            // it.
            if (p >= n) fail("malformed pattern (missing ']')");
            char d = pat_[p++];
            if (d == kEsc) {
                if (p >= n) fail("malformed pattern (missing ']')");
                ++p;
            }
        } while (p >= n || pat_[p] != ']');
        return p + 1;
    }
    return p;
}

// `p` is at '[', `ec` at its closing ']'.
bool Pattern::matchSet(unsigned char c, size_t p, size_t ec) const {
    bool negate = false;
    ++p;
    if (pat_[p] == '^') {
        negate = true;
        ++p;
    }
    while (p < ec) {
        auto pc = static_cast<unsigned char>(pat_[p]);
        if (pc == kEsc) {
            ++p;
            if (matchClass(c, static_cast<unsigned char>(pat_[p]))) return !negate;
            ++p;
        } else if (p + 2 < ec && pat_[p + 1] == '-') {
            // A '-' makes a range when a character stands on both sides; in `[a-]` p + 2 equals
            // ec, so both are taken literally.
            if (pc <= c && c <= static_cast<unsigned char>(pat_[p + 2])) return !negate;
            p += 3;
        } else {
            if (pc == c) return !negate;
            ++p;
        }
    }
    return negate;
}

bool Pattern::singleMatch(size_t s, size_t p, size_t ep) const {
    if (s >= src_.size()) return false;
    auto c = static_cast<unsigned char>(src_[s]);
    switch (pat_[p]) {
        case '.':
            return true;
        case kEsc:
            return matchClass(c, static_cast<unsigned char>(pat_[p + 1]));
        case '[':
            return matchSet(c, p, ep - 1);
        default:
            return static_cast<unsigned char>(pat_[p]) == c;
    }
}

size_t Pattern::matchBalance(size_t s, size_t p) {
    if (p + 1 >= pat_.size()) fail("malformed pattern (missing arguments to '%b')");
    if (s >= src_.size() || src_[s] != pat_[p]) return npos;
    char open = pat_[p], close = pat_[p + 1];
    int depth = 1;
    for (size_t i = s + 1; i < src_.size(); ++i) {
        // Tested before `open`, so with equal delimiters, as in `%b||`, the next one closes. For
        // `%b()` on "(a(b)c)" the depth goes 1, 2, 1, 0 and the result is 7.
        if (src_[i] == close) {
            if (--depth == 0) {
                step(i - s);
                return i + 1;
            }
        } else if (src_[i] == open) {
            ++depth;
        }
    }
    step(src_.size() - s);
    return npos;
}

void Pattern::flush() {
    uint64_t n = pending_;
    pending_ = 0;
    // Inside a running evaluation the steps count against its budget; elsewhere the matcher keeps
    // its own total, which runs on over the start positions find() tries with it.
    if (S_ && S_->evalBudget.depth > 0) {
        chargeSteps(*S_, n);
        return;
    }
    ownSteps_ += n;
    if (ownSteps_ > (S_ ? S_->evalBudget.maxSteps : State::EvalBudget{}.maxSteps))
        fail("script ran too long");
}

size_t Pattern::matchBackReference(size_t s, char digit) const {
    int l = digit - '1';
    // `%1` is index 0; `%0` gives -1 and is refused, as is a capture not opened yet.
    if (l < 0 || l >= level_ || caps_[l].len < 0)
        fail(std::string("invalid capture index %") + digit);
    auto len = static_cast<size_t>(caps_[l].len);
    if (src_.size() - s >= len &&
        std::memcmp(src_.data() + caps_[l].start, src_.data() + s, len) == 0)
        return s + len;
    return npos;
}

size_t Pattern::maxExpand(size_t s, size_t p, size_t ep) {
    size_t i = 0;
    // `ep` is the quantifier, so the rest of the pattern starts at ep + 1. For `a*ab` on "aaab", i
    // reaches 3, the rest fails there, and giving one back matches "ab" from 2, ending at 4.
    while (singleMatch(s + i, p, ep))
        ++i;
    step(i);
    // Longest first, giving back one character at a time.
    for (;;) {
        size_t r = match(s + i, ep + 1);
        if (r != npos) return r;
        if (i == 0) return npos;
        --i;
    }
}

size_t Pattern::minExpand(size_t s, size_t p, size_t ep) {
    for (;;) {
        // Tries the rest first and takes another character when that fails: `a-b` on "aab" fails
        // at 0 and 1 and ends at 3.
        size_t r = match(s, ep + 1);
        if (r != npos) return r;
        if (!singleMatch(s, p, ep)) return npos;
        ++s;
    }
}

size_t Pattern::startCapture(size_t s, size_t p, ptrdiff_t what) {
    if (level_ >= kMaxCaptures) fail("too many captures");
    caps_[level_] = {s, what};
    ++level_;
    size_t r = match(s, p);
    // Backtracking must find the captures as they were, so a failed attempt takes its own back;
    // endCapture() reopens its capture likewise.
    if (r == npos) --level_;
    return r;
}

size_t Pattern::endCapture(size_t s, size_t p) {
    int l = level_ - 1;
    // The innermost open capture closes first: in `((a)b)` the first ')' ends capture 1, the
    // second capture 0.
    while (l >= 0 && caps_[l].len != kUnfinished)
        --l;
    if (l < 0) fail("invalid pattern capture");
    caps_[l].len = static_cast<ptrdiff_t>(s - caps_[l].start);
    size_t r = match(s, p);
    if (r == npos) caps_[l].len = kUnfinished;
    return r;
}

// The end of a match of the pattern from `p` at subject position `s`, or npos. Plain
// characters loop here; only quantifiers and captures recurse, so the depth follows the
// pattern's shape, not the subject's length.
size_t Pattern::match(size_t s, size_t p) {
    struct Depth {
        int& d;
        explicit Depth(int& d) : d(d) {
            if (++d > kMaxDepth) {
                // The destructor does not run when the constructor throws, so the count is undone
                // here.
                --d;
                fail("pattern too complex");
            }
        }
        ~Depth() { --d; }
    } guard(depth_);

    const size_t n = pat_.size();
    for (;;) {
        step();
        if (p == n) return s;
        char c = pat_[p];
        if (c == '(') {
            if (p + 1 < n && pat_[p + 1] == ')') return startCapture(s, p + 2, kPosition);
            return startCapture(s, p + 1, kUnfinished);
        }
        if (c == ')') return endCapture(s, p + 1);
        // Elsewhere in the pattern '$' is an ordinary character.
        if (c == '$' && p + 1 == n) return s == src_.size() ? s : npos;
        if (c == kEsc && p + 1 < n) {
            char e = pat_[p + 1];
            if (e == 'b') {
                s = matchBalance(s, p + 2);
                if (s == npos) return npos;
                p += 4;
                continue;
            }
            if (e == 'f') {
                p += 2;
                if (p >= n || pat_[p] != '[') fail("missing '[' after '%f' in pattern");
                size_t ep = classEnd(p);
                // The ends of the subject count as a zero byte, so `%f[%a]` can match before a
                // letter at position 0. No character is consumed.
                auto prev = static_cast<unsigned char>(s == 0 ? '\0' : src_[s - 1]);
                auto cur = static_cast<unsigned char>(s < src_.size() ? src_[s] : '\0');
                if (matchSet(prev, p, ep - 1) || !matchSet(cur, p, ep - 1)) return npos;
                p = ep;
                continue;
            }
            if (isDigit(static_cast<unsigned char>(e))) {
                s = matchBackReference(s, e);
                if (s == npos) return npos;
                p += 2;
                continue;
            }
        }
        size_t ep = classEnd(p);
        bool m = singleMatch(s, p, ep);
        char q = ep < n ? pat_[ep] : '\0';
        switch (q) {
            case '?': {
                // Tries with the character first; without it the loop goes on in place, needing no
                // recursion.
                if (m) {
                    size_t r = match(s + 1, ep + 1);
                    if (r != npos) return r;
                }
                p = ep + 1;
                continue;
            }
            case '+':
                return m ? maxExpand(s + 1, p, ep) : npos;
            case '*':
                return maxExpand(s, p, ep);
            case '-':
                return minExpand(s, p, ep);
            default:
                if (!m) return npos;
                ++s;
                p = ep;
                continue;
        }
    }
}

bool Pattern::matchAt(size_t pos, Match& m, size_t patStart) {
    level_ = 0;
    depth_ = 0;
    size_t e = match(pos, patStart);
    if (pending_) flush();
    if (e == npos) {
        m.found = false;
        return false;
    }
    m.found = true;
    m.start = pos;
    m.end = e;
    m.caps.clear();
    for (int i = 0; i < level_; ++i) {
        const Cap& c = caps_[i];
        // Reached by a pattern such as `(a`, whose end comes with the capture still open.
        if (c.len == kUnfinished) fail("unfinished capture");
        if (c.len == kPosition) {
            m.caps.push_back({c.start, 0, true});
        } else {
            m.caps.push_back({c.start, static_cast<size_t>(c.len), false});
        }
    }
    return true;
}

bool isPlainPattern(std::string_view pat) {
    return pat.find_first_of("^$*+?.([%-") == std::string_view::npos;
}

Match find(std::string_view subject, std::string_view pat, size_t init, bool plain, State* S) {
    Match m;
    if (init > subject.size()) return m;
    if (plain || isPlainPattern(pat)) {
        size_t at = subject.find(pat, init);
        if (at != std::string_view::npos) {
            m.found = true;
            m.start = at;
            m.end = at + pat.size();
        }
        return m;
    }
    Pattern matcher(subject, pat, S);
    bool anchor = matcher.anchored();
    // Skips the '^', which match() would take as a plain character.
    size_t p0 = anchor ? 1 : 0;
    for (size_t s = init;; ++s) {
        if (matcher.matchAt(s, m, p0)) return m;
        // Tested after the attempt, so the position at the end of the subject is tried too, where
        // `a*` or `$` can match empty.
        if (anchor || s >= subject.size()) break;
    }
    m.found = false;
    return m;
}

}  // namespace vm
