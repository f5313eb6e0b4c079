/*
 * Decompresses LZMA data with a 13-byte header into a string. `lzmaDecode` checks the header, then
 * `Decoder::run` asks `RangeDecoder` for one bit decision after another and appends literals and
 * matches to the output, which also serves as the dictionary. Each modelled bit adapts its
 * probability, so the order in which bits are read is part of the format and must not change.
 * Damage found on the way is thrown as `Corrupt` and becomes a failed result in `lzmaDecode`.
 */
#include "platform/services/Lzma.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// A probability is a fraction of 2048 that the next bit is 0; it starts at 1024, one half. Each
// update moves it by 1/32 of the distance to its limit.
constexpr int kProbBits = 11;
constexpr uint16_t kProbInit = 1 << (kProbBits - 1);
constexpr int kMoveBits = 5;
constexpr uint32_t kTop = 1u << 24;
// Decoded sizes above this are refused rather than allocated.
constexpr uint64_t kMaxSize = uint64_t(1) << 31;

// Holds a pointer without owning it, so it is thrown with string literals.
struct Corrupt {
    const char* why;
};

// Keeps `code_` below `range_`, and `range_` at 2^24 or more between calls. Adaptation holds a
// probability between 31 and 2017, so neither part of the range gets so small that one byte would
// not refill it.
class RangeDecoder {
  public:
    RangeDecoder(std::string_view in) : in_(in) {
        if (next() != 0) throw Corrupt{"the stream does not start with a zero byte"};
        for (int i = 0; i < 4; ++i)
            code_ = (code_ << 8) | next();
        // A first code equal to the full range would break the rule that `code_` stays below
        // `range_`.
        if (code_ == range_) throw Corrupt{"the stream's first code is out of range"};
    }

    // Splits the range in proportion to `p`; the side `code_` falls on is the bit. At the start,
    // with `p` 1024, the bound is 0x7FFFFC00: a code below it gives 0 and moves `p` to 1056, any
    // other gives 1 and moves it to 992.
    int bit(uint16_t& p) {
        uint32_t bound = (range_ >> kProbBits) * p;
        int b;
        if (code_ < bound) {
            range_ = bound;
            p = static_cast<uint16_t>(p + (((1 << kProbBits) - p) >> kMoveBits));
            b = 0;
        } else {
            range_ -= bound;
            code_ -= bound;
            p = static_cast<uint16_t>(p - (p >> kMoveBits));
            b = 1;
        }
        normalize();
        return b;
    }

    // Reads bits of even chance, highest first, by halving the range; no probability is involved.
    uint32_t direct(int count) {
        uint32_t v = 0;
        for (int i = 0; i < count; ++i) {
            range_ >>= 1;
            uint32_t b = code_ >= range_ ? 1 : 0;
            if (b) code_ -= range_;
            v = (v << 1) | b;
            normalize();
        }
        return v;
    }

    bool finishedClean() const { return code_ == 0; }

  private:
    uint8_t next() {
        if (pos_ >= in_.size()) throw Corrupt{"the stream ends too early"};
        return static_cast<uint8_t>(in_[pos_++]);
    }
    void normalize() {
        if (range_ < kTop) {
            range_ <<= 8;
            // Loses no bits: `code_` is below `range_`, which is below 2^24 here.
            code_ = (code_ << 8) | next();
        }
    }

    std::string_view in_;
    size_t pos_ = 0;
    uint32_t range_ = 0xFFFFFFFFu;
    uint32_t code_ = 0;
};

// Reads a number highest bit first, with a probability for each prefix. `m` starts at 1 to mark
// the length of the prefix: bits 1, 0, 1 take it through 3 and 6 to 13, and 13 - 8 gives 5.
int bitTree(RangeDecoder& rc, uint16_t* probs, int bits) {
    int m = 1;
    for (int i = 0; i < bits; ++i)
        m = (m << 1) | rc.bit(probs[m]);
    return m - (1 << bits);
}

// Walks the same kind of tree, but the first bit read is the lowest: 1, 1, 0 gives 3, where
// `bitTree` would give 6.
int reverseBitTree(RangeDecoder& rc, uint16_t* probs, int bits) {
    int m = 1, sym = 0;
    for (int i = 0; i < bits; ++i) {
        int b = rc.bit(probs[m]);
        m = (m << 1) | b;
        sym |= b << i;
    }
    return sym;
}

// Three ranges of lengths share one code: 0 to 7 and 8 to 15 with tables for each position state,
// and 16 to 271 with a common one.
struct LengthDecoder {
    uint16_t choice = kProbInit, choice2 = kProbInit;
    uint16_t low[16][8], mid[16][8], high[256];
    LengthDecoder() {
        std::fill(&low[0][0], &low[0][0] + 16 * 8, kProbInit);
        std::fill(&mid[0][0], &mid[0][0] + 16 * 8, kProbInit);
        std::fill(high, high + 256, kProbInit);
    }
    // The match length less 2: 0 to 271.
    int decode(RangeDecoder& rc, int posState) {
        if (!rc.bit(choice)) return bitTree(rc, low[posState], 3);
        if (!rc.bit(choice2)) return 8 + bitTree(rc, mid[posState], 3);
        return 16 + bitTree(rc, high, 8);
    }
};

