// An installed program folder is only read: the learner's settings, scores, temporary tables and
// own articles go to the learner's folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program.h"
#include "app/program_folders.h"
#include "headless_platform.h"
#include "program_folder.h"
#include "ui/gbk.h"

namespace quorvin::testing {
namespace {

namespace fs = std::filesystem;

// A built program folder installed read-only in spirit, and the learner's two homes.
struct Installation {
    TempProgramFolder program;
    TempProgramFolder homes;
    HeadlessPlatform platform;

    Installation() {
        program.copyAllDataFromBuild();
        // What the package ships: a run in the build's folder may have left its settings.
        fs::remove(program.path() / "Quorvin.ini");
        for (const char* articles : {"English", "Chinese"})
            fs::copy(builtProgramFolder() / articles, program.path() / articles,
                     fs::copy_options::recursive);
    }
    app::ProgramFolders folders() const {
        return app::installedFolders(program.path(), homes.path() / "config",
                                     homes.path() / "data");
    }
};

std::string firstLines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

TEST(InstalledRun, KeepsTheLearnersFilesInTheirOwnFoldersAndWritesNothingIntoTheProgramFolder) {
    Installation installed;
    const auto shipped = snapshot(installed.program.path());
    const app::ProgramFolders folders = installed.folders();
    {
        app::Program program(installed.platform, folders);
        ASSERT_TRUE(program.FormCreate());
        EXPECT_TRUE(installed.platform.messages.empty());
        EXPECT_TRUE(program.recordScore({"abc", ui::toGbk("英文(大)"), "0:0:30", ui::toGbk("9字"),
                                         "100%", "0", ui::toGbk("18字/分"),
                                         ui::toGbk("2026年12月11日9时3分 星期五"), ""}));
        program.form().close();
    }
    EXPECT_EQ(snapshot(installed.program.path()), shipped);

    const fs::path data = installed.homes.path() / "data/quorvin";
    EXPECT_EQ(folders.scoreFile(), data / "orvScore.dat");
    const std::string scores = installed.homes.read("data/quorvin/orvScore.dat");
    // A new history starts with the header lines the program folder ships.
    EXPECT_EQ(firstLines(scores, 2), firstLines(installed.program.read("orvScore.dat"), 2));
    EXPECT_EQ(scores.size(), firstLines(scores, 2).size() + 362);
    EXPECT_NE(installed.homes.read("config/quorvin/Quorvin.ini").find("Interval=5"),
              std::string::npos);
    // The temporary tables came and went in the learner's data folder.
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_FALSE(entry.path().filename().string().ends_with("Temp.dat")) << entry.path();
}

TEST(InstalledRun, ListsTheLearnersOwnArticlesAfterTheShippedOnesNumberedOn) {
    Installation installed;
    installed.homes.write("data/quorvin/English/my text.txt", "abc\r\n");
    installed.homes.write("data/quorvin/Chinese/我的课文.txt", ui::toGbk("春眠不觉晓\r\n"));
    app::Program program(installed.platform, installed.folders());
    ASSERT_TRUE(program.FormCreate());
    for (const auto& [type, folder, own] :
         {std::tuple{19, "English", "my text"}, std::tuple{22, "Chinese", "我的课文"}}) {
        program.form().RadioGroup1.choose(type);
        const auto& items = program.form().ComboBox1.items();
        const auto shipped = static_cast<std::size_t>(std::distance(
            fs::directory_iterator(installed.program.path() / folder), fs::directory_iterator()));
        ASSERT_EQ(items.size(), shipped + 1) << folder;
        EXPECT_EQ(items.back(), std::to_string(shipped + 1) + "." + ui::toGbk(own));
    }
    // The learner's own article is practised like a shipped one.
    program.form().ComboBox1.choose(static_cast<int>(program.form().ComboBox1.items().size()) - 1);
    program.form().RadioGroup2.choose(0);
    program.form().Button1.click();
    EXPECT_TRUE(program.form().sessionShown());
    EXPECT_NE(ui::fromGbk(program.form().Label17.caption()).find("我的课文"), std::string::npos);
}

// Files of an earlier portable run in the program folder are not read by an installed run, but
// the learner hears of them once, while their own folders hold none.
TEST(InstalledRun, TellsOfSettingsAndResultsLeftInTheProgramFolder) {
    const std::string result =
        std::string(100, 'x') + std::string(260, ' ') + "\r\n";  // one result line
    struct Case {
        const char* what;
        bool settingsLeft;
        bool resultsLeft;
        bool ownFiles;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"only what the program ships", false, false, false, {}},
        {"settings left", true, false, false, {"Quorvin.ini"}},
        {"results left", false, true, false, {"orvScore.dat"}},
        {"both left", true, true, false, {"Quorvin.ini", "orvScore.dat"}},
        {"both left, the learner's own files already there", true, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Installation installed;
        if (c.settingsLeft)
            installed.program.write("Quorvin.ini", "[Ornvale]\nQuorvin\\PlayWav=0\n");
        if (c.resultsLeft)
            installed.program.write("orvScore.dat",
                                    installed.program.read("orvScore.dat") + result);
        if (c.ownFiles) {
            installed.homes.write("config/quorvin/Quorvin.ini", "");
            installed.homes.write("data/quorvin/orvScore.dat", "a\r\nb\r\n");
        }
        app::Program program(installed.platform, installed.folders());
        ASSERT_TRUE(program.FormCreate());
        const auto& messages = installed.platform.messages;
        if (c.named.empty()) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, "提示");
        for (const std::string& name : c.named)
            EXPECT_NE(messages[0].text.find((installed.program.path() / name).string()),
                      std::string::npos)
                << name;
        EXPECT_NE(messages[0].text.find((installed.homes.path() / "data/quorvin").string()),
                  std::string::npos);
        // Not read: the switch the left settings held is at its default.
        EXPECT_EQ(program.settings().PlayWav, 1);
        EXPECT_EQ(program.scores().ScoreCount(), 0);
    }
}

TEST(ProgramFolders, AFolderTheLearnerCanWriteToIsPortable) {
    TempProgramFolder program;
    const app::ProgramFolders folders = app::chooseFolders(program.path(), "/nowhere", "/nowhere");
    EXPECT_FALSE(folders.installed());
    EXPECT_EQ(folders.scoreFile(), program.path() / "orvScore.dat");
    EXPECT_EQ(folders.settingsFile(), program.path() / "Quorvin.ini");
    EXPECT_EQ(folders.articleRoots(), std::vector<fs::path>{program.path()});
    EXPECT_TRUE(folders.filesLeftInTheProgramFolder().empty());
}

// Root may write anywhere; an installed folder still stays as the package shipped it.
TEST(ProgramFolders, AnInstalledFolderIsInstalledEvenWhenItCanBeWritten) {
    TempProgramFolder program;
    program.write("installed", "");
    const app::ProgramFolders folders = app::chooseFolders(program.path(), "/c", "/d");
    EXPECT_TRUE(folders.installed());
    EXPECT_EQ(folders.scoreFile(), fs::path("/d/quorvin/orvScore.dat"));
    EXPECT_EQ(folders.settingsFile(), fs::path("/c/quorvin/Quorvin.ini"));
}

}  // namespace
}  // namespace quorvin::testing
