#pragma once

#include "data/reads_as_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin::data {

// The text of one field of a practice table. The tables hold some forty thousand entries of
// four to thirteen fields, nearly all of a few bytes: up to 15 bytes are held in place, longer
// texts on the heap, in half the room a std::string takes.
class TableText : public ReadsAsText<TableText> {
  public:
    TableText() noexcept { bytes_[kTag] = 0; }
    TableText(std::string_view text);
    TableText(const char* text) : TableText(std::string_view(text)) {}
    TableText(const std::string& text) : TableText(std::string_view(text)) {}
    TableText(const TableText& other) : TableText(other.view()) {}
    TableText(TableText&& other) noexcept;
    TableText& operator=(const TableText& other);
    TableText& operator=(TableText&& other) noexcept;
    ~TableText() { release(); }

    const char* data() const noexcept;
    std::size_t size() const noexcept;

  private:
    static constexpr std::size_t kInPlace = 15;
    // The last byte: the size of a text held in place, or kOnHeap.
    static constexpr std::size_t kTag = 15;
    static constexpr unsigned char kOnHeap = 0xFF;

    bool onHeap() const noexcept { return static_cast<unsigned char>(bytes_[kTag]) == kOnHeap; }
    void release() noexcept;

    // In place: the bytes, then the tag. On the heap: the pointer, the 32-bit size, the tag.
    alignas(8) char bytes_[16];
};

static_assert(sizeof(TableText) == 16);

// A record's texts as strings, for the copies the drills and hints keep.
template <typename Text, std::size_t N>
std::array<std::string, N> strings(const std::array<Text, N>& texts) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = texts[i].str();
    return out;
}

}  // namespace quorvin::data
