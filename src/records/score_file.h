#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "records/score_store.h"

namespace quorvin::records {

inline constexpr const char* ScoreFileName = "orvScore.dat";

// The score file: two header lines, then one line of fixed columns per entry, each line ended
// by CR LF. A field is written left-aligned and padded with spaces to its width; on reading,
// each column is trimmed of spaces and control characters.
class ScoreFile {
  public:
    explicit ScoreFile(std::filesystem::path file) : file_(std::move(file)) {}

    enum class LoadResult { Read, Missing, Unreadable };
    // Replaces the table's headers and entries by the file's. Reading stops at a line too
    // short to be an entry (under 10 bytes) or at an entry beyond the table's capacity; the
    // rest of the file from that line on is kept, unread, for the next save. A missing file
    // leaves the table empty; an unreadable one leaves it empty too, and must not be saved over.
    LoadResult load(ScoreTable& table);

    // The line (counted from 1) where reading stopped before the end of the file; 0 when the
    // whole file was read.
    std::size_t unreadFromLine() const { return unreadFromLine_; }

    // Writes the headers, every entry that is not deleted and the unread rest into a file
    // beside this one, flushes it to the disk and puts it in this one's place, so that a
    // failure or a crash at any moment leaves either the old file or the new one whole.
    // Returns false when the new file could not be made; the old one is then untouched.
    bool save(const ScoreTable& table);

    // Adds the entries from position `from` on at the end of the file and flushes it to the
    // disk: a whole rewrite would hold the learner up for a second with a long history. Only
    // done when the file is exactly as this object last read or wrote it, ends with a line
    // end and holds nothing unread, so the old file plus the new lines is what save() would
    // write; returns false otherwise, or when the disk refused (the file is then cut back to
    // its old length), and the caller saves the whole table.
    bool append(const ScoreTable& table, int from);

    const std::filesystem::path& path() const { return file_; }
    // Where save() writes before the file is replaced.
    std::filesystem::path temporaryPath() const;

  private:
    // Which file, at which length, changed when: enough to tell that nobody else wrote it.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Identity&) const = default;
    };
    static std::optional<Identity> identityOf(int fd);

    std::filesystem::path file_;
    // The file as last read or written here, when it can be appended to.
    std::optional<Identity> known_;
    std::string unreadRest_;
    std::size_t unreadFromLine_ = 0;
};

}  // namespace quorvin::records
