#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace quorvin::testing {

// Bytes of every value, the same for the same seed: what a damaged disk or a wrong file holds.
inline std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

}  // namespace quorvin::testing