constexpr int kStates = 12;
constexpr int kEndPosModel = 14;
// Distances below this, from slots under `kEndPosModel`, have modelled low bits throughout; the
// last, slot 13, covers 96 to 127.
constexpr int kFullDistances = 128;

// Holds the adaptive models for one stream. They change with each bit, so a new stream needs a new
// `Decoder`.
class Decoder {
  public:
    Decoder(int lc, int lp, int pb, uint32_t dictSize)
        : lc_(lc),
          lp_(lp),
          pb_(pb),
          dictSize_(dictSize),
          literal_(size_t(0x300) << (lc + lp), kProbInit) {
        for (auto* a : {&isMatch_, &isRep0Long_})
            std::fill(&(*a)[0][0], &(*a)[0][0] + kStates * 16, kProbInit);
        for (auto* a : {&isRep_, &isRepG0_, &isRepG1_, &isRepG2_})
            std::fill(*a, *a + kStates, kProbInit);
        std::fill(&posSlot_[0][0], &posSlot_[0][0] + 4 * 64, kProbInit);
        std::fill(posSpecial_, posSpecial_ + 1 + kFullDistances - kEndPosModel, kProbInit);
        std::fill(align_, align_ + 16, kProbInit);
    }

    // Decodes until `size` bytes are out (`sized`), or until the end marker.
    void run(RangeDecoder& rc, std::string& out, uint64_t size, bool sized) {
        // States 0 to 6 follow a literal, 7 to 11 a match. The four distances are stored less one,
        // with the latest in `rep0`.
        int state = 0;
        uint32_t rep0 = 0, rep1 = 0, rep2 = 0, rep3 = 0;
        int pbMask = (1 << pb_) - 1;
        for (;;) {
            // Checked before the next bit is read, so a stream of known size needs no end marker.
            if (sized && out.size() == size) return;
            int posState = static_cast<int>(out.size()) & pbMask;
            if (!rc.bit(isMatch_[state][posState])) {
                // Without a size in the header, `size` is still the upper limit.
                if (out.size() >= size) throw Corrupt{"the stream gives more bytes than expected"};
                out += static_cast<char>(literal(rc, out, state, rep0));
                state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
                continue;
            }
            int len;
            if (!rc.bit(isRep_[state])) {
                // A new distance pushes the older ones back, and the oldest is dropped.
                rep3 = rep2;
                rep2 = rep1;
                rep1 = rep0;
                len = lengths_.decode(rc, posState);
                state = state < 7 ? 7 : 10;
                rep0 = distance(rc, len);
                // Slot 63 with all its further bits set gives this value, which serves as the end
                // marker and not as a distance.
                if (rep0 == 0xFFFFFFFFu) {
                    if (sized && out.size() != size)
                        throw Corrupt{"the stream ends before the expected size"};
                    if (!rc.finishedClean()) throw Corrupt{"the stream's end marker is damaged"};
                    return;
                }
            } else {
                if (out.empty()) throw Corrupt{"a repeated match before any byte"};
                if (!rc.bit(isRepG0_[state])) {
                    // A 0 here means a single byte from the latest distance, with no length
                    // following.
                    if (!rc.bit(isRep0Long_[state][posState])) {
                        state = state < 7 ? 9 : 11;
                        copy(out, rep0, 1, size);
                        continue;
                    }
                } else {
                    // Moves the chosen distance to the front and keeps the others in order: from
                    // 5, 9, 2, 7, choosing the third leaves 2, 5, 9, 7.
                    uint32_t dist;
                    if (!rc.bit(isRepG1_[state])) {
                        dist = rep1;
                    } else {
                        if (!rc.bit(isRepG2_[state])) {
                            dist = rep2;
                        } else {
                            dist = rep3;
                            rep3 = rep2;
                        }
                        rep2 = rep1;
                    }
                    rep1 = rep0;
                    rep0 = dist;
                }
                len = repLengths_.decode(rc, posState);
                state = state < 7 ? 8 : 11;
            }
            copy(out, rep0, len + 2, size);
        }
    }

  private:
    uint8_t literal(RangeDecoder& rc, const std::string& out, int state, uint32_t rep0) {
        unsigned prev = out.empty() ? 0 : static_cast<uint8_t>(out.back());
        // The table is chosen by the top `lc_` bits of the byte before and the low `lp_` bits of
        // the position. With `lc_` 3, `lp_` 0 and a previous byte 0x61, the context is 3.
        size_t ctx = (prev >> (8 - lc_)) + ((out.size() & ((size_t(1) << lp_) - 1)) << lc_);
        uint16_t* probs = &literal_[ctx * 0x300];
        unsigned sym = 1;
        // After a match, the byte at the latest distance predicts the literal. Its bits select
        // among the upper 0x200 probabilities until one differs; the rest is read with the plain
        // ones below.
        if (state >= 7) {
            if (rep0 >= out.size()) throw Corrupt{"a match reaches before the first byte"};
            unsigned match = static_cast<uint8_t>(out[out.size() - rep0 - 1]);
            while (sym < 0x100) {
                unsigned matchBit = (match >> 7) & 1;
                match <<= 1;
                unsigned b = rc.bit(probs[((1 + matchBit) << 8) + sym]);
                sym = (sym << 1) | b;
                if (b != matchBit) break;
            }
        }
        while (sym < 0x100)
            sym = (sym << 1) | rc.bit(probs[sym]);
        return static_cast<uint8_t>(sym - 0x100);
    }

