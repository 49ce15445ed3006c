/*
 * Drives the Wubi drill of a running program by keystrokes and checks how it judges codes, shows
 * hints, answers F-keys, ends word displays and records a session. writeWubiTables fills a
 * temporary program folder with small tables whose entries the draws can pick by index. WubiRun
 * writes those tables, queues the random draws that fill the board and starts a drill type. Each
 * case then types keys and reads the practice counters, the form's edit box, labels, picture and
 * timer, or the score records. The parameterised suites cover judging and follow hints; the plain
 * tests cover first boards, F-key help, word endings, an empty table and a thirty-second session
 * on the real tables.
 */
#include <gtest/gtest.h>

#include "drill_keys.h"
#include "table_files.h"

namespace quorvin::testing {
namespace {

using test::ColumnLine;
using test::crlfLines;
using test::gbk;

// The colour hitSlot looks for among the four target labels; the label of the slot a typed code
// matched is expected to carry it.
constexpr ui::Colour kHit = 0x8000FF;

// Small tables whose every entry a case can name by its draw.
void writeWubiTables(TempProgramFolder& folder) {
    // Four radicals and the filler that makes the last one drawable.
    test::writeEnciphered(folder, "wbzg.dat",
                          crlfLines({gbk("王g"), gbk("土f"), gbk("大d"), gbk("木s")}) + "\r\n   ");
    // The level-1 table is written plainly, unlike the enciphered radical, character and word
    // tables. It has one character for each of the keys g, f, d and s, so draws 0 to 3 pick 一, 地,
    // 在 and 要.
    folder.write("wb1.dat", crlfLines({gbk("一g"), gbk("地f"), gbk("在d"), gbk("要s")}));
    // Level-2 records are built by column: character and code from column 1, and animation numbers
    // 1 and 12 placed so both end at column 16, right-aligned.
    folder.write("wb2.dat", crlfLines({ColumnLine().at(1, "五gg").bytesAt(16, "1").str(),
                                       ColumnLine().at(1, "中kh").bytesAt(15, "12").str()}));
    // Each character line gives its codes shortest first, then the character and its animation
    // number. 中 has only three codes, and the F2 walk in the F1 test relies on that.
    test::writeEnciphered(folder, "wbs.dat",
                          crlfLines({test::wbsLine({"g", "gg", "ggg", "gggg"}, "一", 1),
                                     test::wbsLine({"k", "kh", "khk"}, "中", 2),
                                     test::wbsLine({"f", "fb", "fbn"}, "地", 3)}));
    // Draw 0 gives the word 中国 (khlg) and draw 1 gives 一一 (gggg).
    test::writeEnciphered(
        folder, "wbTwo.dat",
        crlfLines({test::wbCodeLine("khlg", "中国"), test::wbCodeLine("gggg", "一一")}));
}

// The draws must be queued before start, because the first board is prepared from them. For
// example, type 7 with {0, 1, 2, 3} shows 王|土|大|木.
struct WubiRun {
    WubiRun(int type, std::vector<int> draws) : run(writeWubiTables) {
        run.platform.randomDraws = {draws.begin(), draws.end()};
        run.start(type);
    }
    // Returns the one slot, 1 to 4, whose label has kHit, 0 when none has it, and -1 once a second
    // slot has it. With slots 2 and 3 lit, hit becomes 2, then -1, and it stays -1 for any later
    // slot.
    int hitSlot() {
        int hit = 0;
        for (int slot = 1; slot <= 4; ++slot)
            if (run.form().targetLabels()[slot - 1]->colour() == kHit) hit = hit ? -1 : slot;
        return hit;
    }
    RunningProgram run;
};

// One judging case: a drill type and its draws, the keys typed, then the expected CorrectCodes,
// ErrorCount, Edit1 text and flashing slot.
struct JudgeCase {
    const char* what;
    int type;
    std::vector<int> draws;
    const char* keys;
    int hits;
    int errors;
    const char* box;  // Edit1 afterwards
    int hitSlot;      // the one slot flashing, 0 for none
};

class WubiJudging : public ::testing::TestWithParam<JudgeCase> {};

// A worked case, "level 1: two letters miss, a blank stays": type 8 with 一 in slot 1 takes the
// keys 'gg ' as one error and no hit, leaves a single blank in Edit1, and no slot flashes.
TEST_P(WubiJudging, SubmitsAndJudgesAsTheTypeSays) {
    const JudgeCase& c = GetParam();
    WubiRun w(c.type, c.draws);
    typeKeys(w.run, c.keys);
    EXPECT_EQ(w.run.practice().CorrectCodes, c.hits);
    EXPECT_EQ(w.run.practice().ErrorCount, c.errors);
    EXPECT_EQ(w.run.form().Edit1.text(), c.box);
    EXPECT_EQ(w.hitSlot(), c.hitSlot);
}

// Radicals 王g 土f 大d 木s; level 1 一g 地f 在d 要s; characters 一 (g gg ggg gggg), 中 (k kh
// khk), 地 (f fb fbn); words 中国 khlg, 一一 gggg.
INSTANTIATE_TEST_SUITE_P(
    Cases, WubiJudging,
    ::testing::Values(
        JudgeCase{"radical: a lower-case key hits at once", 7, {0, 1, 2, 3}, "g", 1, 0, "g", 1},
        JudgeCase{"radical: Space is a code, and wrong", 7, {0, 1, 2, 3}, " ", 0, 1, " ", 0},
        JudgeCase{"radical practice: capitals too", 12, {0, 1, 2, 3}, "F", 1, 0, "F", 2},
        JudgeCase{"level 1: letter then Space", 8, {0, 1, 2, 3}, "g ", 1, 0, "", 1},
        JudgeCase{"level 1: two letters miss, a blank stays", 8, {0, 1, 2, 3}, "gg ", 0, 1, " ", 0},
        JudgeCase{"digits and punctuation are swallowed", 13, {0, 1, 2, 3}, "1,;f ", 1, 0, "", 2},
        JudgeCase{"a full stop empties the box and stays", 8, {0, 1, 2, 3}, "gx.", 0, 0, ".", 0},
        JudgeCase{"level 2: two letters", 9, {1, 0, 0, 0}, "kh ", 1, 0, "", 1},
        JudgeCase{"character: the second code", 10, {0, 0, 0, 0}, "gg ", 1, 0, "", 1},
        JudgeCase{"character: the third code", 10, {1, 1, 1, 0}, "ggg ", 1, 0, "", 4},
        JudgeCase{"character: a fourth letter submits", 10, {1, 1, 1, 0}, "gggg", 1, 0, "", 4},
        JudgeCase{"character: Backspace after three letters submits them",
                  10,
                  {1, 1, 1, 0},
                  "ggg\b",
                  1,
                  0,
                  "",
                  4},
        JudgeCase{"character practice: a missed fourth letter starts the next code",
                  15,
                  {0, 0, 0, 0},
                  "abcd",
                  0,
                  1,
                  "d",
                  0},
        JudgeCase{"character: the blank a miss left does not shorten the next code",
                  10,
                  {1, 1, 1, 0},
                  "zz gggg",
                  1,
                  1,
                  "",
                  4},
        JudgeCase{"words follow: four letters wait for Space", 11, {0, 1}, "khlg", 0, 0, "khlg", 0},
        JudgeCase{"words follow: Space submits", 11, {0, 1}, "gggg ", 1, 0, "", 3},
        JudgeCase{"words practice: the fourth letter submits", 16, {0, 1}, "khlg", 1, 0, "", 1}));

// Draws {2, 0, 2, 0} put 在 (d) in slots 1 and 3. Typing d and Space flashes only slot 1, and the
// level-1 target list still holds the code in capitals, D.
TEST(WubiDrill, TwoEqualTargetsHitTheLowerSlot) {
    WubiRun w(8, {2, 0, 2, 0});
    typeKeys(w.run, "d ");
    EXPECT_EQ(w.hitSlot(), 1);
    EXPECT_EQ(w.run.program->boards().wubiDrill().Level1Targets()[2].Code, "D");
}

// One follow-hint case: after the keys, Label5 should show the next slot's code, Label8 its
// character, and Image1 should or should not hold an animation.
struct HintCase {
    int type;
    std::vector<int> draws;
    const char* keys;
    const char* label5;
    const char* label8;
    bool animation;
};

class WubiFollowHints : public ::testing::TestWithParam<HintCase> {};

// For example, type 9 with draws {0, 1, 0, 0} shows 五 then 中. 'gg ' hits slot 1, so the hint moves
// to slot 2: KH with an animation and an empty Label8.
TEST_P(WubiFollowHints, ShowTheNextSlotAfterAHit) {
    const HintCase& c = GetParam();
    WubiRun w(c.type, c.draws);
    // Cleared so the picture check sees only an animation set by the typed keys, not one left over
    // from the start.
    w.run.form().Image1.clear();
    typeKeys(w.run, c.keys);
    EXPECT_EQ(utf8(w.run.form().Label5.caption()), c.label5);
    EXPECT_EQ(utf8(w.run.form().Label8.caption()), c.label8);
    EXPECT_EQ(w.run.form().Image1.picture() != nullptr, c.animation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WubiFollowHints,
    ::testing::Values(HintCase{7, {0, 1, 2, 3}, "g", "F", "土", false},
                      HintCase{8, {0, 1, 2, 3}, "d ", "S", "要", false},
                      HintCase{9, {0, 1, 0, 0}, "gg ", "KH", "", true},
                      // 中 一 一 地: slot 1 hit (redrawn as 中, hint slot 2's g), then slot 4
                      HintCase{10, {1, 0, 0, 2, 1}, "k fbn ", "k", "", true},
                      HintCase{12, {0, 1, 2, 3}, "g", "", "", false},
                      HintCase{15, {0, 1, 2, 0}, "k ", "", "", false}));

// Each board is read straight after start, and the draws index the table the type uses. Types 11
// and 16 show two words with '-' in slots 2 and 4 and hide Label2 and Label4. Label5 holds slot
// 1's first hint where the type gives one.
TEST(WubiDrill, PreparedBoardsShowTargetsAndTheFirstHint) {
    const struct {
        int type;
        std::vector<int> draws;
        const char* board;
        const char* label5;
        bool label8Shown;
    } cases[] = {
        {7, {0, 1, 2, 3}, "王|土|大|木", "G", true},
        {12, {0, 1, 2, 3}, "王|土|大|木", "", true},
        {8, {3, 2, 1, 0}, "要|在|地|一", "S", true},
        {14, {1, 0, 1, 0}, "中|五|中|五", "", false},
        {10, {2, 1, 0, 0}, "地|中|一|一", "f", false},
        {11, {0, 1}, "中国|-|一一|-", "khlg(中国)", false},
        {16, {1, 0}, "一一|-|中国|-", "", false},
    };
    for (const auto& c : cases) {
        WubiRun w(c.type, c.draws);
        const auto& f = w.run.form();
        EXPECT_EQ(board(w.run), c.board) << c.type;
        EXPECT_EQ(utf8(f.Label5.caption()), c.label5) << c.type;
        EXPECT_EQ(f.Label8.visible(), c.label8Shown) << c.type;
        const bool twoTargets = c.type == 11 || c.type == 16;
        EXPECT_EQ(f.Label2.visible(), !twoTargets) << c.type;
        EXPECT_EQ(f.Label4.visible(), !twoTargets) << c.type;
    }
}

// Type 15 puts 一 in slot 1, so five F1 presses step through its four stored codes and wrap back to
// g. 中 in slot 2 has three codes, so the fourth F2 press shows an empty caption.
TEST(WubiDrill, F1WalksThroughTheStoredCodesShortestFirstWithTheAnimation) {
    WubiRun w(15, {0, 1, 2, 0});
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        w.run.press(ui::vk::F1);
        shown.push_back(w.run.form().Label5.caption());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"g", "gg", "ggg", "gggg", "g"}));
    EXPECT_NE(w.run.form().Image1.picture(), nullptr);
    // Slot 2 (中) has three codes: the fourth press shows an empty code.
    for (int i = 0; i < 4; ++i)
        w.run.press(ui::vk::F2);
    EXPECT_EQ(w.run.form().Label5.caption(), "");
}

