#include <gtest/gtest.h>

#include "data/practice_tables.h"
#include "drill_keys.h"
#include "drills/target_check.h"
#include "random_bytes.h"
#include "table_files.h"

namespace quorvin::testing {
namespace {

using test::crlfLines;
using test::gbk;

// The table each drill type draws its targets from, and one good record or line of it.
struct DrillTable {
    int type;
    const char* file;
    bool enciphered;
    std::string good;
    const char* target;  // what the good record puts on the board
};

std::vector<DrillTable> drillTables() {
    const std::string pys = test::pysLine("zhōng", "中", "zhong1");
    const std::string pyTwo = test::pyTwoLine("zhongguo", "中国", "zhōngguó", "zhong1 guo2");
    const std::string wbs = test::wbsLine({"k", "kh", "khk"}, "中", 2);
    const std::string wbTwo = test::wbCodeLine("khlg", "中国");
    // The follow types: they show the hints as well as the targets, and share their tables
    // and draws with the practice types.
    return {
        {4, "PYs.dat", true, pys, "中"},
        {6, "PYTwo.dat", true, pyTwo, "中国"},
        {7, "wbzg.dat", true, gbk("口k"), "口"},
        {8, "wb1.dat", false, gbk("中k"), "中"},
        {9, "wb2.dat", false, gbk("中kh") + "           2", "中"},
        {10, "wbs.dat", true, wbs, "中"},
        {11, "wbTwo.dat", true, wbTwo, "中国"},
    };
}

// Code points of UTF-8 text; a malformed sequence gives -1.
std::vector<long> codePoints(const std::string& utf8) {
    std::vector<long> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        long point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            point = (point << 6) | (i + k < utf8.size() ? utf8[i + k] & 0x3F : 0);
        points.push_back(i + length > utf8.size() ? -1 : point);
        i += length;
    }
    return points;
}

// What a learner may be shown as a target: Chinese characters only, none of them broken.
bool isCleanGlyphs(const std::string& utf8) {
    const auto points = codePoints(utf8);
    return !points.empty() && std::all_of(points.begin(), points.end(),
                                          [](long p) { return p >= 0x2E80 && p != 0xFFFD; });
}

// What a hint line may show: no broken character, no control character.
bool isCleanText(const std::string& utf8) {
    const auto points = codePoints(utf8);
    return std::all_of(points.begin(), points.end(),
                       [](long p) { return p >= 0x20 && p != 0x7F && p != 0xFFFD; });
}

enum class Expect { Refused, RefusedOrClean, OnlyTheGoodOne };

struct Damage {
    const char* what;
    std::function<void(TempProgramFolder&, const DrillTable&)> apply;
    Expect expect;
};

void put(TempProgramFolder& folder, const DrillTable& t, const std::string& plaintext) {
    if (t.enciphered)
        test::writeEnciphered(folder, t.file, plaintext);
    else
        folder.write(t.file, plaintext);
}

const Damage kDamages[] = {
    {"empty", [](TempProgramFolder& f, const DrillTable& t) { put(f, t, ""); }, Expect::Refused},
    {"a text file in its place",
     [](TempProgramFolder& f, const DrillTable& t) {
         std::string text;
         for (int i = 0; i < 40; ++i)
             text += "This file was saved over the table by mistake.\r\n";
         put(f, t, text);
     },
     Expect::Refused},
    {"control bytes",
     [](TempProgramFolder& f, const DrillTable& t) { put(f, t, std::string(4000, '\x01')); },
     Expect::Refused},
    {"cut after eleven bytes",
     [](TempProgramFolder& f, const DrillTable& t) {
         f.write(t.file, f.read(t.file).substr(0, 11));
     },
     Expect::RefusedOrClean},
    {"random bytes in the file",
     [](TempProgramFolder& f, const DrillTable& t) { f.write(t.file, randomBytes(6000, 7)); },
     Expect::RefusedOrClean},
    {"one good line among digits and punctuation",
     [](TempProgramFolder& f, const DrillTable& t) {
         // Digits and punctuation, as long as the good record, so the table keeps its shape:
         // every record or line is there, only one of them with a glyph and a code.
         std::vector<std::string> lines;
         for (unsigned i = 0; i < 30; ++i) {
             std::string line = randomBytes(t.good.size(), i);
             for (char& byte : line)
                 byte = static_cast<char>(0x21 + static_cast<unsigned char>(byte) % 0x20);
             lines.push_back(i == 17 ? t.good : line);
         }
         put(f, t, crlfLines(lines));
     },
     Expect::OnlyTheGoodOne},
};

TEST(DamagedTables, ADrillNeverShowsAGarbledTarget) {
    for (const DrillTable& table : drillTables()) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(std::string(table.file) + ", type " + std::to_string(table.type) + ": " +
                         damage.what);
            RunningProgram run([&](TempProgramFolder& f) { damage.apply(f, table); });
            run.start(table.type);
            const bool refused = !run.form().sessionShown();
            if (refused) {
                ASSERT_EQ(run.platform.messages.size(), 1u);
                EXPECT_NE(run.platform.messages[0].text.find("练习字库是空的或已损坏"),
                          std::string::npos);
                EXPECT_EQ(run.platform.messages[0].caption, "错误");
                EXPECT_NE(damage.expect, Expect::OnlyTheGoodOne);
                continue;
            }
            EXPECT_NE(damage.expect, Expect::Refused);
            EXPECT_TRUE(run.platform.messages.empty());
            int shown = 0;
            for (ui::Label* label : run.form().targetLabels()) {
                if (!label->visible()) continue;
                ++shown;
                const std::string target = utf8(label->caption());
                EXPECT_TRUE(isCleanGlyphs(target)) << target;
                if (damage.expect == Expect::OnlyTheGoodOne) {
                    EXPECT_EQ(target, table.target);
                }
            }
            EXPECT_GE(shown, 1);
            for (ui::Label* hint :
                 {&run.form().Label5, &run.form().Label6, &run.form().Label7, &run.form().Label8})
                EXPECT_TRUE(isCleanText(utf8(hint->caption()))) << utf8(hint->caption());
            // The drill goes on: a wrong key and Esc end it as usual.
            typeKeys(run, "z ");
            run.escape();
            EXPECT_FALSE(run.form().sessionShown());
        }
    }
}

