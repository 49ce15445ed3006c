#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "records/score_file.h"
#include "records/score_store.h"
#include "ui/platform.h"

namespace quorvin::records {

// The score history of a run: the table, its file, and what the learner is told about them.
// Every result reaches the disk as soon as it is recorded, so a run that never shuts down
// loses none; the file is only ever replaced whole.
class ScoreHistory {
  public:
    // headerSource: a score file whose two header lines a new file starts with (the one the
    // program folder ships, when the history lies elsewhere); none for an empty path.
    ScoreHistory(ui::Platform& platform, std::filesystem::path file,
                 std::filesystem::path headerSource = {});

    // Start-up: reads the file. A missing file gives an empty history, written at the next
    // save. Returns false when the file exists but cannot be read: start-up then ends, and
    // nothing is ever saved over the history on disk. The same as read() then report().
    bool load();
    // The file work of load(), which tells the learner nothing, so it may run on a thread of
    // its own while the window is built.
    void read();
    // What read() found, told to the learner on the window's thread; load()'s result.
    bool report();
    // A finished session's result: appended, then saved at once. False when the table is
    // full (the result is dropped) or the file could not be written (the result stays in
    // the table for the next save); the learner is told either way.
    bool record(const orvScoreSet& result);
    // Writes the whole history; tells the learner when that failed.
    bool save();
    // Writes the history when results were deleted since the file was last written: the
    // deletions are then on disk, and the next result is added in place again instead of
    // waiting for the whole history to be written.
    bool saveDeletions();

    ScoreTable& table() { return table_; }
    const ScoreTable& table() const { return table_; }
    const ScoreFile& file() const { return file_; }

  private:
    bool saveOrTell(const char* failureMessage);
    // A save cut off by a kill leaves its new file beside the old one. Written whole and
    // holding more results, it is the newer history and takes the old one's place; holding the
    // same number, it is removed; otherwise it is left alone and the learner is told that it
    // was not used.
    void recoverLeftover();
    // A notice for report(), with a warning icon.
    void tell(std::string text);
    // Marks the table as on disk, as it stands now.
    void saved();

    ui::Platform& platform_;
    ScoreFile file_;
    std::filesystem::path headerSource_;
    ScoreTable table_;
    ScoreFile::LoadResult readResult_ = ScoreFile::LoadResult::Missing;
    // What read() found that the learner must hear of, in order.
    std::vector<std::pair<std::string, ui::MessageIcon>> notices_;
    bool loaded_ = false;
    // What the file holds: the table up to this position, with the removals made so far.
    int savedCount_ = 0;
    std::uint64_t savedRemovals_ = 0;
};

}  // namespace quorvin::records