// Type 12 with F2 gives slot 2's radical, F 土; type 13 with F4 gives slot 4's level-1 character, S
// 要. With two words, F2 shows the second word with its code and F3 shows nothing.
TEST(WubiDrill, FKeysOfTheOtherSubjects) {
    const struct {
        int type;
        int key;
        const char* label5;
        const char* label8;
    } cases[] = {
        {12, ui::vk::F2, "F", "土"},
        {13, ui::vk::F4, "S", "要"},
        {16, ui::vk::F2, "gggg(一一)", ""},
        {16, ui::vk::F3, "", ""},
    };
    for (const auto& c : cases) {
        WubiRun w(c.type, {0, 1, 2, 3});
        w.run.press(c.key);
        EXPECT_EQ(utf8(w.run.form().Label5.caption()), c.label5) << c.type;
        EXPECT_EQ(utf8(w.run.form().Label8.caption()), c.label8) << c.type;
    }
}

// Draws {0, 1, 1}: 'khlg ' hits 中国, its slot is redrawn as 一一, and after 500 ms both slots show
// 一一. Only type 11 then hints the remaining word's code.
TEST(WubiDrill, TheEndOfAWordDisplayShowsTheOtherWordInTypeElevenOnly) {
    for (int type : {11, 16}) {
        WubiRun w(type, {0, 1, 1});
        typeKeys(w.run, "khlg ");
        // Moves the clock on, so the timed work after the hit has run before the board is read.
        w.run.platform.clock().advance(500);
        EXPECT_EQ(board(w.run), "一一|-|一一|-") << type;
        EXPECT_EQ(utf8(w.run.form().Label5.caption()), type == 11 ? "gggg(一一)" : "") << type;
        EXPECT_EQ(w.run.form().Label1.colour(), ui::colours::Highlight);
    }
}