    // The slot gives the top two bits and the number of bits to follow. Slot 4 yields 4 or 5; slot
    // 14 starts at 128 and adds two direct bits and four aligned ones, reaching 191.
    uint32_t distance(RangeDecoder& rc, int len) {
        int lenState = std::min(len, 3);
        uint32_t slot = static_cast<uint32_t>(bitTree(rc, posSlot_[lenState], 6));
        if (slot < 4) return slot;
        int direct = static_cast<int>(slot >> 1) - 1;
        uint32_t dist = (2 | (slot & 1)) << direct;
        if (slot < kEndPosModel) {
            // The offset packs the trees of the slots one after another: slot 4 starts at 0, and
            // its tree uses index 1 first.
            dist += static_cast<uint32_t>(reverseBitTree(rc, posSpecial_ + dist - slot, direct));
        } else {
            dist += rc.direct(direct - 4) << 4;
            dist += static_cast<uint32_t>(reverseBitTree(rc, align_, 4));
        }
        return dist;
    }

    void copy(std::string& out, uint32_t rep0, int len, uint64_t size) {
        if (rep0 >= out.size() || rep0 >= dictSize_)
            throw Corrupt{"a match reaches before the first byte"};
        if (out.size() + static_cast<uint64_t>(len) > size)
            throw Corrupt{"the stream gives more bytes than expected"};
        // With "ab" written, `rep0` 1 and length 4, copying starts at index 0 and gives "ababab".
        size_t from = out.size() - rep0 - 1;
        for (int i = 0; i < len; ++i)
            out += out[from + i];  // may overlap what it writes: byte by byte
    }

    int lc_, lp_, pb_;
    uint32_t dictSize_;
    std::vector<uint16_t> literal_;
    uint16_t isMatch_[kStates][16], isRep0Long_[kStates][16];
    uint16_t isRep_[kStates], isRepG0_[kStates], isRepG1_[kStates], isRepG2_[kStates];
    uint16_t posSlot_[4][64];
    uint16_t posSpecial_[1 + kFullDistances - kEndPosModel];
    uint16_t align_[16];
    LengthDecoder lengths_, repLengths_;
};

}  // namespace

// Each failure returns empty data with a reason; bytes decoded before the damage are not handed
// out.
LzmaResult lzmaDecode(std::string_view packed, uint64_t expectedSize) {
    if (expectedSize > kMaxSize) return {false, "", "the decompressed size is too large"};
    // One byte of properties, four of dictionary size and eight of decoded size, the numbers
    // lowest byte first.
    if (packed.size() < 13) return {false, "", "the LZMA header is incomplete"};
    auto byte = [&](size_t i) { return static_cast<uint8_t>(packed[i]); };
    unsigned props = byte(0);
    if (props >= 9 * 5 * 5) return {false, "", "the LZMA properties are invalid"};
    // The three settings are packed as (pb * 5 + lp) * 9 + lc: 93 gives lc 3, lp 0 and pb 2. The
    // check above keeps pb at 4 or less, which the tables of 16 position states need.
    int lc = static_cast<int>(props % 9);
    int lp = static_cast<int>(props / 9 % 5);
    int pb = static_cast<int>(props / 45);
    uint32_t dictSize = 0;
    for (int i = 0; i < 4; ++i)
        dictSize |= uint32_t(byte(1 + i)) << (8 * i);
    dictSize = std::max<uint32_t>(dictSize, 1u << 12);
    uint64_t headerSize = 0;
    for (int i = 0; i < 8; ++i)
        headerSize |= uint64_t(byte(5 + i)) << (8 * i);
    // All bits set means the size is unknown, and the stream must then end with its marker.
    bool sized = headerSize != ~uint64_t(0);
    if (sized && headerSize != expectedSize)
        return {false, "", "the LZMA header gives another size"};

    LzmaResult r;
    try {
        RangeDecoder rc(packed.substr(13));
        Decoder d(lc, lp, pb, dictSize);
        // Reserves 64 MiB at most in advance; larger output grows as it is decoded.
        r.data.reserve(static_cast<size_t>(std::min<uint64_t>(expectedSize, 64u << 20)));
        d.run(rc, r.data, expectedSize, sized);
    } catch (const Corrupt& c) {
        return {false, "", std::string("corrupt LZMA data: ") + c.why};
    }
    // Catches a stream without a stated size whose end marker comes too early.
    if (r.data.size() != expectedSize)
        return {false, "", "the data decompresses to another size than expected"};
    r.ok = true;
    return r;
}

}  // namespace platform
