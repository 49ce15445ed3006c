// Every file the trainer reads, damaged the ways a disk, an editor or another program damages
// files, each with what the learner must meet: the start-up failure with its message, a note
// and a normal run, or a normal run without a word. Never a crash, a hang or a silent loss.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "app/program.h"
#include "app/program_folders.h"
#include "file_permissions.h"
#include "file_size_limit.h"
#include "headless_platform.h"
#include "program_folder.h"
#include "random_bytes.h"
#include "table_files.h"
#include "ui/gbk.h"

namespace quorvin::testing {
namespace {

namespace fs = std::filesystem;
using Folder = TempProgramFolder;

// Byte widths of the nine columns of a score line. They add up to 360, so with its CRLF each line
// that entry builds is 362 bytes.
constexpr std::size_t kWidths[] = {100, 20, 20, 20, 20, 20, 20, 40, 100};

// Builds one score line as the program stores it. Each field is turned into GBK, then padded with
// spaces or cut to its column width, so the last, empty field becomes 100 spaces.
std::string entry(const std::string& user) {
    std::string line;
    const std::string fields[] = {user,      "英文(小)", "0:0:30",   "60字",
                                  "100.00%", "0",        "120字/分", "2026年12月9日13时5分 星期三",
                                  ""};
    for (std::size_t i = 0; i < 9; ++i) {
        std::string field = ui::toGbk(fields[i]);
        field.resize(kWidths[i], ' ');
        line += field;
    }
    return line + "\r\n";
}

const std::string kHeaders = "history\r\ncolumns\r\n";
const std::string kTwoEntries = kHeaders + entry("abc") + entry("Tom");

// Two headers and twenty entries make 18 + 20 × 362 = 7258 bytes, which is more than the 4096 the
// disk-full case allows the shutdown save.
std::string manyEntries() {
    std::string file = kHeaders;
    for (int i = 0; i < 20; ++i)
        file += entry("abc");
    return file;
}

// mkfifo fails on a name that is already taken, so whatever stands there is removed first.
void fifo(const Folder& f, const std::string& name) {
    fs::remove_all(f / name);
    ASSERT_EQ(::mkfifo((f / name).c_str(), 0644), 0);
}

// Puts an empty folder where a file is expected, removing what was there so create_directory finds
// the name free.
void folderAt(const Folder& f, const std::string& name) {
    fs::remove_all(f / name);
    fs::create_directory(f / name);
}

// The target is stored as given and resolves from the link's own folder. So "gone/orvScore.dat"
// points into a folder that does not exist, and a target equal to the name makes a link to itself.
void linkAt(const Folder& f, const std::string& target, const std::string& name) {
    fs::remove_all(f / name);
    fs::create_symlink(target, f / name);
}

// An empty name changes the program folder itself, and the given rights replace the old ones.
void mode(const Folder& f, const std::string& name, fs::perms perms) {
    fs::permissions(name.empty() ? f.path() : f / name, perms);
}

// Gives the owner back every right, so that a folder made unreadable or read-only goes.
void restoreOwnersRights(const fs::path& folder) {
    // Errors are collected rather than thrown, since this runs from a destructor. The folder
    // itself gets all owner rights first, because a folder without read and execute cannot be
    // listed.
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Rights are added rather than set, so each entry keeps its other bits. Entries get read and
    // write only.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, ignored);
}

// Puts the given key lines under the section header the settings file starts with.
std::string settingsWith(const std::string& lines) {
    return "[Software]\n" + lines;
}

// What start-up must do.
enum class Start { Silently, WithNote, Refused };

// One damaged input and the outcome it must have. Fields are filled by position, so a row that
// needs damageHomes must spell out after and shutDown as empty braces, as the last row does.
// caption and text are checked only when start is not Silently.
struct Case {
    const char* what;
    std::function<void(Folder&)> damage;
    Start start;
    const char* caption = "";
    const char* text = "";  // part of the message, UTF-8
    // What must hold once the run has shut down (or was refused).
    std::function<void(Folder&, app::Program&)> after = {};
    // Shuts the program down, in place of closing its window.
    std::function<void(app::Program&, HeadlessPlatform&)> shutDown = {};
    // Damages the learner's folders (~/.config and ~/.local/share).
    std::function<void(Folder&)> damageHomes = {};
};

// Names the file in the failure, since several cases compare more than one file.
void fileIs(const Folder& f, const std::string& name, const std::string& bytes) {
    EXPECT_EQ(f.read(name), bytes) << name;
}

// Fixed rows come first, then one row per table file. Those rows leave what empty, and the test
// names them.
std::vector<Case> cases() {
    std::vector<Case> all = {
        // The score file.
        {"score file empty", [](Folder& f) { f.write("orvScore.dat", ""); }, Start::Silently},
        {"score file one header without its line end",
         [](Folder& f) { f.write("orvScore.dat", "history"); }, Start::Silently, "", "",
         [](Folder& f, app::Program&) { EXPECT_EQ(f.read("orvScore.dat"), "history\r\n\r\n"); }},
        {"score file with its last entry cut",
         [](Folder& f) { f.write("orvScore.dat", kTwoEntries + entry("Ann").substr(0, 120)); },
         Start::WithNote, "提示", "第5行不是一条成绩",
         [](Folder& f, app::Program& p) {
             // Only the two whole entries count, and after shutdown the file is as it was, cut
             // line included.
             EXPECT_EQ(p.scores().ScoreCount(), 2);
             fileIs(f, "orvScore.dat", kTwoEntries + entry("Ann").substr(0, 120));
         }},
        {"score file with CR-only line ends",
         [](Folder& f) { f.write("orvScore.dat", "history\rcolumns\r" + entry("abc")); },
         Start::WithNote, "提示", "第1行不是一条成绩",
         [](Folder& f, app::Program&) {
             fileIs(f, "orvScore.dat", "\r\n\r\nhistory\rcolumns\r" + entry("abc"));
         }},
        {"score file with a short line between entries",
         [](Folder& f) {
             f.write("orvScore.dat", kHeaders + entry("abc") + "short\r\n" + entry("Tom"));
         },
         Start::WithNote, "提示", "第4行不是一条成绩",
         [](Folder& f, app::Program&) {
             fileIs(f, "orvScore.dat", kHeaders + entry("abc") + "short\r\n" + entry("Tom"));
         }},
        {"score file of random bytes",
         [](Folder& f) { f.write("orvScore.dat", randomBytes(4096, 1)); }, Start::WithNote, "提示",
         "不是一条成绩"},
        {"score file a folder", [](Folder& f) { folderAt(f, "orvScore.dat"); }, Start::Refused,
         "失败", "读取成绩文件失败！"},
        {"score file a FIFO", [](Folder& f) { fifo(f, "orvScore.dat"); }, Start::Refused, "失败",
         "读取成绩文件失败！"},
        {"score file a link to itself",
         [](Folder& f) { linkAt(f, "orvScore.dat", "orvScore.dat"); }, Start::Refused, "失败",
         "读取成绩文件失败！"},
        {"score file a link to nowhere",
         [](Folder& f) { linkAt(f, "gone/orvScore.dat", "orvScore.dat"); }, Start::Silently, "", "",
         [](Folder& f, app::Program&) {
             // The link's missing folder is not made. symlink_status does not follow links, so
             // this checks that a plain file has taken the link's place.
             EXPECT_FALSE(fs::exists(f / "gone"));
             EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f / "orvScore.dat")));
         }},
        {"score file a 1 MB line without a line end",
         [](Folder& f) { f.write("orvScore.dat", kHeaders + std::string(1 << 20, 'x')); },
         Start::Silently, "", "",
         // Read by its columns as an entry, as every line of ten bytes or more is.
         [](Folder&, app::Program& p) { EXPECT_EQ(p.scores().ScoreCount(), 1); }},
        {"a whole leftover save with one result more",
         [](Folder& f) {
             // The .tmp holds the same two results plus Ann's, so the third is taken in and the
             // .tmp is removed.
             f.write("orvScore.dat", kTwoEntries);
             f.write("orvScore.dat.tmp", kTwoEntries + entry("Ann"));
         },
         Start::WithNote, "提示", "新的1条成绩已经恢复",
         [](Folder& f, app::Program& p) {
             EXPECT_EQ(p.scores().ScoreCount(), 3);
             EXPECT_FALSE(fs::exists(f / "orvScore.dat.tmp"));
         }},
        {"a whole leftover save with the same results",
         [](Folder& f) {
             f.write("orvScore.dat", kTwoEntries);
             f.write("orvScore.dat.tmp", kTwoEntries);
         },
         Start::Silently, "", "",
         [](Folder& f, app::Program&) { EXPECT_FALSE(fs::exists(f / "orvScore.dat.tmp")); }},
        {"a leftover save cut off",
         [](Folder& f) {
             f.write("orvScore.dat", kTwoEntries);
             // Only 200 of Ann's 362 bytes are written, so the .tmp ends mid-entry and the score
             // file is kept as it was.
             f.write("orvScore.dat.tmp", kTwoEntries + entry("Ann").substr(0, 200));
         },
         Start::WithNote, "提示", "没有写完",
         [](Folder& f, app::Program&) { fileIs(f, "orvScore.dat", kTwoEntries); }},
        {"a leftover save with fewer results",
         [](Folder& f) {
             f.write("orvScore.dat", kTwoEntries);
             // The .tmp holds only abc, one result fewer than the score file, which is kept.
             f.write("orvScore.dat.tmp", kHeaders + entry("abc"));
         },
         Start::WithNote, "提示", "少了成绩",
         [](Folder& f, app::Program&) { fileIs(f, "orvScore.dat", kTwoEntries); }},
        {"a leftover save that is a link to another file",
         [](Folder& f) {
             f.write("orvScore.dat", kTwoEntries);
             f.write("other.txt", "not ours");
             // The .tmp is a link, so neither its target nor the score file may change.
             linkAt(f, "other.txt", "orvScore.dat.tmp");
         },
         Start::Silently, "", "",
         [](Folder& f, app::Program&) {
             fileIs(f, "other.txt", "not ours");
             fileIs(f, "orvScore.dat", kTwoEntries);
         }},
        {"the disk full at the shutdown save",
         [](Folder& f) { f.write("orvScore.dat", manyEntries()); }, Start::Silently, "", "",
         [](Folder& f, app::Program&) {
             fileIs(f, "orvScore.dat", manyEntries());
             EXPECT_FALSE(fs::exists(f / "orvScore.dat.tmp"));
         },
         [](app::Program& p, HeadlessPlatform& platform) {
             // fullDisk lives only for this call, so only the save made by close meets it, and
             // 7258 bytes do not fit in 4096. This function replaces the usual check that close
             // stays silent, so it checks the one message itself.
             const FileSizeLimit fullDisk(4096);
             p.form().close();
             ASSERT_EQ(platform.messages.size(), 1u);
             EXPECT_EQ(platform.messages[0].text, "保存打字成绩失败！原有的成绩文件没有改动。");
         }},