TEST(WubiDrill, AnEmptyTableEndsTheStartWithAMessage) {
    // Writes the normal small tables and then replaces wbTwo.dat with an enciphered empty file, so
    // type 16 has no words to draw.
    RunningProgram run([](TempProgramFolder& folder) {
        writeWubiTables(folder);
        test::writeEnciphered(folder, "wbTwo.dat", "");
    });
    run.start(16);
    ASSERT_EQ(run.platform.messages.size(), 1u);
    EXPECT_EQ(run.platform.messages[0].text, "五笔词练的练习字库是空的或已损坏，无法练习。");
    EXPECT_EQ(run.platform.messages[0].caption, "错误");
    EXPECT_FALSE(run.form().sessionShown());
    EXPECT_FALSE(run.form().Timer1.enabled());
}

// Thirty seconds of level-1 codes, each read off the board and typed with Space, on the real
// tables: the record the clock makes shows them all right.
TEST(WubiDrill, AThirtySecondLevelOneSessionIsRecordedWithItsAccuracy) {
    // Uses the program's real tables. Each second types the codes of targets 0 and 1 and one wrong
    // code, 'qq '. Thirty seconds give 60 right and 30 wrong: 90 codes, and 60 / 90 = 66.67%.
    RunningProgram run;
    run.start(13);
    const auto& drill = run.program->boards().wubiDrill();
    for (int second = 0; second < 30; ++second) {
        for (int k = 0; k < 2; ++k) {
            // Read afresh for each code, because a hit redraws its slot.
            std::string code = drill.Level1Targets()[static_cast<std::size_t>(k)].Code;
            typeKeys(run, code + " ");
        }
        typeKeys(run, "qq ");  // one wrong code a second
        run.platform.clock().advance(1000);
    }
    // By now the session has closed and a score record exists; at(ScoreCount()) picks the newest
    // one.
    ASSERT_FALSE(run.form().sessionShown());
    ASSERT_GE(run.program->scores().ScoreCount(), 1);
    const records::orvScoreSet last = run.program->scores().at(run.program->scores().ScoreCount());
    EXPECT_EQ(utf8(last.TypeName), "一级简码");
    EXPECT_EQ(utf8(last.Total), "90字");
    EXPECT_EQ(last.CorrectRate, "66.67%");
}

}  // namespace
}  // namespace quorvin::testing
