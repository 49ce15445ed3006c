#pragma once

#include "data/reads_as_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace quorvin::data {

// The text of a field whose columns the data file fixes at N bytes (a code, a character, a
// reading), held in N + 1 bytes rather than a TableText's 16: the Wubi tables' codes and
// characters and the Pinyin readings fill most entries of the largest tables.
template <std::size_t N>
class FixedText : public ReadsAsText<FixedText<N>> {
    static_assert(N > 0 && N < 256);

  public:
    FixedText() noexcept = default;
    // Longer texts are refused: the file's columns cannot give one.
    FixedText(std::string_view text) : size_(static_cast<std::uint8_t>(text.size())) {
        if (text.size() > N) throw std::length_error("text wider than its columns");
        // An empty view may have no bytes at all to copy from.
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
    }
    FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    const char* data() const noexcept { return bytes_; }
    std::size_t size() const noexcept { return size_; }

  private:
    char bytes_[N]{};
    std::uint8_t size_ = 0;
};

static_assert(sizeof(FixedText<4>) == 5);

}  // namespace quorvin::data