        {"score file unreadable",
         [](Folder& f) {
             f.write("orvScore.dat", kTwoEntries);
             // With no rights at all, the learner's modes in force during the run leave this file
             // unreadable.
             mode(f, "orvScore.dat", fs::perms::none);
         },
         Start::Refused, "失败", "读取成绩文件失败！"},

        // The settings file.
        {"settings file unreadable",
         [](Folder& f) {
             f.write("Quorvin.ini", settingsWith("Ornvale\\Quorvin\\PlayWav=0\n"));
             mode(f, "Quorvin.ini", fs::perms::none);
         },
         Start::WithNote, "提示", "无法写入",
         [](Folder& f, app::Program& p) {
             // The PlayWav=0 in the file is never read, so the default 1 stands. Read rights go
             // back before the file is compared, since reading a file with no rights would fail.
             EXPECT_EQ(p.settings().PlayWav, 1);
             mode(f, "Quorvin.ini", fs::perms::owner_read);
             fileIs(f, "Quorvin.ini", settingsWith("Ornvale\\Quorvin\\PlayWav=0\n"));
         }},
        {"settings file empty", [](Folder& f) { f.write("Quorvin.ini", ""); }, Start::Silently},
        {"settings file a folder", [](Folder& f) { folderAt(f, "Quorvin.ini"); }, Start::WithNote,
         "提示", "无法写入"},
        {"settings file a FIFO", [](Folder& f) { fifo(f, "Quorvin.ini"); }, Start::WithNote, "提示",
         "无法写入"},
        {"settings file of random bytes",
         [](Folder& f) { f.write("Quorvin.ini", randomBytes(4096, 2)); }, Start::Silently},
        {"a switch out of range",
         [](Folder& f) {
             // The largest 32-bit int: start-up stays silent and PlayWav is back at its default 1.
             f.write("Quorvin.ini", settingsWith("Ornvale\\Quorvin\\PlayWav=2147483647\n"));
         },
         Start::Silently, "", "",
         [](Folder&, app::Program& p) {
             EXPECT_EQ(p.settings().PlayWav, 1);
             EXPECT_FALSE(p.form().CheckBox2.checked());
         }},
        {"a switch that is no number",
         [](Folder& f) { f.write("Quorvin.ini", settingsWith("Ornvale\\Quorvin\\PlayMp3=yes\n")); },
         Start::Silently, "", "",
         [](Folder&, app::Program& p) { EXPECT_EQ(p.settings().PlayMp3, 1); }},
        {"a user name GBK cannot hold",
         [](Folder& f) {
             // The middle name holds characters outside GBK. A note is shown, and three users are
             // still listed.
             f.write("Quorvin.ini", settingsWith("Ornvale\\Quorvin\\Users=\"abc;Zoë😀;Tom;\"\n"));
         },
         Start::WithNote, "提示", "GBK 不能表示的字符",
         [](Folder&, app::Program& p) { EXPECT_EQ(p.users().UserCount(), 3); }},
        {"a user list without its last separator",
         [](Folder& f) {
             // Without a ';' after Tom only abc counts, so "abc;Tom" gives one user.
             f.write("Quorvin.ini", settingsWith("Ornvale\\Quorvin\\Users=\"abc;Tom\"\n"));
         },
         Start::Silently, "", "",
         [](Folder&, app::Program& p) { EXPECT_EQ(p.users().UserCount(), 1); }},
        {"a current user who is not in the list",
         [](Folder& f) {
             f.write("Quorvin.ini", settingsWith("Ornvale\\Quorvin\\CurrentUser=nobody\n"));
         },
         Start::Silently, "", "",
         [](Folder&, app::Program& p) {
             // The caption names the current user after four dashes, even one the user list lacks.
             EXPECT_NE(ui::fromGbk(p.form().caption()).find("----nobody"), std::string::npos);
         }},
        {"a settings line of 1 MB",
         [](Folder& f) {
             f.write("Quorvin.ini",
                     settingsWith("Ornvale\\Quorvin\\Users=" + std::string(1 << 20, 'u') + "\n"));
         },
         Start::Silently},

