#include "data/data_cipher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace quorvin::data {

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 32;
constexpr std::size_t kBlock = 8;

std::uint32_t mix(std::uint32_t v, std::uint32_t sum, std::uint32_t ka, std::uint32_t kb) {
    return (v << 4) + (ka ^ v) + ((v >> 5) ^ sum) + kb;
}

// The files store words little-endian. Whole-word copies: the compiler left a loop of byte
// stores in the deciphering's inner loop, where it took a third of the time.
std::uint32_t loadWord(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

void storeWord(std::uint32_t v, std::uint8_t* p) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    std::memcpy(p, &v, sizeof v);
}

// Eight blocks side by side: the blocks are independent, so one pass of vector instructions
// deciphers eight, which makes start-up's 1.5 MB of tables several times faster to read. They
// go as two vectors of four (what every x86-64 has), interleaved so that one's rounds fill
// the other's waits; the keys and the sum are shared by both, which keeps it all in registers.
constexpr std::size_t kLanes = 4;
constexpr std::size_t kVectors = 2;
using Lanes = std::uint32_t __attribute__((vector_size(kLanes * sizeof(std::uint32_t))));
using Group = std::array<Lanes, kVectors>;

void decipherLanes(Group& y, Group& z, const CipherKey& key) {
    // Every word a vector of its own: mixing scalars in makes the compiler build the vector
    // anew in memory each round, which costs more than the round.
    const Lanes k0 = Lanes{} + key[0];
    const Lanes k1 = Lanes{} + key[1];
    const Lanes k2 = Lanes{} + key[2];
    const Lanes k3 = Lanes{} + key[3];
    Lanes sum = Lanes{} + kDelta * kRounds;
    for (int i = 0; i < kRounds; ++i) {
        for (std::size_t v = 0; v < kVectors; ++v)
            z[v] -= (y[v] << 4) + (k2 ^ y[v]) + ((y[v] >> 5) ^ sum) + k3;
        for (std::size_t v = 0; v < kVectors; ++v)
            y[v] -= (z[v] << 4) + (k0 ^ z[v]) + ((z[v] >> 5) ^ sum) + k1;
        sum -= kDelta;
    }
}

// Deciphers the whole groups of eight blocks at the start of out; returns where they end.
std::size_t decipherGroups(std::vector<std::uint8_t>& out, const CipherKey& key) {
    const std::size_t groupBytes = kVectors * kLanes * kBlock;
    std::size_t at = 0;
    for (; at + groupBytes <= out.size(); at += groupBytes) {
        Group y;
        Group z;
        std::uint8_t* group = out.data() + at;
        for (std::size_t k = 0; k < kVectors * kLanes; ++k) {
            y[k / kLanes][k % kLanes] = loadWord(group + k * kBlock);
            z[k / kLanes][k % kLanes] = loadWord(group + k * kBlock + 4);
        }
        decipherLanes(y, z, key);
        for (std::size_t k = 0; k < kVectors * kLanes; ++k) {
            storeWord(y[k / kLanes][k % kLanes], group + k * kBlock);
            storeWord(z[k / kLanes][k % kLanes], group + k * kBlock + 4);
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
