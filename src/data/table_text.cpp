/*
 * Implements the two layouts of TableText. Texts of up to 15 bytes sit in bytes_ with their size
 * in the tag byte. A longer text goes into an owned heap buffer, whose pointer and 32-bit size are
 * copied into bytes_ under the kOnHeap tag. data() and size() read whichever layout the tag names.
 * Moves copy all 16 bytes and zero the source's tag, so only one object ever frees a buffer.
 */
#include "data/table_text.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace quorvin::data {

TableText::TableText(std::string_view text) {
    if (text.size() <= kInPlace) {
        // An empty view may have no bytes at all to copy from.
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
        bytes_[kTag] = static_cast<char>(text.size());
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("table field too long");
    // A 16-byte text is the first to land here; the buffer holds exactly its bytes, with no
    // terminator.
    char* heap = new char[text.size()];
    std::memcpy(heap, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_, &heap, sizeof heap);
    std::memcpy(bytes_ + sizeof heap, &size, sizeof size);
    bytes_[kTag] = static_cast<char>(kOnHeap);
}

TableText::TableText(TableText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.bytes_[kTag] = 0;
}

TableText& TableText::operator=(const TableText& other) {
    // Builds a fresh copy and move-assigns it, which releases any buffer held before.
    if (this != &other) *this = TableText(other.view());
    return *this;
}

TableText& TableText::operator=(TableText&& other) noexcept {
    if (this != &other) {
        release();
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[kTag] = 0;
    }
    return *this;
}

const char* TableText::data() const noexcept {
    if (!onHeap()) return bytes_;
    const char* heap = nullptr;
    std::memcpy(&heap, bytes_, sizeof heap);
    return heap;
}

std::size_t TableText::size() const noexcept {
    if (!onHeap()) return static_cast<unsigned char>(bytes_[kTag]);
    std::uint32_t size = 0;
    std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
    return size;
}

void TableText::release() noexcept {
    // Zeroing the tag leaves an empty in-place text, so a released object reads as empty.
    if (onHeap()) delete[] data();
    bytes_[kTag] = 0;
}

}  // namespace quorvin::data