        // The resource libraries and the music.
        {"WavRes.dll missing", [](Folder& f) { fs::remove(f / "WavRes.dll"); }, Start::Refused,
         "失败", "打开声音文件失败！"},
        {"WavRes.dll empty", [](Folder& f) { f.write("WavRes.dll", ""); }, Start::Refused, "失败",
         "打开声音文件失败！"},
        {"wbrc1.dll of random bytes", [](Folder& f) { f.write("wbrc1.dll", randomBytes(9000, 3)); },
         Start::Refused, "失败", "打开声音文件失败！"},
        {"wbrc2.dll cut in half",
         [](Folder& f) {
             const std::string whole = f.read("wbrc2.dll");
             // Keeps the first half of the shipped file.
             f.write("wbrc2.dll", whole.substr(0, whole.size() / 2));
         },
         Start::Refused, "失败", "打开声音文件失败！"},
        {"WavRes.dll unreadable", [](Folder& f) { mode(f, "WavRes.dll", fs::perms::none); },
         Start::Refused, "失败", "打开声音文件失败！"},
        {"wbrc2.dll a FIFO", [](Folder& f) { fifo(f, "wbrc2.dll"); }, Start::Refused, "失败",
         "打开声音文件失败！"},
        {"the music missing", [](Folder& f) { fs::remove(f / "Test1.mp3"); }, Start::Silently},
        {"the music of random bytes", [](Folder& f) { f.write("Test1.mp3", randomBytes(5000, 4)); },
         Start::Silently},

