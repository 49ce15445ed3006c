#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "program_folder.h"
#include "records/score_file.h"
#include "records_fixtures.h"

namespace quorvin::testing {
namespace {

namespace fs = std::filesystem;
using records::ScoreField;
using records::ScoreFile;
using records::ScoreTable;

// load puts the bytes in the score file's place and loads them into the fixture's table; saved
// saves the table, expecting success, and returns the file's bytes.
class ScoreFileTest : public ::testing::Test {
  protected:
    ScoreFile::LoadResult load(const std::string& bytes) {
        folder.write("orvScore.dat", bytes);
        return file.load(table);
    }
    std::string saved() {
        EXPECT_TRUE(file.save(table));
        return folder.read("orvScore.dat");
    }

    TempProgramFolder folder;
    ScoreFile file{folder / "orvScore.dat"};
    ScoreTable table;
};

// Header lines are kept verbatim in the table, and 0 from unreadFromLine shows no line was left
// unread.
TEST_F(ScoreFileTest, OnlyTheTwoHeaderLinesGiveNoEntriesAndAreWrittenBackAsTheyWere) {
    const std::string headers = scoreFile({});
    EXPECT_EQ(load(headers), ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), 0);
    EXPECT_EQ(table.ScoreHeader1, kHeader1);
    EXPECT_EQ(table.ScoreHeader2, kHeader2);
    EXPECT_EQ(file.unreadFromLine(), 0u);
    EXPECT_EQ(saved(), headers);
}

// Each field starts at a fixed column: user 0, type 100, duration 120, total 140, rate 160, errors
// 180, speed 200, time 220; line end at 360.
TEST_F(ScoreFileTest, EachEntryIsOneLineOfFixedColumns) {
    const auto record = result("abc", "英文(大)", "8字");
    table.ScoreHeader1 = kHeader1;
    table.ScoreHeader2 = kHeader2;
    table.append(record);
    const std::string bytes = saved();
    const std::string entry = bytes.substr(scoreFile({}).size());
    ASSERT_EQ(entry.size(), 362u);
    EXPECT_EQ(entry.substr(360), "\r\n");
    EXPECT_EQ(entry.substr(0, 3), "abc");
    EXPECT_EQ(entry.substr(100, 8), ui::toGbk("英文(大)"));
    EXPECT_EQ(entry.substr(120, 5), "0:1:0");
    EXPECT_EQ(entry.substr(140, 3), ui::toGbk("8字"));
    EXPECT_EQ(entry.substr(160, 5), "95.5%");
    EXPECT_EQ(entry.substr(180, 1), "3");
    EXPECT_EQ(entry.substr(200, 8), ui::toGbk("120字/分"));
    EXPECT_EQ(entry.substr(220, 27), ui::toGbk("2024年9月1日10时30分 星期日"));
    EXPECT_EQ(entry, entryLine(record));
    // The time text is 27 bytes, so from byte 247 up to the line end everything, the empty article
    // included, is padding.
    EXPECT_EQ(entry.find_first_not_of(' ', 247), 360u);
}

// Loading trims the whitespace around each field, so values padded by hand come back without it
// after a save and a load.
TEST_F(ScoreFileTest, FieldsWithSpacesAroundThemComeBackTrimmedAfterASaveAndALoad) {
    records::orvScoreSet padded = result("abc", "英文(大)");
    padded.User = "  abc ";
    padded.Total = " 100" + ui::toGbk("字") + "  ";
    padded.Article = "\t" + ui::toGbk(" 岳阳楼记 ");
    table.append(padded);
    saved();
    ASSERT_EQ(file.load(table), ScoreFile::LoadResult::Read);
    ASSERT_EQ(table.ScoreCount(), 1);
    EXPECT_EQ(table.field(1, ScoreField::User), "abc");
    EXPECT_EQ(table.field(1, ScoreField::Total), ui::toGbk("100字"));
    EXPECT_EQ(table.field(1, ScoreField::Article), ui::toGbk("岳阳楼记"));
}

TEST_F(ScoreFileTest, ColumnsAreCutWhereTheyStandAndTakeOnlyTheBytesALineHas) {
    std::string lines = scoreFile({});
    // A line as long as its first two columns and part of the third, ended by LF only.
    lines += std::string(100, 'u') + "typename" + std::string(10, ' ') + "\x01\x02" + "0:1\n";
    // Control bytes around a field are trimmed like spaces. (A last line as short without its
    // line end was cut off: see ForeignLine.)
    lines += std::string("\x1f") + "bob" + std::string(96, ' ') + "\t" + "x\n";
    // First line: 100 u's fill the user column, the type column (100 to 119) holds "typename", ten
    // spaces and two control bytes, which trim away, and "0:1" starts at 120; the line ends before
    // the total, which loads empty. Second line: the 0x1f byte, "bob" and 96 spaces make the
    // 100-byte user column, and the tab before "x" is trimmed from the type.
    ASSERT_EQ(load(lines), ScoreFile::LoadResult::Read);
    ASSERT_EQ(table.ScoreCount(), 2);
    EXPECT_EQ(table.field(1, ScoreField::User), std::string(100, 'u'));
    EXPECT_EQ(table.field(1, ScoreField::TypeName), "typename");
    EXPECT_EQ(table.field(1, ScoreField::Duration), "0:1");
    EXPECT_EQ(table.field(1, ScoreField::Total), "");
    EXPECT_EQ(table.field(2, ScoreField::User), "bob");
    EXPECT_EQ(table.field(2, ScoreField::TypeName), "x");
}

// The 104 n's run 4 bytes into the type column: the user keeps the first 100, the type gets the
// other 4, and the 16 spaces bring the duration to byte 120.
TEST_F(ScoreFileTest, AFieldOverflowingItsWidthIsCutAtTheFixedColumnsOnTheNextLoad) {
    // A hand-written line whose user name runs into the type's columns.
    std::string line = std::string(104, 'n') + std::string(16, ' ') + "0:1:0";
    ASSERT_EQ(load(scoreFile({}) + line + "\r\n"), ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.field(1, ScoreField::User), std::string(100, 'n'));
    EXPECT_EQ(table.field(1, ScoreField::TypeName), "nnnn");
    EXPECT_EQ(table.field(1, ScoreField::Duration), "0:1:0");
}

// One ShortFile case: the file's bytes and the two headers they must load as.
struct ShortFileCase {
    const char* name;
    std::string bytes;
    std::string header1;
    std::string header2;
};
// Lets gtest print a case by its name.
void PrintTo(const ShortFileCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortFile : public ScoreFileTest, public ::testing::WithParamInterface<ShortFileCase> {};

// A file with fewer than two lines still loads as Read with no entries; a missing header is empty,
// and a last line without a line end still counts as a header.
TEST_P(ShortFile, MissingHeaderLinesReadAsEmpty) {
    ASSERT_EQ(load(GetParam().bytes), ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), 0);
    EXPECT_EQ(table.ScoreHeader1, GetParam().header1);
    EXPECT_EQ(table.ScoreHeader2, GetParam().header2);
}

INSTANTIATE_TEST_SUITE_P(Lines, ShortFile,
                         ::testing::Values(ShortFileCase{"Empty", "", "", ""},
                                           ShortFileCase{"OneLine", "first\r\n", "first", ""},
                                           ShortFileCase{"OneLineWithoutEnd", "first", "first", ""},
                                           ShortFileCase{"TwoLines", "a\r\nb\r\n", "a", "b"}),
                         [](const auto& info) { return std::string(info.param.name); });

// clear(2) drops the second entry, so the save writes only a1 and a3, under empty headers since
// the table never got any; after the reload a3 is at position 2.
TEST_F(ScoreFileTest, DeletedEntriesAreNotWrittenAndTheLaterOnesMoveUpAtTheNextLoad) {
    table.append(result("a1", "英文(大)"));
    table.append(result("a2", "英文(小)"));
    table.append(result("a3", "数字练习"));
    table.clear(2);
    EXPECT_EQ(saved(), scoreFile({result("a1", "英文(大)"), result("a3", "数字练习")}, "", ""));
    ASSERT_EQ(file.load(table), ScoreFile::LoadResult::Read);
    ASSERT_EQ(table.ScoreCount(), 2);
    EXPECT_EQ(table.field(2, ScoreField::User), "a3");
}

TEST_F(ScoreFileTest, AShortLineEndsTheLoadAndWhatFollowsIsWrittenBackUnchangedAfterTheEntries) {
    const std::string rest = "short\r\n" + entryLine(result("later", "五笔文章")) + "tail";
    ASSERT_EQ(load(scoreFile({result("first", "英文(大)")}) + rest), ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), 1);
    EXPECT_EQ(file.unreadFromLine(), 4u);
    // A result of this run goes among the entries, before the unread lines.
    table.append(result("new", "英文(小)"));
    EXPECT_EQ(saved(), scoreFile({result("first", "英文(大)"), result("new", "英文(小)")}) + rest);
    // And the next run finds it all again.
    ASSERT_EQ(file.load(table), ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), 2);
    EXPECT_EQ(file.unreadFromLine(), 5u);
}

