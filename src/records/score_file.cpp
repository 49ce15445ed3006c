#include "records/score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include "records/block_io.h"
#include "records/score_line.h"

namespace quorvin::records {

namespace {

constexpr std::size_t kShortestEntryLine = 10;

// Makes a completed rename survive a power loss.
void syncFolderOf(const std::filesystem::path& file) {
    Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
}

}  // namespace

std::filesystem::path ScoreFile::temporaryPath() const {
    std::filesystem::path temp = file_;
    temp += ".tmp";
    return temp;
}

std::optional<ScoreFile::Identity> ScoreFile::identityOf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // The last byte must end a line, or a new line would be glued to the last one.
    char last = '\n';
    if (status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) != 1) return std::nullopt;
    if (last != '\n') return std::nullopt;
    return Identity{static_cast<std::uint64_t>(status.st_dev),
                    static_cast<std::uint64_t>(status.st_ino), status.st_size,
                    status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

namespace {

// Where a scan of lines stopped before the end of its range, if it did.
struct Scan {
    std::size_t lines = 0;          // lines taken, header lines included
    std::size_t stoppedAtLine = 0;  // counted from the first line of the range; 0: not stopped
    off_t stoppedAt = 0;            // the byte where that line begins
};

// Reads the lines of a range into the table: the two header lines first when the range begins
// the file, then entries, stopping at a line that is no entry or when the table is full.
Scan scanLines(LineReader& lines, ScoreTable& table, bool withHeaders) {
    Scan scan;
    std::string_view line;
    std::string_view withEnd;
    std::array<std::string_view, ScoreFieldCount> fields;
    const std::size_t headers = withHeaders ? 2 : 0;
    while (lines.next(line, withEnd)) {
        const std::size_t number = ++scan.lines;
        // A line that holds a CR is no line of ours (a file with CR-only line ends is one such
        // line), and a last line without its line end that is shorter than an entry was cut
        // off: both are kept as they are, unread, rather than read as broken records.
        const bool foreign =
            line.find('\r') != std::string_view::npos ||
            (number > headers && withEnd.size() == line.size() && line.size() < ScoreLineWidth);
        if (!foreign && number == 1 && headers) {
            table.ScoreHeader1 = line;
        } else if (!foreign && number == 2 && headers) {
            table.ScoreHeader2 = line;
        } else if (foreign || line.size() < kShortestEntryLine || table.full()) {
            scan.stoppedAtLine = number;
            scan.stoppedAt = lines.lineOffset();
            --scan.lines;
            break;
        } else {
            readEntryLine(line, fields);
            table.appendFields(fields);
        }
    }
    return scan;
}

// Files from this size on are read by two threads, half each.
constexpr off_t kSplitBytes = off_t{16} << 20;

// The start of the first line at or after the middle of the file, or 0 when there is none.
off_t middleLineStart(int fd, off_t size) {
    std::array<char, 4096> window;
    for (off_t at = size / 2; at < size; at += static_cast<off_t>(window.size())) {
        const ssize_t n = ::pread(fd, window.data(), window.size(), at);
        if (n <= 0) return 0;
        if (const void* lf = std::memchr(window.data(), '\n', static_cast<std::size_t>(n)))
            return at + (static_cast<const char*>(lf) - window.data()) + 1;
    }
    return 0;
}

}  // namespace

ScoreFile::LoadResult ScoreFile::load(ScoreTable& table) {
    table = ScoreTable();
    unreadRest_.clear();
    unreadFromLine_ = 0;
    known_.reset();

    // Not blocking: a FIFO in the file's place would hold the start-up forever in open().
    Descriptor file(::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) return errno == ENOENT ? LoadResult::Missing : LoadResult::Unreadable;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return LoadResult::Unreadable;
    // Most files are whole entry lines; an estimate saves moving the table as it grows.
    table.reserve(static_cast<int>(
        std::min<off_t>(status.st_size / (ScoreLineWidth + 2), ScoreTable::Capacity)));

    // A long history is read as two halves at once, on both cores. The second half's
    // entries follow the first's unless the first stopped early (then they are unread too)
    // or the two hold more than the table takes (then the whole file is read in one go).
    const off_t middle =
        status.st_size >= kSplitBytes ? middleLineStart(file.get(), status.st_size) : 0;
    bool failed = false;
    Scan scan;
    bool readWhole = middle == 0;
    if (!readWhole) {
        ScoreTable second;
        second.reserve(static_cast<int>((status.st_size - middle) / (ScoreLineWidth + 2)));
        Scan secondScan;
        bool secondFailed = false;
        std::thread reader([&] {
            LineReader lines(file.get(), middle, status.st_size);
            secondScan = scanLines(lines, second, false);
            secondFailed = lines.failed();
        });
        LineReader lines(file.get(), 0, middle);
        scan = scanLines(lines, table, true);
        failed = lines.failed();
        reader.join();
        failed = failed || secondFailed;
        if (!failed && scan.stoppedAtLine == 0) {
            if (table.ScoreCount() + second.ScoreCount() > ScoreTable::Capacity) {
                table = ScoreTable();
                readWhole = true;
            } else {
                table.appendTable(std::move(second));
                scan = {scan.lines + secondScan.lines,
                        secondScan.stoppedAtLine ? scan.lines + secondScan.stoppedAtLine : 0,
                        secondScan.stoppedAt};
            }
        }
    }
    if (readWhole) {
        LineReader lines(file.get());
        scan = scanLines(lines, table, true);
        failed = lines.failed();
    }
    // What follows a stop is kept verbatim, for the next save.
    if (!failed && scan.stoppedAtLine != 0) {
        unreadFromLine_ = scan.stoppedAtLine;
        LineReader rest(file.get(), scan.stoppedAt, status.st_size);
        rest.appendRest(unreadRest_);
        failed = rest.failed();
    }
    if (!failed && unreadRest_.empty()) known_ = identityOf(file.get());
    if (failed) {
        table = ScoreTable();
        unreadRest_.clear();
        unreadFromLine_ = 0;
        return LoadResult::Unreadable;
    }
    return LoadResult::Read;
}

bool ScoreFile::save(const ScoreTable& table) {
    known_.reset();
    const std::filesystem::path temp = temporaryPath();
    // Made afresh, never through a link or into a file someone left there: whatever stands at
    // that name is removed (a link, not what it points to) and the new file created exclusively.
    ::unlink(temp.c_str());
    // Readable too: the identity taken below reads the last byte back.
    Descriptor file(::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.valid()) return false;
    // The new file takes the old one's permissions.
    struct stat old {};
    if (::stat(file_.c_str(), &old) == 0) ::fchmod(file.get(), old.st_mode & 07777);

    BlockWriter out(file.get());
    for (const std::string* header : {&table.ScoreHeader1, &table.ScoreHeader2}) {
        out.append(*header);
        out.append("\r\n");
    }
    for (int position = 1; position <= table.ScoreCount(); ++position)
        if (!table.deleted(position)) writeEntryLine(out, table, position);
    out.append(unreadRest_);
    const bool written = out.flush() && ::fsync(file.get()) == 0;
    const std::optional<Identity> identity =
        written && unreadRest_.empty() ? identityOf(file.get()) : std::nullopt;
    if (!file.close() || !written || ::rename(temp.c_str(), file_.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(file_);
    known_ = identity;
    return true;
}

bool ScoreFile::append(const ScoreTable& table, int from) {
    if (!known_) return false;
    Descriptor file(
        ::open(file_.c_str(), O_RDWR | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!file.valid() || identityOf(file.get()) != known_) {
        known_.reset();
        return false;
    }
    BlockWriter out(file.get());
    for (int position = from; position <= table.ScoreCount(); ++position)
        if (!table.deleted(position)) writeEntryLine(out, table, position);
    if (!out.flush() || ::fsync(file.get()) != 0) {
        // What did reach the file goes again: the old file stands as it was.
        if (::ftruncate(file.get(), known_->size) == 0) ::fsync(file.get());
        known_.reset();
        return false;
    }
    known_ = identityOf(file.get());
    return true;
}

}  // namespace quorvin::records