        // The practice tables.
        {"wb1.dat a FIFO", [](Folder& f) { fifo(f, "wb1.dat"); }, Start::Refused, "失败",
         "打开字库失败！"},
        {"wbOne.dat unreadable", [](Folder& f) { mode(f, "wbOne.dat", fs::perms::none); },
         Start::Refused, "失败", "打开字库失败！"},
        {"wbs.dat a folder", [](Folder& f) { folderAt(f, "wbs.dat"); }, Start::Refused, "失败",
         "打开字库失败！"},
        {"wbOne.dat empty", [](Folder& f) { f.write("wbOne.dat", ""); }, Start::Silently},
        {"PYs.dat of random bytes", [](Folder& f) { f.write("PYs.dat", randomBytes(7000, 5)); },
         Start::Silently},
        {"wbTwo.dat cut to five bytes",
         [](Folder& f) { f.write("wbTwo.dat", f.read("wbTwo.dat").substr(0, 5)); },
         Start::Silently},
        {"the temporary plaintext's name taken by a folder",
         [](Folder& f) { folderAt(f, "wbOneTemp.dat"); }, Start::Refused, "失败",
         "写入临时文件失败！"},
        {"the temporary plaintext's name a link to another file",
         [](Folder& f) {
             f.write("other.txt", "not ours");
             linkAt(f, "other.txt", "PYsTemp.dat");
         },
         Start::Silently, "", "",
         [](Folder& f, app::Program&) {
             fileIs(f, "other.txt", "not ours");
             // symlink_status does not follow the link, so this holds only when nothing at all,
             // not even the link, is left at the name. other.txt must keep its bytes.
             EXPECT_FALSE(fs::exists(fs::symlink_status(f / "PYsTemp.dat")));
         }},

