// The score file: whatever it holds, loading never fails on a regular file, and what a save
// writes loads back to the same entries and saves again to the same bytes.
#include <fstream>
#include <iterator>
#include <string>

#include "records/score_file.h"
#include "scratch_folder.h"

namespace {

using quorvin::fuzz::require;
using quorvin::fuzz::scratch;
using quorvin::records::ScoreFile;
using quorvin::records::ScoreTable;

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entries a save keeps, in order: the ones not deleted.
bool sameKeptEntries(const ScoreTable& before, const ScoreTable& after) {
    int next = 1;
    for (int position = 1; position <= before.ScoreCount(); ++position) {
        if (before.deleted(position)) continue;
        if (next > after.ScoreCount() || before.fields(position) != after.fields(next))
            return false;
        ++next;
    }
    return next == after.ScoreCount() + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = scratch().write(quorvin::records::ScoreFileName, data, size);
    ScoreFile file(path);
    ScoreTable table;
    require(file.load(table) == ScoreFile::LoadResult::Read, "a regular file is read");
    require(file.save(table), "the folder takes the saved file");
    const std::string saved = contents(path);

    ScoreFile again(path);
    ScoreTable reread;
    require(again.load(reread) == ScoreFile::LoadResult::Read, "the saved file is read");
    require(sameKeptEntries(table, reread), "the saved entries load back unchanged");
    require(reread.ScoreHeader1 == table.ScoreHeader1 && reread.ScoreHeader2 == table.ScoreHeader2,
            "the headers load back unchanged");
    require((again.unreadFromLine() == 0) == (file.unreadFromLine() == 0),
            "an unread rest stays unread");
    require(again.save(reread) && contents(path) == saved, "a second save writes the same bytes");
    require(!std::filesystem::exists(file.temporaryPath()), "no temporary file is left");
    return 0;
}
