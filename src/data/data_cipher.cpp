#include "data/data_cipher.h"

#include <algorithm>
#include <cstddef>

namespace quorvin::data {

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 32;
constexpr std::size_t kBlock = 8;

std::uint32_t mix(std::uint32_t v, std::uint32_t sum, std::uint32_t ka, std::uint32_t kb) {
    return (v << 4) + (ka ^ v) + ((v >> 5) ^ sum) + kb;
}

std::uint32_t loadWord(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

void storeWord(std::uint32_t v, std::uint8_t* p) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Eight blocks side by side: the blocks are independent, so one pass of vector instructions
// deciphers eight, which makes start-up's 1.5 MB of tables several times faster to read.
constexpr std::size_t kLanes = 8;
using Lanes = std::uint32_t __attribute__((vector_size(kLanes * sizeof(std::uint32_t))));

void decipherLanes(Lanes& y, Lanes& z, const CipherKey& key) {
    // Every word a vector of its own: mixing scalars in makes the compiler build the vector
    // anew in memory each round, which costs more than the round.
    const Lanes k0 = Lanes{} + key[0];
    const Lanes k1 = Lanes{} + key[1];
    const Lanes k2 = Lanes{} + key[2];
    const Lanes k3 = Lanes{} + key[3];
    Lanes sum = Lanes{} + kDelta * kRounds;
    for (int i = 0; i < kRounds; ++i) {
        z -= (y << 4) + (k2 ^ y) + ((y >> 5) ^ sum) + k3;
        y -= (z << 4) + (k0 ^ z) + ((z >> 5) ^ sum) + k1;
        sum -= kDelta;
    }
}

// Deciphers the whole groups of eight blocks at the start of out; returns where they end.
std::size_t decipherGroups(std::vector<std::uint8_t>& out, const CipherKey& key) {
    const std::size_t groupBytes = kLanes * kBlock;
    std::size_t at = 0;
    for (; at + groupBytes <= out.size(); at += groupBytes) {
        Lanes y;
        Lanes z;
        std::uint8_t* group = out.data() + at;
        for (std::size_t k = 0; k < kLanes; ++k) {
            y[k] = loadWord(group + k * kBlock);
            z[k] = loadWord(group + k * kBlock + 4);
        }
        decipherLanes(y, z, key);
        for (std::size_t k = 0; k < kLanes; ++k) {
            storeWord(y[k], group + k * kBlock);
            storeWord(z[k], group + k * kBlock + 4);
        }
    }
    return at;
}

// from: where the blocks still to transform begin (the earlier ones are done already).
template <typename BlockFn>
std::vector<std::uint8_t> transform(std::span<const std::uint8_t> bytes, BlockFn block,
                                    std::size_t (*groups)(std::vector<std::uint8_t>&,
                                                          const CipherKey&) = nullptr,
                                    const CipherKey* key = nullptr) {
    std::vector<std::uint8_t> out((bytes.size() + kBlock - 1) / kBlock * kBlock);
    std::copy(bytes.begin(), bytes.end(), out.begin());
    const std::size_t from = groups ? groups(out, *key) : 0;
    for (std::size_t at = from; at < out.size(); at += kBlock) {
        std::uint32_t y = loadWord(&out[at]);
        std::uint32_t z = loadWord(&out[at + 4]);
        block(y, z);
        storeWord(y, &out[at]);
        storeWord(z, &out[at + 4]);
    }
    return out;
}

}  // namespace

void decipherBlock(std::uint32_t& y, std::uint32_t& z, const CipherKey& key) {
    std::uint32_t sum = kDelta * kRounds;  // 0xC6EF3720, wrapping
    for (int i = 0; i < kRounds; ++i) {
        z -= mix(y, sum, key[2], key[3]);
        y -= mix(z, sum, key[0], key[1]);
        sum -= kDelta;
    }
}

void encipherBlock(std::uint32_t& y, std::uint32_t& z, const CipherKey& key) {
    std::uint32_t sum = 0;
    for (int i = 0; i < kRounds; ++i) {
        sum += kDelta;
        y += mix(z, sum, key[0], key[1]);
        z += mix(y, sum, key[2], key[3]);
    }
}

std::vector<std::uint8_t> decipher(std::span<const std::uint8_t> bytes, const CipherKey& key) {
    return transform(
        bytes, [&](std::uint32_t& y, std::uint32_t& z) { decipherBlock(y, z, key); },
        decipherGroups, &key);
}

std::vector<std::uint8_t> encipher(std::span<const std::uint8_t> bytes, const CipherKey& key) {
    return transform(bytes, [&](std::uint32_t& y, std::uint32_t& z) { encipherBlock(y, z, key); });
}

}  // namespace quorvin::data