        // The article folders.
        {"no article folders",
         [](Folder& f) {
             // These run after the setup made English, so neither article folder exists at
             // start-up.
             fs::remove_all(f / "English");
             fs::remove_all(f / "Chinese");
         },
         Start::Silently},

        // The program folder read-only: the run is an installed one and keeps to the learner's
        // folders.
        {"the program folder read-only",
         [](Folder& f) { mode(f, "", fs::perms::owner_read | fs::perms::owner_exec); },
         Start::Silently, "", "",
         [](Folder& f, app::Program& p) {
             // With only owner read and execute, the folder counts as installed. Nothing is
             // written into it, and since the setup removed orvScore.dat, no results are read.
             EXPECT_EQ(p.scores().ScoreCount(), 0);
             EXPECT_FALSE(fs::exists(f / "orvScore.dat"));
             EXPECT_FALSE(fs::exists(f / "Quorvin.ini"));
         }},
        {"the program folder read-only, with results left in it",
         [](Folder& f) {
             // A score file left before the folder turned read-only is named in a note but not
             // read, and it stays byte for byte.
             f.write("orvScore.dat", kTwoEntries);
             mode(f, "", fs::perms::owner_read | fs::perms::owner_exec);
         },
         Start::WithNote, "提示", "程序文件夹中有以前的设置或成绩文件",
         [](Folder& f, app::Program& p) {
             EXPECT_EQ(p.scores().ScoreCount(), 0);
             fileIs(f, "orvScore.dat", kTwoEntries);
         }},
        {"the program folder and the learner's data home read-only",
         [](Folder& f) { mode(f, "", fs::perms::owner_read | fs::perms::owner_exec); },
         Start::Refused,
         "失败",
         "写入临时文件失败！",
         {},
         {},
         [](Folder& homes) {
             // The data home exists but is read-only, while the config home is untouched. The
             // expected message is a failed write of a temporary file.
             fs::create_directories(homes / "data");
             mode(homes, "data", fs::perms::owner_read | fs::perms::owner_exec);
         }},
    };
    // Every table file missing stops start-up at its step.
    for (const std::string& table : test::kTableFiles)
        all.push_back({"", [table](Folder& f) { fs::remove(f / table); }, Start::Refused, "失败",
                       "打开字库失败！"});
    return all;
}