// An article takes its text from its file, and only its hints from the tables: over a damaged
// hint table it goes on, and the hint lines show clean text or nothing.
TEST(DamagedTables, AnArticleGoesOnWithCleanHintsOrNone) {
    const std::pair<int, std::vector<const char*>> hintTables[] = {
        {21, {"PYOne.dat", "PYTwo.dat", "PYMulti.dat"}},
        {22, {"wbOne.dat", "wbTwo.dat", "wbMulti.dat"}},
    };
    for (const auto& [type, files] : hintTables) {
        for (const char* file : files) {
            for (const Damage& damage : kDamages) {
                if (damage.expect == Expect::OnlyTheGoodOne) continue;
                SCOPED_TRACE(std::string(file) + ", type " + std::to_string(type) + ": " +
                             damage.what);
                const DrillTable table{type, file, true, "", ""};
                RunningProgram run([&](TempProgramFolder& f) { damage.apply(f, table); });
                run.chooseArticle(type, "春晓.txt", gbk("春眠不觉晓，处处闻啼鸟。") + "\r\n");
                run.start(type);
                ASSERT_TRUE(run.form().sessionShown());
                run.form().commitText(gbk("春眠"));
                auto& board = run.program->boards().articleBoard();
                ASSERT_TRUE(run.platform.pumpUntil(
                    [&] { return board.HintWorkerState() == drills::HintWorkerState::Idle; }));
                for (ui::Label* hint :
                     {&run.form().Label5, &run.form().Label8, &run.form().Label16})
                    EXPECT_TRUE(isCleanText(utf8(hint->caption()))) << utf8(hint->caption());
                run.escape();
                EXPECT_FALSE(run.form().sessionShown());
            }
        }
    }
}

// The check that keeps damage off the board passes every target the shipped tables hold, so
// the draws from them are exactly as before.
TEST(DamagedTables, EveryShippedTargetIsUsable) {
    // A copy: loading writes temporary files, which other tests reading the build's folder
    // must never meet.
    TempProgramFolder folder;
    folder.copyAllDataFromBuild();
    data::PracticeTables tables;
    ASSERT_EQ(tables.load(folder.path()), data::DataFileStatus::Ok);
    const auto& wubi = tables.wubi;
    const auto& pinyin = tables.pinyin;
    const auto records = [](const data::RawTable& table, auto usable) {
        int bad = 0;
        for (std::int64_t i = 0; i < table.count(); ++i)
            bad += !usable(table.record(i));
        return bad;
    };
    const auto entries = [](const auto& table, auto usable) {
        int bad = 0;
        for (int position = 1; position < table.End(); ++position)
            bad += !usable(table[position]);
        return bad;
    };
    EXPECT_EQ(records(wubi.WbzgTable, drills::usableOneKeyRecord), 0);
    EXPECT_EQ(records(wubi.Wb1Table, drills::usableOneKeyRecord), 0);
    EXPECT_EQ(records(wubi.Wb2Table, drills::usableTwoKeyRecord), 0);
    EXPECT_EQ(entries(wubi.WbsTable, drills::usableWubiChar), 0);
    EXPECT_EQ(entries(wubi.WbTwoTable, drills::usableWubiWord), 0);
    EXPECT_EQ(entries(pinyin.PYsTable, drills::usablePinyinChar), 0);
    EXPECT_EQ(entries(pinyin.PYTwoTable, drills::usablePinyinWord), 0);
    EXPECT_GT(wubi.WbzgTable.count() * wubi.Wb1Table.count() * wubi.Wb2Table.count(), 0);
}

}  // namespace
}  // namespace quorvin::testing