// An empty third line stops the reading at once, so the full entry after it is never read and is
// written back behind the headers.
TEST_F(ScoreFileTest, AnEmptyLineCountsAsShort) {
    const std::string rest = "\r\n" + entryLine(result("later", "五笔文章"));
    ASSERT_EQ(load(scoreFile({}) + rest), ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), 0);
    EXPECT_EQ(file.unreadFromLine(), 3u);
    EXPECT_EQ(saved(), scoreFile({}) + rest);
}

TEST_F(ScoreFileTest, ALineOfTenBytesIsAnEntry) {
    ASSERT_EQ(load(scoreFile({}) + "abc       \r\n" + "abc      \r\n"),
              ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), 1);
    EXPECT_EQ(table.field(1, ScoreField::User), "abc");
    EXPECT_EQ(file.unreadFromLine(), 4u);
}

TEST_F(ScoreFileTest, EntriesBeyondTheCapacityAreKeptUnreadInTheFile) {
    // Twenty-byte lines keep a file of a million entries small, yet long enough (22 MB) to be
    // read in two halves, which together hold too many.
    std::string bytes = scoreFile({});
    // Each line is 20 bytes plus CR LF, 22 in all; the reserve covers Capacity lines and the two
    // beyond.
    bytes.reserve(bytes.size() + (ScoreTable::Capacity + 2) * 22);
    for (int i = 0; i < ScoreTable::Capacity; ++i)
        bytes += "user                \r\n";
    const std::string beyond = "beyond 1            \r\nbeyond 2            \r\n";
    ASSERT_EQ(load(bytes + beyond), ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), ScoreTable::Capacity);
    EXPECT_EQ(file.unreadFromLine(), static_cast<std::size_t>(ScoreTable::Capacity) + 3);
    // Only the last entry stays, which keeps the file this test writes small too.
    for (int position = 1; position < ScoreTable::Capacity; ++position)
        table.clear(position);
    // The one entry left is written padded to its full 360 bytes, while the unread lines keep
    // their 20-byte form.
    EXPECT_EQ(saved(), scoreFile({}) + "user" + std::string(356, ' ') + "\r\n" + beyond);
}