TEST(MalformedInputs, EachMeetsTheLearnerAsItMust) {
    const auto table = cases();
    // The fixed rows alone number 49, so this holds with any count of table files and fails only
    // if rows go missing.
    ASSERT_GE(table.size(), 40u);
    // Counts the unnamed rows, so each one indexes kTableFiles in the order it was pushed.
    std::size_t missingTable = 0;
    for (const Case& c : table) {
        const std::string what =
            *c.what ? c.what : test::kTableFiles[missingTable++] + std::string(" missing");
        SCOPED_TRACE(what);
        Folder folder;
        Folder homes;
        // Declared after both folders, so it is destroyed first. Rights come back before the
        // folders are removed, which an unreadable or read-only folder would block.
        const struct Restore {
            const Folder& program;
            const Folder& homes;
            ~Restore() {
                restoreOwnersRights(program.path());
                restoreOwnersRights(homes.path());
            }
        } restore{folder, homes};
        // Each case starts from the built data with no settings and no scores, plus one English
        // article. Only then is the damage applied.
        folder.copyAllDataFromBuild();
        fs::remove(folder / "orvScore.dat");
        fs::remove(folder / "Quorvin.ini");
        fs::create_directories(folder / "English");
        folder.write("English/1.Sample.txt", "The quick brown fox.\r\n");
        c.damage(folder);
        if (c.damageHomes) c.damageHomes(homes);
        // Taken before the learner's modes apply, as the closing snapshot is, so a refused start
        // can be shown to have written nothing.
        const auto before = snapshot(folder.path());
        HeadlessPlatform platform;
        // The run meets the modes of the files as a learner does, even when the tests run as
        // root; and it chooses its folders as the program does.
        std::optional<FilePermissionsApply> asALearner(std::in_place);
        app::Program program(platform,
                             app::chooseFolders(folder.path(), homes / "config", homes / "data"));
        // False when start-up is refused.
        const bool started = program.FormCreate();
        EXPECT_EQ(started, c.start != Start::Refused);
        if (c.start == Start::Silently) {
            // The streamed text is built only when the check fails, that is, when there is a
            // message, so front() has one to read.
            EXPECT_TRUE(platform.messages.empty())
                << platform.messages.front().caption << ": " << platform.messages.front().text;
        } else {
            // One case going wrong must not hide the others.
            EXPECT_EQ(platform.messages.size(), 1u);
            // Guards the index when the count check above has failed.
            if (!platform.messages.empty()) {
                EXPECT_EQ(platform.messages[0].caption, c.caption);
                // text need only be a part of the message.
                EXPECT_NE(platform.messages[0].text.find(c.text), std::string::npos)
                    << platform.messages[0].text;
            }
        }
        if (started) {
            // Start-up's note is cleared so the shutdown's messages are checked on their own.
            platform.messages.clear();
            if (c.shutDown) {
                c.shutDown(program, platform);
            } else {
                // A normal close must show nothing.
                program.form().close();
                EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
            }
        }
        asALearner.reset();
        // A refused start writes nothing.
        if (!started) {
            EXPECT_EQ(snapshot(folder.path()), before);
        }
        // Runs after shutdown, once the tester's rights are back, on the program that is still in
        // scope.
        if (c.after) c.after(folder, program);
    }
}

}  // namespace
}  // namespace quorvin::testing
