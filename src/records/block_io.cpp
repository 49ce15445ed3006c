/*
 * Reads a range of a file line by line and writes output in large blocks through POSIX calls.
 * LineReader keeps one buffer: next hands out views into it, fill compacts the unread bytes to the
 * front and reads more with pread, and appendRest drains the rest. Because pread moves no shared
 * file offset, readers of one descriptor do not disturb each other. A view from next stays valid
 * only until the next call, since fill may move the bytes. BlockWriter gathers bytes up to 4 MiB
 * and writes them out, retrying on EINTR and continuing after partial writes.
 */
#include "records/block_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorvin::records {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{4} << 20;

// A small file needs no block of the full size: zeroing one is most of a small load.
std::size_t firstBlockBytes(off_t bytes) {
    constexpr std::size_t kSmallest = std::size_t{64} << 10;
    // The size is one byte more than the range, clamped to 64 KiB..4 MiB. For example, a
    // 100000-byte range gets 100001, so after the whole range is read end_ stays below capacity
    // and the next fill sets atEnd_ without doubling the buffer.
    return std::clamp(static_cast<std::size_t>(bytes) + 1, kSmallest, kBlockBytes);
}

off_t fileEnd(int fd) {
    struct stat status {};
    // A failed fstat gives 0, which ends the range at byte 0.
    return ::fstat(fd, &status) == 0 ? status.st_size : 0;
}

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

bool Descriptor::close() {
    // fd_ becomes -1 first, so the destructor does not close it a second time.
    return ::close(std::exchange(fd_, -1)) == 0;
}

LineReader::LineReader(int fd, off_t from, off_t to)
    : fd_(fd),
      bufferOffset_(from),
      to_(to < 0 ? fileEnd(fd) : to),
      buffer_(firstBlockBytes(to_ - from) + ReadAhead) {}

bool LineReader::next(std::string_view& line, std::string_view& withEnd) {
    for (;;) {
        const char* from = buffer_.data() + begin_;
        // Recomputed on each pass, since fill may move the bytes and shift bufferOffset_.
        lineOffset_ = bufferOffset_ + static_cast<off_t>(begin_);
        if (const void* lf = std::memchr(from, '\n', end_ - begin_)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - from);
            withEnd = {from, length + 1};
            begin_ += length + 1;
            line = withoutCarriageReturn({from, length});
            return true;
        }
        // Once nothing more can be read, the bytes after the last LF are handed out as a final
        // line; withEnd then holds no LF.
        if (atEnd_ || failed_) {
            if (begin_ == end_) return false;
            withEnd = {from, end_ - begin_};
            begin_ = end_;
            line = withoutCarriageReturn(withEnd);
            return true;
        }
        fill();
    }
}

void LineReader::appendRest(std::string& to) {
    to.append(buffer_.data() + begin_, end_ - begin_);
    // bufferOffset_ moves past each block and end_ returns to 0, so fill reads the next bytes into
    // the start of the buffer and never grows it.
    bufferOffset_ += static_cast<off_t>(end_);
    begin_ = end_ = 0;
    while (!atEnd_ && !failed_) {
        fill();
        to.append(buffer_.data(), end_);
        bufferOffset_ += static_cast<off_t>(end_);
        end_ = 0;
    }
}

// Reads more bytes after those not yet handed out, growing the buffer for a long line.
void LineReader::fill() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        bufferOffset_ += static_cast<off_t>(begin_);
        begin_ = 0;
    }
    // A line that fills the whole buffer doubles the capacity, e.g. from 64 KiB to 128 KiB, still
    // keeping ReadAhead spare bytes after it.
    if (end_ == capacity()) buffer_.resize(capacity() * 2 + ReadAhead);
    const off_t at = bufferOffset_ + static_cast<off_t>(end_);
    const std::size_t wanted =
        std::min(capacity() - end_, static_cast<std::size_t>(std::max<off_t>(to_ - at, 0)));
    if (wanted == 0) {
        atEnd_ = true;
        return;
    }
    for (;;) {
        const ssize_t n = ::pread(fd_, buffer_.data() + end_, wanted, at);
        // Interrupted reads are retried. A short read is enough, because next calls fill again
        // until it finds a line end.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed_ = true;
        if (n == 0) atEnd_ = true;
        if (n > 0) end_ += static_cast<std::size_t>(n);
        return;
    }
}

BlockWriter::BlockWriter(int fd) : fd_(fd) {
    buffer_.reserve(kBlockBytes);
}

void BlockWriter::append(std::string_view bytes) {
    // Flushing before a piece that overflows the block, or that is larger than a block, keeps the
    // bytes in order.
    if (buffer_.size() + bytes.size() > kBlockBytes) flush();
    if (bytes.size() > kBlockBytes) {
        writeOut(bytes);
        return;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void BlockWriter::appendSpaces(std::size_t count) {
    if (buffer_.size() + count > kBlockBytes) flush();
    buffer_.resize(buffer_.size() + count, ' ');
}

bool BlockWriter::flush() {
    // The buffer is emptied even after a failure, since writeOut writes nothing once failed_ is
    // set.
    writeOut({buffer_.data(), buffer_.size()});
    buffer_.clear();
    return !failed_;
}

void BlockWriter::writeOut(std::string_view bytes) {
    while (!failed_ && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        // A write of 0 bytes counts as a failure, so the loop cannot spin; a partial write
        // continues from where it stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace quorvin::records