// A long file is read in two halves at once; neither where they meet nor where reading stops
// shows in what is read, and a save writes the file back byte for byte.
TEST_F(ScoreFileTest, ALongHistoryIsReadInTwoHalvesAsInOne) {
    // Each entry line is 362 bytes, so 50,000 of them make about 18 MB.
    constexpr int kEntries = 50'000;  // 18 MB
    std::vector<std::string> lines;
    for (int i = 0; i < kEntries; ++i)
        lines.push_back(entryLine(result(("user" + std::to_string(i % 97)).c_str(), "英文(大)",
                                         (std::to_string(i) + "字").c_str())));
    // foreignBefore puts the one-byte line "x" before that entry, which ends the reading there.
    struct Case {
        const char* what;
        int foreignBefore;  // the entry a line that is no entry stands before, from 1; or 0
        bool lastLineCut;
    };
    const Case cases[] = {
        {"whole", 0, false},
        {"stopped early in the first half", 10, false},
        {"stopped where the halves meet", kEntries / 2, false},
        {"stopped in the second half", 30'000, false},
        {"its last line cut", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = scoreFile({});
        for (int i = 0; i < kEntries; ++i) {
            if (i + 1 == c.foreignBefore) bytes += "x\r\n";
            bytes += lines[static_cast<std::size_t>(i)];
        }
        // Cutting 100 bytes takes the last entry's line end and 98 bytes of its fields, so that
        // line is not read.
        if (c.lastLineCut) bytes.resize(bytes.size() - 100);
        ASSERT_EQ(load(bytes), ScoreFile::LoadResult::Read);
        const int read = c.foreignBefore ? c.foreignBefore - 1 : kEntries - c.lastLineCut;
        ASSERT_EQ(table.ScoreCount(), read);
        EXPECT_EQ(file.unreadFromLine(),
                  c.foreignBefore || c.lastLineCut ? static_cast<std::size_t>(read) + 3 : 0u);
        // Compares the first and last entries and the two at the middle, where the halves can
        // meet, with the lines they came from.
        for (const int position : {1, read / 2, read / 2 + 1, read})
            EXPECT_EQ(entryLine(table.at(position)), lines[static_cast<std::size_t>(position - 1)])
                << position;
        // In every case the save must give back the input byte for byte.
        EXPECT_EQ(saved(), bytes);
    }
}

// A FIFO in the file's place must be reported Unreadable without the load waiting for a writer.
TEST_F(ScoreFileTest, AFifoInTheFilesPlaceIsUnreadableAtOnce) {
    ASSERT_EQ(::mkfifo((folder / "orvScore.dat").c_str(), 0644), 0);
    EXPECT_EQ(file.load(table), ScoreFile::LoadResult::Unreadable);
}

// A symlink already at the temporary name must be replaced by the save, not followed: its target
// keeps its text, the score file ends up a regular file, and no link is left at the temporary
// name.
TEST_F(ScoreFileTest, ALinkAtTheTemporaryNameIsReplacedNotWrittenThrough) {
    folder.write("elsewhere.txt", "not ours");
    fs::create_symlink(folder / "elsewhere.txt", folder / "orvScore.dat.tmp");
    const std::string bytes = scoreFile({result("abc", "英文(大)")});
    load(bytes);
    EXPECT_EQ(saved(), bytes);
    EXPECT_EQ(folder.read("elsewhere.txt"), "not ours");
    EXPECT_FALSE(fs::is_symlink(folder / "orvScore.dat"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "orvScore.dat.tmp")));
}

// Lines that are no entries of ours stop the reading; they and all after them are kept as they
// are, after the entries, at the next save.
struct ForeignLineCase {
    const char* name;
    std::string bytes;
    int entries;
    std::size_t unreadFrom;
    std::string savedAs;
};

class ForeignLine : public ScoreFileTest, public ::testing::WithParamInterface<ForeignLineCase> {};

TEST_P(ForeignLine, IsKeptUnreadAsItIs) {
    const ForeignLineCase& c = GetParam();
    EXPECT_EQ(load(c.bytes), ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), c.entries);
    EXPECT_EQ(file.unreadFromLine(), c.unreadFrom);
    EXPECT_EQ(saved(), c.savedAs);
}

