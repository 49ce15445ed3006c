// The score history in a run: start-up reads it, every result and the shutdown write it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "app/program.h"
#include "file_size_limit.h"
#include "headless_platform.h"
#include "mkdata/score_file.h"
#include "program_folder.h"
#include "records/score_query_window.h"
#include "records_fixtures.h"
#include "running_program.h"

namespace quorvin::testing {
namespace {

namespace fs = std::filesystem;
using records::ScoreField;

// Deletes abc's 英文(大) results through the score query window, as a learner does.
void deleteTheFirstResult(RunningProgram& run) {
    // The script runs when the modal query window opens. Choosing item 1 in each box picks the
    // first listed user and the first type, and Button3 deletes what the boxes select.
    run.platform.modalScripts.push_back([](ui::Form& form) {
        auto& query = dynamic_cast<records::TForm3&>(form);
        query.ComboBox1.choose(1);  // abc
        query.ComboBox2.choose(1);  // 英文(大)
        query.Button3.click();
    });
    // Answers Yes to the deletion question that Button3 asks, so the deletion goes ahead.
    run.platform.messageAnswers.push_back(ui::MessageAnswer::Yes);
    // Calls the N8 item's handler directly, which opens the query window that the script above
    // acts on.
    for (auto& item : run.form().PopupMenu2.items())
        if (item.name == "N8") item.onClick();
    // Drops the deletion question from the recorded messages, so callers see only the messages
    // that come after it.
    run.platform.messages.clear();
}

// Two header lines and two results. Several tests start from this exact text and compare the file
// against it.
const std::string kTwoResults =
    scoreFile({result("abc", "英文(大)", "8字"), result("bob", "五笔文章", "100字", "岳阳楼记")});

TEST(ScoreHistory, StartUpReadsTheScoreFile) {
    RunningProgram run(withScoreFile(kTwoResults));
    const auto& scores = run.program->scores();
    ASSERT_EQ(scores.ScoreCount(), 2);
    EXPECT_EQ(scores.ScoreHeader1, kHeader1);
    // Positions count from 1, so position 2 is bob's result, the second one in the file.
    EXPECT_EQ(scores.at(2), result("bob", "五笔文章", "100字", "岳阳楼记"));
    EXPECT_TRUE(run.platform.messages.empty());
}

TEST(ScoreHistory, TheDataBuilderMakesAHistoryOfTwoHeaderLinesThatSurvivesASave) {
    TempProgramFolder folder;
    mkdata::buildScoreFile(folder.path());
    const std::string built = folder.read("orvScore.dat");
    records::ScoreFile file(folder / "orvScore.dat");
    records::ScoreTable table;
    ASSERT_EQ(file.load(table), records::ScoreFile::LoadResult::Read);
    EXPECT_EQ(table.ScoreCount(), 0);
    // Zero here means that no line of the file was left unread.
    EXPECT_EQ(file.unreadFromLine(), 0u);
    EXPECT_FALSE(table.ScoreHeader1.empty());
    EXPECT_FALSE(table.ScoreHeader2.empty());
    // Saving the freshly loaded table must reproduce the built file byte for byte, headers
    // included.
    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(folder.read("orvScore.dat"), built);
}

TEST(ScoreHistory, AResultReachesTheFileAtOnceWithOneMoreFixedLine) {
    RunningProgram run(withScoreFile(kTwoResults));
    const auto record = result("abc", "英文(大)", "57字");
    EXPECT_TRUE(run.program->recordScore(record));
    EXPECT_EQ(run.program->scores().ScoreCount(), 3);
    // Before any shutdown.
    EXPECT_EQ(run.folder.read("orvScore.dat"), kTwoResults + entryLine(record));
    // No .tmp file is left behind: the result went straight onto the end of the file.
    EXPECT_FALSE(fs::exists(run.folder / "orvScore.dat.tmp"));
    EXPECT_TRUE(run.platform.messages.empty());
}

// A result is added at the end of the file in place when the file holds exactly the history
// before it; otherwise the whole history is written anew. Either way the file is the old
// history plus the result, and nothing deleted comes back.
TEST(ScoreHistory, AResultIsAddedInPlaceOnlyToTheFileAsItWasRead) {
    const auto first = result("abc", "英文(大)", "8字");
    const auto second = result("bob", "五笔文章", "100字", "岳阳楼记");
    const auto added = result("abc", "数字练习", "57字");
    struct Case {
        const char* what;
        std::string file;
        std::function<void(RunningProgram&)> meanwhile;
        bool inPlace;
        std::string expected;
    };
    const Case cases[] = {
        {"as read", kTwoResults, {}, true, kTwoResults + entryLine(added)},
        // The deletion was written when the query window closed.
        {"a result deleted meanwhile", kTwoResults, deleteTheFirstResult, true,
         scoreFile({second, added})},
        {"changed by someone else", kTwoResults,
         [&](RunningProgram& run) { run.folder.write("orvScore.dat", scoreFile({first})); }, false,
         kTwoResults + entryLine(added)},
        {"its last line without a line end",
         kTwoResults.substr(0, kTwoResults.size() - 2),
         {},
         false,
         kTwoResults + entryLine(added)},
        {"a line it could not read",
         kTwoResults + "x\r\n",
         {},
         false,
         kTwoResults + entryLine(added) + "x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunningProgram run(withScoreFile(c.file));
        // The case with an unreadable line gives a notice at start-up, so the messages are cleared
        // to check only what recordScore reports.
        run.platform.messages.clear();
        if (c.meanwhile) c.meanwhile(run);
        // The inode before and after the write tells the two paths apart. An append in place keeps
        // the same file, and a whole rewrite puts a new file in its place.
        struct stat before {};
        ::stat((run.folder / "orvScore.dat").c_str(), &before);
        ASSERT_TRUE(run.program->recordScore(added));
        struct stat after {};
        ::stat((run.folder / "orvScore.dat").c_str(), &after);
        // In the last three cases the file is not exactly the history as read, so a new file with
        // a new inode is expected.
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
        // Even a rewrite keeps an unread trailing line at the very end, after the new result, as
        // the last case's "x\r\n" shows.
        EXPECT_EQ(run.folder.read("orvScore.dat"), c.expected);
        EXPECT_TRUE(run.platform.messages.empty());
    }
}

// Deleted results leave the file as the query window closes, not only at shutdown: a kill
// cannot bring them back, and the next result is added in place.
TEST(ScoreHistory, DeletionsReachTheFileWhenTheQueryWindowCloses) {
    const auto first = result("abc", "英文(大)", "8字");
    const auto second = result("bob", "五笔文章", "100字", "岳阳楼记");
    RunningProgram run(withScoreFile(scoreFile({first, second})));
    deleteTheFirstResult(run);
    EXPECT_EQ(run.folder.read("orvScore.dat"), scoreFile({second}));
    EXPECT_TRUE(run.platform.messages.empty());
}

// A disk that fills while a result is added leaves the file as it was, and says so.
TEST(ScoreHistory, AResultThatDoesNotFitLeavesTheFileAsItWas) {
    RunningProgram run(withScoreFile(kTwoResults));
    {
        // Inside this block the file may grow by only 100 bytes, less than the 362 bytes of one
        // entry line, so the append cannot complete.
        FileSizeLimit full(kTwoResults.size() + 100);
        EXPECT_FALSE(run.program->recordScore(result("abc", "数字练习", "57字")));
    }
    EXPECT_EQ(run.folder.read("orvScore.dat"), kTwoResults);
    ASSERT_EQ(run.platform.messages.size(), 1u);
    // A single message with the caption 错误 reports the failure.
    EXPECT_EQ(run.platform.messages[0].caption, "错误");
    // The next result finds room and brings the one before with it.
    EXPECT_TRUE(run.program->recordScore(result("abc", "数字练习", "60字")));
    // The failed result stayed in memory, so the next successful write carries both results in
    // order.
    EXPECT_EQ(run.folder.read("orvScore.dat"), kTwoResults +
                                                   entryLine(result("abc", "数字练习", "57字")) +
                                                   entryLine(result("abc", "数字练习", "60字")));
}

TEST(ScoreHistory, ARunThatEndsWithoutShutdownKeepsItsResults) {
    TempProgramFolder kept;
    {
        RunningProgram run(withScoreFile(scoreFile({})));
        run.program->recordScore(result("abc", "英文(大)"));
        run.program->recordScore(result("abc", "数字练习"));
        // Copies the file while the run is still alive. The copy therefore holds only what each
        // recordScore wrote, not anything the run's destruction might write.
        fs::copy_file(run.folder / "orvScore.dat", kept / "orvScore.dat");
        // The run goes away here without its shutdown sequence.
    }
    // The new run starts from the copied file, which overwrites the file its folder was set up
    // with.
    RunningProgram next([&](TempProgramFolder& folder) {
        fs::copy_file(kept / "orvScore.dat", folder / "orvScore.dat",
                      fs::copy_options::overwrite_existing);
    });
    ASSERT_EQ(next.program->scores().ScoreCount(), 2);
    // Field values are stored in GBK, so the expected type name is converted before the
    // comparison.
    EXPECT_EQ(next.program->scores().field(2, ScoreField::TypeName), ui::toGbk("数字练习"));
}

TEST(ScoreHistory, ShutdownRewritesTheFile) {
    RunningProgram run(withScoreFile(scoreFile({})));
    run.program->recordScore(result("abc", "英文(大)"));
    // Something only the shutdown can have written: the history of a file edited meanwhile.
    run.folder.write("orvScore.dat", "edited");
    // Choosing N9 runs the shutdown sequence. It writes the in-memory history over the edited text
    // and leaves Quorvin.ini in the folder.
    run.form().PopupMenu2.choose("N9");
    EXPECT_EQ(run.folder.read("orvScore.dat"), scoreFile({result("abc", "英文(大)")}));
    EXPECT_TRUE(fs::exists(run.folder / "Quorvin.ini"));
    EXPECT_TRUE(run.platform.messages.empty());
}

TEST(ScoreHistory, TheArticleOfAResultIsCutToItsColumnAtACharacterBoundary) {
    RunningProgram run(withScoreFile(scoreFile({})));
    // 'A' plus 60 two-byte GBK characters makes 121 bytes, more than the article column holds.
    std::string title = "A";
    for (int i = 0; i < 60; ++i)
        title += "文";
    run.program->recordScore(result("abc", "五笔文章", "10字", title.c_str()));
    const std::string_view article = run.program->scores().field(1, ScoreField::Article);
    // 99 bytes is 'A' plus 49 whole two-byte characters, so the cut falls between characters and
    // never splits one.
    EXPECT_EQ(article.size(), 99u);
    EXPECT_EQ(article, ui::toGbk(title).substr(0, 99));
    // The line keeps its 360 columns.
    EXPECT_EQ(run.folder.read("orvScore.dat").size(), scoreFile({}).size() + 362);
}

TEST(ScoreHistory, AMissingFileStartsAnEmptyHistoryWrittenAtTheNextSave) {
    RunningProgram run([](TempProgramFolder& folder) { fs::remove(folder / "orvScore.dat"); });
    EXPECT_EQ(run.program->scores().ScoreCount(), 0);
    EXPECT_TRUE(run.platform.messages.empty());
    // Starting without a file writes nothing yet.
    EXPECT_FALSE(fs::exists(run.folder / "orvScore.dat"));
    run.program->recordScore(result("abc", "英文(大)"));
    // The written file has empty header lines, since no headers were ever read.
    EXPECT_EQ(run.folder.read("orvScore.dat"), scoreFile({result("abc", "英文(大)")}, "", ""));
}

TEST(ScoreHistory, AFileThatCannotBeReadEndsTheRunWithoutWritingAnything) {
    HeadlessPlatform platform;
    TempProgramFolder folder;
    folder.copyAllDataFromBuild();
    fs::remove(folder / "orvScore.dat");
    // A directory at the score file's path makes the read fail.
    fs::create_directory(folder / "orvScore.dat");
    folder.write("orvScore.dat/history", kTwoResults);
    // Takes a snapshot of the whole folder, compared at the end to show that nothing was written,
    // removed or created.
    const auto before = snapshot(folder.path());

    app::Program program(platform, folder.path());
    // FormCreate returns false after showing one failure message and asking the platform to
    // terminate.
    EXPECT_FALSE(program.FormCreate());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "读取成绩文件失败！");
    EXPECT_EQ(platform.messages[0].caption, "失败");
    EXPECT_TRUE(platform.terminateRequested);
    // recordScore refuses while the history is unread.
    EXPECT_FALSE(program.recordScore(result("abc", "英文(大)")));
    // Even a close that reaches the shutdown sequence saves nothing over the history.
    program.form().close();
    EXPECT_EQ(snapshot(folder.path()), before);
    // Neither the refused result nor the close adds a message.
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST(ScoreHistory, AShortLineIsReportedAndWhatFollowsItSurvivesTheRun) {
    const std::string rest = "\r\n" + entryLine(result("later", "五笔文章"));
    RunningProgram run(withScoreFile(kTwoResults + rest));
    EXPECT_EQ(run.program->scores().ScoreCount(), 2);
    ASSERT_EQ(run.platform.messages.size(), 1u);
    EXPECT_EQ(run.platform.messages[0].caption, "提示");
    EXPECT_NE(run.platform.messages[0].text.find("第5行"), std::string::npos);
    run.program->recordScore(result("abc", "英文(小)"));
    run.form().close();
    // The new result goes before the unread rest, which stays at the end unchanged.
    EXPECT_EQ(run.folder.read("orvScore.dat"),
              kTwoResults + entryLine(result("abc", "英文(小)")) + rest);
}

TEST(ScoreHistory, AWholeLeftoverOfACutOffSaveWithMoreResultsIsRecovered) {
    // Three results where the file has two: the complete, newer leftover of an interrupted save.
    const std::string newer =
        scoreFile({result("a", "英文(大)"), result("b", "英文(小)"), result("c", "数字练习")});
    RunningProgram run([&](TempProgramFolder& folder) {
        withScoreFile(kTwoResults)(folder);
        folder.write("orvScore.dat.tmp", newer);
    });
    EXPECT_EQ(run.program->scores().ScoreCount(), 3);
    ASSERT_EQ(run.platform.messages.size(), 1u);
    // The notice counts one recovered result: three in the leftover minus two in the file.
    EXPECT_NE(run.platform.messages[0].text.find("新的1条成绩已经恢复"), std::string::npos);
    // The leftover becomes the score file, and the .tmp file is gone.
    EXPECT_EQ(run.folder.read("orvScore.dat"), newer);
    EXPECT_FALSE(fs::exists(run.folder / "orvScore.dat.tmp"));
}

TEST(ScoreHistory, AWholeLeftoverWithNothingNewGoesWithoutAWord) {
    RunningProgram run([&](TempProgramFolder& folder) {
        withScoreFile(kTwoResults)(folder);
        // A leftover equal to the file brings nothing new, so it is removed without a message.
        folder.write("orvScore.dat.tmp", kTwoResults);
    });
    EXPECT_EQ(run.program->scores().ScoreCount(), 2);
    EXPECT_TRUE(run.platform.messages.empty());
    EXPECT_FALSE(fs::exists(run.folder / "orvScore.dat.tmp"));
}

TEST(ScoreHistory, ALeftoverCutOffWhileWrittenIsNotUsedAndTheLearnerIsTold) {
    // The two results plus the first 100 bytes of a third entry line, as a save cut off mid-line
    // would leave.
    const std::string cut = kTwoResults + entryLine(result("c", "数字练习")).substr(0, 100);
    RunningProgram run([&](TempProgramFolder& folder) {
        withScoreFile(kTwoResults)(folder);
        folder.write("orvScore.dat.tmp", cut);
    });
    EXPECT_EQ(run.program->scores().ScoreCount(), 2);
    ASSERT_EQ(run.platform.messages.size(), 1u);
    EXPECT_NE(run.platform.messages[0].text.find("没有写完"), std::string::npos);
    EXPECT_EQ(run.folder.read("orvScore.dat"), kTwoResults);
    // The next save takes its place.
    run.form().close();
    // Closing the main form saves through the .tmp path, which replaces the cut leftover.
    EXPECT_FALSE(fs::exists(run.folder / "orvScore.dat.tmp"));
}

TEST(ScoreHistory, AnUnwritableProgramFolderKeepsTheOldFileAndTellsTheLearner) {
    RunningProgram run(withScoreFile(kTwoResults));
    // As root nothing is read-only; a directory where the new file must go stops the write.
    fs::create_directory(run.folder / "orvScore.dat.tmp");
    // A deleted result makes the history one to write whole, not one to add to.
    deleteTheFirstResult(run);
    // The whole rewrite needs orvScore.dat.tmp, which is now a directory, so recording fails.
    EXPECT_FALSE(run.program->recordScore(result("abc", "英文(大)")));
    ASSERT_EQ(run.platform.messages.size(), 1u);
    EXPECT_EQ(run.platform.messages[0].caption, "错误");
    EXPECT_EQ(run.platform.messages[0].icon, ui::MessageIcon::Error);
    // The file still holds both original results, because neither the deletion nor the new result
    // was written.
    EXPECT_EQ(run.folder.read("orvScore.dat"), kTwoResults);
    // The result stays in memory for the next save.
    EXPECT_EQ(run.program->scores().ScoreCount(), 3);

    // The shutdown save meets the same directory and fails with a second error message.
    run.form().close();
    EXPECT_EQ(run.platform.messages.size(), 2u);
    EXPECT_EQ(run.platform.messages[1].caption, "错误");
    EXPECT_EQ(run.folder.read("orvScore.dat"), kTwoResults);
}

TEST(ScoreHistory, ResultsThatFindTheFolderWritableAgainCatchUp) {
    RunningProgram run(withScoreFile(kTwoResults));
    fs::create_directory(run.folder / "orvScore.dat.tmp");
    run.program->recordScore(result("abc", "英文(大)"));
    // Once the blocking directory is gone, the next result writes and brings the earlier one
    // along.
    fs::remove(run.folder / "orvScore.dat.tmp");
    EXPECT_TRUE(run.program->recordScore(result("abc", "英文(小)")));
    EXPECT_EQ(run.folder.read("orvScore.dat"), kTwoResults + entryLine(result("abc", "英文(大)")) +
                                                   entryLine(result("abc", "英文(小)")));
}

TEST(ScoreHistory, AResultAtAFullHistoryIsRefusedWithoutHarm) {
    std::string full = scoreFile({});
    // Each filler line "user      \r\n" is 12 bytes: four letters, six spaces and CR LF.
    full.reserve(full.size() + records::ScoreTable::Capacity * 12);
    for (int i = 0; i < records::ScoreTable::Capacity; ++i)
        full += "user      \r\n";
    RunningProgram run(withScoreFile(full));
    ASSERT_EQ(run.program->scores().ScoreCount(), records::ScoreTable::Capacity);
    // The write time is taken before the refusal and compared after it, to show the file was not
    // touched.
    const auto before = fs::last_write_time(run.folder / "orvScore.dat");

    EXPECT_FALSE(run.program->recordScore(result("abc", "英文(大)")));
    ASSERT_EQ(run.platform.messages.size(), 1u);
    EXPECT_EQ(run.platform.messages[0].caption, "错误");
    EXPECT_EQ(run.program->scores().ScoreCount(), records::ScoreTable::Capacity);
    // The last entry is still the filler, and its padding spaces are not part of the field.
    EXPECT_EQ(run.program->scores().field(records::ScoreTable::Capacity, ScoreField::User), "user");
    EXPECT_EQ(fs::last_write_time(run.folder / "orvScore.dat"), before);
}

}  // namespace
}  // namespace quorvin::testing
