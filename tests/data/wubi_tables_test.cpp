/*
 * Tests the parsing and loading of the Wubi tables. The fixed-column line parsers for the one-key,
 * wbs, word and phrase formats are checked, along with the wb1 and wb2 tables read as whole
 * records over a zero-terminated buffer, the wbzg radicals file deciphered in memory, and the four
 * enciphered line files read into tables addressed from position 1. Each load is checked to stop
 * at the first file that does not open, keeping the tables read before it. Helpers build lines
 * byte by byte at given columns, convert text to GBK, join lines with CRLF and write plain or
 * enciphered files into a temporary program folder.
 */
#include "data/wubi_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_folder.h"
#include "table_files.h"

namespace quorvin::data {
namespace {

namespace fs = std::filesystem;
using test::ColumnLine;
using test::crlfLines;
using test::gbk;
using testing::TempProgramFolder;
using Codes = std::array<WubiCode, 4>;

TEST(WubiLines, WbOneTakesFourCodesAndTheCharacter) {
    // Each code sits in its own four-byte column across columns 1-16, and the padding after a
    // short code does not come back: "g" is read as "g".
    const auto e = parseWbOneLine(test::wbOneLine({"g", "gg", "ggg", "gggg"}, "一"));
    EXPECT_EQ(e.Codes, (Codes{"g", "gg", "ggg", "gggg"}));
    EXPECT_EQ(e.Char, gbk("一"));
    // Exactly 16 bytes: nothing from column 24.
    const auto bare = parseWbOneLine("abcdefghijklmnop");
    EXPECT_EQ(bare.Codes, (Codes{"abcd", "efgh", "ijkl", "mnop"}));
    EXPECT_EQ(bare.Char, "");
    // Columns 17-23 are not read; the character ends at column 28.
    const auto wide = parseWbOneLine(
        ColumnLine().bytesAt(1, "khk").bytesAt(17, "XXXXXXX").at(24, "中").bytesAt(29, "zz").str());
    // Only columns 1-3 hold code bytes, so the other three code columns read empty. The two GBK
    // bytes at column 24 are all the character keeps, since "zz" at column 29 lies past its end.
    EXPECT_EQ(wide.Codes, (Codes{"khk", "", "", ""}));
    EXPECT_EQ(wide.Char, gbk("中"));
}

TEST(WubiLines, WbsAnimationNumbersAndTheSharedColumn) {
    struct Case {
        const char* what;
        std::string line;
        std::string character;
        std::int32_t animationNo;
    };
    // Sixteen bytes of codes and seven spaces fill columns 1-23, so every case below puts its
    // character at column 24.
    const std::string codes = "k   khk         ";  // columns 1-16
    // The number is read from column 28. Missing digits, a trailing letter or a value too big for
    // 32 bits all give 1, while a minus sign is kept.
    const Case cases[] = {
        {"clean layout", test::wbsLine({"k", "khk"}, "中", 2345), gbk("中"), 2345},
        {"exactly 24 bytes", codes + "       X", "X", 1},
        {"number then letter", codes + "       " + gbk("中") + "   12a", gbk("中"), 1},
        {"no number", codes + "       " + gbk("中"), gbk("中"), 1},
        {"negative", codes + "       " + gbk("中") + "   -7", gbk("中"), -7},
        {"too big", codes + "       " + gbk("中") + "   99999999999", gbk("中"), 1},
        // Column 28 belongs to both fields.
        {"shared column", codes + "       " + gbk("中") + "  42", gbk("中") + "  4", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = parseWbsLine(c.line);
        EXPECT_EQ(e.Codes, (Codes{"k", "khk", "", ""}));
        EXPECT_EQ(e.Char, c.character);
        EXPECT_EQ(e.AnimationNo, c.animationNo);
    }
}

// The code takes columns 1-12 and the text starts at column 13. Trailing spaces and tabs are
// dropped from the text, and a line of exactly twelve bytes yields an empty word.
TEST(WubiLines, WordAndPhraseLinesSplitAtColumn13) {
    const auto two = parseWbTwoLine(test::wbCodeLine("khlg", "中国"));
    EXPECT_EQ(two.Code, "khlg");
    EXPECT_EQ(two.Word, gbk("中国"));
    const auto multi = parseWbMultiLine(test::wbCodeLine("gngu", "一心一意") + "  \t");
    EXPECT_EQ(multi.Code, "gngu");
    EXPECT_EQ(multi.Phrase, gbk("一心一意"));
    // A code of twelve letters runs into the text column without a gap.
    const auto full = parseWbTwoLine("abcdefghijkl" + gbk("中国"));
    EXPECT_EQ(full.Code, "abcdefghijkl");
    EXPECT_EQ(full.Word, gbk("中国"));
    // Exactly the minimum.
    EXPECT_EQ(parseWbTwoLine("   abc      ").Word, "");
}

// The counts are whole records only. wb1 holds 12 bytes in 5-byte records, giving 2, and wb2 holds
// 53 bytes in 18-byte records, giving 2. The leftover bytes stay in the buffer, so record(2) of
// wb1 is just "xy".
TEST(WubiRawTables, CountsAreWholeRecordsAndTheBufferEndsInZero) {
    TempProgramFolder folder;
    folder.write("wb1.dat", crlfLines({gbk("工a"), gbk("了b")}) + "xy");  // 12 bytes
    const std::string wb2Record = ColumnLine().at(1, "五gg").bytesAt(9, "    1234").str() + "\r\n";
    folder.write("wb2.dat", wb2Record + wb2Record + std::string(17, 'z'));
    WubiTables tables;
    ASSERT_EQ(tables.loadRawTables(folder.path()), DataFileStatus::Ok);

    EXPECT_EQ(tables.Wb1Table.count(), 2);
    EXPECT_EQ(tables.Wb1Table.bytes().size(), 12u);
    EXPECT_EQ(tables.Wb1Table.record(1), gbk("了b") + "\r\n");
    EXPECT_EQ(tables.Wb1Table.record(2), "xy");
    EXPECT_EQ(std::string(tables.Wb1Table.c_str()), folder.read("wb1.dat"));

    EXPECT_EQ(tables.Wb2Table.count(), 2);
    EXPECT_EQ(tables.Wb2Table.record(0).substr(8, 8), "    1234");
    EXPECT_EQ(tables.Wb2Table.c_str()[tables.Wb2Table.bytes().size()], '\0');

    // After release, both tables read as empty, and c_str still gives a valid empty string.
    tables.releaseRawTables();
    EXPECT_EQ(tables.Wb1Table.count(), 0);
    EXPECT_TRUE(tables.Wb2Table.bytes().empty());
    EXPECT_STREQ(tables.Wb2Table.c_str(), "");
}

// The files are read in order, wb1 first. A missing wb1 leaves both counts at 0. A missing wb2
// keeps the one wb1 record, and wb2's 36 bytes are never read.
TEST(WubiRawTables, TheFirstFileThatDoesNotOpenStopsTheLoad) {
    struct Case {
        const char* what;
        bool wb1, wb2;
        std::int64_t wb1Count, wb2Count;
    };
    const Case cases[] = {
        {"wb1 missing", false, true, 0, 0},
        {"wb2 missing", true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        if (c.wb1) folder.write("wb1.dat", gbk("工a") + "\r\n");
        if (c.wb2) folder.write("wb2.dat", std::string(36, ' '));
        WubiTables tables;
        EXPECT_EQ(tables.loadRawTables(folder.path()), DataFileStatus::Unreadable);
        EXPECT_EQ(tables.Wb1Table.count(), c.wb1Count);
        EXPECT_EQ(tables.Wb2Table.count(), c.wb2Count);
    }
}

// N records of 5 bytes and f filler bytes: the last record can be drawn only from f = 5 on.
TEST(WubiRadicals, FillerDecidesWhetherTheLastRecordCounts) {
    // The expected counts fit (length − 5) / 5 with truncation: 20 bytes give 3, 25 give 4, 27
    // give 4, and an empty buffer gives −1.
    constexpr int kRecords = 4;
    std::string records;
    for (int i = 0; i < kRecords; ++i)
        records += gbk("王g") + "\r\n";
    for (int filler = 0; filler <= 7; ++filler) {
        SCOPED_TRACE(filler);
        std::string plain = records + std::string(static_cast<std::size_t>(filler), ' ');
        const RawTable table = makeWbzgTable({plain.begin(), plain.end()});
        EXPECT_EQ(table.count(), filler < 5 ? kRecords - 1 : kRecords);
        EXPECT_EQ(table.bytes(), plain);
        EXPECT_EQ(table.c_str()[plain.size()], '\0');
    }
    EXPECT_EQ(makeWbzgTable({}).count(), -1);
}

// The enciphered file is padded to a multiple of 16 bytes, and the count follows the same rule: 16
// bytes give (16 − 5) / 5 = 2.
TEST(WubiRadicals, TheFileIsDecipheredInMemoryWithItsPadding) {
    struct Case {
        const char* what;
        std::string plaintext;
        std::int64_t count;
        std::size_t length;
    };
    const std::string radical = gbk("王g") + "\r\n";
    const Case cases[] = {
        // 2 records + 6 filler bytes = 16: both records count.
        {"filler of six", radical + radical + "\r\n    ", 2, 16},
        // 3 records = 15 bytes, padded to 16: one filler byte, the last record is lost.
        {"padding only", radical + radical + radical, 2, 16},
        {"empty", "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        test::writeEnciphered(folder, "wbzg.dat", c.plaintext);
        WubiTables tables;
        ASSERT_EQ(tables.loadRadicals(folder.path()), DataFileStatus::Ok);
        EXPECT_EQ(tables.WbzgTable.count(), c.count);
        EXPECT_EQ(tables.WbzgTable.bytes().size(), c.length);
        EXPECT_EQ(tables.WbzgTable.bytes().substr(0, c.plaintext.size()), c.plaintext);
        // After the load the folder holds only wbzg.dat, so no deciphered copy is left on disk.
        EXPECT_EQ(fs::directory_iterator(folder.path())->path().filename(), "wbzg.dat");
    }
    // A folder without wbzg.dat makes the load report Unreadable.
    TempProgramFolder empty;
    WubiTables tables;
    EXPECT_EQ(tables.loadRadicals(empty.path()), DataFileStatus::Unreadable);
}

// Each test writes the four enciphered line files, wbOne, wbs, wbTwo and wbMulti, with the given
// lines (an empty list gives an empty file), and then loads them all at once.
class WubiLineTables : public ::testing::Test {
  protected:
    // Writes the four line files, each given lines or empty.
    void write(const std::vector<std::string>& one, const std::vector<std::string>& s = {},
               const std::vector<std::string>& two = {},
               const std::vector<std::string>& multi = {}) {
        test::writeEnciphered(folder_, "wbOne.dat", crlfLines(one));
        test::writeEnciphered(folder_, "wbs.dat", crlfLines(s));
        test::writeEnciphered(folder_, "wbTwo.dat", crlfLines(two));
        test::writeEnciphered(folder_, "wbMulti.dat", crlfLines(multi));
    }
    DataFileStatus load() { return tables_.loadLineTables(folder_.path()); }

    TempProgramFolder folder_;
    WubiTables tables_;
};

// A line shorter than its format's minimum ends the table: 15 bytes for wbOne, 23 for wbs and 11
// for wbMulti. End() is one past the last filled position, so two wbOne entries give 3, and an
// empty wbTwo gives 1.
TEST_F(WubiLineTables, AShortLineEndsTheTableWhateverFollows) {
    const std::string one = test::wbOneLine({"g"}, "一");
    write({one, test::wbOneLine({"khk"}, "中"), std::string(15, 'a'), one, one},
          {test::wbsLine({"g"}, "一", 1), std::string(23, 'b'), test::wbsLine({"g"}, "一", 1)}, {},
          {std::string(11, 'c'), test::wbCodeLine("gngu", "一心一意")});
    ASSERT_EQ(load(), DataFileStatus::Ok);
    EXPECT_EQ(tables_.WbOneTable.End(), 3);
    EXPECT_EQ(tables_.WbOneTable[2].Char, gbk("中"));
    EXPECT_EQ(tables_.WbOneTable[3].Char, "");
    EXPECT_EQ(tables_.WbsTable.End(), 2);
    EXPECT_EQ(tables_.WbTwoTable.End(), 1);
    EXPECT_EQ(tables_.WbMultiTable.End(), 1);
    // The load must also remove the temporary files it creates beside the tables.
    for (const char* temp : {"wbOneTemp.dat", "wbsTemp.dat", "wbTwoTemp.dat", "wbMultiTemp.dat"})
        EXPECT_FALSE(fs::exists(folder_ / temp)) << temp;
}

// Position 1 holds the first line. Position 0, positions past End() and negative positions all
// read as an empty entry rather than failing.
TEST_F(WubiLineTables, PositionsCountFromOneAndOthersReadEmpty) {
    write({test::wbOneLine({"g", "gggg"}, "一"), test::wbOneLine({"khk"}, "中")});
    ASSERT_EQ(load(), DataFileStatus::Ok);
    EXPECT_EQ(tables_.WbOneTable[1].Codes, (Codes{"g", "gggg", "", ""}));
    for (int position : {0, 3, 6999, 7000, 7001, -1})
        EXPECT_EQ(tables_.WbOneTable[position].Char, "") << position;
}

// Of 1502 lines, positions 1 to 1500 are filled up to the capacity, and the last two lines are
// dropped.
TEST_F(WubiLineTables, AFileBeyondTheCapacityStopsAtIt) {
    std::vector<std::string> multi;
    for (int i = 1; i <= 1502; ++i)
        multi.push_back(test::wbCodeLine("c" + std::to_string(i), "一心一意"));
    write({}, {}, {}, multi);
    ASSERT_EQ(load(), DataFileStatus::Ok);
    EXPECT_EQ(tables_.WbMultiTable.capacity(), 1500);
    EXPECT_EQ(tables_.WbMultiTable.End(), 1501);
    EXPECT_EQ(tables_.WbMultiTable[1500].Code, "c1500");
    EXPECT_EQ(tables_.WbMultiTable[1501].Code, "");
}

// With wbs.dat gone, wbOne is already filled (End 2), but wbTwo stays empty (End 1) although its
// file is present.
TEST_F(WubiLineTables, TheFirstMissingFileStopsTheRest) {
    write({test::wbOneLine({"g"}, "一")}, {test::wbsLine({"g"}, "一", 1)},
          {test::wbCodeLine("khlg", "中国")});
    fs::remove(folder_ / "wbs.dat");
    EXPECT_EQ(load(), DataFileStatus::Unreadable);
    EXPECT_EQ(tables_.WbOneTable.End(), 2);
    EXPECT_EQ(tables_.WbTwoTable.End(), 1);
}

}  // namespace
}  // namespace quorvin::data