// Two full entries under the two headers.
const std::string kTwoEntries = scoreFile({result("a", "英文(大)"), result("b", "英文(小)")});
// The first 200 bytes of an entry, with no line end.
const std::string kCutEntry = entryLine(result("c", "数字练习")).substr(0, 200);
const std::string kCrOnly =
    kHeader1 + "\r" + kHeader2 + "\r" + entryLine(result("a", "英文(大)")).substr(0, 360) + "\r";
// A full 360-byte entry lacking only its CR LF: it loads as the third entry, and the save adds the
// line end.
const std::string kWholeLastLine = entryLine(result("c", "数字练习")).substr(0, 360);

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignLine,
    ::testing::Values(
        ForeignLineCase{"ALastLineCutOff", kTwoEntries + kCutEntry, 2, 5, kTwoEntries + kCutEntry},
        ForeignLineCase{"CarriageReturnsOnly", kCrOnly, 0, 1, "\r\n\r\n" + kCrOnly},
        ForeignLineCase{"ALineEndMissingFromAWholeEntry", kTwoEntries + kWholeLastLine, 3, 0,
                        kTwoEntries + kWholeLastLine + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file empties the table, dropping the stale entry, and the next save creates the file
// with empty headers.
TEST_F(ScoreFileTest, AMissingFileGivesAnEmptyHistoryAndIsWrittenAtTheNextSave) {
    table.append(result("stale", "英文(大)"));
    EXPECT_EQ(file.load(table), ScoreFile::LoadResult::Missing);
    EXPECT_EQ(table.ScoreCount(), 0);
    table.append(result("abc", "英文(大)"));
    EXPECT_EQ(saved(), scoreFile({result("abc", "英文(大)")}, "", ""));
}

// A directory in the file's place is Unreadable rather than Missing, and the table is emptied all
// the same.
TEST_F(ScoreFileTest, AFileThatCannotBeReadIsUnreadableNotMissing) {
    fs::create_directory(folder / "orvScore.dat");
    table.append(result("stale", "英文(大)"));
    EXPECT_EQ(file.load(table), ScoreFile::LoadResult::Unreadable);
    EXPECT_EQ(table.ScoreCount(), 0);
}

// The file gets mode 0600 before the save. Afterwards a different inode shows the file was
// replaced rather than rewritten in place, and its 0600 mode shows the new file took the old one's
// permissions.
TEST_F(ScoreFileTest, ASaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    ASSERT_EQ(load(scoreFile({result("old", "英文(大)")})), ScoreFile::LoadResult::Read);
    fs::permissions(folder / "orvScore.dat", fs::perms::owner_read | fs::perms::owner_write);
    struct stat before {};
    ASSERT_EQ(::stat((folder / "orvScore.dat").c_str(), &before), 0);
    table.append(result("new", "英文(小)"));
    EXPECT_EQ(saved(), scoreFile({result("old", "英文(大)"), result("new", "英文(小)")}));
    struct stat after {};
    ASSERT_EQ(::stat((folder / "orvScore.dat").c_str(), &after), 0);
    // A new file took the old one's place, with the old one's permissions.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(file.temporaryPath()));
}

}  // namespace
}  // namespace quorvin::testing
