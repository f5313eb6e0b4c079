// LZMA decoding of the archive manager's compressed files (the ".lzma" form: a 13-byte header of
// properties, dictionary size and unpacked size, then the range-coded stream).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct LzmaResult {
    bool ok = false;
    std::string data;
    std::string error;
};

// Decodes `packed` to exactly `expectedSize` bytes. A stream that is corrupt, truncated, that
// says another size in its header, or that would give more or fewer bytes is refused; nothing
// beyond `expectedSize` is ever written.
LzmaResult lzmaDecode(std::string_view packed, uint64_t expectedSize);

}  // namespace platform
