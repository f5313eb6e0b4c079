// SHA-256 (FIPS 180-4): the one-way hash that stands in for the device id in web requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace branding {

std::array<uint8_t, 32> sha256(std::string_view data);
// Lower-case hexadecimal, 64 digits.
std::string sha256Hex(std::string_view data);

}  // namespace branding
